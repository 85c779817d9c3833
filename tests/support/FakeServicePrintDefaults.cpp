#include "tests/support/FakeServicePrintDefaults.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"

std::string WaybillBookingAnswer(const std::string& path, const CAPPParamItem& params)
{
    // 到付运费提交 reads a waybill of the list by its id; the departure stock's waybills are
    // answered by the stock's own stand-in.
    if (path != "/api/queryRZSOrder" || params.GetChildValue("rz_query_type") != "fee|receipt" ||
        params.GetChildValue("id").empty())
        return {};
    const std::string answer =
        FakeService::PagedFixture("api_queryRZSOrder_origin.json", 0, 1, {{"id", params.GetChildValue("id")}});
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    return items != nullptr && !items->children.empty() ? answer : std::string();
}
