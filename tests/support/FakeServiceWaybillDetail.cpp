// The service's answer to the waybill detail view: the stored waybill by id or number with its
// goods, its receipt's state and its legs on the stored transport orders. A sample waybill shows
// besides what the service knew of it before the day began: its transport legs (a through trip,
// a transfer and a delivery), its receipt history, the write-off rows of its fees and the
// statement that holds it.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceWaybillChain.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>

namespace
{

std::string DetailText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

void AddDetailLegs(CAPPParamItem& waybill)
{
    CAPPParamItem* legs = waybill.AddArray("TRANSPORT_LIST");
    const struct {
        const char* id;
        const char* number;
        const char* type;
        const char* stateField;
        const char* state;
        const char* fee;
    } rows[] = {{"71001", "YS202612170001", "throuth", "transport_order_state", "arrived", "800.00"},
                {"75001", "ZZ2612170001", "transfer", "transfer_order_state", "done", "120.00"},
                {"80001", "PS2612180001", "delivery", "drayage_order_state", "working", "60.00"}};
    for (const auto& row : rows) {
        CAPPParamItem* leg = legs->AddObject("item");
        leg->AddChild("id", row.id);
        leg->AddChild("number", row.number);
        leg->AddChild("transport_type", row.type);
        leg->AddChild(row.stateField, row.state);
        leg->AddChild("dispatch_station_name", DetailText(u8"杭州"));
        leg->AddChild("dest_station_name", DetailText(u8"宁波"));
        leg->AddChild("vehicle_number", DetailText(u8"浙A12345"));
        leg->AddChild("dispatch_time", "2026-12-17 20:30:00");
        leg->AddChild("arrived_time", "2026-12-18 06:10:00");
        leg->AddChild("total_fee", row.fee);
        leg->AddChild("v_total_fee", "0.00");
        leg->AddChild("carrier_name", DetailText(u8"杭州顺达物流有限公司"));
        leg->AddChild("carrier_phone", "0571-86001234");
    }
}

void AddDetailFees(CAPPParamItem& waybill)
{
    // Paid at the counter in cash and by transfer, the collection still open.
    waybill.SetChildValue("prepay", "200.00");
    waybill.SetChildValue("v_prepay", "200.00");
    waybill.SetChildValue("is_prepay_closed", "1");
    waybill.SetChildValue("prepay_closed_name", DetailText(u8"王晓明"));
    waybill.SetChildValue("prepay_closed_date", "2026-12-17");
    waybill.SetChildValue("collect", "60.00");
    waybill.SetChildValue("v_collect", "0.00");
    waybill.SetChildValue("collection_fee", "1500.00");
    waybill.SetChildValue("statement_number", "DZ2612001");
    waybill.SetChildValue("statement_start_date", "2026-12-01");
    CAPPParamItem* rows = waybill.AddArray("VERIFICATION");
    for (const auto& [kind, type] : {std::pair{"prepay", "cash"}, std::pair{"prepay", "bank"},
                                     std::pair{"prepay", "cash"}, std::pair{"transit_fee", "cash"}}) {
        CAPPParamItem* row = rows->AddObject("item");
        row->AddChild("fee_type", kind);
        row->AddChild("payment_type", type);
    }
}

// A sample's receipt as it stood before the day began: signed and taken back.
void AddSampleReceipt(CAPPParamItem& waybill)
{
    waybill.SetChildValue("is_verified", "1");
    waybill.SetChildValue("receipt_count", "3");
    waybill.SetChildValue("receipt_state", "recved");
    waybill.SetChildValue("receipt_signed_date", "2026-12-18 15:20:00");
    waybill.SetChildValue("receipt_signer", DetailText(u8"李红"));
    waybill.SetChildValue("number_of_signed", "1");
    waybill.SetChildValue("receipt_recved_date", "2026-12-18 18:00:00");
    waybill.SetChildValue("receipt_recved_op_name", DetailText(u8"张三"));
    waybill.SetChildValue("number_of_recved", "1");
}

} // namespace

std::string FakeService::WaybillDetailAnswer(const std::string& path, const CAPPParamItem& params)
{
    if ((path != "/api/queryRZSOrder" && path != "/api/queryDCSOrder") ||
        params.GetChildValue("rz_query_type") !=
            "receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement")
        return {};
    FakeRecordStore& store = RecordStore();
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::optional<FakeRecordStore::Record> held = RequestedWaybill(store, params);
    if (!held) {
        reply.AddChild("total", "0");
        return reply.ToJson();
    }
    reply.AddChild("total", "1");
    CAPPParamItem* waybill = items->AddObject("item");
    store.WriteRecord(*held, *waybill);
    const std::string id = held->at("id");
    if (!IsSavedHere(id)) {
        AddSampleReceipt(*waybill);
        AddDetailLegs(*waybill);
        AddDetailFees(*waybill);
    }
    ShowReceiptState(store, id, *waybill);
    AddStoredLegs(store, id, *waybill);
    return reply.ToJson();
}
