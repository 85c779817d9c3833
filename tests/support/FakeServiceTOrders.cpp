// The service's answers to the T-order page beside the record store's (FakeServiceTOrderChain.cpp):
// the T-order expenses, the freight quotations the editor looks up, and the submit and
// distribution requests, which name no orders.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace
{

// The answer of one record.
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
    if (std::string stored = TOrderStoreAnswer(*this, path, params); !stored.empty())
        return stored;
    if (std::string list = TOrderListAnswer(path, params); !list.empty())
        return list;
    if (path.find("RZTOrderExpense") != std::string::npos && path.find("Unpay") == std::string::npos)
        return TOrderExpenseAnswer(path, params);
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
    return {};
}
