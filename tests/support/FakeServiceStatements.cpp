// The service's side of the statement write-off: the statements of its eleven tables are records of
// the store, each kind in the table its other pages keep it in (StoreStatements.h), with three
// agreed sample statements of each seeded once. A query by id reads the stored statement; a
// write-off, close or reopen changes it and is booked once among the write-off records. Refused as
// the service refuses: a statement the store does not hold (404), a request without its statement
// or a write-off without an amount (400), one beyond the open part or on a statement not agreed,
// void or closed (409).

#include "tests/support/FakeService.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreStatements.h"
#include "tests/support/StoreWriteOffRecords.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

using Record = FakeRecordStore::Record;
using store_amounts::Cents;
using store_amounts::Money;
using store_replies::Field;
using store_replies::U8;

// The side decides which parties a sample names, which fee fields a statement carries and whether
// a write-off counts as money in. Distribution works both ways: its "c_" fees are received and its
// "o_" fees are not.
enum class StatementSide { Receivable, Payable, Distribution };

// The service's paths of each statement table: query, write-off, line write-off, close, reopen.
struct StatementTablePaths {
    const char* table;
    const char* query;
    const char* writeOff;
    // Null where the table has no separate path for lines. StatementWriteOffAnswer tests for null
    // before comparing, since a std::string must not be compared with a null pointer.
    const char* lines;
    const char* close;
    // Null for RZ_SUPPLIER_STATEMENT, which has no path to reopen a statement.
    const char* reopen;
    StatementSide side;
    // The field of the statement that holds the counterpart's name.
    const char* party;
};

// The order of the rows fixes the seeded ids and numbers: the first row gets ids 60011 to 60013,
// the last 60111 to 60113, and a row put in between shifts the ones after it. TableOf relies on
// StatementKindOf finding the table of each row.
const StatementTablePaths kStatementTables[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", "/api/queryRZSOrderStatement", "/api/verificationRZSOrderStatement",
     "/api/insertRZSOrderVerification", "/api/closeRZSOrderStatement", "/api/uncloseRZSOrderStatement",
     StatementSide::Receivable, "customer_name"},
    {"RZ_CUSTOMER_BILL", "/api/queryCustomerBill", "/api/verificationCustomerBill", nullptr,
     "/api/closeCustomerBill", "/api/uncloseCustomerBill", StatementSide::Receivable, "customer_name"},
    {"RZ_T_ORDER_STATEMENT", "/api/queryRZTOrderStatement", "/api/verificationRZTOrderStatement",
     "/api/verificationRZTOrder", "/api/closeRZTOrderStatement", "/api/uncloseRZTOrderStatement",
     StatementSide::Receivable, "customer_name"},
    {"RZ_TRANSFER_ORDER_STATEMENT", "/api/queryRZTransferOrderStatement",
     "/api/verificationRZTransferOrderStatement", "/api/insertRZTransferOrderVerification",
     "/api/closeRZTransferOrderStatement", "/api/uncloseRZTransferOrderStatement", StatementSide::Payable,
     "carrier_name"},
    {"RZ_TRANSPORT_ORDER_STATEMENT", "/api/queryRZTransportOrderStatement",
     "/api/verificationRZTransportOrderStatement", "/api/insertRZTransportOrderVerification",
     "/api/closeRZTransportOrderStatement", "/api/uncloseRZTransportOrderStatement", StatementSide::Payable,
     "carrier_name"},
    {"RZ_DRAYAGE_ORDER_STATEMENT", "/api/queryRZDrayageOrderStatement",
     "/api/verificationRZDrayageOrderStatement", "/api/insertRZDrayageOrderVerification",
     "/api/closeRZDrayageOrderStatement", "/api/uncloseRZDrayageOrderStatement", StatementSide::Payable,
     "carrier_name"},
    {"RZ_DRAYAGE_STATEMENT", "/api/v1/queryRZDrayageStatement", "/api/v1/verificationRZDrayageStatement",
     "/api/v1/insertRZDrayageVerification", "/api/v1/closeRZDrayageStatement",
     "/api/v1/uncloseRZDrayageStatement", StatementSide::Payable, "carrier_name"},
    {"RZ_DISTRIBUTION_STATEMENT", "/api/queryRZDistributionStatement",
     "/api/verificationRZDistributionStatement", "/api/insertRZDistributionVerification",
     "/api/closeRZDistributionStatement", "/api/uncloseRZDistributionStatement", StatementSide::Distribution,
     "station_name"},
    {"RZ_SUPPLIER_STATEMENT", "/api/querySupplierStatement", "/api/verificationSupplierStatement", nullptr,
     "/api/closeSupplierStatement", nullptr, StatementSide::Payable, "supplier_name"},
    {"RZ_T_SUPPLIER_STATEMENT", "/api/queryTSupplierStatement", "/api/verificationTSupplierStatement",
     nullptr, "/api/closeTSupplierStatement", "/api/uncloseTSupplierStatement", StatementSide::Payable,
     "supplier_name"},
    {"WMS_BILL", "/api/queryWMSBill", "/api/insertWMSBillVerification", nullptr, "/api/closeWMSBill",
     "/api/uncloseWMSBill", StatementSide::Receivable, "customer_name"},
};

struct SampleParty {
    const char* name;
    // Left empty for parties other than carriers, and SampleStatement then writes no
    // "vehicle_number" at all.
    const char* vehicle;
};

// Each party list needs three entries, because SampleStatement picks one by n - 1 for n from 1 to
// 3 and the array's length is lost once it is chosen through a pointer.
const SampleParty kCustomers[] = {
    {U8(u8"杭州恒达纺织有限公司"), ""}, {U8(u8"宁波顺丰五金制品厂"), ""}, {U8(u8"绍兴柯桥轻纺城物流部"), ""}};
const SampleParty kCarriers[] = {{U8(u8"王建国"), U8(u8"浙A·3K592")},
                                 {U8(u8"李师傅车队"), U8(u8"浙B·77F21")},
                                 {U8(u8"赵东升"), U8(u8"浙D·5Q309")}};
const SampleParty kStations[] = {{U8(u8"义乌分拨中心"), ""}, {U8(u8"金华网点"), ""}, {U8(u8"台州网点"), ""}};
const SampleParty kSuppliers[] = {
    {U8(u8"杭州速达中转站"), ""}, {U8(u8"上海申通外包"), ""}, {U8(u8"嘉兴恒通仓配"), ""}};

// One fee with its written-off and open parts.
void AddFee(Record& row, const std::string& fee, const std::string& open, long long total, long long done)
{
    // Totals and written-off parts come in cents. The open part is derived from them, so the three
    // fields of a fee agree from the start.
    row[fee] = Money(total);
    // A leading "d_" is dropped from the name of the written-off part: "d_freight" gives
    // "v_freight", while "taxes" gives "v_taxes". FeeFieldsOf builds the same names and has to
    // change together with this line.
    row["v_" + fee.substr(fee.rfind("d_", 0) == 0 ? 2 : 0)] = Money(done);
    row[open] = Money(total - done);
}

// The n-th sample statement of a table: agreed, open, with its fees partly written off.
Record SampleStatement(const StatementTablePaths& paths, int tableIndex, int n)
{
    const std::string table = paths.table;
    const bool bill = table == "RZ_CUSTOMER_BILL";
    Record row;
    // Ten ids are set aside for each table, so ids do not repeat across tables: table 3, statement
    // 2 is 60032.
    row["id"] = std::to_string(60000 + tableIndex * 10 + n);
    // The customer bill keeps its number and date under other names than the rest; NumberOf knows
    // both names of the number.
    row[bill ? "order_number" : "number"] = "DZ202611" + std::to_string(tableIndex * 100 + n);
    row[bill ? "end_date" : "statement_date"] = "2026-11-30";
    // The side alone does not settle it for payables: a table with "SUPPLIER" in its name takes
    // suppliers, the other payable ones take carriers.
    const SampleParty* parties = paths.side == StatementSide::Receivable       ? kCustomers
                                 : paths.side == StatementSide::Distribution   ? kStations
                                 : table.find("SUPPLIER") != std::string::npos ? kSuppliers
                                                                               : kCarriers;
    row[paths.party] = parties[n - 1].name;
    if (*parties[n - 1].vehicle != '\0')
        row["vehicle_number"] = parties[n - 1].vehicle;
    row["department_id"] = "12";
    // State "done", not void and not closed is what WriteOff asks for, so a seeded statement can
    // be written off at once.
    row["statement_state"] = "done";
    row["is_invalid"] = "0";
    row["is_closed"] = "0";
    row["remark"] = n == 1 ? U8(u8"11月运费对账") : U8(u8"月结");
    if (bill) {
        row["bill_fmt"] = "OL";
        row["bt"] = "customer";
    } else if (table == "WMS_BILL") {
        // A storage bill charged by zone and day, one charged by piece, a handling bill.
        const char* const kinds[][4] = {
            {"1", "zone_day", "1", "1"}, {"1", "piece", "1", "1"}, {"2", "", "", ""}};
        row["bill_type"] = kinds[n - 1][0];
        row["c_type"] = kinds[n - 1][1];
        row["q_type"] = kinds[n - 1][2];
        row["r_type"] = kinds[n - 1][3];
    }
    const long long base = 1000000LL * n + 28550; // 10285.50, 20285.50, 30285.50
    if (paths.side == StatementSide::Receivable) {
        // The first sample has 10285.50 receivable, 2850.50 of it written off and 7435.00 open.
        // Taxes and rebate start with nothing written off.
        AddFee(row, "receivable", "nv_receivable", base, 285050);
        AddFee(row, "taxes", "nv_taxes", 61713, 0);
        AddFee(row, "rebate", "nv_rebate", 30000, 0);
        AddFee(row, "collection_fee", "nv_collection_fee", 420000, 120000);
    } else if (paths.side == StatementSide::Payable) {
        AddFee(row, "payable", "nv_payable", base, 60000);
        for (const char* fee :
             {"back", "taxes", "c_collect", "c_collection_fee", "collect_freight", "collection_fee"})
            AddFee(row, fee, std::string("nv_") + fee, 90000, 10000);
        // These fees keep the open part under "n_d_" and not "nv_": "d_freight" is 320.00,
        // "v_freight" 20.00 and "n_d_freight" 300.00.
        if (table == "RZ_DRAYAGE_STATEMENT")
            for (const char* fee : {"loading_fee", "forklift_fee", "unloading_fee", "freight", "other_fee"})
                AddFee(row, std::string("d_") + fee, std::string("n_d_") + fee, 32000, 2000);
    } else {
        // A distribution statement is seeded fee by fee, without a whole receivable or payable;
        // its write-offs name the fee they are for.
        for (const char* fee : {"o_total_fee", "c_total_fee", "o_collect", "o_collection_fee",
                                "c_collection_fee", "o_damaged_fee", "c_damaged_fee", "c_collect"})
            AddFee(row, fee, std::string("n_") + fee, 150000, 50000);
    }
    return row;
}

const StoreTable& TableOf(const StatementTablePaths& paths)
{
    // Holds for tables listed in kStatementTables; the pointer from StatementKindOf is followed
    // directly, whereas WriteOffLinesOf takes any table name and tests it first.
    return *StatementKindOf(paths.table)->statements;
}

std::string NumberOf(const Record& statement)
{
    const std::string number = Field(statement, "number");
    return number.empty() ? Field(statement, "order_number") : number;
}

std::string RowReply(FakeRecordStore& store, const Record& row)
{
    // The reply has the shape of a list page with exactly one row, so offset, rows and total are
    // fixed.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    store.WriteRecord(row, *reply.AddArray("items")->AddObject("item"));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", "1");
    reply.AddChild("total", "1");
    return reply.ToJson();
}

std::string Query(FakeRecordStore& store, const StatementTablePaths& paths, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    // An empty answer means the request is not taken here, the same result StatementWriteOffAnswer
    // gives for a path it does not know.
    if (id.empty())
        return {}; // the lists are their pages' own
    const std::optional<Record> statement = store.Find(TableOf(paths), id);
    if (!statement)
        return FakeRecordStore::UnknownRecord(TableOf(paths), id);
    return RowReply(store, *statement);
}

// The field of a statement's line naming its document, as the line write-off's "bill_id" names it.
const char* LineDocumentKey(const std::string& table)
{
    static constexpr std::pair<const char*, const char*> kKeys[] = {
        {"RZ_SHIPPING_ORDER_STATEMENT", "shipping_order_id"},
        {"RZ_T_ORDER_STATEMENT", "order_id"},
        {"RZ_TRANSFER_ORDER_STATEMENT", "transfer_order_id"},
        {"RZ_TRANSPORT_ORDER_STATEMENT", "transport_order_id"},
        {"RZ_DRAYAGE_ORDER_STATEMENT", "drayage_order_id"},
        {"RZ_DRAYAGE_STATEMENT", "drayage_order_relate_goods_id"},
        {"RZ_DISTRIBUTION_STATEMENT", "shipping_order_id"},
    };
    for (const auto& [name, key] : kKeys)
        if (table == name)
            return key;
    // Customer bills, both supplier statements and storage bills have no such field; callers then
    // leave the lines alone.
    return nullptr;
}

// The live lines stating the document take the amount: their written-off part ("v_amount") grows
// by it and their open part ("c_amount") falls by it. What is left over ("r_amount", where a line
// keeps it) falls with it but never below nothing: a line left over with nothing keeps nothing.
void WriteOffLinesOf(FakeRecordStore& store, const std::string& table, const std::string& documentId,
                     long long amount)
{
    const StatementKind* kind = StatementKindOf(table);
    const char* key = LineDocumentKey(table);
    if (kind == nullptr || kind->lines == nullptr || key == nullptr || documentId.empty())
        return;
    for (const Record& line : store.Query(*kind->lines, {{key, {documentId}}})) {
        // A void line no longer counts towards its statement, so its amounts stay as they are.
        if (Field(line, "is_invalid") == "1")
            continue;
        // Carries just the fields that move. A line with "c_amount" 500.00 and "r_amount" 30.00
        // that takes 50.00 ends with 450.00 and 0.00; a field the line does not keep is not added.
        Record changed{{"v_amount", Money(Cents(Field(line, "v_amount")) + amount)}};
        if (!Field(line, "c_amount").empty())
            changed["c_amount"] = Money(Cents(Field(line, "c_amount")) - amount);
        if (!Field(line, "r_amount").empty())
            changed["r_amount"] = Money(std::max(0LL, Cents(Field(line, "r_amount")) - amount));
        (void)store.Update(*kind->lines, Field(line, "id"), changed);
    }
}

// Whether a write-off of the fee on a statement of this side is money in.
bool Received(const StatementTablePaths& paths, const std::string& fee)
{
    // On a distribution statement "c_collect" is money in and "o_collect" is not. On a payable
    // statement the prefix does not matter and the result is false. An empty fee, as line
    // write-offs pass it, is money in on receivable statements alone.
    return paths.side == StatementSide::Receivable ||
           (paths.side == StatementSide::Distribution && fee.rfind("c_", 0) == 0);
}

std::string WriteOffLines(FakeRecordStore& store, const StatementTablePaths& paths,
                          const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(TableOf(paths), "items");
    // Statement lines carry their kind; any other write-off on the same path is a batch's.
    const std::string kind = items->children.front()->GetChildValue("fee_type");
    // The first item decides for the whole request. Any other kind yields an empty answer, which
    // leaves the request to whoever else handles the path.
    if (kind != "order_fee" && kind != "increase_fee" && kind != "decrease_fee")
        return {};
    // The amounts are checked in a pass of their own before anything is booked, so one bad amount
    // refuses the request without half of its lines written off.
    for (const auto& item : items->children) {
        long long amount = 0;
        if (!store_amounts::ReadAmount(item->GetChildValue("amount"), amount) || amount <= 0)
            return FakeRecordStore::Refusal("400", U8(u8"核销金额必须大于零"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* booked = reply.AddArray("items");
    for (const auto& item : items->children) {
        // The amount goes through cents once, so the booking, the line update, the record and the
        // reply all use the same value.
        const std::string amount = Money(Cents(item->GetChildValue("amount")));
        const std::string documentId = item->GetChildValue("bill_id");
        BookStatement(store, paths.table, documentId, item->GetChildValue("fee_type"), amount, "line");
        // The lines stating the document are what the write-off moves; the record names the
        // first of them, the document as the statement states it.
        WriteOffMoves moves(store);
        const StatementKind* kind = StatementKindOf(paths.table);
        const char* key = LineDocumentKey(paths.table);
        std::vector<Record> lines;
        if (kind != nullptr && kind->lines != nullptr && key != nullptr && !documentId.empty()) {
            // Read before WriteOffLinesOf runs, so the record gets the line as it stood before the
            // write-off. The watch is set at the same point, ahead of the change that
            // moves.Since() reports afterwards.
            lines = store.Query(*kind->lines, {{key, {documentId}}});
            moves.Watch(*kind->lines, {{key, {documentId}}});
        }
        WriteOffLinesOf(store, paths.table, documentId, Cents(amount));
        // Without a matching line the record still gets a document, holding nothing but its id.
        Record document = lines.empty() ? Record{} : lines.front();
        // The copied line brings its own id along; the record is about the document, so that id is
        // replaced.
        document["id"] = documentId;
        (void)RecordWriteOff(store, paths.writeOff,
                             {paths.table, document, item->GetChildValue("fee_type"), Cents(amount),
                              item.get(), Received(paths, "")},
                             moves.Since());
        CAPPParamItem* row = booked->AddObject("item");
        row->AddChild("bill_id", item->GetChildValue("bill_id"));
        row->AddChild("amount", amount);
    }
    return reply.ToJson();
}

// The fields a fee's write-off moves: its written-off part, its open part, and the field the form
// sends the amount under.
struct StatementFeeFields {
    std::string written;
    std::string open;
    std::string sent;
};

// On a drayage statement "d_loading_fee" gives written "v_loading_fee", open "n_d_loading_fee" and
// sent "nv_payable"; "taxes" gives "v_taxes" and twice "nv_taxes". An empty fee type stands for
// the whole receivable or payable, except on distribution statements, whose case is tested first.
StatementFeeFields FeeFieldsOf(const StatementTablePaths& paths, const std::string& feeType)
{
    if (paths.side == StatementSide::Distribution)
        return {"v_" + feeType, "n_" + feeType, "n_" + feeType};
    if (feeType.empty()) {
        const std::string whole = paths.side == StatementSide::Receivable ? "receivable" : "payable";
        return {"v_" + whole, "nv_" + whole, "nv_" + whole};
    }
    // Drayage fees keep their open part as "n_d_" + fee; the form sends it as "nv_payable".
    if (feeType.rfind("d_", 0) == 0)
        return {"v_" + feeType.substr(2), "n_" + feeType, "nv_payable"};
    return {"v_" + feeType, "nv_" + feeType, "nv_" + feeType};
}

// The checks run from the request to the statement to the amount, and nothing is stored until the
// last has passed. The first one that fails decides the refusal, so a closed statement is refused
// as closed even when the amount is missing too.
std::string WriteOff(FakeRecordStore& store, const StatementTablePaths& paths, const CAPPParamItem& params)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(TableOf(paths), "items");
    // A bill's lines share its write-off path.
    if (item->FindChild("bill_id") != nullptr && item->FindChild("id") == nullptr)
        return WriteOffLines(store, paths, params);
    const std::string id = item->GetChildValue("id");
    // This is a copy. It keeps the values from before the update, and the write-off record further
    // down is given these.
    std::optional<Record> held = store.Find(TableOf(paths), id);
    if (!held)
        return FakeRecordStore::UnknownRecord(TableOf(paths), id);
    Record& row = *held;
    const std::string state = Field(row, "statement_state");
    // Both "done" and "approved" count as agreed.
    if (Field(row, "is_invalid") == "1" || (state != "done" && state != "approved"))
        return FakeRecordStore::OutOfOrder(TableOf(paths), NumberOf(row));
    if (Field(row, "is_closed") == "1")
        return FakeRecordStore::Refusal("409", U8(u8"对账单已结清，不能核销！"));
    const std::string feeType = item->GetChildValue("fee_type");
    const StatementFeeFields fields = FeeFieldsOf(paths, feeType);
    long long amount = 0;
    if (!store_amounts::ReadAmount(item->GetChildValue(fields.sent), amount) || amount <= 0)
        return FakeRecordStore::Refusal("400", U8(u8"核销金额必须大于零"));
    const long long outstanding = Cents(Field(row, fields.open));
    // Writing off exactly the open part is allowed and leaves 0.00: with 7435.00 open, 7435.00
    // passes and 7435.01 is refused.
    if (amount > outstanding)
        return FakeRecordStore::Refusal("409", U8(u8"核销金额超过未核金额"));
    Record changed{{fields.written, Money(Cents(Field(row, fields.written)) + amount)},
                   {fields.open, Money(outstanding - amount)}};
    // True for drayage fees, whose amount arrives as "nv_payable": the whole open payable falls
    // with the fee. Writing off 100.00 of "d_loading_fee" on the first sample takes
    // "n_d_loading_fee" from 300.00 to 200.00 and "nv_payable" from 9685.50 to 9585.50.
    if (fields.sent != fields.open)
        changed[fields.sent] = Money(Cents(Field(row, fields.sent)) - amount);
    // The watch has to be in place before the update, as moves.Since() is read after it.
    WriteOffMoves moves(store);
    moves.Watch(TableOf(paths), id);
    (void)store.Update(TableOf(paths), id, changed);
    // A write-off of the whole is booked under its open field, such as "nv_receivable", while the
    // write-off record below names it "receivable".
    BookStatement(store, paths.table, id, feeType.empty() ? fields.open : feeType, Money(amount),
                  "write-off");
    const std::string fee = !feeType.empty()                          ? feeType
                            : paths.side == StatementSide::Receivable ? "receivable"
                                                                      : "payable";
    (void)RecordWriteOff(store, paths.writeOff,
                         {paths.table, row, fee, amount, item, Received(paths, feeType)}, moves.Since());
    // Read again from the store, because the copy held here still shows the old amounts.
    return RowReply(store, *store.Find(TableOf(paths), id));
}

// Serves both directions: close says which state is wanted, and a statement already in that state
// is refused with 409.
std::string Close(FakeRecordStore& store, const StatementTablePaths& paths, const CAPPParamItem& params,
                  bool close)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(TableOf(paths), "items");
    const std::string id = item->GetChildValue("id");
    const std::optional<Record> held = store.Find(TableOf(paths), id);
    if (!held)
        return FakeRecordStore::UnknownRecord(TableOf(paths), id);
    if (Field(*held, "is_closed") == (close ? "1" : "0"))
        return FakeRecordStore::Refusal("409", close ? U8(u8"对账单已结清") : U8(u8"对账单未结清"));
    Record changed{{"is_closed", close ? "1" : "0"}};
    // The remark and date belong to a closing; a reopening sends the changed flag alone.
    if (close) {
        changed["closed_remark"] = item->GetChildValue("closed_remark");
        changed["closed_date"] = item->GetChildValue("closed_date");
    }
    (void)store.Update(TableOf(paths), id, changed);
    // Fee and amount stay empty because closing and reopening move no money.
    BookStatement(store, paths.table, id, "", "", close ? "close" : "reopen");
    return RowReply(store, *store.Find(TableOf(paths), id));
}

} // namespace

void SeedWriteOffStatements(FakeRecordStore& store)
{
    int tableIndex = 0;
    for (const StatementTablePaths& paths : kStatementTables) {
        // Counted up before use, so the first table is number 1, as the ids expect.
        ++tableIndex;
        for (int n = 1; n <= 3; ++n) {
            CAPPParamItem node;
            for (const auto& [field, value] : SampleStatement(paths, tableIndex, n))
                node.AddChild(field, value);
            (void)store.Adopt(TableOf(paths), node);
        }
    }
}

StoreStatements FakeService::Statements()
{
    return StoreStatements(*m_records);
}

std::string FakeService::StatementWriteOffAnswer(const std::string& path, const CAPPParamItem& params)
{
    // A query in export mode starts a long job; it reads no statement.
    if (params.GetChildValue("rz_op_type") == "to_excel")
        return {};
    FakeRecordStore& store = *m_records;
    // The first row whose path matches answers. Paths are compared in full, so
    // "/api/verificationRZTOrder" is not mistaken for "/api/verificationRZTOrderStatement".
    for (const StatementTablePaths& paths : kStatementTables) {
        if (path == paths.query)
            return Query(store, paths, params);
        // Tables without a line path send their lines here as well, and WriteOff tells them apart
        // by "bill_id" without "id".
        if (path == paths.writeOff && (paths.lines == nullptr || path != paths.lines))
            return WriteOff(store, paths, params);
        if (paths.lines != nullptr && path == paths.lines)
            return WriteOffLines(store, paths, params);
        if (path == paths.close)
            return Close(store, paths, params, true);
        if (paths.reopen != nullptr && path == paths.reopen)
            return Close(store, paths, params, false);
    }
    // Empty tells the caller that no statement path matched.
    return {};
}
