// Pages a new user meets, read at both screen sizes with the largest 字体大小 and at the narrow one
// with the smallest: the statement's waybill picker shows the captions of its two lists and its
// headers whole; 门卫放行's query bar shows 司机电话 whole; 进出库单核销 captions every box of its
// query bar and shows its dates whole. And 字体大小 大 saved in 个人信息 widens the columns of a list already
// open as a list built after it. 入库明细 shows a line's 单据类型 by its word.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/GridHeaderReading.h"
#include "tests/walkthrough/PageFaults.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/core/Session.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace new_user_pages_layout_walk
{

struct ScreenCase {
    int width;
    int height;
    int fontSetting; // 字体大小 of the login: 0 小, 2 大
};

std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += "[" + platform::GbkToUtf8String(text) + "]";
    return all;
}

std::string SizeName(const ScreenCase& screen)
{
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) +
           (screen.fontSetting == 0 ? "-small-font" : "");
}

// The faults a user sees on the page that shows the grid, from its query bar down.
std::vector<std::string> FaultsOfPage(Walkthrough& w, HWND grid)
{
    const RECT page = WindowRectOf(w, GetParent(grid));
    return page_faults::PageFaults(w, w.Root(grid), page.top);
}

// Every date box of the page shows its whole date, clear of its drop arrow: each box is found by
// the year it shows first.
void ExpectDateBoxesWhole(Walkthrough& w, HWND root, const std::string& page)
{
    std::vector<HWND> boxes;
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == root && s.text.size() == 4 && s.text.rfind("20", 0) == 0 &&
            std::find(boxes.begin(), boxes.end(), s.window) == boxes.end())
            boxes.push_back(s.window);
    EXPECT_FALSE(boxes.empty()) << "no date box on " << page;
    for (HWND box : boxes) {
        RECT client{};
        GetClientRect(box, &client);
        // The drop arrow's width at the box's right end.
        const int arrowLeft = client.right - 17;
        std::string shown;
        for (const platform::test::DrawnText& piece : platform::test::DrawnTexts(box)) {
            shown += piece.text;
            EXPECT_FALSE(piece.cut) << page << ": cut " << piece.text << " of " << shown;
            EXPECT_LE(piece.box.right, arrowLeft) << page << ": under the arrow " << piece.text;
        }
        EXPECT_GE(shown.size(), std::string("2026-12-31").size()) << page << ": " << shown;
    }
}

// The screen size is the process's: one case per test.
class NewUserPagesAtEachSize : public ::testing::TestWithParam<ScreenCase>
{
};

// Shows: 选择运单 at the largest and smallest font shows 待选运单: and 已选运单: and its headers whole
TEST_P(NewUserPagesAtEachSize, TheWaybillPickerCaptionsBothListsAndShowsItsHeadersWhole)
{
    const ScreenCase screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Service().SetLoginFontSize(screen.fontSetting);
    walk.Run([&](Walkthrough& w) {
        HWND editor = statement_walk_steps::OpenNewStatementForm(w);
        ASSERT_NE(editor, nullptr);
        w.TypeIntoBox(EditBoxBeside(w, editor, "客户名称:"), "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("选择运单");
        HWND source = w.Grid("货物名称", picker);
        ASSERT_NE(source, nullptr);
        ExpectIdle(w, source);
        for (const char* caption : {"待选运单:", "已选运单:"}) {
            const Spot shown = w.Expect(caption, picker);
            // Left of the move and layout buttons, on the band above its list.
            EXPECT_LT(shown.box.right, WindowRectOf(w, picker).left + screen.width / 3)
                << platform::GbkToUtf8String(caption);
        }
        EXPECT_LT(w.Expect("待选运单:", picker).box.bottom, WindowRectOf(w, source).top + 1);
        EXPECT_EQ(Joined(grid_header::CutCaptions(w, source)), "") << "headers cut at " << SizeName(screen);
        // Below the title band, whose close button the title's own box meets.
        EXPECT_EQ(Joined(page_faults::PageFaults(w, picker, w.Expect("选择运单", picker).box.bottom)), "");
        w.SavePng(picker, "new-user-waybill-picker-" + SizeName(screen));
    });
}

// Shows: 门卫放行 at the largest and smallest font shows 司机电话: whole; 进出库单核销 captions its 单号 box
TEST_P(NewUserPagesAtEachSize, TheGateAndTheWarehouseOrderWriteOffCaptionTheirQueryBoxesWhole)
{
    const ScreenCase screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Service().SetLoginFontSize(screen.fontSetting);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "门卫放行");
        HWND gate = w.Grid("CK2612270001");
        ASSERT_NE(gate, nullptr);
        ExpectIdle(w, gate);
        walk_picture::ExpectTextWhole(w, w.Root(gate), "司机电话:");
        EXPECT_EQ(Joined(FaultsOfPage(w, gate)), "") << "门卫放行 at " << SizeName(screen);
        w.SavePng(w.Root(gate), "new-user-gate-" + SizeName(screen));
    });
    walk.Run([&](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "进出库单核销");
        HWND orders = w.Grid("杭州恒达纺织有限公司");
        ASSERT_NE(orders, nullptr);
        ExpectIdle(w, orders);
        // The order's number box is captioned on its left, on its line.
        const Spot caption = w.Expect("单号:", w.Root(orders));
        const Spot box = EditBoxBeside(w, w.Root(orders), "单号:");
        EXPECT_GE(box.box.left, caption.box.right - 2);
        ExpectDateBoxesWhole(w, w.Root(orders), "进出库单核销 at " + SizeName(screen));
        EXPECT_EQ(Joined(FaultsOfPage(w, orders)), "") << "进出库单核销 at " << SizeName(screen);
        w.SavePng(w.Root(orders), "new-user-wms-order-write-off-" + SizeName(screen));
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, NewUserPagesAtEachSize,
                         ::testing::Values(ScreenCase{1366, 768, 2}, ScreenCase{1600, 900, 2},
                                           ScreenCase{1366, 768, 0}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return "At" + std::to_string(info.param.width) +
                                    (info.param.fontSetting == 0 ? "WithTheSmallFont" : "");
                         });

// Clicks the page's tab on the tab strip (the band of the menu tab "三").
void ClickPageTab(Walkthrough& w, const std::string& title)
{
    const Spot menuTab = w.Expect("三");
    for (const Spot& s : w.Texts()) {
        const LONG middle = (s.box.top + s.box.bottom) / 2;
        if (s.text == title && middle >= menuTab.box.top && middle < menuTab.box.bottom) {
            w.ClickAt(s.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no tab " << platform::GbkToUtf8String(title);
}

// Shows: 字体大小 大 saved in 个人信息 widens the columns of 运单管理 already open; its headers read whole
TEST(NewUserFontSizeWalk, ALargerFontSizeWidensTheColumnsOfAListAlreadyOpen)
{
    Walkthrough walk(1600, 900);
    walk.Service().SetLoginFontSize(0);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(w.WaitUntil([] { return theSession != nullptr && theSession->fontSize == 0; }));
        const std::vector<int> before = grid_header::ColumnWidths(w, grid);
        ASSERT_GT(before.size(), 5u);
        w.MarkCalls();
        OpenFarTile(w, "个人信息");
        (void)w.ExpectCall("/api/queryMe");
        HWND page = w.Root(w.Expect("字体大小:").window);
        w.ChooseFromDropDown(page, "字体大小:", "大");
        w.MarkCalls();
        w.Click("保存", page);
        (void)w.ExpectCall("/api/updateMe");
        DismissNotice(w, "保存信息成功!");
        ClickPageTab(w, "运单管理");
        ASSERT_TRUE(w.WaitUntil([] { return theSession != nullptr && theSession->fontSize == 2; }));
        // As wide as the list built under 大 makes them: a fifth wider than under 小.
        const std::vector<int> after = grid_header::ColumnWidths(w, grid);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_GE(after[i], static_cast<int>(before[i] * 1.2 + 0.5) - 1) << "column " << i;
        ExpectIdle(w, grid);
        EXPECT_EQ(Joined(grid_header::CutCaptions(w, grid)), "");
        w.SavePng(w.Root(grid), "new-user-waybills-after-larger-font");
    });
}

// Shows: 库存管理's 入库明细 shows a line's 单据类型 by its word (直接上下架), not its code D
TEST(NewUserCodeWordsWalk, TheStockInLinesShowTheirBillTypeByItsWord)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        ASSERT_NE(w.Grid("DQ-2201"), nullptr);
        w.Click("入库明细");
        HWND lines = w.Grid("RK2612050002");
        ASSERT_NE(lines, nullptr);
        ExpectIdle(w, lines);
        // The column stands right of the first screen: the grid is panned until it shows.
        for (int page = 0; page < 6 && !w.Find("单据类型", lines); ++page)
            ASSERT_TRUE(w.PanGrid(lines));
        const std::vector<GridRow> rows = w.Rows(lines);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, lines, rows.front(), "单据类型").text),
                  platform::GbkToUtf8String("直接上下架"));
        w.SavePng(w.Root(lines), "new-user-stock-in-lines-bill-type");
    });
}

} // namespace new_user_pages_layout_walk
