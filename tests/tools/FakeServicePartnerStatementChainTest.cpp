// The stand-in's supplier and carrier statements on its one set of books: a statement made from
// chosen documents is numbered by the service's rule, carries their lines and totals, is listed,
// and its documents are offered to no other statement until it is voided; unknown documents, a
// line naming none and a document on a second live statement are refused and change nothing; every
// new stand-in starts the statements from their samples.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace partner_statement_chain_test
{

constexpr const char* kSupplier = "RZ_SUPPLIER_STATEMENT";

// A text of the wire (UTF-8), whatever the compiler makes of narrow literals.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

const std::string kTongtu = U8(u8"浙江通途运输有限公司");

// A supplier statement of 通途 stating the order expenses named (an empty id: a line naming none).
std::string SupplierStatement(const std::vector<std::string>& expenses)
{
    std::string lines;
    int seq = 0;
    for (const std::string& id : expenses) {
        lines += std::string(lines.empty() ? "" : ",") + R"({"iseq":")" + std::to_string(++seq) + '"' +
                 (id.empty() ? std::string() : R"(,"order_expense_id":")" + id + '"') + "}";
    }
    return R"({"items":[{"supplier_name":")" + kTongtu +
           R"(","statement_start_date":"2026-12-01","statement_date":"2026-12-31","department_id":"12",)"
           R"("RZ_SUPPLIER_STATEMENT_ITEM":[)" +
           lines + "]}]}";
}

// The expenses of 通途 the statement picker offers.
std::vector<std::string> Offered(FakeService& fake)
{
    const auto offered =
        Ask(fake, "/api/queryRZOrderExpense", R"({"is_reconciled":"0","supplier":")" + kTongtu + R"("})");
    std::vector<std::string> ids;
    for (const auto& item : offered->FindChild("items")->children)
        ids.push_back(item->GetChildValue("id"));
    return ids;
}

size_t Listed(FakeService& fake)
{
    return Ask(fake, "/api/querySupplierStatement", "{}")->FindChild("items")->children.size();
}

TEST(FakeServicePartnerStatementChain, AStatementOfChosenExpensesIsNumberedListedAndHoldsThemFromAnother)
{
    FakeService fake;
    EXPECT_EQ(Offered(fake), (std::vector<std::string>{"64103", "64107"}));
    const size_t before = Listed(fake);

    const auto saved = Ask(fake, "/api/insertSupplierStatement", SupplierStatement({"64103", "64107"}));
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem& made = *saved->FindChild("items")->children.front();
    const std::string id = made.GetChildValue("id");
    // The service's number: its prefix, the day, a serial of the day.
    EXPECT_EQ(made.GetChildValue("number"), "GY2612190001");
    EXPECT_EQ(made.GetChildValue("statement_state"), "waiting");
    // 1,260.00 and 450.00 owed, nothing written off yet.
    EXPECT_EQ(made.GetChildValue("payable"), "1710.00");
    EXPECT_EQ(made.GetChildValue("v_payable"), "0.00");
    EXPECT_EQ(made.GetChildValue("total_orders"), "2");

    // The list holds it with its figures; its lines read back in their order.
    EXPECT_EQ(Listed(fake), before + 1);
    const auto listed = Ask(fake, "/api/querySupplierStatement", R"({"number":"GY2612190001"})");
    ASSERT_NE(RowOf(*listed, id), nullptr);
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("payable"), "1710.00");
    const auto lines =
        Ask(fake, "/api/querySupplierStatementItem", R"({"supplier_statement_id":")" + id + R"("})");
    std::vector<std::string> stated;
    for (const auto& line : lines->FindChild("items")->children)
        stated.push_back(line->GetChildValue("order_expense_id") + "/" + line->GetChildValue("r_total_fee"));
    EXPECT_EQ(stated, (std::vector<std::string>{"64103/1260.00", "64107/450.00"}));

    // Its expenses are offered to no other statement, and a second statement of one is refused.
    EXPECT_TRUE(Offered(fake).empty());
    EXPECT_EQ(Ask(fake, "/api/insertSupplierStatement", SupplierStatement({"64107"}))->GetChildValue("code"),
              "409");
    // The next statement of the day numbers on.
    ASSERT_EQ(Ask(fake, "/api/invalidSupplierStatement", R"({"items":[{"id":")" + id + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    // Voided, it lets them go on another.
    EXPECT_EQ(Offered(fake), (std::vector<std::string>{"64103", "64107"}));
    const auto again = Ask(fake, "/api/insertSupplierStatement", SupplierStatement({"64107"}));
    ASSERT_EQ(again->GetChildValue("code"), "0");
    EXPECT_EQ(again->FindChild("items")->children.front()->GetChildValue("number"), "GY2612190002");
}

struct Refusal {
    const char* name;
    std::vector<std::string> expenses;
    const char* code;
};

// The case by its name, in the test's listing.
void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServicePartnerStatementRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(FakeServicePartnerStatementRefusals, RefuseTheStatementAndKeepNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    const size_t before = Listed(fake);
    EXPECT_EQ(Ask(fake, "/api/insertSupplierStatement", SupplierStatement(c.expenses))->GetChildValue("code"),
              c.code)
        << c.name;
    EXPECT_EQ(Listed(fake), before) << c.name;
    EXPECT_EQ(fake.Statements().Inserted(), 0) << c.name;
    // The free expenses stay free.
    EXPECT_EQ(Offered(fake), (std::vector<std::string>{"64103", "64107"})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServicePartnerStatementRefusals,
    ::testing::Values(Refusal{"AnExpenseTheStoreDoesNotHold", {"64103", "99999"}, "404"},
                      Refusal{"ALineNamingNoExpense", {"64103", ""}, "400"},
                      Refusal{"AnExpenseOnALiveSampleStatement", {"64103", "64101"}, "409"},
                      Refusal{"AnExpenseOfADoneStatement", {"64106"}, "409"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(FakeServicePartnerStatementChain, EveryNewStandInStartsTheStatementsFromTheirSamples)
{
    {
        FakeService fake;
        ASSERT_EQ(
            Ask(fake, "/api/insertSupplierStatement", SupplierStatement({"64103"}))->GetChildValue("code"),
            "0");
        fake.Statements().Put(kSupplier, "83001", "remark", "changed");
    }
    FakeService fresh;
    EXPECT_EQ(Offered(fresh), (std::vector<std::string>{"64103", "64107"}));
    EXPECT_EQ(fresh.Statements().Field(kSupplier, "83001", "remark"), U8(u8"12月对账"));
    EXPECT_EQ(fresh.Statements().Lines(kSupplier, "83001").size(), 2u);
}

// The ids of the T orders the customer statement's picker offers the customer.
std::vector<std::string> TOrdersOffered(FakeService& fake, const std::string& customer)
{
    std::vector<std::string> ids;
    const auto offered =
        Ask(fake, "/api/queryRZTOrder", R"({"is_reconciled":"0","customer_name":")" + customer + R"("})");
    if (const CAPPParamItem* items = offered->FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServicePartnerStatementChain,
     ATOrderEnteredAtTheOrderPageIsOfferedUntilItIsStatedAndAgainOnceTakenOff)
{
    FakeService fake;
    const std::string customer = U8(u8"舟山远航水产有限公司");
    const auto saved = Ask(
        fake, "/api/insertRZTOrder",
        R"({"items":[{"id":"","origin_station":"杭州","dest_station":"舟山","customer_name":")" + customer +
            R"(","monthly":"640","total_fee":"640","RZ_T_ORDER_CARGO_LIST":[{"id":"",)"
            R"("goods_name":"冻品","piece":8,"weight":320}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem& order = *saved->FindChild("items")->children.front();
    const std::string id = order.GetChildValue("id");
    EXPECT_EQ(TOrdersOffered(fake, customer), std::vector<std::string>{id});

    const auto stated =
        Ask(fake, "/api/insertRZTOrderStatement",
            R"({"items":[{"customer_name":")" + customer +
                R"(","RZ_T_ORDER_STATEMENT_ITEM":[{"iseq":"1","order_id":")" + id + R"("}]}]})");
    ASSERT_EQ(stated->GetChildValue("code"), "0") << stated->ToJson();
    const CAPPParamItem& statement = *stated->FindChild("items")->children.front();
    EXPECT_EQ(statement.GetChildValue("number"), "TK2612190001");
    const auto lines = fake.Statements().Lines("RZ_T_ORDER_STATEMENT", statement.GetChildValue("id"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front().at("order_number"), order.GetChildValue("order_number"));
    EXPECT_TRUE(TOrdersOffered(fake, customer).empty());
    // On a live statement it goes on no other.
    EXPECT_EQ(Ask(fake, "/api/insertRZTOrderStatement",
                  R"({"items":[{"RZ_T_ORDER_STATEMENT_ITEM":[{"iseq":"1","order_id":")" + id + R"("}]}]})")
                  ->GetChildValue("code"),
              "409");

    const auto off = Ask(fake, "/api/deleteRZTOrderStatementItem",
                         R"({"items":[{"id":")" + lines.front().at("id") + R"("}]})");
    ASSERT_EQ(off->GetChildValue("code"), "0") << off->ToJson();
    EXPECT_EQ(TOrdersOffered(fake, customer), std::vector<std::string>{id});
}

// The ids of the T-order expenses the supplier statement's picker offers the supplier.
std::vector<std::string> ExpensesOffered(FakeService& fake, const std::string& supplier)
{
    std::vector<std::string> ids;
    const auto offered =
        Ask(fake, "/api/queryRZTOrderExpense", R"({"is_reconciled":"0","supplier":")" + supplier + R"("})");
    if (const CAPPParamItem* items = offered->FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServicePartnerStatementChain, ATOrderExpenseEnteredAtItsPageIsOfferedToItsSupplierUntilItIsStated)
{
    FakeService fake;
    const std::string supplier = U8(u8"舟山远航冷链运输");
    const auto saved =
        Ask(fake, "/api/insertRZTOrderExpense",
            R"({"items":[{"order_id":"88101","order_number":"TO2612100101","supplier":")" + supplier +
                R"(","incurred_date":"2026-12-19","r_freight":"280","r_total_fee":"280"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(ExpensesOffered(fake, supplier), std::vector<std::string>{id});

    const auto stated =
        Ask(fake, "/api/insertTSupplierStatement",
            R"({"items":[{"supplier_name":")" + supplier +
                R"(","RZ_T_SUPPLIER_STATEMENT_ITEM":[{"iseq":"1","order_expense_id":")" + id + R"("}]}]})");
    ASSERT_EQ(stated->GetChildValue("code"), "0") << stated->ToJson();
    const CAPPParamItem& statement = *stated->FindChild("items")->children.front();
    const auto lines = fake.Statements().Lines("RZ_T_SUPPLIER_STATEMENT", statement.GetChildValue("id"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front().at("r_total_fee"), "280");
    EXPECT_EQ(fake.Statements().Field("RZ_T_SUPPLIER_STATEMENT", statement.GetChildValue("id"), "payable"),
              "280.00");
    EXPECT_TRUE(ExpensesOffered(fake, supplier).empty());
}

} // namespace partner_statement_chain_test

namespace partner_statement_chain_test
{

// A supplier statement of two expenses, agreed and written off in part, taken back to waiting and
// saved again with one line: its payable follows its line, what was written off stays written off.
TEST(FakeServicePartnerStatementChain, AReopenedStatementSavedAgainKeepsWhatWasWrittenOffOnIt)
{
    FakeService fake;
    const auto step = [&](const std::string& verb, const std::string& body) {
        auto reply = Ask(fake, "/api/" + verb + "SupplierStatement", body);
        EXPECT_EQ(reply->GetChildValue("code"), "0") << verb << ' ' << reply->ToJson();
        return reply;
    };
    const auto made = step("insert", SupplierStatement({"64103", "64107"}));
    ASSERT_NE(made->FindChild("items"), nullptr);
    const CAPPParamItem& statement = *made->FindChild("items")->children.front();
    const std::string id = statement.GetChildValue("id");
    EXPECT_EQ(statement.GetChildValue("nv_payable"), "1710.00");
    const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
    (void)step("verify", named);
    (void)step("done", named);
    (void)Ask(fake, "/api/verificationSupplierStatement",
              R"({"items":[{"id":")" + id + R"(","nv_payable":"500.00","payment_type":"bank"}]})");
    EXPECT_EQ(fake.Statements().Field(kSupplier, id, "v_payable"), "500.00");
    (void)step("undone", named);
    (void)step("unverify", named);

    const std::string firstLine = fake.Statements().Lines(kSupplier, id).front().at("id");
    (void)step("update", R"({"items":[{"id":")" + id +
                             R"(","remark":"again","RZ_SUPPLIER_STATEMENT_ITEM":[{"id":")" + firstLine +
                             R"(","iseq":"1"}]}]})");
    const auto listed = Ask(fake, "/api/querySupplierStatement",
                            R"({"number":")" + statement.GetChildValue("number") + "\"}");
    const CAPPParamItem* row = RowOf(*listed, id);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("payable"), "1260.00");
    EXPECT_EQ(row->GetChildValue("v_payable"), "500.00");
    EXPECT_EQ(row->GetChildValue("nv_payable"), "760.00");
    EXPECT_EQ(row->GetChildValue("total_orders"), "1");
}

} // namespace partner_statement_chain_test
