// The service's answers to the write-off pages on the record store: the fees and whole documents
// closed and reopened by the list pages and deposits returned, each a step of the stored record
// answered with what it set; the documents the single write-off reads by id (the samples of
// "writeoff_documents.json", each under the query path it is read by), written off and closed
// whole, and the write-off records' pages, listed and voided.
//
// A write-off of a document changes the stored document: what its fee has verified ("v_<fee>")
// grows by the amount and what is open ("n_<fee>", where it keeps it) falls, in every view of it;
// each is booked once among the write-off records. Refused as the service refuses: an item
// without its document, fee or amount (400), a document the store does not hold (404), a fee with
// nothing left open or an amount beyond it (409); one refused item refuses the request.
//
// Rules chosen where the program does not say: the two views of one document (the waybill read
// for its collection, the transport order read as it comes in) are one document, written off and
// closed together; reopening needs a closed document; a voided record is not voided again.
//
// Each write-off is also a record of its 核销记录 page (StoreWriteOffRecords.h) with the document's
// number and the amount; voiding it there gives the amount back to the document.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceFinanceLookups.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"
#include "tests/support/StoreWriteOffRecords.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::U8;

// The single write-off's documents: one record a view, its document's id under "document_id".
const StoreTable kWriteOffDocumentRecords = {
    "rz_verification_document",    "单据", nullptr, nullptr, "", nullptr, nullptr,
    {"document_id", "query_path"}, 1};

// The write-off booked under the program's table name it names: the paths writing off the single
// write-off's documents apart from the list pages.
struct DocumentPath {
    const char* writeOff;
    const char* table;
};

const DocumentPath kDocumentPaths[] = {
    {"/api/verificationCollection", "RZ_SHIPPING_ORDER"},
    {"/api/verificationRCollect", "RZ_TRANSPORT_ORDER"},
    {"/api/insertRZSOrderVerification", "RZ_SHIPPING_ORDER"},
    {"/api/insertRZTransportOrderVerification", "RZ_TRANSPORT_ORDER"},
    {"/api/insertRZTransferOrderVerification", "RZ_TRANSFER_ORDER"},
    {"/api/insertRZDrayageOrderVerification", "RZ_DRAYAGE_ORDER"},
    {"/api/v1/insertRZDrayageVerification", "RZ_DRAYAGE_ORDER_RELATE_GOODS"},
    {"/api/insertRZDistributionVerification", "RZ_DISTRIBUTION_FEE"},
    {"/api/insertDispatchVerification", "DISPATCH"},
    {"/api/v1/wms/order/verification", "WMS_ORDER"},
    {"/api/verificationRZTOrder", "RZ_T_ORDER"},
    {"/api/verificationRZTOrderExpense", "RZ_T_ORDER_EXPENSE"},
    {"/api/verificationTransportExpense", "RZ_TRANSPORT_EXPENSE"},
    {"/api/v1/verificationExpense", "RZ_EXPENSE"},
    {"/api/verificationExpense", "DISPATCH_EXPENSE"},
};

const char* TableOfPath(const std::string& path)
{
    for (const DocumentPath& entry : kDocumentPaths)
        if (path == entry.writeOff)
            return entry.table;
    return nullptr;
}

// The sample documents, read once into the store.
void SeedDocuments(FakeRecordStore& store)
{
    if (!store.Query(kWriteOffDocumentRecords, {}, 0, 1).empty())
        return;
    const std::string text = FakeService::FixtureText("writeoff_documents.json");
    CAPPParamItem documents;
    (void)ParseJsonText(&documents, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = documents.FindChild("items"))
        for (const auto& document : items->children) {
            Record fields = store_replies::FieldsOf(*document);
            fields["document_id"] = fields["id"];
            fields["query_path"] = fields["_path"];
            fields.erase("id");
            fields.erase("_path");
            (void)store.Insert(kWriteOffDocumentRecords, *store_replies::NodeOf(fields));
        }
}

// Every view of the document.
std::vector<Record> ViewsOf(FakeRecordStore& store, const std::string& id)
{
    SeedDocuments(store);
    return id.empty() ? std::vector<Record>{}
                      : store.Query(kWriteOffDocumentRecords, {{"document_id", {id}}});
}

// The document as its page reads it: its own id, no word of the store's.
void WriteDocument(const Record& view, CAPPParamItem& node)
{
    for (const auto& [field, value] : view)
        if (field != "id" && field != "document_id" && field != "query_path")
            node.AddChild(field, value);
    node.SetChildValue("id", Field(view, "document_id"));
}

std::string DocumentReply(const std::vector<Record>& views)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& view : views)
        WriteDocument(view, *items->AddObject("item"));
    return reply.ToJson();
}

void BookDocument(FakeRecordStore& store, const std::string& table, const std::string& id,
                  const std::string& fee, const std::string& amount)
{
    BookStatement(store, table, id, fee, amount, "document");
}

// A condition of a list query, wherever the query carries it; empty when it is not there.
std::string QueryCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = QueryCondition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

// A voided write-off's amount is open on its document again, in every view carrying the fee.
void GiveBack(FakeRecordStore& store, const StoreTable& table, const Record& record)
{
    if (!GiveBackWriteOff(store, table, record))
        return; // a record of the day before the store, written off elsewhere
    BookStatement(store, Field(record, "bill_type"), Field(record, "bill_id"), Field(record, "fee_type"),
                  Field(record, "amount"), "void");
}

struct RecordPaths {
    const char* query;
    const char* invalid;
    const StoreTable* table;
};

const RecordPaths kRecordPaths[] = {
    {"/api/queryRZVerification", "/api/invalidRZVerification", &kWriteOffRecordRecords},
    {"/api/v1/verification/query", "/api/v1/verification/invalid", &kWriteOffRecordV1Records},
};

// Voids the named records, each held and not voided yet, or none.
std::string VoidRecords(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::Refusal("400", U8(u8"没有核销记录"));
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(
                table, Field(*held, "s_number").empty() ? id : Field(*held, "s_number"));
    }
    std::vector<Record> voided;
    for (const std::string& id : ids) {
        GiveBack(store, table, *store.Find(table, id));
        (void)store.Update(table, id, Record{{"is_invalid", "1"}});
        voided.push_back({{"id", id}, {"is_invalid", "1"}});
    }
    return store_replies::RowsReply(voided, 0, 0);
}

std::string ListRecords(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    // The bar's state, document type and fee type, each exactly as chosen.
    for (const char* field : {"is_invalid", "bill_type", "fee_type"})
        if (const std::string chosen = QueryCondition(params, field); !chosen.empty())
            where.push_back({field, {chosen}});
    // One document's records (a statement's or an order's, of the kind sent): those its write-offs
    // made. Rule chosen: a kind left empty narrows by the id alone.
    std::string document = params.GetChildValue("statement_order_id");
    if (document.empty())
        document = params.GetChildValue("order_id");
    if (!document.empty())
        where.push_back({"bill_id", {document}});
    if (const std::string kind = params.GetChildValue("order_type"); !document.empty() && !kind.empty())
        where.push_back({"bill_type", {WriteOffKindOf(kind)}});
    const int offset = std::max(0, store_replies::NumberOf(params, "offset"));
    int total = 0;
    const std::vector<Record> rows =
        store.Query(table, where, offset, store_replies::NumberOf(params, "rows"), &total);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& row : rows)
        store.WriteRecord(row, *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// A closing of one fee or of a whole document, or a deposit's return, as a step of the stored
// record: the flag it moves (none: the fee's own, "is_<fee>_closed"), which way, and the tables
// whose records it moves, looked in in their order. A fee named with a statement's table name is
// looked for among that kind's statements first. The write-off lists' own documents and the
// centre's collected fees are closed by their own answers before these.
struct ClosingStep {
    const char* path;
    const char* flag;
    bool closes;
    std::vector<const StoreTable*> tables;
};

const std::vector<ClosingStep>& ClosingSteps()
{
    static const std::vector<ClosingStep> steps = {
        {"/api/closeFee", nullptr, true, {&kFinanceVerificationRecords}},
        {"/api/uncloseFee", nullptr, false, {&kFinanceVerificationRecords}},
        // 到车记录's collect freight of the truck coming in.
        {"/api/closeRCollect", nullptr, true, {&kTransportOrderRecords}},
        {"/api/uncloseRCollect", nullptr, false, {&kTransportOrderRecords}},
        {"/api/closeRZShippingOrder", "is_closed", true, {&kWaybillRecords, &kFinanceVerificationRecords}},
        {"/api/uncloseRZShippingOrder", "is_closed", false, {&kWaybillRecords, &kFinanceVerificationRecords}},
        {"/api/closeRZTransportOrder",
         "is_closed",
         true,
         {&kTransportOrderRecords, &kFinanceVerificationRecords}},
        {"/api/uncloseRZTransportOrder",
         "is_closed",
         false,
         {&kTransportOrderRecords, &kFinanceVerificationRecords}},
        {"/api/closeRZTransportOrderDeposit",
         "is_deposit_closed",
         true,
         {&kTransportOrderRecords, &kFinanceVerificationRecords}},
        {"/api/uncloseRZTransportOrderDeposit",
         "is_deposit_closed",
         false,
         {&kTransportOrderRecords, &kFinanceVerificationRecords}},
        {"/api/closeRZTransportOrderMDeposit",
         "is_consumable_deposit_closed",
         true,
         {&kTransportOrderRecords, &kFinanceVerificationRecords}},
        {"/api/uncloseRZTransportOrderMDeposit",
         "is_consumable_deposit_closed",
         false,
         {&kTransportOrderRecords, &kFinanceVerificationRecords}},
    };
    return steps;
}

// The records a fee's table name names, beside the statements: a list's own kind, as its page
// keeps them.
const std::pair<const char*, const StoreTable*> kFeeTables[] = {
    {"RZ_SHIPPING_ORDER", &kWaybillRecords},
    {"RZ_TRANSPORT_ORDER", &kTransportOrderRecords},
    {"RZ_DISTRIBUTION_FEE", &kDistributionFeeListRecords},
};

// Where the item's record may be kept, in the order looked in.
std::vector<const StoreTable*> ClosedTables(const ClosingStep& step, const CAPPParamItem& item)
{
    std::vector<const StoreTable*> tables;
    if (step.flag == nullptr) {
        const std::string named = item.GetChildValue("table_name");
        if (const StatementKind* kind = StatementKindOf(named))
            tables.push_back(kind->statements);
        for (const auto& [name, table] : kFeeTables)
            if (named == name)
                tables.push_back(table);
    }
    tables.insert(tables.end(), step.tables.begin(), step.tables.end());
    return tables;
}

// The records the items name closed or reopened. Each item names its record (400 without its id,
// or a fee's closing without its fee), held (404), not voided and in the other state of the flag
// (409); one refused item moves none. Rules chosen where the program does not say: closing keeps
// the remark sent (a fee's under "<fee>_closed_remark"), reopening clears it; a deposit keeps none.
std::string Close(FakeRecordStore& store, const ClosingStep& step, const CAPPParamItem& params)
{
    struct Move {
        const StoreTable* table;
        std::string id;
        Record changed;
    };
    std::vector<Move> moves;
    // 核销's page sends its closing even when every row it ticked is closed already: nothing moves.
    for (const CAPPParamItem* item : store_replies::ItemsOf(params)) {
        const std::vector<const StoreTable*> tables = ClosedTables(step, *item);
        const std::string id = item->GetChildValue("id");
        const std::string fee = item->GetChildValue("fee_type");
        if (id.empty())
            return FakeRecordStore::MissingField(*tables.front(), "id");
        if (step.flag == nullptr && fee.empty())
            return FakeRecordStore::MissingField(*tables.front(), "fee_type");
        const auto holder = std::find_if(tables.begin(), tables.end(), [&](const StoreTable* table) {
            return store.Find(*table, id).has_value();
        });
        if (holder == tables.end())
            return FakeRecordStore::UnknownRecord(*tables.front(), id);
        const Record held = *store.Find(**holder, id);
        const std::string flag = step.flag != nullptr ? step.flag : "is_" + fee + "_closed";
        if (Field(held, "is_invalid") == "1" || (Field(held, flag) == "1") == step.closes) {
            const std::string number =
                Field(held, (*holder)->numberField != nullptr ? (*holder)->numberField : "number");
            return FakeRecordStore::OutOfOrder(**holder, number.empty() ? id : number);
        }
        Record changed{{flag, step.closes ? "1" : "0"}};
        const std::string remark = step.flag == nullptr                    ? fee + "_closed_remark"
                                   : std::string(step.flag) == "is_closed" ? "closed_remark"
                                                                           : "";
        if (!remark.empty())
            changed[remark] = step.closes ? item->GetChildValue("closed_remark") : "";
        moves.push_back({*holder, id, changed});
    }
    // Each record named with the fields the step set, as the store's other steps answer: a page
    // of another kind's rows (the loaded goods of a waybill) takes them onto its own.
    std::vector<Record> moved;
    for (const Move& move : moves) {
        (void)store.Update(*move.table, move.id, move.changed);
        Record named = move.changed;
        named["id"] = move.id;
        moved.push_back(named);
    }
    return store_replies::RecordsReply(store, moved);
}

} // namespace

std::string FakeService::WriteOffAction(const std::string& path, const CAPPParamItem& params)
{
    for (const ClosingStep& step : ClosingSteps())
        if (path == step.path)
            return Close(*m_records, step, params);
    return {};
}

std::map<std::string, int> FakeService::WriteOffBookings() const
{
    std::map<std::string, int> bookings;
    for (const StoreStatements::Booking& booking : StoreStatements(*m_records).Bookings())
        if (booking.kind == "document")
            ++bookings[booking.id + "|" + booking.fee];
    return bookings;
}

std::string FakeService::BookWriteOff(const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = *m_records;
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::Refusal("400", U8(u8"没有核销单据"));
    // Every item is checked before anything is booked; items of one request on the same fee add up.
    std::map<std::string, long long> asked;
    for (const CAPPParamItem* item : items) {
        for (const char* needed : {"bill_id", "fee_type", "amount"})
            if (item->GetChildValue(needed).empty())
                return FakeRecordStore::MissingField(kWriteOffDocumentRecords, needed);
        const std::string id = item->GetChildValue("bill_id");
        const std::string fee = item->GetChildValue("fee_type");
        const std::vector<Record> views = ViewsOf(store, id);
        if (views.empty())
            return FakeRecordStore::UnknownRecord(kWriteOffDocumentRecords, id);
        long long amount = 0;
        if (!store_amounts::ReadAmount(item->GetChildValue("amount"), amount) || amount <= 0)
            return FakeRecordStore::Refusal("400", U8(u8"核销金额必须大于零"));
        asked[id + "|" + fee] += amount;
        // The view carrying the fee tells what of it is open.
        const auto carrying = std::find_if(views.begin(), views.end(),
                                           [&](const Record& held) { return !Field(held, fee).empty(); });
        const Record& view = carrying != views.end() ? *carrying : views.front();
        const long long open =
            store_amounts::Cents(Field(view, fee)) - store_amounts::Cents(Field(view, "v_" + fee));
        if (open <= 0)
            return FakeRecordStore::Refusal("409", U8(u8"单据已核销"));
        if (asked[id + "|" + fee] > open)
            return FakeRecordStore::Refusal("409", U8(u8"核销金额超出未核销金额"));
    }
    const char* table = TableOfPath(path);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* booked = reply.AddArray("items");
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("bill_id");
        const std::string fee = item->GetChildValue("fee_type");
        long long amount = 0;
        (void)store_amounts::ReadAmount(item->GetChildValue("amount"), amount);
        Record changed;
        const std::vector<Record> views = ViewsOf(store, id);
        WriteOffMoves moves(store);
        for (const Record& view : views)
            moves.Watch(kWriteOffDocumentRecords, Field(view, "id"));
        for (const Record& view : views) {
            if (Field(view, fee).empty())
                continue;
            const long long verified = store_amounts::Cents(Field(view, "v_" + fee)) + amount;
            changed = {{"v_" + fee, store_amounts::Money(verified)}};
            const long long open = store_amounts::Cents(Field(view, fee)) - verified;
            if (!Field(view, "n_" + fee).empty())
                changed["n_" + fee] = store_amounts::Money(open);
            (void)store.Update(kWriteOffDocumentRecords, Field(view, "id"), changed);
            changed["n_" + fee] = store_amounts::Money(open);
        }
        BookDocument(store, table != nullptr ? table : path, id, fee, store_amounts::Money(amount));
        Record document = views.front();
        document["id"] = Field(document, "document_id");
        const std::string kind = table != nullptr ? table : path;
        (void)RecordWriteOff(store, path, {kind, document, fee, amount, item, true}, moves.Since());
        CAPPParamItem* row = booked->AddObject("item");
        row->AddChild("id", id);
        for (const auto& [field, value] : changed)
            row->AddChild(field, value);
    }
    return reply.ToJson();
}

std::string FakeService::WriteOffDocumentAnswer(const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = *m_records;
    // A whole document closed or reopened by the single write-off: it leaves the state it is in.
    if (const CAPPParamItem* item = store_replies::FirstItem(params);
        item != nullptr && path.find("close") != std::string::npos) {
        const std::string kind = item->GetChildValue("fee_type");
        const std::string id = item->GetChildValue("bill_id");
        if (kind == "closed" || kind == "unclosed") {
            const std::vector<Record> views = ViewsOf(store, id);
            if (views.empty())
                return {};
            const bool closing = kind == "closed";
            if ((Field(views.front(), "is_closed") == "1") == closing)
                return closing ? FakeRecordStore::Refusal("417", U8(u8"该单据已经被关闭"))
                               : FakeRecordStore::Refusal("400", U8(u8"单据未结清"));
            for (const Record& view : views)
                (void)store.Update(
                    kWriteOffDocumentRecords, Field(view, "id"),
                    Record{{"is_closed", closing ? "1" : "0"},
                           {"closed_remark", closing ? item->GetChildValue("closed_remark") : ""}});
            BookDocument(store, path, id, kind, "");
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_closed", closing ? "1" : "0");
            return reply.ToJson();
        }
    }
    const std::string id = params.GetChildValue("id");
    if (id.empty() || params.GetChildValue("rz_query_type").empty())
        return {};
    SeedDocuments(store);
    const std::vector<Record> view =
        store.Query(kWriteOffDocumentRecords, {{"document_id", {id}}, {"query_path", {path}}});
    return view.empty() ? std::string() : DocumentReply(view);
}

std::string FakeService::WriteOffRecordAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string document = WriteOffDocumentAnswer(path, params); !document.empty())
        return document;
    for (const RecordPaths& entry : kRecordPaths) {
        if (path == entry.invalid)
            return VoidRecords(*m_records, *entry.table, params);
        if (path == entry.query)
            return ListRecords(*m_records, *entry.table, params);
    }
    return {};
}
