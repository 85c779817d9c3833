// The order interface page and its dialog against the stand-in: the tool buttons by right and
// where they stand, the key reset over ticked rows, the state filter, and the dialog opened by
// Enter and 修改 with the row's record.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFDlg.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFMgSubDlg.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Drives the order interface page and its dialog through the same entry points the user's clicks
// and Enter reach, then checks controls, questions and posted requests. A test grants rights
// first, since the page is built from them, then opens the page, sets the current row or ticks,
// and sends a command. Commands that open a box block until it closes, so the answer or the
// inspection is queued before the command is sent. Replies arrive later, so results are read only
// after a wait.
constexpr const char* kOrderIFRights[] = {"order_if_reset", "order_if_delete", "order_if_enable",
                                          "order_if_disable"};

class OrderInterfacePageTest : public WaybillSidePageTest
{
  protected:
    // Grants the whole set, for tests about the reset itself rather than about which right shows
    // which button.
    void GrantOrderIF()
    {
        for (const char* right : kOrderIFRights)
            env.Grant(right);
    }
    // Leaves exactly the named rows ticked: earlier ticks are cleared first, so an empty list
    // means no ticks at all. Rows are found by their appid, which keeps the tests independent of
    // the order in the grid. SetCheck is followed by UpdateButtons so that the button states match
    // the new ticks before a command is sent.
    void TickOrderIF(CRZOrderIFMgSubDlg& page, std::initializer_list<const char*> appids)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* appid : appids)
            grid->SetCheck(WaybillSideRowOf(page, "appid", appid), 0, 1);
        page.UpdateButtons();
    }
    // Runs the dialog the command opens and hands it over once its record came in.
    void InspectOrderIFDlg(CRZOrderIFMgSubDlg& page, int command, std::function<void(CRZOrderIFDlg&)> check)
    {
        // Queued ahead of the command because the command does not return while its dialog is
        // open. The action runs inside that modal loop and has to end the dialog itself, otherwise
        // the call below would keep waiting. The callback is captured by value, so the queued
        // action holds its own copy.
        platform::test::PushModalAction([check](HWND box) {
            auto* dialog = dynamic_cast<CRZOrderIFDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(dialog, nullptr);
            (void)platform::test::PumpUntil([&] { return dialog->PendingReplyCount() == 0; }, 20000);
            EXPECT_TRUE(WaitUntilDone());
            check(*dialog);
            dialog->EndDialog(IDCANCEL);
        });
        // Command 0 stands for activating a row in the list, as Enter does; any other number goes
        // through the page's command handler. Both paths thus share one inspection.
        if (command == 0)
            page.OnListActivate(0, 0);
        else
            page.OnCommandId(0, command);
        // If no dialog came up, the queued action is still waiting and would run on the next box
        // opened; clearing the script prevents that.
        platform::test::ClearModalScript();
    }
};

} // namespace

TEST_F(OrderInterfacePageTest, EachToolButtonNeedsItsRightAndTheRowClosesUpOnlyOverTheResetButton)
{
    // One set of rights with the button ids it must bring up; ids not in the list must be absent.
    struct RightsCase {
        std::vector<const char*> rights;
        std::vector<int> shown;
    };
    const RightsCase cases[] = {
        {{}, {}},
        {{"order_if_reset"}, {1397}},
        {{"order_if_delete"}, {1903}},
        {{"order_if_enable", "order_if_disable"}, {1671, 1670}},
        {{"order_if_reset", "order_if_delete", "order_if_enable", "order_if_disable"},
         {1397, 1903, 1671, 1670}},
    };
    for (const RightsCase& c : cases) {
        // Rights add up over calls, so each case starts from none and opens a page of its own.
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
        for (int id : {1397, 1903, 1671, 1670}) {
            const bool wanted = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            // Compares presence only: a button that exists but is greyed still counts as shown,
            // because no row has been chosen here.
            EXPECT_EQ(WaybillPageButton(*page, id) != "absent", wanted) << c.rights.size() << " " << id;
        }
        // The page makes no 新建 of its own.
        EXPECT_EQ(WaybillPageButton(*page, 1900), "absent");
        page->DestroyWindow();
    }

    // The second half measures positions. Only delete and enable are granted, so the row has to
    // start with delete although reset would normally stand before it.
    env.rights.Clear();
    env.Grant("order_if_delete");
    env.Grant("order_if_enable");
    auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
    const CControlItem* list = page->FindItem(CRZOrderIFMgSubDlg::kMainList);
    const CControlItem* remove = page->FindItemById(kCmdDelete);
    const CControlItem* enable = page->FindItemById(kCmdEnable);
    ASSERT_NE(remove, nullptr);
    ASSERT_NE(enable, nullptr);
    // Without 重置appkey, 删除 leads the row, clear of the list's caption (the row is placed 10 px
    // in and moves right of the caption's box); 启用 keeps its 8 px on top of the gap.
    EXPECT_GE(remove->name_rc.left, list->value_rc.left + 10);
    EXPECT_GE(remove->name_rc.left, list->name_rc.right);
    // 6 px is the ordinary gap between buttons and 8 px the extra space before enable, so with
    // delete ending at x = 200 enable starts at 214.
    EXPECT_EQ(enable->name_rc.left, remove->name_rc.right + 6 + 8);
    page->DestroyWindow();

    // Added to the two rights already granted, so reset now takes the lead and delete moves behind
    // it.
    env.Grant("order_if_reset");
    page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
    const CControlItem* reset = page->FindItemById(1397);
    // Looked up again because the earlier pointer belongs to the page that was just replaced.
    remove = page->FindItemById(kCmdDelete);
    ASSERT_NE(reset, nullptr);
    const int base = remove->name_rc.Width();
    // The reset button is a fifth wider than a normal one plus 20 px, in whole pixels: a base of
    // 60 would give 60 + 12 + 20 = 92.
    EXPECT_EQ(reset->name_rc.Width(), base + base / 5 + 20);
    EXPECT_EQ(remove->name_rc.left, reset->name_rc.right + 6);
}

TEST_F(OrderInterfacePageTest, ResetAsksWithTheCountOfTheTickedRowsAndPostsThemOnYesOnly)
{
    GrantOrderIF();
    auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
    // The current row is deliberately not one of the ticked ones. Its id, 8101, must stay out of
    // the first post, which shows that ticks take precedence over the current row.
    MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "appid", "hlde2612a01"));
    TickOrderIF(*page, {"sygd2612b02", "rfxy2612d04"});

    AnswerQuestion(false);
    page->OnCommandId(0, kCmdResetAppKey);
    platform::test::ClearModalScript();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], std::string("您确认要对2条接口做appkey重置操作吗?"));
    // Waiting for pending work first gives a wrongly sent post time to arrive; an immediate look
    // at the calls could miss it.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/resetOrderIF").empty());

    AnswerQuestion(true);
    page->OnCommandId(0, kCmdResetAppKey);
    platform::test::ClearModalScript();
    ASSERT_TRUE(AwaitPost("/api/resetOrderIF"));
    const SentItems sent = ItemsSentTo("/api/resetOrderIF");
    // One item per ticked row, each carrying nothing but the row's id.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::vector<std::string>{"id=8102"});
    EXPECT_EQ(sent[1], std::vector<std::string>{"id=8104"});
    // The service's new keys replace the rows' old ones; the current row keeps its own.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            const CRZTable* row =
                page->GetMainListControl()->GetItemData(WaybillSideRowOf(*page, "id", "8102"));
            return row != nullptr && row->GetValue("appkey") != "a9923ef409edaba33c02d2d4dabf6aee";
        },
        5000));
    const CRZTable* untouched =
        page->GetMainListControl()->GetItemData(WaybillSideRowOf(*page, "id", "8101"));
    EXPECT_EQ(untouched->GetValue("appkey"), CString("5f169cb5767c2fd18297b1e1418a3c54"));

    // With nothing ticked the current row goes alone.
    TickOrderIF(*page, {});
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdResetAppKey);
    platform::test::ClearModalScript();
    // One post is already on record from the earlier yes, so this wait names 2; with 1 it could be
    // met by the old post.
    ASSERT_TRUE(AwaitPost("/api/resetOrderIF", 2));
    EXPECT_EQ(questions.back(), std::string("您确认要对1条接口做appkey重置操作吗?"));
    EXPECT_EQ(ItemsSentTo("/api/resetOrderIF"), (SentItems{{"id=8101"}}));
}

TEST_F(OrderInterfacePageTest, ResetWithoutACurrentRowAsksNothingEvenWithTickedRows)
{
    GrantOrderIF();
    auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
    TickOrderIF(*page, {"sygd2612b02", "rfxy2612d04"});
    // Row 0 leaves the page without a current row, while the two ticks set above remain.
    MakeWaybillSideRowCurrent(*page, 0);
    // Yes is queued on purpose: if the page did ask, the answer would let the post through and
    // both checks below would fail.
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdResetAppKey);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/resetOrderIF").empty());
}

TEST_F(OrderInterfacePageTest, TheStateFilterListsAllFirstAndSendsTheCodeOfTheStatePicked)
{
    auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
    const CControlItem* state = page->FindItemIn(page->m_queryContainerName.GetString(), "is_disabled");
    ASSERT_NE(state, nullptr);
    std::vector<std::string> entries;
    for (const CControlItem* entry : state->GetChildren())
        entries.push_back(entry->name.str() + "=" + entry->displayname.str());
    // Each entry is written as code=caption. The first has an empty code, which is how "all" is
    // told apart from state 0.
    EXPECT_EQ(entries, (std::vector<std::string>{"=全部", "0=启用", "1=停用", "2=作废"}));
    // The same bit that the layout test below takes as read-only: a state is picked from the list,
    // not typed.
    EXPECT_EQ(state->fmt & 0x200u, 0x200u);
    // What the empty filter asks for shows from the start, not a blank box.
    ASSERT_NE(state->window, nullptr);
    CString shown;
    state->window->GetWindowText(shown);
    EXPECT_EQ(shown.str(), "全部");
}

TEST_F(OrderInterfacePageTest, EnterAndModifyOpenTheCurrentRowsInterfaceAndNoRowOpensNothing)
{
    auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
    MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "appid", "xhc2612c03"));
    for (int command : {0, 1938}) {
        const size_t before = fake.CallsTo("/api/queryOrderIF").size();
        // The checks live in a callback, so a dialog that never opened would skip them silently;
        // this flag turns that into a failure.
        bool seen = false;
        InspectOrderIFDlg(*page, command, [&](CRZOrderIFDlg& dialog) {
            seen = true;
            EXPECT_EQ(dialog.GetItemValue("RZ_ORDER_IF", "appid"), CString("xhc2612c03"));
            EXPECT_EQ(dialog.GetItemValue("RZ_ORDER_IF", "callback"),
                      CString("http://api.xhc-trade.com/order/back"));
            // Opened for an existing record: locked until 修改.
            EXPECT_EQ(dialog.m_editModify, 0);
            EXPECT_EQ(dialog.m_editNew, 0);
        });
        EXPECT_TRUE(seen) << command;
        const auto reads = fake.CallsTo("/api/queryOrderIF");
        // The dialog must make a new read for itself, asking by the id of the current row, 8103,
        // instead of relying on what the grid already holds.
        ASSERT_GT(reads.size(), before) << command;
        EXPECT_NE(reads.back().json.find("\"id\":\"8103\""), std::string::npos) << reads.back().json;
    }
    MakeWaybillSideRowCurrent(*page, 0);
    bool opened = false;
    // Should a box open after all, it is noted and cancelled at once, so the test fails instead of
    // hanging in the modal loop.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        ::PostMessage(box, WM_COMMAND, IDCANCEL, 0);
    });
    page->OnCommandId(0, 1938);
    page->OnListActivate(0, 0);
    platform::test::ClearModalScript();
    EXPECT_FALSE(opened);
}

TEST_F(OrderInterfacePageTest, TheDialogLaysOutFieldsAndReportBoxesFromItsWidth)
{
    CRZOrderIFDlg dialog(&host);
    // Mode, record and size are set before Create, because the controls are built and filled from
    // them.
    dialog.m_editNew = 1;
    dialog.m_record.SetValue("customer_name", "杭州华联电器有限公司");
    dialog.SetDialogSize(CRZOrderIFDlg::kWidth, CRZOrderIFDlg::kHeight);
    ASSERT_TRUE(dialog.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // 400 less two margins of 20 and a caption of 120 leaves 240 px for each value.
    const int field = 400 - 2 * 20 - 120;
    struct Placed {
        const char* name;
        int left;
        int top;
        int width;
        bool readOnly;
    };
    // Field rows are 32 px apart, from 10 to 138. The report boxes start at 202 and stand two to a
    // row, each 240 - 40 = 200 px wide, so the second column begins at 40 + 200 = 240.
    const Placed cases[] = {
        {"customer_name", 120, 10, field, true},
        {"appid", 120, 42, field, false},
        {"appkey", 120, 74, field, false},
        {"is_disabled", 120, 106, field, true},
        {"callback", 120, 138, field, false},
        {"is_back_express", 40, 202, field - 40, false},
        {"is_back_track", 40 + field - 40, 202, field - 40, false},
        {"is_back_manual_track", 40, 234, field - 40, false},
        {"is_back_signed", 40 + field - 40, 234, field - 40, false},
        {"is_back_receipt", 40, 266, field - 40, false},
    };
    for (const Placed& c : cases) {
        const CControlItem* item = dialog.FindItemIn("RZ_ORDER_IF", c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->value_rc.left, c.left) << c.name;
        EXPECT_EQ(item->value_rc.top, c.top) << c.name;
        EXPECT_EQ(item->value_rc.Width(), c.width) << c.name;
        EXPECT_EQ((item->fmt & 0x200u) != 0, c.readOnly) << c.name;
    }
    EXPECT_EQ(dialog.GetItemValue("RZ_ORDER_IF", "customer_name"), CString("杭州华联电器有限公司"));
    // A new interface starts open for input: 保存 on, 修改 off, and no 复制新建.
    EXPECT_EQ(WaybillPageButton(dialog, 1901), "on");
    EXPECT_EQ(WaybillPageButton(dialog, 1938), "off");
    EXPECT_EQ(WaybillPageButton(dialog, 1557), "absent");
    dialog.DestroyWindow();
}
