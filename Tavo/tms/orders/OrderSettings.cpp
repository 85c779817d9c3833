#include "Tavo/tms/orders/OrderSettings.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr size_t kOrderCodeLimit = 32;

} // namespace

const CAPPParamItem* OrderConstants(const char* constantType)
{
    if (theSession == nullptr || theSession->GetConstants() == nullptr)
        return nullptr;
    return theSession->FindConstantGroup(constantType);
}

CString OrderConstantDescr(const char* constantType, const CString& code)
{
    const CAPPParamItem* group = OrderConstants(constantType);
    for (size_t i = 0; group != nullptr && i < group->children.size(); ++i)
        if (group->children[i]->GetChildValue("code") == code.str())
            return CString(group->children[i]->GetChildValue("descr").c_str());
    return {};
}

bool IsOrderConstant(const char* constantType, const CString& code)
{
    if (code.IsEmpty())
        return false;
    const CAPPParamItem* group = OrderConstants(constantType);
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
    const bool known = OrderConstants(constantType) != nullptr;
    if (!known && key == "order_type")
        return value == "purchase" || value == "sales" || value == "transport" ? value : CString();
    return IsOrderConstant(constantType, value) ? value : CString();
}

CString OrderSettingText(const char* name, size_t limit)
{
    const CString value = GetConfigValue(name);
    return value.str().size() <= limit ? value : CString();
}

void FillBusinessTypeBox(CMyComboBox& box, bool purchase)
{
    box.ResetContent();
    const CAPPParamItem* constants = OrderConstants("s_business_type");
    for (size_t i = 0; constants != nullptr && i < constants->children.size(); ++i) {
        const CAPPParamItem* constant = constants->children[i].get();
        const std::string code = constant->GetChildValue("code");
        if ((code.rfind("i_", 0) == 0) != purchase)
            continue;
        const std::string descr = platform::Utf8ToGbkString(constant->GetChildValue("descr"));
        box.AddItem(descr.c_str(), code.c_str(), nullptr, FALSE);
    }
}
