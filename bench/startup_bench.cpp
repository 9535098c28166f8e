// Start-up of the real program against a yardstick from the same run:
//
//   startup_bench [RUNS]   (7 by default)
//
// Each run starts build/src/app/qmark on a small page, as a user with
// settings of his own (not the first run), and measures from the start of
// the process to the moment its window has painted the page; the program
// says so through its benchmark hook (QUILLMARK_EXIT_AT_FIRST_PAINT) and
// ends (also its processor time is given, which depends less on the
// machine's load); once with the own viewer as the internal viewer (the default), once
// with the engine chosen, which must not delay the first paint. The
// yardstick is bare_editor_start: a Qt program that shows the same file in
// a bare QScintilla widget. Runs alternate between the three after one
// unmeasured start of each. Prints min, median and max of each.
//
// Run it with the display the figures are for (QT_QPA_PLATFORM=offscreen,
// or DISPLAY of an X server); the machine's load changes the figures.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMs = 30000;

// A small page of the usual kind: head, headings, paragraphs, a list, a table.
std::string SmallPage() {
    std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Page d'essai</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                       "<H1>Bienvenue</H1>\r\n";
    for (int i = 1; i <= 12; ++i)
        page += "<P>Paragraphe " + std::to_string(i) +
                " : un texte ordinaire avec un <A HREF=\"page" + std::to_string(i) +
                ".htm\">lien</A> et du <B>gras</B>.</P>\r\n";
    page += "<UL>\r\n<LI>Un\r\n<LI>Deux\r\n<LI>Trois\r\n</UL>\r\n<TABLE BORDER=1>\r\n";
    for (int r = 0; r < 5; ++r)
        page += "  <TR><TD>Case " + std::to_string(r) + "</TD><TD>Valeur</TD></TR>\r\n";
    page += "</TABLE>\r\n</BODY>\r\n</HTML>\r\n";
    return page;
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Start {
    double wall = -1; // ms from the start of the process to its line; negative: none came
    double cpu = 0;   // ms of processor time the process used, user and system
};

// Starts `argv` with `env`, waits for its first line on standard output (the
// process then ends by itself) and gives the times it took.
Start TimeToFirstLine(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args, vars;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& v : env)
        vars.push_back(const_cast<char*>(v.c_str()));
    vars.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Start result;
    if (spawned == 0) {
        pollfd wait{out[0], POLLIN, 0};
        char buffer[64];
        if (poll(&wait, 1, kTimeoutMs) > 0 && read(out[0], buffer, sizeof buffer) > 0)
            result.wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        else
            kill(pid, SIGKILL);
        rusage usage{};
        wait4(pid, nullptr, 0, &usage);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        result.cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    close(out[0]);
    return result;
}

// This process's environment with `changes` ("NAME=value") put in.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** v = environ; *v; ++v) {
        const std::string var = *v;
        const std::string name = var.substr(0, var.find('='));
        const bool replaced = std::any_of(changes.begin(), changes.end(), [&](const auto& c) {
            return c.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced)
            env.push_back(var);
    }
    env.insert(env.end(), changes.begin(), changes.end());
    return env;
}

struct Figures {
    double min = 0, median = 0, max = 0;
};

Figures Summarise(const std::vector<Start>& starts, double Start::*field) {
    std::vector<double> samples;
    for (const Start& start : starts)
        samples.push_back(start.*field);
    std::sort(samples.begin(), samples.end());
    return {samples.front(), samples[samples.size() / 2], samples.back()};
}

void PrintRow(const char* name, const std::vector<Start>& starts) {
    const Figures wall = Summarise(starts, &Start::wall), cpu = Summarise(starts, &Start::cpu);
    std::printf("%-28s %6.1f %6.1f %6.1f    %6.1f %6.1f %6.1f\n", name, wall.min, wall.median,
                wall.max, cpu.min, cpu.median, cpu.max);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char pattern[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;
    const fs::path page = root / "page.htm";
    WriteText(page, SmallPage());
    // Settings of a user who has run the program before: no first-run question.
    // The second user chose the engine as the internal viewer: it must not
    // hold up the first paint.
    const fs::path config = root / "home" / ".config";
    const fs::path engineConfig = root / "home" / ".config-engine";
    WriteText(config / "Orvanne" / "Quillmark.ini", "[Editeur]\r\nMargeGauche=0\r\n");
    WriteText(engineConfig / "Orvanne" / "Quillmark.ini",
              "[Editeur]\r\nMargeGauche=0\r\n[Navigateur]\r\nTypeInterne=0\r\n");

    std::vector<Start> program, withEngine, bare;
    for (int run = -1; run < runs; ++run) {
        // A fresh private folder each time: no earlier copy answers as the running one.
        const fs::path runtime = root / ("run" + std::to_string(run + 1));
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        const auto env = [&](const fs::path& settings) {
            return Environment({"HOME=" + (root / "home").string(),
                                "XDG_CONFIG_HOME=" + settings.string(),
                                "XDG_RUNTIME_DIR=" + runtime.string(),
                                "QUILLMARK_EXIT_AT_FIRST_PAINT=1"});
        };
        const Start a = TimeToFirstLine({QM_PROGRAM, page.string()}, env(config));
        const Start b = TimeToFirstLine({QM_YARDSTICK, page.string()}, env(config));
        const Start c = TimeToFirstLine({QM_PROGRAM, page.string()}, env(engineConfig));
        if (a.wall < 0 || b.wall < 0 || c.wall < 0) {
            std::fprintf(stderr, "a start did not paint within %d ms\n", kTimeoutMs);
            fs::remove_all(root);
            return 1;
        }
        if (run >= 0) {
            program.push_back(a);
            bare.push_back(b);
            withEngine.push_back(c);
        }
    }
    fs::remove_all(root);

    std::printf("start to painted page, %d runs: wall ms (min median max), processor ms (same)\n",
                runs);
    PrintRow("qmark", program);
    PrintRow("qmark, engine chosen", withEngine);
    PrintRow("bare QScintilla (yardstick)", bare);
    const double p = Summarise(program, &Start::wall).median;
    const double y = Summarise(bare, &Start::wall).median;
    std::printf("median wall ratio %.2f; qmark beyond the yardstick %.1f ms\n", p / y, p - y);
    return 0;
}
