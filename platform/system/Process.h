#pragma once
// The program's own process: its command line, starting another of its executables detached
// (ShellExecuteEx) and ending at once. Never with administrator rights: "runas" is refused.

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

#define SEE_MASK_NOASYNC 0x00000100u

struct SHELLEXECUTEINFO {
    DWORD cbSize = sizeof(SHELLEXECUTEINFO);
    ULONG fMask = 0;
    HWND hwnd = nullptr;
    LPCTSTR lpVerb = nullptr;       // null or "open"; any other verb is refused
    LPCTSTR lpFile = nullptr;       // an executable file (GBK path)
    LPCTSTR lpParameters = nullptr; // arguments separated by blanks; "..." keeps blanks
    LPCTSTR lpDirectory = nullptr;
    int nShow = 0;
    HINSTANCE hInstApp = nullptr; // above 32 on success, else an SE_ERR_* code
};

// Starts the executable with its parameters as a process of its own (no shell); TRUE when it
// started.
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);

namespace platform
{

// The arguments after the program name, as the program holds text (GBK).
[[nodiscard]] std::vector<std::string> CommandLineArguments();
// Kept by the start-up glue; tests give their own.
void SetCommandLineArguments(std::vector<std::string> arguments);

// The blank-separated parameters of a start as an argument list; "..." keeps blanks together.
[[nodiscard]] std::vector<std::string> SplitParameters(const std::string& parameters);

// Starts argv[0] (a path, or a name looked up on the PATH; UTF-8) with the rest as its
// arguments, in a session of its own, its output going nowhere, and reaps it when it ends; no
// shell sees them.
[[nodiscard]] bool SpawnDetached(const std::vector<std::string>& argv);
// As SpawnDetached, for a program that opens a document or address with another one (xdg-open):
// false too when it ends at once with a failing status, as it does when nothing can open it.
[[nodiscard]] bool SpawnOpener(const std::vector<std::string>& argv);

// Starts argv[0] (an absolute path, UTF-8) with the rest as its arguments, in a session of its
// own so that it outlives this process. Tests install their own starter to see the starts.
using ProcessStarter = bool (*)(const std::vector<std::string>& argv);
void SetProcessStarter(ProcessStarter starter);

// Ends the process at once with the code, without closing windows or connections. Tests install
// their own ender, which returns; callers stop their work after it.
using ProcessEnder = void (*)(int code);
void SetProcessEnder(ProcessEnder ender);
void EndProcess(int code);

} // namespace platform
