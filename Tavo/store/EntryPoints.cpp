#include "Tavo/store/EntryPoints.h"

#include <algorithm>

#include "Tavo/store/LogisticsDB.h"
#include "platform/CodePage.h"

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
