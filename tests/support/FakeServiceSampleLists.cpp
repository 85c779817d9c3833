// The lists that no book of their own answers yet, each named with the table it reads: a table of
// the record store, filled from its sample records the first time it is read, narrowed by the
// record's "id" when the request names one and paged as asked.
//
// Rule chosen where the program does not say: only the id narrows these lists (the samples are
// few), as their fixed samples were narrowed before.

#include "tests/support/FakeServiceSampleLists.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <vector>

namespace sample_lists
{

// The order fee catalogues; the waybill side dialogs' histories are shared tables.
const StoreTable kOrderFeeItemRecords = {"rz_order_name_fee_item", "订单费用项目",
                                         "api_queryOrderFeeItem.json"};
const StoreTable kOrderNameRecords = {"rz_order_name", "订单类型", "api_queryOrderName.json"};

struct SampleList {
    const char* path;
    const StoreTable* table;
    // The records the list holds among the table's: those whose field has the value (none: all).
    const char* field = nullptr;
    const char* value = nullptr;
};

const SampleList kSampleLists[] = {
    {"/api/queryRZTransportOrder", &kTransportOrderRecords},
    // The departure warehouse's stock: the waybills standing in it.
    {"/api/queryRZSOrderInventory", &kWaybillRecords, "wms", "depart"},
    {"/api/queryOrderFeeItem", &kOrderFeeItemRecords},
    {"/api/queryOrderName", &kOrderNameRecords},
    {"/api/queryRZDamaged", &kDamageRecords},
    {"/api/queryRemarkHistory", &kRemarkHistoryRecords},
};

} // namespace sample_lists

std::string SampleListAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace sample_lists;
    // The service's constant lists and settings that the start-up reads: one document, which no
    // request of the program writes.
    if (path == "/api/queryGlobalParams")
        return FakeService::FixtureText("api_queryGlobalParams.json");
    for (const SampleList& list : kSampleLists) {
        if (path != list.path)
            continue;
        std::vector<FakeRecordStore::Condition> where;
        if (list.field != nullptr)
            where.push_back({list.field, {list.value}});
        if (const std::string id = params.GetChildValue("id"); !id.empty())
            where.push_back({"id", {id}});
        return store.ListReply(*list.table, where, store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    return {};
}

namespace
{

// The service speaks UTF-8 whatever this file's literals compile to.
using store_replies::U8;

// Consignors' waybills of the last days with what of their monthly fee is written off, as the
// customer statements drill down into them.
struct OwingWaybill {
    const char8_t* consignor;
    const char* id;
    const char* number;
    int daysAgo;
    const char* totalFee;
    const char* verifiedMonthly;
    const char8_t* goods;
};

constexpr OwingWaybill kOwingWaybills[] = {
    {u8"杭州华联电器有限公司", "62201", "HZ2612180012", 1, "560.00", "0.00", u8"电器"},
    {u8"杭州华联电器有限公司", "62202", "HZ2612170020", 2, "320.00", "320.00", u8"电器"},
    {u8"杭州华联电器有限公司", "62203", "HZ2612160008", 3, "410.00", "200.00", u8"小家电"},
    {u8"宁波舜宇光电科技", "62211", "HZ2612170031", 2, "235.00", "0.00", u8"光学镜头"},
    {u8"宁波舜宇光电科技", "62212", "HZ2612150019", 4, "670.00", "670.00", u8"模组"},
    {u8"浙江新和成贸易有限公司", "62221", "HZ2612150007", 4, "4150.00", "0.00", u8"化工原料"},
};

void AdoptOwingWaybill(FakeRecordStore& store, const OwingWaybill& w)
{
    FakeRecordStore::Record waybill = {{"id", w.id},
                                       {"number", w.number},
                                       {"accept_date", GetDateAfterDays(-w.daysAgo)},
                                       {"shipping_order_state", "arrived"},
                                       {"origin_station", U8(u8"杭州")},
                                       {"dest_station", U8(u8"上海")},
                                       {"goods_name", U8(w.goods)},
                                       {"package_name", U8(u8"纸箱")},
                                       {"total_fee", w.totalFee},
                                       {"settlement_type", "monthly"},
                                       {"monthly", w.totalFee},
                                       {"v_monthly", w.verifiedMonthly},
                                       {"freight", w.totalFee},
                                       {"piece", "6"},
                                       {"weight", "120.0"},
                                       {"volume", "1.80"},
                                       {"consignor_name", U8(w.consignor)},
                                       {"consignor_contact", U8(u8"周敏")},
                                       {"consignor_phone", "13906521234"},
                                       {"consignee_name", U8(u8"上海百联仓储有限公司")},
                                       {"department_id", "12"},
                                       {"is_invalid", "0"}};
    (void)store.Adopt(kWaybillRecords, *store_replies::NodeOf(waybill));
}

} // namespace

void SeedListedWaybills(FakeRecordStore& store)
{
    // The branch's waybills of the list's samples, kept under their own ids among the others.
    const std::string text = FakeService::FixtureText("api_queryRZSOrder.json");
    CAPPParamItem sample;
    (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = sample.FindChild("items"))
        for (const auto& item : items->children)
            (void)store.Adopt(kWaybillRecords, *item);
    for (const OwingWaybill& waybill : kOwingWaybills)
        AdoptOwingWaybill(store, waybill);
}
