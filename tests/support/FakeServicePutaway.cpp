// The service's answers to the putaway dialog's look-ups: the goods record of one number, asked
// strictly, and where that goods already lies in the warehouse.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

#define U8(text) reinterpret_cast<const char*>(u8##text)

namespace
{

using PutawayFields = std::vector<std::pair<const char*, const char*>>;

// The goods of the sample stock-in order's lines: yarn in boxes of twelve.
const PutawayFields kPutawayGoods[] = {
    {{"id", "9201"}, {"number", "HD-DT150"}, {"name", U8("涤纶长丝150D")}, {"spec", "150D/48F"},
     {"unit", U8("卷")}, {"package_unit", U8("箱")}, {"package_piece", "12"}, {"stock_meter", "piece"},
     {"item_weight", "6.5"}, {"item_volume", "0.02"}, {"weight_unit", "kg"}, {"volume_unit", "m3"},
     {"customer_name", U8("杭州恒达纺织有限公司")}},
    {{"id", "9202"}, {"number", "HD-DT300"}, {"name", U8("涤纶长丝300D")}, {"spec", "300D/96F"},
     {"unit", U8("卷")}, {"package_unit", U8("箱")}, {"package_piece", "12"}, {"stock_meter", "piece"},
     {"item_weight", "9"}, {"item_volume", "0.03"}, {"weight_unit", "kg"}, {"volume_unit", "m3"},
     {"customer_name", U8("杭州恒达纺织有限公司")}},
};

// Where the goods already lie.
const PutawayFields kPutawayStock[] = {
    {{"id", "8301"}, {"number", "HD-DT150"}, {"package_stock", "2"}, {"bulk_stock", "4"}, {"stock", "28"},
     {"warehouse_location_code", "A-01-01"}, {"quality", U8("合格")}},
    {{"id", "8302"}, {"number", "HD-DT150"}, {"package_stock", "1"}, {"bulk_stock", "0"}, {"stock", "12"},
     {"warehouse_location_code", "A-02-05"}, {"quality", U8("合格")}},
    {{"id", "8303"}, {"number", "HD-DT300"}, {"package_stock", "0"}, {"bulk_stock", "6"}, {"stock", "6"},
     {"warehouse_location_code", "B-03-01"}, {"quality", U8("待检")}},
};

template <size_t N>
std::string PutawayRowsOf(const PutawayFields (&table)[N], const std::string& number)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int count = 0;
    for (const PutawayFields& row : table) {
        if (row[1].second != number)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : row)
            item->AddChild(name, value);
        ++count;
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(count));
    reply.AddChild("total", std::to_string(count));
    return reply.ToJson();
}

} // namespace

std::string FakeService::PutawayAnswer(const std::string& path, const CAPPParamItem& params)
{
    // Only the strict look-up of one number is the putaway's; the pickers ask otherwise.
    const std::string number = params.GetChildValue("number");
    if (params.GetChildValue("strict") != "1" || number.rfind("HD-", 0) != 0 || params.FindChild("rz_query_type") ||
        params.FindChild("customer_id"))
        return {};
    if (path == "/api/queryWMSGoods")
        return PutawayRowsOf(kPutawayGoods, number);
    if (path == "/api/queryWMSLocationStock")
        return PutawayRowsOf(kPutawayStock, number);
    return {};
}

#undef U8
