// The journal in the stand-in's one set of books: a voucher booked, changed and stepped is what
// the voucher list and the balances read next, a voucher paid from an advance is what the advance
// list reads, a set stopped on the account-set page is what a booking meets; each refusal leaves
// the vouchers and the advances as they were.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceJournals.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journal_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// Built once at start-up and kept for the whole run, so the pointer that c_str() gives the refusal
// test below stays valid.
const std::string kHengda = U8(u8R"({"target":"杭州恒达纺织有限公司"})");

// The request body shared by the steps that name one record by its id. The id is spliced in
// unescaped.
std::string Items(const std::string& id)
{
    return R"({"items":[{"id":")" + id + R"("}]})";
}

std::string CodeOf(FakeService& fake, const std::string& path, const std::string& json)
{
    return Ask(fake, path, json)->GetChildValue("code");
}

// Asks the service's own list instead of the store. Comparing with a one-element vector also
// checks that a single voucher answers to the id; an empty vector means that the list no longer
// shows it.
std::vector<std::string> Shown(FakeService& fake, const std::string& id, const char* field)
{
    return Listed(*Ask(fake, "/api/queryRZJournal", R"({"id":")" + id + R"("})"), field);
}

// What the head office's set holds after every live voucher.
std::string HeadOfficeBalance(FakeService& fake)
{
    // The filter leaves the row of set 801. If no row came back, at(0) would throw and GoogleTest
    // would report the test as failed.
    const auto reply = Ask(fake, "/api/queryRZJournalBalance", R"({"account_set_id":"801"})");
    return Listed(*reply, "last_balance").at(0);
}

// The remainders come in list order, and an advance drawn down to nothing is missing from the
// result instead of showing as 0.00.
std::vector<std::string> AdvancesLeft(FakeService& fake)
{
    return Listed(*Ask(fake, "/api/queryRZJournalAdvanced", kHengda), "rest");
}

// The balance of set 801 runs through the whole test: 62530.00, less 1500 is 61030.00, less 300
// more is 60730.00, less the transfer of 200 is 60530.00, and with the voided 1800 back it is
// 62330.00. Changing one amount moves all the figures after it.
TEST(FakeServiceJournals, AVoucherBookedChangedAndSteppedIsWhatTheListAndBalancesReadNext)
{
    FakeService fake;
    EXPECT_EQ(HeadOfficeBalance(fake), "62530.00");
    // The body claims an id of 0, a verified flag of 1 and a set name of X. The checks below
    // expect the service to replace all three with its own values.
    const auto booked = Ask(
        fake, "/api/insertRZJournal",
        U8(u8R"({"items":[{"id":"0","account_set_id":"801","accounting_item_code":"660101","target":"郑晓明",)"
           u8R"("accounting_dir":"out","payment_type":"cash","amount":"1500","is_verified":"1",)"
           u8R"("account_set_name":"X"}]})"));
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    EXPECT_EQ(Listed(*booked, "id"), std::vector<std::string>{"70101"});
    // The transfer further down goes on from this number with endings 0002 and 0003, so booking
    // another voucher in between would shift those expectations.
    EXPECT_EQ(Listed(*booked, "number"), std::vector<std::string>{"RJ2612190001"});
    // The service keeps the state and the set's name its own way.
    EXPECT_EQ(Listed(*booked, "journal_state"), std::vector<std::string>{"waiting"});
    // Sent as 1 and kept as 0: a voucher cannot be booked as verified, it has to go through the
    // verifying step.
    EXPECT_EQ(Listed(*booked, "is_verified"), std::vector<std::string>{"0"});
    EXPECT_EQ(Listed(*booked, "account_set_name"), std::vector<std::string>{U8(u8"杭州总部账套")});
    // The amount comes back as it was sent, without decimals, while the balance below is written
    // with two.
    EXPECT_EQ(Listed(*booked, "out"), std::vector<std::string>{"1500"});
    EXPECT_EQ(HeadOfficeBalance(fake), "61030.00");
    // Seven sample vouchers and the new one.
    EXPECT_EQ(JournalLedgerRows(fake.RecordStore()).size(), 8U);

    // Changed, it counts the change and moves the balance with it.
    ASSERT_EQ(CodeOf(fake, "/api/updateRZJournal",
                     R"({"items":[{"id":"70101","account_set_id":"801","amount":"1800"}]})"),
              "0");
    EXPECT_EQ(Shown(fake, "70101", "amount"), std::vector<std::string>{"1800"});
    EXPECT_EQ(Shown(fake, "70101", "update_count"), std::vector<std::string>{"1"});
    // The old amount is taken back before the new one counts: 61030.00 plus 1500 less 1800 is
    // 60730.00. Subtracting 1800 on top would give 59230.00.
    EXPECT_EQ(HeadOfficeBalance(fake), "60730.00");

    // Verified, it is neither changed nor verified again until unverified.
    ASSERT_EQ(CodeOf(fake, "/api/verifyRZJournal", Items("70101")), "0");
    EXPECT_EQ(Shown(fake, "70101", "journal_state"), std::vector<std::string>{"done"});
    // The presence of a date is checked and not its value.
    EXPECT_FALSE(Shown(fake, "70101", "verified_date").at(0).empty());
    // The whole reply is kept this time, since the message must name the voucher by its number and
    // not by the id that was sent.
    const auto again = Ask(fake, "/api/verifyRZJournal", Items("70101"));
    EXPECT_EQ(again->GetChildValue("code"), "409");
    EXPECT_NE(again->GetChildValue("msg").find("RJ2612190001"), std::string::npos) << again->ToJson();
    // Had the amount of 9 been taken in spite of the refusal, the balances further down would no
    // longer come out.
    EXPECT_EQ(CodeOf(fake, "/api/updateRZJournal",
                     R"({"items":[{"id":"70101","account_set_id":"801","amount":"9"}]})"),
              "409");
    // This step cannot be left out: a verified voucher is not voided, so the voiding further down
    // would be refused.
    ASSERT_EQ(CodeOf(fake, "/api/unverifyRZJournal", Items("70101")), "0");

    // A transfer books both sides, each numbered on, out of the head office's set.
    const auto moved = Ask(fake, "/api/transferRZJournal",
                           R"({"items":[{"account_set_id":"801","i_account_set_id":"802","amount":"200"}]})");
    // One item in the request yields two vouchers, the paying set 801 first and the receiving set
    // 802 second.
    EXPECT_EQ(Listed(*moved, "number"), (std::vector<std::string>{"RJ2612190002", "RJ2612190003"}));
    EXPECT_EQ(Listed(*moved, "account_set_name"),
              (std::vector<std::string>{U8(u8"杭州总部账套"), U8(u8"宁波分公司账套")}));
    EXPECT_EQ(HeadOfficeBalance(fake), "60530.00");

    // Voided, it leaves the balance; deleted, the list.
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZJournal", Items("70101")), "0");
    // The 1800 of the voided voucher returns, 60530.00 to 62330.00, while the 200 moved to the
    // other set stays out.
    EXPECT_EQ(HeadOfficeBalance(fake), "62330.00");
    // Deleting has to follow voiding, since an open voucher is refused with 409, as the table
    // below shows.
    ASSERT_EQ(CodeOf(fake, "/api/deleteRZJournal", Items("70101")), "0");
    EXPECT_TRUE(Shown(fake, "70101", "id").empty());
    // The store is asked too, so a row that was merely hidden from the list would be noticed.
    EXPECT_TRUE(JournalLedgerRow(fake.RecordStore(), "70101").empty());
}

TEST(FakeServiceJournals, AVoucherPaidFromAnAdvanceDrawsOnItAndGivesItBackWhenVoided)
{
    FakeService fake;
    // The second figure belongs to advance 9302, the one drawn on below; the first must stay at
    // 5000.00 throughout.
    EXPECT_EQ(AdvancesLeft(fake), (std::vector<std::string>{"5000.00", "1200.50"}));
    // The payment type and debit_id together tie the voucher to advance 9302. The draw is written
    // as 200.5 and the remainder is expected as 1000.00, so amounts are calculated and not handled
    // as text.
    const auto drawn =
        Ask(fake, "/api/insertRZJournal",
            U8(u8R"({"items":[{"account_set_id":"801","target":"杭州恒达纺织有限公司",)"
               u8R"("accounting_dir":"in","payment_type":"advanced","debit_id":"9302","amount":"200.5"}]})"));
    ASSERT_EQ(drawn->GetChildValue("code"), "0") << drawn->ToJson();
    // The id is taken from the reply, so the later steps do not depend on the number the service
    // gives out.
    const std::string id = Listed(*drawn, "id").at(0);
    EXPECT_EQ(AdvancesLeft(fake), (std::vector<std::string>{"5000.00", "1000.00"}));
    // Changed to draw the whole advance: the advance is emptied and no longer offered.
    ASSERT_EQ(CodeOf(fake, "/api/updateRZJournal",
                     R"({"items":[{"id":")" + id + R"(","account_set_id":"801","amount":"1200.50"}]})"),
              "0");
    // The voucher's earlier draw must be returned before the new one is measured: 1000.00 plus
    // 200.50 is 1200.50, which the new amount just uses up. Measured against the 1000.00 left, the
    // change would be refused. The update sends no debit_id, so the voucher keeps its tie to the
    // advance.
    EXPECT_EQ(AdvancesLeft(fake), std::vector<std::string>{"5000.00"});
    ASSERT_EQ(CodeOf(fake, "/api/invalidRZJournal", Items(id)), "0");
    // Voiding gives back the changed amount of 1200.50, not the 200.5 first booked, and the
    // advance is listed again.
    EXPECT_EQ(AdvancesLeft(fake), (std::vector<std::string>{"5000.00", "1200.50"}));
}

TEST(FakeServiceJournals, ASetStoppedOnTheAccountSetPageTakesNoMoreVouchers)
{
    FakeService fake;
    // The same body is sent while the set is stopped and after it is enabled, so the set's state
    // is the one thing that can explain the different answers.
    const std::string onBranch =
        R"({"items":[{"account_set_id":"802","accounting_dir":"in","amount":"10"}]})";
    ASSERT_EQ(CodeOf(fake, "/api/disableRZAccountSet", Items("802")), "0");
    const auto refused = Ask(fake, "/api/insertRZJournal", onBranch);
    // A stopped set is answered with 400, unlike the 409 for a voucher in the wrong state.
    EXPECT_EQ(refused->GetChildValue("code"), "400");
    EXPECT_EQ(refused->GetChildValue("msg"), U8(u8"帐套已停用，日记账无法保存！"));
    ASSERT_EQ(CodeOf(fake, "/api/enableRZAccountSet", Items("802")), "0");
    EXPECT_EQ(CodeOf(fake, "/api/insertRZJournal", onBranch), "0");
}

TEST(FakeServiceJournals, EveryNewStandInStartsFromTheSampleVouchers)
{
    {
        FakeService first;
        ASSERT_EQ(CodeOf(first, "/api/invalidRZJournal", Items("70002")), "0");
        ASSERT_EQ(CodeOf(first, "/api/insertRZJournal",
                         R"({"items":[{"account_set_id":"801","payment_type":"advanced","debit_id":"9302",)"
                         R"("accounting_dir":"in","amount":"100"}]})"),
                  "0");
        // Eight are the seven samples and the new voucher: voiding 70002 changes its state but
        // leaves its row in the ledger.
        ASSERT_EQ(JournalLedgerRows(first.RecordStore()).size(), 8U);
    }
    FakeService second;
    EXPECT_EQ(JournalLedgerRows(second.RecordStore()).size(), 7U);
    EXPECT_EQ(JournalLedgerRow(second.RecordStore(), "70002").at("journal_state"), "waiting");
    // The draw of 100 on advance 9302 is gone as well, so the advances start anew together with
    // the vouchers.
    EXPECT_EQ(AdvancesLeft(second), (std::vector<std::string>{"5000.00", "1200.50"}));
}

// 70001 is verified, 70002 open, 70003 voided; advance 9302 holds 1200.50.
const StoreRefusal kJournalRefusals[] = {
    {"ChangingAnUnknownVoucher", "/api/updateRZJournal",
     R"({"items":[{"id":"70999","account_set_id":"801","amount":"1"}]})", "404", "70999"},
    {"ChangingAVerifiedVoucher", "/api/updateRZJournal",
     R"({"items":[{"id":"70001","account_set_id":"801","amount":"1"}]})", "409", "RJ2612010001"},
    {"VerifyingAVerifiedVoucher", "/api/verifyRZJournal", R"({"items":[{"id":"70002"},{"id":"70001"}]})",
     "409", "RJ2612010001"},
    {"VerifyingAVoidVoucher", "/api/verifyRZJournal", R"({"items":[{"id":"70003"}]})", "409", "RJ2612080003"},
    {"VerifyingAnUnknownVoucher", "/api/verifyRZJournal", R"({"items":[{"id":"70002"},{"id":"70999"}]})",
     "404", "70999"},
    {"VerifyingNoVoucher", "/api/verifyRZJournal", R"({"items":[]})", "400"},
    {"UnverifyingAnOpenVoucher", "/api/unverifyRZJournal", R"({"items":[{"id":"70002"}]})", "409",
     "RJ2612030002"},
    {"VoidingAVerifiedVoucher", "/api/invalidRZJournal", R"({"items":[{"id":"70002"},{"id":"70001"}]})",
     "409", "RJ2612010001"},
    {"DeletingAnOpenVoucher", "/api/deleteRZJournal", R"({"items":[{"id":"70003"},{"id":"70002"}]})", "409",
     "RJ2612030002"},
    {"DeletingAnUnknownVoucher", "/api/deleteRZJournal", R"({"items":[{"id":"70003"},{"id":"70999"}]})",
     "404", "70999"},
    {"BookingOnAStoppedSet", "/api/insertRZJournal", R"({"items":[{"account_set_id":"803","amount":"1"}]})",
     "400"},
    {"BookingOnAnUnknownSet", "/api/insertRZJournal", R"({"items":[{"account_set_id":"899","amount":"1"}]})",
     "400"},
    {"BookingNoAmount", "/api/insertRZJournal", R"({"items":[{"account_set_id":"801","amount":"0"}]})",
     "400"},
    {"BookingNoVoucher", "/api/insertRZJournal", R"({"items":[]})", "400"},
    {"DrawingMoreThanTheAdvanceHolds", "/api/insertRZJournal",
     R"({"items":[{"account_set_id":"801","payment_type":"advanced","debit_id":"9302","amount":"1200.51"}]})",
     "409", "9302"},
    {"DrawingOnAnUnknownAdvance", "/api/insertRZJournal",
     R"({"items":[{"account_set_id":"801","payment_type":"advanced","debit_id":"9399","amount":"1"}]})",
     "404", "9399"},
    {"TransferringFromAStoppedSet", "/api/transferRZJournal",
     R"({"items":[{"account_set_id":"803","i_account_set_id":"802","amount":"1"}]})", "400"},
};

// Has no members of its own; it gives the parameterized test its type, and each entry of the table
// above becomes a test of its own.
class JournalRefusal : public testing::TestWithParam<StoreRefusal>
{
};

// Several entries put a voucher that allows the step before one that does not, such as 70002
// before 70001, so a request applied halfway would show in the first. The overdraw asks for
// 1200.51 of 1200.50, the smallest excess in cents.
TEST_P(JournalRefusal, IsInTheServicesMannerAndChangesNoVoucher)
{
    // The advances are listed beside the vouchers because a refused booking could still have drawn
    // on one. The fields named here set what is compared, so a new field that a refusal must not
    // touch has to be added.
    ExpectRefusedLeavingListsAsTheyWere(
        GetParam(),
        {{"/api/queryRZJournal", "{}", {"id", "journal_state", "is_verified", "amount", "update_count"}},
         {"/api/queryRZJournalAdvanced", kHengda.c_str(), {"id", "rest"}}});
}

// The entry's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces; GoogleTest rejects others when it registers the tests.
INSTANTIATE_TEST_SUITE_P(Kinds, JournalRefusal, testing::ValuesIn(kJournalRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace journal_chain_test
