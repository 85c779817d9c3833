// The stand-in's distribution, drayage and warehouse statements take their write-offs: a
// write-off of an agreed statement moves its verified and open figures, which its list and the
// write-off dialog's read by id both show; a closed statement is reopened once; a write-off of a
// statement not yet agreed, beyond what is open, without an amount or of a fee it does not carry
// is refused and changes nothing; so is a state step naming a statement not held or one not in the
// state the step leaves.

#include "tests/support/FakeService.h"
#include "tests/support/FakeSettlementBook.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace settlement_chain_test
{

constexpr const char* kDistribution = "RZ_DISTRIBUTION_STATEMENT";
constexpr const char* kDrayage = "RZ_DRAYAGE_STATEMENT";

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
    const std::string before = fake.Settlements().Field(kDistribution, "83002", "v_o_collection_fee");
    const std::string open = fake.Settlements().Field(kDistribution, "83002", "n_o_collection_fee");
    ASSERT_EQ(before, "200.00");
    const auto booked = Ask(fake, "/api/verificationRZDistributionStatement",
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
    const std::string payable = fake.Settlements().Field(kDrayage, "85002", "payable");
    const std::string paid = fake.Settlements().Field(kDrayage, "85002", "v_payable");
    ASSERT_EQ(Ask(fake, "/api/v1/verificationRZDrayageStatement", WriteOffBody("85002", R"("nv_payable":"10")"))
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
    EXPECT_EQ(Ask(fake, "/api/v1/verificationRZDrayageStatement", WriteOffBody("85002", R"("nv_payable":"1")"))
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
    const std::string table = std::string(c.path).find("Drayage") != std::string::npos ? kDrayage : kDistribution;
    const auto row = [&] {
        std::string text;
        for (const char* field : {"v_payable", "v_receivable", "v_o_collection_fee", "n_o_collection_fee", "is_closed"})
            text += fake.Settlements().Field(table, c.id, field) + "|";
        return text;
    };
    const std::string before = row();
    EXPECT_EQ(Ask(fake, c.path, WriteOffBody(c.id, c.fields))->GetChildValue("code"), c.code) << c.name;
    EXPECT_EQ(row(), before) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceSettlementRefusals,
    ::testing::Values(
        Refusal{"AStatementNotYetAgreed", "/api/verificationRZDistributionStatement", "83001",
                R"("fee_type":"o_collection_fee","n_o_collection_fee":"10")", "409"},
        Refusal{"MoreThanIsOpen", "/api/verificationRZDistributionStatement", "83002",
                R"("fee_type":"o_collection_fee","n_o_collection_fee":"999999")", "409"},
        Refusal{"NoAmount", "/api/verificationRZDistributionStatement", "83002", R"("fee_type":"o_collection_fee")",
                "400"},
        Refusal{"AFeeTheStatementDoesNotCarry", "/api/verificationRZDistributionStatement", "83002",
                R"("fee_type":"storage_fee","n_storage_fee":"10")", "400"},
        Refusal{"ADistributionWriteOffNamingNoFee", "/api/verificationRZDistributionStatement", "83002",
                R"("n_o_collection_fee":"10")", "400"},
        Refusal{"ReopeningAnOpenStatement", "/api/v1/uncloseRZDrayageStatement", "85002", R"("closed_remark":"")",
                "409"}),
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
    EXPECT_EQ(fake.Settlements().Field(kDistribution, c.unchangedId, "statement_state"), c.state) << c.name;
    EXPECT_EQ(fake.Settlements().Field(kDistribution, c.unchangedId, "is_invalid"), "0") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FakeServiceSettlementStepRefusals,
    ::testing::Values(
        StepRefusal{"ApprovingAStatementNeverAgreed", "/api/doneRZDistributionStatement",
                    R"({"items":[{"id":"83001"}]})", "409", "83001", "waiting"},
        StepRefusal{"AgreeingAWaitingStatementBesideADoneOne", "/api/verifyRZDistributionStatement",
                    R"({"items":[{"id":"83001"},{"id":"83002"}]})", "409", "83001", "waiting"},
        StepRefusal{"AStepNamingAStatementNotHeld", "/api/verifyRZDistributionStatement",
                    R"({"items":[{"id":"83001"},{"id":"99999"}]})", "404", "83001", "waiting"},
        StepRefusal{"AStepNamingNoStatement", "/api/verifyRZDistributionStatement",
                    R"({"items":[{"id":"83001"},{"remark":"x"}]})", "400", "83001", "waiting"},
        StepRefusal{"DeletingADoneStatement", "/api/deleteRZDistributionStatement", R"({"items":[{"id":"83002"}]})",
                    "409", "83002", "done"},
        StepRefusal{"VoidingADoneStatement", "/api/invalidRZDistributionStatement", R"({"items":[{"id":"83002"}]})",
                    "409", "83002", "done"}),
    [](const ::testing::TestParamInfo<StepRefusal>& info) { return std::string(info.param.name); });

} // namespace settlement_chain_test
