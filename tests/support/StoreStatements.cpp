// The statement kinds of the record store and the typed look at them.

#include "tests/support/StoreStatements.h"

#include "tests/support/FakeServiceSettlementChain.h"
#include "tests/support/FakeServiceStatementChain.h"
#include "tests/support/FakeServiceStatementOrders.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>

// A new bill is numbered "ZD" (customer bills) or "CB" (warehouse bills) + yymmdd + serial and
// waits to be verified; ids go on above every sample bill.
const StoreTable kCustomerBillRecords = {
    "rz_customer_bill", "账单",    nullptr,           "order_number", "ZD",
    "statement_state",  "waiting", {"customer_name"}, 76201};
const StoreTable kWmsBillRecords = {"wms_bill",        "账单",    nullptr,         "order_number", "CB",
                                    "statement_state", "waiting", {"customer_id"}, 73201};
// Statements here are numbered in "number", not "order_number" as the bills above are. Inserted()
// looks for "DS" and the day at the start of that field, so field and prefix have to agree with
// the numbers stored.
const StoreTable kDrayageOrderStatementRecords = {
    "rz_drayage_order_statement", "对账单", nullptr, "number", "DS", "statement_state", "waiting", {}, 0};
const StoreTable kStatementBookingRecords = {
    "rz_verification", "核销记录", nullptr, nullptr, "", nullptr, nullptr, {"table_name", "op_kind"}, 1};

namespace
{

// StatementKindOf() and Inserted() both walk this list, so a kind missing here is unknown to the
// whole typed look. The two bill kinds keep no lines; their lines table and line key are null
// together, and a reader has to check the first before using the second. Only addresses are taken
// here, so it does not matter whether the tables defined in other files are initialized earlier or
// later.
const StatementKind kStatementKinds[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", &kCustomerStatementRecords, &kCustomerStatementLineRecords,
     "shipping_order_statement_id"},
    {"RZ_CUSTOMER_BILL", &kCustomerBillRecords, nullptr, nullptr},
    {"RZ_ORDER_STATEMENT", &kOrderStatementRecords, &kOrderStatementLineRecords, "order_statement_id"},
    {"RZ_T_ORDER_STATEMENT", &kTOrderStatementRecords, &kTOrderStatementLineRecords, "statement_id"},
    {"RZ_TRANSFER_ORDER_STATEMENT", &kTransferStatementRecords, &kTransferStatementLineRecords,
     "transfer_order_statement_id"},
    {"RZ_TRANSPORT_ORDER_STATEMENT", &kTruckStatementRecords, &kTruckStatementLineRecords,
     "transport_order_statement_id"},
    {"RZ_DRAYAGE_ORDER_STATEMENT", &kDrayageOrderStatementRecords, &kDrayageOrderStatementLineRecords,
     "drayage_order_statement_id"},
    {"WMS_TRANSPORT_STATEMENT", &kLogisticsStatementRecords, &kLogisticsStatementLineRecords,
     "wms_transport_statement_id"},
    {"RZ_DRAYAGE_STATEMENT", &kDrayageStatementRecords, &kDrayageStatementLineRecords,
     "drayage_statement_id"},
    {"RZ_DISTRIBUTION_STATEMENT", &kDistributionStatementRecords, &kDistributionStatementLineRecords,
     "distribution_statement_id"},
    {"RZ_SUPPLIER_STATEMENT", &kSupplierStatementRecords, &kSupplierStatementLineRecords,
     "supplier_statement_id"},
    {"RZ_T_SUPPLIER_STATEMENT", &kTSupplierStatementRecords, &kTSupplierStatementLineRecords, "statement_id"},
    {"RZ_TMS_DISPATCH_STATEMENT", &kDispatchStatementRecords, &kDispatchStatementLineRecords,
     "dispatch_statement_id"},
    {"WMS_BILL", &kWmsBillRecords, nullptr, nullptr},
};

} // namespace

// The pointer leads into the static list above: it stays good for the life of the program and is
// not the caller's to free. Case counts, so "wms_bill" finds nothing.
const StatementKind* StatementKindOf(const std::string& table)
{
    for (const StatementKind& kind : kStatementKinds)
        if (table == kind.table)
            return &kind;
    return nullptr;
}

void SeedStoredStatements(FakeRecordStore& store)
{
    SeedTransportStatementRecords(store);
    SeedPartnerStatementRecords(store);
    SeedWmsBillRecords(store);
    SeedWriteOffStatements(store);
}

// Adds a booking and nothing else: the statement's state and its lines' amounts are for the caller
// to change. The field names written here are the ones Bookings() reads back.
void BookStatement(FakeRecordStore& store, const std::string& table, const std::string& id,
                   const std::string& fee, const std::string& amount, const std::string& kind)
{
    CAPPParamItem record;
    record.AddChild("table_name", table);
    record.AddChild("bill_id", id);
    record.AddChild("fee_type", fee);
    record.AddChild("amount", amount);
    record.AddChild("op_kind", kind);
    (void)store.Insert(kStatementBookingRecords, record);
}

// Sets both open fields, so written-off plus open equals the due from the start: a due of 12000
// cents gives 0 written off and 12000 open. WriteOffStatementLines() keeps that balance by moving
// the same cents from one side to the other.
void OpenStatementLine(CAPPParamItem& line, long long dueCents)
{
    line.SetChildValue("v_amount", store_amounts::Money(0));
    line.SetChildValue("c_amount", store_amounts::Money(dueCents));
    line.SetChildValue("r_amount", store_amounts::Money(dueCents));
}

// With 10000 cents and two lines open for 6000 and 7000, the first line takes 6000 and the second
// the remaining 4000, which leaves it 3000 open. A table without lines, or one not in the list, is
// left as it is.
void WriteOffStatementLines(FakeRecordStore& store, const std::string& table, const std::string& statementId,
                            long long cents)
{
    const StatementKind* kind = StatementKindOf(table);
    if (kind == nullptr || kind->lines == nullptr)
        return;
    for (const FakeRecordStore::Record& line : store.Query(*kind->lines, {{kind->lineKey, {statementId}}})) {
        // Ends the walk once the money is used up. A zero or negative amount stops here at the
        // first line, so it changes nothing.
        if (cents <= 0)
            break;
        // A line without the flag counts as live, since a missing field reads as empty.
        if (store_replies::Field(line, "is_invalid") == "1")
            continue;
        // A line keeping no 结余 keeps its open part under 未核 alone.
        const std::string openField =
            store_replies::Field(line, "r_amount").empty() ? "c_amount" : "r_amount";
        const long long open = store_amounts::Cents(store_replies::Field(line, openField));
        const long long taken = std::min(open, cents);
        // An open part of zero or below is passed over. Were a line with -500 open let through,
        // the rest would grow from 3000 to 3500 cents and later lines would take too much.
        if (taken <= 0)
            continue;
        cents -= taken;
        FakeRecordStore::Record changed{
            {"v_amount",
             store_amounts::Money(store_amounts::Cents(store_replies::Field(line, "v_amount")) + taken)}};
        // Lowers just the fields the line already holds. An "r_amount" created here would be taken
        // for the line's open part by the next write-off, in place of its "c_amount".
        for (const char* field : {"c_amount", "r_amount"})
            if (!store_replies::Field(line, field).empty())
                changed[field] =
                    store_amounts::Money(store_amounts::Cents(store_replies::Field(line, field)) - taken);
        (void)store.Update(*kind->lines, store_replies::Field(line, "id"), changed);
    }
}

// The values are filled in by position and all are strings, so their order must follow the members
// of Booking; the compiler would not notice two of them swapped.
std::vector<StoreStatements::Booking> StoreStatements::Bookings() const
{
    std::vector<Booking> bookings;
    for (const Record& record : m_store.Query(kStatementBookingRecords, {}))
        bookings.push_back({store_replies::Field(record, "table_name"),
                            store_replies::Field(record, "bill_id"), store_replies::Field(record, "fee_type"),
                            store_replies::Field(record, "amount"), store_replies::Field(record, "op_kind")});
    return bookings;
}

// An unknown table, an id not held and a field the statement does not carry all come back as the
// same empty text.
std::string StoreStatements::Field(const std::string& table, const std::string& id,
                                   const std::string& field) const
{
    const StatementKind* kind = StatementKindOf(table);
    if (kind == nullptr)
        return {};
    const std::optional<Record> held = m_store.Find(*kind->statements, id);
    return held ? store_replies::Field(*held, field) : std::string();
}

bool StoreStatements::Put(const std::string& table, const std::string& id, const std::string& field,
                          const std::string& value)
{
    const StatementKind* kind = StatementKindOf(table);
    // The null check has to come first, as the update reads the kind's table. Just the one field
    // is handed over; lines and bookings are not touched.
    return kind != nullptr && m_store.Update(*kind->statements, id, Record{{field, value}});
}

std::vector<std::string> StoreStatements::Ids(const std::string& table) const
{
    std::vector<std::string> ids;
    if (const StatementKind* kind = StatementKindOf(table))
        for (const Record& record : m_store.Query(*kind->statements, {}, 0, 0, nullptr, {"id"}))
            ids.push_back(store_replies::Field(record, "id"));
    // The ids are sorted as text, not as numbers: "100" comes before "99".
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Lines marked invalid are not filtered out here, unlike in a write-off. An empty list can mean an
// unknown table, a kind without lines or a statement that has none.
std::vector<StoreStatements::Record> StoreStatements::Lines(const std::string& table,
                                                            const std::string& id) const
{
    const StatementKind* kind = StatementKindOf(table);
    if (kind == nullptr || kind->lines == nullptr)
        return {};
    return m_store.Query(*kind->lines, {{kind->lineKey, {id}}});
}

int StoreStatements::Inserted(const std::string& table) const
{
    int made = 0;
    for (const StatementKind& kind : kStatementKinds) {
        // A named table lets its own kind through alone. With none named, kinds whose statements
        // carry no number are left out, because the count below goes by the number.
        if (!table.empty() ? table != kind.table : kind.statements->numberField == nullptr)
            continue;
        // Being made today is judged by the number, not by a time field. If the service's day
        // reads "261219", warehouse bills count when their number starts with "CB261219"; a sample
        // bill carrying such a number would count as well.
        const std::string today = std::string(kind.statements->numberPrefix) + m_store.NumberDay();
        for (const Record& record :
             m_store.Query(*kind.statements, {}, 0, 0, nullptr, {kind.statements->numberField}))
            if (store_replies::Field(record, kind.statements->numberField).rfind(today, 0) == 0)
                ++made;
    }
    return made;
}
