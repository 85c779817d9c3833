// The waybill chain on the record store. A waybill saved at 开单 is stored with the number the
// service gives it, waiting to be accepted, with its receipt beside it; 运单管理 lists the stored
// waybills, its state actions move them as the life cycle below allows, and 回单管理 lists and
// moves the stored receipts. Where the program does not say which states an action may leave,
// the plain reading is taken: an action leaves the state its undoing action gives.

#include "tests/support/FakeServiceWaybillChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTransportChain.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace
{

const std::vector<StoreStep> kWaybillSteps = {
    // An accepted waybill stands in the departure warehouse until it is loaded.
    {"/api/acceptRZSOrder", &kWaybillRecords, {"waiting_accept"}, "waiting", {{"wms", "depart"}}},
    {"/api/unacceptRZSOrder",
     &kWaybillRecords,
     {"waiting", "waiting_pickup"},
     "waiting_accept",
     {{"wms", ""}}},
    {"/api/rejectRZSOrder", &kWaybillRecords, {"waiting_accept"}, "rejected"},
    {"/api/lockRZSOrder", &kWaybillRecords, {}, nullptr, {{"is_locked", "1"}}},
    {"/api/unlockRZSOrder", &kWaybillRecords, {}, nullptr, {{"is_locked", "0"}}},
    {"/api/markRZSOrder", &kWaybillRecords, {}, nullptr, {{"is_marked", "1"}}},
    {"/api/unmarkRZSOrder", &kWaybillRecords, {}, nullptr, {{"is_marked", "0"}}},
    {"/api/clearSOrderIFError", &kWaybillRecords, {}, nullptr, {{"if_err", "0"}}},
};

// A receipt is signed once: signing a signed receipt is refused, and so is every step taken
// from a state it does not leave.
const std::vector<StoreStep> kStoredReceiptSteps = {
    {"/api/signedRZSOrderReceipt",
     &kReceiptRecords,
     {"waiting"},
     "signed",
     {{"receipt_signer", "$sent:receipt_signer"},
      {"receipt_signer_idnumber", "$sent:receipt_signer_idnumber"},
      {"number_of_signed", "$sent:number_of_op"}}},
    {"/api/unsignedRZSOrderReceipt", &kReceiptRecords, {"signed"}, "waiting", {{"number_of_signed", "0"}}},
    // The program takes back any receipt not yet taken back or returned, a waiting one too.
    {"/api/recvedRZSOrderReceipt", &kReceiptRecords, {"", "waiting", "signed", "sent", "handin"}, "recved"},
    {"/api/unrecvedRZSOrderReceipt", &kReceiptRecords, {"recved"}, "signed"},
    {"/api/returnedRZSOrderReceipt", &kReceiptRecords, {"recved"}, "returned"},
    {"/api/unreturnedRZSOrderReceipt", &kReceiptRecords, {"returned"}, "recved"},
    {"/api/signedSentRZSOrderReceipt", &kReceiptRecords, {"waiting"}, "sent"},
    {"/api/unsignedSentRZSOrderReceipt", &kReceiptRecords, {"sent"}, "waiting"},
    {"/api/handedReceipt", &kReceiptRecords, {"signed"}, "handin"},
    {"/api/unhandedReceipt", &kReceiptRecords, {"handin"}, "signed"},
    {"/api/verifyRZSOrderReceipt", &kReceiptRecords, {}, nullptr, {{"is_receipt_verified", "1"}}},
    {"/api/unverifyRZSOrderReceipt", &kReceiptRecords, {}, nullptr, {{"is_receipt_verified", "0"}}},
    // The distribution centre signs for the same receipts, and sends on the signed and handed in.
    {"/api/signedDCSOrderReceipt",
     &kReceiptRecords,
     {"", "waiting"},
     "signed",
     {{"receipt_signer", "$sent:receipt_signer"},
      {"receipt_signer_idnumber", "$sent:receipt_signer_idnumber"},
      {"number_of_signed", "$sent:number_of_op"}}},
    {"/api/unsignedDCSOrderReceipt", &kReceiptRecords, {"signed"}, "waiting", {{"number_of_signed", "0"}}},
    {"/api/sentDCSOrderReceipt", &kReceiptRecords, {"signed", "handin"}, "sent"},
    {"/api/unsentDCSOrderReceipt", &kReceiptRecords, {"sent"}, "handin"},
};

// The tracking events of the steps 查货 shows: what each says of the waybills it moved.
struct TrackedStep {
    const char* path;
    const char* type;
    const char8_t* text;
    const char* sentField; // a field of the request the text ends with, or null
};

const TrackedStep kTrackedSteps[] = {
    {"/api/acceptRZSOrder", "track", u8"已受理，待发运", nullptr},
    {"/api/unacceptRZSOrder", "track", u8"已退回受理", nullptr},
    {"/api/rejectRZSOrder", "track", u8"已拒绝受理", nullptr},
    {"/api/signedRZSOrderReceipt", "signed", u8"回单已签收，签收人", "receipt_signer"},
};

// A step taken: each record the answer names gets the step's event.
void TrackStep(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params,
               const std::string& answer)
{
    const auto step = std::find_if(std::begin(kTrackedSteps), std::end(kTrackedSteps),
                                   [&](const TrackedStep& each) { return path == each.path; });
    if (step == std::end(kTrackedSteps))
        return;
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    const CAPPParamItem* items = reply.FindChild("items");
    if (reply.GetChildValue("code") != "0" || items == nullptr)
        return;
    const CAPPParamItem* sentItems = params.FindChild("items");
    for (const auto& item : items->children) {
        std::string text = reinterpret_cast<const char*>(step->text);
        if (step->sentField != nullptr) {
            const CAPPParamItem* sent =
                sentItems != nullptr ? sentItems->FindChildWhere("id", item->GetChildValue("id")) : nullptr;
            text += (sent != nullptr ? *sent : params).GetChildValue(step->sentField);
        }
        TrackWaybill(store, item->GetChildValue("id"), step->type, text);
    }
}

// The waybill fields its receipt shows.
constexpr const char* kReceiptFields[] = {
    "number",
    "accept_date",
    "department_id",
    "consignor_name",
    "consignor_phone",
    "consignor_contact",
    "consignor_address",
    "consignee_name",
    "consignee_phone",
    "consignee_contact",
    "consignee_address",
    "dest_station",
    "goods_name",
    "package_name",
    "piece",
    "weight",
    "volume",
    "number_of_receipt",
    "receipt_descr",
    "collect",
    "collection_fee",
    "remark",
};

// The receipt's fields a waybill's record shows as the receipt has them now.
constexpr const char* kReceiptStateFields[] = {
    "receipt_state",    "receipt_signer",     "receipt_signer_idnumber", "number_of_signed",
    "number_of_recved", "number_of_returned", "is_receipt_verified"};

// The editor's own saves carry no "iseq" on the waybill; offline uploads do, and are taken by
// the upload ledger.
bool IsEditorSave(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() &&
           items->children.front()->GetChildValue("iseq").empty();
}

// The header fields that sum up a waybill's goods lines.
constexpr const char* kGoodsSummaryFields[] = {"goods_name", "package_name", "piece", "weight", "volume"};
// The places the summed pieces, weight and volume keep (the lines' volumes have three).
constexpr int kGoodsSummaryDecimals = 4;

// The service keeps a waybill's goods in its header too, as its lists show them: the names and
// packages of the lines, each once, joined by "/", and the pieces, weight and volume summed.
void SummarizeGoods(CAPPParamItem& waybill)
{
    const CAPPParamItem* lines = waybill.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    if (lines == nullptr || lines->children.empty())
        return;
    const auto joined = [lines](const char* field) {
        std::vector<std::string> seen;
        std::string text;
        for (const auto& line : lines->children) {
            const std::string value = line->GetChildValue(field);
            if (value.empty() || std::find(seen.begin(), seen.end(), value) != seen.end())
                continue;
            seen.push_back(value);
            text += (text.empty() ? "" : "/") + value;
        }
        return text;
    };
    // Summed exactly: a weight of 12345.67 kg stays 12345.67, not six digits of a double.
    const auto summed = [lines](const char* field) {
        INT64 total = 0;
        for (const auto& line : lines->children)
            total += ParseFixedPoint(line->GetChildValue(field), kGoodsSummaryDecimals);
        return FixedToString(total, kGoodsSummaryDecimals);
    };
    for (const char* field : {"goods_name", "package_name"})
        if (waybill.GetChildValue(field).empty())
            waybill.SetChildValue(field, joined(field));
    for (const char* field : {"piece", "weight", "volume"})
        if (waybill.GetChildValue(field).empty())
            waybill.SetChildValue(field, summed(field));
}

std::string SaveNewWaybills(FakeRecordStore& store, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& sent : params.FindChild("items")->children) {
        std::string refusal;
        const std::optional<FakeRecordStore::Record> stored = StoreNewWaybill(store, *sent, &refusal);
        if (!stored)
            return refusal;
        CAPPParamItem* item = saved->AddObject("item");
        store.WriteRecord(*stored, *item);
        item->SetChildValue("company_id", "1001");
    }
    return reply.ToJson();
}

// The goods lines a change leaves on a held waybill: a sent line takes the place of the held one
// with its id, or without an id of the one with its sequence number (or takes it away when sent
// as deleted); any other line is new.
void MergeGoodsLines(const CAPPParamItem* held, const CAPPParamItem& sent, CAPPParamItem& merged)
{
    if (held != nullptr)
        merged.AppendCopiesOf(held);
    for (const auto& line : sent.children) {
        const std::string id = line->GetChildValue("id");
        const std::string seq = line->GetChildValue("iseq");
        if (!id.empty())
            (void)merged.RemoveChildWhere("id", id);
        else if (!seq.empty())
            (void)merged.RemoveChildWhere("iseq", seq);
        if (line->GetChildValue("is_deleted") != "1")
            merged.AppendCopy(line.get());
    }
}

// A changed waybill as the service keeps it: its goods lines merged with the held ones and, when
// lines were sent, the header's goods summary made again from them, whatever summary the change
// carried from before.
void RestateGoods(FakeRecordStore& store, const std::string& id, const CAPPParamItem& sent,
                  CAPPParamItem& kept)
{
    kept.CopyFrom(&sent);
    const CAPPParamItem* lines = sent.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    if (lines == nullptr)
        return;
    CAPPParamItem held;
    if (const std::optional<FakeRecordStore::Record> record = store.Find(kWaybillRecords, id))
        store.WriteRecord(*record, held);
    kept.RemoveChildren("RZ_SHIPPING_ORDER_GOODS_LIST");
    CAPPParamItem* merged = kept.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
    MergeGoodsLines(held.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST"), *lines, *merged);
    for (const char* field : kGoodsSummaryFields)
        kept.RemoveChildren(field);
    SummarizeGoods(kept);
}

std::string UpdateWaybills(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kWaybillRecords, "items");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& waybill : items->children) {
        const std::string id = waybill->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kWaybillRecords, "id");
        CAPPParamItem named;
        named.AddChild("id", id);
        (void)RequestedWaybill(store, named);
        CAPPParamItem kept;
        RestateGoods(store, id, *waybill, kept);
        if (!store.Update(kWaybillRecords, id, kept))
            return FakeRecordStore::UnknownRecord(kWaybillRecords, id);
        CAPPParamItem* item = saved->AddObject("item");
        store.WriteRecord(*store.Find(kWaybillRecords, id), *item);
    }
    return reply.ToJson();
}

std::vector<FakeRecordStore::Condition> ConditionsOf(const CAPPParamItem& params,
                                                     std::initializer_list<const char*> keys)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* key : keys)
        if (const std::string value = params.GetChildValue(key); !value.empty())
            where.push_back({key, {value}});
    return where;
}

int ListNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// The waybill is of the request's days: its acceptance day lies in the sent range. Rule chosen:
// the days narrow the waybills the store took (entered or uploaded); the samples, kept from before
// the day began, are of every range, so that no list loses them as the calendar goes on.
bool AcceptedInRange(const FakeRecordStore::Record& waybill, const CAPPParamItem& params)
{
    const auto day = waybill.find("accept_date");
    if (!IsSavedHere(waybill.at("id")) || day == waybill.end() || day->second.empty())
        return true;
    const std::string accepted = day->second.substr(0, 10);
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || accepted >= from) && (to.empty() || accepted <= to);
}

// The waybill is of the sent branch, or of one of the branches sent joined by "|" (as a document
// chooser asks over every branch of the account). Rule chosen: the head office (7) sees every
// branch's waybills.
bool OfBranch(const FakeRecordStore::Record& waybill, const CAPPParamItem& params)
{
    const std::string wanted = params.GetChildValue("department_id");
    const auto held = waybill.find("department_id");
    if (wanted.empty())
        return true;
    for (size_t from = 0; from <= wanted.size();) {
        const size_t bar = std::min(wanted.find('|', from), wanted.size());
        const std::string branch = wanted.substr(from, bar - from);
        if (branch == "7" || (held != waybill.end() && held->second == branch))
            return true;
        from = bar + 1;
    }
    return false;
}

// The sent text is the waybill's field, or a part of it unless the request asks strictly.
bool HoldsText(const FakeRecordStore::Record& waybill, const CAPPParamItem& params, const char* field)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty())
        return true;
    const auto held = waybill.find(field);
    if (held == waybill.end())
        return false;
    return params.GetChildValue("strict") == "1" ? held->second == wanted
                                                 : held->second.find(wanted) != std::string::npos;
}

// The waybill stands in the sent warehouse. Rule chosen: a waybill kept without a warehouse (a
// branch's waybill entered or uploaded without one) is in every warehouse of its branch.
bool InWarehouse(const FakeRecordStore::Record& waybill, const CAPPParamItem& params)
{
    const std::string wanted = params.GetChildValue("warehouse_id");
    const auto held = waybill.find("warehouse_id");
    return wanted.empty() || held == waybill.end() || held->second.empty() || held->second == wanted;
}

// 查货's query bar: each box sent is a part of one of the waybill's fields.
struct SearchField {
    const char* sent;
    std::vector<std::string> fields;
};

const SearchField kSearchFields[] = {
    {"number", {"number"}},
    {"consignor_all", {"consignor_name", "consignor_contact"}},
    {"consignor_phone", {"consignor_phone"}},
    {"consignee_all", {"consignee_name", "consignee_contact"}},
    {"consignee_phone", {"consignee_phone"}},
    {"dest_station", {"dest_station"}},
    // Set by the service for a customer's own login, never sent by a page.
    {"own_consignor_name", {"consignor_name"}},
};

bool Searched(const FakeRecordStore::Record& waybill, const CAPPParamItem& params, const SearchField& search)
{
    const std::string wanted = params.GetChildValue(search.sent);
    if (wanted.empty())
        return true;
    return std::any_of(search.fields.begin(), search.fields.end(), [&](const std::string& field) {
        const auto held = waybill.find(field);
        return held != waybill.end() && held->second.find(wanted) != std::string::npos;
    });
}

// The fields of a transport order a waybill's leg on it shows.
constexpr const char* kLegFields[] = {"id",
                                      "number",
                                      "transport_type",
                                      "transport_order_state",
                                      "dispatch_station_name",
                                      "dest_station_name",
                                      "vehicle_number",
                                      "driver_name",
                                      "driver_phone",
                                      "dispatch_time",
                                      "arrived_time",
                                      "total_fee",
                                      "carrier_name",
                                      "carrier_phone"};

} // namespace

bool IsSavedHere(const std::string& id)
{
    return !id.empty() && std::atoi(id.c_str()) >= kWaybillRecords.firstId;
}

// The editor's own samples hold waybills no list of the branch shows (opened from other pages'
// rows); the service holds them too, so the store takes one in when it is first asked for by its
// id or number, or searched for, which keeps the lists as they were before the day began: the
// sample of field's value, or (field null) every one.
static void AdoptEditorSample(FakeRecordStore& store, const char* field, const std::string& value)
{
    const std::string sample =
        field != nullptr ? FakeService::PagedFixture("waybill_editor_records.json", 0, 1, {{field, value}})
                         : FakeService::FixtureText("waybill_editor_records.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, sample.c_str(), static_cast<int>(sample.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items"))
        for (const auto& item : items->children)
            (void)store.Adopt(kWaybillRecords, *item);
}

void HoldEditorSamples(FakeRecordStore& store)
{
    AdoptEditorSample(store, nullptr, {});
}

std::optional<FakeRecordStore::Record> RequestedWaybill(FakeRecordStore& store, const CAPPParamItem& params)
{
    if (const std::string id = params.GetChildValue("id"); !id.empty()) {
        if (std::optional<FakeRecordStore::Record> held = store.Find(kWaybillRecords, id))
            return held;
        AdoptEditorSample(store, "id", id);
        return store.Find(kWaybillRecords, id);
    }
    const std::string number = params.GetChildValue("number");
    if (number.empty())
        return std::nullopt;
    std::vector<FakeRecordStore::Record> found = store.Query(kWaybillRecords, {{"number", {number}}}, 0, 1);
    if (found.empty()) {
        AdoptEditorSample(store, "number", number);
        found = store.Query(kWaybillRecords, {{"number", {number}}}, 0, 1);
    }
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

void ShowReceiptState(FakeRecordStore& store, const std::string& waybillId, CAPPParamItem& node)
{
    if (const std::optional<FakeRecordStore::Record> receipt = store.Find(kReceiptRecords, waybillId))
        for (const char* field : kReceiptStateFields)
            if (const auto value = receipt->find(field); value != receipt->end() && !value->second.empty())
                node.SetChildValue(field, value->second);
}

void SeedWholeWaybills(FakeRecordStore& store)
{
    const std::string text = FakeService::FixtureText("waybill_editor_records.json");
    CAPPParamItem sample;
    (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = sample.FindChild("items");
    if (items == nullptr)
        return;
    // A listed sample and its whole record are one waybill: the whole record's fields stand, the
    // list's own columns (its destination branch, its sequence) stay beside them. A held waybill
    // with its goods lines is whole already (a kept demo store's, perhaps changed): it stays.
    for (const auto& item : items->children) {
        const std::optional<FakeRecordStore::Record> held =
            store.Find(kWaybillRecords, item->GetChildValue("id"));
        if (!held)
            continue;
        CAPPParamItem whole;
        store.WriteRecord(*held, whole);
        if (whole.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST") == nullptr)
            (void)store.Update(kWaybillRecords, item->GetChildValue("id"), *item);
    }
}

std::optional<FakeRecordStore::Record> StoreNewWaybill(FakeRecordStore& store, const CAPPParamItem& sent,
                                                       std::string* refusal)
{
    CAPPParamItem waybill;
    waybill.CopyFrom(&sent);
    SummarizeGoods(waybill);
    const std::optional<FakeRecordStore::Record> stored = store.Insert(kWaybillRecords, waybill, refusal);
    if (!stored)
        return std::nullopt;
    // The service keeps the waybill's receipt beside it, waiting to be signed.
    CAPPParamItem receipt;
    receipt.AddChild("id", stored->at("id"));
    for (const char* field : kReceiptFields)
        if (const auto value = stored->find(field); value != stored->end())
            receipt.AddChild(field, value->second);
    (void)store.Insert(kReceiptRecords, receipt);
    TrackWaybill(store, stored->at("id"), "track", reinterpret_cast<const char*>(u8"已开单，待受理"));
    return stored;
}

std::string WaybillSaveAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    if ((path == "/api/insertRZSOrder" || path == "/api/supplementRZSOrder") && IsEditorSave(params))
        return SaveNewWaybills(store, params);
    if (path == "/api/updateRZSOrder")
        return UpdateWaybills(store, params);
    // A waybill saved here, re-read by the list or opened in the editor, as stored.
    const std::string id = params.GetChildValue("id");
    if ((path == "/api/queryRZSOrder" || path == "/api/queryDCSOrder") && IsSavedHere(id))
        if (const std::optional<FakeRecordStore::Record> held = store.Find(kWaybillRecords, id)) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            reply.AddChild("total", "1");
            CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
            store.WriteRecord(*held, *item);
            item->SetChildValue("company_id", "1001");
            return reply.ToJson();
        }
    return {};
}

void AddStoredLegs(FakeRecordStore& store, const std::string& waybillId, CAPPParamItem& waybill)
{
    const std::vector<FakeRecordStore::Record> rows =
        store.Query(kTransportOrderGoodsRecords, {{"shipping_order_id", {waybillId}}});
    CAPPParamItem* legs = waybill.FindChild("TRANSPORT_LIST");
    for (const FakeRecordStore::Record& row : rows) {
        const auto orderId = row.find("transport_order_id");
        const std::optional<FakeRecordStore::Record> order =
            orderId != row.end() ? store.Find(kTransportOrderRecords, orderId->second) : std::nullopt;
        if (!order)
            continue;
        if (legs == nullptr)
            legs = waybill.AddArray("TRANSPORT_LIST");
        CAPPParamItem* leg = legs->AddObject("item");
        for (const char* field : kLegFields)
            if (const auto value = order->find(field); value != order->end() && !value->second.empty())
                leg->AddChild(field, value->second);
    }
}

// 查货's search: the waybills whose fields hold what the query bar sent, paged as asked. Rule
// chosen: the search runs over every branch's waybills, as 查货 finds a waybill wherever it is
// (the page marks one of another branch); the sent branch does not narrow it.
std::string WaybillSearchAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryRZShippingOrder")
        return {};
    FakeRecordStore& store = service.RecordStore();
    // The search is where the editor's own samples are found first: the store takes them in.
    AdoptEditorSample(store, nullptr, {});
    std::vector<std::string> columns = {"id"};
    for (const SearchField& search : kSearchFields)
        columns.insert(columns.end(), search.fields.begin(), search.fields.end());
    std::vector<std::string> kept;
    for (const FakeRecordStore::Record& waybill : store.Query(kWaybillRecords, {}, 0, 0, nullptr, columns))
        if (std::all_of(std::begin(kSearchFields), std::end(kSearchFields),
                        [&](const SearchField& search) { return Searched(waybill, params, search); }))
            kept.push_back(waybill.at("id"));
    const int total = static_cast<int>(kept.size());
    const int offset = std::clamp(ListNumber(params, "offset"), 0, total);
    const int rows = ListNumber(params, "rows");
    const int end = rows > 0 ? std::min(total, offset + rows) : total;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (offset < end)
        for (const FakeRecordStore::Record& waybill :
             store.Query(kWaybillRecords, {{"id", {kept.begin() + offset, kept.begin() + end}}})) {
            CAPPParamItem* item = items->AddObject("item");
            store.WriteRecord(waybill, *item);
            ShowReceiptState(store, waybill.at("id"), *item);
        }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(end - offset));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

std::string WaybillChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryRZSOrder" && params.GetChildValue("site_type") == "origin")
        return WaybillListAnswer(store, path, params);
    if (path == "/api/queryRZSOrderReceipt")
        return store.ListReply(kReceiptRecords, ConditionsOf(params, {"id"}), ListNumber(params, "offset"),
                               ListNumber(params, "rows"));
    const StoreStep* step = FakeRecordStore::StepOf(kWaybillSteps, path);
    if (step == nullptr)
        step = FakeRecordStore::StepOf(kStoredReceiptSteps, path);
    if (step == nullptr)
        return {};
    std::string answer = store.Apply(*step, params);
    TrackStep(store, path, params, answer);
    return answer;
}

std::string WaybillListAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryRZSOrder")
        return {};
    // The narrowing reads only the fields it tests, and only the page's waybills are read whole: a
    // sheet that pages through thousands of waybills asks for every page.
    const std::vector<FakeRecordStore::Record> held = store.Query(
        kWaybillRecords,
        ConditionsOf(params, {"id", "shipping_order_state", "is_invalid", "transport_order_id",
                              "transfer_order_id", "drayage_order_id", "dest_station"}),
        0, 0, nullptr, {"id", "accept_date", "department_id", "warehouse_id", "number", "consignor_name"});
    std::vector<std::string> kept;
    for (const FakeRecordStore::Record& waybill : held)
        if (OfBranch(waybill, params) && AcceptedInRange(waybill, params) && InWarehouse(waybill, params) &&
            HoldsText(waybill, params, "number") && HoldsText(waybill, params, "consignor_name"))
            kept.push_back(waybill.at("id"));
    const int total = static_cast<int>(kept.size());
    const int offset = std::clamp(ListNumber(params, "offset"), 0, total);
    const int rows = ListNumber(params, "rows");
    const int end = rows > 0 ? std::min(total, offset + rows) : total;
    const std::vector<FakeRecordStore::Record> page =
        offset < end ? store.Query(kWaybillRecords, {{"id", {kept.begin() + offset, kept.begin() + end}}})
                     : std::vector<FakeRecordStore::Record>{};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(end - offset));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (const FakeRecordStore::Record& waybill : page) {
        CAPPParamItem* row = items->AddObject("item");
        store.WriteRecord(waybill, *row);
        // The receipt's state is the receipt book's, which 回单管理 reads: both show one state.
        const std::optional<FakeRecordStore::Record> receipt = store.Find(kReceiptRecords, waybill.at("id"));
        if (receipt && receipt->count("receipt_state") != 0)
            row->SetChildValue("receipt_state", receipt->at("receipt_state"));
    }
    return reply.ToJson();
}
