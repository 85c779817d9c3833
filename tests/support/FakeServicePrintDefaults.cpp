#include "tests/support/FakeServicePrintDefaults.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "src/params/ParamItem.h"

// 到付运费提交 and the pick-up forms read one waybill by its id with its fees and its receipt: the
// waybill as the store holds it, with its receipt's state and signer as the receipt book holds
// them. A waybill the store lacks is left to the stock's own stand-in.
std::string WaybillBookingAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    if (path != "/api/queryRZSOrder" || params.GetChildValue("rz_query_type") != "fee|receipt" || id.empty())
        return {};
    const std::optional<FakeRecordStore::Record> waybill = store.Find(kWaybillRecords, id);
    if (!waybill)
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    store.WriteRecord(*waybill, *item);
    if (const std::optional<FakeRecordStore::Record> receipt = store.Find(kReceiptRecords, id))
        for (const char* field : {"receipt_state", "receipt_signer", "receipt_signer_idnumber"})
            if (const auto value = receipt->find(field); value != receipt->end())
                item->SetChildValue(field, value->second);
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    return reply.ToJson();
}
