// The distribution, drayage and warehouse statements on the record store: the statement and line
// paths (insert, update, query, item query, item delete, invalidate, the state verbs and delete),
// the write-offs, closings and reopenings of an agreed statement, the documents the pickers offer
// and the parties they name. A saved line list is the statement's full set, each line taken from
// the stored document it names; a statement is numbered as the service numbers it.
//
// Rules chosen where the program does not say:
// - a document goes on one live statement: a line naming a document already on another statement
//   that is not voided is refused (409), one naming a document the store does not hold (404) and
//   one naming none (400);
// - a statement changes its lines only while it waits to be verified and is not voided;
// - a state verb moves every statement it names or, one of them unknown or out of order, none;
// - a write-off needs an agreed (done), open, not voided statement and an amount above zero and
//   within what is open of the fee.

#include "tests/support/FakeServiceSettlementChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceDrayage.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"
#include "tests/support/StoreWriteOffRecords.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The columns and states named here are tied to the code below. The store gives a new statement
// its first state from this record, and that text has to stay the "waiting" which WriteRefusal and
// the verify move compare with. With another word a new statement could neither be edited nor
// verified. The same holds for the three other statement tables.
const StoreTable kDistributionStatementRecords = {"rz_distribution_statement",
                                                  "对账单",
                                                  "rz_distribution_statement.json",
                                                  "number",
                                                  "FL",
                                                  "statement_state",
                                                  "waiting",
                                                  {},
                                                  84901};
// Statement lines carry no number and no state of their own, hence the null pointers. The two
// column names must agree with the statementIdKey and sourceKey of this table's Kind, because Save
// writes those two fields into each line and LinesOf and OnAnyStatement search by them.
const StoreTable kDistributionStatementLineRecords = {"rz_distribution_statement_item",
                                                      "对账明细",
                                                      "rz_distribution_statement_item.json",
                                                      nullptr,
                                                      "",
                                                      nullptr,
                                                      nullptr,
                                                      {"distribution_statement_id", "distribution_fee_id"},
                                                      894001};
// The chain only reads this table. A new statement line copies the fee's fields when it is saved,
// so a later change to the stored fee does not reach a line that already exists.
const StoreTable kDistributionStatedFeeRecords = {"rz_distribution_stated_fee",
                                                  "分流费",
                                                  "rz_distribution_stated_fee.json",
                                                  nullptr,
                                                  "",
                                                  nullptr,
                                                  nullptr,
                                                  {},
                                                  0};
const StoreTable kDrayageStatementRecords = {"rz_drayage_statement",
                                             "对账单",
                                             "rz_drayage_statement.json",
                                             "number",
                                             "DB",
                                             "statement_state",
                                             "waiting",
                                             {},
                                             84901};
// Here the line points at a goods line of a drayage run, not at a fee record. The column
// drayage_order_relate_goods_id is the one OnAnyStatement searches to tell whether a goods line is
// already taken.
const StoreTable kDrayageStatementLineRecords = {"rz_drayage_statement_item",
                                                 "对账明细",
                                                 "rz_drayage_statement_item.json",
                                                 nullptr,
                                                 "",
                                                 nullptr,
                                                 nullptr,
                                                 {"drayage_statement_id", "drayage_order_relate_goods_id"},
                                                 894001};
const StoreTable kPurchaseStatementRecords = {"wms_purchase_statement",
                                              "对账单",
                                              "wms_purchase_statement.json",
                                              "number",
                                              "GY",
                                              "statement_state",
                                              "waiting",
                                              {},
                                              84901};
// Purchase and sales lines use the same two column names, supplier_statement_id and
// order_expense_id. They stay apart only because each kind has its own line table, so an id must
// be looked up together with its kind.
const StoreTable kPurchaseStatementLineRecords = {"wms_purchase_statement_item",
                                                  "对账明细",
                                                  "wms_purchase_statement_item.json",
                                                  nullptr,
                                                  "",
                                                  nullptr,
                                                  nullptr,
                                                  {"supplier_statement_id", "order_expense_id"},
                                                  894001};
const StoreTable kSalesStatementRecords = {"wms_sales_statement",
                                           "对账单",
                                           "wms_sales_statement.json",
                                           "number",
                                           "KH",
                                           "statement_state",
                                           "waiting",
                                           {},
                                           84901};
const StoreTable kSalesStatementLineRecords = {"wms_sales_statement_item",
                                               "对账明细",
                                               "wms_sales_statement_item.json",
                                               nullptr,
                                               "",
                                               nullptr,
                                               nullptr,
                                               {"supplier_statement_id", "order_expense_id"},
                                               894001};
// Both warehouse kinds draw their documents from this one table, which is why their Kind entries
// set sharedDocuments.
const StoreTable kWarehouseStatedExpenseRecords = {"wms_stated_order_expense",
                                                   "订单费用",
                                                   "wms_stated_order_expense.json",
                                                   nullptr,
                                                   "",
                                                   nullptr,
                                                   nullptr,
                                                   {},
                                                   0};

namespace
{

using store_replies::Field;
using store_replies::FieldsOf;
using store_replies::ItemsOf;
using store_replies::NodeOf;
using store_replies::NumberOf;
using store_replies::RowsReply;
using store_replies::U8;

using Fields = FakeRecordStore::Record;
using store_amounts::Cents;
using store_amounts::Money;

// Everything that differs between the statement types is held here, so the methods of Chain are
// written once and take a Kind. The entries are filled by position: a member added in the middle
// shifts the values after it in all four, while one added at the end with a default leaves them
// valid.
struct Kind {
    // The three tables play different parts: statements and lines are written by the chain, while
    // documents are looked up and copied from.
    const StoreTable* statements;
    const StoreTable* lines;
    const StoreTable* documents;
    // The list of lines a saved statement carries.
    const char* itemTable;
    // The field of a line that holds the id of its document. It is also the field a request must
    // send for a new line.
    const char* sourceKey;
    const char* statementIdKey;
    // The statement's own field for its counterpart, used as an exact condition in Query. It can
    // differ from the picker's field: distribution filters statements by station_name but
    // documents by dest_station_id.
    const char* partyField;
    // "/api/" or "/api/v1/", then the verb and this entity ("RZDistributionStatement").
    const char* pathRoot;
    const char* entity;
    // The picker's query and the condition only the picker sends.
    const char* documentPath;
    const char* documentMarker;
    // The condition naming the counterpart in the picker's query, and the document's field.
    const char* documentParty;
    const char* documentPartyField;
    // Writes the money fields and the order count into the header from the lines given. It runs
    // after any change to the line set and before the header is stored, so what a request sends in
    // those fields is overwritten.
    void (*total)(Fields& header, const std::vector<Fields>& lines);
    // The documents are shared with another kind: the picker's query is the chain's only for a
    // counterpart its documents name (the order pages answer the others).
    bool sharedDocuments = false;
    // A document as the picker offers it and a new line takes it (none: as stored).
    Fields (*shown)(FakeRecordStore& store, const Fields& document) = nullptr;
};

long long Sum(const std::vector<Fields>& lines, const std::string& field)
{
    // Amounts are added as the integers Cents gives and become text again only through Money, so
    // no rounding builds up over many lines. A line marked invalid adds nothing, and an empty list
    // gives zero.
    long long sum = 0;
    for (const Fields& line : lines)
        if (Field(line, "is_invalid") != "1")
            sum += Cents(Field(line, field));
    return sum;
}

// ---- distribution ----

constexpr const char* kDistributionFees[] = {"c_total_fee", "c_collect", "c_collection_fee", "c_damaged_fee",
                                             "o_total_fee", "o_collect", "o_collection_fee", "o_damaged_fee"};

// Each fee gives three header fields: the sum, the verified part under "v_" and the open part
// under "n_". For two lines with c_collect 100.00 and 50.00, of which 30.00 is verified, the
// header gets c_collect 150.00, v_c_collect 30.00 and n_c_collect 120.00.
void DistributionTotal(Fields& h, const std::vector<Fields>& lines)
{
    long long receivable = 0;
    long long payable = 0;
    long long received = 0;
    long long paid = 0;
    // The first letter of the fee's name picks the side: "c" adds to the receivable, anything else
    // to the payable. A fee added to the list therefore needs the right prefix, and WriteOff tests
    // the same prefix.
    for (const char* fee : kDistributionFees) {
        const long long sum = Sum(lines, fee);
        const long long done = Sum(lines, std::string("v_") + fee);
        h[fee] = Money(sum);
        h[std::string("v_") + fee] = Money(done);
        h[std::string("n_") + fee] = Money(sum - done);
        (fee[0] == 'c' ? receivable : payable) += sum;
        (fee[0] == 'c' ? received : paid) += done;
    }
    h["receivable"] = Money(receivable);
    h["v_receivable"] = Money(received);
    h["payable"] = Money(payable);
    h["v_payable"] = Money(paid);
    // The count takes in every line handed over, also a line marked invalid, which Sum leaves out
    // of the money.
    h["total_orders"] = std::to_string(lines.size());
}

// WriteOff compares addresses with this object to find out whether it handles a distribution
// statement. The kinds must therefore be passed by reference or pointer; a copy would no longer be
// recognised and would be treated like the other kinds.
const Kind kDistribution = {&kDistributionStatementRecords,
                            &kDistributionStatementLineRecords,
                            &kDistributionStatedFeeRecords,
                            "RZ_DISTRIBUTION_STATEMENT_ITEM",
                            "distribution_fee_id",
                            "distribution_statement_id",
                            "station_name",
                            "/api/",
                            "RZDistributionStatement",
                            "/api/queryRZDistribution",
                            "is_reconciled",
                            "dest_station_id",
                            "dest_station_id",
                            DistributionTotal};

// ---- v1 drayage ----

constexpr const char* kDrayagePayables[] = {"d_freight",       "d_forklift_fee",     "d_loading_fee",
                                            "d_unloading_fee", "d_warehouse_in_fee", "d_park_fee",
                                            "d_customs_fee",   "d_other_fee"};
// For drayage the side of a fee is set by the list it stands in and not by its prefix:
// d_damaged_fee is a receivable although the payables start with "d_" too.
constexpr const char* kDrayageReceivables[] = {"d_damaged_fee", "c_collection_fee", "c_collect"};

// Unlike the distribution total, this one writes no open amount per fee. The open part exists only
// for the whole payable, as nv_payable: with 500.00 payable and 200.00 verified it is 300.00.
void DrayageTotal(Fields& h, const std::vector<Fields>& lines)
{
    long long payable = 0;
    long long paid = 0;
    for (const char* fee : kDrayagePayables) {
        const long long sum = Sum(lines, fee);
        const long long done = Sum(lines, std::string("v_") + fee);
        h[fee] = Money(sum);
        h[std::string("v_") + fee] = Money(done);
        payable += sum;
        paid += done;
    }
    long long receivable = 0;
    long long received = 0;
    // These fees go only into the two receivable sums; their single amounts are not written to the
    // header.
    for (const char* fee : kDrayageReceivables) {
        receivable += Sum(lines, fee);
        received += Sum(lines, std::string("v_") + fee);
    }
    h["payable"] = Money(payable);
    h["v_payable"] = Money(paid);
    h["nv_payable"] = Money(payable - paid);
    h["receivable"] = Money(receivable);
    h["v_receivable"] = Money(received);
    h["total_orders"] = std::to_string(lines.size());
}

// The v1 statement's documents are the runs' goods lines, each with its run's driver, plate and
// day, so a line changed on its run shows on the picker and on a new statement alike.
const Kind kDrayageV1 = {&kDrayageStatementRecords,
                         &kDrayageStatementLineRecords,
                         &kDrayageLineRecords,
                         "RZ_DRAYAGE_STATEMENT_ITEM",
                         "drayage_order_relate_goods_id",
                         "drayage_statement_id",
                         "carrier_name",
                         "/api/v1/",
                         "RZDrayageStatement",
                         "/api/queryRZDrayageOrderRelateGoods",
                         "is_reconciled",
                         "driver_name",
                         "driver_name",
                         DrayageTotal,
                         false,
                         DrayageGoodsRow};

// ---- warehouse purchase and sales ----

void WarehouseTotal(Fields& h, const std::vector<Fields>& lines)
{
    // A warehouse line has a single fee, r_total_fee, with its verified part beside it, so the
    // totals need no list of fees. There is no receivable side, for the sales statements either.
    const long long payable = Sum(lines, "r_total_fee");
    const long long paid = Sum(lines, "v_r_total_fee");
    h["payable"] = Money(payable);
    h["v_payable"] = Money(paid);
    h["nv_payable"] = Money(payable - paid);
    h["total_orders"] = std::to_string(lines.size());
}

const Kind kPurchase = {&kPurchaseStatementRecords,
                        &kPurchaseStatementLineRecords,
                        &kWarehouseStatedExpenseRecords,
                        "WMS_PURCHASE_STATEMENT_ITEM",
                        "order_expense_id",
                        "supplier_statement_id",
                        "supplier_name",
                        "/api/",
                        "PurchaseStatement",
                        "/api/queryRZOrderExpense",
                        "is_reconciled",
                        "supplier",
                        "supplier",
                        WarehouseTotal,
                        true};
const Kind kSales = {&kSalesStatementRecords,
                     &kSalesStatementLineRecords,
                     &kWarehouseStatedExpenseRecords,
                     "WMS_SALES_STATEMENT_ITEM",
                     "order_expense_id",
                     "supplier_statement_id",
                     "supplier_name",
                     "/api/",
                     "SalesStatement",
                     "/api/queryRZOrderExpense",
                     "is_reconciled",
                     "supplier",
                     "supplier",
                     WarehouseTotal,
                     true};

// Answer walks this list in order and the first match answers. A new kind takes part in requests
// only once its address stands here.
const Kind* const kKinds[] = {&kDistribution, &kDrayageV1, &kPurchase, &kSales};

// ---- reading and answering ----

std::string PathOf(const Kind& kind, const char* verb, const char* tail = "")
{
    // The tail follows the entity: for v1 drayage, "query" with the tail "Item" gives
    // "/api/v1/queryRZDrayageStatementItem". Answer compares whole paths, so "query" and
    // "queryItem" cannot be mistaken for each other.
    return std::string(kind.pathRoot) + verb + kind.entity + tail;
}

// Why the service will not change the statement's lines; empty when it may.
std::string WriteRefusal(const Fields& header)
{
    // Voiding is tested first, since a voided statement keeps the state "waiting" and would pass
    // the second test. Save and DeleteLines both ask here, so the rule for changing lines has one
    // place.
    if (Field(header, "is_invalid") == "1")
        return FakeRecordStore::Refusal("409", U8(u8"对账单已作废，不能修改！"));
    if (Field(header, "statement_state") != "waiting")
        return FakeRecordStore::Refusal("409", U8(u8"对账单已审核，不能修改！"));
    return {};
}

// One object serves one request and holds nothing but the reference to the store, so all that
// lasts between requests is in the records. Answer picks the method, and the methods that change
// records check first and write afterwards.
class Chain
{
  public:
    explicit Chain(FakeRecordStore& store) : m_store(store) {}

    std::string Answer(const std::string& path, const CAPPParamItem& params);

  private:
    std::string Query(const Kind& kind, const CAPPParamItem& params);
    std::string QueryLines(const Kind& kind, const CAPPParamItem& params);
    std::string Save(const Kind& kind, const CAPPParamItem& params, bool insert);
    std::string DeleteLines(const Kind& kind, const CAPPParamItem& params);
    std::string StateVerb(const Kind& kind, const std::string& verb, const CAPPParamItem& params);
    std::string WriteOff(const Kind& kind, const CAPPParamItem& params);
    std::string Close(const Kind& kind, const CAPPParamItem& params, bool close);
    std::string Documents(const Kind& kind, const CAPPParamItem& params);
    std::string RecalculateFreight(const CAPPParamItem& params);
    std::string DrayageParties(const std::string& path);
    std::string WarehouseParties(bool customers);

    std::vector<Fields> LinesOf(const Kind& kind, const std::string& statementId);
    // The kind's documents as its picker offers them; one of them by its id.
    std::vector<Fields> DocumentsOf(const Kind& kind);
    std::optional<Fields> Document(const Kind& kind, const std::string& id);
    // Writes the statement and its lines over what the store held of it; a line without an id is
    // a new one and the store gives it its id.
    void Keep(const Kind& kind, const Fields& header, const std::vector<Fields>& lines);
    // Whether a live statement other than the one named holds the document.
    bool OnAnyStatement(const Kind& kind, const std::string& documentId, const std::string& otherThan = {});

    // Not owned: the store must outlive the object.
    FakeRecordStore& m_store;
};

std::vector<Fields> Chain::LinesOf(const Kind& kind, const std::string& statementId)
{
    // The lines are read from the store at each call, so after a removal a second call gives what
    // is left.
    return m_store.Query(*kind.lines, {{kind.statementIdKey, {statementId}}});
}

void Chain::Keep(const Kind& kind, const Fields& header, const std::vector<Fields>& lines)
{
    // The header must already carry its id. Save makes sure of that by inserting a new statement
    // first and taking over the header the store returns; without it the old lines could not be
    // found and nothing would be updated.
    const std::string id = Field(header, "id");
    (void)m_store.Update(*kind.statements, id, header);
    // The lines kept are the statement's whole set, in their order.
    for (const Fields& old : m_store.Query(*kind.lines, {{kind.statementIdKey, {id}}}, 0, 0, nullptr, {"id"}))
        (void)m_store.Remove(*kind.lines, Field(old, "id"));
    // The old lines are gone by now, so whatever is not in this list is deleted. If the store held
    // lines A and B and the list has B and a new one, A disappears, B goes back under its old id
    // through Adopt, and the new line gets an id from Insert.
    for (const Fields& line : lines) {
        const auto node = NodeOf(line);
        if (Field(line, "id").empty())
            (void)m_store.Insert(*kind.lines, *node);
        else
            (void)m_store.Adopt(*kind.lines, *node);
    }
}

std::vector<Fields> Chain::DocumentsOf(const Kind& kind)
{
    std::vector<Fields> documents = m_store.Query(*kind.documents, {});
    // The conversion runs on the copies read, so the stored documents are not changed by being
    // offered.
    if (kind.shown != nullptr)
        for (Fields& document : documents)
            document = kind.shown(m_store, document);
    return documents;
}

std::optional<Fields> Chain::Document(const Kind& kind, const std::string& id)
{
    // This applies the same conversion as DocumentsOf, so a line saved from a document has the
    // fields the picker showed. An unknown id gives no value, which Save turns into a refusal.
    std::optional<Fields> document = m_store.Find(*kind.documents, id);
    if (document && kind.shown != nullptr)
        document = kind.shown(m_store, *document);
    return document;
}

bool Chain::OnAnyStatement(const Kind& kind, const std::string& documentId, const std::string& otherThan)
{
    // Finding a line is not enough, because voiding a statement leaves its lines in the table.
    // Each line's statement is looked up as well, and a line whose statement is no longer held
    // does not count.
    for (const Fields& line :
         m_store.Query(*kind.lines, {{kind.sourceKey, {documentId}}}, 0, 0, nullptr, {kind.statementIdKey})) {
        const std::string statementId = Field(line, kind.statementIdKey);
        // Save passes the statement being changed, so its own lines do not block it. For a new
        // statement there is no id yet and the argument is empty, so lines of all stored
        // statements are looked at.
        if (statementId == otherThan)
            continue;
        const std::optional<Fields> header = m_store.Find(*kind.statements, statementId);
        // A voided statement lets its documents go on another.
        if (header && Field(*header, "is_invalid") != "1")
            return true;
    }
    return false;
}

// An empty string means that the request was not answered here, which differs from a refusal or a
// reply without rows. The fixed paths are tested first, then those of each kind.
std::string Chain::Answer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/v1/distribution/statement/freight/calc")
        return RecalculateFreight(params);
    if (path == "/api/queryStatementPurchase" || path == "/api/queryStatementSales")
        return WarehouseParties(path == "/api/queryStatementSales");
    // The drayage statement's own lookups; the drivers and vehicles of other pages are not its.
    const bool statementLookup = params.GetChildValue("rz_query_type").find("statement") != std::string::npos;
    if (((path == "/api/queryRZDrayageOrderDriver" || path == "/api/queryRZDrayageOrderVehicle") &&
         statementLookup) ||
        path == "/api/v1/queryRZDrayageStatementCarrier")
        return DrayageParties(path);
    for (const Kind* kind : kKinds) {
        // Only the presence of the marker counts, not its value. A request on the same path
        // without it is left unanswered by this test, because other pages use the path too.
        if (path == kind->documentPath && params.FindChild(kind->documentMarker) != nullptr)
            return Documents(*kind, params);
        if (path == PathOf(*kind, "query", "Item"))
            return QueryLines(*kind, params);
        if (path == PathOf(*kind, "delete", "Item"))
            return DeleteLines(*kind, params);
        if (path == PathOf(*kind, "query"))
            return Query(*kind, params);
        if (path == PathOf(*kind, "insert"))
            return Save(*kind, params, true);
        if (path == PathOf(*kind, "update"))
            return Save(*kind, params, false);
        // These six verbs share one method and must each have an entry in its table of moves.
        for (const char* verb : {"invalid", "verify", "unverify", "done", "undone", "delete"})
            if (path == PathOf(*kind, verb))
                return StateVerb(*kind, verb, params);
        if (path == PathOf(*kind, "verification"))
            return WriteOff(*kind, params);
        if (path == PathOf(*kind, "close"))
            return Close(*kind, params, true);
        if (path == PathOf(*kind, "unclose"))
            return Close(*kind, params, false);
    }
    return {};
}

// The program's name of the kind's table, as the write-off records name it.
std::string ProgramTableOf(const Kind& kind)
{
    std::string table = kind.statements->name;
    // The table name "rz_distribution_statement" becomes "RZ_DISTRIBUTION_STATEMENT". The cast to
    // unsigned char is needed because toupper is undefined for negative values, which a plain char
    // may hold.
    for (char& c : table)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return table;
}

// A write-off of one fee of the statement (the distribution statements name it; the others may),
// else of its whole payable. The amount comes under the fee's open field ("n_" + fee, or
// "nv_" + fee), or under "nv_payable" as the drayage form sends it; it moves the fee's verified
// and open parts and the statement's verified receivable or payable with them.
std::string Chain::WriteOff(const Kind& kind, const CAPPParamItem& params)
{
    // Only the first item is read: one request writes off one amount on one statement.
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(*kind.statements, "items");
    const CAPPParamItem& item = *items.front();
    const std::string id = item.GetChildValue("id");
    std::optional<Fields> held = m_store.Find(*kind.statements, id);
    if (!held)
        return {};
    Fields& h = *held;
    // Done and not voided are tested together and share one message. The amounts are looked at
    // only after this, so a statement in the wrong state is refused whatever the request sends.
    if (Field(h, "is_invalid") == "1" || Field(h, "statement_state") != "done")
        return FakeRecordStore::Refusal("409",
                                        U8(u8"对账单") + Field(h, "number") + U8(u8"未对账，不能核销！"));
    if (Field(h, "is_closed") == "1")
        return FakeRecordStore::Refusal("409",
                                        U8(u8"对账单") + Field(h, "number") + U8(u8"已结清，不能核销！"));
    const std::string fee = item.GetChildValue("fee_type");
    // A distribution statement has two sides, and without a fee the code below would take the
    // payable. The fee is therefore compulsory for this kind, while the others may write off the
    // whole payable.
    if (fee.empty() && &kind == &kDistribution)
        return FakeRecordStore::MissingField(*kind.statements, "fee_type");
    // The fee has to be a field the header already holds, normally one the total function wrote at
    // the last save. A name the header does not know is refused before it could create new fields.
    if (!fee.empty() && h.count(fee) == 0)
        return FakeRecordStore::Refusal("400", U8(u8"没有此费用(") + fee + ")");
    std::string sent;
    // The first of these fields with a value wins. For d_freight the order is n_d_freight,
    // nv_d_freight, nv_payable, so the fee's own open field goes before the general one when both
    // are sent.
    for (const std::string& field : fee.empty()
                                        ? std::vector<std::string>{"nv_payable"}
                                        : std::vector<std::string>{"n_" + fee, "nv_" + fee, "nv_payable"})
        if (sent.empty() && !item.GetChildValue(field).empty())
            sent = item.GetChildValue(field);
    long long amount = 0;
    if (!store_amounts::ReadAmount(sent, amount) || amount <= 0)
        return FakeRecordStore::Refusal("400", U8(u8"核销金额必须大于零"));
    // A fee of the other side of a distribution statement ("c_": the station owes us) is a receivable.
    const bool receivable = &kind == &kDistribution && fee.rfind("c_", 0) == 0;
    // The side chosen here decides which pair of statement totals moves along with the fee:
    // receivable with v_receivable, or payable with v_payable.
    const char* whole = receivable ? "receivable" : "payable";
    const std::string verifiedField = fee.empty() ? std::string("v_payable") : "v_" + fee;
    // The open amount is worked out from the total and the verified part, not read from an "n_"
    // field. With a fee of 100.00 and 30.00 verified, 70.00 is accepted and 70.01 is refused.
    // Without a fee the same test runs on payable and v_payable.
    const long long total = Cents(Field(h, fee.empty() ? whole : fee));
    const long long verified = Cents(Field(h, verifiedField));
    if (amount > total - verified)
        return FakeRecordStore::Refusal("409", U8(u8"对账单") + Field(h, "number") +
                                                   U8(u8"核销金额超过未核金额") + Money(total - verified));
    h[verifiedField] = Money(verified + amount);
    if (!fee.empty()) {
        // The open field is updated only where the header has one. DistributionTotal writes it per
        // fee and DrayageTotal does not, so the write-off adds no new field to a drayage
        // statement.
        if (h.count("n_" + fee) != 0)
            h["n_" + fee] = Money(total - verified - amount);
        // This belongs inside the test for a fee. Without one, verifiedField is v_payable itself
        // and has just been raised, so adding here as well would count the amount twice.
        h[std::string("v_") + whole] = Money(Cents(Field(h, std::string("v_") + whole)) + amount);
    }
    // It must come after the verified total has moved, since it subtracts that total. An open
    // receivable is kept up only if the header already had the field; an open payable is always
    // written.
    if (h.count(std::string("nv_") + whole) != 0 || !receivable)
        h[std::string("nv_") + whole] =
            Money(Cents(Field(h, whole)) - Cents(Field(h, std::string("v_") + whole)));
    // Keep this order: the watch is set on the statement before Update changes it, and
    // moves.Since() is read after both the update and the booking.
    WriteOffMoves moves(m_store);
    moves.Watch(*kind.statements, id);
    (void)m_store.Update(*kind.statements, id, h);
    // A write-off of the whole goes under two names: the booking gets "nv_payable", the write-off
    // record below gets "payable". With a fee both get the fee's name.
    BookStatement(m_store, ProgramTableOf(kind), id, fee.empty() ? "nv_payable" : fee, Money(amount),
                  "write-off");
    (void)RecordWriteOff(m_store, PathOf(kind, "verification"),
                         {ProgramTableOf(kind), h, fee.empty() ? "payable" : fee, amount, &item, receivable},
                         moves.Since());
    return RowsReply({h}, 0, 1);
}

std::string Chain::Close(const Kind& kind, const CAPPParamItem& params, bool close)
{
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(*kind.statements, "items");
    const std::string id = items.front()->GetChildValue("id");
    std::optional<Fields> held = m_store.Find(*kind.statements, id);
    if (!held)
        return {};
    Fields& h = *held;
    // Closing a closed statement and reopening an open one are both refused as out of order, and
    // so is either on a voided statement. Save sets is_closed to "0" on a new statement, so
    // reopening it is refused from the start.
    if (Field(h, "is_invalid") == "1" || Field(h, "is_closed") == (close ? "1" : "0"))
        return FakeRecordStore::OutOfOrder(*kind.statements, Field(h, "number"));
    h["is_closed"] = close ? "1" : "0";
    // Reopening empties the remark and the date, so nothing of the earlier closing stays on the
    // statement.
    h["closed_remark"] = close ? items.front()->GetChildValue("closed_remark") : std::string();
    h["closed_date"] = close ? items.front()->GetChildValue("closed_date") : std::string();
    (void)m_store.Update(*kind.statements, id, h);
    // The fee and the amount are empty because closing moves no money; the last argument tells the
    // two events apart.
    BookStatement(m_store, ProgramTableOf(kind), id, "", "", close ? "close" : "reopen");
    return RowsReply({h}, 0, 1);
}

std::string Chain::Query(const Kind& kind, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    // With an id the other conditions are not looked at: the one statement is returned whatever
    // its state or counterpart.
    if (!id.empty()) {
        const std::optional<Fields> held = m_store.Find(*kind.statements, id);
        // A statement the store does not hold is refused by the statement write-off's query.
        if (!held)
            return {};
        return RowsReply({*held}, 0, 1);
    }
    // Conditions the service does not know (shipping_order_state on the distribution list) are
    // ignored, as the service ignores them.
    std::vector<FakeRecordStore::Condition> where;
    // Both are exact matches, and an empty value sets no condition.
    for (const char* field : {"statement_state", kind.partyField})
        if (!params.GetChildValue(field).empty())
            where.push_back({field, {params.GetChildValue(field)}});
    const std::string closed = params.GetChildValue("is_closed");
    // Any value other than "0" or "1", also an empty one, lists open and closed statements
    // together.
    if (closed == "0" || closed == "1")
        where.push_back({"is_closed", {closed}});
    const std::string number = params.GetChildValue("number");
    std::vector<Fields> rows;
    // The number matches anywhere in the text, so part of it is enough. The test runs here and not
    // in the store's query, and paging is applied to what remains; paging earlier would give pages
    // with gaps.
    for (Fields& h : m_store.Query(*kind.statements, where))
        if (number.empty() || Field(h, "number").find(number) != std::string::npos)
            rows.push_back(std::move(h));
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string Chain::QueryLines(const Kind& kind, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue(kind.statementIdKey);
    if (id.empty())
        return FakeRecordStore::MissingField(*kind.lines, kind.statementIdKey);
    // An unknown statement is refused instead of giving an empty list, so an empty list means that
    // the statement exists and has no lines.
    if (!m_store.Find(*kind.statements, id))
        return FakeRecordStore::UnknownRecord(*kind.statements, id);
    return RowsReply(LinesOf(kind, id), NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string Chain::Save(const Kind& kind, const CAPPParamItem& params, bool insert)
{
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(*kind.statements, "items");
    struct Saving {
        Fields header;
        std::vector<Fields> lines;
    };
    // Every statement sent is checked before any is stored: one refused refuses the request.
    std::vector<Saving> saving;
    for (const CAPPParamItem* item : items) {
        const Fields sent = FieldsOf(*item);
        // The reference is good only within this turn of the loop, since the next emplace_back may
        // move the vector's elements.
        Saving& statement = saving.emplace_back();
        std::vector<Fields> held;
        if (insert) {
            // An id or a number sent with a new statement is dropped, because the store assigns
            // both. The two flags are set whatever was sent, so a statement cannot be created
            // already voided or closed.
            statement.header = sent;
            statement.header.erase("id");
            statement.header.erase("number");
            statement.header["is_invalid"] = "0";
            statement.header["is_closed"] = "0";
            if (Field(sent, "department_id").empty())
                statement.header["department_id"] = "7";
        } else {
            const std::string id = Field(sent, "id");
            if (id.empty())
                return FakeRecordStore::MissingField(*kind.statements, "id");
            std::optional<Fields> found = m_store.Find(*kind.statements, id);
            if (!found)
                return FakeRecordStore::UnknownRecord(*kind.statements, id);
            if (std::string refusal = WriteRefusal(*found); !refusal.empty())
                return refusal;
            statement.header = *found;
            // The update is a merge: fields not sent keep their stored value. The number, the
            // state and the two flags are passed over, as they change only through the numbering,
            // the state verbs and the closing.
            for (const auto& [name, value] : sent)
                if (name != "number" && name != "statement_state" && name != "is_invalid" &&
                    name != "is_closed")
                    statement.header[name] = value;
            held = LinesOf(kind, id);
        }
        const std::string statementId = Field(statement.header, "id");
        const CAPPParamItem* node = item->FindChild(kind.itemTable);
        // No line list at all leaves the lines as they are, while a list that is present but empty
        // removes them all when Keep runs. A form that changes only the header must therefore
        // leave the list out.
        if (node == nullptr) {
            statement.lines = held;
            continue;
        }
        std::set<std::string> seen;
        for (const auto& child : node->children) {
            const std::string lineId = child->GetChildValue("id");
            Fields line;
            // The line id is searched only among this statement's own lines. An id that is not
            // found there makes the row a new line, which then has to name its document.
            for (const Fields& old : held)
                if (!lineId.empty() && Field(old, "id") == lineId)
                    line = old;
            // For a line already held the document comes from the stored line, so a request cannot
            // move it to another document by sending a different id.
            const std::string documentId =
                line.empty() ? child->GetChildValue(kind.sourceKey) : Field(line, kind.sourceKey);
            if (line.empty()) {
                // A new line is the stored document it names.
                if (documentId.empty())
                    return FakeRecordStore::MissingField(*kind.lines, kind.sourceKey);
                const std::optional<Fields> document = Document(kind, documentId);
                if (!document)
                    return FakeRecordStore::UnknownRecord(*kind.documents, documentId);
                // Because the statement's own id is passed, a document can be taken off and put
                // back as a new line in the same save.
                if (OnAnyStatement(kind, documentId, statementId))
                    return FakeRecordStore::Refusal("409",
                                                    Field(*document, "number") + U8(u8"已在其他对账单上"));
                // The document's fields become the line's fields. Its id has to go, since Keep
                // takes a line with an id for an existing one and would store it under the
                // document's id; the document's id lives on under sourceKey.
                line = *document;
                line.erase("id");
                line[kind.sourceKey] = documentId;
            }
            // The set is per statement and covers old and new lines alike, so a new line naming
            // the document of a line that is kept is caught here.
            if (!seen.insert(documentId).second)
                return FakeRecordStore::Refusal("409", Field(line, "number") + U8(u8"重复"));
            // The position is the only thing taken from the request for a line; its amounts come
            // from the store.
            line["iseq"] = child->GetChildValue("iseq");
            statement.lines.push_back(line);
        }
    }
    std::vector<Fields> saved;
    // The writing starts here, after every item has passed. The id of a new statement is known
    // only after its insert, so linking the lines, the totals and Keep have to follow in this
    // order.
    for (Saving& statement : saving) {
        if (insert) {
            // The store numbers the statement and sets its first state.
            std::optional<Fields> made = m_store.Insert(*kind.statements, *NodeOf(statement.header));
            // A statement the store did not insert is left out of the reply, and its lines are not
            // written.
            if (!made)
                continue;
            statement.header = *made;
        }
        for (Fields& line : statement.lines)
            line[kind.statementIdKey] = Field(statement.header, "id");
        kind.total(statement.header, statement.lines);
        Keep(kind, statement.header, statement.lines);
        saved.push_back(statement.header);
    }
    return RowsReply(saved, 0, 0);
}

std::string Chain::DeleteLines(const Kind& kind, const CAPPParamItem& params)
{
    // The first loop only checks and collects, so one unknown line or one locked statement refuses
    // the request before anything is removed.
    std::vector<Fields> lines;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::string lineId = item->GetChildValue("id");
        if (lineId.empty())
            return FakeRecordStore::MissingField(*kind.lines, "id");
        const std::optional<Fields> line = m_store.Find(*kind.lines, lineId);
        if (!line)
            return FakeRecordStore::UnknownRecord(*kind.lines, lineId);
        const std::optional<Fields> statement =
            m_store.Find(*kind.statements, Field(*line, kind.statementIdKey));
        if (statement)
            if (std::string refusal = WriteRefusal(*statement); !refusal.empty())
                return refusal;
        lines.push_back(*line);
    }
    std::vector<Fields> deleted;
    // A set, so that a statement losing several lines is totalled once.
    std::set<std::string> statements;
    for (const Fields& line : lines) {
        (void)m_store.Remove(*kind.lines, Field(line, "id"));
        statements.insert(Field(line, kind.statementIdKey));
        deleted.push_back({{"id", Field(line, "id")}});
    }
    for (const std::string& id : statements) {
        std::optional<Fields> header = m_store.Find(*kind.statements, id);
        if (!header)
            continue;
        // The lines are read again after the removal. If a purchase statement had lines of 60.00
        // and 40.00 and the second was deleted, its payable becomes 60.00. Totalling before the
        // removal would keep the old 100.00.
        kind.total(*header, LinesOf(kind, id));
        (void)m_store.Update(*kind.statements, id, *header);
    }
    return RowsReply(deleted, 0, 0);
}

std::string Chain::StateVerb(const Kind& kind, const std::string& verb, const CAPPParamItem& params)
{
    // The state a statement must be in for the verb, and the one it takes ("" keeps it: the
    // voiding and the deletion).
    struct Move {
        const char* verb;
        const char* from;
        const char* to;
    };
    // A statement goes from waiting to verified to done and back one step at a time: "done" on a
    // waiting statement is refused, and a done one needs "undone" and then "unverify" before it
    // can be edited or deleted.
    constexpr Move kMoves[] = {{"verify", "waiting", "verified"}, {"unverify", "verified", "waiting"},
                               {"done", "verified", "done"},      {"undone", "done", "verified"},
                               {"invalid", "waiting", ""},        {"delete", "waiting", ""}};
    const Move* move = nullptr;
    for (const Move& known : kMoves)
        if (verb == known.verb)
            move = &known;
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (move == nullptr || items.empty())
        return FakeRecordStore::MissingField(*kind.statements, "items");
    // Every statement named is held and in the state the verb leaves, or none moves: a voided
    // statement takes no step, and only a waiting one is deleted.
    std::vector<Fields> named;
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(*kind.statements, "id");
        const std::optional<Fields> held = m_store.Find(*kind.statements, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(*kind.statements, id);
        const bool invalid = Field(*held, "is_invalid") == "1";
        // Voiding leaves the state at "waiting", so a voided statement would pass the state test
        // and could be verified; the second part stops that. Deletion is the exception: a voided
        // statement that is waiting may still be deleted.
        if (Field(*held, "statement_state") != move->from || (invalid && verb != "delete"))
            return FakeRecordStore::Refusal("409", U8(u8"对账单状态不允许此操作！"));
        named.push_back(*held);
    }
    std::vector<Fields> changed;
    for (Fields& h : named) {
        const std::string id = Field(h, "id");
        if (verb == "delete") {
            // The lines go along with the statement, as nothing else would remove them once it is
            // gone. Voiding, in contrast, keeps the lines, so a voided statement can still be read
            // with them.
            for (const Fields& line :
                 m_store.Query(*kind.lines, {{kind.statementIdKey, {id}}}, 0, 0, nullptr, {"id"}))
                (void)m_store.Remove(*kind.lines, Field(line, "id"));
            (void)m_store.Remove(*kind.statements, id);
            // The record no longer exists, so the reply carries only its id and a mark in place of
            // the full header.
            changed.push_back({{"id", id}, {"is_deleted", "1"}});
            continue;
        }
        if (verb == "invalid")
            h["is_invalid"] = "1";
        else
            h["statement_state"] = move->to;
        (void)m_store.Update(*kind.statements, id, h);
        changed.push_back(h);
    }
    return RowsReply(changed, 0, 0);
}

std::string Chain::Documents(const Kind& kind, const CAPPParamItem& params)
{
    const std::string party = params.GetChildValue(kind.documentParty);
    const std::vector<Fields> documents = DocumentsOf(kind);
    // For shared documents an empty counterpart also gives no answer, because the test needs a
    // name to compare. Once some document names the counterpart the chain answers, even if all its
    // documents are taken and the list is empty.
    if (kind.sharedDocuments && std::none_of(documents.begin(), documents.end(), [&](const Fields& document) {
            return !party.empty() && Field(document, kind.documentPartyField) == party;
        }))
        return {};
    std::vector<Fields> rows;
    for (const Fields& document : documents) {
        if (!party.empty() && Field(document, kind.documentPartyField) != party)
            continue;
        // An invalidated goods line is not offered.
        if (OnAnyStatement(kind, Field(document, "id")) ||
            (kind.shown != nullptr && Field(document, "is_invalid") == "1"))
            continue;
        rows.push_back(document);
    }
    // Offset and rows count the documents still on offer, after those already on a live statement
    // have been taken out.
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string Chain::WarehouseParties(bool customers)
{
    // The counterparts of the statements kept.
    std::vector<Fields> rows;
    std::set<std::string> seen;
    // All statements are read, voided and closed ones included. The name serves as the id too, and
    // a name found on several statements is listed once.
    for (const Fields& header :
         m_store.Query(customers ? kSalesStatementRecords : kPurchaseStatementRecords, {})) {
        const std::string name = Field(header, "supplier_name");
        if (seen.insert(name).second)
            rows.push_back({{"id", name}, {"name", name}, {"supplier_name", name}});
    }
    return RowsReply(rows, 0, 0);
}

std::string Chain::DrayageParties(const std::string& path)
{
    const bool vehicles = path == "/api/queryRZDrayageOrderVehicle";
    const bool carriers = path == "/api/v1/queryRZDrayageStatementCarrier";
    std::vector<Fields> rows;
    std::set<std::string> seen;
    // The rows come through DocumentsOf and not straight from the table, because the driver and
    // the plate belong to the run and are put on the goods line by the conversion.
    for (const Fields& goods : DocumentsOf(kDrayageV1)) {
        // The carrier lookup lists the drivers' names as well, only under the field carrier_name.
        // The kind's picker compares driver_name, so the name chosen fits its condition.
        const std::string name = Field(goods, vehicles ? "vehicle_number" : "driver_name");
        if (!seen.insert(name).second)
            continue;
        // Grouped from the goods rows: the name is the key.
        Fields row{{"id", name}};
        if (vehicles) {
            row["vehicle_number"] = name;
        } else if (carriers) {
            row["carrier_name"] = name;
        } else {
            row["driver_name"] = name;
            // The first goods row with a driver's name supplies the phone; later rows of the same
            // name are skipped.
            row["driver_phone"] = Field(goods, "consignee_phone");
        }
        rows.push_back(row);
    }
    return RowsReply(rows, 0, 0);
}

std::string Chain::RecalculateFreight(const CAPPParamItem& params)
{
    std::vector<Fields> done;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        // The id may stand in a nested "item" node or directly on the row. The nested node goes
        // first, even when its id is empty.
        const std::string id = item->FindChild("item") != nullptr
                                   ? item->FindChild("item")->GetChildValue("id")
                                   : item->GetChildValue("id");
        if (!m_store.Find(kDistributionStatementRecords, id))
            return FakeRecordStore::UnknownRecord(kDistributionStatementRecords, id);
        // The reply confirms the ids of statements that exist, and the amounts in the store stay
        // as they are. An unknown id refuses the whole request.
        done.push_back({{"id", id}});
    }
    if (done.empty())
        return FakeRecordStore::MissingField(kDistributionStatementRecords, "items");
    return RowsReply(done, 0, 0);
}

} // namespace

// The Chain is made for this one call and dropped after it; the reply is a string of its own and
// does not refer back to it.
std::string SettlementChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    // A request reads and writes several records: one request at a time.
    static std::recursive_mutex mutex;
    // The static mutex is shared by all FakeService objects of the process, so requests to
    // different services wait for each other too. Being recursive, it lets the thread that holds
    // it enter again without blocking itself.
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return Chain(service.RecordStore()).Answer(path, params);
}
