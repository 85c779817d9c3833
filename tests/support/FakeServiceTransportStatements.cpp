// The truck and transfer statements on the record store: each kind's statements, their lines and
// the documents its picker offers are records of three tables; a statement made from chosen
// documents is numbered as the service numbers it (its prefix, the day, a serial), carries their
// lines and totals, and a document already on a live statement is refused on another (409), a
// document the store does not hold (404) and a line naming no document (400).

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Answers the requests about truck and transfer statements from records kept in the store, and
// seeds sample data for them. Both entry points build a TransportStatementChain, which holds one
// shared lock while it lives and picks its next line id from the lines already stored. Answer
// matches the path to a kind and a method; the changing methods load a statement with its lines,
// alter it in memory, retotal it where fees change, and write it back whole through Keep. What
// differs between trucks and transfers sits in TsKind and TsTables, and amounts are added up as
// whole cents.
const StoreTable kTruckStatementRecords = {
    "rz_transport_order_statement", "对账单", nullptr, "number", "DC", "statement_state", "waiting", {}, 0};
// Lines have neither a number field nor a state here: the chain gives them their ids itself and
// links them to a statement through the kind's statementIdKey.
const StoreTable kTruckStatementLineRecords = {
    "rz_transport_order_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};
const StoreTable kTransferStatementRecords = {
    "rz_transfer_order_statement", "对账单", nullptr, "number", "ZD", "statement_state", "waiting", {}, 0};
const StoreTable kTransferStatementLineRecords = {
    "rz_transfer_order_statement_item", "对账明细", nullptr, nullptr, "", nullptr, nullptr, {}, 0};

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

using TsFields = FakeRecordStore::Record;

// The words that set one kind apart. entity builds the request paths, itemTable is the child of a
// sent statement that holds its lines, sourceKey is the line field naming the stated document, and
// statementIdKey is the line field naming its statement. numberPrefix serves the seeded numbers;
// an inserted statement is numbered by the store from its StoreTable.
struct TsKind {
    const char* table;
    const char* entity;
    const char* itemTable;
    const char* sourceKey;
    const char* statementIdKey;
    const char* documentPath;
    const char* numberPrefix;
};

// In C++20 a u8 literal is made of char8_t and does not convert to const char*, so the pointer is
// recast. The bytes stay UTF-8 and nothing is copied, so the result lives as long as the text
// passed in, which for a literal is the whole run.
const char* TsU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

const TsKind kTsTruckKind = {"RZ_TRANSPORT_ORDER_STATEMENT",
                             "TransportOrder",
                             "RZ_TRANSPORT_ORDER_STATEMENT_ITEM",
                             "transport_order_id",
                             "transport_order_statement_id",
                             "/api/queryRZTransportOrder",
                             "DC"};
const TsKind kTsTransferKind = {"RZ_TRANSFER_ORDER_STATEMENT",
                                "TransferOrder",
                                "RZ_TRANSFER_ORDER_STATEMENT_ITEM",
                                "transfer_order_id",
                                "transfer_order_statement_id",
                                "/api/queryRZTransferOrder",
                                "ZD"};
// Code that must cover both kinds loops over this list: the search for the next line id, the
// search for a free statement id, the path matching and the seeding of documents. A kind left out
// of it would be neither answered nor counted when ids are given.
const TsKind* const kTsKinds[] = {&kTsTruckKind, &kTsTransferKind};

// The tables of one kind of statement: the statements, their lines, the documents they state
// (the samples), and the store's own records of those documents, stated as well.
struct TsTables {
    // The first two members are references to the table constants at the top, while the documents
    // table is held by value because nothing else needs it.
    const StoreTable& statements;
    const StoreTable& lines;
    StoreTable documents;
    // Null means the kind has no documents beyond its samples. DocumentsOf and FindDocument both
    // test it before reading, so a new kind may leave it out.
    const StoreTable* records = nullptr;
};

const TsTables kTsTruckTables = {
    kTruckStatementRecords,
    kTruckStatementLineRecords,
    {"rz_transport_order_stated", "运输单", nullptr, nullptr, "", nullptr, nullptr, {}, 0},
    &kTransportOrderRecords};
// The fourth member is left to its null default, so transfers are stated from the sample documents
// alone, whereas trucks also draw on kTransportOrderRecords.
const TsTables kTsTransferTables = {
    kTransferStatementRecords,
    kTransferStatementLineRecords,
    {"rz_transfer_order_stated", "中转单", nullptr, nullptr, "", nullptr, nullptr, {}, 0}};

// Kinds are told apart by address, not by content: a copy of kTsTruckKind would be taken for a
// transfer. Pass the constants by reference, as the loops over kTsKinds do; OnLines, Total and
// Documents make the same comparison.
const TsTables& TsTablesOf(const TsKind& kind)
{
    return &kind == &kTsTruckKind ? kTsTruckTables : kTsTransferTables;
}

// Puts a request path together from verb, entity and tail: "verify" for the transfer kind gives
// /api/verifyRZTransferOrderStatement, and "query" for trucks with the tail "StatementItem" gives
// /api/queryRZTransportOrderStatementItem.
std::string TsPathOf(const char* verb, const TsKind& kind, const char* tail = "Statement")
{
    return std::string("/api/") + verb + "RZ" + kind.entity + tail;
}

// A truck's transport order as the picker offers it.
TsFields TsTransportOrder(int n, const char* driver, const char* phone, const char* vehicle,
                          const char* company, const char* dest, long long receipt, long long monthly,
                          long long owed, long long prepay)
{
    TsFields f;
    // Ids follow from n, so n must differ between samples: n = 1 gives id 71101 and number
    // YS261210101. The day of the dispatch time is 10 + n, which stays within December up to n =
    // 21.
    f["id"] = std::to_string(71100 + n);
    f["number"] = "YS2612" + std::to_string(100 + n) + "0" + std::to_string(n);
    f["dispatch_time"] = "2026-12-" + std::to_string(10 + n) + " 08:30:00";
    f["driver_name"] = driver;
    f["driver_phone"] = phone;
    f["vehicle_number"] = vehicle;
    f["carrier_name"] = company;
    f["dispatch_station_name"] = TsU8(u8"杭州分公司");
    f["dest_station_name"] = dest;
    // A positive monthly amount decides the settlement type even when part is paid on receipt, as
    // in the third sample, which has both.
    f["settlement_type"] = monthly > 0 ? "monthly" : "receipt_pay";
    f["prepay"] = Money(prepay);
    f["collect"] = "0.00";
    f["receipt_pay"] = Money(receipt);
    f["monthly"] = Money(monthly);
    f["owed"] = Money(owed);
    f["oil_card"] = "300.00";
    f["collect_card"] = "0.00";
    f["damaged_fee"] = "0.00";
    f["increase_fee"] = "0.00";
    f["decrease_fee"] = "0.00";
    // Amounts come in as cents, and the 30000 added here is the 300.00 oil card set above. For the
    // first sample 50000 + 120000 + 0 + 0 + 30000 makes 200000, written as 2000.00. Change the oil
    // card and this sum has to follow.
    f["freight"] = Money(prepay + receipt + monthly + owed + 30000);
    f["total_fee"] = f["freight"];
    f["v_receipt_pay"] = "0.00";
    f["v_monthly"] = "0.00";
    f["v_owed"] = "0.00";
    f["v_amount"] = "0.00";
    // The three fees added here are the ones Total counts for a truck line, so prepayment and oil
    // card stay out: the first sample has a freight of 2000.00 but 1200.00 here.
    f["c_amount"] = Money(receipt + monthly + owed);
    f["r_amount"] = "0.00";
    f["remark"] = n % 3 == 0 ? TsU8(u8"夜间发车") : "";
    f["department_id"] = "12";
    f["is_invalid"] = "0";
    f["is_closed"] = "0";
    return f;
}

// A transfer order handed to a carrier, as the picker offers it.
TsFields TsTransferOrder(int n, const char* carrier, const char* outType, const char* goods,
                         long long monthly, long long collect, long long freightCollected, bool delivery)
{
    TsFields f;
    // Transfer documents count from 75101, apart from the truck samples at 71101 and up, and the
    // amounts passed in are cents here too.
    f["id"] = std::to_string(75100 + n);
    f["number"] = "ZZ2612" + std::to_string(200 + n) + "0" + std::to_string(n);
    f["s_number"] = "HZ2612" + std::to_string(170 + n) + "01";
    f["dispatch_time"] = "2026-12-" + std::to_string(8 + n) + " 09:30:00";
    f["carrier_name"] = carrier;
    f["goods_name"] = goods;
    f["package_name"] = TsU8(u8"箱");
    f["r_piece"] = std::to_string(4 + n);
    f["r_weight"] = std::to_string(120 + 15 * n) + ".0";
    f["r_volume"] = "1.20";
    f["settlement_type"] = monthly > 0 ? "monthly" : "collect";
    f["prepay"] = "50.00";
    f["collect"] = Money(collect);
    f["receipt_pay"] = "0.00";
    f["monthly"] = Money(monthly);
    // The remainders of n spread the less common fees over the samples: an owed amount on the 4th
    // and 8th, a collection fee on the even ones, an increase on the 5th and 10th, and damages on
    // the 3rd alone. This gives the totals cases with and without these fees.
    f["owed"] = n % 4 == 0 ? "25.50" : "0.00";
    f["card"] = "0.00";
    f["oil_card"] = "0.00";
    f["collect_freight"] = Money(freightCollected);
    f["collection_fee"] = n % 2 == 0 ? "800.00" : "0.00";
    f["c_collection_fee"] = f["collection_fee"];
    f["c_collect"] = Money(freightCollected);
    f["increase_fee"] = n % 5 == 0 ? "20.00" : "0.00";
    f["decrease_fee"] = "0.00";
    f["damaged_fee"] = n == 3 ? "60.00" : "0.00";
    // Six percent in whole cents, multiplied before dividing so that the fraction is not lost
    // early: 45050 * 6 / 100 is 2703, written as 27.03. A remainder below one cent would be cut
    // off.
    f["tax_amount"] = Money((monthly + collect) * 6 / 100);
    f["is_delivery"] = delivery ? "1" : "0";
    f["out_type"] = outType;
    // The 5000 is the 50.00 prepayment set above; real_payable on the next line leaves it out.
    f["total_fee"] = Money(monthly + collect + 5000);
    f["real_payable"] = Money(monthly + collect);
    for (const char* done :
         {"v_increase_fee", "v_prepay", "v_receipt_pay", "v_collect", "v_monthly", "v_owed", "v_card",
          "v_oil_card", "v_tax_amount", "v_c_collection_fee", "v_c_collect", "v_amount"})
        f[done] = "0.00";
    // Has to come after the loop, which has just set v_prepay to 0.00 with the other written-off
    // fields. The result says that the whole 50.00 prepayment is settled.
    f["v_prepay"] = "50.00";
    f["c_amount"] = f["real_payable"];
    f["r_amount"] = "0.00";
    f["remark"] = n % 3 == 1 ? TsU8(u8"易碎轻放") : "";
    f["department_id"] = "12";
    f["is_invalid"] = "0";
    f["is_closed"] = "0";
    return f;
}

// The statements' paths over the store, made for one request: the line ids it gives go on past
// every line the store holds.
class TransportStatementChain
{
  public:
    explicit TransportStatementChain(FakeRecordStore& store);
    // The answer to one of the statements' paths; empty when the request is not theirs.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);
    // Starts the store's statements, lines and documents from their samples where it holds none.
    void Seed();

  private:
    // A statement as it is worked on in memory. Keep stores the lines as the complete set, so fill
    // them through Load before changing a stored statement; a header passed with no lines would
    // clear the ones in the store.
    struct Statement {
        TsFields header;
        std::vector<TsFields> lines;
    };
    // Amounts in cents, already written off on the payable and the receivable side. The zero
    // defaults describe a statement on which nothing has been settled.
    struct WrittenOff {
        long long payable = 0;
        long long receivable = 0;
    };
    [[nodiscard]] std::string Query(const TsKind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string QueryLines(const TsKind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Save(const TsKind& kind, const CAPPParamItem& params, bool insert);
    [[nodiscard]] std::string DeleteLine(const TsKind& kind, const CAPPParamItem& params);
    [[nodiscard]] std::string StateVerb(const TsKind& kind, const std::string& verb,
                                        const CAPPParamItem& params);
    [[nodiscard]] std::string Adjust(const CAPPParamItem& params);
    [[nodiscard]] std::string Documents(const TsKind& kind, const CAPPParamItem& params) const;
    // One document the pickers offer, by its id; empty when it is not one of them.
    [[nodiscard]] std::string Document(const TsKind& kind, const std::string& id) const;
    [[nodiscard]] std::string Parties(const std::string& path, const CAPPParamItem& params) const;
    // The line of a picked document, from the documents the pickers offer.
    [[nodiscard]] TsFields LineOf(const TsKind& kind, const std::string& documentId);
    // The statement's totals from its lines. What was written off against the statement itself
    // (kept: its payable and receivable parts) stays written off whatever its lines become.
    void Total(const TsKind& kind, Statement& statement, const WrittenOff& kept) const;
    // What the lines came written off with, by side.
    // A transfer statement with 加税额 ticked counts its lines' verified tax too.
    [[nodiscard]] WrittenOff OnLines(const TsKind& kind, const TsFields& header,
                                     const std::vector<TsFields>& lines) const;
    // What was written off against the stored statement beyond its lines' own parts.
    [[nodiscard]] WrittenOff AgainstStatement(const TsKind& kind, const Statement& stored) const;
    // Whether a live statement other than the one named holds the document.
    [[nodiscard]] bool OnAnyStatement(const TsKind& kind, const std::string& documentId,
                                      const std::string& otherThan = {}) const;
    // A stored statement with its lines, in their order; false when the store holds none.
    [[nodiscard]] bool Load(const TsKind& kind, const std::string& id, Statement& statement) const;
    // Writes the statement and its lines over what the store held of it.
    void Keep(const TsKind& kind, const Statement& statement);
    // The documents the kind's pickers offer: its sample documents and, for the trucks, the
    // transport orders of the store (those saved at 智能调度 among them), in that order.
    [[nodiscard]] std::vector<TsFields> DocumentsOf(const TsKind& kind) const;
    // One of those documents, by its id.
    [[nodiscard]] std::optional<TsFields> FindDocument(const TsKind& kind, const std::string& id) const;

    // Held by reference, so the store must outlive the chain; the two entry points use a chain as
    // a temporary inside one statement.
    FakeRecordStore& m_store;
    // One request at a time reads and writes a statement with its lines.
    std::lock_guard<std::recursive_mutex> m_lock;
    // The id the next new line takes, for both kinds together. 891001 applies to a store without
    // lines; the constructor moves it past the highest id found, and LineOf and Seed raise it by
    // one for each line they make.
    int m_nextLineId = 891001;
};

// One mutex serves every chain, whatever store it works on, and being a function's static it is
// made on first use. It is recursive, so a thread that already has a chain may make a second one
// without blocking itself.
std::recursive_mutex& TsMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

} // namespace

// The lock is taken among the initialisers, before the body reads any line, and is released when
// the chain is destroyed. Without it two requests could read the same highest id and hand it out
// twice. With 891020 as the highest stored id the next line gets 891021; an id that is no number
// counts as 0 and changes nothing.
TransportStatementChain::TransportStatementChain(FakeRecordStore& store) : m_store(store), m_lock(TsMutex())
{
    // New lines number on past every line the store holds.
    for (const TsKind* kind : kTsKinds)
        for (const TsFields& line : m_store.Query(TsTablesOf(*kind).lines, {}, 0, 0, nullptr, {"id"}))
            m_nextLineId = std::max(m_nextLineId, std::atoi(Field(line, "id").c_str()) + 1);
}

// Builds the samples in memory first, so the lines are copied from the sample documents and not
// from what the store holds. Statements are then totalled and kept one by one, and the documents
// go into the store last.
void TransportStatementChain::Seed()
{
    std::map<std::string, std::vector<TsFields>> documents; // the samples, by kind
    // This reference stays valid when the transfers are added below, because inserting a key into
    // a std::map does not move the other entries. The pushes that follow fix the indexes used in
    // the sample statements, so a new sample document belongs at the end.
    auto& trucks = documents[kTsTruckKind.table];
    trucks.push_back(TsTransportOrder(1, TsU8(u8"王建国"), "13805710001", TsU8(u8"浙A3K721"),
                                      TsU8(u8"杭州顺风车队"), TsU8(u8"宁波分公司"), 120000, 0, 0, 50000));
    trucks.push_back(TsTransportOrder(2, TsU8(u8"王建国"), "13805710001", TsU8(u8"浙A3K721"),
                                      TsU8(u8"杭州顺风车队"), TsU8(u8"温州分公司"), 0, 185050, 15000, 0));
    trucks.push_back(TsTransportOrder(3, TsU8(u8"王建国"), "13805710001", TsU8(u8"浙A3K721"),
                                      TsU8(u8"杭州顺风车队"), TsU8(u8"上海转运中心"), 60000, 90000, 0,
                                      20000));
    trucks.push_back(TsTransportOrder(4, TsU8(u8"李志强"), "13905720002", TsU8(u8"浙B8M230"),
                                      TsU8(u8"宁波运通车队"), TsU8(u8"苏州分公司"), 0, 210000, 0, 0));
    trucks.push_back(TsTransportOrder(5, TsU8(u8"李志强"), "13905720002", TsU8(u8"浙B8M230"),
                                      TsU8(u8"宁波运通车队"), TsU8(u8"宁波分公司"), 98000, 0, 12000, 10000));
    trucks.push_back(TsTransportOrder(6, TsU8(u8"李志强"), "13905720002", TsU8(u8"浙B8M230"),
                                      TsU8(u8"宁波运通车队"), TsU8(u8"温州分公司"), 45000, 45000, 0, 0));
    trucks.push_back(TsTransportOrder(7, TsU8(u8"陈海波"), "13705730003", TsU8(u8"浙D27Q95"),
                                      TsU8(u8"杭州顺风车队"), TsU8(u8"上海转运中心"), 0, 156080, 0, 30000));
    trucks.push_back(TsTransportOrder(8, TsU8(u8"陈海波"), "13705730003", TsU8(u8"浙D27Q95"),
                                      TsU8(u8"杭州顺风车队"), TsU8(u8"宁波分公司"), 72000, 0, 8000, 0));
    auto& transfers = documents[kTsTransferKind.table];
    transfers.push_back(
        TsTransferOrder(1, TsU8(u8"顺达物流"), "outsource", TsU8(u8"服装"), 30000, 0, 42000, true));
    transfers.push_back(
        TsTransferOrder(2, TsU8(u8"顺达物流"), "outsource", TsU8(u8"五金"), 0, 32000, 0, false));
    transfers.push_back(
        TsTransferOrder(3, TsU8(u8"顺达物流"), "outsource", TsU8(u8"电器"), 45050, 0, 30000, true));
    transfers.push_back(
        TsTransferOrder(4, TsU8(u8"远通快运"), "outsource", TsU8(u8"纺织品"), 28000, 0, 0, false));
    transfers.push_back(
        TsTransferOrder(5, TsU8(u8"远通快运"), "outsource", TsU8(u8"日用品"), 0, 26000, 38000, true));
    transfers.push_back(
        TsTransferOrder(6, TsU8(u8"远通快运"), "outsource", TsU8(u8"食品"), 31000, 0, 0, false));
    transfers.push_back(
        TsTransferOrder(7, TsU8(u8"杭州速达中转站"), "self", TsU8(u8"服装"), 22000, 0, 25000, true));
    transfers.push_back(
        TsTransferOrder(8, TsU8(u8"杭州速达中转站"), "self", TsU8(u8"五金"), 0, 19000, 0, false));
    transfers.push_back(
        TsTransferOrder(9, TsU8(u8"杭州速达中转站"), "self", TsU8(u8"电器"), 35000, 0, 0, false));
    transfers.push_back(
        TsTransferOrder(10, TsU8(u8"顺达物流"), "outsource", TsU8(u8"家具"), 52000, 0, 0, false));

    // One sample statement before it is expanded into header and lines. outType is null for
    // trucks, whose headers then get no out_type field at all.
    struct Sample {
        const TsKind* kind;
        int id;
        const char* party;
        const char* phone;
        const char* outType;
        const char* state;
        const char* invalid;
        const char* closed;
        std::vector<int> documents; // indexes into the kind's documents
    };
    // The document numbers count from 0 while the samples were built from n = 1, so {3} for a
    // truck means order 71104. Truck orders 71103, 71106 and 71108 and transfers 75106, 75109 and
    // 75110 are on no statement, which leaves the pickers something to offer.
    const Sample samples[] = {
        {&kTsTruckKind, 81001, TsU8(u8"王建国"), "13805710001", nullptr, "waiting", "0", "0", {0, 1}},
        {&kTsTruckKind, 81002, TsU8(u8"李志强"), "13905720002", nullptr, "verified", "0", "0", {3}},
        {&kTsTruckKind, 81003, TsU8(u8"陈海波"), "13705730003", nullptr, "done", "0", "0", {6}},
        {&kTsTruckKind, 81004, TsU8(u8"李志强"), "13905720002", nullptr, "done", "0", "1", {4}},
        {&kTsTruckKind, 81005, TsU8(u8"陈海波"), "13705730003", nullptr, "waiting", "1", "0", {}},
        {&kTsTransferKind,
         82001,
         TsU8(u8"顺达物流"),
         "0571-86001234",
         "outsource",
         "waiting",
         "0",
         "0",
         {0, 1, 2}},
        {&kTsTransferKind,
         82002,
         TsU8(u8"远通快运"),
         "0574-87002345",
         "outsource",
         "verified",
         "0",
         "0",
         {3}},
        {&kTsTransferKind,
         82003,
         TsU8(u8"杭州速达中转站"),
         "0571-88003456",
         "self",
         "waiting",
         "0",
         "0",
         {6, 7}},
        {&kTsTransferKind, 82004, TsU8(u8"远通快运"), "0574-87002345", "outsource", "done", "0", "0", {4}},
        {&kTsTransferKind, 82005, TsU8(u8"杭州速达中转站"), "0571-88003456", "self", "done", "0", "1", {}},
    };
    // Runs on across both kinds: the five truck statements become DC26121001 to DC26121005 and the
    // transfers go on from ZD26121006.
    int seq = 0;
    for (const Sample& sample : samples) {
        Statement statement;
        TsFields& h = statement.header;
        const std::string id = std::to_string(sample.id);
        h["id"] = id;
        h["number"] = std::string(sample.kind->numberPrefix) + "2612" + std::to_string(1000 + ++seq);
        h["statement_start_date"] = "2026-12-01";
        h["statement_date"] = "2026-12-31";
        h["begin_end_date"] = TsU8(u8"2026-12-01至2026-12-31");
        h["rec_name"] = TsU8(u8"12月运费对账");
        h["carrier_name"] = sample.party;
        h["carrier_phone"] = sample.phone;
        h["statement_state"] = sample.state;
        h["is_invalid"] = sample.invalid;
        h["is_closed"] = sample.closed;
        h["department_id"] = "12";
        h["department_name"] = TsU8(u8"杭州分公司");
        h["op_name"] = TsU8(u8"张会计");
        // The minute is a fixed 0 followed by one digit, hence the remainder: the first statement
        // gets 10:01:00 and the tenth 10:00:00.
        h["created_time"] = "2026-12-20 10:0" + std::to_string(seq % 10) + ":00";
        h["bk_name"] = TsU8(u8"中国工商银行杭州分行");
        h["bk_number"] = "6222021202000" + std::to_string(sample.id);
        h["bk_account"] = sample.party;
        if (sample.outType != nullptr)
            h["out_type"] = sample.outType;
        for (const int index : sample.documents) {
            TsFields line = documents[sample.kind->table][static_cast<size_t>(index)];
            // The document's id must move to the source key before the next line overwrites it
            // with the line's own id. Swapped, the line would name itself as its document, and
            // OnAnyStatement would no longer find the document as taken.
            line[sample.kind->sourceKey] = line["id"];
            line["id"] = std::to_string(m_nextLineId++);
            line[sample.kind->statementIdKey] = id;
            // Settling the monthly part gives different results by document: 81003 states an order
            // of 1560.80, all monthly, and ends with nothing left to pay, while 81004 states
            // 980.00 on receipt and 120.00 owed, so its full 1100.00 stays open.
            if (std::string(sample.state) == "done") {
                // Part of it is written off already.
                line["v_monthly"] = line["monthly"];
                line["v_receipt_pay"] = "0.00";
            }
            statement.lines.push_back(line);
        }
        if (sample.id == 81001) {
            // An increase line of the truck statement: the service sends its document fees too.
            TsFields increase;
            increase["id"] = std::to_string(m_nextLineId++);
            increase["ssi_type"] = "increase";
            increase["increase_fee"] = "200.00";
            // The 200.00 stands under monthly as well because Total adds receipt_pay, monthly and
            // owed for trucks and does not read increase_fee there. Statement 81001 therefore
            // comes to 1200.00 + 1850.50 + 150.00 + 200.00 = 3400.50.
            increase["monthly"] = "200.00";
            increase["total_fee"] = "200.00";
            increase["remark"] = TsU8(u8"高速费补贴");
            increase[sample.kind->statementIdKey] = id;
            statement.lines.push_back(increase);
        }
        // The totals are written into the header, so this has to run before Keep stores it. The
        // empty WrittenOff says that nothing was settled beyond the lines' own parts.
        Total(*sample.kind, statement, WrittenOff{});
        // A statement whose id the store already has is left alone, so edits made since an earlier
        // seeding survive. Its sample lines have used up line ids by then, which merely leaves a
        // gap.
        if (!m_store.Find(TsTablesOf(*sample.kind).statements, id))
            Keep(*sample.kind, statement);
    }
    for (const TsKind* kind : kTsKinds)
        for (const TsFields& document : documents[kind->table])
            (void)m_store.Adopt(TsTablesOf(*kind).documents, *NodeOf(document));
}

// When the header is not found the statement passed in is left untouched, so callers must check
// the result before using it. Lines are found through their statementIdKey, which is why each line
// kept has to carry the statement's id.
bool TransportStatementChain::Load(const TsKind& kind, const std::string& id, Statement& statement) const
{
    const std::optional<TsFields> header = m_store.Find(TsTablesOf(kind).statements, id);
    if (!header)
        return false;
    statement.header = *header;
    statement.lines = m_store.Query(TsTablesOf(kind).lines, {{kind.statementIdKey, {id}}});
    return true;
}

// Stores a statement as a whole: the header is updated, or adopted when the store has none under
// that id, and the lines are replaced. Adopt is used for lines because they bring ids already
// given by this chain. It checks no state, so callers decide beforehand whether the statement may
// change.
void TransportStatementChain::Keep(const TsKind& kind, const Statement& statement)
{
    const TsTables& tables = TsTablesOf(kind);
    const std::string id = Field(statement.header, "id");
    if (!m_store.Update(tables.statements, id, statement.header))
        (void)m_store.Adopt(tables.statements, *NodeOf(statement.header));
    // The lines kept are the statement's whole set, in their order.
    for (const TsFields& old :
         m_store.Query(tables.lines, {{kind.statementIdKey, {id}}}, 0, 0, nullptr, {"id"}))
        (void)m_store.Remove(tables.lines, Field(old, "id"));
    // Comes after the removal because lines that stay have the same ids as the old records. A line
    // missing from the statement in memory is gone from the store once this is done.
    for (const TsFields& line : statement.lines)
        (void)m_store.Adopt(tables.lines, *NodeOf(line));
}

// The samples come first and then the store's own orders, each id once. FindDocument follows the
// same two rules, samples before records and no voided orders, and the two must be changed
// together; otherwise a picker could offer a document that Save then refuses as unknown.
std::vector<TsFields> TransportStatementChain::DocumentsOf(const TsKind& kind) const
{
    const TsTables& tables = TsTablesOf(kind);
    std::vector<TsFields> documents = m_store.Query(tables.documents, {});
    if (tables.records != nullptr)
        // A truck is stated for every run it was given that is not voided, whatever its state;
        // an id the sample documents hold is that document, as a look-up of the id finds it.
        for (TsFields& order : m_store.Query(*tables.records, {}))
            if (Field(order, "is_invalid") != "1" && !m_store.Find(tables.documents, Field(order, "id")))
                documents.push_back(std::move(order));
    return documents;
}

// Looks up a single id without building the whole list, and returns nothing both for an id held
// nowhere and for a voided transport order.
std::optional<TsFields> TransportStatementChain::FindDocument(const TsKind& kind, const std::string& id) const
{
    const TsTables& tables = TsTablesOf(kind);
    if (std::optional<TsFields> document = m_store.Find(tables.documents, id))
        return document;
    if (tables.records == nullptr)
        return std::nullopt;
    std::optional<TsFields> order = m_store.Find(*tables.records, id);
    if (order && Field(*order, "is_invalid") == "1")
        return std::nullopt;
    return order;
}

// Adds up the v_ fields of the lines in cents, passing over voided lines. Truck lines have a
// payable side alone. On transfer lines v_increase_fee counts on both sides, and the collected
// amounts count as receivable when is_delivery is "1".
TransportStatementChain::WrittenOff TransportStatementChain::OnLines(const TsKind& kind,
                                                                     const TsFields& header,
                                                                     const std::vector<TsFields>& lines) const
{
    const bool tax = Field(header, "add_tax") == "1";
    WrittenOff done;
    const bool truck = &kind == &kTsTruckKind;
    for (const TsFields& line : lines) {
        if (Field(line, "is_invalid") == "1")
            continue;
        if (truck) {
            for (const char* fee : {"v_receipt_pay", "v_monthly", "v_owed"})
                done.payable += Cents(Field(line, fee));
            continue;
        }
        for (const char* fee : {"v_increase_fee", "v_prepay", "v_receipt_pay", "v_collect", "v_monthly",
                                "v_owed", "v_card", "v_oil_card"})
            done.payable += Cents(Field(line, fee));
        if (tax)
            done.payable += Cents(Field(line, "v_tax_amount"));
        done.receivable += Cents(Field(line, "v_increase_fee"));
        if (Field(line, "is_delivery") == "1")
            done.receivable += Cents(Field(line, "v_c_collect")) + Cents(Field(line, "v_c_collection_fee"));
    }
    return done;
}

TransportStatementChain::WrittenOff TransportStatementChain::AgainstStatement(const TsKind& kind,
                                                                              const Statement& stored) const
{
    const WrittenOff lines = OnLines(kind, stored.header, stored.lines);
    return {Cents(Field(stored.header, "v_payable")) - lines.payable,
            Cents(Field(stored.header, "v_receivable")) - lines.receivable};
}

// Works out the header's amounts afresh from the lines and changes nothing else in the statement.
// For an existing statement, kept must come from AgainstStatement while the stored lines are still
// in place; with a zero value, settlements made on the statement itself would vanish from
// v_payable.
void TransportStatementChain::Total(const TsKind& kind, Statement& statement, const WrittenOff& kept) const
{
    long long payable = 0;
    long long receivable = 0;
    const bool truck = &kind == &kTsTruckKind;
    // A transfer statement's payable is its lines' fees, less their damages when 减货损赔款 is
    // ticked and with their tax when 加税额 is, as its editor shows it.
    const bool lessDamages = !truck && Field(statement.header, "sub_damage") == "1";
    const bool withTax = !truck && Field(statement.header, "add_tax") == "1";
    for (const TsFields& line : statement.lines) {
        if (Field(line, "is_invalid") == "1")
            continue;
        if (truck) {
            // Prepayment and oil card are not part of a truck statement, so order 71101 with a
            // freight of 2000.00 adds 1200.00.
            for (const char* fee : {"receipt_pay", "monthly", "owed"})
                payable += Cents(Field(line, fee));
            continue;
        }
        for (const char* fee : {"increase_fee", "monthly", "collect", "receipt_pay", "owed"})
            payable += Cents(Field(line, fee));
        // Statement 82001 has fees of 300.00 + 320.00 + 450.50 = 1070.50. With sub_damage set to
        // "1" the 60.00 of damages on its third order would bring that down to 1010.50.
        if (lessDamages)
            payable -= Cents(Field(line, "damaged_fee"));
        if (withTax)
            payable += Cents(Field(line, "tax_amount"));
        // An increase counts as receivable too, beside the payable sum above. Collected money is
        // added for delivery orders: 82001 gets 420.00 + 300.00 = 720.00, while the 800.00
        // collection fee of its second order stays out because that order has is_delivery "0".
        receivable += Cents(Field(line, "increase_fee"));
        if (Field(line, "is_delivery") == "1")
            receivable += Cents(Field(line, "c_collection_fee")) + Cents(Field(line, "c_collect"));
    }
    const WrittenOff lines = OnLines(kind, statement.header, statement.lines);
    const long long done = lines.payable + kept.payable;
    TsFields& h = statement.header;
    h["payable"] = Money(payable);
    h["v_payable"] = Money(done);
    // Nothing holds this at zero, so it turns negative when more has been written off than the
    // remaining lines amount to.
    h["nv_payable"] = Money(payable - done);
    h["receivable"] = Money(receivable);
    h["v_receivable"] = Money(lines.receivable + kept.receivable);
    // Counts lines, not documents: statement 81001 shows 3 for its two orders and one increase
    // line.
    h["total_orders"] = std::to_string(statement.lines.size());
}

// Goes from the document to the lines that name it and from there to their statements, so the
// answer depends on sourceKey being set on the lines. A line whose statement is no longer stored
// does not hold its document.
bool TransportStatementChain::OnAnyStatement(const TsKind& kind, const std::string& documentId,
                                             const std::string& otherThan) const
{
    const TsTables& tables = TsTablesOf(kind);
    for (const TsFields& line : m_store.Query(tables.lines, {{kind.sourceKey, {documentId}}}, 0, 0, nullptr,
                                              {kind.statementIdKey})) {
        const std::string statementId = Field(line, kind.statementIdKey);
        // The statement being saved must not block itself: a document taken off and picked again
        // in one edit comes back as a new line while the store still has the old one.
        if (statementId == otherThan)
            continue;
        const std::optional<TsFields> header = m_store.Find(tables.statements, statementId);
        // A voided statement lets its documents go on another.
        if (header && Field(*header, "is_invalid") != "1")
            return true;
    }
    return false;
}

// Copies the document's fields, then puts the document's id under the source key and gives the
// line an id of its own. The copy has to come first, since it brings the document's id with it.
// Where no document is found, as with an increase line's empty id, the line holds just those two
// fields.
TsFields TransportStatementChain::LineOf(const TsKind& kind, const std::string& documentId)
{
    TsFields line;
    if (const std::optional<TsFields> document = FindDocument(kind, documentId))
        line = *document;
    line[kind.sourceKey] = documentId;
    line["id"] = std::to_string(m_nextLineId++);
    return line;
}

std::string TransportStatementChain::Answer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZTransportOrderDriver" || path == "/api/queryRZTransportOrderCarrier" ||
        path == "/api/queryRZTransferOrderCarrier")
        return Parties(path, params);
    if (path == "/api/adjustRZTransferOrderFee")
        return Adjust(params);
    // The order of these tests matters for the document path, which serves two purposes: a request
    // with an is_reconciled child gets the candidate list even if it also has an id. The child's
    // presence decides, not its value. The other paths are compared whole, so their order is free.
    for (const TsKind* kind : kTsKinds) {
        // The pickers' candidates: the documents on no statement yet.
        if (path == kind->documentPath && params.FindChild("is_reconciled") != nullptr)
            return Documents(*kind, params);
        // A line's own document, as its editor reads it by id.
        if (path == kind->documentPath && !params.GetChildValue("id").empty())
            if (std::string document = Document(*kind, params.GetChildValue("id")); !document.empty())
                return document;
        if (path == TsPathOf("query", *kind, "StatementItem"))
            return QueryLines(*kind, params);
        if (path == TsPathOf("delete", *kind, "StatementItem"))
            return DeleteLine(*kind, params);
        if (path == TsPathOf("query", *kind))
            return Query(*kind, params);
        if (path == TsPathOf("insert", *kind))
            return Save(*kind, params, true);
        if (path == TsPathOf("update", *kind))
            return Save(*kind, params, false);
        // The verb found here is passed on as it stands, so a word added to this list needs a
        // branch or a row in StateVerb as well, or the request will be declined.
        for (const char* verb : {"invalid", "verify", "unverify", "done", "undone", "delete"})
            if (path == TsPathOf(verb, *kind))
                return StateVerb(*kind, verb, params);
    }
    return {};
}

// An id overrides the other filters and returns that one statement. An unknown id yields an empty
// string rather than an empty list, and that tells the caller that the request has not been
// answered here.
std::string TransportStatementChain::Query(const TsKind& kind, const CAPPParamItem& params) const
{
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        const std::optional<TsFields> found = m_store.Find(TsTablesOf(kind).statements, id);
        // A statement the store does not hold is refused by the statement write-off's query.
        if (!found)
            return {};
        return RowsReply({*found}, 0, 1);
    }
    std::vector<TsFields> rows;
    for (const TsFields& h : m_store.Query(TsTablesOf(kind).statements, {})) {
        const std::string outType = params.GetChildValue("out_type");
        const std::string state = params.GetChildValue("statement_state");
        const std::string closed = params.GetChildValue("is_closed");
        const std::string party = params.GetChildValue("carrier_name");
        const std::string number = params.GetChildValue("number");
        // A statement must pass all the filters given, and an empty one does not filter. is_closed
        // takes effect for "0" and "1" alone, so another value lists open and closed together. The
        // number matches on any part, so "1002" finds DC26121002, while the rest must be equal.
        if ((!outType.empty() && Field(h, "out_type") != outType) ||
            (!state.empty() && Field(h, "statement_state") != state) ||
            ((closed == "0" || closed == "1") && Field(h, "is_closed") != closed) ||
            (!party.empty() && Field(h, "carrier_name") != party) ||
            (!number.empty() && Field(h, "number").find(number) == std::string::npos))
            continue;
        rows.push_back(h);
    }
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

// Unlike Query with an unknown id, a statement that is not held gives a proper reply without rows.
std::string TransportStatementChain::QueryLines(const TsKind& kind, const CAPPParamItem& params) const
{
    Statement statement;
    if (!Load(kind, params.GetChildValue(kind.statementIdKey), statement))
        return RowsReply({}, 0, 0);
    return RowsReply(statement.lines, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

namespace
{

// Why the service will not change the statement; empty when it may.
std::string TsWriteRefusal(const TsFields& header)
{
    // Tested before the state because voiding sets the flag and leaves the state at "waiting"; the
    // check below would let such a statement through.
    if (Field(header, "is_invalid") == "1")
        return TsU8(u8"对账单已作废，不能修改！");
    // A verified statement has to be taken back with "unverify" before it can change, and one that
    // is done needs "undone" first.
    if (Field(header, "statement_state") != "waiting")
        return TsU8(u8"对账单已审核，不能修改！");
    return {};
}

} // namespace

// Works in two passes. The first builds and checks each statement in memory and returns at the
// first refusal; the second writes. Because nothing is stored during the first pass, statements of
// the same request see each other through kept and not through the store, and the id search and
// the batch rule both look there.
std::string TransportStatementChain::Save(const TsKind& kind, const CAPPParamItem& params, bool insert)
{
    const TsTables& tables = TsTablesOf(kind);
    const std::vector<const CAPPParamItem*> items = ItemsOf(params);
    if (items.empty())
        return store_replies::Declined(TsU8(u8"没有对账单"));
    // Every statement of the request is checked before any is kept: all of them or none.
    std::vector<Statement> kept;
    for (const CAPPParamItem* item : items) {
        TsFields sent = FieldsOf(*item);
        Statement statement;
        if (insert) {
            statement.header = sent;
            // One sequence of ids over both kinds; the number, state and flags are the service's.
            int next = 81901;
            // Tries ids upwards from 81901 until one is free in both statement tables and among
            // the statements already built. Two new statements in one request get 81901 and 81902;
            // without the look into kept both would take 81901.
            for (;; ++next) {
                bool held = std::any_of(kept.begin(), kept.end(), [&](const Statement& other) {
                    return Field(other.header, "id") == std::to_string(next);
                });
                for (const TsKind* each : kTsKinds)
                    held =
                        held || m_store.Find(TsTablesOf(*each).statements, std::to_string(next)).has_value();
                if (!held)
                    break;
            }
            statement.header["id"] = std::to_string(next);
            // A number sent along is dropped so that the one the store gives stands.
            statement.header.erase("number");
            statement.header["is_invalid"] = "0";
            statement.header["is_closed"] = "0";
            if (Field(sent, "department_id").empty())
                statement.header["department_id"] = "12";
        } else {
            if (!Load(kind, Field(sent, "id"), statement))
                return store_replies::Declined(TsU8(u8"对账单不存在"));
            if (const std::string refusal = TsWriteRefusal(statement.header); !refusal.empty())
                return store_replies::Declined(refusal);
            for (const auto& [name, value] : sent)
                if (name != "id" && name != "number" && name != "statement_state" && name != "is_invalid" &&
                    name != "is_closed")
                    statement.header[name] = value;
        }
        const std::string statementId = statement.header["id"];
        // The lines sent are the statement's full set, in their order: each new one names a
        // document the store holds and no other live statement states (an increase line names none).
        std::vector<TsFields> lines;
        // Stored lines missing from the sent list do not reach lines, and Keep then removes them.
        if (const CAPPParamItem* node = item->FindChild(kind.itemTable)) {
            for (const auto& child : node->children) {
                const std::string lineId = child->GetChildValue("id");
                TsFields line;
                for (const TsFields& old : statement.lines)
                    if (!lineId.empty() && Field(old, "id") == lineId)
                        line = old;
                // A line whose id belongs to this statement keeps its stored values, written-off
                // parts and adjustments included, and takes just a new position from the request.
                // An id not found on the statement is handled like a new line and has to pass the
                // document checks.
                if (line.empty()) {
                    const std::string documentId = child->GetChildValue(kind.sourceKey);
                    const bool increase = child->GetChildValue("ssi_type") == "increase";
                    if (documentId.empty() && !increase)
                        return FakeRecordStore::MissingField(tables.lines, kind.sourceKey);
                    // The order of the branches counts: an increase line without a document must
                    // be settled here, or its empty id would be refused as unknown. The conflict
                    // branch may read the document's number directly because the branch before it
                    // has shown that the document exists.
                    if (increase && documentId.empty())
                        line = LineOf(kind, documentId);
                    else if (!FindDocument(kind, documentId))
                        return FakeRecordStore::UnknownRecord(tables.documents, documentId);
                    else if (OnAnyStatement(kind, documentId, statementId))
                        return FakeRecordStore::Refusal("409",
                                                        Field(*FindDocument(kind, documentId), "number") +
                                                            TsU8(u8"已在其他对账单上"));
                    else
                        line = LineOf(kind, documentId);
                }
                line["iseq"] = child->GetChildValue("iseq");
                line[kind.statementIdKey] = statementId;
                lines.push_back(line);
            }
        } else if (insert && Field(sent, "is_batch") == "1") {
            // A statement made in a batch takes its carrier's documents of the period that no
            // statement holds (nor an earlier one of the same batch).
            const std::string party = Field(sent, "carrier_name");
            if (party.empty())
                return FakeRecordStore::MissingField(tables.statements, "carrier_name");
            // Cutting to ten characters drops the time, and dates written as year, month, day
            // compare as text in calendar order. Both ends belong to the period: an order of
            // 2026-12-31 18:00:00 counts for a period ending 2026-12-31. An empty bound leaves
            // that side open.
            const std::string from = Field(sent, "statement_start_date").substr(0, 10);
            const std::string to = Field(sent, "statement_date").substr(0, 10);
            for (const TsFields& document : DocumentsOf(kind)) {
                const std::string documentId = Field(document, "id");
                const std::string day = Field(document, "dispatch_time").substr(0, 10);
                // OnAnyStatement reads the store, where the earlier statements of this batch have
                // not been written yet, so they are searched here. Without this, two statements
                // for one carrier in a batch would both take the same documents.
                const bool taken = std::any_of(kept.begin(), kept.end(), [&](const Statement& other) {
                    return std::any_of(other.lines.begin(), other.lines.end(), [&](const TsFields& line) {
                        return Field(line, kind.sourceKey) == documentId;
                    });
                });
                // The party may be a carrier or a driver, so a truck statement can be made for
                // either through carrier_name. An empty out_type takes both sorts of transfer.
                if ((Field(document, "carrier_name") != party && Field(document, "driver_name") != party) ||
                    (!Field(sent, "out_type").empty() &&
                     Field(document, "out_type") != Field(sent, "out_type")) ||
                    (!from.empty() && day < from) || (!to.empty() && day > to) || taken ||
                    OnAnyStatement(kind, documentId))
                    continue;
                TsFields line = LineOf(kind, documentId);
                line["iseq"] = std::to_string(lines.size() + 1);
                line[kind.statementIdKey] = statementId;
                lines.push_back(line);
            }
        }
        // A statement saved again (reopened after a write-off) keeps what was written off on it.
        const WrittenOff writtenOff = insert ? WrittenOff{} : AgainstStatement(kind, statement);
        // The old lines have to stay until writtenOff has been worked out, since AgainstStatement
        // subtracts their parts from the header. Replaced earlier, the parts of dropped or new
        // lines would be mixed into the amount kept.
        statement.lines = lines;
        Total(kind, statement, writtenOff);
        kept.push_back(statement);
    }
    // Reached when no statement of the request was refused. The reply holds the headers without
    // their lines, which the caller reads through QueryLines.
    std::vector<TsFields> saved;
    for (Statement& statement : kept) {
        // The lines already name the id picked in the first pass, so the record that comes back
        // must still carry that id for Load to find them.
        if (insert) {
            // The store numbers the statement and sets its first state.
            statement.header = *m_store.Insert(tables.statements, *NodeOf(statement.header));
        }
        Keep(kind, statement);
        saved.push_back(statement.header);
    }
    return RowsReply(saved, 0, 0);
}

// Loads the statement anew for each item, so two lines of one statement in a single request work
// on the result of the one before. A line the store does not hold is passed over and missing from
// the reply.
std::string TransportStatementChain::DeleteLine(const TsKind& kind, const CAPPParamItem& params)
{
    std::vector<TsFields> deleted;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::string lineId = item->GetChildValue("id");
        const std::optional<TsFields> held = m_store.Find(TsTablesOf(kind).lines, lineId);
        Statement statement;
        if (!held || !Load(kind, Field(*held, kind.statementIdKey), statement))
            continue;
        if (const std::string refusal = TsWriteRefusal(statement.header); !refusal.empty())
            return store_replies::Declined(refusal);
        // Must be taken before the line is erased. Otherwise the erased line's written-off part
        // would look like a settlement on the statement itself and stay in v_payable.
        const WrittenOff writtenOff = AgainstStatement(kind, statement);
        std::erase_if(statement.lines, [&](const TsFields& line) { return Field(line, "id") == lineId; });
        Total(kind, statement, writtenOff);
        Keep(kind, statement);
        deleted.push_back({{"id", lineId}});
    }
    return RowsReply(deleted, 0, 0);
}

// Changes the state or the voided flag of the statements named. Those that are unknown or whose
// state does not fit are passed over, and the request is declined just when none of them changed,
// so the reply has to be read for what really moved.
std::string TransportStatementChain::StateVerb(const TsKind& kind, const std::string& verb,
                                               const CAPPParamItem& params)
{
    std::vector<TsFields> changed;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        Statement statement;
        if (!Load(kind, item->GetChildValue("id"), statement))
            continue;
        TsFields& h = statement.header;
        const std::string state = Field(h, "statement_state");
        const bool invalid = Field(h, "is_invalid") == "1";
        if (verb == "delete") {
            // The lines go together with the header, because left behind they would still name a
            // statement that no longer exists. The voided flag is not asked for, so a voided
            // statement that was waiting can be deleted too.
            if (state == "waiting") {
                changed.push_back({{"id", Field(h, "id")}, {"is_deleted", "1"}});
                for (const TsFields& line : statement.lines)
                    (void)m_store.Remove(TsTablesOf(kind).lines, Field(line, "id"));
                (void)m_store.Remove(TsTablesOf(kind).statements, Field(h, "id"));
            }
            continue;
        }
        bool moved = false;
        if (verb == "invalid" && state == "waiting" && !invalid) {
            h["is_invalid"] = "1";
            moved = true;
        } else if (!invalid) {
            // Each row is verb, state needed and state reached; "done" is both a verb and a state.
            // The steps run waiting, verified, done and back the same way, so "done" on a waiting
            // statement finds no row and changes nothing. Voided statements do not get this far.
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
            Keep(kind, statement);
            changed.push_back(h);
        }
    }
    if (changed.empty())
        return store_replies::Declined(TsU8(u8"对账单状态不允许此操作！"));
    return RowsReply(changed, 0, 0);
}

// Sets the adjustment of transfer lines on statements that may still be changed. Total reads
// neither adjust_fee nor adjust_remark, so the header's amounts stand and are not worked out
// again.
std::string TransportStatementChain::Adjust(const CAPPParamItem& params)
{
    std::vector<TsFields> adjusted;
    for (const CAPPParamItem* item : ItemsOf(params)) {
        const std::string lineId = item->GetChildValue("id");
        const std::optional<TsFields> held = m_store.Find(kTsTransferTables.lines, lineId);
        Statement statement;
        if (!held || !Load(kTsTransferKind, Field(*held, kTsTransferKind.statementIdKey), statement))
            continue;
        if (const std::string refusal = TsWriteRefusal(statement.header); !refusal.empty())
            return store_replies::Declined(refusal);
        for (TsFields& line : statement.lines) {
            if (Field(line, "id") != lineId)
                continue;
            line["adjust_fee"] = item->GetChildValue("adjust_fee");
            line["adjust_remark"] = item->GetChildValue("adjust_remark");
            adjusted.push_back(line);
        }
        // Writes the whole statement, which is why the loop above runs over the loaded lines
        // instead of building a single one.
        Keep(kTsTransferKind, statement);
    }
    return RowsReply(adjusted, 0, 0);
}

// Offers the documents that no live statement holds, so voiding or deleting a statement brings its
// documents back. For trucks the party is the driver_name sent or, failing that, the carrier_name.
// It is compared with both fields of the document, so a company's name lists the runs of all its
// drivers.
std::string TransportStatementChain::Documents(const TsKind& kind, const CAPPParamItem& params) const
{
    const std::string outType = params.GetChildValue("out_type");
    std::string party = params.GetChildValue(&kind == &kTsTruckKind ? "driver_name" : "carrier_name");
    if (party.empty())
        party = params.GetChildValue("carrier_name");
    std::vector<TsFields> rows;
    for (const TsFields& document : DocumentsOf(kind)) {
        if (OnAnyStatement(kind, Field(document, "id")) ||
            (!outType.empty() && Field(document, "out_type") != outType))
            continue;
        if (!party.empty() && Field(document, "driver_name") != party &&
            Field(document, "carrier_name") != party)
            continue;
        rows.push_back(document);
    }
    return RowsReply(rows, NumberOf(params, "offset"), NumberOf(params, "rows"));
}

// Looks in the sample documents alone and not through FindDocument: for a transport order of the
// store the result is empty, and Answer goes on as if the path were not its own.
std::string TransportStatementChain::Document(const TsKind& kind, const std::string& id) const
{
    if (const std::optional<TsFields> document = m_store.Find(TsTablesOf(kind).documents, id))
        return RowsReply({*document}, 0, 1);
    // Other documents are their own books'.
    return {};
}

// Lists the distinct parties of the documents in the order they first appear, including parties
// whose documents are already on statements. Of the three paths, the driver one is what remains
// when neither flag is set.
std::string TransportStatementChain::Parties(const std::string& path, const CAPPParamItem& params) const
{
    const bool transfer = path == "/api/queryRZTransferOrderCarrier";
    const bool companies = path == "/api/queryRZTransportOrderCarrier";
    const std::string outType = params.GetChildValue("out_type");
    std::vector<TsFields> rows;
    std::map<std::string, bool> seen;
    for (const TsFields& document : DocumentsOf(transfer ? kTsTransferKind : kTsTruckKind)) {
        if (transfer && !outType.empty() && Field(document, "out_type") != outType)
            continue;
        const std::string name = Field(document, transfer || companies ? "carrier_name" : "driver_name");
        // emplace reports false for a name already entered, so the first document of a party makes
        // its row and supplies the driver's phone.
        if (!seen.emplace(name, true).second)
            continue;
        // Grouped from the documents: the party's name is its key.
        TsFields row{{"id", name}};
        if (transfer) {
            row["name"] = name;
            row["carrier_name"] = name;
        } else {
            row["driver_name"] = name;
            if (!companies)
                row["driver_phone"] = Field(document, "driver_phone");
        }
        rows.push_back(row);
    }
    return RowsReply(rows, 0, 0);
}

// The chain is a temporary that lives to the end of the return statement, so the lock covers the
// request from the first read to the finished reply, and the next request starts with a fresh look
// at the line ids.
std::string TransportStatementAnswer(FakeRecordStore& store, const std::string& path,
                                     const CAPPParamItem& params)
{
    return TransportStatementChain(store).Answer(path, params);
}

// Takes the same lock as a request, so seeding does not mix with one in progress. Called again on
// a store that has the sample statements, it leaves them as they are.
void SeedTransportStatementRecords(FakeRecordStore& store)
{
    TransportStatementChain(store).Seed();
}
