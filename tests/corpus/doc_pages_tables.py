#!/usr/bin/env python3
"""The corpus test of `qmark-tool tables` over pages nobody on the project
wrote (fetched by scripts/fetch-doc-pages).

    doc_pages_tables.py QMARK_TOOL PAGES_FOLDER

For every page: the tool's output keeps every element name, every attribute
name and every text character of the page (an attribute the designer leaves
out for its default value aside), so every table it reports "ok" or "108"
lost nothing; a table it cannot carry is reported "kept (REASON)" and left
as it was; and a second run over the output changes nothing. The page is
taken apart with Python's own HTML parser, not with the tool's code, so the
check does not share the tool's faults. Exits 77 (skipped) without pages.
"""

import collections
import html.parser
import pathlib
import re
import subprocess
import sys

# Attributes the designer leaves out because browsers take that value anyway
# (and a cell's spans, which it cuts only where browsers cut them).
DEFAULTS = {
    ("TABLE", "CELLPADDING", "1"), ("TABLE", "CELLSPACING", "2"),
    ("TH", "ALIGN", "CENTER"), ("CAPTION", "ALIGN", "TOP"),
}
SPANS = {("TD", "COLSPAN"), ("TH", "COLSPAN"), ("TD", "ROWSPAN"), ("TH", "ROWSPAN")}


class Inventory(html.parser.HTMLParser):
    def __init__(self, text):
        super().__init__(convert_charrefs=False)
        self.elements = collections.Counter()
        self.attributes = collections.Counter()
        self.text = []
        self.feed(text)
        self.close()

    def _text(self, data):
        self.text.append("".join(data.split()))

    def handle_starttag(self, tag, attrs):
        element = tag.upper()
        self.elements[element] += 1
        for name, value in attrs:
            key = (element, name.upper(), (value or "").strip().upper())
            if key in DEFAULTS or key[:2] in SPANS or key[1:] == ("VALIGN", "MIDDLE"):
                continue
            self.attributes[key[:2]] += 1

    handle_startendtag = handle_starttag

    def handle_endtag(self, tag):
        self.elements["/" + tag.upper()] += 1

    def handle_data(self, data):
        self._text(data)

    def handle_entityref(self, name):
        self._text("&" + name + ";")

    def handle_charref(self, name):
        self._text("&#" + name + ";")

    def handle_comment(self, data):
        self._text("<!--" + data + "-->")

    def handle_decl(self, decl):
        self._text("<!" + decl + ">")

    def handle_pi(self, data):
        self._text("<?" + data + ">")

    def unknown_decl(self, data):
        self._text("<![" + data + "]>")


def lost(before, after):
    """The first thing of `before` missing in `after`, or None."""
    old, new = Inventory(before), Inventory(after)
    for name, count in old.elements.items():
        if new.elements[name] < count:
            return "element " + name
    for key, count in old.attributes.items():
        if new.attributes[key] < count:
            return "attribute %s of %s" % (key[1], key[0])
    old_text, new_text = "".join(old.text), "".join(new.text)
    if old_text != new_text:
        at = next((i for i, (a, b) in enumerate(zip(old_text, new_text)) if a != b),
                  min(len(old_text), len(new_text)))
        return "text at %r" % old_text[at:at + 30]
    return None


def run_tool(tool, data):
    done = subprocess.run([tool, "tables"], input=data, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("qmark-tool tables exited %d: %s" % (done.returncode, done.stderr))
    return done.stdout, done.stderr.decode("utf-8", "replace").splitlines()


def main():
    tool, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    pages = sorted(p for p in folder.rglob("*") if p.suffix.lower() in (".html", ".htm")
                   and p.is_file()) if folder.is_dir() else []
    if not pages:
        print("no pages in %s: run scripts/fetch-doc-pages first" % folder)
        return 77
    counts = collections.Counter()
    reasons = collections.Counter()
    failures = []
    for page in pages:
        data = page.read_bytes()
        output, reports = run_tool(tool, data)
        counts["pages"] += 1
        for line in reports:
            match = re.match(r"table \d+: (\S+)( \((.*)\))?", line)
            if not match:
                continue
            counts["tables"] += 1
            counts[match.group(1)] += 1
            if match.group(1) == "kept":
                reasons[re.sub(r'".*"', '"..."', match.group(3))] += 1
        # Latin-1 reads any byte, so both texts are compared byte for byte.
        missing = lost(data.decode("latin-1"), output.decode("latin-1"))
        if missing:
            failures.append("%s: %s" % (page, missing))
        again, _ = run_tool(tool, output)
        if again != output:
            failures.append("%s: a second run changed the page" % page)
    print("pages %d, tables %d: ok %d, 108 %d, kept %d, other %d" % (
        counts["pages"], counts["tables"], counts["ok"], counts["108"], counts["kept"],
        counts["tables"] - counts["ok"] - counts["108"] - counts["kept"]))
    for reason, count in reasons.most_common(10):
        print("  kept %5d  %s" % (count, reason))
    for failure in failures[:50]:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
