// The service's answers to the order interfaces (订单接口) on the record store, and the blue
// pages' directory of line companies (物流蓝页). An interface is made for a customer the store
// holds (the customer page's 生成订单接口), changed by the interface editor, switched on and off
// only from the other state, given a fresh key and deleted; each answer brings the rows as stored,
// which the list shows.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreLookupLists.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace order_interfaces
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

const StoreLookupList kInterfaceList = {
    "", &kOrderInterfaceRecords, {"id", "customer_id", "is_disabled", "if_type"}, {"customer_name", "appid"}};

// What each switch takes an interface from, and to: off only when on, on from any other state.
struct InterfaceSwitch {
    const char* path;
    std::vector<const char*> from;
    const char* to;
};

const InterfaceSwitch kInterfaceSwitches[] = {
    {"/api/enableOrderIF", {"1", "2"}, "0"},
    {"/api/disableOrderIF", {"0"}, "1"},
};

int OrderIFParam(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// A fresh key of 32 hex digits, told apart by the interface's id, never the key it replaces.
std::string IssuedAppKey(const std::string& id, const std::string& before)
{
    std::string key = "d41c8e2f9a7b4c3e8f1a6b5d0c9e" + id;
    key.resize(32, '0');
    if (key == before)
        std::reverse(key.begin(), key.end());
    return key;
}

// The customer page names the customer alone; the interface takes its name and gets its own id
// and key, switched on. Rule chosen: the appid is "if" and the interface's id.
std::string MakeInterface(FakeService& service, const CAPPParamItem& params)
{
    if (service.RightWithheld("order_if_mg"))
        return FakeRecordStore::Refusal("403", master_store::Utf8(u8"没有该操作的权限"));
    FakeRecordStore& store = service.RecordStore();
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kOrderInterfaceRecords, "items");
    for (const CAPPParamItem* item : sent) {
        const std::string customer = item->GetChildValue("customer_id");
        if (customer.empty())
            return FakeRecordStore::MissingField(kOrderInterfaceRecords, "customer_id");
        if (!store.Find(kCustomerRecords, customer))
            return FakeRecordStore::UnknownRecord(kCustomerRecords, customer);
    }
    for (const CAPPParamItem* item : sent) {
        Record made = store_replies::FieldsOf(*item);
        made.erase("id");
        made["customer_name"] = Field(*store.Find(kCustomerRecords, made["customer_id"]), "name");
        const std::optional<Record> stored =
            store.Insert(kOrderInterfaceRecords, *store_replies::NodeOf(made));
        const std::string id = Field(*stored, "id");
        (void)store.Update(kOrderInterfaceRecords, id,
                           Record{{"appid", "if" + id}, {"appkey", IssuedAppKey(id, "")}});
    }
    return R"({"code":"0","msg":"ok"})";
}

std::string Answer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    const StoreTable& interfaces = kOrderInterfaceRecords;
    if (path == "/api/queryOrderIF") {
        std::vector<Record> shown;
        for (Record& row : store.Query(interfaces, {}))
            if (store_lookups::Listed(kInterfaceList, row, params))
                shown.push_back(std::move(row));
        return store_replies::ListOf(store, shown, params);
    }
    if (path == "/api/insertOrderIF")
        return MakeInterface(service, params);
    if (path == "/api/updateOrderIF")
        return store_saves::Update(store, interfaces, params);
    if (path == "/api/resetOrderIF")
        return master_store::ChangeAll(
            store, interfaces, params, [](const Record& held, const CAPPParamItem&) {
                return Record{{"appkey", IssuedAppKey(Field(held, "id"), Field(held, "appkey"))}};
            });
    if (path == "/api/deleteOrderIF")
        return master_store::RemoveAll(store, interfaces, params);
    for (const InterfaceSwitch& change : kInterfaceSwitches)
        if (path == change.path)
            return master_store::ChangeAll(
                store, interfaces, params,
                [&change](const Record&, const CAPPParamItem&) {
                    return Record{{"is_disabled", change.to}};
                },
                [&change, &interfaces](const Record& held) {
                    const std::string state = Field(held, "is_disabled");
                    return std::any_of(change.from.begin(), change.from.end(),
                                       [&state](const char* from) { return state == from; })
                               ? std::string()
                               : master_store::OutOfOrder(interfaces, held);
                });
    return {};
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
    {u8"沪杭专线物流有限公司", u8"杭州", u8"上海", "021-56781234", "13916650001", u8"周强",
     u8"上海浦东川沙路168号"},
    {u8"宁杭快运有限公司", u8"杭州", u8"南京", "025-84561234", "13851760002", u8"吴磊",
     u8"南京栖霞区物流园8号"},
    {u8"皖浙专线运输", u8"杭州", u8"合肥", "0551-65321234", "13955130003", u8"孙涛",
     u8"合肥包河区徽州大道99号"},
    {u8"苏杭运通物流", u8"杭州", u8"苏州", "0512-66881234", "13962110004", u8"郑丽",
     u8"苏州相城区物流大道21号"},
    {u8"甬杭专线", u8"杭州", u8"宁波", "0574-87331234", "13857480005", u8"钱伟", u8"宁波鄞州区环城南路300号"},
    {u8"浙闽快线物流", u8"杭州", u8"福州", "0591-83671234", "13959110006", u8"林峰",
     u8"福州仓山区建新大道66号"},
    {u8"杭赣专线运输有限公司", u8"杭州", u8"南昌", "0791-88231234", "13970910007", u8"黄明",
     u8"南昌青山湖区物流港12号"},
    {u8"义乌通达物流", u8"义乌", u8"广州", "020-86541234", "13929950008", u8"陈静",
     u8"广州白云区太和镇物流城3栋"},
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
        all.push_back({BlueText(c.name), BlueText(c.origin), BlueText(c.dest), c.phone, c.mobile,
                       BlueText(c.contact), BlueText(c.address)});
    for (int n = 1; n <= kBlueNumberedCompanies; ++n) {
        const std::string serial = (n < 10 ? "0" : "") + std::to_string(n);
        all.push_back({BlueText(u8"华东联运第") + serial + BlueText(u8"分公司"), BlueText(u8"杭州"),
                       BlueText(u8"温州"), "0577-8800" + serial + "00", "1386770" + serial + "00",
                       BlueText(u8"调度") + serial,
                       BlueText(u8"温州龙湾区物流园") + serial + BlueText(u8"号")});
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

} // namespace order_interfaces

std::string FakeService::OrderInterfacesAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryBluePage")
        return order_interfaces::BluePages(params);
    return order_interfaces::Answer(*this, path, params);
}
