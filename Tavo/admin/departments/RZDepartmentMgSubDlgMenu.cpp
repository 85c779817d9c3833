// The menu of the company's official account, published for one department. The pages it
// points to are on the official account's web site, always over https, on the host of the
// setting "weixin_menu_host" (else "default_web_host"); the tree goes out through the JSON
// writer, so no name or host can break out of its string.

#include "Tavo/admin/departments/RZDepartmentMgSubDlg.h"

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace
{

struct MenuEntry {
    const char* name; // code page 936
    const char* key;
    const char* page;
};

const MenuEntry kAboutUs[] = {
    {"公司简介", "company_info", "/dusaven/info.html"},
    {"企业文化", "culture", "/dusaven/culture.html"},
    {"实力展示", "strength", "/dusaven/strength.html"},
    {"联系我们", "contact", "/dusaven/contact.html"},
};

// The host part of a setting ("https://wx.example.com/x" -> "wx.example.com"); empty when it
// holds anything a host name cannot.
std::string MenuHostOf(std::string text)
{
    for (const char* scheme : {"https://", "http://"})
        if (text.rfind(scheme, 0) == 0)
            text.erase(0, std::char_traits<char>::length(scheme));
    if (const size_t path = text.find('/'); path != std::string::npos)
        text.erase(path);
    const bool plain = std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == ':';
    });
    return plain ? text : std::string();
}

void AddMenuView(CAPPParamItem& parent, const MenuEntry& entry, const std::string& host,
                 const std::string& query)
{
    CAPPParamItem* view = parent.AddObject("item");
    view->AddChild("type", "view");
    view->AddChild("name", platform::GbkToUtf8String(entry.name));
    view->AddChild("key", entry.key);
    view->AddChild("url", "https://" + host + entry.page + query);
}

} // namespace

std::string CRZDepartmentMgSubDlg::BuildOfficialMenu(const std::string& departmentId, const std::string& host)
{
    if (!IsPositiveIntString(departmentId) || host.empty())
        return {};
    CAPPParamItem menu;
    CAPPParamItem* buttons = menu.AddArray("button");
    CAPPParamItem* query = buttons->AddObject("item");
    query->AddChild("name", platform::GbkToUtf8String("查询"));
    AddMenuView(*query->AddArray("sub_button"), {"运单查询", "s_order_query", "/chahuo.html"}, host,
                "?department_id=" + departmentId);
    AddMenuView(*buttons, {"业务范围", "business", "/dusaven/business.html"}, host, "");
    CAPPParamItem* about = buttons->AddObject("item");
    about->AddChild("name", platform::GbkToUtf8String("关于我们"));
    CAPPParamItem* pages = about->AddArray("sub_button");
    for (const MenuEntry& entry : kAboutUs)
        AddMenuView(*pages, entry, host, "");
    return menu.ToJson();
}

void CRZDepartmentMgSubDlg::PostOfficialMenu()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    std::string host = MenuHostOf(GetConfigValue("weixin_menu_host").str());
    if (host.empty())
        host = MenuHostOf(GetConfigValue("default_web_host").str());
    const std::string menu = BuildOfficialMenu(row->GetValue("id").str(), host);
    if (menu.empty())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", row->GetValue("id").str());
    params.AddChild("menu", menu);
    (void)PostSave("/weixin/set_menu", kList, &params, 0);
}
