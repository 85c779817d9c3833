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

// The application profile ("<config folder>/tavo.ini"), in the shape of CWinApp's members.
CString GetAppProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
UINT GetAppProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
[[nodiscard]] BOOL WriteAppProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
[[nodiscard]] BOOL WriteAppProfileInt(LPCTSTR section, LPCTSTR entry, int value);

} // namespace platform
