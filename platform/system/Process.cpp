#include "platform/system/Process.h"

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

std::mutex g_argumentsMutex;
std::vector<std::string> g_arguments;

void EndNow(int code)
{
    // Only the log and other stdio buffers are written out; windows and connections are left
    // to the system, as the program's exit after a hand-over expects.
    (void)std::fflush(nullptr);
    _exit(code);
}

std::atomic<platform::ProcessStarter> g_starter{platform::SpawnDetached};
std::atomic<platform::ProcessEnder> g_ender{EndNow};

HINSTANCE ExecuteResult(int code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(code));
}

} // namespace

namespace
{

// Starts argv in a session of its own: the new program does not end with this one or its
// terminal.
bool SpawnInSession(const std::vector<std::string>& argv, pid_t& pid)
{
    if (argv.empty() || argv[0].empty())
        return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    (void)posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    // Its chatter (a desktop opener's notices after every export) is not this program's to show:
    // standard output and error of the new program go nowhere.
    posix_spawn_file_actions_t files;
    if (posix_spawn_file_actions_init(&files) != 0) {
        posix_spawnattr_destroy(&attributes);
        return false;
    }
    (void)posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    (void)posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // A bare name is looked up on the PATH; a path is taken as it stands.
    const int result = argv[0].find('/') == std::string::npos
                           ? posix_spawnp(&pid, args[0], &files, &attributes, args.data(), environ)
                           : posix_spawn(&pid, args[0], &files, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return result == 0;
}

// While this process lives on, the child leaves no zombie behind.
void ReapLater(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

} // namespace

bool platform::SpawnDetached(const std::vector<std::string>& argv)
{
    pid_t pid = 0;
    if (!SpawnInSession(argv, pid))
        return false;
    ReapLater(pid);
    return true;
}

bool platform::SpawnOpener(const std::vector<std::string>& argv)
{
    pid_t pid = 0;
    if (!SpawnInSession(argv, pid))
        return false;
    // An opener that finds nothing to open with (no browser) ends at once with a failing status;
    // one that found a program hands over and ends well, or keeps running. The wait is bounded.
    for (int turn = 0; turn < 50; ++turn) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ReapLater(pid);
    return true;
}

std::vector<std::string> platform::CommandLineArguments()
{
    std::lock_guard<std::mutex> guard(g_argumentsMutex);
    return g_arguments;
}

void platform::SetCommandLineArguments(std::vector<std::string> arguments)
{
    std::lock_guard<std::mutex> guard(g_argumentsMutex);
    g_arguments = std::move(arguments);
}

std::vector<std::string> platform::SplitParameters(const std::string& parameters)
{
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    bool any = false;
    for (char c : parameters) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any)
                out.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        out.push_back(current);
    return out;
}

void platform::SetProcessStarter(ProcessStarter starter)
{
    g_starter.store(starter != nullptr ? starter : platform::SpawnDetached);
}

void platform::SetProcessEnder(ProcessEnder ender)
{
    g_ender.store(ender != nullptr ? ender : EndNow);
}

void platform::EndProcess(int code)
{
    g_ender.load()(code);
}

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info)
{
    if (info == nullptr)
        return FALSE;
    info->hInstApp = ExecuteResult(SE_ERR_NOASSOC);
    // Only "open": elevation ("runas") is never asked for.
    if (info->lpVerb != nullptr && info->lpVerb[0] != '\0' && strcasecmp(info->lpVerb, "open") != 0)
        return FALSE;
    if (info->lpFile == nullptr || info->lpFile[0] == '\0') {
        info->hInstApp = ExecuteResult(SE_ERR_FNF);
        return FALSE;
    }
    const std::string file = platform::NativePath(info->lpFile);
    struct stat st {
    };
    if (file.empty() || file[0] != '/' || stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        info->hInstApp = ExecuteResult(SE_ERR_FNF);
        return FALSE;
    }
    if (access(file.c_str(), X_OK) != 0) {
        info->hInstApp = ExecuteResult(SE_ERR_ACCESSDENIED);
        return FALSE;
    }
    std::vector<std::string> argv{file};
    if (info->lpParameters != nullptr)
        for (std::string& argument : platform::SplitParameters(info->lpParameters))
            argv.push_back(platform::GbkToUtf8String(argument));
    if (!g_starter.load()(argv))
        return FALSE;
    info->hInstApp = ExecuteResult(42);
    return TRUE;
}
