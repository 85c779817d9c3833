// The service's side of the remembered inputs and of the branch's own vehicle types. Remembered
// inputs are kept by document table and kind. The waybill's goods, packages and warehouses are those the start-up
// reads into the local histories (the typed history fixtures), so that forgetting one here
// names the same row there; the other kinds have a few values of their own.

#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

namespace
{

using MemoryRow = std::map<std::string, std::string>;
using MemoryKey = std::pair<std::string, std::string>; // document table, kind

std::mutex g_memoryBookLock;

std::string MemoryU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

MemoryRow MemoryRowOf(const char* id, std::initializer_list<std::pair<const char*, std::string>> fields)
{
    MemoryRow row{{"id", id}, {"company_id", "1001"}, {"department_id", "7"}};
    for (const auto& [field, value] : fields)
        row[field] = value;
    return row;
}

// The rows of a typed history fixture, as the start-up reads them.
std::vector<MemoryRow> FixtureMemoryRows(const std::string& type)
{
    const std::string text = FakeService::FixtureText("api_queryMemory_" + type + ".json");
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    std::vector<MemoryRow> rows;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children) {
            MemoryRow& row = rows.emplace_back();
            for (const auto& field : item->children)
                row[field->name] = field->value;
        }
    return rows;
}

std::map<MemoryKey, std::vector<MemoryRow>> SampleMemoryBook()
{
    std::map<MemoryKey, std::vector<MemoryRow>> book;
    for (const char* type : {"goods_name", "package_name", "warehouse_name"})
        book[{"RZ_SHIPPING_ORDER", type}] = FixtureMemoryRows(type);
    book[{"RZ_SHIPPING_ORDER", "consignor_name"}] = {
        MemoryRowOf("15101", {{"consignor_name", MemoryU8(u8"杭州华通电器有限公司")},
                              {"consignor_contact", MemoryU8(u8"陈建国")},
                              {"consignor_phone", "0571-86012345"},
                              {"consignor_address", MemoryU8(u8"杭州市余杭区良渚街道通运路18号")},
                              {"customer_name", MemoryU8(u8"杭州华通电器有限公司")}}),
        MemoryRowOf("15102", {{"consignor_name", MemoryU8(u8"宁波东升纺织品有限公司")},
                              {"consignor_contact", MemoryU8(u8"李梅")},
                              {"consignor_phone", "0574-87654321"},
                              {"consignor_address", MemoryU8(u8"宁波市鄞州区首南街道天童南路588号")},
                              {"customer_name", MemoryU8(u8"宁波东升纺织品有限公司")}}),
        MemoryRowOf("15103", {{"consignor_name", MemoryU8(u8"义乌小商品城百货商行")},
                              {"consignor_contact", MemoryU8(u8"王芳")},
                              {"consignor_phone", "13905791234"},
                              {"consignor_address", MemoryU8(u8"义乌市福田街道国际商贸城二区")},
                              {"customer_name", MemoryU8(u8"义乌小商品城百货商行")}}),
    };
    book[{"RZ_SHIPPING_ORDER", "origin_station"}] = {
        MemoryRowOf("16101", {{"name", MemoryU8(u8"杭州")}}),
        MemoryRowOf("16102", {{"name", MemoryU8(u8"义乌")}}),
    };
    book[{"RZ_SHIPPING_ORDER", "dest_station"}] = {
        MemoryRowOf("16201", {{"name", MemoryU8(u8"广州")}}),
        MemoryRowOf("16202", {{"name", MemoryU8(u8"成都")}}),
        MemoryRowOf("16203", {{"name", MemoryU8(u8"武汉")}}),
    };
    book[{"RZ_T_ORDER", "consignee_name"}] = {
        MemoryRowOf("17101", {{"consignee_name", MemoryU8(u8"广州白云物流园")},
                              {"consignee_contact", MemoryU8(u8"黄志强")},
                              {"consignee_phone", "020-36201234"},
                              {"consignee_address", MemoryU8(u8"广州市白云区太和镇物流大道1号")}}),
    };
    book[{"RZ_TRANSPORT_ORDER", "dest_station_name"}] = {
        MemoryRowOf("18101", {{"name", MemoryU8(u8"成都分拨中心")}}),
        MemoryRowOf("18102", {{"name", MemoryU8(u8"武汉分拨中心")}}),
    };
    return book;
}

std::map<MemoryKey, std::vector<MemoryRow>>& MemoryBook()
{
    static std::map<MemoryKey, std::vector<MemoryRow>> book = SampleMemoryBook();
    return book;
}

std::vector<MemoryRow> SampleOwnVehicleTypes()
{
    const std::string text = FakeService::FixtureText("api_queryMyVehicleType.json");
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    std::vector<MemoryRow> rows;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children) {
            MemoryRow& row = rows.emplace_back();
            for (const auto& field : item->children)
                row[field->name] = field->value;
        }
    return rows;
}

// The branch's own vehicle types in their saved order: at first those of the typed fixture.
std::vector<MemoryRow>& OwnVehicleTypes()
{
    static std::vector<MemoryRow> types = SampleOwnVehicleTypes();
    return types;
}

std::string MemoryRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "1");
    reply.AddChild("msg", MemoryU8(message));
    return reply.ToJson();
}

std::string MemoryPage(const std::vector<MemoryRow>& rows, int offset, int count)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const size_t first = static_cast<size_t>(std::max(offset, 0));
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : rows.size();
    size_t given = 0;
    for (size_t i = first; i < rows.size() && given < wanted; ++i, ++given) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : rows[i])
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(first));
    reply.AddChild("rows", std::to_string(given));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

} // namespace

void ResetRememberedInputsBooks()
{
    std::lock_guard<std::mutex> lock(g_memoryBookLock);
    MemoryBook() = SampleMemoryBook();
    OwnVehicleTypes() = SampleOwnVehicleTypes();
}

std::vector<std::string> OwnVehicleTypeCodes()
{
    std::lock_guard<std::mutex> lock(g_memoryBookLock);
    std::vector<std::string> codes;
    for (const MemoryRow& row : OwnVehicleTypes())
        codes.push_back(row.at("vehicle_type"));
    return codes;
}

std::vector<std::string> RememberedIds(const std::string& table, const std::string& type)
{
    std::lock_guard<std::mutex> lock(g_memoryBookLock);
    std::vector<std::string> ids;
    const auto found = MemoryBook().find({table, type});
    if (found != MemoryBook().end())
        for (const MemoryRow& row : found->second)
            ids.push_back(row.at("id"));
    return ids;
}

std::string RememberedInputsAnswer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(g_memoryBookLock);
    if (path == "/api/queryMemory") {
        // Without a document table the waybill's are meant, as the typed histories are.
        std::string table = params.GetChildValue("table_name");
        if (table.empty())
            table = "RZ_SHIPPING_ORDER";
        const std::string type = params.GetChildValue("type");
        if (type.empty())
            return MemoryRefusal(u8"记忆类型不能为空");
        static const std::vector<MemoryRow> kNone;
        const auto found = MemoryBook().find({table, type});
        return MemoryPage(found != MemoryBook().end() ? found->second : kNone,
                          std::atoi(params.GetChildValue("offset").c_str()),
                          std::atoi(params.GetChildValue("rows").c_str()));
    }
    if (path == "/api/queryMyVehicleType") {
        return MemoryPage(OwnVehicleTypes(), std::atoi(params.GetChildValue("offset").c_str()),
                          std::atoi(params.GetChildValue("rows").c_str()));
    }
    // The branch's list replaced by the one sent, in the order of its "seq".
    if (path == "/api/updateMyVehicleType") {
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* item = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        const CAPPParamItem* types = item != nullptr ? item->FindChild("vehicle_types") : nullptr;
        if (types == nullptr)
            return MemoryRefusal(u8"没有车辆类型");
        std::vector<std::pair<int, MemoryRow>> sent;
        for (const auto& type : types->children) {
            MemoryRow row;
            for (const auto& field : type->children)
                row[field->name] = field->value;
            if (row["vehicle_type"].empty())
                return MemoryRefusal(u8"车辆类型不能为空");
            sent.emplace_back(std::atoi(row["seq"].c_str()), row);
        }
        std::stable_sort(sent.begin(), sent.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        OwnVehicleTypes().clear();
        for (auto& [seq, row] : sent)
            OwnVehicleTypes().push_back(std::move(row));
        return R"({"code":"0","msg":"ok"})";
    }
    if (path == "/api/deleteMemory") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return MemoryRefusal(u8"没有记录");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* removed = reply.AddArray("items");
        for (const auto& item : items->children) {
            const std::string id = item->GetChildValue("id");
            auto found = MemoryBook().find({item->GetChildValue("table_name"), item->GetChildValue("type")});
            if (found == MemoryBook().end())
                continue;
            std::vector<MemoryRow>& rows = found->second;
            const auto gone = std::remove_if(rows.begin(), rows.end(),
                                             [&id](const MemoryRow& row) { return row.at("id") == id; });
            if (gone == rows.end())
                continue;
            rows.erase(gone, rows.end());
            CAPPParamItem* row = removed->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    return {};
}
