// The fake service's tracking records (kept per order, added, changed and deleted as posted) and
// the documents the tracking views and the cargo tracking window read: a stored transport order
// with the waybills loaded on it, transports and order tasks of one batch, and waybills with their
// receipts, transport legs and tracking events.
#include "tests/support/FakeService.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

std::string TrackText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

using TrackRow = std::map<std::string, std::string>;

void AddTrackRow(CAPPParamItem* items, const TrackRow& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string TrackOk()
{
    return R"({"code":"0","msg":"ok"})";
}

// The first records of an order: its departure, made by the system, and a hand-entered note.
std::vector<TrackRow> SeedTracks(const std::string& orderType, const std::string& orderId, int& nextId)
{
    std::vector<TrackRow> rows;
    const std::pair<const char*, const char8_t*> seeds[] = {
        {"depart", u8"车辆已从杭州发出"}, {"track", u8"途经嘉兴服务区，货物完好"}};
    const char* times[] = {"2026-12-18 08:30:00", "2026-12-18 11:05:00"};
    const char8_t* sites[] = {u8"杭州", u8"嘉兴"};
    for (size_t i = 0; i < 2; ++i) {
        TrackRow row;
        row["id"] = std::to_string(nextId++);
        row["department_id"] = "12";
        row["order_id"] = orderId;
        row["order_type"] = orderType;
        row["op_type"] = seeds[i].first;
        row["descr"] = TrackText(seeds[i].second);
        row["op_time"] = times[i];
        row["site_name"] = TrackText(sites[i]);
        row["op"] = "zhangsan";
        row["op_name"] = TrackText(u8"张三");
        rows.push_back(row);
    }
    return rows;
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

// A waybill as the cargo tracking window shows it: the record, its receipts and transport legs.
std::string AnswerWaybillDetail(const CAPPParamItem& params)
{
    const std::string answer = FakeService::PagedFixture("waybill_editor_records.json", 0, 1,
                                                         {{"id", params.GetChildValue("id")},
                                                          {"number", params.GetChildValue("number")}});
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    CAPPParamItem* items = reply.FindChild("items");
    if (items == nullptr || items->children.empty())
        return answer;
    CAPPParamItem* waybill = items->children.front().get();
    const bool signedBack = waybill->GetChildValue("id") != "60003";
    waybill->SetChildValue("receipt_count", signedBack ? "3" : "0");
    waybill->SetChildValue("receipt_state", signedBack ? "recved" : "waiting");
    waybill->SetChildValue("dispach_station_name", TrackText(u8"杭州萧山区新街镇恒达纺织工业园区发货站"));
    waybill->SetChildValue("pic", "https://www.tavo56.com/pic/" + waybill->GetChildValue("number") + ".jpg");
    if (signedBack) {
        waybill->SetChildValue("receipt_signed_date", "2026-12-18 15:20:00");
        waybill->SetChildValue("receipt_signer", TrackText(u8"李红"));
        waybill->SetChildValue("number_of_signed", "1");
        waybill->SetChildValue("receipt_signer_idnumber", "330102********1234");
        waybill->SetChildValue("receipt_recved_date", "2026-12-18 18:00:00");
        waybill->SetChildValue("receipt_recved_op_name", TrackText(u8"张三"));
        waybill->SetChildValue("number_of_recved", "1");
    }
    CAPPParamItem* legs = waybill->AddArray("TRANSPORT_LIST");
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
    return reply.ToJson();
}

std::string AnswerWaybillEvents(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* first = reply.AddArray("items")->AddObject("item");
    first->AddChild("id", params.GetChildValue("id"));
    CAPPParamItem* tracking = first->AddArray("tracking");
    const std::pair<const char*, const char8_t*> events[] = {
        {"2026-12-17 09:12:00", u8"杭州分公司已收货"}, {"2026-12-17 18:40:00", u8"已装车，发往宁波"},
        {"2026-12-18 07:55:00", u8"到达宁波分公司"}};
    for (const auto& [time, text] : events) {
        CAPPParamItem* event = tracking->AddObject("item");
        event->AddChild("op_time", time);
        event->AddChild("site_name", TrackText(u8"杭州"));
        event->AddChild("descr", TrackText(text));
    }
    return reply.ToJson();
}

} // namespace

std::vector<std::map<std::string, std::string>>& FakeService::TrackBookOf(const std::string& orderType,
                                                                         const std::string& orderId)
{
    const std::string key = orderType + "|" + orderId;
    auto found = m_trackBooks.find(key);
    if (found == m_trackBooks.end())
        found = m_trackBooks.emplace(key, orderId.empty() ? std::vector<TrackRow>{}
                                                          : SeedTracks(orderType, orderId, m_nextTrackId))
                    .first;
    return found->second;
}

std::string FakeService::TrackingAnswer(const std::string& path, const CAPPParamItem& params)
{
    // A list query in export mode starts the export job, whoever else answers its path.
    if (params.GetChildValue("rz_op_type") == "to_excel")
        return {};
    // The trip as stored, with the waybills loaded on it.
    if (path == "/api/queryRZTransportOrder" && params.GetChildValue("rz_query_type") == "goods|s_order") {
        std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(RecordStore(), params.GetChildValue("id"));
        if (order == nullptr)
            return FakeRecordStore::UnknownRecord(kTransportOrderRecords, params.GetChildValue("id"));
        // Each waybill with what its truck's order says of it, as the loaded goods are listed.
        if (CAPPParamItem* goods = order->FindChild(kTransportOrderGoods))
            for (const auto& loaded : goods->children)
                for (const char* field : {"loading_time", "dispatch_time", "arrived_time", "vehicle_number",
                                          "driver_name", "driver_phone", "transport_order_state", "transport_type"})
                    loaded->SetChildValue(field, order->GetChildValue(field));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddArray("items")->AppendChild(order.release());
        return reply.ToJson();
    }
    if (path == "/api/v1/transport/query" || path == "/api/v1/OrderTask/query")
        return AnswerBatchOrders(params);
    if (path == "/api/queryRZSOrderTracking")
        return AnswerWaybillEvents(params);
    if ((path == "/api/queryRZSOrder" || path == "/api/queryDCSOrder") &&
        params.GetChildValue("rz_query_type") == "receipt|fee|finance|rpc|goods|transport")
        return AnswerWaybillDetail(params);
    if (path == "/api/sendRZSMS")
        return TrackOk();

    const bool query = path == "/api/queryTrack";
    const bool insert = path == "/api/insertTrack";
    const bool update = path == "/api/updateTrack";
    const bool remove = path == "/api/deleteTrack";
    if (!query && !insert && !update && !remove)
        return {};
    std::lock_guard<std::mutex> lock(m_stateMutex);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (query) {
        const std::string id = params.GetChildValue("id");
        if (!id.empty()) {
            // The sample trip's records exist from the start, so they can be opened by id.
            (void)TrackBookOf("transport", "71001");
            for (const auto& [key, rows] : m_trackBooks)
                for (const TrackRow& row : rows)
                    if (row.at("id") == id)
                        AddTrackRow(items, row);
            return reply.ToJson();
        }
        const auto& rows = TrackBookOf(params.GetChildValue("order_type"), params.GetChildValue("order_id"));
        const size_t offset = static_cast<size_t>(std::max(0, std::atoi(params.GetChildValue("offset").c_str())));
        const int wanted = std::atoi(params.GetChildValue("rows").c_str());
        const size_t end = wanted > 0 ? std::min(rows.size(), offset + static_cast<size_t>(wanted)) : rows.size();
        for (size_t i = offset; i < end; ++i)
            AddTrackRow(items, rows[i]);
        return reply.ToJson();
    }
    const CAPPParamItem* posted = params.FindChild("items");
    if (posted == nullptr || posted->children.empty())
        return R"({"code":"400","msg":"no record"})";
    for (const auto& record : posted->children) {
        const std::string id = record->GetChildValue("id");
        if (insert) {
            TrackRow row;
            for (const auto& field : record->children)
                row[field->name] = field->value;
            row["id"] = std::to_string(m_nextTrackId++);
            row["op"] = "zhangsan";
            row["op_name"] = TrackText(u8"张三");
            row["site_name"] = TrackText(u8"杭州");
            TrackBookOf(row["order_type"], row["order_id"]).push_back(row);
            AddTrackRow(items, row);
            continue;
        }
        for (auto& [key, rows] : m_trackBooks) {
            for (auto row = rows.begin(); row != rows.end(); ++row) {
                if (row->at("id") != id)
                    continue;
                if (remove) {
                    AddTrackRow(items, {{"id", id}, {"is_deleted", "1"}});
                    rows.erase(row);
                } else {
                    for (const auto& field : record->children)
                        (*row)[field->name] = field->value;
                    AddTrackRow(items, *row);
                }
                break;
            }
        }
    }
    return reply.ToJson();
}
