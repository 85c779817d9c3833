#include "Tavo/store/EntryPoints.h"

#include <algorithm>

#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Resource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

CString GetConfigValue(const CString& name)
{
    return theLogisticsDB.GetConfig(name);
}

BOOL SetConfigValue(const CString& name, const CString& value)
{
    return theLogisticsDB.SetConfig(name, value) ? TRUE : FALSE;
}

CString GetConfigParamContent(const CString& companyId, const CString& departmentId, const CString& code)
{
    return theLogisticsDB.GetParamContent(companyId, departmentId, code, CString(), CString());
}

void GbkToWideBuffer(const char* text, char16_t* buffer, int capacity)
{
    if (text == nullptr || buffer == nullptr || capacity <= 0)
        return;
    const std::u16string wide = platform::GbkToUtf16String(text);
    if (static_cast<long long>(wide.size()) + 1 >= capacity)
        return;
    std::copy(wide.begin(), wide.end(), buffer);
    buffer[wide.size()] = u'\0';
}

void WideToText(const WCHAR* wide, CString& text)
{
    if (wide == nullptr) {
        text.Empty();
        return;
    }
    text = CString(platform::Utf16ToGbkString(std::u16string(wide)).c_str());
}

CString GetFileVersionText(const char* fileName, int version[4])
{
    const DWORD size = GetFileVersionInfoSize(fileName, nullptr);
    if (size == 0)
        return {};
    std::vector<unsigned char> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfo(fileName, 0, size, block.data()) ||
        !VerQueryValue(block.data(), "\\", reinterpret_cast<LPVOID*>(&info), &length) || info == nullptr)
        return {};
    const int parts[4] = {
        static_cast<int>(HIWORD(info->dwFileVersionMS)), static_cast<int>(LOWORD(info->dwFileVersionMS)),
        static_cast<int>(HIWORD(info->dwFileVersionLS)), static_cast<int>(LOWORD(info->dwFileVersionLS))};
    if (version != nullptr)
        std::copy(parts, parts + 4, version);
    CString text;
    text.Format("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    return text;
}

int ParseVersionNumbers(const char* text, int* numbers, int capacity)
{
    if (text == nullptr || numbers == nullptr)
        return 0;
    int count = 0;
    const char* part = text;
    while (count < capacity) {
        numbers[count++] = std::atoi(part);
        const char* dot = std::strchr(part, '.');
        if (dot == nullptr)
            break;
        part = dot + 1;
    }
    return count;
}

CString GetWindowsVersionName(DWORD major, DWORD minor)
{
    struct Entry {
        DWORD major;
        DWORD minor;
        const char* name;
    };
    static const Entry kNames[] = {
        {10, 0, "WINDOWS_10"},   {6, 3, "WINDOWS_8.1"},  {6, 2, "WINDOWS_8"},  {6, 1, "WINDOWS_7"},
        {6, 0, "WINDOWS_Vista"}, {5, 2, "WINDOWS_2003"}, {5, 1, "WINDOWS_XP"}, {5, 0, "WINDOWS_2000"},
    };
    for (const Entry& entry : kNames) {
        if (entry.major == major && entry.minor == minor)
            return entry.name;
    }
    return {};
}
