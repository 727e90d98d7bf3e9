#pragma once

// Running the program, or another one, as a child of a benchmark: in an
// environment of the run's own, timed from just before its start to its
// exit, with its peak memory, and never waited for beyond a time limit.

#include <filesystem>
#include <string>
#include <vector>

namespace tqbench {

// A child that has not exited by then has hung; the run fails rather than
// waits for ever.
constexpr int kChildTimeoutMs = 120000;

// The environment a child gets: this one's, with its own HOME and runtime
// folder, Qt's offscreen platform, and nothing that points at the user's
// configuration, data or display, or replaces the child's command line.
class ChildEnvironment
{
public:
    ChildEnvironment(const std::filesystem::path& home, const std::filesystem::path& runtime);
    char** envp() { return m_pointers.data(); }

private:
    std::vector<std::string> m_storage;
    std::vector<char*> m_pointers;
};

struct ChildRun
{
    double seconds = 0.0;       // wall time, from just before the start to the exit seen
    double peakBytes = 0.0;     // the child's peak resident memory, as the kernel tells it
};

// Runs argv to its end with its output (standard output and error) in log
// and returns its time and peak memory. Anything but exit code 0, or no
// exit within timeoutMs (the child is killed), is an error naming the
// program and ending with what it printed last.
//
// The peak is the kernel's account of the child, which starts from the
// memory of the process that started it (posix_spawn shares it until the
// child runs its program): a child of a process holding much memory is
// started through a small process of its own when its peak matters.
ChildRun runTimed(const std::vector<std::string>& argv, char** envp,
                  const std::filesystem::path& log, int timeoutMs = kChildTimeoutMs);

// The last lines of a child's log, on a line of their own, for an error
// message; empty when it printed nothing.
std::string tail(const std::filesystem::path& log);

} // namespace tqbench
