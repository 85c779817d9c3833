// The service's answers to the order interfaces (订单接口) with their key resets and record
// actions, and the blue pages' directory of line companies (物流蓝页).

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// What each record action sets on the rows it names.
struct OrderIFAction {
    const char* path;
    const char* field;
    const char* value;
};

constexpr OrderIFAction kOrderIFActions[] = {
    {"/api/enableOrderIF", "is_disabled", "0"},
    {"/api/disableOrderIF", "is_disabled", "1"},
    {"/api/deleteOrderIF", "is_deleted", "1"},
};

int OrderIFParam(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// A fresh key of 32 hex digits, told apart by the row's id.
std::string IssuedAppKey(const std::string& id)
{
    std::string key = "d41c8e2f9a7b4c3e8f1a6b5d0c9e" + id;
    key.resize(32, '0');
    return key;
}

std::string OrderIFRows(const CAPPParamItem& params, const OrderIFAction* action, bool reset)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有记录"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        // The whole row comes back, as the list shows it, with the change made.
        CAPPParamItem stored;
        const std::string text = FakeService::PagedFixture("api_queryOrderIF.json", 0, 1, {{"id", id}});
        (void)ParseJsonText(&stored, text.c_str(), static_cast<int>(text.size()));
        const CAPPParamItem* found = stored.FindChild("items");
        CAPPParamItem* row = nullptr;
        if (found != nullptr && !found->children.empty()) {
            changed->AppendCopy(found->children.front().get());
            row = changed->children.back().get();
            row->name = "item";
        } else {
            row = changed->AddObject("item");
            row->AddChild("id", id);
        }
        if (action != nullptr)
            row->SetChildValue(action->field, action->value);
        if (reset)
            row->SetChildValue("appkey", IssuedAppKey(id));
    }
    return reply.ToJson();
}

// Saves come back as sent; the new interfaces of the customer page are the master data's.
std::string SavedOrderIF(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有记录"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem row;
        row.CopyFrom(item.get());
        row.name = "item";
        saved->AppendCopy(&row);
    }
    return reply.ToJson();
}

// The directory's line companies: a few named ones, then numbered ones to fill it past a page.
struct BlueCompany {
    const char8_t* name;
    const char8_t* origin;
    const char8_t* dest;
    const char* phone;
    const char* mobile;
    const char8_t* contact;
    const char8_t* address;
};

constexpr BlueCompany kBlueCompanies[] = {
    {u8"沪杭专线物流有限公司", u8"杭州", u8"上海", "021-56781234", "13916650001", u8"周强", u8"上海浦东川沙路168号"},
    {u8"宁杭快运有限公司", u8"杭州", u8"南京", "025-84561234", "13851760002", u8"吴磊", u8"南京栖霞区物流园8号"},
    {u8"皖浙专线运输", u8"杭州", u8"合肥", "0551-65321234", "13955130003", u8"孙涛", u8"合肥包河区徽州大道99号"},
    {u8"苏杭运通物流", u8"杭州", u8"苏州", "0512-66881234", "13962110004", u8"郑丽", u8"苏州相城区物流大道21号"},
    {u8"甬杭专线", u8"杭州", u8"宁波", "0574-87331234", "13857480005", u8"钱伟", u8"宁波鄞州区环城南路300号"},
    {u8"浙闽快线物流", u8"杭州", u8"福州", "0591-83671234", "13959110006", u8"林峰", u8"福州仓山区建新大道66号"},
    {u8"杭赣专线运输有限公司", u8"杭州", u8"南昌", "0791-88231234", "13970910007", u8"黄明", u8"南昌青山湖区物流港12号"},
    {u8"义乌通达物流", u8"义乌", u8"广州", "020-86541234", "13929950008", u8"陈静", u8"广州白云区太和镇物流城3栋"},
};
constexpr int kBlueNumberedCompanies = 42;

std::string BlueText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

bool BlueMatches(const std::string& value, const std::string& wanted)
{
    return wanted.empty() || value.find(wanted) != std::string::npos;
}

std::string BluePages(const CAPPParamItem& params)
{
    struct Row {
        std::string name, origin, dest, phone, mobile, contact, address;
    };
    std::vector<Row> all;
    for (const BlueCompany& c : kBlueCompanies)
        all.push_back({BlueText(c.name), BlueText(c.origin), BlueText(c.dest), c.phone, c.mobile, BlueText(c.contact),
                       BlueText(c.address)});
    for (int n = 1; n <= kBlueNumberedCompanies; ++n) {
        const std::string serial = (n < 10 ? "0" : "") + std::to_string(n);
        all.push_back({BlueText(u8"华东联运第") + serial + BlueText(u8"分公司"), BlueText(u8"杭州"),
                       BlueText(u8"温州"), "0577-8800" + serial + "00", "1386770" + serial + "00",
                       BlueText(u8"调度") + serial, BlueText(u8"温州龙湾区物流园") + serial + BlueText(u8"号")});
    }
    const int offset = std::max(0, OrderIFParam(params, "offset"));
    const int rows = OrderIFParam(params, "rows") > 0 ? OrderIFParam(params, "rows") : 20;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    for (const Row& row : all) {
        if (!BlueMatches(row.origin, params.GetChildValue("origin")) ||
            !BlueMatches(row.dest, params.GetChildValue("dest")) ||
            !BlueMatches(row.name, params.GetChildValue("company_name")) ||
            !BlueMatches(row.phone, params.GetChildValue("phone")))
            continue;
        if (matched >= offset && matched < offset + rows) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("company_name", row.name);
            item->AddChild("origin", row.origin);
            item->AddChild("dest", row.dest);
            item->AddChild("phone", row.phone);
            item->AddChild("mobile", row.mobile);
            item->AddChild("fax", row.phone);
            item->AddChild("contact", row.contact);
            item->AddChild("address", row.address);
        }
        ++matched;
    }
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

} // namespace

std::string FakeService::OrderInterfacesAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryOrderIF")
        return PagedFixture("api_queryOrderIF.json", OrderIFParam(params, "offset"), OrderIFParam(params, "rows"),
                            {{"id", params.GetChildValue("id")},
                             {"customer_name", params.GetChildValue("customer_name")},
                             {"is_disabled", params.GetChildValue("is_disabled")}});
    if (path == "/api/queryBluePage")
        return BluePages(params);
    if (path == "/api/resetOrderIF")
        return OrderIFRows(params, nullptr, true);
    for (const OrderIFAction& action : kOrderIFActions)
        if (path == action.path)
            return OrderIFRows(params, &action, false);
    if (path == "/api/updateOrderIF")
        return SavedOrderIF(params);
    return {};
}
