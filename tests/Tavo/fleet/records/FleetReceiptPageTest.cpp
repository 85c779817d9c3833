// 回单管理 of the dispatch orders against the fake service: its buttons by right, the query's
// "goods|receipt", the steps posted on the dispatch receipt paths, and 审核 and 取消审核 taking the
// ticked receipts by their own flags.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/FleetListPageFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Checks which buttons the receipt page shows for a right, what its query asks for, and which
// ticked receipts each command posts. The page tests grant rights first, then open the page, tick
// rows, send a command and pump messages until the fake service has recorded the call, whose JSON
// is parsed back into ids. The choice of receipts is also tested without a window, through the
// static predicate and a table of states and flags.
constexpr int kReceiptButtonIds[] = {1923, 1924, 1925, 1926, 1927, 1928, 1548, 1544, 1346};

// Returns the ids of the latest call on the path, in the order they were posted, so comparing with
// a one-element vector also proves that no other receipt went along. Without a call the result is
// empty.
std::vector<std::string> ReceiptPostedIds(FakeService& fake, const std::string& path)
{
    std::vector<std::string> ids;
    const auto calls = fake.CallsTo(path);
    if (calls.empty())
        return ids;
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

class FleetReceiptPageTest : public FleetListPageTest
{
  protected:
    // An item can exist without having a window, and only one with a window counts as shown.
    static bool Shown(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr;
    }
};

} // namespace

TEST_F(FleetReceiptPageTest, OnlyTheUploadRightShowsTheSelectedOnlyCheckAndUpload)
{
    tms.Grant("dispatch_receipt_upload");
    auto page = Open<CRZFleetReceiptMgSubDlg>(4);
    std::vector<int> shown;
    for (const int id : kReceiptButtonIds)
        if (Shown(*page, id))
            shown.push_back(id);
    EXPECT_EQ(shown, std::vector<int>{1346});
    EXPECT_NE(page->FindItem("show_select_only"), nullptr);
    const auto queries = fake.CallsTo("/api/queryDispatchReceipt");
    ASSERT_FALSE(queries.empty());
    // The searched text has no closing quote after receipt, so a query type that goes on after
    // this prefix matches as well.
    EXPECT_NE(queries.back().json.find(R"("rz_query_type":"goods|receipt)"), std::string::npos)
        << queries.back().json;
}

TEST(FleetReceiptVerification, ReceiptsAreChosenByTheirOwnFlags)
{
    struct Case {
        const char* state;
        const char* verified;
        bool forVerify;
        bool forUnverify;
    };
    // Signed with flag 0 may be verified and not unverified; recved with flag 1 is the reverse.
    // The last row has no state but flag 1, and is still taken for unverifying.
    const Case cases[] = {
        {"", "0", false, false}, // never signed: nothing to check yet
        {"waiting", "0", false, false}, {"signed", "0", true, false},
        {"returned", "0", true, false}, {"recved", "1", false, true}, // verified: only taken back
        {"", "1", false, true},
    };
    for (const Case& c : cases) {
        // A fresh row for each case, so no value is carried over from the case before.
        CRZTable row;
        row.SetValue("receipt_state", c.state);
        row.SetValue("is_verified", c.verified);
        EXPECT_EQ(CRZFleetReceiptMgSubDlg::TakesForVerification(row, true), c.forVerify)
            << c.state << c.verified;
        EXPECT_EQ(CRZFleetReceiptMgSubDlg::TakesForVerification(row, false), c.forUnverify)
            << c.state << c.verified;
    }
}

TEST_F(FleetReceiptPageTest, VerifyAndUnverifyPostOnlyTheTickedReceiptsTheirFlagsAllow)
{
    rowKey = "id";
    tms.Grant("dispatch_receipt_verify");
    tms.Grant("dispatch_receipt_unverify");
    auto page = Open<CRZFleetReceiptMgSubDlg>(4);
    // 73001 waiting, 73002 signed, 73003 taken back and verified, 73008 waiting.
    Tick(*page, {"73001", "73002", "73003", "73008"});
    (void)page->OnCommandId(0, 1548);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/verifyDispatchReceipt").empty(); },
                                          10000));
    EXPECT_EQ(ReceiptPostedIds(fake, "/api/verifyDispatchReceipt"), std::vector<std::string>{"73002"});

    // The first command has to finish before the next ticks are set, or its reply could still
    // change the list under them.
    EXPECT_TRUE(WaitUntilDone());
    Tick(*page, {"73001", "73003"});
    (void)page->OnCommandId(0, 1544);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/unverifyDispatchReceipt").empty(); }, 10000));
    EXPECT_EQ(ReceiptPostedIds(fake, "/api/unverifyDispatchReceipt"), std::vector<std::string>{"73003"});

    // Nothing the flags allow: nothing is sent.
    EXPECT_TRUE(WaitUntilDone());
    Tick(*page, {"73001", "73008"});
    // The first step already posted on this path, so the check compares the number of calls before
    // and after instead of expecting none.
    const size_t sent = fake.CallsTo("/api/verifyDispatchReceipt").size();
    (void)page->OnCommandId(0, 1548);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/verifyDispatchReceipt").size(), sent);
}

TEST_F(FleetReceiptPageTest, CancelStepsGoOnTheDispatchReceiptPaths)
{
    rowKey = "id";
    tms.Grant("dispatch_receipt_unsigned");
    auto page = Open<CRZFleetReceiptMgSubDlg>(4);
    Tick(*page, {"73001", "73002"});
    // The answer is prepared before the command, because the question comes up while the command
    // runs and the post depends on it.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1924);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/unsignedDispatchReceipt").empty(); }, 10000));
    // Only the signed receipt: the waiting one has no signing to take back.
    EXPECT_EQ(ReceiptPostedIds(fake, "/api/unsignedDispatchReceipt"), std::vector<std::string>{"73002"});
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要进行批量【取消】回单【签收】吗？");
}
