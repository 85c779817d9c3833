/*
 * Reads and writes single DWORD settings in the current user's registry hive. Both functions build
 * the key path with UserSettingsKeyPath and open and close the key within the call, so nothing is
 * cached between calls. The path contains the application's name, so a setting is found again only
 * under the name it was written with.
 */
#include "Tavo/framework/dialog/UserSettings.h"

#include "platform/base/CString.h"
#include "platform/system/Registry.h"
#include "platform/windows/WinApp.h"

namespace
{

CString UserSettingsKeyPath(const char* section)
{
    const CWinApp* app = AfxGetApp();
    CString path = "SOFTWARE\\RZ\\";
    path += app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "";
    path += "\\";
    path += section;
    return path;
}

} // namespace

bool ReadUserSettingDword(const char* section, const char* name, DWORD& value, DWORD fallback)
{
    // Set before anything can fail, so every early return leaves the caller with the fallback.
    value = fallback;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, UserSettingsKeyPath(section).GetString(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD read = 0;
    DWORD size = sizeof(read);
    const LSTATUS status = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&read), &size);
    RegCloseKey(key);
    // A value of another type that fits into four bytes is read without an error, so the type has
    // to be tested as well.
    if (status != ERROR_SUCCESS || type != REG_DWORD)
        return false;
    value = read;
    return true;
}

bool WriteUserSettingDword(const char* section, const char* name, DWORD value)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    // Opens the key when it exists and creates it otherwise, so the first write of a section needs
    // no preparation.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, UserSettingsKeyPath(section).GetString(), 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &key,
                       &disposition) != ERROR_SUCCESS)
        return false;
    const LSTATUS status =
        RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
