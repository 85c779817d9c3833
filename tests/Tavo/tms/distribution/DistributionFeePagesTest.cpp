// The distribution-fee list and the distribution list against the fake service: a typed fee
// works out the row's delivery charge and total and marks the row; the fee save sends the marked
// rows only, text as UTF-8, and ends fee-entry mode; 大车直送 takes only rows not yet direct; the
// row menu follows the current row and the direct right; the distribution list opens closed for
// typing; the distribution fee of a waybill is read-only and asked for afresh each time.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/distribution/DistributionCreators.h"
#include "Tavo/tms/distribution/RZTMSDistributionFeeMgSubDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionInfoDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Runs the fee list, the distribution list and a waybill's fee dialog as real windows over a fake
// service, then checks the cells, the page's state and the JSON the service recorded. A test
// grants its rights in env, opens a page, finds rows by number, and acts through OnCommandId and
// the grid as a user would. Requests and recalculation finish later, so a test pumps messages or
// calls WaitUntilDone before it reads a result. Row ids, not positions, pass between the helpers,
// because a grid position and a row id are different numbers.
class DistributionFeePagesTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The branch is set in both the environment and the login, so that whichever of the two a
        // page reads, it finds 7.
        env.departmentId = "7";
        login->departmentId = "7";
        RegisterDistributionCreators();
    }
    void TearDown() override
    {
        // Modal actions that no box consumed stay queued and hold references to a finished test's
        // locals; clearing them here keeps them from answering a box in a later test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Returns a page that is ready to use. The checks are EXPECT rather than ASSERT because
    // gtest's ASSERT returns without a value, which a function returning a page cannot do. The
    // caller passes the exact row count: more or fewer rows fail the wait after 10000 ms.
    template <class Page> std::unique_ptr<Page> Open(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        // The rows can be in the grid while other work of the opening still runs; waiting here
        // keeps that work from mixing with what the test does next.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the row id for a number, or 0 when no record carries it. Calls that want a position,
    // such as SetCurSel, must pass the id through GetRowIndex first.
    static int RowOf(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    // Types into a cell as the grid's editor commits it: the text, then the cell-change message.
    static void Type(CMyDialog& page, int rowId, const char* column, const char* text)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // The trailing 1 makes the write count as an edit the page hears of. The shorter call,
        // used below to put 30 into r_delivery_fee, only changes the text.
        grid->SetItemTextByName(rowId, column, text, 1);
        EXPECT_TRUE(WaitUntilDone());
    }
    // Parses the body of the latest call to the path, so earlier calls are ignored. With no call
    // it records a failure and returns an empty item; tests therefore wait for the call under
    // ASSERT before they look inside.
    std::unique_ptr<CAPPParamItem> LastSent(const char* path)
    {
        auto sent = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        EXPECT_FALSE(calls.empty()) << path;
        if (!calls.empty()) {
            EXPECT_TRUE(ParseJsonText(sent.get(), calls.back().json.c_str(),
                                      static_cast<int>(calls.back().json.size())));
        }
        return sent;
    }
};

// Must equal the number of rows the fake service gives the fee list, since Open waits for exactly
// this count.
constexpr int kFeeRows = 6;

TEST_F(DistributionFeePagesTest, ATypedFeeWorksOutTheDeliveryChargeAndTheTotalOfItsRow)
{
    env.Grant("rz_distribution_fee_update");
    auto page = Open<CRZTMSDistributionFeeMgSubDlg>(kFeeRows);
    EXPECT_NE(fake.CallsTo("/api/queryRZDistributionFee").back().json.find(R"("rz_query_type":"fee|s_fee")"),
              std::string::npos);
    CMyListCtrl* grid = page->GetMainListControl();
    const int row = RowOf(*page, "PS2612170001");
    page->OnCommandId(0, 1360);
    // An empty text and a zero both add nothing: the delivery charge is 5 + 0 + 2.5 + 0 + 10 =
    // 17.5, without the transit fee, and the total is 17.5 + 3 = 20.5.
    for (const auto& [column, text] : {std::pair{"r_loading_fee", "5"}, std::pair{"r_warehouse_in_fee", "0"},
                                       std::pair{"r_forklift_fee", "2.5"}, std::pair{"r_other_fee", ""},
                                       std::pair{"r_transit_fee", "3"}, std::pair{"r_freight", "10"}})
        Type(*page, row, column, text);
    EXPECT_EQ(grid->GetItemTextByName(row, "r_delivery_fee").str(), "17.5");
    EXPECT_EQ(grid->GetItemTextByName(row, "r_total_fee").str(), "20.5");
    // The transit charge moves the total only, from the delivery charge as shown.
    grid->SetItemTextByName(row, "r_delivery_fee", "30");
    // 30 + 4 gives 34. Had the delivery charge been worked out again from its parts, it would have
    // gone back to 17.5 and the total to 21.5.
    Type(*page, row, "r_transit_fee", "4");
    EXPECT_EQ(grid->GetItemTextByName(row, "r_delivery_fee").str(), "30");
    EXPECT_EQ(grid->GetItemTextByName(row, "r_total_fee").str(), "34");
    // A remark is no part of either total, yet marks its row.
    const int other = RowOf(*page, "PS2612170002");
    const CString before = grid->GetItemTextByName(other, "r_total_fee");
    Type(*page, other, "r_remark", "x");
    EXPECT_EQ(grid->GetItemTextByName(other, "r_total_fee"), before);
    EXPECT_EQ(grid->GetItemData(other)->GetValue("is_dirty"), "1");
    // A row nobody typed into keeps an empty mark, so an edit does not mark its neighbours.
    EXPECT_EQ(grid->GetItemData(RowOf(*page, "PS2612170003"))->GetValue("is_dirty"), "");
}

TEST_F(DistributionFeePagesTest, TheFeeSaveSendsTheMarkedRowsWithTextAsUtf8AndEndsFeeEntry)
{
    env.Grant("rz_distribution_fee_update");
    auto page = Open<CRZTMSDistributionFeeMgSubDlg>(kFeeRows);
    // Nothing marked: nothing sent, and the mode ends all the same.
    page->OnCommandId(0, 1360);
    EXPECT_EQ(page->m_feeEntryMode, 1);
    page->OnCommandId(0, 1361);
    // Waiting first gives a wrongly sent request time to arrive; checked at once, the empty list
    // would prove nothing.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/updateRZDistributionFee").empty());
    EXPECT_EQ(page->m_feeEntryMode, 0);

    // The save above ended fee entry, so it has to be started again before typing.
    page->OnCommandId(0, 1360);
    const int row = RowOf(*page, "PS2612170004");
    Type(*page, row, "r_remark", "客户自卸");
    Type(*page, row, "r_freight", "60");
    page->OnCommandId(0, 1361);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/updateRZDistributionFee").empty(); }, 10000));
    const auto sent = LastSent("/api/updateRZDistributionFee");
    const CAPPParamItem* items = sent->FindChild("items");
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem& item = *items->children[0];
    EXPECT_EQ(item.GetChildValue("id"), "78004");
    // The literal is converted from GBK before comparing, because the body holds UTF-8 and the raw
    // bytes would differ.
    EXPECT_EQ(item.GetChildValue("r_remark"), platform::GbkToUtf8String("客户自卸"));
    EXPECT_EQ(item.GetChildValue("r_freight"), "60");
    // Only the freight of 60 was typed; the other 10 comes from charges the row already held, so
    // the request carries the recalculated charge and not just the typed cells.
    EXPECT_EQ(item.GetChildValue("r_delivery_fee"), "70");
    EXPECT_EQ(page->m_feeEntryMode, 0);
}

TEST_F(DistributionFeePagesTest, LongHaulDeliveryTakesOnlyTheRowsNotYetDirect)
{
    env.Grant("rz_distribution_direct_set");
    auto page = Open<CRZTMSDistributionFeeMgSubDlg>(kFeeRows);
    CMyListCtrl* grid = page->GetMainListControl();
    // Both rows are checked, but PS2612170003 is already direct, so the request must hold
    // PS2612170002 alone, whose id is 78002.
    grid->SetCheck(RowOf(*page, "PS2612170002"), 0, 1);
    grid->SetCheck(RowOf(*page, "PS2612170003"), 0, 1);
    page->UpdateButtons();
    page->OnCommandId(0, 1626);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/setRZDistributionDirect").empty(); }, 10000));
    const auto sent = LastSent("/api/setRZDistributionDirect");
    const CAPPParamItem* items = sent->FindChild("items");
    ASSERT_EQ(items->children.size(), 1u);
    EXPECT_EQ(items->children[0]->GetChildValue("id"), "78002");
    EXPECT_EQ(items->children[0]->GetChildValue("is_direct"), "1");
}

TEST_F(DistributionFeePagesTest, TheRowMenuFollowsTheCurrentRowAndTheDirectRight)
{
    // Commands 32884 and 33091 swap with the row's direct state, and both go grey without the
    // right. The verify pair reads the same in all three cases, which shows that the direct right
    // does not touch it.
    const struct {
        bool right;
        const char* current;
        std::map<UINT, std::string> states;
    } cases[] = {
        {true,
         "PS2612170001",
         {{32884, "on"}, {33091, "grey"}, {kCmdMenuVerify, "on"}, {kCmdMenuUnverify, "grey"}}},
        {true,
         "PS2612170003",
         {{32884, "grey"}, {33091, "on"}, {kCmdMenuVerify, "on"}, {kCmdMenuUnverify, "grey"}}},
        {false,
         "PS2612170001",
         {{32884, "grey"}, {33091, "grey"}, {kCmdMenuVerify, "on"}, {kCmdMenuUnverify, "grey"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + (c.right ? " with right" : ""));
        // Rights add up across Grant calls, so the list is emptied first; otherwise the last case
        // would still hold the right of the one before.
        env.rights.children.clear();
        if (c.right)
            env.Grant("rz_distribution_direct_set");
        auto page = Open<CRZTMSDistributionFeeMgSubDlg>(kFeeRows);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(RowOf(*page, c.current)));
        // Lets the page handle the selection change before the menu is built from the current row.
        platform::test::ProcessEvents();
        CMenu menu;
        ASSERT_TRUE(page->BuildRowMenu(menu));
        CMenu* popup = menu.GetSubMenu(0);
        for (const auto& [id, state] : c.states)
            EXPECT_EQ((popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on", state) << id;
        menu.DestroyMenu();
        page->DestroyWindow();
    }
}

TEST_F(DistributionFeePagesTest, TheDistributionListOpensClosedForTypingAndSavesWhatFeeEntryMarked)
{
    env.Grant("rz_distribution_fee_update");
    auto page = Open<CRZTMSDistributionMgSubDlg>(6);
    // The closing quote belongs to the match: it tells this list's "fee" from the fee list's
    // "fee|s_fee".
    EXPECT_NE(fake.CallsTo("/api/queryRZDistributionList").back().json.find(R"("rz_query_type":"fee")"),
              std::string::npos);
    CControlItem* list = page->FindItem(CRZTMSDistributionMgSubDlg::kList);
    ASSERT_NE(list, nullptr);
    // Fee entry switches this bit: clear on opening, set after 1360, and clear again once 1361 has
    // saved.
    EXPECT_EQ(list->state & 0x4, 0u);
    page->OnCommandId(0, 1360);
    EXPECT_NE(list->state & 0x4, 0u);
    // The page's default columns hold no "r_" column; a committed edit marks its row all the same
    // (a row not yet verified: the service keeps a verified fee as it is).
    const int row = RowOf(*page, "HZ2612170023");
    // Emptied first, so that the "1" read afterwards can only come from OnListRowChanged.
    page->GetMainListControl()->GetItemData(row)->SetValue("is_dirty", "");
    page->OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(1, row));
    EXPECT_EQ(page->GetMainListControl()->GetItemData(row)->GetValue("is_dirty"), "1");
    page->OnCommandId(0, 1361);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/updateRZDistributionFee").empty(); }, 10000));
    const auto sent = LastSent("/api/updateRZDistributionFee");
    ASSERT_EQ(sent->FindChild("items")->children.size(), 1u);
    EXPECT_EQ(sent->FindChild("items")->children[0]->GetChildValue("id"), "79003");
    EXPECT_EQ(list->state & 0x4, 0u);
}

TEST_F(DistributionFeePagesTest, TheFeeOfAWaybillIsReadOnlyAndAskedForEachTime)
{
    // Two rounds with the same waybill: the service must have been asked once after the first and
    // twice after the second, so an answer kept from the first round would fail the count.
    for (int run = 0; run < 2; ++run) {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 450;
        args.height = 600;
        args.SetField("shipping_order_id", "64002");
        args.SetField("department_id", "7");
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZTMSDistributionInfoDlg", args);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The number appears only when the answer has filled the table, so the fields are read
        // after this wait.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return dialog->GetItemValue(CRZTMSDistributionInfoDlg::kTable, "number") == "HZ2612160022";
            },
            10000));
        EXPECT_EQ(dialog->GetItemValue(CRZTMSDistributionInfoDlg::kTable, "r_total_fee"), "63");
        for (const char* field : {"number", "r_total_fee", "r_remark", "r_unloading_fee", "r_damaged_fee"}) {
            const CControlItem* item = dialog->FindItemIn(CRZTMSDistributionInfoDlg::kTable, field);
            ASSERT_NE(item, nullptr) << field;
            // The read-only bit is checked on text and charge fields alike; the field name in the
            // message tells which one lacks it.
            EXPECT_NE(item->fmt & 0x200u, 0u) << field;
        }
        EXPECT_EQ(fake.CallsTo("/api/queryRZDistribution").size(), static_cast<size_t>(run + 1));
        const std::string sent = fake.CallsTo("/api/queryRZDistribution").back().json;
        EXPECT_NE(sent.find(R"("shipping_order_id":"64002")"), std::string::npos) << sent;
        dialog->DestroyWindow();
    }
}

// A command reaches the page from its button, a key or a post: without the right that builds the
// button it runs nothing, whichever way it comes.
TEST_F(DistributionFeePagesTest, ACommandWithoutTheRightOfItsButtonRunsNothing)
{
    const struct {
        int command;
        const char* path; // null: fee entry, which sends nothing when it starts
    } cases[] = {{kCmdEnterFees, nullptr},
                 {kCmdVerify, "/api/verifyRZDistribution"},
                 {kCmdSetDirectDelivery, "/api/setRZDistributionDirect"}};
    auto page = Open<CRZTMSDistributionFeeMgSubDlg>(kFeeRows);
    CMyListCtrl* grid = page->GetMainListControl();
    // The row is both checked and current, so a command that does nothing cannot be excused by
    // having no row to work on.
    grid->SetCheck(RowOf(*page, "PS2612170002"), 0, 1);
    grid->SetCurSel(grid->GetRowIndex(RowOf(*page, "PS2612170002")));
    page->UpdateButtons();
    int shown = 0;
    // One answer per command, each pressing OK: a box that wrongly opens is counted and closed
    // instead of blocking the test, and OK lets any request behind it go out and be caught too.
    for (int i = 0; i < 3; ++i)
        platform::test::PushModalAction([&shown](HWND box) {
            ++shown;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        page->OnCommandId(0, c.command);
        EXPECT_TRUE(WaitUntilDone());
        if (c.path != nullptr) {
            EXPECT_TRUE(fake.CallsTo(c.path).empty());
        }
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(page->m_feeEntryMode, 0);
    // The distribution list keeps its fee entry to the same right.
    auto list = Open<CRZTMSDistributionMgSubDlg>(6);
    list->OnCommandId(0, kCmdEnterFees);
    EXPECT_EQ(list->m_feeEntryMode, 0);
    // The list was opened before this grant and is not opened again, so the right is looked up
    // when the command runs, not remembered from the opening.
    env.Grant("rz_distribution_fee_update");
    list->OnCommandId(0, kCmdEnterFees);
    EXPECT_EQ(list->m_feeEntryMode, 1);
}

} // namespace
