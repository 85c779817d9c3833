#include "tests/support/FakeServiceFeeShares.h"

#include "src/params/ParamItem.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct FeeShareShelf {
    std::mutex mutex;
    // (department, table) -> (fee_type, share_type) in the order stored.
    std::map<std::pair<std::string, std::string>, std::vector<std::pair<std::string, std::string>>> types{
        {{"7", "RZ_TRANSPORT"}, {{"r_freight", "weight"}}},
        {{"7", "RZ_T_ORDER_TASK"}, {{"r_freight", "bill"}}},
        {{"12", "RZ_TRANSPORT"}, {{"r_freight", "weight"}}},
        {{"12", "RZ_T_ORDER_TASK"}, {{"r_freight", "bill"}}},
        // Dispatch bills: forklift and point fees shared, the freight typed per line, and a
        // shared port fee that no layout of the bill shows.
        {{"7", "RZ_TMS_DISPATCH"}, {{"forklift_fee", "bill"}, {"point_fee", "weight"}, {"other_fee", "manual"},
                                    {"port_fee", "bill"}}},
    };
};

FeeShareShelf& FeeShareShelfOf()
{
    static FeeShareShelf shelf;
    return shelf;
}

std::string Rows(const std::string& department, const std::string& table,
                 const std::vector<std::pair<std::string, std::string>>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& [fee, share] : rows) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("department_id", department);
        item->AddChild("table_name", table);
        item->AddChild("fee_type", fee);
        item->AddChild("share_type", share);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(rows.size()));
    return reply.ToJson();
}

} // namespace

void ResetFeeShareTypes()
{
    FeeShareShelf& shelf = FeeShareShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    shelf.types = FeeShareShelf{}.types;
}

std::string FeeShareAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryFeeShareType" && path != "/api/updateFeeShareType")
        return {};
    FeeShareShelf& shelf = FeeShareShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (path == "/api/queryFeeShareType") {
        const std::string department = params.GetChildValue("department_id");
        const std::string table = params.GetChildValue("table_name");
        return Rows(department, table, shelf.types[{department, table}]);
    }
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no share type"})";
    // Every row is sent, so the set sent replaces the one kept.
    std::map<std::pair<std::string, std::string>, std::vector<std::pair<std::string, std::string>>> sent;
    for (const auto& item : items->children)
        sent[{item->GetChildValue("department_id"), item->GetChildValue("table_name")}].emplace_back(
            item->GetChildValue("fee_type"), item->GetChildValue("share_type"));
    for (auto& [key, rows] : sent)
        shelf.types[key] = rows;
    return R"({"code":"0","msg":"ok","items":[]})";
}
