// The statement write-off books against the stored statements: a write-off of an agreed statement
// moves its written-off and open amounts, which the statement's own list page then shows, and is
// booked once among the write-off records; a write-off of a statement the store does not hold,
// without its statement or amount, beyond the open part, of a statement not agreed or closed, and
// a close of a closed one, are refused and change nothing. A batch step of the supplier and
// carrier statements naming a statement the store does not hold moves none of them. A statement's
// line written off on its own moves that line's written-off and open parts.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace statement_write_off_chain_test
{

// A statement kind's write-off path and its list page's path, with an agreed statement of it.
struct WriteOffKind {
    const char* table;
    const char* writeOff;
    const char* list;
    const char* id;
    const char* sentField;    // the open part the form sends the amount under
    const char* writtenField; // the written-off part it moves
};

const WriteOffKind kCustomerBill = {"RZ_CUSTOMER_BILL",       "/api/verificationCustomerBill",
                                    "/api/queryCustomerBill", "76103",
                                    "nv_receivable",          "v_receivable"};
const WriteOffKind kWmsBill = {"WMS_BILL",          "/api/insertWMSBillVerification",
                               "/api/queryWMSBill", "73104",
                               "nv_receivable",     "v_receivable"};
const WriteOffKind kTransfer = {"RZ_TRANSFER_ORDER_STATEMENT",
                                "/api/verificationRZTransferOrderStatement",
                                "/api/queryRZTransferOrderStatement",
                                "82004",
                                "nv_payable",
                                "v_payable"};
const WriteOffKind kSupplier = {"RZ_SUPPLIER_STATEMENT",
                                "/api/verificationSupplierStatement",
                                "/api/querySupplierStatement",
                                "60091",
                                "nv_payable",
                                "v_payable"};

std::string WriteOffBody(const WriteOffKind& kind, const std::string& amount)
{
    return std::string(R"({"items":[{"id":")") + kind.id + R"(",")" + kind.sentField + R"(":")" + amount +
           R"(","payment_type":"bank"}]})";
}

void PrintTo(const WriteOffKind* kind, std::ostream* out)
{
    *out << kind->table;
}

class StatementWriteOffChain : public ::testing::TestWithParam<const WriteOffKind*>
{
};

TEST_P(StatementWriteOffChain, AWriteOffIsSeenOnTheStatementsListAndBookedOnce)
{
    const WriteOffKind& kind = *GetParam();
    FakeService fake;
    // The clerk's list of the statements, where the write-off starts.
    ASSERT_NE(RowOf(*Ask(fake, kind.list, "{}"), kind.id), nullptr);
    StoreStatements statements = fake.Statements();
    const double written = std::stod(statements.Field(kind.table, kind.id, kind.writtenField));
    const double open = std::stod(statements.Field(kind.table, kind.id, kind.sentField));
    ASSERT_GT(open, 12.5);

    const auto booked = Ask(fake, kind.writeOff, WriteOffBody(kind, "12.50"));
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();

    // The next page the clerk opens, the statement's list, shows the amounts as the service
    // now holds them.
    const auto listed = Ask(fake, kind.list, "{}");
    const CAPPParamItem* row = RowOf(*listed, kind.id);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_DOUBLE_EQ(std::stod(row->GetChildValue(kind.writtenField)), written + 12.5);
    EXPECT_DOUBLE_EQ(std::stod(row->GetChildValue(kind.sentField)), open - 12.5);
    const auto bookings = statements.Bookings();
    ASSERT_EQ(bookings.size(), 1U);
    EXPECT_EQ(bookings[0].table, kind.table);
    EXPECT_EQ(bookings[0].id, kind.id);
    EXPECT_EQ(bookings[0].amount, "12.50");
    EXPECT_EQ(bookings[0].kind, "write-off");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StatementWriteOffChain,
                         ::testing::Values(&kCustomerBill, &kWmsBill, &kTransfer, &kSupplier),
                         [](const ::testing::TestParamInfo<const WriteOffKind*>& info) {
                             std::string name = info.param->table;
                             std::erase(name, '_');
                             return name;
                         });

struct Refusal {
    const char* name;
    const char* path;
    const char* body;
    const char* code;
};

void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class StatementWriteOffRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(StatementWriteOffRefusals, RefuseAndChangeNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    (void)Ask(fake, "/api/queryCustomerBill", "{}");
    StoreStatements statements = fake.Statements();
    // The WMS bill 73104 is agreed and open, the truck statement 81004 agreed and closed, the
    // customer bill 76101 still waits to be agreed.
    const auto amountsOf = [&] {
        return std::vector<std::string>{
            statements.Field("WMS_BILL", "73104", "v_receivable"),
            statements.Field("WMS_BILL", "73104", "nv_receivable"),
            statements.Field("RZ_TRANSPORT_ORDER_STATEMENT", "81004", "is_closed"),
            statements.Field("RZ_CUSTOMER_BILL", "76101", "v_receivable")};
    };
    const auto before = amountsOf();
    const auto answer = Ask(fake, c.path, c.body);
    EXPECT_EQ(answer->GetChildValue("code"), c.code) << answer->ToJson();
    EXPECT_FALSE(answer->GetChildValue("msg").empty());
    EXPECT_EQ(amountsOf(), before);
    EXPECT_TRUE(statements.Bookings().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StatementWriteOffRefusals,
    ::testing::Values(Refusal{"AStatementTheStoreDoesNotHold", "/api/insertWMSBillVerification",
                              R"({"items":[{"id":"73999","nv_receivable":"10"}]})", "404"},
                      Refusal{"ARequestNamingNoStatement", "/api/insertWMSBillVerification",
                              R"({"items":[]})", "400"},
                      Refusal{"AWriteOffWithoutItsAmount", "/api/insertWMSBillVerification",
                              R"({"items":[{"id":"73104"}]})", "400"},
                      Refusal{"MoreThanIsOpen", "/api/insertWMSBillVerification",
                              R"({"items":[{"id":"73104","nv_receivable":"99999999"}]})", "409"},
                      Refusal{"ABillNotYetAgreed", "/api/verificationCustomerBill",
                              R"({"items":[{"id":"76101","nv_receivable":"10"}]})", "409"},
                      Refusal{"AClosedStatement", "/api/verificationRZTransportOrderStatement",
                              R"({"items":[{"id":"81004","nv_payable":"10"}]})", "409"},
                      Refusal{"ClosingAClosedStatement", "/api/closeRZTransportOrderStatement",
                              R"({"items":[{"id":"81004","closed_remark":"again"}]})", "409"},
                      Refusal{"ClosingAStatementTheStoreDoesNotHold", "/api/closeRZTransportOrderStatement",
                              R"({"items":[{"id":"81999","closed_remark":"x"}]})", "404"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(StatementBatchSteps, ABatchNamingAStatementTheStoreDoesNotHoldMovesNone)
{
    FakeService fake;
    StoreStatements statements = fake.Statements();
    // 83001 waits to be agreed; 83999 is no statement at all.
    ASSERT_EQ(statements.Field("RZ_SUPPLIER_STATEMENT", "83001", "statement_state"), "waiting");
    const auto answer =
        Ask(fake, "/api/verifySupplierStatement", R"({"items":[{"id":"83001"},{"id":"83999"}]})");
    EXPECT_EQ(answer->GetChildValue("code"), "404") << answer->ToJson();
    EXPECT_EQ(statements.Field("RZ_SUPPLIER_STATEMENT", "83001", "statement_state"), "waiting");
    // The same step naming the held statement alone moves it.
    const auto moved = Ask(fake, "/api/verifySupplierStatement", R"({"items":[{"id":"83001"}]})");
    EXPECT_EQ(moved->GetChildValue("code"), "0") << moved->ToJson();
    EXPECT_EQ(statements.Field("RZ_SUPPLIER_STATEMENT", "83001", "statement_state"), "verified");
}

} // namespace statement_write_off_chain_test

namespace statement_write_off_chain_test
{

// A statement kind whose lines are written off one by one on their documents' write-off path.
struct LineKind {
    const char* table;
    const char* path;
    const char* documentKey; // the line's field naming its document, sent as "bill_id"
};

void PrintTo(const LineKind& kind, std::ostream* out)
{
    *out << kind.table;
}

class StatementLineWriteOff : public ::testing::TestWithParam<LineKind>
{
};

// The first stored line of the table's statements that still has something open.
StoreStatements::Record OpenLine(StoreStatements& statements, const char* table)
{
    for (const std::string& id : statements.Ids(table))
        for (const StoreStatements::Record& line : statements.Lines(table, id))
            if (line.count("c_amount") != 0 && std::stod(line.at("c_amount")) > 12.5)
                return line;
    return {};
}

TEST_P(StatementLineWriteOff, MovesTheLinesWrittenOffAndOpenParts)
{
    const LineKind& kind = GetParam();
    FakeService fake;
    StoreStatements statements = fake.Statements();
    const StoreStatements::Record line = OpenLine(statements, kind.table);
    ASSERT_FALSE(line.empty()) << kind.table;
    const std::string document = line.at(kind.documentKey);
    const double written = line.count("v_amount") != 0 ? std::stod(line.at("v_amount")) : 0.0;
    const double open = std::stod(line.at("c_amount"));
    const double left = line.count("r_amount") != 0 ? std::stod(line.at("r_amount")) : 0.0;

    const auto booked = Ask(fake, kind.path,
                            R"({"items":[{"bill_id":")" + document +
                                R"(","fee_type":"order_fee","payment_type":"bank","amount":"12.50"}]})");
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();

    // The statement's lines, as its editor reads them again, show the line written off.
    StoreStatements::Record after;
    for (const StoreStatements::Record& held :
         statements.Lines(kind.table, line.at(StatementKindOf(kind.table)->lineKey)))
        if (held.at("id") == line.at("id"))
            after = held;
    ASSERT_FALSE(after.empty());
    EXPECT_DOUBLE_EQ(std::stod(after.at("v_amount")), written + 12.5);
    EXPECT_DOUBLE_EQ(std::stod(after.at("c_amount")), open - 12.5);
    // 结余 falls with the write-off but never below nothing: a line that shows 0.00 there beside
    // its 未核 still shows 0.00.
    if (after.count("r_amount") != 0) {
        EXPECT_DOUBLE_EQ(std::stod(after.at("r_amount")), std::max(0.0, left - 12.5)) << after.at("r_amount");
    }
    const auto bookings = statements.Bookings();
    ASSERT_EQ(bookings.size(), 1U);
    EXPECT_EQ(bookings[0].id, document);
    EXPECT_EQ(bookings[0].kind, "line");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StatementLineWriteOff,
    ::testing::Values(LineKind{"RZ_TRANSPORT_ORDER_STATEMENT", "/api/insertRZTransportOrderVerification",
                               "transport_order_id"},
                      LineKind{"RZ_TRANSFER_ORDER_STATEMENT", "/api/insertRZTransferOrderVerification",
                               "transfer_order_id"},
                      LineKind{"RZ_SHIPPING_ORDER_STATEMENT", "/api/insertRZSOrderVerification",
                               "shipping_order_id"}),
    [](const ::testing::TestParamInfo<LineKind>& info) {
        std::string name = info.param.table;
        std::erase(name, '_');
        return name;
    });

} // namespace statement_write_off_chain_test
