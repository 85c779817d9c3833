// The goods picker's queries carry fixed conditions no other page sends together with the
// plain "fee" query type: a warehouse side ("wms") for waybills, a leg's stock or "tos" for T
// orders, "cash_status" for cash rows. Each is answered one page at a time from the samples.

#include "tests/support/FakeServiceGoodsPicker.h"

#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

#include <cstdlib>

namespace
{

int NumberOf(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

std::string Page(const char* fixture, const CAPPParamItem& params)
{
    return FakeService::PagedFixture(fixture, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

} // namespace

std::string GoodsPickerAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::string kind = params.GetChildValue("rz_query_type");
    if (kind != "fee" && kind != "fee|order")
        return {};
    if ((path == "/api/queryRZSOrderInventory" || path == "/api/queryDCSOrderInventory" ||
         path == "/api/queryRZSOrder") &&
        params.FindChild("wms") != nullptr)
        return Page("api_queryRZSOrderInventory.json", params);
    if (path == "/api/queryRZTOrder" && (params.FindChild("tos") != nullptr || params.FindChild("stock") != nullptr))
        return Page("api_queryRZTOrder_list.json", params);
    if (path == "/api/queryRZCash" && params.GetChildValue("cash_status") == "waiting")
        return Page("goods_picker_cash.json", params);
    return {};
}
