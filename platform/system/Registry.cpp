/*
 * Keeps registry values in an INI file through the private-profile functions, with a key's full
 * path as the section and the value name as the key. Opening a key only joins its path and hands
 * out a number for it; the store is first touched when a value is queried, set or deleted. Those
 * calls turn the handle back into its path, then leave file access and its locking to the profile
 * code.
 */
#include "platform/system/Registry.h"

#include "platform/system/Profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{

constexpr const char* kStore = "registry.ini";

// Holds only handles given out by Open; HKEY_CURRENT_USER has no entry. Numbers rise by 4, the
// first being 0x1004, and closing does not free one for reuse, so a closed handle is not mistaken
// for a newer key.
struct OpenKeys {
    std::mutex lock;
    std::unordered_map<uintptr_t, std::string> paths; // handle -> "HKEY_CURRENT_USER\..."
    uintptr_t next = 0x1000;
};

OpenKeys& Keys()
{
    // Never deleted, so handles can still be used or closed while static objects are destroyed at
    // exit.
    static auto* keys = new OpenKeys;
    return *keys;
}

// Copies the path out under the lock, since another thread may close the handle right after. False
// for the other roots and for handles that are not open.
bool PathOf(HKEY key, std::string& path)
{
    if (key == HKEY_CURRENT_USER) {
        path = "HKEY_CURRENT_USER";
        return true;
    }
    OpenKeys& k = Keys();
    std::lock_guard<std::mutex> guard(k.lock);
    auto it = k.paths.find(reinterpret_cast<uintptr_t>(key));
    if (it == k.paths.end())
        return false;
    path = it->second;
    return true;
}

// Sub-key paths are joined with '\', without empty parts, so "A\\B\" and "A\B" are one key.
std::string Join(const std::string& base, LPCTSTR subKey)
{
    std::string path = base;
    std::string part;
    for (const char* p = subKey != nullptr ? subKey : "";; ++p) {
        // The terminator counts as a separator, so the last part is added too: "Software//App\"
        // under HKEY_CURRENT_USER gives "HKEY_CURRENT_USER\Software\App".
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (!part.empty())
                path += "\\" + part;
            part.clear();
            if (*p == '\0')
                break;
        } else {
            part += *p;
        }
    }
    return path;
}

LSTATUS Open(HKEY key, LPCTSTR subKey, PHKEY result)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string base;
    // PathOf takes the same non-recursive lock, so it must return before the guard below is made.
    if (!PathOf(key, base))
        return key == HKEY_LOCAL_MACHINE || key == HKEY_USERS || key == HKEY_CLASSES_ROOT
                   ? ERROR_FILE_NOT_FOUND
                   : ERROR_INVALID_HANDLE;
    OpenKeys& k = Keys();
    std::lock_guard<std::mutex> guard(k.lock);
    k.next += 4;
    k.paths[k.next] = Join(base, subKey);
    *result = reinterpret_cast<HKEY>(k.next);
    return ERROR_SUCCESS;
}

// Values are stored as "dword:<hex>" or "sz:<text>"; a value name may not hold '=' or a break.
bool ValidName(LPCTSTR name)
{
    // Brackets are refused as well, because a line starting with '[' reads back as a section
    // header.
    return name == nullptr || std::strpbrk(name, "=\r\n[]") == nullptr;
}

std::string ValueKey(LPCTSTR name)
{
    return name == nullptr || name[0] == '\0' ? std::string("@") : std::string(name);
}

} // namespace

LSTATUS RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD, REGSAM, PHKEY result)
{
    return Open(key, subKey, result);
}

LSTATUS RegCreateKeyEx(HKEY key, LPCTSTR subKey, DWORD, LPTSTR, DWORD, REGSAM, void*, PHKEY result,
                       LPDWORD disposition)
{
    LSTATUS status = Open(key, subKey, result);
    // A key that holds nothing yet opens just the same, so the disposition does not tell new keys
    // from old.
    if (status == ERROR_SUCCESS && disposition != nullptr)
        *disposition = REG_OPENED_EXISTING_KEY;
    return status;
}

LSTATUS RegQueryValueEx(HKEY key, LPCTSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    std::string path;
    if (!PathOf(key, path))
        return ERROR_INVALID_HANDLE;
    if (!ValidName(valueName))
        return ERROR_FILE_NOT_FOUND;
    char stored[4096];
    // Values written here start with "dword:" or "sz:", so getting this default back means that
    // the value is absent.
    const char* missing = "\x01";
    GetPrivateProfileString(path.c_str(), ValueKey(valueName).c_str(), missing, stored, sizeof stored,
                            kStore);
    if (std::strcmp(stored, missing) == 0)
        return ERROR_FILE_NOT_FOUND;
    DWORD kind = REG_NONE;
    std::string bytes;
    if (std::strncmp(stored, "dword:", 6) == 0) {
        kind = REG_DWORD;
        DWORD v = static_cast<DWORD>(std::strtoul(stored + 6, nullptr, 16));
        bytes.assign(reinterpret_cast<const char*>(&v), sizeof v);
    } else if (std::strncmp(stored, "sz:", 3) == 0) {
        kind = REG_SZ;
        bytes.assign(stored + 3, std::strlen(stored + 3) + 1); // with the terminator
    } else {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type != nullptr)
        *type = kind;
    if (dataSize == nullptr)
        return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
    // The needed size is reported even when the buffer is too small: "sz:abc" needs 4 bytes, so a
    // caller with room for 3 gets ERROR_MORE_DATA and the size 4.
    DWORD room = *dataSize;
    *dataSize = static_cast<DWORD>(bytes.size());
    if (data == nullptr)
        return ERROR_SUCCESS;
    if (room < bytes.size())
        return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, LPCTSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    std::string path;
    if (!PathOf(key, path))
        return ERROR_INVALID_HANDLE;
    if (!ValidName(valueName) || (data == nullptr && dataSize > 0))
        return ERROR_INVALID_PARAMETER;
    std::string stored;
    if (type == REG_DWORD) {
        if (dataSize != sizeof(DWORD))
            return ERROR_INVALID_PARAMETER;
        DWORD v = 0;
        std::memcpy(&v, data, sizeof v);
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08x", v);
        stored = std::string("dword:") + hex;
    } else if (type == REG_SZ) {
        std::string text(reinterpret_cast<const char*>(data), dataSize);
        // The text ends at its first null, so dataSize may count the terminator or leave it out.
        text = text.substr(0, text.find('\0'));
        if (text.find_first_of("\r\n") != std::string::npos)
            return ERROR_INVALID_PARAMETER;
        stored = "sz:" + text;
    } else {
        return ERROR_INVALID_PARAMETER;
    }
    return WritePrivateProfileString(path.c_str(), ValueKey(valueName).c_str(), stored.c_str(), kStore)
               ? ERROR_SUCCESS
               : ERROR_ACCESS_DENIED;
}

LSTATUS RegDeleteValue(HKEY key, LPCTSTR valueName)
{
    std::string path;
    if (!PathOf(key, path))
        return ERROR_INVALID_HANDLE;
    if (!ValidName(valueName))
        return ERROR_FILE_NOT_FOUND;
    // The null value asks for deletion; a value that is not there also gives ERROR_SUCCESS.
    return WritePrivateProfileString(path.c_str(), ValueKey(valueName).c_str(), nullptr, kStore)
               ? ERROR_SUCCESS
               : ERROR_ACCESS_DENIED;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS ||
        key == HKEY_CLASSES_ROOT)
        return ERROR_SUCCESS;
    OpenKeys& k = Keys();
    std::lock_guard<std::mutex> guard(k.lock);
    return k.paths.erase(reinterpret_cast<uintptr_t>(key)) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
