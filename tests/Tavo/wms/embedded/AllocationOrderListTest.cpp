// The allocation order list, reached by class name, against the fake service's allocation
// orders: its query with the allocation order type, its tool buttons by right and by the current
// order's effective state, and the cancelling of a stock-in.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/wms/embedded/RZWMSOrderAllocMgSubDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The tests grant these rights in loops, and a test that needs one withheld skips its name. The
// entries are plain pointers, so that comparison goes through std::string to compare text and not
// addresses.
constexpr const char* kAllocRights[] = {
    "wms_order_allc_insert", "wms_order_allc_invalid", "wms_order_allc_delete",  "wms_order_allc_unout",
    "wms_order_allc_unin",   "wms_order_allc_verify",  "wms_order_allc_unverify"};

// Rights have to be granted before OpenAllocations: a right withheld when the page opens leaves
// its button out of the page altogether, and is not the same as a button that is present but
// disabled.
class AllocationOrderListTest : public WmsStockPageTest
{
  protected:
    std::unique_ptr<CRZWMSOrderAllocMgSubDlg> OpenAllocations()
    {
        // The factory returns the base class, so the dialog stays in this pointer until the cast
        // has succeeded. If the cast fails, the early return destroys it here.
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSOrderAllocMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSOrderAllocMgSubDlg*>(made.get());
        // ASSERT macros return void and can't be used in a function with a result. The failure is
        // recorded here, a null pointer goes back, and each caller stops on its own
        // ASSERT_TRUE(page).
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        // Takes ownership straight after the release, so nothing that could fail comes between the
        // two owners.
        std::unique_ptr<CRZWMSOrderAllocMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        // The rows arrive some time after Create, so messages are pumped until all four orders are
        // in the grid. The list control is tested for null first because the condition may run
        // before it exists. On a timeout the failure is recorded but the page is still returned.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == 4; },
            10000));
        return owned;
    }
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    // False covers three cases: no such button, a button without a window, and a disabled one. A
    // test that must tell a withheld button from a disabled one has to look at FindItemById
    // itself.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled() != FALSE;
    }
};

TEST_F(AllocationOrderListTest, TheQueryAlwaysAsksForAllocationOrders)
{
    auto page = OpenAllocations();
    ASSERT_TRUE(page);
    CAPPParamItem sent;
    // The last recorded query is the one sent while OpenAllocations filled the grid, so the page
    // must be open before this is read.
    const std::string query = fake.CallsTo("/api/v1/wms/allc/query").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, query.c_str(), static_cast<int>(query.size())));
    EXPECT_EQ(sent.GetChildValue("order_type"), "allc");
    const platform::test::Snapshot shot = RenderStockPage(*page, "wms_allocation_list.png");
    EXPECT_EQ(shot.width, 1180);
}

TEST_F(AllocationOrderListTest, StateButtonsFollowTheEffectiveStateOfTheCurrentOrder)
{
    // With every right held, a disabled button can be due to the order's state alone.
    for (const char* right : kAllocRights)
        wms.Grant(right);
    auto page = OpenAllocations();
    ASSERT_TRUE(page);
    struct Case {
        const char* number;
        // The ids expected to be enabled. The others of the five checked below must be disabled.
        std::vector<int> on;
    };
    // waiting; done; verified though done; invalid though waiting.
    const Case cases[] = {{"DB202612280001", {1977, 1548}},
                          {"DB202612280002", {1587, 1548}},
                          {"DB202612270005", {1544}},
                          {"DB202612260003", {1903}}};
    CMyListCtrl* grid = page->GetMainListControl();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Holds a position, not a row id: SetCurSel takes a position while GetItemData takes a row
        // id, hence the GetRowId conversion in the loop. The value -1 means not found, and passing
        // it on would clear the selection.
        int index = -1;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == c.number)
                index = pos;
        }
        ASSERT_GE(index, 0);
        (void)grid->SetCurSel(index);
        page->UpdateButtons();
        for (const int id : {1977, 1903, 1548, 1544, 1587}) {
            // For DB202612280002 the list is 1587 and 1548, so 1977, 1903 and 1544 have to be off.
            const bool expected = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(Enabled(*page, id), expected) << id;
        }
    }
    (void)grid->SetCurSel(-1);
    // Without a current order all five go off, although every right is still held.
    page->UpdateButtons();
    for (const int id : {1977, 1903, 1548, 1544, 1587})
        EXPECT_FALSE(Enabled(*page, id)) << id;
}

TEST_F(AllocationOrderListTest, ToolButtonsCloseUpButKeepTheGapBeforeCancelStockOut)
{
    for (const char* right : kAllocRights) {
        if (std::string(right) != "wms_order_allc_delete")
            wms.Grant(right);
    }
    auto page = OpenAllocations();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr);
    const CControlItem* invalidate = page->FindItemById(kCmdInvalidateEntry);
    const CControlItem* unout = page->FindItemById(kCmdCancelStockOut);
    const CControlItem* unverify = page->FindItemById(kCmdUnverify);
    const CControlItem* verify = page->FindItemById(kCmdVerify);
    ASSERT_TRUE(invalidate && unout && unverify && verify);
    // With the delete button left out, cancel stock-out follows the invalidate button after 14
    // pixels: a right edge at 200 puts its left edge at 214.
    EXPECT_EQ(unout->name_rc.left, invalidate->name_rc.right + 6 + 8);
    // A fifth wider, in integer division: a verify button 64 wide gives 64 + 12 = 76.
    EXPECT_EQ(unverify->name_rc.Width(), verify->name_rc.Width() + verify->name_rc.Width() / 5);
}

TEST_F(AllocationOrderListTest, CancellingAStockInAsksWithTheStockInNumberAndPostsTheOrder)
{
    wms.Grant("wms_order_allc_unin");
    auto page = OpenAllocations();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == "DB202612280002")
            (void)grid->SetCurSel(pos);
    }
    // Declined: nothing goes.
    questions.clear();
    // The answer is queued before the command runs, because the question is modal and comes up
    // inside OnCommandId.
    AnswerQuestion(false);
    const size_t before = fake.CallsTo("/api/v1/wms/in/unin").size();
    EXPECT_EQ(page->OnCommandId(0, 1587), 1);
    // Pending work has to finish before counting; otherwise the unchanged count could just mean
    // that a post had not arrived yet.
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/unin").size(), before);
    ASSERT_EQ(questions.size(), 1U);
    // The question names the stock-in's RK number, not the DB number of the selected allocation
    // order.
    EXPECT_EQ(questions[0], "您确认要对单号为RK202612280012的入库单做【取消入库】操作吗？");
    AnswerQuestion(true);
    EXPECT_EQ(page->OnCommandId(0, 1587), 1);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/unin", before + 1));
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/in/unin").back(), (std::vector<std::string>{"id=8102"}));
}

// A command whose button the user's rights leave out is refused when it comes from a key or a
// post too: the service receives nothing, where the right's holder has the order posted.
TEST_F(AllocationOrderListTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    struct RightCase {
        const char* right;
        int command;
        const char* path;
        const char* current; // the order made current
    };
    // Each order is in a state the command accepts, done for cancelling the stock-in and waiting
    // for verifying, so a refusal can come from the missing right only.
    const RightCase cases[] = {
        {"wms_order_allc_unin", kCmdCancelStockIn, "/api/v1/wms/in/unin", "DB202612280002"},
        {"wms_order_allc_verify", kCmdVerify, "/api/v1/wms/allc/verify", "DB202612280001"},
    };
    for (const RightCase& c : cases) {
        // Without the right first, so that the order is still in the state the command takes.
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.right) + (held ? " held" : " withheld"));
            // The rights outlive a round of the loop. Without clearing them, a right granted in an
            // earlier round would still be held in the withheld case.
            wms.rights.children.clear();
            for (const char* right : kAllocRights) {
                if (held || std::string(right) != c.right)
                    wms.Grant(right);
            }
            auto page = OpenAllocations();
            ASSERT_TRUE(page);
            EXPECT_EQ(page->FindItemById(c.command) != nullptr, held);
            CMyListCtrl* grid = page->GetMainListControl();
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == c.current)
                    (void)grid->SetCurSel(pos);
            }
            // Two answers are queued whatever the command asks for; those left over are dropped at
            // the end of the round, so they can't answer a question of the next one.
            AnswerQuestion(true);
            AnswerQuestion(true);
            const size_t before = fake.CallsTo(c.path).size();
            // The result is 1 whether the command is carried out or refused, so only the number of
            // posts tells the two apart.
            EXPECT_EQ(page->OnCommandId(0, c.command), 1);
            if (held) {
                EXPECT_TRUE(AwaitPost(c.path, before + 1));
            } else {
                Settle();
                EXPECT_EQ(fake.CallsTo(c.path).size(), before);
            }
            platform::test::ClearModalScript();
        }
    }
}

} // namespace
