// Runs the measured program and the bare Qt program in turn, each as a whole
// process, and prints the medians of their figures and of their ratios, pair
// by pair, as a table.
//
//   velmar_bench_run [-n RUNS] PROGRAM BARE
//
// Each program writes "key value" lines on its standard output (probe.h); the
// line "shown" marks the moment its first window is on the screen, and the
// time from starting the process to that line is its start-up. One pair runs
// first as a warm-up and is not counted.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The runner's own environment, handed unchanged to every spawned program so that each sees the
// same display and platform settings.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The number of counted pairs when -n is not given; the warm-up pair comes on top, so each program
// runs 16 times.
constexpr int kDefaultRuns = 15;
// The budget for one whole run, from spawn to end of output; a run past it is killed and the
// runner fails.
constexpr auto kRunLimit = std::chrono::seconds(60);

// What one run of a program reported: its figures by key, start-up in ns.
struct Run {
    std::map<std::string, std::string> figures;
    // A missing key reads as 0.0, and so does text strtod cannot parse; column() checks that the
    // key is there before calling this.
    double number(const std::string& key) const
    {
        const auto it = figures.find(key);
        return it == figures.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
    }
};

// std::exit runs the atexit handlers, so the temporary error log is removed here too.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "velmar_bench_run: %s\n", what.c_str());
    std::exit(1);
}

// "shown" carries no value and is timed on arrival, so start-up spans from just before posix_spawn
// to this read. Any other line is split at its first space: "startup-kb 41234" stores "41234"
// under "startup-kb". A line without a space is dropped, and a repeated key keeps its last value.
void takeLine(const std::string& line, Run& run, Clock::time_point started)
{
    if (line == "shown") {
        const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - started);
        run.figures["startup-ns"] = std::to_string(elapsed.count());
        return;
    }
    const auto space = line.find(' ');
    if (space != std::string::npos)
        run.figures[line.substr(0, space)] = line.substr(space + 1);
}

// What a run wrote on its standard error, shown only when it failed; the file
// goes when the runner ends.
const char* errorLog()
{
    // mkstemp rewrites the six X's in place, so the array must be writable, and static so later
    // calls see the chosen name.
    static char path[] = "/tmp/velmar_bench_run-XXXXXX";
    // Made once, on the first call; every spawn then truncates and reuses the same file.
    static const bool made = [] {
        const int fd = mkstemp(path);
        if (fd < 0)
            fail("no file for the programs' messages");
        close(fd);
        // Registered only after mkstemp succeeds, so the handler removes exactly the file that was
        // made.
        std::atexit([] { std::remove(path); });
        return true;
    }();
    return made ? path : nullptr;
}

// Copies the last run's standard error to the runner's own before failing; the log holds only that
// run because each spawn truncates it.
[[noreturn]] void failRun(const char* program, const char* what)
{
    if (std::FILE* log = std::fopen(errorLog(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, log))
            std::fputs(line, stderr);
        std::fclose(log);
    }
    fail(std::string(program) + " " + what);
}

// Standard output goes to a pipe and standard error to the log. Lines are read until the pipe
// closes, then the run needs a zero exit status and a "shown" line.
Run runOnce(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // After the dup2, both original pipe descriptors are closed in the child, so the child holds
    // no spare copy of either end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    Run run;
    pid_t pid = 0;
    // The clock starts before posix_spawn, so creating the process counts toward start-up.
    const Clock::time_point started = Clock::now();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0)
        fail(std::string("cannot start ") + program);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end, otherwise read() would never see end of file after the child
    // exits.
    close(out[1]);

    std::string pending;
    char buffer[4096];
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        // The time left is recomputed on each pass, so the limit covers the whole run: with 59.2 s
        // gone, poll gets 800 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(started + kRunLimit - Clock::now());
        // A poll timeout or a spent budget kills and reaps the child before reporting; a poll
        // error (-1) falls through to read.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            failRun(program, "did not finish in time");
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        // 0 means the child closed its output; a negative read also ends the loop, and the exit
        // status then decides.
        if (got <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(got));
        // Only complete lines are handed on, and a fragment waits in pending for its newline; a
        // last line without a newline is never taken.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            takeLine(pending.substr(0, end), run, started);
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal, a crash or a non-zero status fails the run, and so does a clean exit that never
    // printed "shown".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failRun(program, "failed");
    if (!run.figures.count("startup-ns"))
        failRun(program, "never showed its window");
    return run;
}

// Sorts its own copy. An odd count takes the middle value; an even count averages the two middle
// ones, so {3,1,2,4} gives (2+3)/2 = 2.5. runs is at least 1, so the vector is never empty here.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Values stay in run order, so index i here pairs with index i of the other program's column, the
// two runs made back to back.
std::vector<double> column(const std::vector<Run>& runs, const std::string& key)
{
    std::vector<double> values;
    for (const Run& run : runs) {
        if (!run.figures.count(key))
            fail("no figure " + key);
        values.push_back(run.number(key));
    }
    return values;
}

// scale turns raw figures into the shown unit: ns / 1e6 gives ms, and kB / 1024 gives MB.
struct Row {
    const char* figure;
    const char* unit;
    double scale;          // figure units per reported unit
    std::string key;       // the program's figure
    std::string bareKey;   // the bare program's figure to compare with, or none
    std::optional<double> limit; // the target: a ratio where compared, else a figure
    const char* target;
};

// Ratios are taken pair by pair and then their median, rather than dividing one median by the
// other, so each ratio compares two runs made side by side. judged is that median ratio, or the
// program's median in the shown unit when there is no bare key.
void printRow(const Row& row, const std::vector<Run>& program, const std::vector<Run>& bare)
{
    const std::vector<double> ours = column(program, row.key);
    const double value = median(ours) / row.scale;
    std::string compared = "";
    std::string ratioText = "";
    double judged = value;
    if (!row.bareKey.empty()) {
        const std::vector<double> theirs = column(bare, row.bareKey);
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size(); ++i)
            ratios.push_back(ours[i] / theirs[i]);
        judged = median(ratios);
        char text[64];
        std::snprintf(text, sizeof text, "%.1f %s", median(theirs) / row.scale, row.unit);
        compared = text;
        std::snprintf(text, sizeof text, "%.2f (%.2f-%.2f)", judged,
                      *std::min_element(ratios.begin(), ratios.end()),
                      *std::max_element(ratios.begin(), ratios.end()));
        ratioText = text;
    }
    char ourText[64];
    std::snprintf(ourText, sizeof ourText, "%.1f %s", value, row.unit);
    // No limit leaves the column blank; ratios 1.10, 1.25 and 1.18 give a median of 1.18, which is
    // within 1.2, so "yes".
    const char* met = !row.limit ? "" : judged <= *row.limit ? "yes" : "no";
    std::printf("| %-38s | %10s | %9s | %-17s | %-8s | %-4s |\n", row.figure, ourText, compared.c_str(),
                ratioText.c_str(), row.target, met);
}

} // namespace

// -n is read only as the first argument, and the paths then start at argv[3]; atoi gives 0 for a
// count that is not a number, which runs < 1 rejects.
int main(int argc, char** argv)
{
    int runs = kDefaultRuns;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2 || runs < 1)
        fail("usage: velmar_bench_run [-n RUNS] PROGRAM BARE");
    const char* programPath = argv[first];
    const char* barePath = argv[first + 1];

    // The warm-up pair's figures are thrown away, so costs of a first start, such as cold file
    // caches, are not counted.
    runOnce(programPath);
    runOnce(barePath);
    std::vector<Run> program;
    std::vector<Run> bare;
    // The two programs take turns in each pass, so slow drift in the machine's load falls on both
    // halves of a pair alike.
    for (int i = 0; i < runs; ++i) {
        program.push_back(runOnce(programPath));
        bare.push_back(runOnce(barePath));
    }

    // The header reads qt, platform and menu-items from the first counted run; at() throws if the
    // program never reported one of them.
    const Run& some = program.front();
    std::printf("Velmar's Conversions against a bare Qt Widgets program: medians of %d runs each, "
                "in turn, Qt %s, platform %s, %s menu items\n\n",
                runs, some.figures.at("qt").c_str(), some.figures.at("platform").c_str(),
                some.figures.at("menu-items").c_str());
    std::printf("| %-38s | %10s | %9s | %-17s | %-8s | %-4s |\n", "figure", "program", "bare",
                "ratio (min-max)", "target", "met");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(40, '-').c_str(), std::string(12, '-').c_str(),
                std::string(11, '-').c_str(), std::string(19, '-').c_str(), std::string(10, '-').c_str(),
                std::string(6, '-').c_str());
    // With no bare key the limit is an absolute figure in the shown unit (30 ms, 10 us); with one
    // it is a ratio. The last row sets the memory after every window was opened against the bare
    // program's start-up memory.
    const Row rows[] = {
        {"start-up to the start-up box shown", "ms", 1e6, "startup-ns", "startup-ns", 1.2, "<= 1.2x"},
        {"toolbar button to six windows", "ms", 1e6, "windows-ns", "", 30, "< 30 ms"},
        {"one conversion, typed value to shown", "us", 1e3, "conversion-ns", "", 10, "< 10 us"},
        {"peak memory after start-up", "MB", 1024, "startup-kb", "startup-kb", std::nullopt, ""},
        {"peak memory, every window opened", "MB", 1024, "everything-kb", "startup-kb", 1.3, "<= 1.3x"},
    };
    for (const Row& row : rows)
        printRow(row, program, bare);
    return 0;
}
