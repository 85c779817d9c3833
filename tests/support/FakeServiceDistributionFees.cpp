// The fake service's distribution fees of a transport order: one row per loaded waybill, its
// waybill fields with the fees last stored for it in the record store.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"

#include "src/params/ParamItem.h"

#include <cstdlib>

namespace
{

constexpr const char* kWaybillFields[] = {"shipping_order_id",
                                          "number",
                                          "accept_date",
                                          "dest_station_name",
                                          "consignor_name",
                                          "goods_name",
                                          "package_name",
                                          "piece",
                                          "weight",
                                          "volume",
                                          "collect"};

// What the write-off pages keep on a fee: what each fee and the whole has verified ("v_..."), what
// is left open, the audit and the closing. The service keeps them; a save of the fees does not.
bool WrittenOff(const std::string& field)
{
    const bool feeClosed =
        field.rfind("is_", 0) == 0 && field.size() > 10 && field.compare(field.size() - 7, 7, "_closed") == 0;
    return field.rfind("v_", 0) == 0 || feeClosed || field == "is_verified" || field == "is_closed" ||
           field == "closed_remark" || field == "r_amount";
}

} // namespace

std::string TransportDistributionRows(FakeRecordStore& store, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const std::unique_ptr<CAPPParamItem> order =
        StoredTransportOrder(store, params.GetChildValue("transport_order_id"));
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const CAPPParamItem* goods = order != nullptr ? order->FindChild(kTransportOrderGoods) : nullptr;
    if (goods != nullptr && offset == 0)
        for (const auto& row : goods->children) {
            const std::string waybill = row->GetChildValue("shipping_order_id");
            CAPPParamItem* fee = items->AddObject("item");
            fee->AddChild("id", "95" + waybill);
            for (const char* field : kWaybillFields)
                fee->AddChild(field, row->GetChildValue(field));
            fee->AddChild("dest_station_id", "7");
            fee->AddChild("transport_order_id", order->GetChildValue("id"));
            fee->AddChild("r_remark", "");
            if (const auto stored = store.Find(kDistributionFeeRecords, waybill))
                for (const auto& [field, value] : *stored)
                    if (field != "id" && field != "shipping_order_id")
                        fee->SetChildValue(field, value);
        }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}

// Each row names a waybill, loaded on the transport order it names (when it names one); every
// row is checked before any is stored, and a row stored again replaces the waybill's fees but not
// what was written off of them.
std::string StoreTransportDistribution(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kDistributionFeeRecords, "items");
    for (const auto& item : items->children) {
        const std::string waybill = item->GetChildValue("shipping_order_id");
        if (waybill.empty())
            return FakeRecordStore::MissingField(kDistributionFeeRecords, "shipping_order_id");
        const std::string orderId = item->GetChildValue("transport_order_id");
        if (orderId.empty())
            continue;
        const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(store, orderId);
        const CAPPParamItem* goods = order != nullptr ? order->FindChild(kTransportOrderGoods) : nullptr;
        if (goods == nullptr || goods->FindChildWhere("shipping_order_id", waybill) == nullptr)
            return FakeRecordStore::UnknownRecord(kDistributionFeeRecords, waybill);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem stored;
        stored.CopyFrom(item.get());
        const std::string waybill = item->GetChildValue("shipping_order_id");
        stored.SetChildValue("id", waybill);
        if (store.Find(kDistributionFeeRecords, waybill)) {
            for (const auto& sent : item->children)
                if (WrittenOff(sent->name))
                    stored.RemoveChildren(sent->name);
            (void)store.Update(kDistributionFeeRecords, waybill, stored);
        } else {
            (void)store.Insert(kDistributionFeeRecords, stored);
        }
        CAPPParamItem* copy = answered->AddObject("item");
        copy->CopyFrom(item.get());
        copy->name = "item";
    }
    return reply.ToJson();
}
