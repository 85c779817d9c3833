// The service's answers to the warehouse order editors and their pickers: the customer's
// warehouse rates in force from the stored rates (customer-wide lines by customer, goods lines by
// goods code, paged), and the customer record with its handling rates.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

int NumberOf(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The fixture's items that pass the test, paged by the request.
std::string Select(const std::string& fixture, const CAPPParamItem& params,
                   const std::function<bool(const CAPPParamItem&)>& keep)
{
    const std::string text = FakeService::FixtureText(fixture);
    CAPPParamItem all;
    if (!ParseJsonText(&all, text.c_str(), static_cast<int>(text.size())))
        return {};
    const int offset = NumberOf(params, "offset");
    const int rows = NumberOf(params, "rows") > 0 ? NumberOf(params, "rows") : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    int sent = 0;
    if (const CAPPParamItem* source = all.FindChild("items")) {
        for (const auto& item : source->children) {
            if (!keep(*item))
                continue;
            if (index++ >= offset && sent < rows) {
                items->AppendCopy(item.get());
                ++sent;
            }
        }
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    return reply.ToJson();
}

bool Matches(const CAPPParamItem& item, const CAPPParamItem& params, const char* field)
{
    const CAPPParamItem* wanted = params.FindChild(field);
    return !wanted || wanted->value.empty() || item.GetChildValue(field) == wanted->value;
}

} // namespace

std::string FakeService::WmsEditorAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryWMSRate") {
        const bool goods = params.GetChildValue("t") == "2";
        std::vector<FakeRecordStore::Record> rates;
        for (const FakeRecordStore::Record& rate : RecordStore().Query(kWmsRateRecords, {})) {
            if (params.GetChildValue("is_disabled") == "0" && store_replies::Field(rate, "is_disabled") == "1")
                continue;
            // A goods query names the code and not the customer, as the service is asked.
            const std::string number = store_replies::Field(rate, "number");
            if (goods ? number == params.GetChildValue("number")
                      : number.empty() && store_replies::Matches(rate, params, "customer_name"))
                rates.push_back(rate);
        }
        return store_replies::ListOf(RecordStore(), rates, params);
    }
    if (path == "/api/queryRZCustomer" && params.GetChildValue("strict") == "1" && params.FindChild("name")) {
        return Select("api_queryRZCustomer_strict.json", params,
                      [&](const CAPPParamItem& customer) { return Matches(customer, params, "name"); });
    }
    // The customer picker's query: the warehouse's customers, with their handling rates.
    if (path == "/api/queryRZCustomer" && params.GetChildValue("is_virtual") == "0")
        return Select("api_queryRZCustomer_strict.json", params, [](const CAPPParamItem&) { return true; });
    return {};
}
