// The service's answers to the T-order page beside the record store's (FakeServiceTOrderChain.cpp):
// the T-order expenses (kept in the store), the freight quotations the editor looks up, and the submit and
// distribution requests, which name no orders.

#include "tests/support/FakeService.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace torder_expenses
{

constexpr const char* kListedExpenses = "api_queryRZTOrderExpense.json";

// Takes the listed sample expense of that id into the store; false when the list has none.
bool AdoptListedExpense(FakeRecordStore& store, const std::string& id)
{
    const std::string text = FakeService::FixtureText(kListedExpenses);
    CAPPParamItem listed;
    (void)ParseJsonText(&listed, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = listed.FindChild("items");
    const CAPPParamItem* sample = items != nullptr ? items->FindChildWhere("id", id) : nullptr;
    return sample != nullptr && store.Adopt(kTOrderExpenseRecords, *sample);
}

} // namespace torder_expenses

std::string FakeService::TOrderExpenseAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace torder_expenses;
    FakeRecordStore& store = RecordStore();
    if (path == "/api/insertRZTOrderExpense" || path == "/api/updateRZTOrderExpense") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有支出"})";
        const bool insert = path == "/api/insertRZTOrderExpense";
        // An update names an expense the service holds: one saved before, or one of the listed
        // samples, which the service held from the start. Every item is checked before any is stored.
        if (!insert)
            for (const auto& item : items->children) {
                const std::string id = item->GetChildValue("id");
                if (id.empty())
                    return FakeRecordStore::MissingField(kTOrderExpenseRecords, "id");
                if (!store.Find(kTOrderExpenseRecords, id) && !AdoptListedExpense(store, id))
                    return FakeRecordStore::UnknownRecord(kTOrderExpenseRecords, id);
            }
        std::vector<FakeRecordStore::Record> saved;
        for (const auto& item : items->children) {
            CAPPParamItem expense;
            expense.CopyFrom(item.get());
            expense.name = "item";
            std::string id = expense.GetChildValue("id");
            if (insert) {
                expense.RemoveChildren("id");
                std::string refusal;
                const std::optional<FakeRecordStore::Record> stored = store.Insert(kTOrderExpenseRecords, expense, &refusal);
                if (!stored)
                    return refusal;
                id = stored->at("id");
            } else {
                (void)store.Update(kTOrderExpenseRecords, id, expense);
            }
            saved.push_back(*store.Find(kTOrderExpenseRecords, id));
        }
        return store_replies::RecordsReply(store, saved);
    }
    if (path != "/api/queryRZTOrderExpense")
        return {};
    const std::string id = params.GetChildValue("id");
    if (const std::optional<FakeRecordStore::Record> held = store.Find(kTOrderExpenseRecords, id); held && !id.empty())
        return store_replies::ListOf(store, {*held}, params);
    FixtureFilter filter;
    for (const char* key : {"id", "order_id", "supplier"}) {
        const std::string value = params.GetChildValue(key);
        if (!value.empty())
            filter.emplace_back(key, value);
    }
    return PagedFixture(kListedExpenses, std::atoi(params.GetChildValue("offset").c_str()),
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
