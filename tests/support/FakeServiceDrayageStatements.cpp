/*
 * Answers requests about two kinds of account statement, drayage by order and warehouse logistics,
 * from the record store. Answer matches a path against a Kind, and one set of handlers then lists,
 * saves, moves or deletes statements using the tables, keys and totalling function that Kind
 * names. A statement is a header with lines: Load reads both, a save or line deletion changes and
 * totals them, and Keep writes both back. Lines are copies of runs or warehouse orders, and a
 * document held by a line is no longer offered. The runs have to be seeded before the book is
 * built, since its samples copy them.
 */
#include "tests/support/FakeServiceDrayageStatements.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

// Lines take their ids from the book's m_nextLineId and are written with Adopt, not Insert, so
// this table needs no number field, prefix or first state.
const StoreTable kDrayageOrderStatementLineRecords = {
    "rz_drayage_order_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};
// A new logistics statement is numbered "WL" + yymmdd + serial and waits to be verified.
const StoreTable kLogisticsStatementRecords = {"wms_transport_statement", "对账单",  nullptr, "number", "WL",
                                               "statement_state",         "waiting", {},      0};
const StoreTable kLogisticsStatementLineRecords = {
    "wms_transport_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};

namespace
{

// The warehouse orders the logistics picker offers; the drayage picker offers the stored runs,
// and a drayage statement's goods are its runs' stored lines.
const StoreTable kLogisticsStatedRecords = {
    "wms_order_stated", "出入库单", nullptr, nullptr, "", nullptr, nullptr, {}, 0};

using store_amounts::Cents;
using store_amounts::Money;
using store_replies::FieldsOf;
using store_replies::ItemsOf;
using store_replies::NumberOf;
using store_replies::RowsReply;

using ObFields = FakeService::OrderStatementBook::Fields;

} // namespace

// What differs between the two kinds of statement, so that the same handlers serve both. The
// constants below fill it by position, so a member added or moved here has to be added or moved in
// both. Kinds are also told apart by address (kind == &kObLogistics), so pass the constants
// themselves and not copies.
struct FakeService::OrderStatementBook::Kind {
    // The name by which Field, Put, Ids and Lines pick the kind; reads and writes of the store go
    // through the StoreTable pointers below.
    const char* table;
    // The child node of a saved item that carries the statement's lines.
    const char* itemTable;
    // The line field holding the id of the document it was copied from; the line's own id is a
    // separate number.
    const char* sourceKey;
    // The line field that ties a line to its header; without it Load would not find the line
    // again.
    const char* statementIdKey;
    // Has to equal the prefix the store numbers this kind with: a new number comes from the
    // store's table, while Inserted looks for this one.
    const char* numberPrefix;
    // "/api/" + verb + this entity ("RZDrayageOrderStatement").
    const char* entity;
    // The picker's query and the words only the picker sends with it.
    const char* documentPath;
    // Needed beside the path, because the drayage path is also the run list's: without these words
    // Answer would take plain run queries too.
    const char* documentWords;
    // The picker's counterpart condition and the document field it names.
    const char* documentParty;
    // For drayage this is the run's driver, whom the statement header then carries as its
    // carrier_name.
    const char* documentPartyField;
    // The statement list's and the editor's counterpart lookups.
    const char* listPartyPath;
    // The loop in Answer tests this path for logistics alone; the drayage path is answered before
    // the loop, and only with the words "statement".
    const char* editorPartyPath;
    // Rewrites the header's amounts from the lines, so it has to run once the lines are final and
    // before Keep.
    void (*total)(ObFields& header, const std::vector<ObFields>& lines);
    // Where its statements, their lines and the documents its picker offers are kept.
    const StoreTable* statements;
    const StoreTable* lines;
    // Read for the picker, the party names and the copy a new line starts from; saving a statement
    // leaves these records as they are.
    const StoreTable* documents;
};

namespace
{

using ObKind = FakeService::OrderStatementBook::Kind;

const char* ObU8(const char8_t* text)
{
    // In C++20 a u8 literal is made of char8_t and does not convert to const char*. Reading its
    // bytes as char is allowed and keeps the text UTF-8, and the pointer stays valid because
    // literals live as long as the program.
    return reinterpret_cast<const char*>(text);
}

// Adds whole cents, so sums gather no floating-point error, and leaves out lines marked invalid.
// Lines of 10.00 and 5.50 with an invalid one of 7.00 give 1550.
long long ObSum(const std::vector<ObFields>& lines, const std::string& field)
{
    long long sum = 0;
    for (const ObFields& line : lines)
        if (store_replies::Field(line, "is_invalid") != "1")
            sum += Cents(store_replies::Field(line, field));
    return sum;
}

// ObPath(kObDrayage, "query", "Item") gives "/api/queryRZDrayageOrderStatementItem". Answer
// compares whole paths, so the form without a tail does not catch this one.
std::string ObPath(const ObKind& kind, const char* verb, const char* tail = "")
{
    return std::string("/api/") + verb + kind.entity + tail;
}

// Why the service will not change the statement; empty when it may.
std::string ObWriteRefusal(const ObFields& header)
{
    // Tested before the state, because an invalidated statement is still "waiting" and would
    // otherwise pass as open to change.
    if (store_replies::Field(header, "is_invalid") == "1")
        return ObU8(u8"对账单已作废，不能修改！");
    // Both "verified" and "done" refuse; a statement has to be brought back to "waiting" with
    // undone and unverify before it can be edited.
    if (store_replies::Field(header, "statement_state") != "waiting")
        return ObU8(u8"对账单已审核，不能修改！");
    return {};
}

// ---- drayage by order ----

constexpr const char* kObDrayagePayables[] = {"prepay", "collect", "receipt_pay", "monthly",
                                              "owed",   "card",    "oil_card",    "increase_fee"};
// increase_fee stands in both lists, so the same amount enters payable and receivable.
constexpr const char* kObDrayageReceivables[] = {"collection_fee", "collect_freight", "increase_fee"};

// Each fee has a twin with the prefix "v_" that holds the part already written off. One line with
// monthly 300.00, increase_fee 20.00 and v_monthly 100.00 gives payable 320.00, v_payable 100.00,
// nv_payable 220.00 and receivable 20.00.
void ObDrayageTotal(ObFields& h, const std::vector<ObFields>& lines)
{
    long long payable = 0;
    long long paid = 0;
    for (const char* fee : kObDrayagePayables) {
        payable += ObSum(lines, fee);
        paid += ObSum(lines, std::string("v_") + fee);
    }
    long long receivable = 0;
    long long received = 0;
    for (const char* fee : kObDrayageReceivables) {
        receivable += ObSum(lines, fee);
        received += ObSum(lines, std::string("v_") + fee);
    }
    h["payable"] = Money(payable);
    h["v_payable"] = Money(paid);
    h["nv_payable"] = Money(payable - paid);
    h["receivable"] = Money(receivable);
    h["v_receivable"] = Money(received);
    h["total_orders"] = std::to_string(lines.size());
}

// Its documents are the stored drayage runs themselves, so a run saved or invalidated elsewhere
// shows in the picker at once.
const ObKind kObDrayage = {"RZ_DRAYAGE_ORDER_STATEMENT",
                           "RZ_DRAYAGE_ORDER_STATEMENT_ITEM",
                           "drayage_order_id",
                           "drayage_order_statement_id",
                           "DS",
                           "RZDrayageOrderStatement",
                           "/api/queryRZDrayageOrder",
                           "finance|fee|statement",
                           "driver_name",
                           "driver_name",
                           "/api/queryRZDrayageOrderStatementCarrier",
                           "/api/queryRZDrayageOrderDriver",
                           ObDrayageTotal,
                           &kDrayageOrderStatementRecords,
                           &kDrayageOrderStatementLineRecords,
                           &kDrayageOrderRecords};

// ---- warehouse logistics fee ----

void ObLogisticsTotal(ObFields& h, const std::vector<ObFields>& lines)
{
    // The order's total already contains freight, unloading and forklift fees, so adding the parts
    // here would count them twice.
    const long long payable = ObSum(lines, "r_total_fee");
    const long long paid = ObSum(lines, "v_r_total_fee");
    h["payable"] = Money(payable);
    h["v_payable"] = Money(paid);
    h["nv_payable"] = Money(payable - paid);
    h["total_orders"] = std::to_string(lines.size());
}

// Its documents are the warehouse orders AddSamples stores, in a table of their own.
const ObKind kObLogistics = {"WMS_TRANSPORT_STATEMENT",
                             "WMS_TRANSPORT_STATEMENT_ITEM",
                             "wms_order_id",
                             "wms_transport_statement_id",
                             "WL",
                             "WMSTransportStatement",
                             "/api/v1/wms/order/query",
                             "finance|fee|statement",
                             "carrier_name",
                             "carrier_name",
                             "/api/queryWMSTransportStatementCarrier",
                             "/api/queryWMSOrderCarrierForTransportStatement",
                             ObLogisticsTotal,
                             &kLogisticsStatementRecords,
                             &kLogisticsStatementLineRecords,
                             &kLogisticsStatedRecords};

// The handlers' loops run over this list; a kind left out of it would get no answers and its line
// ids would not be counted at start.
const ObKind* const kObKinds[] = {&kObDrayage, &kObLogistics};

// A stock-in or stock-out order a carrier delivered, with its logistics fee.
ObFields ObWmsOrder(int n, const char* type, const char* customer, const char* carrier, long long freight,
                    long long unloading, long long forklift)
{
    // n sets the id and number and varies the quantities: n = 1 of type "in" gives id 69301,
    // number RK26120301, 25 pieces and weight 845.0. Amounts are passed in cents, so 32000, 4000
    // and 1500 make a total fee of 375.00.
    ObFields f;
    f["id"] = std::to_string(69300 + n);
    char number[24];
    std::snprintf(number, sizeof number, "%s2612%04d", std::string(type) == "in" ? "RK" : "CK", 300 + n);
    f["number"] = number;
    f["note_number"] = number;
    f["making_time"] = "2026-12-" + std::to_string(5 + n) + " 10:15:00";
    f["order_type"] = type;
    f["customer_name"] = customer;
    f["carrier_name"] = carrier;
    f["driver_name"] = n % 2 == 0 ? ObU8(u8"何建军") : ObU8(u8"沈卫东");
    f["vehicle_number"] = n % 2 == 0 ? ObU8(u8"浙A2W871") : ObU8(u8"浙A6T530");
    f["piece"] = std::to_string(20 + 5 * n);
    f["weight"] = std::to_string(800 + 45 * n) + ".0";
    f["volume"] = std::to_string(3 + n) + ".50";
    f["r_freight"] = Money(freight);
    f["r_unloading_fee"] = Money(unloading);
    f["r_forklift_fee"] = Money(forklift);
    f["r_total_fee"] = Money(freight + unloading + forklift);
    // The order itself stays without write-offs; AddSamples enters them on the statement line
    // copied from it.
    f["v_r_total_fee"] = "0.00";
    f["v_amount"] = "0.00";
    // Copies the total, so it has to follow the line that sets r_total_fee.
    f["r_amount"] = f["r_total_fee"];
    f["remark"] = std::string(type) == "in" ? ObU8(u8"入库送货") : ObU8(u8"出库配送");
    f["is_closed"] = "0";
    f["is_invalid"] = "0";
    return f;
}

} // namespace

FakeService::OrderStatementBook::OrderStatementBook(FakeRecordStore& store) : m_store(store)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A store that holds the samples already (a demo's kept file) keeps its own records.
    if (!m_store.Find(kDrayageOrderStatementRecords, "88001"))
        AddSamples();
    // Both kinds draw line ids from one counter, so it has to pass the highest id of either table.
    // Without this, a store that already holds lines could be given an id a second time.
    for (const ObKind* kind : kObKinds)
        for (const ObFields& line : m_store.Query(*kind->lines, {}, 0, 0, nullptr, {"id"}))
            m_nextLineId = std::max(m_nextLineId, std::atoi(store_replies::Field(line, "id").c_str()) + 1);
}

// Runs under the constructor's lock. Each sample is totalled and kept the way a saved statement
// is, but with a fixed id, number and state, since a save would start it as waiting.
void FakeService::OrderStatementBook::AddSamples()
{
    // The statements state sample runs of the drayage book.
    std::vector<ObFields> orders;
    // A missing run is passed over and later ones move up, so the indexes below count the runs
    // found: with all five held, index 3 is run 66204.
    for (int n = 66201; n <= 66205; ++n)
        if (std::optional<ObFields> run = m_store.Find(kDrayageOrderRecords, std::to_string(n)))
            orders.push_back(std::move(*run));
    std::vector<ObFields> wms;
    const char* sf = ObU8(u8"顺丰快运杭州分部");
    const char* db = ObU8(u8"德邦物流余杭网点");
    wms.push_back(ObWmsOrder(1, "in", ObU8(u8"杭州万象百货有限公司"), sf, 32000, 4000, 1500));
    wms.push_back(ObWmsOrder(2, "out", ObU8(u8"杭州万象百货有限公司"), sf, 28050, 0, 2000));
    wms.push_back(ObWmsOrder(3, "out", ObU8(u8"宁波仓配供应链有限公司"), sf, 41000, 3000, 0));
    wms.push_back(ObWmsOrder(4, "in", ObU8(u8"嘉兴恒达包装材料厂"), db, 19000, 2500, 800));
    wms.push_back(ObWmsOrder(5, "out", ObU8(u8"嘉兴恒达包装材料厂"), db, 22500, 0, 0));
    // Stored for the picker and for Save to find; the vector is still needed below, where the
    // sample lines are copied from it.
    store_replies::Adopt(m_store, kLogisticsStatedRecords, wms);

    struct Sample {
        const ObKind* kind;
        int id;
        const char* party;
        const char* phone;
        const char* state;
        // Positions in the kind's own document list, counted from 0.
        std::vector<int> documents;
    };
    const Sample samples[] = {
        {&kObDrayage, 88001, ObU8(u8"陈国栋"), "13905713301", "waiting", {0, 1}},
        {&kObDrayage, 88002, ObU8(u8"林志强"), "13905713304", "done", {3}},
        {&kObLogistics, 89001, ObU8(u8"顺丰快运杭州分部"), "0571-86123300", "waiting", {0, 1}},
        {&kObLogistics, 89002, ObU8(u8"德邦物流余杭网点"), "0571-89261200", "done", {3}},
    };
    std::map<const ObKind*, int> numbered;
    for (const Sample& sample : samples) {
        const std::vector<ObFields>& documents = sample.kind == &kObDrayage ? orders : wms;
        Statement statement;
        ObFields& h = statement.header;
        const std::string id = std::to_string(sample.id);
        h["id"] = id;
        // Counted apart for each kind, so the numbers run DS26121001, DS26121002 and WL26121001,
        // WL26121002.
        const int seq = ++numbered[sample.kind];
        h["number"] = std::string(sample.kind->numberPrefix) + "2612" + std::to_string(1000 + seq);
        h["statement_start_date"] = "2026-12-01";
        h["statement_date"] = "2026-12-31";
        h["begin_end_date"] = ObU8(u8"2026-12-01至2026-12-31");
        h["carrier_name"] = sample.party;
        h["carrier_phone"] = sample.phone;
        h["statement_state"] = sample.state;
        h["is_invalid"] = "0";
        h["is_closed"] = "0";
        h["department_id"] = "7";
        h["department_name"] = ObU8(u8"杭州总部");
        h["pay_limit_date"] = "2027-01-15";
        h["op_name"] = ObU8(u8"张会计");
        h["created_time"] = "2026-12-21 09:3" + std::to_string(seq % 10) + ":00";
        if (sample.kind == &kObDrayage) {
            h["rec_name"] = ObU8(u8"12月短驳费");
            h["bk_name"] = ObU8(u8"中国农业银行杭州萧山支行");
            h["bk_account"] = sample.party;
            h["bk_number"] = "6228480321456789" + std::to_string(10 + seq);
        } else {
            h["remark"] = ObU8(u8"12月物流费");
        }
        for (const int index : sample.documents) {
            // With fewer sample runs in the store the statement gets fewer lines instead of a read
            // past the end.
            if (static_cast<size_t>(index) >= documents.size())
                continue;
            ObFields line = documents[static_cast<size_t>(index)];
            // The document's id has to be saved here before the next line overwrites it with the
            // line's own.
            line[sample.kind->sourceKey] = line["id"];
            line["id"] = std::to_string(m_nextLineId++);
            line[sample.kind->statementIdKey] = id;
            if (std::string(sample.state) == "done") {
                // Part of it is written off already.
                line["v_monthly"] = line["monthly"];
                // Halved in cents. Order 4 costs 190.00 + 25.00 + 8.00 = 223.00, so 111.50 is
                // written off and the header shows 111.50 open. The count test keeps a line
                // without this fee from gaining an empty one.
                if (line.count("r_total_fee") != 0)
                    line["v_r_total_fee"] = Money(Cents(line["r_total_fee"]) / 2);
            }
            // The header has room for one vehicle, so with several runs the last one's stays.
            if (sample.kind == &kObDrayage)
                h["vehicle_number"] = line["vehicle_number"];
            statement.lines.push_back(line);
        }
        // Has to follow the loop, as it reads every line and its written-off part.
        sample.kind->total(h, statement.lines);
        Keep(*sample.kind, statement);
    }
}

// Returns false for an empty or unknown id and leaves the statement as it was. It takes no lock
// itself; the callers hold m_mutex.
bool FakeService::OrderStatementBook::Load(const ObKind& kind, const std::string& id,
                                           Statement& statement) const
{
    const std::optional<ObFields> header = id.empty() ? std::nullopt : m_store.Find(*kind.statements, id);
    if (!header)
        return false;
    statement.header = *header;
    statement.lines = m_store.Query(*kind.lines, {{kind.statementIdKey, {id}}});
    return true;
}

// Writes over the stored header, or adds it under its own id when there is none, then replaces the
// lines. A held line missing from statement.lines is lost, so for a stored statement start from
// what Load gave. Callers hold m_mutex.
void FakeService::OrderStatementBook::Keep(const ObKind& kind, const Statement& statement)
{
    const std::string id = store_replies::Field(statement.header, "id");
    if (!m_store.Update(*kind.statements, id, statement.header))
        store_replies::Adopt(m_store, *kind.statements, {statement.header});
    // The lines kept are the statement's whole set, in their order.
    for (const ObFields& old :
         m_store.Query(*kind.lines, {{kind.statementIdKey, {id}}}, 0, 0, nullptr, {"id"}))
        (void)m_store.Remove(*kind.lines, store_replies::Field(old, "id"));
    // The lines carry their ids with them, so an editor can still name a line by the id it read
    // before the save.
    store_replies::Adopt(m_store, *kind.lines, statement.lines);
}

// True when a line of a statement other than otherThan holds the document. Only lines are read, so
// an invalidated statement still holds its documents, and deleting it, which removes its lines,
// frees them. Save passes the statement being saved so that its own documents do not block it.
bool FakeService::OrderStatementBook::OnAnyStatement(const ObKind& kind, const std::string& documentId,
                                                     const std::string& otherThan) const
{
    for (const ObFields& line :
         m_store.Query(*kind.lines, {{kind.sourceKey, {documentId}}}, 0, 0, nullptr, {kind.statementIdKey}))
        if (store_replies::Field(line, kind.statementIdKey) != otherThan)
            return true;
    return false;
}

// The line copies the document as it stands now; later changes to the document do not reach it.
// For an unknown id it would hold just the key and its own id, which is why Save looks the
// document up first.
FakeService::OrderStatementBook::Fields FakeService::OrderStatementBook::LineOf(const ObKind& kind,
                                                                                const std::string& documentId)
{
    ObFields line;
    if (const std::optional<ObFields> document = m_store.Find(*kind.documents, documentId))
        line = *document;
    line[kind.sourceKey] = documentId;
    // Replaces the document's id that came with the copy. The counter is not wound back when the
    // save is refused later, which leaves a gap in the ids and nothing more.
    line["id"] = std::to_string(m_nextLineId++);
    return line;
}

// An empty answer means the request is none of these. No lock is taken here, as each handler takes
// m_mutex for itself.
std::string FakeService::OrderStatementBook::Answer(const std::string& path, const CAPPParamItem& params)
{
    const std::string words = params.GetChildValue("rz_query_type");
    // The by-order statement's own lookups; the v1 statement's ("statement|v1") are not its.
    if ((path == "/api/queryRZDrayageOrderDriver" || path == "/api/queryRZDrayageOrderVehicle") &&
        words == "statement")
        return Parties(kObDrayage,
                       path == "/api/queryRZDrayageOrderVehicle" ? "vehicle_number" : "driver_name");
    // The words decide between two lists on this path: with "s_order|fee|d_order" it is answered
    // by DrayageGoodsAnswer.
    if (path == "/api/queryRZDrayageOrderRelateGoods" && words == "fee|s_order")
        return OrderGoods(params);
    if (path == "/api/queryRZDrayageOrderStatementGoods")
        return StatementGoods(params);
    for (const ObKind* kind : kObKinds) {
        if (path == kind->listPartyPath || (path == kind->editorPartyPath && kind == &kObLogistics))
            return Parties(*kind, "carrier_name");
        if (path == kind->documentPath && words == kind->documentWords)
            return Documents(*kind, params);
        if (path == ObPath(*kind, "query", "Item"))
            return QueryLines(*kind, params);
        if (path == ObPath(*kind, "delete", "Item"))
            return DeleteLine(*kind, params);
        if (path == ObPath(*kind, "query"))
            return Query(*kind, params);
        if (path == ObPath(*kind, "insert"))
            return Save(*kind, params, true);
        if (path == ObPath(*kind, "update"))
            return Save(*kind, params, false);
        for (const char* verb : {"invalid", "verify", "unverify", "done", "undone", "delete"})
            if (path == ObPath(*kind, verb))
                return StateVerb(*kind, verb, params);
    }
    return {};
}

std::string FakeService::OrderStatementBook::Query(const ObKind& kind, const CAPPParamItem& params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // An id asks for one statement and the other conditions are then ignored; an unknown id gives
    // an empty list, not a refusal.
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        const std::optional<ObFields> found = m_store.Find(*kind.statements, id);
        if (!found)
            return RowsReply({}, 0, 0);
        return RowsReply({*found}, 0, 1);
    }
    std::vector<ObFields> rows;
    for (ObFields& h : m_store.Query(*kind.statements, {})) {
        const std::string state = params.GetChildValue("statement_state");
        const std::string closed = params.GetChildValue("is_closed");
        const std::string party = params.GetChildValue("carrier_name");
        const std::string number = params.GetChildValue("number");
        // An empty condition lets everything through, and is_closed filters only when it is "0" or
        // "1". State and party have to match whole, the number in part: "1001" finds DS26121001.
        if ((!state.empty() && store_replies::Field(h, "statement_state") != state) ||
            ((closed == "0" || closed == "1") && store_replies::Field(h, "is_closed") != closed) ||
            (!party.empty() && store_replies::Field(h, "carrier_name") != party) ||
            (!number.empty() && store_replies::Field(h, "number").find(number) == std::string::npos))
            continue;
        rows.push_back(std::move(h));
    }
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string FakeService::OrderStatementBook::QueryLines(const ObKind& kind, const CAPPParamItem& params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Statement statement;
    if (!Load(kind, params.GetChildValue(kind.statementIdKey), statement))
        return RowsReply({}, 0, 0);
    return RowsReply(statement.lines, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string FakeService::OrderStatementBook::Save(const ObKind& kind, const CAPPParamItem& params,
                                                  bool insert)
{
    // Held over both passes, so that no other handler can take an id or a document between the
    // checks and the writes.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return store_replies::Declined(ObU8(u8"没有对账单"));
    // Every statement of the request is checked before any is kept: all of them or none.
    std::vector<Statement> kept;
    for (const CAPPParamItem* item : items) {
        const ObFields sent = FieldsOf(*item);
        Statement statement;
        if (insert) {
            statement.header = sent;
            // Ids go on from 88901 over both kinds; the number, state and flags are the service's.
            int next = 88901;
            // Ids given earlier in this request are not in the store yet, so kept is searched as
            // well. With none taken, the first of two new statements gets 88901 and the second,
            // finding that in kept, gets 88902.
            for (;; ++next) {
                bool held = std::any_of(kept.begin(), kept.end(), [&](const Statement& other) {
                    return store_replies::Field(other.header, "id") == std::to_string(next);
                });
                for (const ObKind* each : kObKinds)
                    held = held || m_store.Find(*each->statements, std::to_string(next)).has_value();
                if (!held)
                    break;
            }
            statement.header["id"] = std::to_string(next);
            statement.header.erase("number");
            statement.header.erase("statement_state");
            statement.header["is_invalid"] = "0";
            statement.header["is_closed"] = "0";
            if (store_replies::Field(sent, "department_id").empty())
                statement.header["department_id"] = "7";
        } else {
            if (!Load(kind, store_replies::Field(sent, "id"), statement))
                return store_replies::Declined(ObU8(u8"对账单不存在"));
            if (const std::string refusal = ObWriteRefusal(statement.header); !refusal.empty())
                return store_replies::Declined(refusal);
            // Fields that are not sent keep their stored values. The names passed over cannot be
            // changed by a save, so a statement cannot be verified or invalidated this way;
            // StateVerb does that.
            for (const auto& [name, value] : sent)
                if (name != "id" && name != "number" && name != "statement_state" && name != "is_invalid" &&
                    name != "is_closed")
                    statement.header[name] = value;
        }
        const std::string statementId = statement.header["id"];
        // The lines sent are the statement's full set, in their order: a new one names a document
        // the store holds and no other statement states.
        std::vector<ObFields> lines;
        // An item without this node counts as one with no lines, and Keep then removes those the
        // statement held.
        if (const CAPPParamItem* node = item->FindChild(kind.itemTable)) {
            for (const auto& child : node->children) {
                const std::string lineId = child->GetChildValue("id");
                ObFields line;
                // A line already on the statement is taken as stored: of what was sent with it
                // only iseq is used. No id or no match leaves the line empty, which marks it as
                // new below.
                for (const ObFields& old : statement.lines)
                    if (!lineId.empty() && store_replies::Field(old, "id") == lineId)
                        line = old;
                if (line.empty()) {
                    const std::string documentId = child->GetChildValue(kind.sourceKey);
                    if (documentId.empty())
                        return FakeRecordStore::MissingField(*kind.lines, kind.sourceKey);
                    const std::optional<ObFields> document = m_store.Find(*kind.documents, documentId);
                    if (!document)
                        return FakeRecordStore::UnknownRecord(*kind.documents, documentId);
                    if (OnAnyStatement(kind, documentId, statementId))
                        return FakeRecordStore::Refusal("409", store_replies::Field(*document, "number") +
                                                                   ObU8(u8"已在其他对账单上"));
                    line = LineOf(kind, documentId);
                }
                // Set on held and new lines alike, so a reordering in the editor is stored too.
                line["iseq"] = child->GetChildValue("iseq");
                line[kind.statementIdKey] = statementId;
                lines.push_back(line);
            }
        }
        statement.lines = lines;
        // Follows the merge of the sent fields, so totals sent by the editor give way to those
        // worked out from the lines.
        kind.total(statement.header, statement.lines);
        kept.push_back(statement);
    }
    std::vector<ObFields> saved;
    // Nothing refuses from here on. For a new statement the header is replaced by what Insert
    // returns, since the number and first state exist only there; the reply and Keep both need
    // them.
    for (Statement& statement : kept) {
        if (insert) {
            // The store numbers the statement and sets its first state.
            statement.header = *m_store.Insert(*kind.statements, *store_replies::NodeOf(statement.header));
        }
        Keep(kind, statement);
        saved.push_back(statement.header);
    }
    return RowsReply(saved, 0, 0);
}

std::string FakeService::OrderStatementBook::DeleteLine(const ObKind& kind, const CAPPParamItem& params)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<ObFields> deleted;
    // Each line is kept before the next is looked at, and Load reads the statement afresh. A
    // second line of the same statement is therefore taken from the set that already lacks the
    // first, and does not bring it back.
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::string lineId = item->GetChildValue("id");
        const std::optional<ObFields> held =
            lineId.empty() ? std::nullopt : m_store.Find(*kind.lines, lineId);
        Statement statement;
        // The statement is found through the line, as only the line's id is read from the request.
        // An unknown line is passed over; the request is declined when no line was deleted.
        if (!held || !Load(kind, store_replies::Field(*held, kind.statementIdKey), statement))
            continue;
        if (const std::string refusal = ObWriteRefusal(statement.header); !refusal.empty())
            return store_replies::Declined(refusal);
        std::erase_if(statement.lines,
                      [&](const ObFields& line) { return store_replies::Field(line, "id") == lineId; });
        kind.total(statement.header, statement.lines);
        Keep(kind, statement);
        deleted.push_back({{"id", lineId}, {"is_deleted", "1"}});
    }
    if (deleted.empty())
        return store_replies::Declined(ObU8(u8"明细不存在"));
    return RowsReply(deleted, 0, 0);
}

std::string FakeService::OrderStatementBook::StateVerb(const ObKind& kind, const std::string& verb,
                                                       const CAPPParamItem& params)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<ObFields> changed;
    // Statements move one by one: an unknown one, or one in a state the verb does not leave, is
    // passed over and missing from the reply.
    for (const CAPPParamItem* item : ItemsOf(params)) {
        Statement statement;
        if (!Load(kind, item->GetChildValue("id"), statement))
            continue;
        ObFields& h = statement.header;
        const std::string state = store_replies::Field(h, "statement_state");
        const bool invalid = store_replies::Field(h, "is_invalid") == "1";
        if (verb == "delete") {
            // An invalidated statement may be deleted too, as it is still "waiting"; a verified
            // one has to be unverified first. The lines go with the header, or they would keep
            // their documents off the picker.
            if (state == "waiting") {
                changed.push_back({{"id", store_replies::Field(h, "id")}, {"is_deleted", "1"}});
                for (const ObFields& line : statement.lines)
                    (void)m_store.Remove(*kind.lines, store_replies::Field(line, "id"));
                (void)m_store.Remove(*kind.statements, store_replies::Field(h, "id"));
            }
            continue;
        }
        bool moved = false;
        // Only the flag changes and the state stays "waiting", which is why the other moves test
        // the flag. No verb here clears it.
        if (verb == "invalid" && state == "waiting" && !invalid) {
            h["is_invalid"] = "1";
            moved = true;
        } else if (!invalid) {
            // Each row is the verb, the state it leaves and the state it reaches, one step at a
            // time. "done" sent for a waiting statement matches no row and changes nothing.
            const char* const moves[][3] = {{"verify", "waiting", "verified"},
                                            {"unverify", "verified", "waiting"},
                                            {"done", "verified", "done"},
                                            {"undone", "done", "verified"}};
            for (const auto& move : moves)
                if (verb == move[0] && state == move[1]) {
                    h["statement_state"] = move[2];
                    moved = true;
                }
        }
        if (moved) {
            (void)m_store.Update(*kind.statements, store_replies::Field(h, "id"), h);
            changed.push_back(h);
        }
    }
    // Declined only when nothing changed: if verify names a waiting and a done statement, the
    // first moves and the reply lists it alone.
    if (changed.empty())
        return store_replies::Declined(ObU8(u8"对账单状态不允许此操作！"));
    return RowsReply(changed, 0, 0);
}

std::string FakeService::OrderStatementBook::Documents(const ObKind& kind, const CAPPParamItem& params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Without a party the open documents of all parties are offered.
    const std::string party = params.GetChildValue(kind.documentParty);
    std::vector<ObFields> rows;
    for (ObFields& document : m_store.Query(*kind.documents, {})) {
        // An invalidated document is not offered.
        if (store_replies::Field(document, "is_invalid") == "1" ||
            OnAnyStatement(kind, store_replies::Field(document, "id")))
            continue;
        if (!party.empty() && store_replies::Field(document, kind.documentPartyField) != party)
            continue;
        rows.push_back(std::move(document));
    }
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string FakeService::OrderStatementBook::Parties(const ObKind& kind, const char* field) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string wanted = field;
    // For drayage this reads the runs' driver_name when carrier_name is asked for, so drivers are
    // listed as the counterparties. driver_name and vehicle_number are read under their own names.
    const char* source = wanted == "carrier_name" ? kind.documentPartyField : field;
    std::vector<ObFields> rows;
    std::set<std::string> seen;
    for (const ObFields& document : m_store.Query(*kind.documents, {})) {
        const std::string name = store_replies::Field(document, source);
        // Documents without the name are passed over and a name is listed once, with the details
        // of the first document that has it: two runs of one driver give one row, with the first
        // run's phone.
        if (name.empty() || !seen.insert(name).second)
            continue;
        // Named by the documents: the name is the key.
        ObFields row{{"id", name}, {"name", name}, {wanted, name}};
        if (wanted == "driver_name")
            row["driver_phone"] = store_replies::Field(document, "driver_phone");
        rows.push_back(row);
    }
    return RowsReply(rows, 0, 0);
}

std::string FakeService::OrderStatementBook::OrderGoods(const CAPPParamItem& params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::vector<ObFields> rows = DrayageRunGoods(m_store, {params.GetChildValue("drayage_order_id")});
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string FakeService::OrderStatementBook::StatementGoods(const CAPPParamItem& params) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Statement statement;
    if (!Load(kObDrayage, params.GetChildValue("id"), statement))
        return RowsReply({}, 0, 0);
    std::vector<std::string> orders;
    // The run ids come from the copied lines, but the goods are read from the runs as stored now,
    // so goods added to a run after the statement was saved still show. A statement without lines
    // leaves this list empty, for which DrayageRunGoods returns no rows.
    for (const ObFields& line : statement.lines)
        orders.push_back(store_replies::Field(line, "drayage_order_id"));
    return RowsReply(DrayageRunGoods(m_store, orders), NumberOf(params, "offset"), NumberOf(params, "rows"));
}

void FakeService::OrderStatementBook::AddGoods(const std::string& orderId, int count)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Kept as the samples are, without a waybill of the store behind them, on past the lines held.
    long long next = 0;
    // Compared as numbers, since as text "99" would rank above "100". If 91010 is the highest id,
    // the first line added is 91011 with the number HZ261291011; with no lines held, ids begin at
    // 0.
    for (const ObFields& line : m_store.Query(kDrayageLineRecords, {}, 0, 0, nullptr, {"id"}))
        next = std::max(next, std::atoll(store_replies::Field(line, "id").c_str()) + 1);
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(next++);
        CAPPParamItem goods;
        goods.AddChild("id", id);
        goods.AddChild("drayage_order_id", orderId);
        goods.AddChild("number", "HZ2612" + id);
        goods.AddChild("consignee_name", ObU8(u8"杭州万象百货"));
        goods.AddChild("goods_name", ObU8(u8"服装"));
        goods.AddChild("r_piece", "1");
        goods.AddChild("d_freight", "10.00");
        (void)m_store.Adopt(kDrayageLineRecords, goods);
    }
}

std::string FakeService::OrderStatementBook::Field(const std::string& table, const std::string& id,
                                                   const std::string& name) const
{
    for (const ObKind* kind : kObKinds)
        if (table == kind->table) {
            // An unknown statement and an empty field give the same answer, so an empty result
            // does not prove that the statement exists.
            const std::optional<ObFields> held = m_store.Find(*kind->statements, id);
            return held ? store_replies::Field(*held, name) : std::string();
        }
    return {};
}

void FakeService::OrderStatementBook::Put(const std::string& table, const std::string& id,
                                          const std::string& name, const std::string& value)
{
    // Goes straight to the store, past the state checks of ObWriteRefusal and without totalling,
    // so an amount put here stands until a save or a line deletion works the totals out again.
    for (const ObKind* kind : kObKinds)
        if (table == kind->table)
            (void)m_store.Update(*kind->statements, id, ObFields{{name, value}});
}

std::vector<std::string> FakeService::OrderStatementBook::Ids(const std::string& table) const
{
    std::vector<std::string> ids;
    for (const ObKind* kind : kObKinds)
        if (table == kind->table)
            for (const ObFields& statement : m_store.Query(*kind->statements, {}, 0, 0, nullptr, {"id"}))
                ids.push_back(store_replies::Field(statement, "id"));
    // Sorted as text, which is also number order as long as the ids have the same length.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<FakeService::OrderStatementBook::Fields>
FakeService::OrderStatementBook::Lines(const std::string& table, const std::string& id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const ObKind* kind : kObKinds) {
        Statement statement;
        // A name of neither kind or an unknown id ends the loop and gives an empty list, the same
        // as a statement without lines.
        if (table == kind->table && Load(*kind, id, statement))
            return statement.lines;
    }
    return {};
}

int FakeService::OrderStatementBook::Inserted() const
{
    int made = 0;
    for (const ObKind* kind : kObKinds) {
        // Counts stored numbers that begin with the prefix and the store's day, not calls to Save,
        // so a statement deleted since then no longer counts.
        const std::string today = std::string(kind->numberPrefix) + m_store.NumberDay();
        for (const ObFields& statement : m_store.Query(*kind->statements, {}, 0, 0, nullptr, {"number"}))
            if (store_replies::Field(statement, "number").rfind(today, 0) == 0)
                ++made;
    }
    return made;
}

FakeService::OrderStatementBook& FakeService::OrderStatements()
{
    // The book is built on first use, so the sample runs have to be stored by then. This mutex is
    // not recursive: do not call this method while holding it, nor from the book's constructor,
    // which runs under it.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_orderStatements)
        m_orderStatements = std::make_shared<OrderStatementBook>(*m_records);
    return *m_orderStatements;
}
