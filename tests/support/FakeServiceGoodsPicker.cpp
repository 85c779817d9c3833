// The goods picker's queries carry fixed conditions no other page sends together with the
// plain "fee" query type: a warehouse side ("wms") for waybills. Each is answered one page at a
// time from the samples; its cash rows are the record store's (FakeServiceCashChain.cpp), its T
// orders the record store's (FakeServiceTOrderChain.cpp).

#include "tests/support/FakeServiceGoodsPicker.h"

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <cstdlib>

namespace
{

int NumberOf(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// One page; a query by id answers that row alone.
std::string Page(const char* fixture, const CAPPParamItem& params)
{
    return FakeService::PagedFixture(fixture, NumberOf(params, "offset"), NumberOf(params, "rows"),
                                     {{"id", params.GetChildValue("id")}});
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
    return {};
}
