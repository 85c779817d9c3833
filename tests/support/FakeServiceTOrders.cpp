// The service's answers to the T-order page: the sample T orders of the branch for its list
// query and its re-reads (by order, by transport), the new orders of the poll, and the order
// actions, each posted order coming back by its id with what the action set.

#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct TOrderAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the action sets
};

const TOrderAction kTOrderActions[] = {
    {"/api/invalidRZTOrder", {{"is_invalid", "1"}}},
    {"/api/uninvalidRZTOrder", {{"is_invalid", "0"}}},
    {"/api/deleteRZTOrder", {{"is_deleted", "1"}}},
    {"/api/verifyRZTOrder", {{"is_verified", "1"}}},
    {"/api/unverifyRZTOrder", {{"is_verified", "0"}}},
    {"/api/doneRZTOrder", {{"tos", "o"}}},
    {"/api/undoneRZTOrder", {{"tos", "d"}}},
    {"/api/acceptRZTOrder", {{"tos", "w"}}},
    {"/api/rejectRZTOrder", {{"is_submit", "0"}}},
    {"/api/markRZTOrder", {{"is_marked", "1"}}},
    {"/api/unmarkRZTOrder", {{"is_marked", "0"}}},
    {"/api/updateRZTOrderWeight", {}},
};

// The list query and its re-reads carry these words first, the editor's record query "fee|track".
bool IsListQuery(const CAPPParamItem& params)
{
    const std::string words = params.GetChildValue("rz_query_type");
    return words.rfind("income|cargo", 0) == 0 || words.rfind("fee|track", 0) == 0;
}

// The goods lines of a sample order, as the service keeps them: the order's goods in one line
// and a sample piece of them in a second.
void AddSampleTOrderCargo(CAPPParamItem& order)
{
    CAPPParamItem* lines = order.AddArray("RZ_T_ORDER_CARGO_LIST");
    const std::string id = order.GetChildValue("id");
    for (const bool sample : {false, true}) {
        const std::string suffix = sample ? "2" : "1";
        CAPPParamItem* line = lines->AddObject("item");
        line->AddChild("id", id + suffix);
        line->AddChild("order_id", id);
        line->AddChild("goods_code", "SKU-" + id + "-" + suffix);
        line->AddChild("goods_name", order.GetChildValue("goods_name") +
                                         (sample ? reinterpret_cast<const char*>(u8"样品") : ""));
        line->AddChild("package_name", order.GetChildValue("package_name"));
        line->AddChild("piece", sample ? "1" : order.GetChildValue("piece"));
        line->AddChild("weight", sample ? "0" : order.GetChildValue("weight"));
        line->AddChild("volume", sample ? "0" : order.GetChildValue("volume"));
        line->AddChild("goods_remark", "");
    }
}

// The answer of one record, or of none.
std::string TOrderRecords(const std::vector<const CAPPParamItem*>& orders)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("total", std::to_string(orders.size()));
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* order : orders)
        items->AppendCopy(order);
    return reply.ToJson();
}

} // namespace

std::string FakeService::SaveTOrders(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有订单"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    std::lock_guard<std::mutex> lock(m_stateMutex);
    for (const auto& item : items->children) {
        CAPPParamItem order;
        order.CopyFrom(item.get());
        order.name = "item";
        std::string id = order.GetChildValue("id");
        // A new order takes the next id; an update keeps the one it names.
        if (std::atoi(id.c_str()) <= 0)
            id = std::to_string(m_nextTOrderId++);
        order.SetChildValue("id", id);
        if (order.GetChildValue("order_number").empty())
            order.SetChildValue("order_number", "TO2612" + id);
        if (order.GetChildValue("tos").empty())
            order.SetChildValue("tos", "w");
        // The service files a new order under the company of the login.
        if (order.GetChildValue("company_id").empty())
            order.SetChildValue("company_id", "1001");
        // Lines marked deleted go; the others keep their ids or get new ones.
        if (CAPPParamItem* lines = order.FindChild("RZ_T_ORDER_CARGO_LIST")) {
            while (lines->RemoveChildWhere("is_deleted", "1")) {
            }
            for (const auto& line : lines->children) {
                if (std::atoi(line->GetChildValue("id").c_str()) <= 0)
                    line->SetChildValue("id", std::to_string(m_nextTOrderLineId++));
                line->SetChildValue("order_id", id);
            }
        }
        m_savedTOrders[id] = order.ToJson();
        saved->AppendCopy(&order);
    }
    return reply.ToJson();
}


std::string FakeService::TOrderExpenseAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertRZTOrderExpense" || path == "/api/updateRZTOrderExpense") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有支出"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* saved = reply.AddArray("items");
        std::lock_guard<std::mutex> lock(m_stateMutex);
        for (const auto& item : items->children) {
            CAPPParamItem expense;
            expense.CopyFrom(item.get());
            expense.name = "item";
            std::string id = expense.GetChildValue("id");
            if (path == "/api/insertRZTOrderExpense" || std::atoi(id.c_str()) <= 0)
                id = std::to_string(m_nextTOrderExpenseId++);
            expense.SetChildValue("id", id);
            m_savedTOrderExpenses[id] = expense.ToJson();
            saved->AppendCopy(&expense);
        }
        return reply.ToJson();
    }
    if (path != "/api/queryRZTOrderExpense")
        return {};
    const std::string id = params.GetChildValue("id");
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (auto found = m_savedTOrderExpenses.find(id); found != m_savedTOrderExpenses.end()) {
            CAPPParamItem expense;
            (void)ParseJsonText(&expense, found->second.c_str(), static_cast<int>(found->second.size()));
            expense.name = "item";
            return TOrderRecords({&expense});
        }
    }
    FixtureFilter filter;
    for (const char* key : {"id", "order_id", "supplier"}) {
        const std::string value = params.GetChildValue(key);
        if (!value.empty())
            filter.emplace_back(key, value);
    }
    return PagedFixture("api_queryRZTOrderExpense.json", std::atoi(params.GetChildValue("offset").c_str()),
                        std::atoi(params.GetChildValue("rows").c_str()), filter);
}

std::string FakeService::TOrderAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string list = TOrderListAnswer(path, params); !list.empty())
        return list;
    if (path.find("RZTOrderExpense") != std::string::npos && path.find("Unpay") == std::string::npos)
        return TOrderExpenseAnswer(path, params);
    // An order asked for by its id alone (the expense editor's summary).
    // Ids the sample orders do not hold are left to the other T-order fixture.
    if (path == "/api/queryRZTOrder" && params.GetChildValue("rz_query_type").empty() &&
        !params.GetChildValue("id").empty()) {
        const std::string answer = PagedFixture("api_queryRZTOrder_list.json", 0, 1, {{"id", params.GetChildValue("id")}});
        CAPPParamItem parsed;
        (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
        const CAPPParamItem* rows = parsed.FindChild("items");
        if (rows != nullptr && !rows->children.empty())
            return answer;
    }
    if (path == "/api/queryRZTOrder" && IsListQuery(params)) {
        const std::string id = params.GetChildValue("id");
        {
            // An order the editor saved reads back as it was saved.
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (auto found = m_savedTOrders.find(id); found != m_savedTOrders.end()) {
                CAPPParamItem order;
                (void)ParseJsonText(&order, found->second.c_str(), static_cast<int>(found->second.size()));
                order.name = "item";
                return TOrderRecords({&order});
            }
        }
        // The editor's record query of a sample order carries its goods lines.
        if (params.GetChildValue("rz_query_type") == "fee|track|cargo" && !id.empty()) {
            const std::string answer = PagedFixture("api_queryRZTOrder_list.json", 0, 1, {{"id", id}});
            CAPPParamItem parsed;
            (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
            const CAPPParamItem* rows = parsed.FindChild("items");
            if (rows == nullptr || rows->children.empty())
                return TOrderRecords({});
            CAPPParamItem* order = rows->children.front().get();
            AddSampleTOrderCargo(*order);
            return TOrderRecords({order});
        }
        FixtureFilter filter;
        for (const char* key : {"id", "transport_id", "tos", "order_number"}) {
            const std::string value = params.GetChildValue(key);
            if (!value.empty())
                filter.emplace_back(key, value);
        }
        return PagedFixture("api_queryRZTOrder_list.json", std::atoi(params.GetChildValue("offset").c_str()),
                            std::atoi(params.GetChildValue("rows").c_str()), filter);
    }
    if (path == "/api/insertRZTOrder" || path == "/api/updateRZTOrder")
        return SaveTOrders(params);
    // The freight quotations of a customer on one road, as the T-order editor asks for them.
    if (path == "/api/queryQuotation" && params.GetChildValue("business_type") == "freight") {
        FixtureFilter road;
        for (const char* key : {"customer_name", "origin_station", "dest_station"})
            road.emplace_back(key, params.GetChildValue(key));
        return PagedFixture("api_queryQuotation_freight.json", std::atoi(params.GetChildValue("offset").c_str()),
                            std::atoi(params.GetChildValue("rows").c_str()), road);
    }
    // Which orders a submit takes is the service's own choice: it names none back.
    if (path == "/api/submitRZTOrder" || path == "/api/v1/OrderTask/distribution")
        return R"({"code":"0","msg":"ok"})";
    for (const TOrderAction& action : kTOrderActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有订单"})";
        // A reject that names only a department takes that department's submitted, valid orders.
        if (path == "/api/rejectRZTOrder" && items->children.size() == 1 &&
            items->children.front()->FindChild("id") == nullptr) {
            const std::string department = items->children.front()->GetChildValue("department_id");
            if (department.empty())
                return R"({"code":"400","msg":"没有部门"})";
            const std::string answer = PagedFixture("api_queryRZTOrder_list.json", 0, 1000,
                                                    {{"department_id", department}, {"is_submit", "1"}, {"is_invalid", "0"}});
            CAPPParamItem parsed;
            (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* changed = reply.AddArray("items");
            if (const CAPPParamItem* rows = parsed.FindChild("items"))
                for (const auto& row : rows->children) {
                    CAPPParamItem* out = changed->AddObject("item");
                    out->AddChild("id", row->GetChildValue("id"));
                    out->AddChild("is_submit", "0");
                }
            return reply.ToJson();
        }
        // Every other item names an order the service holds.
        for (const auto& item : items->children)
            if (!IsPositiveIntString(item->GetChildValue("id")))
                return R"({"code":"400","msg":"订单不存在"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            for (const auto& [name, value] : action.fields)
                row->AddChild(name, value);
            // A weight comes back as it was sent.
            if (const std::string weight = item->GetChildValue("f_weight"); !weight.empty())
                row->AddChild("f_weight", weight);
        }
        return reply.ToJson();
    }
    return {};
}
