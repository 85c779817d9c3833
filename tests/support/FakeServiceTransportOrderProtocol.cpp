// The agreement tab's save: the party fields of one order corrected and stored, as the service
// takes them, for a login that may change orders.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTransportChain.h"

#include "src/params/ParamItem.h"

namespace
{

// The fields the service takes from an agreement; the rest of the sent record is the order's own.
constexpr const char* kProtocolFields[] = {
    "consignor_name",    "consignor_contact", "consignor_phone",   "consignor_address", "consignee_name",
    "consignee_contact", "consignee_phone",   "consignee_address", "carrier_name",      "carrier_contact",
    "carrier_phone",     "carrier_address",   "signed_date"};

std::string ProtocolRefusal(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, reinterpret_cast<const char*>(message));
}

} // namespace

std::string TransportOrderProtocolAnswer(FakeRecordStore& store, const FakeService& service,
                                         const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/updateRZTransportOrderProtocol")
        return {};
    if (service.RightWithheld("updateRZTransportOrder") && service.RightWithheld("insertRZTransportOrder"))
        return ProtocolRefusal("403", u8"没有操作权限");
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    const std::unique_ptr<CAPPParamItem> order =
        sent != nullptr ? StoredTransportOrder(store, sent->GetChildValue("id")) : nullptr;
    if (order == nullptr)
        return FakeRecordStore::UnknownRecord(kTransportOrderRecords,
                                              sent != nullptr ? sent->GetChildValue("id") : "");
    for (const char* field : kProtocolFields)
        if (const CAPPParamItem* value = sent->FindChild(field))
            order->SetChildValue(field, value->value);
    KeepTransportOrder(store, *order);
    return TransportOrderReply(store, order->GetChildValue("id"));
}
