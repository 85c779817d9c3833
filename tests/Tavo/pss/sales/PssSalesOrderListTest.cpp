// The sales-order list against the fake service's orders in every state: the query's hidden
// order type, the approval chain posting only the rows in the state each step takes with the
// count in its question, stock-out and its reversal on the current row alone with the note
// number in the question, the buttons by the current row's effective state, deletion of
// invalidated orders only and a refusal for an account without the right.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include "Tavo/pss/sales/RZPSSSalesOrderMgSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"

#include "Tavo/framework/dialog/DialogFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Fixture that drives the real list page against the fake service. SetUp grants the rights,
// OpenList builds the page and waits for its rows, Select sets ticks and current row, and Run
// sends one command, answers its question with yes and hands back the items posted. The questions
// asked collect in questions, which Run clears first, so a test reads there what its own command
// asked.
class PssSalesOrderListTest : public PssPageTest
{
  protected:
    // The base sets up the account that the grants go to, so it runs first. wms_io_pic is granted
    // apart from the loop; a test that clears the rights has to grant it again, or the photo
    // button goes with it.
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : kPssSalesOrderRights)
            pss.Grant(right);
        pss.Grant("wms_io_pic");
    }
    // Rights and account must be in place before this is called when a test checks which buttons
    // exist. A page that cannot be made gives null, which the callers assert on; a timeout is
    // recorded as a failure but the page is still returned.
    std::unique_ptr<CRZPSSSalesOrderMgSubDlg> OpenList()
    {
        auto page =
            Make<CRZPSSSalesOrderMgSubDlg>("CRZPSSSalesOrderMgSubDlg", {}, CRZMainClientSubDlg::kTemplate);
        if (!page)
            return nullptr;
        page->MoveWindow(0, 0, 1180, 620);
        // The expected row count is taken from the fake's own sales orders, not written as a
        // number, so adding a sample order does not break the wait.
        const int all =
            static_cast<int>(PssOrderChain(fake, kPssSalesSide).OrdersWhere("order_type", "sales").size());
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == all; },
            10000));
        return page;
    }
    // Returns the grid's row id, not the position, because GetItemData and SetCheck take ids; a
    // caller that needs the position converts it with GetRowIndex, as Select does. An order that
    // is not listed, or a missing grid, records a failure and yields 0, so read the first failure
    // before those that follow it.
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
    // Replaces the ticks and the current row together, so nothing carries over from the step
    // before. A null current means no current row (-1). UpdateButtons comes last, so the states a
    // test reads next reflect both choices.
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
    // Sends a command that is expected to end in a post. It is no use for a declined or refused
    // command, since it would wait for a request that does not come; those tests call OnCommandId
    // themselves.
    SentItems Run(CMyDialog& page, int command, const std::string& path)
    {
        questions.clear();
        AnswerQuestion(true);
        // The fake keeps the calls of the whole test, so the wait is for one more than there were.
        // With 1 earlier post to the path it waits for the 2nd and cannot be satisfied by the old
        // one.
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        // After a timeout the scripted yes may still be unused; it is cleared so that it cannot
        // answer a later dialog. The empty result then fails the caller's comparison with its
        // expected items.
        if (!AwaitPost(path, before + 1)) {
            platform::test::ClearModalScript();
            return {};
        }
        return ItemsSentTo(path);
    }
};

TEST_F(PssSalesOrderListTest, ACustomerAccountsNewOrderIsForItsOwnCustomerWithoutThePicker)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    std::vector<std::string> opened;
    DialogOpenArgs editorArgs;
    // Both dialogs are replaced by creators that note their name and arguments and return no
    // dialog, so the test sees which one would open without showing it. name is captured by value
    // because the loop variable is gone by the time the creator runs.
    for (const char* name : {"CWarehouseSelectCustomDlg", "CRZPSSSalesOrderDlg"})
        RegisterDialogCreator(name, [&, name](const DialogOpenArgs& args) {
            opened.push_back(name);
            editorArgs = args;
            return std::unique_ptr<CMyDialog>();
        });
    const struct {
        const char* userType;
        std::vector<std::string> opened;
    } cases[] = {
        // A customer's own account orders for itself: the editor opens at once.
        {"custom", {"CRZPSSSalesOrderDlg"}},
        // Any other account picks the customer first (the recorded picker chooses nobody).
        {"company", {"CWarehouseSelectCustomDlg"}},
    };
    // Customer and user type are set after the page is open, so the test also holds the page to
    // reading them when the New command runs, not when it is built.
    pss.customerId = "3001";
    pss.customerName = "杭州恒达纺织有限公司";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userType);
        opened.clear();
        pss.userType = c.userType;
        page->OnCommandId(0, kCmdNew);
        EXPECT_EQ(opened, c.opened);
        // The arguments are checked for the editor alone; in the picker's case editorArgs holds
        // what the picker was given.
        if (c.opened.back() == "CRZPSSSalesOrderDlg") {
            EXPECT_EQ(editorArgs.GetField("customer_id"), "3001");
            EXPECT_EQ(editorArgs.GetField("customer_name"), "杭州恒达纺织有限公司");
            EXPECT_TRUE(editorArgs.newRecord);
        }
    }
    // The creators refer to this test's local variables, so they are emptied before those go out
    // of scope; one left registered would write through dead references.
    for (const char* name : {"CWarehouseSelectCustomDlg", "CRZPSSSalesOrderDlg"})
        RegisterDialogCreator(name, {});
}

TEST_F(PssSalesOrderListTest, TheQueryAlwaysCarriesTheHiddenOrderType)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // The first call is the one the page sent while opening, before any choice was made, so the
    // order type found in it comes from the page itself. The search is in the raw JSON text and
    // depends on there being no space after the colon.
    const auto calls = fake.CallsTo("/api/queryPSSSOrder");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find(R"("order_type":"in")"), std::string::npos) << calls.front().json;
    EXPECT_EQ(page->m_apiPaths[kPathDelete], "/api/deletePSSSOrder");
}

// The cases share one page and one fake and must run in this order: 8201 goes from 1 to 2, 3, back
// to 2 and back to 1, each step starting from the state the last one left. Reordering or dropping
// a case breaks those after it.
TEST_F(PssSalesOrderListTest, TheApprovalChainPostsOnlyTheRowsInTheStateEachStepTakes)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    struct Case {
        const char* what;
        int command;
        const char* path;
        std::vector<const char*> ticked;
        SentItems posted;
        const char* question;
        const char* newState; // of 8201
    };
    // 8201 and 8207 new (1), 8202 approved (3), 8205 submitted (2).
    const Case cases[] = {
        {"submit takes the two new ones of three",
         kCmdSubmit,
         "/api/submitPSSSOrder",
         {"XS20261215001", "XS20261218002", "XS20261226007"},
         {{"id=8201", "department_id=12"}, {"id=8207", "department_id=12"}},
         "您确认要对所选择的2条记录进行【申请审批】操作吗?",
         "2"},
        {"approve takes the submitted",
         kCmdApprove,
         "/api/approvePSSSOrder",
         {"XS20261215001", "XS20261218002"},
         {{"id=8201", "department_id=12"}},
         "您确认要对所选择的1条记录进行【批准】操作吗?",
         "3"},
        {"revoke takes both approved",
         kCmdUnapprove,
         "/api/unapprovePSSSOrder",
         {"XS20261215001", "XS20261218002"},
         {{"id=8201", "department_id=12"}, {"id=8202", "department_id=12"}},
         "您确认要对所选择的2条记录进行【取消批准】操作吗?",
         "2"},
        {"withdraw takes the submitted",
         kCmdUnsubmit,
         "/api/unsubmitPSSSOrder",
         {"XS20261215001"},
         {{"id=8201", "department_id=12"}},
         "您确认要对所选择的1条记录进行【取消申请】操作吗?",
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No current row is set, so the rows posted can have come from the ticks alone.
        Select(*page, c.ticked, nullptr);
        EXPECT_EQ(Run(*page, c.command, c.path), c.posted);
        // Asserted, not expected, because the next line reads questions[0]. In the submit case
        // three rows are ticked in states 1, 3 and 1, so two are posted and the question says 2.
        ASSERT_EQ(questions.size(), 1U);
        EXPECT_EQ(questions[0], c.question);
        EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8201")["pss_state"], c.newState);
    }
    // Nothing in the state asked for: neither a question nor a request.
    Select(*page, {"XS20261220003"}, nullptr);
    questions.clear();
    // A yes stands ready although no question is expected: if one did come, it would be accepted,
    // a request would follow and both checks below would show it. The unused answer is cleared
    // afterwards.
    AnswerQuestion(true);
    const size_t before = fake.CallsTo("/api/approvePSSSOrder").size();
    page->OnCommandId(0, kCmdApprove);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(fake.CallsTo("/api/approvePSSSOrder").size(), before);
}

TEST_F(PssSalesOrderListTest, StockOutAndItsReversalActOnTheCurrentRowAlone)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    // Ticks do not count: the current order is the one stocked out.
    Select(*page, {"XS20261215001", "XS20261222004"}, "XS20261218002");
    EXPECT_TRUE(IsEnabled(*page, kCmdStockOut));
    EXPECT_FALSE(IsEnabled(*page, kCmdCancelStockOut));
    // The body holds the id alone, without the department_id that the approval steps send with
    // each item.
    EXPECT_EQ(Run(*page, kCmdStockOut, "/api/outPSSSOrder"), (SentItems{{"id=8202"}}));
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要对单号为XS20261218002的出库单做【出库】操作吗？");
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8202")["pss_state"], "5");
    // The service's state changes before the list shows it. The button checks that follow read the
    // grid's row, so they must wait until that row says 5.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return page->GetMainListControl()
                       ->GetItemData(RowOfOrder(*page, "XS20261218002"))
                       ->GetValue("pss_state") == "5";
        },
        5000));
    Select(*page, {}, "XS20261218002");
    EXPECT_TRUE(IsEnabled(*page, kCmdCancelStockOut));
    EXPECT_FALSE(IsEnabled(*page, kCmdStockOut));
    EXPECT_EQ(Run(*page, kCmdCancelStockOut, "/api/unoutPSSSOrder"), (SentItems{{"id=8202"}}));
    EXPECT_EQ(questions[0], "您确认要对单号为XS20261218002的出库单做【取消出库】操作吗？");
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8202")["pss_state"], "3");
    // Declined: nothing is sent.
    Select(*page, {}, "XS20261222004");
    questions.clear();
    AnswerQuestion(false);
    // One stock-out was already posted in this test, so the check compares with the count before
    // the command, not with zero.
    const size_t outs = fake.CallsTo("/api/outPSSSOrder").size();
    page->OnCommandId(0, kCmdStockOut);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(questions.size(), 1U);
    EXPECT_EQ(fake.CallsTo("/api/outPSSSOrder").size(), outs);
}

// The row is found by its order_number, so the gap in the question shows that the number asked
// about comes from another field, which is empty here. The answer is no, which keeps the test to
// the wording.
TEST_F(PssSalesOrderListTest, ARowWithoutANoteNumberIsAskedAboutWithNothingBetween)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    Select(*page, {}, "XS20261226007");
    questions.clear();
    AnswerQuestion(false);
    page->OnCommandId(0, kCmdStockOut);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要对单号为的出库单做【出库】操作吗？");
}

TEST_F(PssSalesOrderListTest, TheButtonsFollowTheCurrentRowsEffectiveState)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    struct Case {
        const char* number;
        std::vector<int> on;
    } const cases[] = {
        {"XS20261215001", {kCmdInvalidateEntry, kCmdSubmit, kCmdUploadPictures, kCmdNew}},
        {"XS20261223005", {kCmdUnsubmit, kCmdApprove, kCmdVerify, kCmdUploadPictures, kCmdNew}},
        {"XS20261222004", {kCmdInvalidateEntry, kCmdStockOut, kCmdVerify, kCmdUploadPictures, kCmdNew}},
        {"XS20261220003", {kCmdCancelStockOut, kCmdVerify, kCmdUploadPictures, kCmdNew}},
        {"XS20261224006", {kCmdUnverify, kCmdUploadPictures, kCmdNew}},
        {"XS20261227008", {kCmdDelete, kCmdUploadPictures, kCmdNew}},
    };
    // Every id is checked for every row, so a button that is on by mistake fails as well as one
    // that is off. No case lists kCmdUnapprove, which makes this test check just that it stays
    // off.
    const int all[] = {kCmdNew,      kCmdInvalidateEntry, kCmdDelete,   kCmdSubmit,         kCmdUnsubmit,
                       kCmdApprove,  kCmdUnapprove,       kCmdStockOut, kCmdCancelStockOut, kCmdVerify,
                       kCmdUnverify, kCmdUploadPictures};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Select(*page, {}, c.number);
        for (int id : all) {
            const bool wanted = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(IsEnabled(*page, id), wanted) << id;
        }
    }
    // Without a current row only 新建 stays.
    Select(*page, {}, nullptr);
    for (int id : all)
        EXPECT_EQ(IsEnabled(*page, id), id == kCmdNew) << id;
}

TEST_F(PssSalesOrderListTest, WithoutARightItsButtonIsMissingAndTheServiceRefusesIt)
{
    // The rights are rebuilt without one before OpenList, because a missing right removes the
    // button from the page rather than greying it.
    pss.rights.children.clear();
    for (const char* right : kPssSalesOrderRights) {
        if (std::string(right) != "pss_s_order_unverify")
            pss.Grant(right);
    }
    pss.Grant("wms_io_pic");
    auto page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemById(kCmdUnverify), nullptr);
    // 上传照片 closes up after the gap and its extra 8 pixels.
    const CControlItem* verify = page->FindItemById(kCmdVerify);
    const CControlItem* photos = page->FindItemById(kCmdUploadPictures);
    ASSERT_TRUE(verify && photos);
    // With verify at 500 and 80 wide, the photo button must start at 594: 80 for the width, 6 for
    // the usual gap and 8 extra.
    const int width = verify->name_rc.Width();
    EXPECT_EQ(photos->name_rc.left, verify->name_rc.left + width + 6 + 8);
    // The service enforces what the screen only shapes: an approval without the right.
    fake.WithholdRight("pss_s_order_approve");
    Select(*page, {"XS20261223005"}, nullptr);
    AnswerQuestion(true);
    // The page still holds the approve right and sends the request; the right was withheld in the
    // fake alone. The refusal therefore comes back as a warning, and 8205 must stay in state 2.
    const std::vector<std::string> warnings = WarningsOf([&] {
        page->OnCommandId(0, kCmdApprove);
        (void)AwaitPost("/api/approvePSSSOrder", 1);
    });
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("您没有该操作的权限"), std::string::npos) << warnings[0];
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8205")["pss_state"], "2");
}

TEST_F(PssSalesOrderListTest, AnInvalidatedOrderIsTheOnlyOneDeleted)
{
    auto page = OpenList();
    ASSERT_TRUE(page);
    Select(*page, {}, "XS20261227008");
    questions.clear();
    // Two answers are scripted and any left over is cleared after the post, so this test does not
    // fix how many questions a deletion asks.
    AnswerQuestion(true);
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deletePSSSOrder", 1));
    platform::test::ClearModalScript();
    EXPECT_EQ(ItemsSentTo("/api/deletePSSSOrder"), (SentItems{{"id=8208"}}));
    // The fake gives an empty record for an order it no longer has, which is how the deletion is
    // seen on the service's side.
    EXPECT_TRUE(PssOrderChain(fake, kPssSalesSide).Order("8208").empty());
}
