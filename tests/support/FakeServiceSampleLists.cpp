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

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <vector>

namespace sample_lists
{

// The order fee catalogues and the waybill side dialogs' histories.
const StoreTable kOrderFeeItemRecords = {"rz_order_name_fee_item", "订单费用项目", "api_queryOrderFeeItem.json"};
const StoreTable kOrderNameRecords = {"rz_order_name", "订单类型", "api_queryOrderName.json"};
const StoreTable kDamageRecords = {"rz_damaged", "货损", "api_queryRZDamaged.json"};
const StoreTable kRemarkHistoryRecords = {"rz_remark_history", "备注", "api_queryRemarkHistory.json"};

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

void SeedListedWaybills(FakeRecordStore& store)
{
    // The branch's waybills of the list's samples, kept under their own ids among the others.
    const std::string text = FakeService::FixtureText("api_queryRZSOrder.json");
    CAPPParamItem sample;
    (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = sample.FindChild("items"))
        for (const auto& item : items->children)
            (void)store.Adopt(kWaybillRecords, *item);
}
