#include "Tavo/tms/orders/OrderSettings.h"

#include "Tavo/core/Session.h"
#include "Tavo/store/EntryPoints.h"
#include "src/ParamItem.h"

#include <string>

namespace
{

constexpr size_t kOrderCodeLimit = 32;

} // namespace

bool IsOrderConstant(const char* constantType, const CString& code)
{
    if (code.IsEmpty() || theSession == nullptr)
        return false;
    const CAPPParamItem* group = theSession->FindConstantGroup(constantType);
    if (group == nullptr)
        return false;
    for (const auto& member : group->children)
        if (member->GetChildValue("code") == code.str())
            return true;
    return false;
}

CString OrderSettingCode(const char* name, const char* constantType)
{
    const CString value = GetConfigValue(name);
    if (value.IsEmpty() || value.str().size() > kOrderCodeLimit)
        return {};
    const std::string key = name;
    const bool known = theSession != nullptr && theSession->FindConstantGroup(constantType) != nullptr;
    if (!known && key == "order_type")
        return value == "purchase" || value == "sales" || value == "transport" ? value : CString();
    return IsOrderConstant(constantType, value) ? value : CString();
}

CString OrderSettingText(const char* name, size_t limit)
{
    const CString value = GetConfigValue(name);
    return value.str().size() <= limit ? value : CString();
}
