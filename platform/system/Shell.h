#pragma once
// ShellExecute: opens a web address or an existing file or folder with the desktop's handler
// (xdg-open). Anything else is refused; no shell ever sees the text.

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SE_ERR_FNF 2
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_NOASSOC 31

// Verb null or "open". "explorer.exe" with parameters "/select,<path>" opens the folder that holds
// path. Returns a value above 32 when the handler was started, an SE_ERR_* code otherwise.
HINSTANCE ShellExecute(HWND window, LPCTSTR verb, LPCTSTR file, LPCTSTR parameters, LPCTSTR directory,
                       INT show);

namespace platform
{

// Starts a program with these arguments (argv[0] is the program); the default runs it detached.
// Tests install their own to see what would be started.
using ShellLauncher = bool (*)(const std::vector<std::string>& argv);
void SetShellLauncher(ShellLauncher launcher);

} // namespace platform
