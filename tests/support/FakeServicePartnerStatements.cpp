// The supplier and carrier statements on the record store: each kind's statements, their lines
// and the documents its picker offers are records of three tables; a statement made from chosen
// documents is numbered as the service numbers it (its prefix, the day, a serial), carries their
// lines and totals, and a document already on a live statement is refused on another (409), a
// document the store does not hold (404) and a line naming no document (400). The editors save a
// new statement before its party is chosen, so a statement requires no field of its own.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Keeps four kinds of statement on one record store and answers their requests: lists, lines,
// saves, state changes, fee adjustments and the pickers. A PsKind gives a kind's field names and
// paths, and PsTablesOf pairs it with its tables, so the same methods serve the four kinds and
// branch on the kind's flags where fees differ. Each request builds a PartnerStatementChain, which
// holds a shared lock until the answer is made, and Answer matches the path to a kind and a
// method. A change to lines loads the whole statement, edits it in memory, rebuilds its totals and
// writes it back through Keep. What was written off against the statement is measured before its
// lines change, because the totals are rebuilt from the lines.
const StoreTable kSupplierStatementRecords = {"rz_supplier_statement", "对账单",  nullptr, "number", "GY",
                                              "statement_state",       "waiting", {},      0};
// Lines have no number or state of their own. Their ids come from m_nextLineId, and they enter the
// store through Adopt with that id already set.
const StoreTable kSupplierStatementLineRecords = {
    "rz_supplier_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};
const StoreTable kDispatchStatementRecords = {"rz_tms_dispatch_statement", "对账单",  nullptr, "number", "CY",
                                              "statement_state",           "waiting", {},      0};
const StoreTable kDispatchStatementLineRecords = {
    "rz_tms_dispatch_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};
const StoreTable kTSupplierStatementRecords = {"rz_t_supplier_statement", "对账单",  nullptr, "number", "TG",
                                               "statement_state",         "waiting", {},      0};
const StoreTable kTSupplierStatementLineRecords = {
    "rz_t_supplier_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};
const StoreTable kTOrderStatementRecords = {"rz_t_order_statement", "对账单",  nullptr, "number", "TK",
                                            "statement_state",      "waiting", {},      0};
const StoreTable kTOrderStatementLineRecords = {
    "rz_t_order_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};

namespace
{

using store_amounts::Cents;
using store_amounts::Money;
using store_replies::Field;
using store_replies::FieldsOf;
using store_replies::ItemsOf;
using store_replies::NodeOf;
using store_replies::NumberOf;
using store_replies::RowsReply;

// What tells one kind from another. Where fees are chosen, words is tested first: when set, it
// marks the customer statement, which has a receivable side alone. Otherwise supplier marks the
// supplier fees, and neither marks the dispatch statement with its many fee fields. The customer
// kind also has supplier false, so testing that flag first would take it for a dispatch statement.
struct PsKind {
    // Keys the sample documents while Seed builds them; the store itself goes by PsTables.
    const char* table;
    // Name of the child node that holds the lines of a statement sent to Save.
    const char* itemTable;
    // The line's field that keeps the id of the document it was copied from; the line's own id is
    // another number.
    const char* sourceKey;
    const char* statementIdKey;
    const char* documentPath;
    const char* partyField;
    // Starts the numbers of the sample statements. New ones take the prefix in their StoreTable,
    // which matches this one in the four kinds, so change both together.
    const char* numberPrefix;
    bool supplier;
    // The T-order supplier statement's paths carry a "T" before the table's words.
    bool torder = false;
    // The words of the paths when they are not the supplier statements' (the customer statement).
    const char* words = nullptr;
};

// The tables of one kind of statement: the statements, their lines, the documents they state
// (the samples), and the store's own records of those documents, stated as well.
struct PsTables {
    const StoreTable& statements;
    const StoreTable& lines;
    StoreTable documents;
    // Null when the kind states its samples alone. When set, DocumentsOf and FindDocument look
    // here after the samples and pass over voided records.
    const StoreTable* records = nullptr;
};

// Ids are the records' own: a new statement takes the next free one of every kind, as the
// statement editors' trials expect one sequence.
// The supplier statements' own sample order expenses are a table of their own: their ids and
// parties are not the customer orders' expenses ("rz_order_expense", FakeRecordTables.h).
const PsTables kPsSupplierTables = {
    kSupplierStatementRecords,
    kSupplierStatementLineRecords,
    {"rz_supplier_stated_expense", "订单费用", nullptr, nullptr, "", nullptr, nullptr, {}, 0}};
const PsTables kPsDispatchTables = {
    kDispatchStatementRecords,
    kDispatchStatementLineRecords,
    {"rz_dispatch_bill", "派车单", nullptr, nullptr, "", nullptr, nullptr, {}, 0}};
const PsTables kPsTSupplierTables = {
    kTSupplierStatementRecords,
    kTSupplierStatementLineRecords,
    {"rz_t_order_supplier_expense", "订单费用", nullptr, nullptr, "", nullptr, nullptr, {}, 0},
    &kTOrderExpenseRecords};
const PsTables kPsTOrderTables = {
    kTOrderStatementRecords,
    kTOrderStatementLineRecords,
    {"rz_t_order_stated", "订单", nullptr, nullptr, "", nullptr, nullptr, {}, 0},
    &kTOrderRecords};

using PsFields = FakeRecordStore::Record;

// In C++20 a u8 literal is char8_t text and does not convert to const char* by itself. The bytes
// are the same UTF-8, so a cast is enough.
const char* PsU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The display name the login gives every sample account, as the service records its acts.
std::string PsSignedInName()
{
    // Read once, on first use, and kept. If the parsed fixture has no data node the name is empty,
    // and a closed statement then gets an empty closed_name.
    static const std::string name = [] {
        const std::string text = FakeService::FixtureText("api_login.json");
        CAPPParamItem login;
        (void)ParseJsonText(&login, text.c_str(), static_cast<int>(text.size()));
        const CAPPParamItem* data = login.FindChild("data");
        return data != nullptr ? data->GetChildValue("employee_name") : std::string();
    }();
    return name;
}

const PsKind kPsSupplierKind = {"RZ_SUPPLIER_STATEMENT",
                                "RZ_SUPPLIER_STATEMENT_ITEM",
                                "order_expense_id",
                                "supplier_statement_id",
                                "/api/queryRZOrderExpense",
                                "supplier_name",
                                "GY",
                                true};
const PsKind kPsDispatchKind = {"RZ_TMS_DISPATCH_STATEMENT",
                                "RZ_TMS_DISPATCH_STATEMENT_ITEM",
                                "dispatch_id",
                                "dispatch_statement_id",
                                "/api/v1/tms/dispatch/query",
                                "carrier_name",
                                "CY",
                                false};
const PsKind kPsTSupplierKind = {"RZ_T_SUPPLIER_STATEMENT",
                                 "RZ_T_SUPPLIER_STATEMENT_ITEM",
                                 "order_expense_id",
                                 "statement_id",
                                 "/api/queryRZTOrderExpense",
                                 "supplier_name",
                                 "TG",
                                 true,
                                 true};
const PsKind kPsTOrderKind = {"RZ_T_ORDER_STATEMENT",
                              "RZ_T_ORDER_STATEMENT_ITEM",
                              "order_id",
                              "statement_id",
                              "/api/queryRZTOrder",
                              "customer_name",
                              "TK",
                              false,
                              true,
                              "RZTOrderStatement"};
// Answer tries the kinds in this order and the first match wins. That matters where two share a
// path: both supplier kinds give /api/queryStatementSupplier for their parties, so the plain
// supplier kind answers it, and the T-order suppliers are reached by /api/queryTOrderSupplier.
const PsKind* const kPsKinds[] = {&kPsSupplierKind, &kPsDispatchKind, &kPsTSupplierKind, &kPsTOrderKind};

// Kinds are told apart by address, so pass one of the four constants. A copy of a PsKind would
// match none of the tests and get the T-order customer tables.
const PsTables& PsTablesOf(const PsKind& kind)
{
    if (&kind == &kPsSupplierKind)
        return kPsSupplierTables;
    if (&kind == &kPsDispatchKind)
        return kPsDispatchTables;
    if (&kind == &kPsTSupplierKind)
        return kPsTSupplierTables;
    return kPsTOrderTables;
}

// The path of a verb of the kind: the supplier statement's own names, the carrier statement's
// version-1 verbs.
std::string PsPathOf(const PsKind& kind, const std::string& verb)
{
    if (kind.words != nullptr) {
        if (verb == "carrier/query")
            return "/api/queryStatementConsignor";
        // The verb loses its five characters "item/" and the word Item moves to the end:
        // item/query gives /api/queryRZTOrderStatementItem and item/delete gives
        // /api/deleteRZTOrderStatementItem.
        if (verb == "item/query" || verb == "item/delete")
            return "/api/" + verb.substr(5) + kind.words + "Item";
        return "/api/" + verb + kind.words;
    }
    // The carrier statement's verbs are appended as they stand, slash included: item/query gives
    // /api/v1/tms/dispatch/statement/item/query.
    if (!kind.supplier)
        return "/api/v1/tms/dispatch/statement/" + verb;
    const std::string words = kind.torder ? "TSupplierStatement" : "SupplierStatement";
    if (verb == "item/query")
        return "/api/query" + words + "Item";
    if (verb == "item/delete")
        return "/api/delete" + words + "Item";
    if (verb == "carrier/query")
        return "/api/queryStatementSupplier";
    // For insert this gives /api/insertSupplierStatement, or /api/insertTSupplierStatement for the
    // T-order kind.
    return "/api/" + verb + words;
}

// An order expense that a customer order owes a supplier, as the picker offers it.
PsFields PsOrderExpense(int n, const char* supplier, const char* customer, const char* origin,
                        const char* dest, const char* goods, long long freight, long long labour,
                        long long done)
{
    PsFields f;
    // Ids, numbers and dates follow n: expense 1 is id 64101 of order 52101, number DD261230101,
    // dated 2026-12-11. Give each expense its own n, small enough for the day to stay within the
    // month.
    f["id"] = std::to_string(64100 + n);
    f["order_id"] = std::to_string(52100 + n);
    f["number"] = "DD2612" + std::to_string(300 + n) + "0" + std::to_string(n);
    f["po_time"] = "2026-12-" + std::to_string(10 + n) + " 10:00:00";
    f["customer_name"] = customer;
    f["supplier"] = supplier;
    f["supplier_name"] = supplier;
    f["origin_station"] = origin;
    f["dest_station"] = dest;
    f["goods_name"] = goods;
    f["package_name"] = PsU8(u8"托");
    f["piece"] = std::to_string(6 + n);
    f["weight"] = std::to_string(800 + 50 * n) + ".0";
    f["volume"] = "3.50";
    f["business_type"] = "ltl";
    // Amounts come in as cents and are stored as the text Money makes: freight 180000 and labour
    // 12000 give a total of 1920.00.
    f["r_freight"] = Money(freight);
    f["r_labor_fee"] = Money(labour);
    f["r_total_fee"] = Money(freight + labour);
    f["total_cost"] = f["r_total_fee"];
    f["v_r_total_fee"] = Money(done);
    f["op"] = "demo";
    f["op_name"] = PsU8(u8"张会计");
    f["department_id"] = "12";
    f["is_invalid"] = "0";
    // Closed when the whole amount is written off. An expense of zero stays open, since done must
    // also be above 0.
    f["is_closed"] = done > 0 && done == freight + labour ? "1" : "0";
    return f;
}

// A T-order expense owed to a supplier, as the picker offers it.
PsFields PsTOrderExpense(int n, const char* supplier, const char* customer, const char* origin,
                         const char* dest, long long freight, long long collectFreight)
{
    PsFields f;
    f["id"] = std::to_string(68100 + n);
    f["order_id"] = std::to_string(58100 + n);
    // T-order documents have order_number where the plain order expenses and dispatch bills have
    // number; the 409 text in Save picks the field by kind.
    f["order_number"] = "TD2612" + std::to_string(500 + n) + "0" + std::to_string(n);
    // InPeriod reads order_time, so a batch statement takes these expenses by date. The plain
    // order expenses have po_time instead and fit any period.
    f["order_time"] = "2026-12-" + std::to_string(11 + n) + " 14:20:00";
    f["customer_name"] = customer;
    f["supplier"] = supplier;
    f["supplier_name"] = supplier;
    f["origin_address"] = origin;
    f["dest_address"] = dest;
    f["goods_name"] = PsU8(u8"整车货物");
    f["package_name"] = PsU8(u8"件");
    f["piece"] = std::to_string(10 + n);
    f["weight"] = std::to_string(2000 + 100 * n) + ".0";
    f["volume"] = "8.00";
    f["r_freight"] = Money(freight);
    f["r_total_fee"] = Money(freight);
    f["v_r_total_fee"] = "0.00";
    f["collect_freight"] = Money(collectFreight);
    f["collection_fee"] = "0.00";
    f["op"] = "demo";
    f["op_name"] = PsU8(u8"张会计");
    f["department_id"] = "12";
    f["is_invalid"] = "0";
    f["is_closed"] = "0";
    return f;
}

// A T order charged to a customer, as the picker offers it.
PsFields PsTOrder(int n, const char* customer, const char* goods, long long total, long long collect)
{
    PsFields f;
    f["id"] = std::to_string(69100 + n);
    f["order_number"] = "TO2612" + std::to_string(600 + n) + "0" + std::to_string(n);
    f["order_time"] = "2026-12-" + std::to_string(12 + n) + " 09:00:00";
    f["customer_name"] = customer;
    f["order_type"] = "ftl";
    f["goods_name"] = goods;
    f["piece"] = std::to_string(30 + n);
    f["weight"] = std::to_string(5000 + 200 * n) + ".0";
    f["volume"] = "20.00";
    f["settlement_type"] = "monthly";
    // The sample order has a single charge, so freight and total are the same figure. The
    // statement counts total_fee, with the line's adjust_fee added in Total.
    f["freight"] = Money(total);
    f["total_fee"] = Money(total);
    f["collect"] = Money(collect);
    f["collection_fee"] = "0.00";
    f["v_total_fee"] = "0.00";
    f["adjust_fee"] = "";
    f["adjust_remark"] = "";
    f["ssi_type"] = "order";
    f["remark"] = n % 2 == 1 ? PsU8(u8"整车直达") : "";
    f["department_id"] = "12";
    f["is_invalid"] = "0";
    f["is_closed"] = "0";
    return f;
}

// A vehicle dispatch bill of a carrier, as the picker offers it.
PsFields PsDispatchBill(int n, const char* carrier, const char* phone, const char* driver,
                        const char* vehicle, long long monthly, long long receipt, long long collect,
                        long long collectFreight, long long collection)
{
    PsFields f;
    f["id"] = std::to_string(66100 + n);
    f["number"] = "PC2612" + std::to_string(400 + n) + "0" + std::to_string(n);
    f["making_time"] = "2026-12-" + std::to_string(9 + n) + " 07:40:00";
    f["dispatch_time"] = "2026-12-" + std::to_string(9 + n) + " 08:10:00";
    f["carrier_name"] = carrier;
    f["carrier_phone"] = phone;
    f["driver_name"] = driver;
    f["vehicle_number"] = vehicle;
    f["total_piece"] = std::to_string(20 + n);
    f["total_weight"] = std::to_string(3000 + 100 * n) + ".0";
    f["total_volume"] = "12.00";
    f["settlement_type"] = monthly > 0 ? "monthly" : "receipt_pay";
    // The added 10000 is the fixed prepay of 100.00 set below. The total adds another 10000 for
    // the point, loading and other fees, 50.00 + 30.00 + 20.00. Bill 1, with 1500.00 monthly, has
    // a freight of 1600.00 and a total of 1700.00. If one of these fees changes, the sums must
    // follow.
    f["freight"] = Money(monthly + receipt + collect + 10000);
    f["point_fee"] = "50.00";
    f["forklift_fee"] = "0.00";
    f["loading_fee"] = "30.00";
    f["warehouse_in_fee"] = "0.00";
    f["other_fee"] = "20.00";
    f["total_fee"] = Money(monthly + receipt + collect + 10000 + 10000);
    f["prepay"] = "100.00";
    f["monthly"] = Money(monthly);
    f["receipt_pay"] = Money(receipt);
    f["collect"] = Money(collect);
    f["owed"] = "0.00";
    f["card"] = "0.00";
    f["oil_card"] = "0.00";
    // Bill 2 alone has an increase fee. Total counts it on both the payable and the receivable
    // side of the statement.
    f["increase_fee"] = n == 2 ? "40.00" : "0.00";
    f["collect_freight"] = Money(collectFreight);
    f["collection_fee"] = Money(collection);
    // A bill starts with nothing written off. For a sample statement that is done, Seed fills
    // v_monthly on the line, not on the bill.
    for (const char* done :
         {"v_increase_fee", "v_prepay", "v_receipt_pay", "v_collect", "v_monthly", "v_owed", "v_card",
          "v_oil_card", "v_collection_fee", "v_collect_freight", "v_amount"})
        f[done] = "0.00";
    f["c_amount"] = Money(monthly + receipt + collect);
    f["r_amount"] = "0.00";
    f["remark"] = n % 2 == 0 ? PsU8(u8"城配夜送") : "";
    f["department_id"] = "12";
    f["is_invalid"] = "0";
    f["is_closed"] = "0";
    return f;
}

// The statements' paths over the store, made for one request: the line ids it gives go on past
// every line the store holds.
class PartnerStatementChain
{
  public:
    explicit PartnerStatementChain(FakeRecordStore& store);
    // The answer to one of the statements' paths; empty when the request is not theirs.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);
    // Starts the store's statements, lines and documents from their samples where it holds none.
    void Seed();

  private:
    // A header with its full set of lines. Keep takes the lines as the whole set, so writing a
    // Statement that has its header alone would clear the stored lines.
    struct Statement {
        PsFields header;
        std::vector<PsFields> lines;
    };
    [[nodiscard]] std::string Query(const PsKind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string QueryLines(const PsKind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Save(const PsKind& kind, const CAPPParamItem& params, bool insert);
    [[nodiscard]] std::string DeleteLine(const PsKind& kind, const CAPPParamItem& params);
    [[nodiscard]] std::string StateVerb(const PsKind& kind, const std::string& verb,
                                        const CAPPParamItem& params);
    [[nodiscard]] std::string FreightCalc(const CAPPParamItem& params);
    [[nodiscard]] std::string Adjust(const CAPPParamItem& params);
    [[nodiscard]] std::string Documents(const PsKind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Parties(const PsKind& kind) const;
    [[nodiscard]] PsFields LineOf(const PsKind& kind, const std::string& documentId);
    // What was written off, by side.
    struct WrittenOff {
        // Both sides are in cents. A customer statement's lines fill receivable alone, a supplier
        // statement's payable alone, and a dispatch statement's can fill both.
        long long payable = 0;
        long long receivable = 0;
    };
    // The statement's totals from its lines. What was written off against the statement itself
    // (kept) stays written off whatever its lines become.
    void Total(const PsKind& kind, Statement& statement, const WrittenOff& kept) const;
    // What the lines came written off with.
    [[nodiscard]] WrittenOff OnLines(const PsKind& kind, const std::vector<PsFields>& lines) const;
    // What was written off against the stored statement beyond its lines' own parts.
    [[nodiscard]] WrittenOff AgainstStatement(const PsKind& kind, const Statement& stored) const;
    // Whether a live statement other than the one named holds the document.
    [[nodiscard]] bool OnAnyStatement(const PsKind& kind, const std::string& documentId,
                                      const std::string& otherThan = {}) const;
    // A stored statement with its lines, in their order; false when the store holds none.
    [[nodiscard]] bool Load(const PsKind& kind, const std::string& id, Statement& statement) const;
    // Writes the statement and its lines over what the store held of it.
    void Keep(const PsKind& kind, const Statement& statement);
    // The documents the kind's pickers offer: its sample documents and, for the T-order customer
    // and supplier statements, the T orders and their expenses of the store (those entered at the
    // order and expense pages among them).
    [[nodiscard]] std::vector<PsFields> DocumentsOf(const PsKind& kind) const;
    // One of those documents, by its id.
    [[nodiscard]] std::optional<PsFields> FindDocument(const PsKind& kind, const std::string& id) const;

    FakeRecordStore& m_store;
    // One request at a time reads and writes a statement with its lines.
    std::lock_guard<std::recursive_mutex> m_lock;
    // The starting floor for line ids. The constructor raises it when the store holds higher ones:
    // with 893009 as the highest, the next line gets 893010.
    int m_nextLineId = 893001;
};

// One mutex serves every chain, whichever store it works on. It is recursive, so a thread that
// already holds it can build another chain without blocking itself.
std::recursive_mutex& PsMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

} // namespace

// Members are initialised in the order they are declared, so the lock is held before the body
// reads the store. The four kinds share one sequence of line ids, which is why the lines of each
// kind are scanned.
PartnerStatementChain::PartnerStatementChain(FakeRecordStore& store) : m_store(store), m_lock(PsMutex())
{
    // New lines number on past every line the store holds.
    for (const PsKind* kind : kPsKinds)
        for (const PsFields& line : m_store.Query(PsTablesOf(*kind).lines, {}, 0, 0, nullptr, {"id"}))
            m_nextLineId = std::max(m_nextLineId, std::atoi(Field(line, "id").c_str()) + 1);
}

// Lines are copied from the local lists built here, so the documents can go into the store last.
// The sample statements get their totals from the same Total as saved ones, not from figures typed
// in here.
void PartnerStatementChain::Seed()
{
    std::map<std::string, std::vector<PsFields>> documents; // the samples, by kind
    const char* const tongtu = PsU8(u8"浙江通途运输有限公司");
    const char* const suda = PsU8(u8"金华速达货运代理部");
    const char* const shenlian = PsU8(u8"上海申联物流有限公司");
    // The order of the entries matters in each of these lists. A Sample names its documents by
    // position, so an entry put in the middle would shift documents onto other statements; add new
    // ones at the end.
    auto& expenses = documents[kPsSupplierKind.table];
    expenses.push_back(PsOrderExpense(1, tongtu, PsU8(u8"杭州恒达纺织有限公司"), PsU8(u8"杭州"),
                                      PsU8(u8"宁波"), PsU8(u8"面料"), 180000, 12000, 0));
    expenses.push_back(PsOrderExpense(2, tongtu, PsU8(u8"宁波顺丰五金制品厂"), PsU8(u8"杭州"), PsU8(u8"温州"),
                                      PsU8(u8"五金件"), 95050, 5000, 0));
    expenses.push_back(PsOrderExpense(3, tongtu, PsU8(u8"绍兴柯桥轻纺城物流部"), PsU8(u8"绍兴"),
                                      PsU8(u8"上海"), PsU8(u8"坯布"), 126000, 0, 0));
    expenses.push_back(PsOrderExpense(4, suda, PsU8(u8"杭州恒达纺织有限公司"), PsU8(u8"金华"), PsU8(u8"杭州"),
                                      PsU8(u8"成衣"), 64000, 3600, 0));
    expenses.push_back(PsOrderExpense(5, suda, PsU8(u8"义乌小商品配送站"), PsU8(u8"义乌"), PsU8(u8"苏州"),
                                      PsU8(u8"日用品"), 88000, 4000, 0));
    expenses.push_back(PsOrderExpense(6, shenlian, PsU8(u8"宁波顺丰五金制品厂"), PsU8(u8"上海"),
                                      PsU8(u8"宁波"), PsU8(u8"机电配件"), 152000, 8000, 0));
    expenses.push_back(PsOrderExpense(7, tongtu, PsU8(u8"杭州恒达纺织有限公司"), PsU8(u8"杭州"),
                                      PsU8(u8"嘉兴"), PsU8(u8"面料"), 43000, 2000, 0));
    auto& bills = documents[kPsDispatchKind.table];
    const char* const shunfeng = PsU8(u8"杭州顺丰车队");
    const char* const yuantong = PsU8(u8"宁波远通运输");
    bills.push_back(PsDispatchBill(1, shunfeng, "0571-86112233", PsU8(u8"刘长江"), PsU8(u8"浙A5T218"), 150000,
                                   0, 0, 0, 0));
    bills.push_back(PsDispatchBill(2, shunfeng, "0571-86112233", PsU8(u8"刘长江"), PsU8(u8"浙A5T218"), 0,
                                   82000, 30000, 52000, 1500));
    bills.push_back(PsDispatchBill(3, shunfeng, "0571-86112233", PsU8(u8"周建平"), PsU8(u8"浙A8L602"), 76550,
                                   0, 0, 0, 0));
    bills.push_back(PsDispatchBill(4, yuantong, "0574-87223344", PsU8(u8"孙伟"), PsU8(u8"浙B2K990"), 0, 64000,
                                   0, 90000, 2000));
    bills.push_back(
        PsDispatchBill(5, yuantong, "0574-87223344", PsU8(u8"孙伟"), PsU8(u8"浙B2K990"), 112000, 0, 0, 0, 0));
    bills.push_back(PsDispatchBill(6, shunfeng, "0571-86112233", PsU8(u8"刘长江"), PsU8(u8"浙A5T218"), 58000,
                                   0, 0, 0, 0));

    auto& tExpenses = documents[kPsTSupplierKind.table];
    tExpenses.push_back(PsTOrderExpense(1, tongtu, PsU8(u8"杭州恒达纺织有限公司"), PsU8(u8"杭州萧山"),
                                        PsU8(u8"上海松江"), 260000, 0));
    tExpenses.push_back(PsTOrderExpense(2, tongtu, PsU8(u8"宁波顺丰五金制品厂"), PsU8(u8"宁波北仑"),
                                        PsU8(u8"苏州吴中"), 184050, 50000));
    tExpenses.push_back(
        PsTOrderExpense(3, suda, PsU8(u8"义乌小商品配送站"), PsU8(u8"义乌"), PsU8(u8"南京"), 97000, 0));
    tExpenses.push_back(PsTOrderExpense(4, tongtu, PsU8(u8"绍兴柯桥轻纺城物流部"), PsU8(u8"绍兴"),
                                        PsU8(u8"合肥"), 153000, 0));
    tExpenses.push_back(PsTOrderExpense(5, shenlian, PsU8(u8"杭州恒达纺织有限公司"), PsU8(u8"上海"),
                                        PsU8(u8"杭州"), 121000, 0));

    auto& tOrders = documents[kPsTOrderKind.table];
    const char* const hengda = PsU8(u8"杭州恒达纺织有限公司");
    const char* const shunfeng5 = PsU8(u8"宁波顺丰五金制品厂");
    tOrders.push_back(PsTOrder(1, hengda, PsU8(u8"面料"), 320000, 0));
    tOrders.push_back(PsTOrder(2, hengda, PsU8(u8"成衣"), 185050, 20000));
    tOrders.push_back(PsTOrder(3, shunfeng5, PsU8(u8"五金件"), 240000, 0));
    tOrders.push_back(PsTOrder(4, hengda, PsU8(u8"坯布"), 96000, 0));
    tOrders.push_back(PsTOrder(5, shunfeng5, PsU8(u8"机电配件"), 158000, 0));

    // documents holds positions in the kind's list, counted from 0, not ids: {0, 1} on statement
    // 83001 means expenses 64101 and 64102.
    struct Sample {
        const PsKind* kind;
        int id;
        const char* party;
        const char* phone;
        const char* state;
        const char* invalid;
        const char* closed;
        std::vector<int> documents;
    };
    // Documents no row takes are what the pickers offer at the start, such as expenses 64103,
    // 64105 and 64107. Statement 83004 is void and has no lines, and it is the one row the delete
    // verb accepts as it stands.
    const Sample samples[] = {
        {&kPsSupplierKind, 83001, tongtu, "0571-88230011", "waiting", "0", "0", {0, 1}},
        {&kPsSupplierKind, 83002, suda, "0579-82331900", "verified", "0", "0", {3}},
        {&kPsSupplierKind, 83003, shenlian, "021-56781234", "done", "0", "0", {5}},
        {&kPsSupplierKind, 83004, suda, "0579-82331900", "waiting", "1", "0", {}},
        {&kPsDispatchKind, 84001, shunfeng, "0571-86112233", "waiting", "0", "0", {0, 1}},
        {&kPsDispatchKind, 84002, yuantong, "0574-87223344", "verified", "0", "0", {3}},
        {&kPsDispatchKind, 84003, yuantong, "0574-87223344", "done", "0", "1", {4}},
        {&kPsTSupplierKind, 85001, tongtu, "0571-88230011", "waiting", "0", "0", {0, 1}},
        {&kPsTSupplierKind, 85002, suda, "0579-82331900", "verified", "0", "0", {2}},
        {&kPsTSupplierKind, 85003, shenlian, "021-56781234", "w_approve", "0", "0", {4}},
        {&kPsTOrderKind, 86001, hengda, "0571-82660001", "waiting", "0", "0", {0, 1}},
        {&kPsTOrderKind, 86002, shunfeng5, "0574-86550002", "verified", "0", "0", {2}},
        {&kPsTOrderKind, 86003, shunfeng5, "0574-86550002", "done", "0", "0", {4}},
    };
    int seq = 0;
    for (const Sample& sample : samples) {
        Statement statement;
        PsFields& h = statement.header;
        const std::string id = std::to_string(sample.id);
        h["id"] = id;
        // seq runs on over the kinds, so the serial does not start again for each: the first
        // supplier statement is GY26121001 and the first carrier statement, fifth in the list, is
        // CY26121005.
        h["number"] = std::string(sample.kind->numberPrefix) + "2612" + std::to_string(1000 + ++seq);
        h["statement_start_date"] = "2026-12-01";
        h["statement_date"] = "2026-12-31";
        h["pay_limit_date"] = "2027-01-15";
        h[sample.kind->partyField] = sample.party;
        h[sample.kind->words != nullptr ? "customer_phone"
                                        : (sample.kind->supplier ? "supplier_phone" : "carrier_phone")] =
            sample.phone;
        h["statement_state"] = sample.state;
        h["is_invalid"] = sample.invalid;
        h["is_closed"] = sample.closed;
        // Any state but waiting counts as verified, w_approve included. StateVerb sets the flag by
        // the same rule.
        h["is_verified"] = std::string(sample.state) == "waiting" ? "0" : "1";
        h["department_id"] = "12";
        h["department_name"] = PsU8(u8"杭州分公司");
        h["op_name"] = PsU8(u8"张会计");
        h["remark"] = PsU8(u8"12月对账");
        h["created_time"] = "2026-12-21 09:1" + std::to_string(seq % 10) + ":00";
        for (const int index : sample.documents) {
            PsFields line = documents[sample.kind->table][static_cast<size_t>(index)];
            // The document's id has to be saved under sourceKey before the next step replaces it
            // with a line id; the other way round, the line would name itself as its document.
            line[sample.kind->sourceKey] = line["id"];
            line["id"] = std::to_string(m_nextLineId++);
            line[sample.kind->statementIdKey] = id;
            // The written-off field is filled from the amount Total counts, so nothing stays open:
            // statement 83003 gets 1600.00 payable, 1600.00 written off and 0.00 open. For the
            // carrier, monthly is enough because bill 5 has no other payable part.
            if (std::string(sample.state) == "done") {
                // Written off in full already.
                if (sample.kind->words != nullptr)
                    line["v_total_fee"] = line["total_fee"];
                else if (sample.kind->supplier)
                    line["v_r_total_fee"] = line["r_total_fee"];
                else
                    line["v_monthly"] = line["monthly"];
            }
            statement.lines.push_back(line);
        }
        // The samples have nothing written off beyond their lines, so the kept part is zero.
        // Statement 83001 comes to 1920.00 + 1000.50 = 2920.50 payable.
        Total(*sample.kind, statement, WrittenOff{});
        // A statement the store already holds is left alone, so changes made to a sample survive
        // another Seed.
        if (!m_store.Find(PsTablesOf(*sample.kind).statements, id))
            Keep(*sample.kind, statement);
    }
    for (const PsKind* kind : kPsKinds)
        for (const PsFields& document : documents[kind->table])
            (void)m_store.Adopt(PsTablesOf(*kind).documents, *NodeOf(document));
}

bool PartnerStatementChain::Load(const PsKind& kind, const std::string& id, Statement& statement) const
{
    // When the id is unknown the caller's statement is left untouched, so test the result before
    // using it.
    const std::optional<PsFields> header = m_store.Find(PsTablesOf(kind).statements, id);
    if (!header)
        return false;
    statement.header = *header;
    statement.lines = m_store.Query(PsTablesOf(kind).lines, {{kind.statementIdKey, {id}}});
    return true;
}

void PartnerStatementChain::Keep(const PsKind& kind, const Statement& statement)
{
    const PsTables& tables = PsTablesOf(kind);
    const std::string id = Field(statement.header, "id");
    // Update fails for a statement the store does not hold yet, as when Seed brings in a sample;
    // it is then adopted under the id it carries.
    if (!m_store.Update(tables.statements, id, statement.header))
        (void)m_store.Adopt(tables.statements, *NodeOf(statement.header));
    // The lines kept are the statement's whole set, in their order.
    for (const PsFields& old :
         m_store.Query(tables.lines, {{kind.statementIdKey, {id}}}, 0, 0, nullptr, {"id"}))
        (void)m_store.Remove(tables.lines, Field(old, "id"));
    // The old lines are gone by now, so a line that stays goes back under the id it had, and a
    // line left out of the set is dropped.
    for (const PsFields& line : statement.lines)
        (void)m_store.Adopt(tables.lines, *NodeOf(line));
}

std::vector<PsFields> PartnerStatementChain::DocumentsOf(const PsKind& kind) const
{
    const PsTables& tables = PsTablesOf(kind);
    // Samples come first, then the store's own records, and the pickers receive them in that
    // order.
    std::vector<PsFields> documents = m_store.Query(tables.documents, {});
    if (tables.records != nullptr)
        // A customer is stated for every order of its that is not voided, whatever its state.
        for (PsFields& order : m_store.Query(*tables.records, {}))
            if (Field(order, "is_invalid") != "1")
                documents.push_back(std::move(order));
    return documents;
}

std::optional<PsFields> PartnerStatementChain::FindDocument(const PsKind& kind, const std::string& id) const
{
    const PsTables& tables = PsTablesOf(kind);
    // Uses the same sources and the same rule on voided records as DocumentsOf, so a document a
    // picker offers can also be found when the statement is saved. A sample wins if a record has
    // the same id.
    if (std::optional<PsFields> document = m_store.Find(tables.documents, id))
        return document;
    if (tables.records == nullptr)
        return std::nullopt;
    std::optional<PsFields> order = m_store.Find(*tables.records, id);
    if (order && Field(*order, "is_invalid") == "1")
        return std::nullopt;
    return order;
}

PartnerStatementChain::WrittenOff PartnerStatementChain::OnLines(const PsKind& kind,
                                                                 const std::vector<PsFields>& lines) const
{
    // Branches by kind in the same order as Total but reads the v_ fields. Both pass over voided
    // lines, so such a line adds neither an amount nor a write-off.
    WrittenOff done;
    for (const PsFields& line : lines) {
        if (Field(line, "is_invalid") == "1")
            continue;
        if (kind.words != nullptr) {
            done.receivable += Cents(Field(line, "v_total_fee"));
            continue;
        }
        // A supplier's line has one written-off figure, on the payable side, and leaves receivable
        // at 0.
        if (kind.supplier) {
            done.payable += Cents(Field(line, "v_r_total_fee"));
            continue;
        }
        for (const char* fee : {"v_increase_fee", "v_prepay", "v_receipt_pay", "v_collect", "v_monthly",
                                "v_owed", "v_card", "v_oil_card"})
            done.payable += Cents(Field(line, fee));
        // v_increase_fee is added to both sides, as Total does with increase_fee: 40.00 written
        // off lowers what is open on each side by 40.00.
        for (const char* fee : {"v_increase_fee", "v_collection_fee", "v_collect_freight"})
            done.receivable += Cents(Field(line, fee));
    }
    return done;
}

PartnerStatementChain::WrittenOff PartnerStatementChain::AgainstStatement(const PsKind& kind,
                                                                          const Statement& stored) const
{
    // The header's figure includes the lines' own parts, so these are taken off: 500.00 on the
    // header with 200.00 on the lines leaves 300.00 against the statement itself. Pass the lines
    // as they were stored; if one with a write-off had already been removed, the result would be
    // too high.
    const WrittenOff lines = OnLines(kind, stored.lines);
    return {Cents(Field(stored.header, "v_payable")) - lines.payable,
            Cents(Field(stored.header, "v_receivable")) - lines.receivable};
}

void PartnerStatementChain::Total(const PsKind& kind, Statement& statement, const WrittenOff& kept) const
{
    long long payable = 0;
    long long receivable = 0;
    for (const PsFields& line : statement.lines) {
        if (Field(line, "is_invalid") == "1")
            continue;
        if (kind.words != nullptr) {
            // The adjustment is added to the order's fee: 3200.00 with an adjust_fee of 50.00 is
            // stated as 3250.00.
            receivable += Cents(Field(line, "total_fee")) + Cents(Field(line, "adjust_fee"));
            continue;
        }
        if (kind.supplier) {
            // The expense is payable and collect_freight receivable. Statement 85001 has 2600.00 +
            // 1840.50 = 4440.50 payable and 500.00 receivable.
            payable += Cents(Field(line, "r_total_fee"));
            receivable += Cents(Field(line, "collect_freight"));
            continue;
        }
        // Statement 84001 shows both sums. Bill 1 gives 1500.00 monthly and bill 2 gives 40.00 +
        // 300.00 + 820.00, so 2660.00 is payable; bill 2 also gives 40.00 + 15.00 + 520.00 =
        // 575.00 receivable.
        for (const char* fee : {"increase_fee", "monthly", "collect", "receipt_pay", "owed"})
            payable += Cents(Field(line, fee));
        for (const char* fee : {"increase_fee", "collection_fee", "collect_freight"})
            receivable += Cents(Field(line, fee));
    }
    // The written-off total is the part on the lines as they are now plus the part kept from
    // before. Passing an empty kept for a stored statement would drop what was written off against
    // it directly.
    const WrittenOff lines = OnLines(kind, statement.lines);
    const long long done = lines.payable + kept.payable;
    const long long received = lines.receivable + kept.receivable;
    PsFields& h = statement.header;
    h["total_orders"] = std::to_string(statement.lines.size());
    // The open parts are what the statement write-off measures an amount against.
    if (kind.words != nullptr) {
        h["receivable"] = Money(receivable);
        h["v_receivable"] = Money(received);
        h["nv_receivable"] = Money(receivable - received);
        // A customer statement has no payable side, so the payable fields below are not set on its
        // header.
        return;
    }
    // Open is stated less written off: 2920.50 with 920.50 written off leaves 2000.00 in
    // nv_payable.
    h["payable"] = Money(payable);
    h["v_payable"] = Money(done);
    h["nv_payable"] = Money(payable - done);
    // The plain supplier statement takes neither branch, so its receivable sum is not put on the
    // header.
    if (!kind.supplier) {
        h["receivable"] = Money(receivable);
        h["v_receivable"] = Money(received);
        h["nv_receivable"] = Money(receivable - received);
    } else if (kind.torder) {
        // The service keeps the T-order statement's 合计金额 and collections.
        h["r_total_fee"] = Money(payable);
        h["collect_freight"] = Money(receivable);
        h["collection_fee"] = "0.00";
        h["back"] = Money(receivable);
    }
}

bool PartnerStatementChain::OnAnyStatement(const PsKind& kind, const std::string& documentId,
                                           const std::string& otherThan) const
{
    const PsTables& tables = PsTablesOf(kind);
    // Searches the kind's lines by document; the statement a line belongs to then decides whether
    // the line counts.
    for (const PsFields& line : m_store.Query(tables.lines, {{kind.sourceKey, {documentId}}}, 0, 0, nullptr,
                                              {kind.statementIdKey})) {
        const std::string statementId = Field(line, kind.statementIdKey);
        // On an update, the statement's own lines must not count against it.
        if (statementId == otherThan)
            continue;
        // A line whose statement the store no longer holds does not tie up its document.
        const std::optional<PsFields> header = m_store.Find(tables.statements, statementId);
        // A voided statement lets its documents go on another.
        if (header && Field(*header, "is_invalid") != "1")
            return true;
    }
    return false;
}

PsFields PartnerStatementChain::LineOf(const PsKind& kind, const std::string& documentId)
{
    PsFields line;
    // The line is a copy taken at this moment, so later changes to the document do not reach it.
    // Save looks the document up first; an unknown one would give a line with nothing but its ids.
    if (const std::optional<PsFields> document = FindDocument(kind, documentId))
        line = *document;
    line[kind.sourceKey] = documentId;
    // Replaces the document's id that came with the copy. The counter moves on each time, so lines
    // made in one request get different ids.
    line["id"] = std::to_string(m_nextLineId++);
    return line;
}

std::string PartnerStatementChain::Answer(const std::string& path, const CAPPParamItem& params)
{
    // The batch creation's suppliers: those the T-order expenses owe.
    if (path == "/api/queryTOrderSupplier")
        return Parties(kPsTSupplierKind);
    if (path == "/api/queryTOrderCustomer")
        return Parties(kPsTOrderKind);
    if (path == "/api/adjustRZTOrderFee")
        return Adjust(params);
    // The customers of the T orders; the other statements' customers are another book's.
    if (path == "/api/queryStatementConsignor" && params.GetChildValue("table_name") != "t_order")
        return {};
    // Paths are compared whole against those built for each kind in turn. A documents path counts
    // only when is_reconciled is sent, whatever its value; without it the request falls through to
    // the empty answer.
    for (const PsKind* kind : kPsKinds) {
        // The pickers' candidates: the documents on no statement yet.
        if (path == kind->documentPath && params.FindChild("is_reconciled") != nullptr)
            return Documents(*kind, params);
        if (path == PsPathOf(*kind, "carrier/query"))
            return Parties(*kind);
        if (path == PsPathOf(*kind, "item/query"))
            return QueryLines(*kind, params);
        if (path == PsPathOf(*kind, "item/delete"))
            return DeleteLine(*kind, params);
        if (path == PsPathOf(*kind, "query"))
            return Query(*kind, params);
        if (path == PsPathOf(*kind, "insert"))
            return Save(*kind, params, true);
        if (path == PsPathOf(*kind, "update"))
            return Save(*kind, params, false);
        if (!kind->supplier && path == PsPathOf(*kind, "freight/calc"))
            return FreightCalc(params);
        // Each verb is tried as a path of the kind, so a new verb must be added to this list as
        // well as to StateVerb before a request can reach it.
        for (const char* verb : {"invalid", "verify", "unverify", "done", "undone", "delete", "submit",
                                 "unsubmit", "close", "unclose"})
            if (path == PsPathOf(*kind, verb))
                return StateVerb(*kind, verb, params);
    }
    return {};
}

std::string PartnerStatementChain::Query(const PsKind& kind, const CAPPParamItem& params) const
{
    // An id asks for a single statement, and the other filters are then ignored.
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        const std::optional<PsFields> found = m_store.Find(PsTablesOf(kind).statements, id);
        // A statement the store does not hold is refused by the statement write-off's query.
        if (!found)
            return {};
        return RowsReply({*found}, 0, 1);
    }
    std::vector<PsFields> rows;
    const std::string state = params.GetChildValue("statement_state");
    const std::string closed = params.GetChildValue("is_closed");
    const std::string party = params.GetChildValue(kind.partyField);
    const std::string number = params.GetChildValue("number");
    for (const PsFields& h : m_store.Query(PsTablesOf(kind).statements, {})) {
        // is_closed filters on 0 or 1, and any other value lists both. A number may match in part,
        // so 1001 finds GY26121001, while state and party must match whole.
        if ((!state.empty() && Field(h, "statement_state") != state) ||
            ((closed == "0" || closed == "1") && Field(h, "is_closed") != closed) ||
            (!party.empty() && Field(h, kind.partyField) != party) ||
            (!number.empty() && Field(h, "number").find(number) == std::string::npos))
            continue;
        rows.push_back(h);
    }
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string PartnerStatementChain::QueryLines(const PsKind& kind, const CAPPParamItem& params) const
{
    Statement statement;
    // An unknown statement gives an empty list of lines, not a refusal.
    if (!Load(kind, params.GetChildValue(kind.statementIdKey), statement))
        return RowsReply({}, 0, 0);
    return RowsReply(statement.lines, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

namespace
{

// The document falls in the statement's period by its order time; a document without one (or a
// statement naming no period) is in any period.
bool InPeriod(const PsFields& document, const PsFields& statement)
{
    // Year-first dates sort rightly as text: 2026-12-12 14:20:00 is cut to 2026-12-12, and both
    // end days belong to the period. The sample dispatch bills have no order_time, so a batch
    // takes them whatever their date.
    const std::string day = Field(document, "order_time").substr(0, 10);
    const std::string from = Field(statement, "statement_start_date");
    const std::string to = Field(statement, "statement_date");
    return day.empty() || ((from.empty() || day >= from) && (to.empty() || day <= to));
}

// Why the service will not change the statement; empty when it may.
std::string PsWriteRefusal(const PsFields& header)
{
    // Void is tested first, so a statement voided while it was waiting gets the message about
    // voiding.
    if (Field(header, "is_invalid") == "1")
        return PsU8(u8"对账单已作废，不能修改！");
    // Waiting is the one state that may be edited; a verified statement has to go back through
    // unverify first.
    if (Field(header, "statement_state") != "waiting")
        return PsU8(u8"对账单已审核，不能修改！");
    return {};
}

} // namespace

std::string PartnerStatementChain::Save(const PsKind& kind, const CAPPParamItem& params, bool insert)
{
    const PsTables& tables = PsTablesOf(kind);
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return store_replies::Declined(PsU8(u8"没有对账单"));
    // Every statement of the request is checked before any is kept: all of them or none.
    std::vector<Statement> kept;
    for (const CAPPParamItem* item : items) {
        PsFields sent = FieldsOf(*item);
        // The service files a statement under one branch.
        const std::string department = Field(sent, "department_id");
        // Digits alone pass: 12 is accepted, while a list such as 12,13 is refused. An empty
        // department passes and is filled in below for a new statement.
        if (!department.empty() && department.find_first_not_of("0123456789") != std::string::npos)
            return store_replies::Declined(PsU8(u8"部门不正确"));
        Statement statement;
        if (insert) {
            statement.header = sent;
            // One sequence of ids over every kind; the number, state and flags are the service's.
            int next = 83901;
            // Looks for the first id that is free in the statement tables of all four kinds.
            // Statements made earlier in this request are not in the store yet, so they are
            // searched too; with none of these ids held, two new statements get 83901 and 83902.
            for (;; ++next) {
                bool held = std::any_of(kept.begin(), kept.end(), [&](const Statement& other) {
                    return Field(other.header, "id") == std::to_string(next);
                });
                for (const PsKind* each : kPsKinds)
                    held =
                        held || m_store.Find(PsTablesOf(*each).statements, std::to_string(next)).has_value();
                if (!held)
                    break;
            }
            statement.header["id"] = std::to_string(next);
            // A number sent by the editor is dropped, because the store's Insert gives the number.
            statement.header.erase("number");
            statement.header["is_invalid"] = "0";
            statement.header["is_closed"] = "0";
            statement.header["is_verified"] = "0";
            if (department.empty())
                statement.header["department_id"] = "12";
        } else {
            // An update starts from the stored statement, so header fields the request leaves out
            // keep their values.
            if (!Load(kind, Field(sent, "id"), statement))
                return FakeRecordStore::UnknownRecord(tables.statements, Field(sent, "id"));
            if (const std::string refusal = PsWriteRefusal(statement.header); !refusal.empty())
                return store_replies::Declined(refusal);
            // Saving cannot change the fields excluded here: the id and number stay as they are,
            // and the state and the void and closed flags move through StateVerb.
            for (const auto& [name, value] : sent)
                if (name != "id" && name != "number" && name != "statement_state" && name != "is_invalid" &&
                    name != "is_closed")
                    statement.header[name] = value;
        }
        // Read once the header is settled, since a new statement gets its id just above; the lines
        // that follow are tied to it.
        const std::string statementId = statement.header["id"];
        // The lines sent are the statement's full set, in their order: each names a document the
        // store holds and no other live statement states.
        std::vector<PsFields> lines;
        // When the node is present it replaces the whole set: an empty one clears the lines, and a
        // stored line that is not sent again is dropped.
        if (const CAPPParamItem* node = item->FindChild(kind.itemTable)) {
            for (const auto& child : node->children) {
                const std::string lineId = child->GetChildValue("id");
                PsFields line;
                // A line sent with an id this statement has keeps its stored figures, written-off
                // amounts included. Of the sent values just iseq is taken over.
                for (const PsFields& old : statement.lines)
                    if (!lineId.empty() && Field(old, "id") == lineId)
                        line = old;
                // Anything else is a new line and must name its document. The checks run from
                // missing to unknown to already stated, and the refusal text of the last one
                // relies on the document having been found.
                if (line.empty()) {
                    const std::string documentId = child->GetChildValue(kind.sourceKey);
                    if (documentId.empty())
                        return FakeRecordStore::MissingField(tables.lines, kind.sourceKey);
                    if (!FindDocument(kind, documentId))
                        return FakeRecordStore::UnknownRecord(tables.documents, documentId);
                    // Passing statementId lets a document that is on this very statement be sent
                    // again without its line id.
                    if (OnAnyStatement(kind, documentId, statementId))
                        return FakeRecordStore::Refusal(
                            "409", Field(*FindDocument(kind, documentId),
                                         kind.torder || kind.words != nullptr ? "order_number" : "number") +
                                       PsU8(u8"已在其他对账单上"));
                    line = LineOf(kind, documentId);
                }
                line["iseq"] = child->GetChildValue("iseq");
                line[kind.statementIdKey] = statementId;
                lines.push_back(line);
            }
        } else if (insert && Field(sent, "is_batch") == "1") {
            // A statement made in a batch takes its party's documents of the period that no
            // statement holds.
            const char* partyKey =
                kind.words != nullptr ? "customer_name" : (kind.supplier ? "supplier" : "carrier_name");
            for (const PsFields& document : DocumentsOf(kind)) {
                const std::string documentId = Field(document, "id");
                // Documents that do not fit are passed over silently, so a batch for a party with
                // nothing free makes a statement without lines.
                if (Field(document, partyKey) != Field(sent, kind.partyField) || !InPeriod(document, sent) ||
                    OnAnyStatement(kind, documentId))
                    continue;
                PsFields line = LineOf(kind, documentId);
                line["iseq"] = std::to_string(lines.size() + 1);
                line[kind.statementIdKey] = statementId;
                lines.push_back(line);
            }
        } else {
            // With no line node an update keeps the lines it had. A plain insert has none at this
            // point, and so starts as a statement without lines.
            lines = statement.lines;
        }
        // A statement saved again (taken back after a write-off) keeps what was written off on it.
        const WrittenOff writtenOff = insert ? WrittenOff{} : AgainstStatement(kind, statement);
        // The written-off part has to be measured before this assignment, since it is the
        // difference between the header and the lines stored with it.
        statement.lines = lines;
        Total(kind, statement, writtenOff);
        kept.push_back(statement);
    }
    // Reached when every statement of the request has passed its checks; the writing starts here.
    std::vector<PsFields> saved;
    for (Statement& statement : kept) {
        if (insert) {
            // The store numbers the statement and sets its first state.
            std::optional<PsFields> made = m_store.Insert(tables.statements, *NodeOf(statement.header));
            // Takes over the number and state the store has set; without this, Keep would write
            // back the header that lacks them.
            statement.header = *made;
        }
        Keep(kind, statement);
        saved.push_back(statement.header);
    }
    return RowsReply(saved, 0, 0);
}

std::string PartnerStatementChain::DeleteLine(const PsKind& kind, const CAPPParamItem& params)
{
    std::vector<PsFields> deleted;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::string lineId = item->GetChildValue("id");
        // The line leads to its statement. Ids the store does not hold are passed over, and the
        // reply names just the lines that were taken out.
        const std::optional<PsFields> held = m_store.Find(PsTablesOf(kind).lines, lineId);
        Statement statement;
        if (!held || !Load(kind, Field(*held, kind.statementIdKey), statement))
            continue;
        if (const std::string refusal = PsWriteRefusal(statement.header); !refusal.empty())
            return store_replies::Declined(refusal);
        // Say 300.00 is written off, 100.00 of it on the line to be deleted and none on the
        // others. This keeps 200.00, and v_payable comes out as 200.00 once the line is gone.
        const WrittenOff writtenOff = AgainstStatement(kind, statement);
        std::erase_if(statement.lines, [&](const PsFields& line) { return Field(line, "id") == lineId; });
        Total(kind, statement, writtenOff);
        Keep(kind, statement);
        deleted.push_back({{"id", lineId}});
    }
    return RowsReply(deleted, 0, 0);
}

std::string PartnerStatementChain::StateVerb(const PsKind& kind, const std::string& verb,
                                             const CAPPParamItem& params)
{
    // Every statement named must be held before any moves: a batch naming one the store does not
    // hold changes nothing.
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return FakeRecordStore::MissingField(PsTablesOf(kind).statements, "items");
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(PsTablesOf(kind).statements, "id");
        if (!m_store.Find(PsTablesOf(kind).statements, id))
            return FakeRecordStore::UnknownRecord(PsTablesOf(kind).statements, id);
    }
    std::vector<PsFields> changed;
    for (const CAPPParamItem* item : items) {
        Statement statement;
        // Each statement is loaded at its turn because the same id may be sent twice: after a
        // delete, the second mention finds nothing and is skipped.
        if (!Load(kind, item->GetChildValue("id"), statement))
            continue;
        PsFields& h = statement.header;
        const std::string state = Field(h, "statement_state");
        const bool invalid = Field(h, "is_invalid") == "1";
        if (verb == "delete") {
            // Only an invalid statement goes.
            if (invalid) {
                changed.push_back({{"id", Field(h, "id")}, {"is_deleted", "1"}});
                // The lines go with their statement; left behind, they would stay in the table
                // with no header to load them by.
                for (const PsFields& line : statement.lines)
                    (void)m_store.Remove(PsTablesOf(kind).lines, Field(line, "id"));
                (void)m_store.Remove(PsTablesOf(kind).statements, Field(h, "id"));
            }
            continue;
        }
        bool moved = false;
        const bool closed = Field(h, "is_closed") == "1";
        if (verb == "close" || verb == "unclose") {
            const bool closing = verb == "close";
            // Closing needs a statement that is done or approved, while reopening works from any
            // state. A void statement, or one already as asked, is passed over. Sample 84003 is
            // done and closed, so unclose changes it and close does not.
            if (!invalid && closed != closing && (!closing || state == "done" || state == "approved")) {
                h["is_closed"] = closing ? "1" : "0";
                // The write-off dialog sends the remark and the date of a close; a batch close sends
                // ids alone and is dated today. Either way the closer is whoever is signed in.
                const std::string sentDate = item->GetChildValue("closed_date");
                // Reopening blanks the remark, the date and the name left by the close.
                h["closed_remark"] = closing ? item->GetChildValue("closed_remark") : std::string();
                h["closed_date"] = !closing            ? std::string()
                                   : !sentDate.empty() ? sentDate
                                                       : store_replies::DaysAgo(0);
                h["closed_name"] = closing ? PsSignedInName() : std::string();
                Keep(kind, statement);
                changed.push_back(h);
            }
            continue;
        }
        // A verified statement cannot be voided until it is unverified, because voiding needs the
        // waiting state. None of the verbs here takes the flag off again.
        if (verb == "invalid" && state == "waiting" && !invalid) {
            h["is_invalid"] = "1";
            moved = true;
        } else if (!invalid) {
            // Each row is a verb, the state it starts from and the state it leads to. A pair
            // without a row moves nothing: done on a waiting statement is passed over until the
            // statement is verified. The same verb may have several rows, as unverify does for
            // verified and reject.
            const char* const moves[][3] = {
                {"verify", "waiting", "verified"}, {"unverify", "verified", "waiting"},
                {"unverify", "reject", "waiting"}, {"done", "verified", "done"},
                {"undone", "done", "verified"},    {"submit", "verified", "w_approve"},
                {"submit", "reject", "w_approve"}, {"unsubmit", "w_approve", "verified"}};
            for (const auto& move : moves)
                if (verb == move[0] && state == move[1]) {
                    h["statement_state"] = move[2];
                    // Follows from the new state: undone leads to verified and keeps the flag at
                    // 1, while unverify leads to waiting and sets it to 0.
                    h["is_verified"] = std::string(move[2]) == "waiting" ? "0" : "1";
                    moved = true;
                    break;
                }
        }
        if (moved) {
            // The lines have not changed, but Keep rewrites the whole set, which is why the
            // statement was loaded with them.
            Keep(kind, statement);
            changed.push_back(h);
        }
    }
    // One statement that changes is enough for the batch to succeed. The reply lists those that
    // changed, and the others are left out without a message.
    if (changed.empty())
        return store_replies::Declined(PsU8(u8"对账单状态不允许此操作！"));
    return RowsReply(changed, 0, 0);
}

std::string PartnerStatementChain::Adjust(const CAPPParamItem& params)
{
    std::vector<PsFields> adjusted;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::string lineId = item->GetChildValue("id");
        // The ids sent are those of statement lines, not of orders; the line leads to the
        // statement whose totals must follow.
        const std::optional<PsFields> held = m_store.Find(kPsTOrderTables.lines, lineId);
        Statement statement;
        if (!held || !Load(kPsTOrderKind, Field(*held, kPsTOrderKind.statementIdKey), statement))
            continue;
        // An adjustment does not touch what was written off, but Total rebuilds v_receivable and
        // needs this part to put it back.
        const WrittenOff writtenOff = AgainstStatement(kPsTOrderKind, statement);
        for (PsFields& line : statement.lines) {
            if (Field(line, "id") != lineId)
                continue;
            const PsFields& h = statement.header;
            const std::string state = Field(h, "statement_state");
            // The refusal returns before Total and Keep, so this statement stays in the store as
            // it was.
            if (Field(h, "is_invalid") == "1" || state == "verified" || state == "done" ||
                state == "approved")
                return store_replies::Declined(PsU8(u8"对账单已审核，不能调整费用！"));
            // The new adjustment takes the place of an earlier one and is not added to it: 50.00
            // followed by 30.00 leaves 30.00. It is set on the statement's line; the order it came
            // from is not changed.
            line["adjust_fee"] = item->GetChildValue("adjust_fee");
            line["adjust_remark"] = item->GetChildValue("adjust_remark");
            adjusted.push_back(line);
        }
        Total(kPsTOrderKind, statement, writtenOff);
        Keep(kPsTOrderKind, statement);
    }
    return RowsReply(adjusted, 0, 0);
}

std::string PartnerStatementChain::FreightCalc(const CAPPParamItem& params)
{
    // Collects the stored dispatch statement headers and answers them as they stand; nothing is
    // written. One that is unknown or may no longer be edited refuses the whole request.
    std::vector<PsFields> done;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::optional<PsFields> found =
            m_store.Find(kPsDispatchTables.statements, item->GetChildValue("id"));
        if (!found)
            return store_replies::Declined(PsU8(u8"对账单不存在"));
        if (const std::string refusal = PsWriteRefusal(*found); !refusal.empty())
            return store_replies::Declined(refusal);
        done.push_back(*found);
    }
    return RowsReply(done, 0, 0);
}

std::string PartnerStatementChain::Documents(const PsKind& kind, const CAPPParamItem& params) const
{
    const char* partyKey =
        kind.words != nullptr ? "customer_name" : (kind.supplier ? "supplier" : "carrier_name");
    const std::string party = params.GetChildValue(partyKey);
    std::vector<PsFields> rows;
    // Tells two empty results apart. A party whose documents are all on statements is known and
    // gets an empty list, as the supplier of expense 64106 does at the start; a party on none of
    // the documents gets an empty answer.
    bool known = party.empty();
    for (const PsFields& document : DocumentsOf(kind)) {
        if (!party.empty() && Field(document, partyKey) != party)
            continue;
        // Set before the test on statements, or a party with nothing left to state would be taken
        // for an unknown one.
        known = true;
        if (OnAnyStatement(kind, Field(document, "id")))
            continue;
        rows.push_back(document);
    }
    // A party none of these documents names is another book's (the warehouse statements share
    // the order-expense path).
    if (!known)
        return {};
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

std::string PartnerStatementChain::Parties(const PsKind& kind) const
{
    std::vector<PsFields> rows;
    std::map<std::string, bool> seen;
    // Goes through stated and unstated documents alike, so a party with nothing left to state is
    // still listed.
    for (const PsFields& document : DocumentsOf(kind)) {
        const std::string name =
            Field(document,
                  kind.words != nullptr ? "customer_name" : (kind.supplier ? "supplier" : "carrier_name"));
        // emplace reports false for a name it already holds, so a party is listed once, at the
        // place of its first document, and a carrier's phone comes from that document too.
        if (!seen.emplace(name, true).second)
            continue;
        // Grouped from the documents: the party's name is its key.
        PsFields row{{"id", name}, {"name", name}, {kind.partyField, name}};
        if (!kind.supplier && kind.words == nullptr)
            row["carrier_phone"] = Field(document, "carrier_phone");
        rows.push_back(row);
    }
    return RowsReply(rows, 0, 0);
}

std::string PartnerStatementAnswer(FakeRecordStore& store, const std::string& path,
                                   const CAPPParamItem& params)
{
    // The chain is a temporary that lives to the end of this statement, so its lock covers the
    // whole of Answer.
    return PartnerStatementChain(store).Answer(path, params);
}

void SeedPartnerStatementRecords(FakeRecordStore& store)
{
    // Runs under the same lock as the requests, so no statement request is answered between the
    // first sample and the last.
    PartnerStatementChain(store).Seed();
}
