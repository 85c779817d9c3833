// The tracking records of every order kind in the record store (listed with the request's
// conditions, added, changed and deleted as posted; a waybill's steps add its own as they are
// taken) and the documents the tracking views and the cargo tracking window read: a stored
// transport order with the waybills loaded on it, transports and order tasks of one batch, and
// the stored waybills with their receipts, transport legs and tracking events.
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/FakeServiceWaybillChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{

std::string TrackText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using Record = FakeRecordStore::Record;

std::string TrackOk()
{
    return R"({"code":"0","msg":"ok"})";
}

// The tracking records meeting the request's conditions, newest first, paged as asked, with the
// count of all of them as the paged list reads it.
std::string TrackList(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "order_type", "order_id", "number", "op_type"})
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    std::vector<Record> rows = store.Query(kTrackingRecords, where);
    // Newest first, as the service's own sample lists it; of one second, the one stored last first.
    std::stable_sort(rows.begin(), rows.end(), [](const Record& a, const Record& b) {
        const std::string earlier = store_replies::Field(a, "op_time");
        const std::string later = store_replies::Field(b, "op_time");
        if (earlier != later)
            return earlier > later;
        return std::atoll(store_replies::Field(a, "id").c_str()) >
               std::atoll(store_replies::Field(b, "id").c_str());
    });
    CAPPParamItem reply;
    const std::string page = store_replies::ListOf(store, rows, params);
    (void)ParseJsonText(&reply, page.c_str(), static_cast<int>(page.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

// A record the session's user enters, stamped as the service stamps it: by that user, at the
// branch, and at the time it came when it was sent without one.
void StampEntered(CAPPParamItem& record)
{
    record.RemoveChildren("id");
    if (record.GetChildValue("op_time").empty())
        record.SetChildValue("op_time", store_replies::NowText());
    record.SetChildValue("op", "zhangsan");
    record.SetChildValue("op_name", TrackText(u8"张三"));
    record.SetChildValue("site_name", TrackText(u8"杭州"));
}

// The tracking records sent, added, changed or deleted all or none: a record the store does not
// hold, or a new one without its order, refuses the whole request.
std::string TrackWrite(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kTrackingRecords, "items");
    const bool insert = path == "/api/insertTrack";
    for (const CAPPParamItem* record : sent) {
        if (insert) {
            for (const char* field : kTrackingRecords.required)
                if (record->GetChildValue(field).empty())
                    return FakeRecordStore::MissingField(kTrackingRecords, field);
            continue;
        }
        const std::string id = record->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kTrackingRecords, "id");
        if (!store.Find(kTrackingRecords, id))
            return FakeRecordStore::UnknownRecord(kTrackingRecords, id);
    }
    std::vector<Record> answered;
    for (const CAPPParamItem* record : sent) {
        const std::string id = record->GetChildValue("id");
        if (insert) {
            CAPPParamItem entered;
            entered.CopyFrom(record);
            StampEntered(entered);
            answered.push_back(*store.Insert(kTrackingRecords, entered));
        } else if (path == "/api/deleteTrack") {
            (void)store.Remove(kTrackingRecords, id);
            answered.push_back({{"id", id}, {"is_deleted", "1"}});
        } else {
            (void)store.Update(kTrackingRecords, id, store_replies::FieldsOf(*record));
            answered.push_back(*store.Find(kTrackingRecords, id));
        }
    }
    return store_replies::RecordsReply(store, answered);
}

// A transport or an order task of the sample batch.
void AddBatchOrder(CAPPParamItem* items, const std::string& id, const std::string& batch, int serial)
{
    CAPPParamItem* item = items->AddObject("item");
    item->AddChild("id", id);
    item->AddChild("t_number", "TS2612180" + std::to_string(serial));
    item->AddChild("order_number", "DD2612180" + std::to_string(serial));
    item->AddChild("batch_number", batch);
    item->AddChild("t_s", "working");
    item->AddChild("supplier", TrackText(u8"顺达物流"));
    item->AddChild("vehicle_number", TrackText(u8"浙A8K321"));
    item->AddChild("driver_name", TrackText(u8"刘强"));
    item->AddChild("driver_phone", "13905710001");
    item->AddChild("dispatch_time", "2026-12-18 07:40:00");
    item->AddChild("delivery_time", "2026-12-18 16:00:00");
    item->AddChild("goods_name", TrackText(u8"家电"));
    item->AddChild("r_piece", std::to_string(10 * serial));
    item->AddChild("consignee_name", TrackText(u8"苏州家家乐超市"));
    item->AddChild("customer_name", TrackText(u8"苏州家家乐超市"));
}

std::string AnswerBatchOrders(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::string id = params.GetChildValue("id");
    const std::string batch = params.GetChildValue("batch_number");
    if (!id.empty()) {
        // The batch-less task stands alone; the others belong to the sample batch.
        AddBatchOrder(items, id, id == "62009" ? std::string() : "PC20261218-07", 1);
    } else if (!batch.empty()) {
        for (int serial = 1; serial <= 3; ++serial)
            AddBatchOrder(items, std::to_string(62000 + serial), batch, serial);
    }
    return reply.ToJson();
}

// What the service knew of a sample waybill before the day began: its receipt signed and taken
// back (60003's still waiting), its e-receipt pictures and its transport legs.
void AddSampleHistory(CAPPParamItem& waybill)
{
    const bool signedBack = waybill.GetChildValue("id") != "60003";
    waybill.SetChildValue("receipt_count", signedBack ? "3" : "0");
    waybill.SetChildValue("receipt_state", signedBack ? "recved" : "waiting");
    waybill.SetChildValue("dispach_station_name", TrackText(u8"杭州萧山区新街镇恒达纺织工业园区发货站"));
    waybill.SetChildValue("pic", "https://www.tavo56.com/pic/" + waybill.GetChildValue("number") + ".jpg");
    if (signedBack) {
        waybill.SetChildValue("receipt_signed_date", "2026-12-18 15:20:00");
        waybill.SetChildValue("receipt_signer", TrackText(u8"李红"));
        waybill.SetChildValue("number_of_signed", "1");
        waybill.SetChildValue("receipt_signer_idnumber", "330102********1234");
        waybill.SetChildValue("receipt_recved_date", "2026-12-18 18:00:00");
        waybill.SetChildValue("receipt_recved_op_name", TrackText(u8"张三"));
        waybill.SetChildValue("number_of_recved", "1");
    }
    CAPPParamItem* legs = waybill.AddArray("TRANSPORT_LIST");
    const struct {
        const char* id;
        const char* number;
        const char* type;
        const char* stateField;
        const char* state;
    } rows[] = {{"71001", "YS202612170001", "throuth", "transport_order_state", "arrived"},
                {"75001", "ZZ2612170001", "transfer", "transfer_order_state", "done"},
                {"80001", "PS2612180001", "delivery", "drayage_order_state", "working"}};
    for (const auto& row : rows) {
        CAPPParamItem* leg = legs->AddObject("item");
        leg->AddChild("id", row.id);
        leg->AddChild("number", row.number);
        leg->AddChild("transport_type", row.type);
        leg->AddChild(row.stateField, row.state);
        leg->AddChild("dispatch_station_name", TrackText(u8"杭州"));
        leg->AddChild("dest_station_name", TrackText(u8"宁波"));
        leg->AddChild("vehicle_number", TrackText(u8"浙A12345"));
        leg->AddChild("dispatch_time", "2026-12-18 08:30:00");
        leg->AddChild("total_fee", "800.00");
        leg->AddChild("carrier_name", TrackText(u8"顺达物流"));
    }
}

// A waybill as the cargo tracking window shows it: the stored record with its receipt and its
// legs on the stored transport orders; a sample's with what the service knew of it before.
std::string AnswerWaybillDetail(FakeRecordStore& store, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::optional<Record> held = RequestedWaybill(store, params);
    if (!held) {
        reply.AddChild("total", "0");
        return reply.ToJson();
    }
    reply.AddChild("total", "1");
    CAPPParamItem* waybill = items->AddObject("item");
    store.WriteRecord(*held, *waybill);
    if (!IsSavedHere(held->at("id")))
        AddSampleHistory(*waybill);
    ShowReceiptState(store, held->at("id"), *waybill);
    AddStoredLegs(store, held->at("id"), *waybill);
    return reply.ToJson();
}

} // namespace

std::string FakeService::TrackingAnswer(const std::string& path, const CAPPParamItem& params)
{
    // A list query in export mode starts the export job, whoever else answers its path.
    if (params.GetChildValue("rz_op_type") == "to_excel")
        return {};
    // The trip as stored, with the waybills loaded on it.
    if (path == "/api/queryRZTransportOrder" && params.GetChildValue("rz_query_type") == "goods|s_order") {
        std::unique_ptr<CAPPParamItem> order =
            StoredTransportOrder(RecordStore(), params.GetChildValue("id"));
        if (order == nullptr)
            return FakeRecordStore::UnknownRecord(kTransportOrderRecords, params.GetChildValue("id"));
        // Each waybill with what its truck's order says of it, as the loaded goods are listed.
        if (CAPPParamItem* goods = order->FindChild(kTransportOrderGoods))
            for (const auto& loaded : goods->children)
                for (const char* field :
                     {"loading_time", "dispatch_time", "arrived_time", "vehicle_number", "driver_name",
                      "driver_phone", "transport_order_state", "transport_type"})
                    loaded->SetChildValue(field, order->GetChildValue(field));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddArray("items")->AppendChild(order.release());
        return reply.ToJson();
    }
    if (path == "/api/v1/transport/query" || path == "/api/v1/OrderTask/query")
        return AnswerBatchOrders(params);
    if (path == "/api/queryRZSOrderTracking")
        return WaybillTrackingReply(RecordStore(), params.GetChildValue("id"));
    if ((path == "/api/queryRZSOrder" || path == "/api/queryDCSOrder") &&
        params.GetChildValue("rz_query_type") == "receipt|fee|finance|rpc|goods|transport")
        return AnswerWaybillDetail(RecordStore(), params);
    if (path == "/api/sendRZSMS")
        return TrackOk();

    if (path == "/api/queryTrack")
        return TrackList(RecordStore(), params);
    if (path == "/api/insertTrack" || path == "/api/updateTrack" || path == "/api/deleteTrack")
        return TrackWrite(RecordStore(), path, params);
    return {};
}
