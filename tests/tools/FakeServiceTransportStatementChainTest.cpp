// The stand-in's truck and transfer statements on its one set of books: a truck statement made from
// chosen transport orders is numbered by the service's rule, carries their lines and payable, is
// listed, and its orders are offered to no other statement until it is voided; unknown orders, a
// line naming none and an order on a second live statement are refused and change nothing; a
// statement saved again after a write-off keeps what was written off on it; every new stand-in
// starts the statements from their samples.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace transport_statement_chain_test
{

constexpr const char* kTruck = "RZ_TRANSPORT_ORDER_STATEMENT";

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

const std::string kWang = U8(u8"王建国");

// A truck statement stating the transport orders named (an empty id: a line naming none).
std::string TruckStatement(const std::vector<std::string>& orders)
{
    std::string lines;
    int seq = 0;
    for (const std::string& id : orders)
        lines += std::string(lines.empty() ? "" : ",") + R"({"iseq":")" + std::to_string(++seq) + '"' +
                 (id.empty() ? std::string() : R"(,"transport_order_id":")" + id + '"') + "}";
    return R"({"items":[{"carrier_name":")" + kWang +
           R"(","statement_start_date":"2026-12-01","statement_date":"2026-12-31",)"
           R"("RZ_TRANSPORT_ORDER_STATEMENT_ITEM":[)" +
           lines + "]}]}";
}

// The transport orders of 王建国 and 陈海波 the statement picker offers.
std::vector<std::string> Offered(FakeService& fake)
{
    std::vector<std::string> ids;
    for (const std::string& driver : {kWang, U8(u8"陈海波")}) {
        const auto offered = Ask(fake, "/api/queryRZTransportOrder",
                                 R"({"is_reconciled":"0","driver_name":")" + driver + R"("})");
        for (const auto& item : offered->FindChild("items")->children)
            ids.push_back(item->GetChildValue("id"));
    }
    return ids;
}

// What the picker offers 王建国 and 陈海波 at the start: the orders of the sample statements' samples
// on none, then the store's transport orders of each that are not voided (71007 is).
const std::vector<std::string> kOfferedAtStart = {"71103", "71001", "71005", "71108", "71003"};
const std::vector<std::string> kStoreOrders = {"71001", "71005", "71003"};

size_t Listed(FakeService& fake)
{
    return Ask(fake, "/api/queryRZTransportOrderStatement", "{}")->FindChild("items")->children.size();
}

TEST(FakeServiceTransportStatementChain, ATruckStatementOfChosenOrdersIsNumberedListedAndHoldsThemFromAnother)
{
    FakeService fake;
    EXPECT_EQ(Offered(fake), kOfferedAtStart);
    const size_t before = Listed(fake);

    const auto saved = Ask(fake, "/api/insertRZTransportOrderStatement", TruckStatement({"71103", "71108"}));
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem& made = *saved->FindChild("items")->children.front();
    const std::string id = made.GetChildValue("id");
    EXPECT_EQ(made.GetChildValue("number"), "DC2612190001");
    EXPECT_EQ(made.GetChildValue("statement_state"), "waiting");
    // 600 + 900 on the first, 720 + 80 owed on the second.
    EXPECT_EQ(made.GetChildValue("payable"), "2300.00");
    EXPECT_EQ(made.GetChildValue("nv_payable"), "2300.00");
    EXPECT_EQ(made.GetChildValue("total_orders"), "2");

    EXPECT_EQ(Listed(fake), before + 1);
    const auto listed = Ask(fake, "/api/queryRZTransportOrderStatement", R"({"number":"DC2612190001"})");
    ASSERT_NE(RowOf(*listed, id), nullptr);
    EXPECT_EQ(RowOf(*listed, id)->GetChildValue("payable"), "2300.00");
    std::vector<std::string> stated;
    for (const auto& line : fake.Statements().Lines(kTruck, id))
        stated.push_back(line.at("transport_order_id"));
    EXPECT_EQ(stated, (std::vector<std::string>{"71103", "71108"}));

    EXPECT_EQ(Offered(fake), kStoreOrders);
    EXPECT_EQ(
        Ask(fake, "/api/insertRZTransportOrderStatement", TruckStatement({"71108"}))->GetChildValue("code"),
        "409");
    ASSERT_EQ(Ask(fake, "/api/invalidRZTransportOrderStatement", R"({"items":[{"id":")" + id + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(Offered(fake), kOfferedAtStart);
    const auto again = Ask(fake, "/api/insertRZTransportOrderStatement", TruckStatement({"71108"}));
    ASSERT_EQ(again->GetChildValue("code"), "0");
    EXPECT_EQ(again->FindChild("items")->children.front()->GetChildValue("number"), "DC2612190002");
}

// The ids of the orders the picker offers the driver.
std::vector<std::string> OfferedTo(FakeService& fake, const std::string& driver)
{
    std::vector<std::string> ids;
    const auto offered =
        Ask(fake, "/api/queryRZTransportOrder", R"({"is_reconciled":"0","driver_name":")" + driver + R"("})");
    for (const auto& item : offered->FindChild("items")->children)
        ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServiceTransportStatementChain,
     ATransportOrderSavedAtTheLoadingBenchIsOfferedUntilItIsStatedAndAgainOnceTakenOff)
{
    FakeService fake;
    const std::string driver = U8(u8"孙立新");
    const auto made =
        Ask(fake, "/api/insertRZTransportOrder",
            R"({"items":[{"vehicle_number":"浙A5T302","driver_name":")" + driver +
                R"(","department_id":"7","transport_order_state":"loaded","transport_type":"ltll",)"
                R"("receipt_pay":"300","monthly":"450","loading_time":"2026-12-19 09:00:00"}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0");
    const CAPPParamItem& order = *made->FindChild("items")->children.front();
    const std::string id = order.GetChildValue("id");
    EXPECT_EQ(OfferedTo(fake, driver), std::vector<std::string>{id});

    const auto saved =
        Ask(fake, "/api/insertRZTransportOrderStatement",
            R"({"items":[{"carrier_name":")" + driver +
                R"(","RZ_TRANSPORT_ORDER_STATEMENT_ITEM":[{"iseq":"1","transport_order_id":")" + id +
                R"("}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    const CAPPParamItem& statement = *saved->FindChild("items")->children.front();
    EXPECT_EQ(statement.GetChildValue("number"), "DC2612190001");
    // 回付 300 and 月结 450 are what the truck is owed.
    EXPECT_EQ(statement.GetChildValue("payable"), "750.00");
    const std::vector<std::map<std::string, std::string>> lines =
        fake.Statements().Lines(kTruck, statement.GetChildValue("id"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front().at("number"), order.GetChildValue("number"));
    EXPECT_TRUE(OfferedTo(fake, driver).empty());
    EXPECT_EQ(Ask(fake, "/api/insertRZTransportOrderStatement",
                  R"({"items":[{"RZ_TRANSPORT_ORDER_STATEMENT_ITEM":[{"iseq":"1","transport_order_id":")" +
                      id + R"("}]}]})")
                  ->GetChildValue("code"),
              "409");

    // Its line taken off the statement, the order is offered again.
    const auto off = Ask(fake, "/api/deleteRZTransportOrderStatementItem",
                         R"({"items":[{"id":")" + lines.front().at("id") + R"("}]})");
    ASSERT_EQ(off->GetChildValue("code"), "0") << off->ToJson();
    EXPECT_EQ(OfferedTo(fake, driver), std::vector<std::string>{id});
}

// A statement of each kind, made of two documents, agreed and written off in part, taken back to
// waiting and saved again with one line: its payable follows its line, what was written off stays.
struct ReopenedSave {
    const char* kind; // the path's part: "Transport" or "Transfer"
    const char* table;
    const char* documentKey;
    std::vector<std::string> documents;
    const char* payable;      // of both documents
    const char* writtenOff;   // on both, before the write-off: what the lines came with
    const char* paid;         // the write-off against the statement
    const char* payableAfter; // of the first document alone
    const char* writtenAfter; // the first line's own part and the write-off
    const char* openAfter;
};

TEST(FakeServiceTransportStatementChain, AReopenedStatementSavedAgainKeepsWhatWasWrittenOffOnIt)
{
    const ReopenedSave cases[] = {
        {"Transport",
         kTruck,
         "transport_order_id",
         {"71103", "71108"},
         "2300.00",
         "0.00",
         "500.00",
         "1500.00",
         "500.00",
         "1000.00"},
        // Each transfer line comes with its 50.00 prepaid written off.
        {"Transfer",
         "RZ_TRANSFER_ORDER_STATEMENT",
         "transfer_order_id",
         {"75106", "75110"},
         "850.00",
         "100.00",
         "200.00",
         "310.00",
         "250.00",
         "60.00"},
    };
    for (const ReopenedSave& c : cases) {
        FakeService fake;
        const std::string path = std::string("RZ") + c.kind + "OrderStatement";
        const auto step = [&](const char* verb, const std::string& body) {
            auto reply = Ask(fake, std::string("/api/") + verb + path, body);
            EXPECT_EQ(reply->GetChildValue("code"), "0") << c.kind << ' ' << verb << ' ' << reply->ToJson();
            return reply;
        };
        const std::string lines = R"([{"iseq":"1",")" + std::string(c.documentKey) + R"(":")" +
                                  c.documents[0] + R"("},{"iseq":"2",")" + c.documentKey + R"(":")" +
                                  c.documents[1] + R"("}])";
        const auto made = step("insert", R"({"items":[{"carrier_name":")" + kWang + R"(",")" + c.table +
                                             "_ITEM\":" + lines + "}]}");
        ASSERT_NE(made->FindChild("items"), nullptr) << c.kind;
        const CAPPParamItem& statement = *made->FindChild("items")->children.front();
        const std::string id = statement.GetChildValue("id");
        EXPECT_EQ(statement.GetChildValue("payable"), c.payable) << c.kind;
        EXPECT_EQ(statement.GetChildValue("v_payable"), c.writtenOff) << c.kind;
        const std::string named = R"({"items":[{"id":")" + id + R"("}]})";
        (void)step("verify", named);
        (void)step("done", named);
        (void)step("verification", R"({"items":[{"id":")" + id + R"(","nv_payable":")" + c.paid + R"("}]})");
        (void)step("undone", named);
        (void)step("unverify", named);

        const std::string firstLine = fake.Statements().Lines(c.table, id).front().at("id");
        (void)step("update", R"({"items":[{"id":")" + id + R"(","remark":"again",")" + c.table +
                                 R"(_ITEM":[{"id":")" + firstLine + R"(","iseq":"1"}]}]})");
        const auto listed =
            Ask(fake, "/api/query" + path, R"({"number":")" + statement.GetChildValue("number") + "\"}");
        const CAPPParamItem* row = RowOf(*listed, id);
        ASSERT_NE(row, nullptr) << c.kind;
        EXPECT_EQ(row->GetChildValue("payable"), c.payableAfter) << c.kind;
        EXPECT_EQ(row->GetChildValue("v_payable"), c.writtenAfter) << c.kind;
        EXPECT_EQ(row->GetChildValue("nv_payable"), c.openAfter) << c.kind;
        EXPECT_EQ(row->GetChildValue("total_orders"), "1") << c.kind;
    }
}

struct Refusal {
    const char* name;
    std::vector<std::string> orders;
    const char* code;
};

// The case by its name, in the test's listing.
void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceTransportStatementRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(FakeServiceTransportStatementRefusals, RefuseTheStatementAndKeepNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    const size_t before = Listed(fake);
    EXPECT_EQ(
        Ask(fake, "/api/insertRZTransportOrderStatement", TruckStatement(c.orders))->GetChildValue("code"),
        c.code)
        << c.name;
    EXPECT_EQ(Listed(fake), before) << c.name;
    EXPECT_EQ(fake.Statements().Inserted(), 0) << c.name;
    EXPECT_EQ(Offered(fake), kOfferedAtStart) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceTransportStatementRefusals,
    ::testing::Values(Refusal{"AnOrderTheStoreDoesNotHold", {"71103", "79999"}, "404"},
                      Refusal{"ALineNamingNoOrder", {"71103", ""}, "400"},
                      Refusal{"AnOrderOnALiveSampleStatement", {"71103", "71101"}, "409"},
                      Refusal{"AnOrderOfADoneStatement", {"71107"}, "409"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(FakeServiceTransportStatementChain, EveryNewStandInStartsTheStatementsFromTheirSamples)
{
    {
        FakeService fake;
        ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderStatement", TruckStatement({"71103"}))
                      ->GetChildValue("code"),
                  "0");
        fake.Statements().Put(kTruck, "81001", "statement_state", "done");
    }
    FakeService fresh;
    EXPECT_EQ(Offered(fresh), kOfferedAtStart);
    EXPECT_EQ(fresh.Statements().Field(kTruck, "81001", "statement_state"), "waiting");
    // The truck statements' samples and the write-off's agreed samples of the table.
    EXPECT_EQ(fresh.Statements().Ids(kTruck), (std::vector<std::string>{"60051", "60052", "60053", "81001",
                                                                        "81002", "81003", "81004", "81005"}));
}

// A transfer statement keeps the payable its editor shows and sends: its lines' fees, less their
// damages with 减货损赔款 ticked and with their tax with 加税额 ticked. The waiting 82001 states
// 75101 (300.00 monthly, tax 18.00), 75102 (320.00 collected, tax 19.20) and 75103 (450.50 monthly,
// tax 27.03, 60.00 of damages).
TEST(FakeServiceTransportStatementChain, ATransferStatementsPayableTakesOffDamagesAndAddsTaxAsTicked)
{
    constexpr const char* kTransfer = "RZ_TRANSFER_ORDER_STATEMENT";
    const struct {
        const char* toggles;
        const char* payable;
    } cases[] = {
        {"", "1070.50"},
        {R"("sub_damage":"1",)", "1010.50"},
        {R"("add_tax":"1",)", "1134.73"},
        {R"("sub_damage":"1","add_tax":"1",)", "1074.73"},
        {R"("sub_damage":"0","add_tax":"0",)", "1070.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggles);
        FakeService fake;
        std::string lines;
        int seq = 0;
        for (const auto& line : fake.Statements().Lines(kTransfer, "82001"))
            lines += std::string(lines.empty() ? "" : ",") + R"({"id":")" + line.at("id") + R"(","iseq":")" +
                     std::to_string(++seq) + R"("})";
        ASSERT_EQ(seq, 3);
        const auto saved = Ask(fake, "/api/updateRZTransferOrderStatement",
                               std::string(R"({"items":[{"id":"82001",)") + c.toggles +
                                   R"("RZ_TRANSFER_ORDER_STATEMENT_ITEM":[)" + lines + "]}]}");
        ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
        EXPECT_EQ(saved->FindChild("items")->children.front()->GetChildValue("payable"), c.payable);
        // The list reads the stored statement, its open part what is left of that payable.
        const auto listed = Ask(fake, "/api/queryRZTransferOrderStatement", "{}");
        const CAPPParamItem* row = RowOf(*listed, "82001");
        ASSERT_NE(row, nullptr) << listed->ToJson();
        EXPECT_EQ(row->GetChildValue("payable"), c.payable);
        EXPECT_DOUBLE_EQ(std::stod(row->GetChildValue("nv_payable")),
                         std::stod(c.payable) - std::stod(row->GetChildValue("v_payable")));
    }
}

} // namespace transport_statement_chain_test
