#!/usr/bin/env python3
"""Times `qmark-tool find FOLDER --text WORD -r` against `grep -rli` (and
`rg -li` when installed) over the same 1,000 pages of 100 KB, half written in
Windows-1252 and half in UTF-8, and checks that both find the same files.

usage: python3 bench/file_search_bench.py [QMARK_TOOL] [RUNS]

Prints, for each search, the processor time (user + system) of every program
as min / median / max over RUNS runs (5 by default) and the ratio of the
medians. The pages come from bench/gen_html.py, so they hold real markup and
French words; a few of them also hold the searched words in mixed case.
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "src", "tool",
                                                          "qmark-tool")
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
FILES = 1000
SIZE = 100 * 1024

# (what is typed in the search field, the byte patterns grep needs for it)
SEARCHES = [
    ("Quillfeather", [b"quillfeather"]),
    ("ch\u00e2teaubriand", ["ch\u00e2teaubriand".encode("cp1252"),
                            "ch\u00e2teaubriand".encode("utf-8"),
                            "CH\u00c2TEAUBRIAND".encode("cp1252"),
                            "CH\u00c2TEAUBRIAND".encode("utf-8")]),
]


def make_pages(folder):
    template = os.path.join(folder, "template.html")
    subprocess.run([sys.executable, os.path.join(HERE, "gen_html.py"), str(SIZE), template],
                   check=True)
    base = open(template, "rb").read().decode("cp1252")
    os.remove(template)
    for i in range(FILES):
        text = base
        if i % 20 == 3:
            text = text.replace("</body>", "<p>Un QUILLfeather</p></body>", 1)
        if i % 25 == 7:
            text = text.replace("</body>", "<p>au Ch\u00e2teauBriand</p></body>", 1)
        encoding = "utf-8" if i % 2 else "cp1252"
        sub = os.path.join(folder, "d%02d" % (i % 10))
        os.makedirs(sub, exist_ok=True)
        with open(os.path.join(sub, "page%04d.html" % i), "wb") as out:
            out.write(text.encode(encoding))


def cpu_of(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = subprocess.run(command, stdout=subprocess.PIPE, env=dict(os.environ, LC_ALL="C"))
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return seconds, sorted(result.stdout.decode("latin-1").split("\n")[:-1])


def grep_command(patterns, folder):
    command = ["grep", "-rli"]
    for pattern in patterns:
        command += ["-e", pattern.decode("latin-1")]
    return command + [folder]


def figures(times):
    return "%.3f / %.3f / %.3f s" % (min(times), statistics.median(times), max(times))


def main():
    folder = tempfile.mkdtemp(prefix="qmark-search-bench-")
    try:
        make_pages(folder)
        for word, patterns in SEARCHES:
            programs = {
                "qmark-tool find": [TOOL, "find", folder, "--text", word, "-r"],
                "grep -rli": grep_command(patterns, folder),
            }
            if shutil.which("rg") and len(patterns) == 1:
                programs["rg -li"] = ["rg", "-li", patterns[0].decode(), folder]
            times = {name: [] for name in programs}
            found = {}
            for _ in range(RUNS):
                for name, command in programs.items():
                    seconds, files = cpu_of(command)
                    times[name].append(seconds)
                    found[name] = files
            print("search %r (%d files of %d KB, both encodings):" % (word, FILES, SIZE // 1024))
            for name in programs:
                print("  %-16s %s  (%d files found)" % (name, figures(times[name]),
                                                       len(found[name])))
            ratio = statistics.median(times["qmark-tool find"]) / max(
                statistics.median(times["grep -rli"]), 1e-6)
            print("  ratio to grep (medians): %.2fx" % ratio)
            same = found["qmark-tool find"] == found["grep -rli"]
            print("  same files as grep: %s" % ("yes" if same else "NO"))
            if not same:
                return 1
        return 0
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
