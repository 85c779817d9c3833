// The service's side of the fee set-up: the company's fee names (the sample names in use and two
// disabled ones), listed by type, group and state a page at a time, added, changed, enabled,
// disabled and deleted; the fees bound to the order types, listed by type, put in order, added,
// switched off and deleted; and the fee items of the expense types, listed, added and deleted.

#include "tests/support/FakeServiceFeeSetup.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace
{

using FeeNameRow = std::map<std::string, std::string>;

std::mutex g_feeSetupLock;

std::string FeeSetupU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct FeeSetupBook {
    std::vector<FeeNameRow> names;
    std::vector<FeeNameRow> items; // fee items of the expense types
    std::vector<FeeNameRow> orderFees; // fees bound to the order types
    int nextNameId = 1450;
    int nextItemId = 1650;
    int nextOrderFeeId = 1350;
};

FeeSetupBook SampleFeeSetup()
{
    FeeSetupBook book;
    CAPPParamItem sample;
    const std::string text = FakeService::FixtureText("api_queryFeeName.json");
    if (ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size())) != nullptr)
        if (const CAPPParamItem* items = sample.FindChild("items"))
            for (const auto& item : items->children) {
                FeeNameRow row;
                for (const auto& field : item->children)
                    row[field->name] = field->value;
                row["fee_group"] = row["fee_type"] == "1" ? "1" : "2";
                row["deactive_time"] = "";
                row["created_time"] = "2026-03-01 09:00:00";
                book.names.push_back(std::move(row));
            }
    const struct {
        const char* id;
        const char* code;
        const char8_t* name;
        const char* type;
        const char* deactive;
    } disabled[] = {
        {"1431", "old_toll_fee", u8"旧过桥费", "1", "1"},
        {"1432", "trial_fee", u8"试运行费", "2", ""},
    };
    for (const auto& d : disabled)
        book.names.push_back({{"id", d.id},
                              {"fee_code", d.code},
                              {"fee_name", FeeSetupU8(d.name)},
                              {"fee_type", d.type},
                              {"fee_group", "2"},
                              {"is_deactive", d.deactive},
                              {"deactive_time", "2026-06-30 18:00:00"},
                              {"created_time", "2025-01-05 10:00:00"}});
    const struct {
        const char* id;
        const char* type;
        const char* code;
        const char8_t* name;
        const char* price;
        const char8_t* unit;
    } items[] = {
        {"1601", "7302", "diesel", u8"柴油", "7.85", u8"升"},
        {"1602", "7302", "urea", u8"尿素", "3.20", u8"升"},
        {"1603", "7303", "road_toll", u8"高速通行费", "", u8"次"},
        {"1604", "7303", "bridge_toll", u8"过桥费", "15", u8"次"},
        {"1605", "7301", "hotel", u8"住宿费", "180", u8"晚"},
    };
    for (const auto& i : items)
        book.items.push_back({{"id", i.id},
                              {"department_id", "7"},
                              {"expense_type_id", i.type},
                              {"fee_type", i.code},
                              {"fee_name", FeeSetupU8(i.name)},
                              {"price", i.price},
                              {"quantity", "1"},
                              {"unit", FeeSetupU8(i.unit)}});
    const struct {
        const char* id;
        const char* typeId;
        const char* orderName;
        const char* code;
        const char8_t* name;
        const char* quantity;
        const char* control;
        const char* off;
    } orderFees[] = {
        {"1321", "1201", "RZ_SHIPPING_ORDER", "oil_fee", u8"油费", "", "", "0"},
        {"1322", "1201", "RZ_SHIPPING_ORDER", "toll_fee", u8"过路费", "", "", "0"},
        {"1331", "1204", "WMS_ORDER_IN", "wms_packing_fee", u8"包装费", "piece", "", "0"},
        {"1332", "1204", "WMS_ORDER_IN", "wms_label_fee", u8"贴标费", "quantity", "is_sorting", "0"},
        {"1333", "1204", "WMS_ORDER_IN", "wms_rent_fee", u8"仓租费", "weight", "", "1"},
        {"1341", "1205", "WMS_ORDER_OUT", "wms_packing_fee", u8"包装费", "piece", "", "0"},
    };
    int seq = 0;
    std::string lastType;
    for (const auto& f : orderFees) {
        seq = lastType == f.typeId ? seq + 1 : 1;
        lastType = f.typeId;
        book.orderFees.push_back({{"id", f.id},
                                  {"order_name_id", f.typeId},
                                  {"order_name", f.orderName},
                                  {"fee_code", f.code},
                                  {"fee_name", FeeSetupU8(f.name)},
                                  {"fee_qty_code", f.quantity},
                                  {"fee_ctl_code", f.control},
                                  {"is_deactive", f.off},
                                  {"iseq", std::to_string(seq)},
                                  {"created_time", "2026-04-01 08:30:00"}});
    }
    return book;
}

FeeSetupBook& FeeSetupStore()
{
    static FeeSetupBook book = SampleFeeSetup();
    return book;
}

std::string FeeSetupRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", FeeSetupU8(message));
    return reply.ToJson();
}

void AddFeeNameItem(CAPPParamItem* items, const FeeNameRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

FeeNameRow* FindFeeName(const std::string& id)
{
    for (FeeNameRow& row : FeeSetupStore().names)
        if (row["id"] == id)
            return &row;
    return nullptr;
}

std::string ListFeeNames(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    {
        const std::lock_guard<std::mutex> lock(g_feeSetupLock);
        for (const FeeNameRow& row : FeeSetupStore().names) {
            if (!id.empty() && row.at("id") != id)
                continue;
            static const char* const kConditions[] = {"fee_type", "fee_group", "is_deactive"};
            const bool shown = std::all_of(std::begin(kConditions), std::end(kConditions), [&](const char* field) {
                const std::string wanted = params.GetChildValue(field);
                return wanted.empty() || row.at(field) == wanted;
            });
            if (!shown)
                continue;
            if (index++ >= offset && static_cast<int>(items->children.size()) < rows)
                AddFeeNameItem(items, row);
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(index));
    return reply.ToJson();
}

const CAPPParamItem* FirstPosted(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string SaveFeeName(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = FirstPosted(params);
    if (posted == nullptr)
        return FeeSetupRefusal(u8"没有费用信息");
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    FeeNameRow fresh;
    FeeNameRow* row = nullptr;
    if (insert) {
        fresh = {{"id", std::to_string(++FeeSetupStore().nextNameId)}, {"is_deactive", "0"}, {"fee_group", ""},
                 {"deactive_time", ""}, {"created_time", "2026-12-28 09:00:00"}};
        row = &fresh;
    } else {
        row = FindFeeName(posted->GetChildValue("id"));
        if (row == nullptr)
            return FeeSetupRefusal(u8"费用信息不存在");
    }
    for (const char* field : {"fee_code", "fee_name", "fee_type"})
        if (const CAPPParamItem* value = posted->FindChild(field))
            (*row)[field] = value->value;
    if (insert) {
        FeeSetupStore().names.push_back(fresh);
        row = &FeeSetupStore().names.back();
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddFeeNameItem(reply.AddArray("items"), *row);
    return reply.ToJson();
}

std::string ActOnFeeNames(const CAPPParamItem& params, const std::string& path)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return FeeSetupRefusal(u8"没有选择费用");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (path == "/api/deleteFeeName") {
            auto& names = FeeSetupStore().names;
            const auto found = std::find_if(names.begin(), names.end(), [&id](const FeeNameRow& r) { return r.at("id") == id; });
            if (found == names.end())
                continue;
            names.erase(found);
            CAPPParamItem* gone = changed->AddObject("item");
            gone->AddChild("id", id);
            gone->AddChild("is_deleted", "1");
            continue;
        }
        FeeNameRow* row = FindFeeName(id);
        if (row == nullptr)
            continue;
        const bool disable = path == "/api/deactiveFeeName";
        (*row)["is_deactive"] = disable ? "1" : "0";
        (*row)["deactive_time"] = disable ? "2026-12-28 09:30:00" : "";
        AddFeeNameItem(changed, *row);
    }
    if (changed->children.empty())
        return FeeSetupRefusal(u8"没有可处理的费用");
    return reply.ToJson();
}

std::string ListFeeItems(const CAPPParamItem& params)
{
    const std::string type = params.GetChildValue("expense_type_id");
    const std::string id = params.GetChildValue("id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    {
        const std::lock_guard<std::mutex> lock(g_feeSetupLock);
        for (const FeeNameRow& row : FeeSetupStore().items)
            if ((type.empty() || row.at("expense_type_id") == type) && (id.empty() || row.at("id") == id))
                AddFeeNameItem(items, row);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string InsertFeeItem(const CAPPParamItem& params)
{
    const CAPPParamItem* posted = FirstPosted(params);
    if (posted == nullptr)
        return FeeSetupRefusal(u8"没有费用类型");
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    FeeNameRow row{{"id", std::to_string(++FeeSetupStore().nextItemId)}};
    for (const char* field : {"department_id", "expense_type_id", "fee_type", "fee_name", "unit", "price"})
        row[field] = posted->GetChildValue(field);
    FeeSetupStore().items.push_back(row);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddFeeNameItem(reply.AddArray("items"), row);
    return reply.ToJson();
}

// The ids of the department's fee items that the expense sheets list (their own sample).
bool IsSheetFeeItem(const std::string& id)
{
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> found;
        CAPPParamItem sample;
        const std::string text = FakeService::FixtureText("api_queryFeeItem.json");
        if (ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size())) != nullptr)
            if (const CAPPParamItem* items = sample.FindChild("items"))
                for (const auto& item : items->children)
                    found.push_back(item->GetChildValue("id"));
        return found;
    }();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string DeleteFeeItems(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return FeeSetupRefusal(u8"没有选择费用类型");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* deleted = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    auto& rows = FeeSetupStore().items;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(rows.begin(), rows.end(), [&id](const FeeNameRow& r) { return r.at("id") == id; });
        if (found != rows.end())
            rows.erase(found);
        else if (!IsSheetFeeItem(id))
            continue;
        CAPPParamItem* gone = deleted->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    if (deleted->children.empty())
        return FeeSetupRefusal(u8"没有可删除的费用类型");
    return reply.ToJson();
}

std::string ListOrderFees(const CAPPParamItem& params)
{
    const std::string type = params.GetChildValue("order_name_id");
    const std::string id = params.GetChildValue("id");
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int rows = std::atoi(params.GetChildValue("rows").c_str());
    if (rows <= 0)
        rows = 40;
    std::vector<FeeNameRow> shown;
    {
        const std::lock_guard<std::mutex> lock(g_feeSetupLock);
        for (const FeeNameRow& row : FeeSetupStore().orderFees)
            if ((type.empty() || row.at("order_name_id") == type) && (id.empty() || row.at("id") == id))
                shown.push_back(row);
    }
    // Each order type's fees in their stored order.
    std::stable_sort(shown.begin(), shown.end(), [](const FeeNameRow& a, const FeeNameRow& b) {
        return a.at("order_name_id") != b.at("order_name_id") ? a.at("order_name_id") < b.at("order_name_id")
                                                              : std::atoi(a.at("iseq").c_str()) < std::atoi(b.at("iseq").c_str());
    });
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t index = static_cast<size_t>(offset); index < shown.size() && static_cast<int>(items->children.size()) < rows; ++index)
        AddFeeNameItem(items, shown[index]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(shown.size()));
    return reply.ToJson();
}

FeeNameRow* FindOrderFee(const std::string& id)
{
    for (FeeNameRow& row : FeeSetupStore().orderFees)
        if (row["id"] == id)
            return &row;
    return nullptr;
}

// The order save (every fee of the list, with its place) and the editor's save of one fee.
std::string SaveOrderFees(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FeeSetupRefusal(u8"没有费用配置");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    for (const auto& posted : items->children) {
        FeeNameRow* row = nullptr;
        if (insert) {
            FeeNameRow fresh{{"id", std::to_string(++FeeSetupStore().nextOrderFeeId)}, {"is_deactive", "0"},
                             {"fee_qty_code", ""}, {"fee_ctl_code", ""}, {"created_time", "2026-12-28 09:00:00"}};
            int last = 0;
            for (const FeeNameRow& other : FeeSetupStore().orderFees)
                if (other.at("order_name_id") == posted->GetChildValue("order_name_id"))
                    last = std::max(last, std::atoi(other.at("iseq").c_str()));
            fresh["iseq"] = std::to_string(last + 1);
            FeeSetupStore().orderFees.push_back(fresh);
            row = &FeeSetupStore().orderFees.back();
        } else {
            row = FindOrderFee(posted->GetChildValue("id"));
            if (row == nullptr)
                return FeeSetupRefusal(u8"费用配置不存在");
        }
        for (const char* field : {"order_name_id", "order_name", "fee_code", "fee_name", "fee_qty_code", "fee_ctl_code",
                                  "is_deactive", "iseq"})
            if (const CAPPParamItem* value = posted->FindChild(field))
                (*row)[field] = value->value;
        AddFeeNameItem(saved, *row);
    }
    return reply.ToJson();
}

std::string DeleteOrderFees(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return FeeSetupRefusal(u8"没有选择费用配置");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* deleted = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    auto& rows = FeeSetupStore().orderFees;
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const auto found = std::find_if(rows.begin(), rows.end(), [&id](const FeeNameRow& r) { return r.at("id") == id; });
        if (found != rows.end())
            rows.erase(found);
        else if (!IsSheetFeeItem(id))
            continue;
        CAPPParamItem* gone = deleted->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    if (deleted->children.empty())
        return FeeSetupRefusal(u8"没有可删除的费用配置");
    return reply.ToJson();
}

} // namespace

std::string OrderFeeConfigAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The configuration page lists with the list page's conditions or by order type, and reads
    // one fee back by its id; the charge dialogs and the start-up ask differently.
    if (path == "/api/queryOrderRFee" && (params.FindChild("order_name_id") != nullptr ||
                                          params.FindChild("strict") != nullptr || !params.GetChildValue("id").empty()))
        return ListOrderFees(params);
    if (path == "/api/insertOrderRFee")
        return SaveOrderFees(params, true);
    if (path == "/api/updateOrderRFee")
        return SaveOrderFees(params, false);
    if (path == "/api/deleteOrderRFee")
        return DeleteOrderFees(params);
    return {};
}

std::vector<std::map<std::string, std::string>> OrderFeeRows()
{
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    return FeeSetupStore().orderFees;
}

std::string FeeSetupAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The fee-name page's queries carry their hidden condition; the editor reads one by id.
    if (path == "/api/queryFeeName" && (params.FindChild("shipping_order_state") != nullptr ||
                                        !params.GetChildValue("id").empty()))
        return ListFeeNames(params);
    if (path == "/api/insertFeeName")
        return SaveFeeName(params, true);
    if (path == "/api/updateFeeName")
        return SaveFeeName(params, false);
    if (path == "/api/activeFeeName" || path == "/api/deactiveFeeName" || path == "/api/deleteFeeName")
        return ActOnFeeNames(params, path);
    // The fee-item manager lists by expense type id alone; a changed row is read back by its id.
    // The expense pages' lookups by expense kind keep their own sample items.
    if (path == "/api/queryFeeItem" && params.GetChildValue("expense_type").empty() &&
        (params.FindChild("expense_type_id") != nullptr || !params.GetChildValue("id").empty()))
        return ListFeeItems(params);
    if (path == "/api/insertFeeItem")
        return InsertFeeItem(params);
    if (path == "/api/deleteFeeItem")
        return DeleteFeeItems(params);
    return {};
}

std::vector<std::map<std::string, std::string>> FeeNameRows()
{
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    return FeeSetupStore().names;
}

std::vector<std::map<std::string, std::string>> FeeItemRows()
{
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    return FeeSetupStore().items;
}

void FeeSetupReset()
{
    const std::lock_guard<std::mutex> lock(g_feeSetupLock);
    FeeSetupStore() = SampleFeeSetup();
}
