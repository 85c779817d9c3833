/*
 * Turns a ShellExecute call into one xdg-open start. The file argument is taken as a web or mail
 * address, as a call of Explorer or as a path, in that order, and paths must exist before anything
 * is started. The launcher can be replaced at run time and gets the target as a single argument.
 */
#include "platform/system/Shell.h"

#include "platform/system/Files.h"
#include "platform/system/Process.h"

#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <strings.h>
#include <sys/stat.h>

namespace
{

std::atomic<platform::ShellLauncher> g_launcher{platform::SpawnOpener};

HINSTANCE ShellResult(int code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(code));
}

// A web or mail address, with nothing in it that is not part of a URL.
bool IsUrl(std::string_view s)
{
    static const char* kSchemes[] = {"http://", "https://", "ftp://", "mailto:"};
    bool scheme = false;
    for (const char* k : kSchemes)
        scheme = scheme || (s.size() > std::strlen(k) && strncasecmp(s.data(), k, std::strlen(k)) == 0);
    if (!scheme)
        return false;
    // Unsigned, so that bytes from 0x80 up are not negative and caught by the test for control
    // characters.
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7F)
            return false;
    return true;
}

// The absolute path of an existing file or folder (UTF-8), or empty.
std::string ExistingPath(LPCTSTR gbkPath)
{
    std::string native = platform::NativePath(gbkPath);
    char resolved[PATH_MAX];
    // realpath gives a path starting with '/', so the opener cannot take a file name such as "-x"
    // for an option.
    if (native.empty() || realpath(native.c_str(), resolved) == nullptr)
        return std::string();
    return resolved;
}

bool IsExplorer(std::string_view file)
{
    return strcasecmp(std::string(file).c_str(), "explorer.exe") == 0 ||
           strcasecmp(std::string(file).c_str(), "explorer") == 0;
}

} // namespace

void platform::SetShellLauncher(ShellLauncher launcher)
{
    g_launcher.store(launcher != nullptr ? launcher : platform::SpawnOpener);
}

HINSTANCE ShellExecute(HWND, LPCTSTR verb, LPCTSTR file, LPCTSTR parameters, LPCTSTR, INT)
{
    if (file == nullptr || file[0] == '\0')
        return ShellResult(SE_ERR_FNF);
    if (verb != nullptr && verb[0] != '\0' && strcasecmp(verb, "open") != 0 &&
        strcasecmp(verb, "explore") != 0)
        return ShellResult(SE_ERR_NOASSOC);
    std::string target;
    if (IsUrl(file)) {
        target = file; // addresses are ASCII in practice; passed through unchanged
    } else if (IsExplorer(file)) {
        // "/select,<path>": show the folder holding path.
        std::string_view p = parameters != nullptr ? parameters : "";
        // "/select," is 8 characters long; without it the whole parameter is taken as the path.
        // Quotes come off afterwards, as they stand around the path alone.
        if (p.size() > 8 && strncasecmp(p.data(), "/select,", 8) == 0)
            p.remove_prefix(8);
        std::string path(p);
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
            path = path.substr(1, path.size() - 2);
        std::string existing = ExistingPath(path.c_str());
        if (existing.empty())
            return ShellResult(SE_ERR_FNF);
        struct stat st {
        };
        // A file is cut after its last slash, "/home/a/x.txt" to "/home/a/"; a folder is opened
        // itself.
        if (stat(existing.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            existing = existing.substr(0, existing.rfind('/') + 1);
        target = existing;
    } else {
        target = ExistingPath(file);
        if (target.empty())
            return ShellResult(SE_ERR_FNF);
    }
    if (!g_launcher.load()({"xdg-open", target}))
        return ShellResult(SE_ERR_NOASSOC);
    // Any number above 32 means success to the caller.
    return ShellResult(42);
}
