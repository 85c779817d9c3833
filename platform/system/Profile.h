#pragma once
// Profiles: INI files of sections and keys (values are code page 936 text, stored as they are),
// and the application profile CWinApp reads and writes, kept in the user's configuration folder.

#include "platform/base/CString.h"

#include <string>

// Windows' private-profile functions. A file name without a folder lies in the configuration
// folder. A null key deletes the section, a null value deletes the key. Returns the characters
// copied (without the terminator), truncated to size - 1.
DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName);
UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue, LPCTSTR fileName);
BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName);

namespace platform
{

// The user's configuration folder for this program (UTF-8, ending with '/'), created 0700 on
// first use: $XDG_CONFIG_HOME/tavo, else ~/.config/tavo.
std::string ConfigFolder();
// Points the configuration folder elsewhere (tests); an empty path restores the default.
void SetConfigFolder(const std::string& folder);

// A profile is read once and kept until the file changes (the program's own writes keep what
// they wrote). A file larger than MaxProfileBytes() is neither read (its keys give their
// defaults) nor written (it would lose what it holds); OversizedProfileBytes gives the size of
// such a file, 0 for one that was read.
[[nodiscard]] long long MaxProfileBytes();
[[nodiscard]] long long OversizedProfileBytes(LPCTSTR fileName);

// The application profile ("<config folder>/tavo.ini"), in the shape of CWinApp's members.
inline constexpr const char* kAppProfileName = "tavo.ini";
CString GetAppProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
UINT GetAppProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
[[nodiscard]] BOOL WriteAppProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
[[nodiscard]] BOOL WriteAppProfileInt(LPCTSTR section, LPCTSTR entry, int value);

} // namespace platform
