// The service's answers to the T-order expense list (订单支出), the income list (订单收入) and the
// goods-line list (订单明细): the sample expenses and orders by page, the goods lines of the
// sample orders, and the expense actions, each posted expense coming back with what it set.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct TOrderExpenseAction {
    const char* path;
    const char* field;
    const char* value;
};

const TOrderExpenseAction kTOrderExpenseActions[] = {
    {"/api/invalidRZTOrderExpense", "is_invalid", "1"},
    {"/api/deleteRZTOrderExpense", "is_deleted", "1"},
    {"/api/verifyRZTOrderExpense", "is_verified", "1"},
    {"/api/unverifyRZTOrderExpense", "is_verified", "0"},
};

int TOrderListNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The orders' filters that the lists' query bars send.
FakeService::FixtureFilter TOrderListFilter(const CAPPParamItem& params)
{
    FakeService::FixtureFilter filter;
    for (const auto& [sent, kept] : {std::pair{"number", "order_number"}, std::pair{"order_number", "order_number"},
                                     std::pair{"customer_name", "customer_name"}, std::pair{"tos", "tos"},
                                     std::pair{"consignee_name", "consignee_name"}}) {
        const std::string value = params.GetChildValue(sent);
        if (!value.empty())
            filter.emplace_back(kept, value);
    }
    return filter;
}

// Each sample order's goods: its main line and a sample piece, with the order's columns beside
// them.
std::string TOrderGoodsLines(const CAPPParamItem& params)
{
    const std::string answer = FakeService::PagedFixture("api_queryRZTOrder_list.json", 0, 100, TOrderListFilter(params));
    CAPPParamItem orders;
    (void)ParseJsonText(&orders, answer.c_str(), static_cast<int>(answer.size()));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int total = 0;
    const int offset = TOrderListNumber(params, "offset");
    const int rows = TOrderListNumber(params, "rows") > 0 ? TOrderListNumber(params, "rows") : 40;
    if (const CAPPParamItem* found = orders.FindChild("items")) {
        for (const auto& order : found->children) {
            for (const bool sample : {false, true}) {
                const int at = total++;
                if (at < offset || at >= offset + rows)
                    continue;
                CAPPParamItem* line = items->AddObject("item");
                for (const char* column :
                     {"order_id", "order_time", "order_number", "order_type", "tos", "customer_name", "origin_station",
                      "dest_station", "consignor_name", "package_name", "consignee_name", "consignee_contact",
                      "consignee_phone", "consignee_address", "consignor_contact", "consignor_phone",
                      "consignor_address", "price_type", "remark"})
                    line->AddChild(column, order->GetChildValue(column == std::string("order_id") ? "id" : column));
                const std::string id = order->GetChildValue("id");
                const std::string suffix = sample ? "2" : "1";
                line->AddChild("id", id + suffix);
                line->AddChild("goods_code", "SKU-" + id + "-" + suffix);
                line->AddChild("goods_name", order->GetChildValue("goods_name") +
                                                 (sample ? reinterpret_cast<const char*>(u8"样品") : ""));
                line->AddChild("piece", sample ? "1" : order->GetChildValue("piece"));
                line->AddChild("weight", sample ? "0" : order->GetChildValue("weight"));
                line->AddChild("volume", sample ? "0" : order->GetChildValue("volume"));
                line->AddChild("area", "0");
                line->AddChild("price", sample ? "0" : order->GetChildValue("price"));
                line->AddChild("amount", sample ? "0" : order->GetChildValue("freight"));
            }
        }
    }
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

} // namespace

std::string FakeService::TOrderListAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::string words = params.GetChildValue("rz_query_type");
    if (path == "/api/queryRZTOrderExpense" && words == "fee|order") {
        FixtureFilter filter = TOrderListFilter(params);
        return PagedFixture("api_queryRZTOrderExpense.json", TOrderListNumber(params, "offset"),
                            TOrderListNumber(params, "rows"), filter);
    }
    // The consignor's shipping history asks the same path by its consignor; the goods-line page
    // names none.
    if (path == "/api/queryRZTOrderCargo" && words == "cargo|order" && params.GetChildValue("consignor_name").empty())
        return TOrderGoodsLines(params);
    for (const TOrderExpenseAction& action : kTOrderExpenseActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有支出"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            row->AddChild(action.field, action.value);
        }
        return reply.ToJson();
    }
    return {};
}
