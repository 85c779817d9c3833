// The stand-in's distribution, drayage and warehouse statements are records of its store: a
// statement made from chosen fees takes its lines and totals from the stored fees, which the
// picker then no longer offers; a write-off of an agreed statement moves its verified and open
// figures, which its list and the write-off dialog's read by id both show; a closed statement is
// reopened once; a write-off of a statement not yet agreed, beyond what is open, without an amount
// or of a fee it does not carry is refused and changes nothing; so is a state step naming a
// statement not held or one not in the state the step leaves, and a save naming a fee on another
// statement, a fee or statement not held, or no fee.

#include "tests/support/FakeServiceSettlementChain.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace settlement_chain_test
{

const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A field of a stored statement; empty when the store holds none.
std::string Stored(FakeService& fake, const StoreTable& table, const std::string& id, const char* field)
{
    const auto statement = fake.RecordStore().Find(table, id);
    return statement ? store_replies::Field(*statement, field) : std::string();
}

std::string WriteOffBody(const std::string& id, const std::string& fields)
{
    return R"({"items":[{"id":")" + id + R"(",)" + fields + "}]}";
}

// The statement as its list shows it and as the write-off dialog reads it by id.
struct Read {
    std::string listed;
    std::string byId;
};

Read FieldOf(FakeService& fake, const char* path, const std::string& id, const std::string& field)
{
    Read read;
    const auto listed = Ask(fake, path, "{}");
    if (const CAPPParamItem* row = RowOf(*listed, id))
        read.listed = row->GetChildValue(field);
    const auto one = Ask(fake, path, R"({"id":")" + id + R"("})");
    if (const CAPPParamItem* row = RowOf(*one, id))
        read.byId = row->GetChildValue(field);
    return read;
}

TEST(FakeServiceSettlementChain, AWriteOffOfAnAgreedStatementMovesItsFiguresWhichTheListAndTheDialogRead)
{
    FakeService fake;
    const char* list = "/api/queryRZDistributionStatement";
    // 义乌's done statement: of its goods payment, 200 is paid over.
    const std::string before = Stored(fake, kDistributionStatementRecords, "83002", "v_o_collection_fee");
    const std::string open = Stored(fake, kDistributionStatementRecords, "83002", "n_o_collection_fee");
    ASSERT_EQ(before, "200.00");
    const auto booked =
        Ask(fake, "/api/verificationRZDistributionStatement",
            WriteOffBody("83002", R"("fee_type":"o_collection_fee","n_o_collection_fee":"150.5")"));
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    const Read verified = FieldOf(fake, list, "83002", "v_o_collection_fee");
    EXPECT_EQ(verified.listed, "350.50");
    EXPECT_EQ(verified.byId, "350.50");
    const Read left = FieldOf(fake, list, "83002", "n_o_collection_fee");
    EXPECT_EQ(std::atof(left.listed.c_str()), std::atof(open.c_str()) - 150.5);
    EXPECT_EQ(left.byId, left.listed);

    // A drayage statement's whole payable, then its closing and reopening.
    const char* drayage = "/api/v1/queryRZDrayageStatement";
    const std::string payable = Stored(fake, kDrayageStatementRecords, "85002", "payable");
    const std::string paid = Stored(fake, kDrayageStatementRecords, "85002", "v_payable");
    ASSERT_EQ(
        Ask(fake, "/api/v1/verificationRZDrayageStatement", WriteOffBody("85002", R"("nv_payable":"10")"))
            ->GetChildValue("code"),
        "0");
    const Read whole = FieldOf(fake, drayage, "85002", "v_payable");
    EXPECT_EQ(std::atof(whole.listed.c_str()), std::atof(paid.c_str()) + 10) << payable;
    EXPECT_EQ(whole.byId, whole.listed);
    EXPECT_EQ(std::atof(FieldOf(fake, drayage, "85002", "nv_payable").listed.c_str()),
              std::atof(payable.c_str()) - std::atof(paid.c_str()) - 10);
    ASSERT_EQ(Ask(fake, "/api/v1/closeRZDrayageStatement", WriteOffBody("85002", R"("closed_remark":"付清")"))
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(FieldOf(fake, drayage, "85002", "is_closed").listed, "1");
    EXPECT_EQ(Ask(fake, "/api/v1/closeRZDrayageStatement", WriteOffBody("85002", R"("closed_remark":"x")"))
                  ->GetChildValue("code"),
              "409");
    EXPECT_EQ(
        Ask(fake, "/api/v1/verificationRZDrayageStatement", WriteOffBody("85002", R"("nv_payable":"1")"))
            ->GetChildValue("code"),
        "409");
    ASSERT_EQ(Ask(fake, "/api/v1/uncloseRZDrayageStatement", WriteOffBody("85002", R"("closed_remark":"")"))
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(FieldOf(fake, drayage, "85002", "is_closed").byId, "0");
}

struct Refusal {
    const char* name;
    const char* path;
    const char* id;
    const char* fields;
    const char* code;
};

void PrintTo(const Refusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceSettlementRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(FakeServiceSettlementRefusals, RefuseTheWriteOffAndChangeNothing)
{
    const Refusal& c = GetParam();
    FakeService fake;
    const StoreTable& table = std::string(c.path).find("Drayage") != std::string::npos
                                  ? kDrayageStatementRecords
                                  : kDistributionStatementRecords;
    const auto row = [&] {
        std::string text;
        for (const char* field :
             {"v_payable", "v_receivable", "v_o_collection_fee", "n_o_collection_fee", "is_closed"})
            text += Stored(fake, table, c.id, field) + "|";
        return text;
    };
    const std::string before = row();
    EXPECT_EQ(Ask(fake, c.path, WriteOffBody(c.id, c.fields))->GetChildValue("code"), c.code) << c.name;
    EXPECT_EQ(row(), before) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceSettlementRefusals,
    ::testing::Values(Refusal{"AStatementNotYetAgreed", "/api/verificationRZDistributionStatement", "83001",
                              R"("fee_type":"o_collection_fee","n_o_collection_fee":"10")", "409"},
                      Refusal{"MoreThanIsOpen", "/api/verificationRZDistributionStatement", "83002",
                              R"("fee_type":"o_collection_fee","n_o_collection_fee":"999999")", "409"},
                      Refusal{"NoAmount", "/api/verificationRZDistributionStatement", "83002",
                              R"("fee_type":"o_collection_fee")", "400"},
                      Refusal{"AFeeTheStatementDoesNotCarry", "/api/verificationRZDistributionStatement",
                              "83002", R"("fee_type":"storage_fee","n_storage_fee":"10")", "400"},
                      Refusal{"ADistributionWriteOffNamingNoFee", "/api/verificationRZDistributionStatement",
                              "83002", R"("n_o_collection_fee":"10")", "400"},
                      Refusal{"ReopeningAnOpenStatement", "/api/v1/uncloseRZDrayageStatement", "85002",
                              R"("closed_remark":"")", "409"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A step of the statements' life cycle refused: every statement the request names is held and in
// the state the step leaves, or none moves.
struct StepRefusal {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
    const char* unchangedId; // a statement of the request that keeps its state
    const char* state;
};

void PrintTo(const StepRefusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceSettlementStepRefusals : public ::testing::TestWithParam<StepRefusal>
{
};

TEST_P(FakeServiceSettlementStepRefusals, RefuseTheStepAndMoveNoStatement)
{
    const StepRefusal& c = GetParam();
    FakeService fake;
    EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code) << c.name;
    EXPECT_EQ(Stored(fake, kDistributionStatementRecords, c.unchangedId, "statement_state"), c.state)
        << c.name;
    EXPECT_EQ(Stored(fake, kDistributionStatementRecords, c.unchangedId, "is_invalid"), "0") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceSettlementStepRefusals,
    ::testing::Values(StepRefusal{"ApprovingAStatementNeverAgreed", "/api/doneRZDistributionStatement",
                                  R"({"items":[{"id":"83001"}]})", "409", "83001", "waiting"},
                      StepRefusal{"AgreeingAWaitingStatementBesideADoneOne",
                                  "/api/verifyRZDistributionStatement",
                                  R"({"items":[{"id":"83001"},{"id":"83002"}]})", "409", "83001", "waiting"},
                      StepRefusal{"AStepNamingAStatementNotHeld", "/api/verifyRZDistributionStatement",
                                  R"({"items":[{"id":"83001"},{"id":"99999"}]})", "404", "83001", "waiting"},
                      StepRefusal{"AStepNamingNoStatement", "/api/verifyRZDistributionStatement",
                                  R"({"items":[{"id":"83001"},{"remark":"x"}]})", "400", "83001", "waiting"},
                      StepRefusal{"DeletingADoneStatement", "/api/deleteRZDistributionStatement",
                                  R"({"items":[{"id":"83002"}]})", "409", "83002", "done"},
                      StepRefusal{"VoidingADoneStatement", "/api/invalidRZDistributionStatement",
                                  R"({"items":[{"id":"83002"}]})", "409", "83002", "done"}),
    [](const ::testing::TestParamInfo<StepRefusal>& info) { return std::string(info.param.name); });

// A clerk's month end with the 宁波北仑 station: a statement of two of its fees, agreed and written
// off in part, as the list shows it after each step.
TEST(FakeServiceSettlementChain, AStatementOfChosenFeesTakesTheirLinesAndItsWriteOffShowsInTheList)
{
    FakeService fake;
    const auto made =
        Ask(fake, "/api/insertRZDistributionStatement",
            R"({"items":[{"station_name":")" + std::string(U8(u8"宁波北仑网点")) +
                R"(","dest_station_id":"15",)"
                R"("RZ_DISTRIBUTION_STATEMENT_ITEM":[{"distribution_fee_id":"63104","iseq":"1"},)"
                R"({"distribution_fee_id":"63103","iseq":"2"}]}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const CAPPParamItem& statement = *made->FindChild("items")->children.front();
    EXPECT_EQ(statement.GetChildValue("number"), "FL2612190001");
    EXPECT_EQ(statement.GetChildValue("statement_state"), "waiting");
    const std::string id = statement.GetChildValue("id");

    // Its lines are the stored fees, in the order chosen.
    const auto lines = Ask(fake, "/api/queryRZDistributionStatementItem",
                           R"({"distribution_statement_id":")" + id + R"("})");
    ASSERT_EQ(lines->FindChild("items")->children.size(), 2U) << lines->ToJson();
    const CAPPParamItem& first = *lines->FindChild("items")->children[0];
    EXPECT_EQ(first.GetChildValue("distribution_fee_id"), "63104");
    EXPECT_EQ(first.GetChildValue("number"), "HZ26123004");
    EXPECT_EQ(first.GetChildValue("goods_name"), U8(u8"日用品"));
    EXPECT_EQ(first.GetChildValue("c_total_fee"), "52.00");
    EXPECT_EQ(lines->FindChild("items")->children[1]->GetChildValue("goods_name"), U8(u8"电器"));
    // The picker no longer offers them.
    const auto offered =
        Ask(fake, "/api/queryRZDistribution", R"({"is_reconciled":"0","dest_station_id":"15"})");
    EXPECT_EQ(RowOf(*offered, "63104"), nullptr);
    EXPECT_EQ(RowOf(*offered, "63103"), nullptr);

    const char* list = "/api/queryRZDistributionStatement";
    const auto listed = [&](const char* field) { return FieldOf(fake, list, id, field).listed; };
    // 52.00 + 38.00 of delivery, and 25.00 for the damaged goods.
    EXPECT_EQ(listed("c_total_fee"), "90.00");
    EXPECT_EQ(listed("receivable"), "115.00");
    EXPECT_EQ(listed("v_receivable"), "0.00");
    const std::string ids = R"({"items":[{"id":")" + id + R"("}]})";
    ASSERT_EQ(Ask(fake, "/api/verifyRZDistributionStatement", ids)->GetChildValue("code"), "0");
    ASSERT_EQ(Ask(fake, "/api/doneRZDistributionStatement", ids)->GetChildValue("code"), "0");
    EXPECT_EQ(listed("statement_state"), "done");
    ASSERT_EQ(Ask(fake, "/api/verificationRZDistributionStatement",
                  WriteOffBody(id, R"("fee_type":"c_total_fee","n_c_total_fee":"40")"))
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(listed("v_c_total_fee"), "40.00");
    EXPECT_EQ(listed("n_c_total_fee"), "50.00");
    EXPECT_EQ(listed("v_receivable"), "40.00");
    EXPECT_EQ(FieldOf(fake, list, id, "v_receivable").byId, "40.00");
}

// A save refused: nothing is stored, and the statement it names keeps its lines.
struct SaveRefusal {
    const char* name;
    const char* path;
    const char* json;
    const char* code;
};

void PrintTo(const SaveRefusal& c, std::ostream* out)
{
    *out << c.name;
}

class FakeServiceSettlementSaveRefusals : public ::testing::TestWithParam<SaveRefusal>
{
};

TEST_P(FakeServiceSettlementSaveRefusals, RefuseTheSaveAndStoreNothing)
{
    const SaveRefusal& c = GetParam();
    FakeService fake;
    // How many statements and lines the store holds of every kind.
    const auto counts = [&] {
        std::vector<size_t> sizes;
        for (const StoreTable* table :
             {&kDistributionStatementRecords, &kDistributionStatementLineRecords, &kDrayageStatementRecords,
              &kDrayageStatementLineRecords, &kPurchaseStatementRecords, &kPurchaseStatementLineRecords,
              &kSalesStatementRecords, &kSalesStatementLineRecords})
            sizes.push_back(fake.RecordStore().Query(*table, {}).size());
        return sizes;
    };
    const std::vector<size_t> before = counts();
    const auto answer = Ask(fake, c.path, c.json);
    EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << answer->ToJson();
    EXPECT_EQ(counts(), before) << c.name;
    EXPECT_EQ(fake.RecordStore()
                  .Query(kDistributionStatementLineRecords, {{"distribution_statement_id", {"83001"}}})
                  .size(),
              2U)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceSettlementSaveRefusals,
    ::testing::Values(
        SaveRefusal{"AFeeOnAnotherStatement", "/api/insertRZDistributionStatement",
                    R"({"items":[{"RZ_DISTRIBUTION_STATEMENT_ITEM":[{"distribution_fee_id":"63101"}]}]})",
                    "409"},
        SaveRefusal{"AFeeNotHeld", "/api/insertRZDistributionStatement",
                    R"({"items":[{"RZ_DISTRIBUTION_STATEMENT_ITEM":[{"distribution_fee_id":"99999"}]}]})",
                    "404"},
        SaveRefusal{"ALineNamingNoFee", "/api/insertRZDistributionStatement",
                    R"({"items":[{"RZ_DISTRIBUTION_STATEMENT_ITEM":[{"iseq":"1"}]}]})", "400"},
        SaveRefusal{"AStatementNotHeld", "/api/updateRZDistributionStatement",
                    R"({"items":[{"id":"99999","RZ_DISTRIBUTION_STATEMENT_ITEM":[]}]})", "404"},
        SaveRefusal{
            "TheLinesOfAnAgreedStatement", "/api/updateRZDistributionStatement",
            R"({"items":[{"id":"83002","RZ_DISTRIBUTION_STATEMENT_ITEM":[{"distribution_fee_id":"63104"}]}]})",
            "409"},
        SaveRefusal{"AGoodStatementBesideARefusedOne", "/api/insertRZDistributionStatement",
                    R"({"items":[{"RZ_DISTRIBUTION_STATEMENT_ITEM":[{"distribution_fee_id":"63104"}]},)"
                    R"({"RZ_DISTRIBUTION_STATEMENT_ITEM":[{"distribution_fee_id":"63101"}]}]})",
                    "409"},
        SaveRefusal{"DeletingALineNotHeld", "/api/deleteRZDistributionStatementItem",
                    R"({"items":[{"id":"894001"},{"id":"999999"}]})", "404"},
        SaveRefusal{
            "GoodsOnAnotherDrayageStatement", "/api/v1/insertRZDrayageStatement",
            R"({"items":[{"RZ_DRAYAGE_STATEMENT_ITEM":[{"drayage_order_relate_goods_id":"67101"}]}]})",
            "409"},
        SaveRefusal{"AnExpenseOnAnotherSalesStatement", "/api/insertSalesStatement",
                    R"({"items":[{"WMS_SALES_STATEMENT_ITEM":[{"order_expense_id":"68105"}]}]})", "409"},
        SaveRefusal{"AnExpenseNotHeld", "/api/insertPurchaseStatement",
                    R"({"items":[{"WMS_PURCHASE_STATEMENT_ITEM":[{"order_expense_id":"99999"}]}]})", "404"}),
    [](const ::testing::TestParamInfo<SaveRefusal>& info) { return std::string(info.param.name); });

// The goods a driver's v1 drayage statement is made of, as its picker offers them: id, run and
// freight of each.
std::vector<std::string> OfferedGoods(FakeService& fake, const char* driver)
{
    std::vector<std::string> offered;
    const auto reply = Ask(fake, "/api/queryRZDrayageOrderRelateGoods",
                           std::string(R"({"is_reconciled":"0","driver_name":")") + driver + "\"}");
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& row : items->children)
            offered.push_back(row->GetChildValue("id") + ' ' + row->GetChildValue("drayage_order_id") + ' ' +
                              row->GetChildValue("d_freight"));
    return offered;
}

// The v1 drayage statement's goods are the runs' goods lines, one table: a line changed or dropped
// on its run shows so on the statement's picker, and a statement takes the line as the run holds
// it, with the run's plate.
TEST(FakeServiceSettlementChain, TheV1DrayageStatementsGoodsAreTheLinesOfTheRuns)
{
    FakeService fake;
    const char* zhou = U8(u8"周立新");
    // 67101 and 67102 of his first run are on DB26121001.
    EXPECT_EQ(OfferedGoods(fake, zhou), (std::vector<std::string>{"67103 66102 90.00", "67104 66102 45.00"}));
    const auto carriers = Ask(fake, "/api/v1/queryRZDrayageStatementCarrier", "{}");
    EXPECT_NE(RowOf(*carriers, "carrier_name", zhou), nullptr) << carriers->ToJson();

    // The run keeps 67103 at a new freight and drops 67104.
    const auto updated = Ask(
        fake, "/api/updateRZDrayageOrder",
        R"({"items":[{"id":"66102","RZ_DRAYAGE_ORDER_RELATE_GOODS":[{"id":"67103","d_freight":"95"}]}]})");
    ASSERT_EQ(updated->GetChildValue("code"), "0") << updated->ToJson();
    ASSERT_EQ(OfferedGoods(fake, zhou), (std::vector<std::string>{"67103 66102 95"}));

    const auto made =
        Ask(fake, "/api/v1/insertRZDrayageStatement",
            std::string(R"({"items":[{"carrier_name":")") + zhou +
                R"(","RZ_DRAYAGE_STATEMENT_ITEM":[{"iseq":"1","drayage_order_relate_goods_id":"67103"}]}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const std::string statement = made->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Stored(fake, kDrayageStatementRecords, statement, "d_freight"), "95.00");
    const auto lines =
        Ask(fake, "/api/v1/queryRZDrayageStatementItem", R"({"drayage_statement_id":")" + statement + "\"}");
    const CAPPParamItem* line = RowOf(*lines, "drayage_order_relate_goods_id", "67103");
    ASSERT_NE(line, nullptr) << lines->ToJson();
    EXPECT_EQ(line->GetChildValue("vehicle_number"), U8(u8"浙A5D302"));
    EXPECT_EQ(line->GetChildValue("d_freight"), "95");
    EXPECT_TRUE(OfferedGoods(fake, zhou).empty());
}

} // namespace settlement_chain_test
