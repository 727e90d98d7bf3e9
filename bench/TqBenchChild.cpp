#include "TqBenchChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace tqbench {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reaps pid, which has exited or is about to, with what the kernel counted of it.
int reap(pid_t pid, rusage& usage)
{
    int status = 0;
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    }
    return status;
}

// Waits for pid, for at most timeoutMs, and returns its wait status. A pid
// descriptor wakes the wait the moment the child exits; a kernel without
// one falls back to a plain, unbounded wait.
int waitForChild(pid_t pid, int timeoutMs, rusage& usage)
{
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd >= 0) {
        pollfd ready{pidFd, POLLIN, 0};
        int polled;
        while ((polled = ::poll(&ready, 1, timeoutMs)) < 0 && errno == EINTR) {
        }
        ::close(pidFd);
        if (polled == 0) {
            ::kill(pid, SIGKILL);
            reap(pid, usage);
            throw std::runtime_error("it did not exit within " + std::to_string(timeoutMs)
                                     + " ms");
        }
    }
    return reap(pid, usage);
}

} // namespace

ChildEnvironment::ChildEnvironment(const fs::path& home, const fs::path& runtime)
{
    // The user's folders and display, and the program's own redirections of
    // its user data folder and of its command line, would send a child's
    // files, or its job, elsewhere.
    static const char* const kDropped[] = {
        "HOME=",           "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
        "XDG_CACHE_HOME=", "XDG_STATE_HOME=",  "XDG_RUNTIME_DIR=", "DISPLAY=",
        "WAYLAND_DISPLAY=", "TQ_HALVORNE_APPDATA_DIR=", "VeltaArgs="};
    for (char** entry = environ; *entry; ++entry) {
        const bool bDropped =
            std::any_of(std::begin(kDropped), std::end(kDropped), [entry](const char* prefix) {
                return std::strncmp(*entry, prefix, std::strlen(prefix)) == 0;
            });
        if (!bDropped)
            m_storage.emplace_back(*entry);
    }
    m_storage.push_back("HOME=" + home.string());
    m_storage.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    m_storage.push_back("QT_QPA_PLATFORM=offscreen");
    for (std::string& entry : m_storage)
        m_pointers.push_back(entry.data());
    m_pointers.push_back(nullptr);
}

std::string tail(const fs::path& log)
{
    const std::string text = readFile(log);
    if (text.empty())
        return text;
    return "\n" + (text.size() > 600 ? "..." + text.substr(text.size() - 600) : text);
}

ChildRun runTimed(const std::vector<std::string>& argv, char** envp, const fs::path& log,
                  int timeoutMs)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
    int status = 0;
    rusage usage{};
    try {
        status = waitForChild(pid, timeoutMs, usage);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(argv[0] + ": " + error.what() + tail(log));
    }
    ChildRun run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;

    if (WIFSIGNALED(status))
        throw std::runtime_error(argv[0] + " was killed by signal "
                                 + std::to_string(WTERMSIG(status)) + tail(log));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " exited with "
                                 + std::to_string(WEXITSTATUS(status)) + tail(log));
    return run;
}

} // namespace tqbench
