// The expense claims entered on the branch's transports and the operating-expense sheets, both
// records of the store's "rz_transport_expense": a claim the entry form saves takes the
// transport's number, vehicle and driver from the stored transport; a sheet is numbered by the
// service and keeps its expense lines as records of their own, read back with it. Voiding,
// verifying and closing are steps of the flags' own life cycles; a write-off raises what is
// written off on a claim, never past what is still owed.
//
// Rules chosen where the program does not say (also in the closing note):
// - a sheet is numbered "YY" + yymmdd + serial, as the fleet's operating-expense claims are;
// - a sheet's amount is the sum of its stored lines; an update's lines are the sheet's lines
//   from then on (one sent with an id must be one of that sheet's), and a closed sheet takes no
//   update;
// - the dispatch records a sheet covers travel with it as sent;
// - a voided or closed claim is not written off, and the flags move one way at a time (voiding a
//   voided claim, verifying a verified one, reopening an open one is out of order).

#include "tests/support/FakeServiceTransportLists.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace transport_claims
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::U8;

// The sample claims, each on a sample transport.
struct ClaimSample {
    const char* id;
    const char* transport;
    const char* feeType;
    const char8_t* feeName;
    const char* price;
    const char* quantity;
    const char8_t* unit;
    const char* amount;
    const char8_t* claimant;
    const char* invalid;
    const char* verified;
    const char* closed;
};

const ClaimSample kClaimSamples[] = {
    {"88101", "86102", "road_toll", u8"高速通行费", "235", "1", u8"次", "235", u8"李长江", "0", "0", "0"},
    {"88102", "86102", "fuel_fee", u8"柴油", "7.45", "120", u8"升", "894", u8"李长江", "0", "1", "0"},
    {"88103", "86104", "parking_fee", u8"停车费", "20", "2", u8"次", "40", u8"孙立", "0", "0", "1"},
    {"88104", "86105", "lodging_fee", u8"住宿费", "150", "1", u8"晚", "150", u8"周海", "1", "0", "0"},
    {"88105", "86105", "road_toll", u8"高速通行费", "410", "1", u8"次", "410", u8"周海", "0", "0", "0"},
};

// The company's fee types the fleet's claim form adds from, with their units and usual prices:
// the service's own list, which no page of the program writes.
const struct {
    const char* id;
    const char* feeType;
    const char8_t* feeName;
    const char8_t* unit;
    const char* price;
} kGlobalFeeItems[] = {
    {"1601", "lodging_fee", u8"住宿费", u8"晚", "150"}, {"1602", "parking_fee", u8"停车费", u8"次", "20"},
    {"1603", "meal_fee", u8"餐费", u8"人", "30"},       {"1604", "handling_fee", u8"装卸费", u8"吨", "15.5"},
    {"1605", "road_toll", u8"高速通行费", u8"次", "0"},
};

// The flags' life cycles over the one table.
const StoreTable kClaimValidity = {"rz_transport_expense", "报销记录", nullptr, nullptr, "",
                                   "is_invalid",           nullptr,    {},      88201};
const StoreTable kClaimVerifications = {"rz_transport_expense", "报销记录", nullptr, nullptr, "",
                                        "is_verified",          nullptr,    {},      88201};
const StoreTable kClaimClosings = {
    "rz_transport_expense", "报销记录", nullptr, nullptr, "", "is_closed", nullptr, {}, 88201};

const std::vector<StoreStep> kClaimSteps = {
    {"/api/invalidTransportExpense", &kClaimValidity, {"0"}, "1"},
    {"/api/verifyTransportExpense", &kClaimVerifications, {"0"}, "1"},
    {"/api/unverifyTransportExpense", &kClaimVerifications, {"1"}, "0"},
    {"/api/closeTransportExpense", &kClaimClosings, {"0"}, "1"},
    {"/api/uncloseTransportExpense", &kClaimClosings, {"1"}, "0"},
};

bool IsSheet(const Record& record)
{
    return !Field(record, "number").empty();
}

std::vector<Record> LinesOf(FakeRecordStore& store, const std::string& sheetId)
{
    return store.Query(kOperatingExpenseLineRecords, {{"transport_expense_id", {sheetId}}});
}

// The record as the service sends it; a sheet with its lines under "DISPATCH_EXPENSE".
void WriteExpense(FakeRecordStore& store, const Record& record, CAPPParamItem& node)
{
    store.WriteRecord(record, node);
    if (!IsSheet(record))
        return;
    node.RemoveChildren("DISPATCH_EXPENSE");
    CAPPParamItem* lines = node.AddArray("DISPATCH_EXPENSE");
    for (const Record& line : LinesOf(store, Field(record, "id")))
        store.WriteRecord(line, *lines->AddObject("item"));
}

std::string ExpensesReply(FakeRecordStore& store, const std::vector<Record>& records, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& record : records)
        WriteExpense(store, record, *items->AddObject("item"));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// One page of the records that meet every condition the request names.
std::string QueryExpenses(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "transport_id", "fee_type", "claimant", "is_invalid"})
        if (const std::string wanted = params.GetChildValue(field); !wanted.empty())
            where.push_back({field, {wanted}});
    const store_replies::RequestedPage page = store_replies::PageOf(params);
    int total = 0;
    const std::vector<Record> found =
        store.Query(kTransportExpenseRecords, where, page.offset, page.count, &total);
    return ExpensesReply(store, found, total);
}

void SumLines(FakeRecordStore& store, const std::string& sheetId)
{
    INT64 total = 0;
    for (const Record& line : LinesOf(store, sheetId))
        total += ParseFixedPoint(Field(line, "amount"), 2);
    (void)store.Update(kTransportExpenseRecords, sheetId, Record{{"amount", FixedToString(total, 2)}});
}

// A sheet's lines as sent are fit to store: each with its fee type, one sent with an id one of
// the sheet's own.
std::string LinesRefusal(FakeRecordStore& store, const CAPPParamItem& sheet, const std::string& sheetId)
{
    const CAPPParamItem* lines = sheet.FindChild("DISPATCH_EXPENSE");
    for (size_t n = 0; lines != nullptr && n < lines->children.size(); ++n) {
        const CAPPParamItem& line = *lines->children[n];
        if (line.GetChildValue("fee_type").empty())
            return FakeRecordStore::MissingField(kOperatingExpenseLineRecords, "fee_type");
        const std::string lineId = line.GetChildValue("id");
        if (lineId.empty())
            continue;
        const std::optional<Record> held = store.Find(kOperatingExpenseLineRecords, lineId);
        if (!held || sheetId.empty() || Field(*held, "transport_expense_id") != sheetId)
            return FakeRecordStore::UnknownRecord(kOperatingExpenseLineRecords, lineId);
    }
    return {};
}

// The sheet's lines become those sent: a line sent with its id is changed, one without is
// added, a held one not sent is gone.
void KeepLines(FakeRecordStore& store, const CAPPParamItem& sheet, const std::string& sheetId)
{
    std::vector<std::string> kept;
    if (const CAPPParamItem* lines = sheet.FindChild("DISPATCH_EXPENSE"))
        for (const auto& line : lines->children) {
            Record fields = store_replies::FieldsOf(*line);
            const std::string lineId = fields["id"];
            fields.erase("id");
            fields.erase("iseq");
            fields["transport_expense_id"] = sheetId;
            if (lineId.empty()) {
                kept.push_back(
                    Field(*store.Insert(kOperatingExpenseLineRecords, *store_replies::NodeOf(fields)), "id"));
                continue;
            }
            (void)store.Update(kOperatingExpenseLineRecords, lineId, fields);
            kept.push_back(lineId);
        }
    for (const Record& held : LinesOf(store, sheetId))
        if (std::find(kept.begin(), kept.end(), Field(held, "id")) == kept.end())
            (void)store.Remove(kOperatingExpenseLineRecords, Field(held, "id"));
    SumLines(store, sheetId);
}

// The sheet's header as stored: what it sends, less its lines and what the service keeps.
std::unique_ptr<CAPPParamItem> HeaderOf(const CAPPParamItem& sheet)
{
    auto header = std::make_unique<CAPPParamItem>();
    header->CopyFrom(&sheet);
    header->name = "item";
    header->RemoveChildren("DISPATCH_EXPENSE");
    for (const char* kept : {"id", "number", "amount", "v_amount", "is_invalid", "is_verified"})
        header->RemoveChildren(kept);
    return header;
}

std::string InsertSheet(FakeRecordStore& store, const CAPPParamItem& sheet, Record* saved)
{
    if (std::string refused = LinesRefusal(store, sheet, std::string()); !refused.empty())
        return refused;
    std::unique_ptr<CAPPParamItem> header = HeaderOf(sheet);
    for (const auto& [field, value] : {std::pair{"v_amount", "0"}, {"is_invalid", "0"}, {"is_verified", "0"}})
        header->SetChildValue(field, value);
    if (header->GetChildValue("is_closed").empty())
        header->SetChildValue("is_closed", "0");
    std::string refusal;
    const std::optional<Record> stored = store.Insert(kOperatingExpenseSheets, *header, &refusal);
    if (!stored)
        return refusal;
    KeepLines(store, sheet, Field(*stored, "id"));
    *saved = *store.Find(kTransportExpenseRecords, Field(*stored, "id"));
    return {};
}

// A claim line of the entry form, on a transport the store holds.
std::string InsertClaim(FakeRecordStore& store, const CAPPParamItem& sent, Record* saved)
{
    const std::string transportId = sent.GetChildValue("transport_id");
    const std::optional<Record> transport = store.Find(kTransportRecords, transportId);
    if (!transport)
        return FakeRecordStore::UnknownRecord(kTransportRecords, transportId);
    Record fields = store_replies::FieldsOf(sent);
    fields.erase("id");
    for (const char* field : {"t_number", "vehicle_number", "driver_name"})
        if (const std::string value = Field(*transport, field); !value.empty())
            fields[field] = value;
    for (const auto& [field, value] :
         {std::pair{"v_amount", "0"}, {"is_invalid", "0"}, {"is_verified", "0"}, {"is_closed", "0"}})
        fields[field] = value;
    std::string refusal;
    const std::optional<Record> stored =
        store.Insert(kTransportExpenseRecords, *store_replies::NodeOf(fields), &refusal);
    if (!stored)
        return refusal;
    *saved = *stored;
    return {};
}

// What makes a sent record unfit to store, checked for all before any is written.
std::string InsertRefusal(FakeRecordStore& store, const CAPPParamItem& sent)
{
    const bool sheet = sent.GetChildValue("transport_id").empty() && sent.FindChild("op_name") != nullptr;
    const StoreTable& table = sheet ? kOperatingExpenseSheets : kTransportExpenseRecords;
    for (const char* field : table.required)
        if (sent.GetChildValue(field).empty())
            return FakeRecordStore::MissingField(table, field);
    if (sheet)
        return LinesRefusal(store, sent, std::string());
    const std::string transportId = sent.GetChildValue("transport_id");
    return store.Find(kTransportRecords, transportId)
               ? std::string()
               : FakeRecordStore::UnknownRecord(kTransportRecords, transportId);
}

// Each claim line of the entry form becomes a record of its own; a sheet is stored whole.
std::string InsertExpenses(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kTransportExpenseRecords, "items");
    for (const CAPPParamItem* item : sent)
        if (std::string refused = InsertRefusal(store, *item); !refused.empty())
            return refused;
    std::vector<Record> made;
    for (const CAPPParamItem* item : sent) {
        Record saved;
        const bool sheet =
            item->GetChildValue("transport_id").empty() && item->FindChild("op_name") != nullptr;
        if (std::string refused =
                sheet ? InsertSheet(store, *item, &saved) : InsertClaim(store, *item, &saved);
            !refused.empty())
            return refused;
        made.push_back(std::move(saved));
    }
    return ExpensesReply(store, made, static_cast<int>(made.size()));
}

// A stored sheet sent again: its header written over, its lines those it now carries.
std::string UpdateSheets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kTransportExpenseRecords, "items");
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kTransportExpenseRecords, "id");
        const std::optional<Record> held = store.Find(kTransportExpenseRecords, id);
        if (!held || !IsSheet(*held))
            return FakeRecordStore::UnknownRecord(kOperatingExpenseSheets, id);
        if (Field(*held, "is_closed") == "1")
            return FakeRecordStore::OutOfOrder(kOperatingExpenseSheets, Field(*held, "number"));
        if (std::string refused = LinesRefusal(store, *item, id); !refused.empty())
            return refused;
    }
    std::vector<Record> kept;
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("id");
        std::unique_ptr<CAPPParamItem> header = HeaderOf(*item);
        header->RemoveChildren("is_closed");
        (void)store.Update(kTransportExpenseRecords, id, *header);
        KeepLines(store, *item, id);
        kept.push_back(*store.Find(kTransportExpenseRecords, id));
    }
    return ExpensesReply(store, kept, static_cast<int>(kept.size()));
}

// Claims deleted whole, a sheet with its lines.
std::string DeleteExpenses(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kTransportExpenseRecords, "id");
    for (const std::string& id : ids)
        if (id.empty() || !store.Find(kTransportExpenseRecords, id))
            return FakeRecordStore::UnknownRecord(kTransportExpenseRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids) {
        for (const Record& line : LinesOf(store, id))
            (void)store.Remove(kOperatingExpenseLineRecords, Field(line, "id"));
        (void)store.Remove(kTransportExpenseRecords, id);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// A claim's amount written off in part or in full, never beyond what is still owed on it.
std::string WriteOffClaims(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kTransportExpenseRecords, "items");
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("bill_id");
        if (id.empty())
            return FakeRecordStore::MissingField(kTransportExpenseRecords, "bill_id");
        const std::optional<Record> claim = store.Find(kTransportExpenseRecords, id);
        if (!claim)
            return FakeRecordStore::UnknownRecord(kTransportExpenseRecords, id);
        if (Field(*claim, "is_invalid") == "1" || Field(*claim, "is_closed") == "1")
            return FakeRecordStore::OutOfOrder(kTransportExpenseRecords, id);
        const INT64 owed =
            ParseFixedPoint(Field(*claim, "amount"), 2) - ParseFixedPoint(Field(*claim, "v_amount"), 2);
        const INT64 amount = ParseFixedPoint(item->GetChildValue("amount"), 2);
        if (amount <= 0 || amount > owed)
            return store_replies::Declined(U8(u8"核销金额超出未核销金额"));
    }
    std::vector<Record> changed;
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("bill_id");
        const Record claim = *store.Find(kTransportExpenseRecords, id);
        const INT64 done =
            ParseFixedPoint(Field(claim, "v_amount"), 2) + ParseFixedPoint(item->GetChildValue("amount"), 2);
        (void)store.Update(kTransportExpenseRecords, id, Record{{"v_amount", FixedToString(done, 2)}});
        changed.push_back(*store.Find(kTransportExpenseRecords, id));
    }
    return ExpensesReply(store, changed, static_cast<int>(changed.size()));
}

// The valid, open claims with something still owed, for the batch write-off.
std::string UnpaidClaims(FakeRecordStore& store)
{
    std::vector<Record> owed;
    for (Record& claim :
         store.Query(kTransportExpenseRecords, {{"is_invalid", {"0", ""}}, {"is_closed", {"0", ""}}}))
        if (ParseFixedPoint(Field(claim, "amount"), 2) > ParseFixedPoint(Field(claim, "v_amount"), 2))
            owed.push_back(std::move(claim));
    return ExpensesReply(store, owed, static_cast<int>(owed.size()));
}

std::string GlobalFeeItems()
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& fee : kGlobalFeeItems) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", fee.id);
        item->AddChild("fee_type", fee.feeType);
        item->AddChild("fee_name", U8(fee.feeName));
        item->AddChild("name", U8(fee.feeName));
        item->AddChild("unit", U8(fee.unit));
        item->AddChild("price", fee.price);
    }
    reply.AddChild("total", std::to_string(std::size(kGlobalFeeItems)));
    return reply.ToJson();
}

} // namespace transport_claims

void SeedTransportExpenses(FakeRecordStore& store)
{
    using namespace transport_claims;
    std::vector<Record> samples;
    for (const ClaimSample& c : kClaimSamples) {
        const Record transport = store.Find(kTransportRecords, c.transport).value_or(Record{});
        samples.push_back({{"id", c.id},
                           {"transport_id", c.transport},
                           {"t_number", Field(transport, "t_number")},
                           {"vehicle_number", Field(transport, "vehicle_number")},
                           {"driver_name", Field(transport, "driver_name")},
                           {"fee_type", c.feeType},
                           {"fee_name", U8(c.feeName)},
                           {"price", c.price},
                           {"quantity", c.quantity},
                           {"unit", U8(c.unit)},
                           {"amount", c.amount},
                           {"v_amount", "0"},
                           {"claimant", U8(c.claimant)},
                           {"op_date", "2026-12-17 19:00:00"},
                           {"s_date", "2026-12-17"},
                           {"op_name", "demo"},
                           {"department_id", "7"},
                           {"department_name", U8(u8"杭州总部")},
                           {"is_invalid", c.invalid},
                           {"is_verified", c.verified},
                           {"is_closed", c.closed}});
    }
    store_replies::Adopt(store, kTransportExpenseRecords, samples);
}

std::string TransportListAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace transport_claims;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryTransportExpense")
        return QueryExpenses(store, params);
    if (path == "/api/insertTransportExpense")
        return InsertExpenses(store, params);
    if (path == "/api/updateTransportExpense")
        return UpdateSheets(store, params);
    if (path == "/api/deleteTransportExpense")
        return DeleteExpenses(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kClaimSteps, path))
        return store.Apply(*step, params);
    if (path == "/api/verificationTransportExpense")
        return WriteOffClaims(store, params);
    if (path == "/api/queryRZTransportExpenseUnpay")
        return UnpaidClaims(store);
    if (path == "/api/queryGlobalFeeItem")
        return GlobalFeeItems();
    return {};
}
