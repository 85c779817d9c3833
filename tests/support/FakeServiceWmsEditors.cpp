// The service's answers to the warehouse order editors: the customer's warehouse rates in force
// from the stored rates (customer-wide lines by customer, goods lines by goods code, paged). The
// customer record with its handling rates, and the warehouse's customer picker, are the customer
// table's, answered with the other master data.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

std::string FakeService::WmsEditorAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryWMSRate") {
        const bool goods = params.GetChildValue("t") == "2";
        std::vector<FakeRecordStore::Record> rates;
        for (const FakeRecordStore::Record& rate : RecordStore().Query(kWmsRateRecords, {})) {
            if (params.GetChildValue("is_disabled") == "0" &&
                store_replies::Field(rate, "is_disabled") == "1")
                continue;
            // A goods query names the code and not the customer, as the service is asked.
            const std::string number = store_replies::Field(rate, "number");
            if (goods ? number == params.GetChildValue("number")
                      : number.empty() && store_replies::Matches(rate, params, "customer_name"))
                rates.push_back(rate);
        }
        return store_replies::ListOf(RecordStore(), rates, params);
    }
    return {};
}
