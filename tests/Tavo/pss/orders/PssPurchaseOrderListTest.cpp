// The purchase-order list against the fake service's orders in every state: the approval chain
// posting only the rows in the state each step takes, with the count in its question; stock-in
// and its reversal on the current row alone with the note number in the question; the buttons
// by the current row's effective state; deletion of invalidated orders only.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/pss/orders/RZPSSPurchaseOrderMgSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The tests drive the list page in the same pattern: open it filled, choose rows with Select, then
// send a command with Run and compare what was posted, what was asked and the state the fake now
// holds.
class PssPurchaseOrderListTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : kPssOrderRights)
            pss.Grant(right);
        pss.Grant("wms_io_pic");
    }
    std::unique_ptr<CRZPSSPurchaseOrderMgSubDlg> OpenList()
    {
        auto page = Make<CRZPSSPurchaseOrderMgSubDlg>("CRZPSSPurchaseOrderMgSubDlg", {},
                                                      CRZMainClientSubDlg::kTemplate);
        if (!page)
            return nullptr;
        // No size is passed in the opening arguments, so the page gets one here.
        page->MoveWindow(0, 0, 1180, 620);
        // The fake is asked for purchase orders alone, as that is what the list shows. The rows
        // load after the page is built, so the test waits until the counts agree.
        const int all = static_cast<int>(
            PssOrderChain(fake, kPssPurchaseSide).OrdersWhere("order_type", "purchase").size());
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == all; },
            10000));
        return page;
    }
    // Returns a row id, which SetCheck and GetItemData take; SetCurSel needs it turned into a
    // position. An unknown number marks the test failed and gives id 0.
    static int RowOfOrder(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("order_number") == number)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no order " << number;
        return 0;
    }
    // Ticked rows and the current row are set independently, since some commands work on the ticks
    // and others on the current row. Earlier ticks are cleared first, and a null current leaves no
    // row selected.
    static void Select(CMyDialog& page, const std::vector<const char*>& ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : ticked)
            grid->SetCheck(RowOfOrder(page, number), 0, 1);
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfOrder(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Runs the command answering Yes; the items that reached the path (none: empty).
    SentItems Run(CMyDialog& page, int command, const std::string& path)
    {
        // The order matters: old questions are dropped, the answer is queued and the calls are
        // counted before the command runs. The questions stay for the caller to check afterwards.
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        if (!AwaitPost(path, before + 1)) {
            // Without a post the answer may never have been used; left in the queue it would reply
            // to a later question.
            platform::test::ClearModalScript();
            return {};
        }
        return ItemsSentTo(path);
    }
};

TEST_F(PssPurchaseOrderListTest, TheApprovalChainPostsOnlyTheRowsInTheStateEachStepTakes)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // The cases run on the same page and the same orders, each starting from the states the
    // previous one left. Order 6201 goes from 1 to 2, 3, 2 and back to 1. Order 6202 starts
    // approved, so it is skipped until the revoke step takes it together with 6201.
    struct Case {
        const char* what;
        int command;
        const char* path;
        std::vector<const char*> ticked;
        SentItems posted;
        const char* question;
        const char* newState; // of the first posted order
    };
    // 6201 new (1), 6202 approved (3), 6203 partly in (6), 6207 new but invalidated.
    const Case cases[] = {
        {"submit takes the new ones, the invalidated too by its code",
         kCmdSubmit,
         "/api/submitPSSPOrder",
         {"CG20261201001", "CG20261203002", "CG20261205003"},
         {{"id=6201", "department_id=12"}},
         "您确认要对所选择的1条记录进行【申请审批】操作吗?",
         "2"},
        {"approve takes the submitted",
         kCmdApprove,
         "/api/approvePSSPOrder",
         {"CG20261201001", "CG20261203002"},
         {{"id=6201", "department_id=12"}},
         "您确认要对所选择的1条记录进行【批准】操作吗?",
         "3"},
        {"revoke takes both approved",
         kCmdUnapprove,
         "/api/unapprovePSSPOrder",
         {"CG20261201001", "CG20261203002"},
         {{"id=6201", "department_id=12"}, {"id=6202", "department_id=12"}},
         "您确认要对所选择的2条记录进行【取消批准】操作吗?",
         "2"},
        {"withdraw takes the submitted",
         kCmdUnsubmit,
         "/api/unsubmitPSSPOrder",
         {"CG20261201001"},
         {{"id=6201", "department_id=12"}},
         "您确认要对所选择的1条记录进行【取消申请】操作吗?",
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No row is current, so the ticks alone decide what is posted.
        Select(*page, c.ticked, nullptr);
        EXPECT_EQ(Run(*page, c.command, c.path), c.posted);
        // However many rows are taken there is one question, and its count covers the rows to be
        // posted, not the ticked ones: three are ticked for the submit, but it names 1.
        ASSERT_EQ(questions.size(), 1U);
        EXPECT_EQ(questions[0], c.question);
        EXPECT_EQ(PssOrderChain(fake, kPssPurchaseSide).Order("6201")["pss_state"], c.newState);
    }
    // Nothing in the state asked for: neither a question nor a request.
    Select(*page, {"CG20261207004"}, nullptr);
    questions.clear();
    // An answer is queued although no question is expected, so that a wrong one would be recorded
    // and answered instead of blocking the test. It is cleared again below.
    AnswerQuestion(true);
    const size_t before = fake.CallsTo("/api/approvePSSPOrder").size();
    page->OnCommandId(0, kCmdApprove);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(fake.CallsTo("/api/approvePSSPOrder").size(), before);
}

TEST_F(PssPurchaseOrderListTest, StockInAndItsReversalActOnTheCurrentRowAlone)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // Ticks do not count: the current order is the one stocked in.
    Select(*page, {"CG20261201001", "CG20261205003"}, "CG20261203002");
    // The two buttons exclude each other by state: 6202 is in state 3, which allows stock-in. Once
    // it is in state 4 the reversal is offered.
    EXPECT_TRUE(IsEnabled(*page, kCmdStockIn));
    EXPECT_FALSE(IsEnabled(*page, kCmdCancelStockIn));
    EXPECT_EQ(Run(*page, kCmdStockIn, "/api/inPSSPOrder"), (SentItems{{"id=6202"}}));
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要对单号为CG20261203002的入库单做【入库】操作吗？");
    EXPECT_EQ(PssOrderChain(fake, kPssPurchaseSide).Order("6202")["pss_state"], "4");
    // The fake changes at once, but the buttons depend on the row in the grid, so the test waits
    // for that row to show state 4 before selecting it again.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // The row is looked up anew on each poll, so the check does not rely on a row id
            // surviving a refresh of the list.
            return page->GetMainListControl()
                       ->GetItemData(RowOfOrder(*page, "CG20261203002"))
                       ->GetValue("pss_state") == "4";
        },
        5000));
    Select(*page, {}, "CG20261203002");
    EXPECT_TRUE(IsEnabled(*page, kCmdCancelStockIn));
    EXPECT_EQ(Run(*page, kCmdCancelStockIn, "/api/uninPSSPOrder"), (SentItems{{"id=6202"}}));
    EXPECT_EQ(questions[0], "您确认要对单号为CG20261203002的入库单做【取消入库】操作吗？");
    // The reversal puts the order back to 3, the state it had before the stock-in.
    EXPECT_EQ(PssOrderChain(fake, kPssPurchaseSide).Order("6202")["pss_state"], "3");
    // A verified order in state 3 hides its code: no stock-in from the list.
    Select(*page, {}, "CG20261211006");
    EXPECT_FALSE(IsEnabled(*page, kCmdStockIn));
    EXPECT_TRUE(IsEnabled(*page, kCmdUnverify));
}

TEST_F(PssPurchaseOrderListTest, AnInvalidatedOrderIsTheOnlyOneDeletedAndOnlyDeletionIsOffered)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    Select(*page, {}, "CG20261213007");
    EXPECT_TRUE(IsEnabled(*page, kCmdDelete));
    // Order 6207 is still in state 1, yet submit is off: the invalidation outweighs the stored
    // state.
    for (int id :
         std::initializer_list<int>{kCmdInvalidateEntry, kCmdSubmit, kCmdStockIn, kCmdVerify, kCmdUnverify})
        EXPECT_FALSE(IsEnabled(*page, id)) << id;
    EXPECT_TRUE(IsEnabled(*page, kCmdUploadPictures));
    // The framework's delete asks twice at most; both are answered.
    questions.clear();
    AnswerQuestion(true);
    AnswerQuestion(true);
    const size_t deletes = fake.CallsTo("/api/deletePSSPOrder").size();
    page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deletePSSPOrder", deletes + 1));
    // Drops the second answer if the delete asked only once.
    platform::test::ClearModalScript();
    EXPECT_EQ(ItemsSentTo("/api/deletePSSPOrder"), (SentItems{{"id=6207"}}));
    // The order is removed from the service, not just marked; the fake gives an empty record for
    // an id it no longer has.
    EXPECT_TRUE(PssOrderChain(fake, kPssPurchaseSide).Order("6207").empty());
}

TEST_F(PssPurchaseOrderListTest, TheServiceRefusesAStockInWithoutTheRightAndTheOrderStays)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // The screen offers it (the session holds the right); the service does not let it through.
    fake.WithholdRight("pss_p_order_in");
    Select(*page, {}, "CG20261203002");
    // The right is withheld in the fake alone, so the button must still be on; otherwise the
    // command would never get as far as the service.
    ASSERT_TRUE(IsEnabled(*page, kCmdStockIn));
    // The confirming question comes before the post, so its answer is queued ahead of the command.
    // The warning with the refusal follows the reply.
    AnswerQuestion(true);
    const std::vector<std::string> warnings = WarningsOf([&] {
        page->OnCommandId(0, kCmdStockIn);
        (void)AwaitPost("/api/inPSSPOrder", 1);
    });
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("您没有该操作的权限"), std::string::npos) << warnings[0];
    // The refusal has to leave both sides alone: the order in the fake and the row on the screen
    // still show state 3.
    EXPECT_EQ(PssOrderChain(fake, kPssPurchaseSide).Order("6202")["pss_state"], "3");
    EXPECT_EQ(
        page->GetMainListControl()->GetItemData(RowOfOrder(*page, "CG20261203002"))->GetValue("pss_state"),
        "3");
}
