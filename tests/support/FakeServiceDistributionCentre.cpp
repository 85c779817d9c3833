// The distribution centre's lists, read from the record store with the request's conditions and
// paging.
//
// Rules the program's requests leave open, chosen plainly:
// - the centre's 回单管理 lists the same receipts as the branch's (one receipt per waybill, kept
//   once), narrowed by what its bar sends;
// - the centre's 中转记录 lists its own second hand-overs, a table of their own, so that the
//   branch's transfer list never shows them.

#include "tests/support/FakeServiceDistributionCentre.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <initializer_list>
#include <vector>

const StoreTable kCentreTransferRecords = {"rz_dc_transfer_order",
                                           "中转单",
                                           "centre_transfer_orders.json",
                                           "number",
                                           "ZZ",
                                           "transfer_order_state",
                                           nullptr,
                                           {},
                                           75201};

namespace centre_lists
{

// The fields of a list's bar that narrow it, each equal to what is sent.
std::vector<FakeRecordStore::Condition> Narrowing(const CAPPParamItem& params,
                                                  std::initializer_list<const char*> fields)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : fields)
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    return where;
}

} // namespace centre_lists

std::string DistributionCentreAnswer(FakeRecordStore& store, const std::string& path,
                                     const CAPPParamItem& params)
{
    using store_replies::NumberOf;
    if (path == "/api/queryDCSOrderReceipt")
        return store.ListReply(kReceiptRecords,
                               centre_lists::Narrowing(params, {"id", "number", "receipt_state"}),
                               NumberOf(params, "offset"), NumberOf(params, "rows"));
    if (path == "/api/queryDCTransferOrder")
        return store.ListReply(
            kCentreTransferRecords,
            centre_lists::Narrowing(params, {"id", "number", "transfer_order_state", "carrier_name"}),
            NumberOf(params, "offset"), NumberOf(params, "rows"));
    return {};
}
