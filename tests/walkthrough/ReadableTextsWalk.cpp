// What a clerk reads: coded values as words, whole waybill numbers and times, captions that
// stand out from their buttons, boxes where their owner is.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace
{

// The program sees a desktop screen (1600 x 900) instead of the offscreen default, so that the
// button bars show whole, as on a clerk's screen; a real display keeps its own size.
class DesktopScreen
{
  public:
    DesktopScreen() { UseWalkScreen(1600, 900); }
    DesktopScreen(const DesktopScreen&) = delete;
    DesktopScreen& operator=(const DesktopScreen&) = delete;
};

// The menu tab, then the tile, brought up with the wheel over the menu when it lies below.
HWND OpenPage(Walkthrough& w, const std::string& tile)
{
    const Spot tab = w.Expect("三");
    w.Click("三");
    const POINT menu{tab.box.left + 300, tab.box.bottom + 300};
    const HWND main = w.Root(tab.window);
    Spot spot = w.ScrollTo(tile, menu, 80);
    // A tile that just came up at the foot is brought a notch higher before it is clicked.
    if (spot && spot.box.bottom > WindowRectOf(w, main).bottom - 80) {
        w.Wheel(menu, -120);
        spot = w.Expect(tile);
    }
    if (spot)
        w.ClickAt(spot.Centre());
    return main;
}

// The contrast of a caption against its face, read off the picture: the face is the colour
// most of the button shows, the caption the colour that stands out from it the most.
double CaptionContrastOf(Walkthrough& w, const Spot& button)
{
    const HWND root = w.Root(button.window);
    const RECT top = WindowRectOf(w, root);
    const platform::test::Snapshot shot = w.Render(root);
    std::map<COLORREF, int> counts;
    // Two pixels in from the edge: the rounded corners show the outer colour.
    for (int y = button.box.top + 2; y < button.box.bottom - 2; ++y)
        for (int x = button.box.left + 2; x < button.box.right - 2; ++x)
            ++counts[shot.Pixel(x - top.left, y - top.top)];
    if (counts.empty())
        return 0;
    const auto face = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto luminance = [](COLORREF c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
               0.0722 * channel(GetBValue(c));
    };
    const double faceLight = luminance(face->first);
    double best = 1;
    for (const auto& [colour, count] : counts) {
        const double light = luminance(colour);
        best = std::max(best, (std::max(light, faceLight) + 0.05) / (std::min(light, faceLight) + 0.05));
    }
    return best;
}

void ExpectReadableCaptions(Walkthrough& w, const std::vector<std::string>& captions)
{
    for (const std::string& caption : captions) {
        const Spot spot = w.Expect(caption);
        if (!spot)
            continue;
        EXPECT_GE(CaptionContrastOf(w, spot), 4.5) << platform::GbkToUtf8String(caption);
    }
}

// Every text the grid's data rows show.
std::set<std::string> RowTexts(Walkthrough& w, HWND grid)
{
    std::set<std::string> texts;
    for (const GridRow& row : w.Rows(grid))
        for (const Spot& cell : row.cells)
            texts.insert(cell.text);
    return texts;
}

// Every text the grid's data rows show to a person who scrolls the grid sideways from its left
// end to its right one: on a screen narrower than the row the later columns show only then. The
// grid is left at its left end.
std::set<std::string> RowTextsScrolledThrough(Walkthrough& w, HWND grid)
{
    (void)w.PanGrid(grid, true);
    std::set<std::string> texts = RowTexts(w, grid);
    for (int page = 0; page < 40 && w.PanGrid(grid) && w.GridPan(grid) != 0; ++page) {
        const std::set<std::string> more = RowTexts(w, grid);
        texts.insert(more.begin(), more.end());
    }
    (void)w.PanGrid(grid, true);
    return texts;
}

void ExpectWordsNotCodes(Walkthrough& w, HWND grid, const std::vector<std::string>& codes,
                         const std::vector<std::string>& words)
{
    const std::set<std::string> shown = RowTextsScrolledThrough(w, grid);
    for (const std::string& code : codes)
        EXPECT_EQ(shown.count(code), 0u) << "the grid shows the code " << code;
    for (const std::string& word : words)
        EXPECT_EQ(shown.count(word), 1u) << "the grid does not show " << platform::GbkToUtf8String(word);
}

// The data-row texts of the grid that are clipped or shortened where they are drawn.
std::vector<std::string> CutTexts(Walkthrough& w, HWND grid)
{
    const std::set<std::string> rows = RowTexts(w, grid);
    std::vector<std::string> cut;
    w.WaitUntil([&] {
        for (const platform::test::DrawnText& t : platform::test::DrawnTexts(grid))
            if (t.cut && rows.count(t.text) != 0)
                cut.push_back(t.text);
        return true;
    });
    return cut;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The buttons stand in the list's caption row, by its layout button 调整界面, and clear of the
// boxes given (the query row's buttons, the form's fields).
void ExpectInCaptionRow(Walkthrough& w, HWND window, const std::vector<std::string>& captions,
                        const std::vector<Spot>& clearOf)
{
    const Spot row = w.Expect("调整界面", window);
    for (const std::string& caption : captions) {
        const Spot button = w.Expect(caption, window);
        if (!button || !row)
            continue;
        EXPECT_NEAR(button.Centre().y, row.Centre().y, 3) << platform::GbkToUtf8String(caption);
        for (const Spot& other : clearOf)
            EXPECT_FALSE(Overlap(button.box, other.box))
                << platform::GbkToUtf8String(caption) << " over " << platform::GbkToUtf8String(other.text);
    }
}

// Shows: 运单管理 shows states as words, numbers and times whole, and readable buttons (4.5:1)
TEST(ReadableTextsWalk, WaybillListShowsStatesAsWordsWholeNumbersAndReadableButtons)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const HWND main = OpenPage(w, "运单管理");
        const HWND grid = w.Grid("托运单号");
        w.ExpectRows(grid, 12);
        // The sample's states, each by the word the start-up constants give it.
        ExpectWordsNotCodes(
            w, grid, {"waiting", "waiting_pickup", "waiting_accept", "cancelled", "rejected", "served"},
            {"待发运", "待提货", "待受理", "已取消", "已拒绝", "已送达"});
        // Waybill numbers and times show whole, first letter and seconds included.
        const std::set<std::string> shown = RowTexts(w, grid);
        EXPECT_EQ(shown.count("HZ2612170001"), 1u);
        EXPECT_EQ(shown.count("2026-12-17 08:10:00"), 1u);
        EXPECT_EQ(Joined(CutTexts(w, grid)), "");
        ExpectReadableCaptions(
            w, {"开单", "作废", "删除", "运单操作", "零担", "设置状态", "调整界面", "锁定界面"});
        w.SavePng(main, "readable-waybills");
    });
}

// Shows: 回单管理 shows receipt states as words and readable buttons
TEST(ReadableTextsWalk, ReceiptListShowsReceiptStatesAsWordsAndReadableButtons)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const HWND main = OpenPage(w, "回单管理");
        const HWND grid = w.Grid("回单状态");
        w.ExpectRows(grid, 8);
        ExpectWordsNotCodes(w, grid, {"waiting", "signed", "handin", "sent", "recved", "returned"},
                            {"待签收", "已签收", "已交回", "已发出", "已收回", "已返厂"});
        EXPECT_EQ(Joined(CutTexts(w, grid)), "");
        ExpectReadableCaptions(w, {"回单来源", "回单上传", "打印", "导出EXCEL"});
        w.SavePng(main, "readable-receipts");
    });
}

// Shows: 客户对账 and a statement's detail show states, periods, amounts and line kinds as words
TEST(ReadableTextsWalk, StatementListShowsStatementStatesAsWords)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        const HWND main = OpenPage(w, "客户对账");
        const HWND grid = w.Grid("对账单号");
        w.ExpectRows(grid, 8);
        ExpectWordsNotCodes(w, grid, {"waiting", "verified", "done", "reject", "approved", "w_approve"},
                            {"待审核", "已审核", "已对账", "已驳回", "已审批", "待审批"});
        EXPECT_EQ(Joined(CutTexts(w, grid)), "");
        // The period, the amount and the count the service sends, in the list ...
        w.ExpectInRow(grid, 2, "2026-11-01至2026-11-30");
        w.ExpectInRow(grid, 2, "1612.5");
        w.ExpectInRow(grid, 2, "6");
        w.SavePng(main, "readable-statements");
        // ... and in the statement's own header.
        w.DoubleClickAt(w.Rows(grid)[2].cells[3].Centre());
        HWND detail = w.Root(w.Expect("应收待核:").window);
        // The header's boxes fill when the statement's reply comes, after the window shows.
        std::set<std::string> boxes;
        const bool filled = w.WaitFor([&] {
            boxes.clear();
            for (const Spot& box : w.EditBoxes(detail))
                boxes.insert(box.text);
            return boxes.count("1612.5") == 1;
        });
        EXPECT_TRUE(filled);
        // Receivable, written off, still open.
        for (const char* amount : {"1612.5", "600", "1012.5"})
            EXPECT_EQ(boxes.count(amount), 1u) << amount << " in " << Joined({boxes.begin(), boxes.end()});
        w.Click("退出", detail);
        w.ExpectGone("客户对账单【KD2026120003】");
        // The lines of the statement that holds them: order kind and business type as words.
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "KD2026120001")].cells[3].Centre());
        detail = w.Root(w.Expect("客户对账单【KD2026120001】").window);
        const HWND lines = w.Grid("订单单号", detail);
        w.ExpectRows(lines, 12);
        ExpectWordsNotCodes(w, lines, {"normal", "LTL"}, {"普通订单", "零担"});
        w.SavePng(detail, "readable-statement-detail");
    });
}

// Shows: 货损记录 shows states, processing and order kinds as words
TEST(ReadableTextsWalk, DamageRecordsShowStatesProcessingAndOrderKindsAsWords)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        const HWND main = OpenPage(w, "货损记录");
        const HWND grid = w.Grid("托运单号");
        w.ExpectRows(grid, 3);
        ExpectWordsNotCodes(
            w, grid, {"waiting", "verified", "done", "repair", "back", "claim", "transport", "transfer"},
            {"待审核", "已审核", "已处理", "修复反仓", "返厂", "理赔", "干线运输", "中转"});
        w.SavePng(main, "readable-damages");
    });
}

// Shows: 客户合同 and a contract show words and never "null"
TEST(ReadableTextsWalk, ContractsShowWordsAndNoNull)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        const HWND main = OpenPage(w, "客户合同");
        const HWND grid = w.Grid("项目名称");
        // The contracts in force.
        w.ExpectRows(grid, 2);
        EXPECT_EQ(RowTexts(w, grid).count("null"), 0u);
        ExpectWordsNotCodes(w, grid, {"distribution", "trunk", "milk_run"}, {"城市配送"});
        EXPECT_EQ(Joined(CutTexts(w, grid)), "");
        ExpectReadableCaptions(w, {"新建", "提交", "模版管理", "EXCEL导入", "导出EXCEL"});
        w.SavePng(main, "readable-contracts");
        // A contract with its part items.
        w.DoubleClickAt(w.Rows(grid)[0].cells[1].Centre());
        const HWND contract = w.Root(w.Expect("油价联动").window);
        const HWND items = w.Grid("零件号");
        w.ExpectRows(items, 3);
        // The project kind as the word of its constant.
        w.Expect("城市配送", contract);
        EXPECT_FALSE(w.Find("distribution", contract));
        EXPECT_FALSE(w.Find("null", contract));
        ExpectReadableCaptions(w, {"油价联动", "导出EXCEL", "添加", "打印", "退出"});
        ExpectInCaptionRow(w, contract, {"模版管理", "EXCEL导入", "导出EXCEL"}, w.EditBoxes(contract));
        w.SavePng(contract, "readable-contract");
    });
}

// Shows: the home page's cards show their figures
TEST(ReadableTextsWalk, HomeCardsShowTheirFigures)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const HWND main = w.Root(w.Expect("首页").window);
        // The head office's counts of the store: waiting and travelling waybills, waybills and
        // transport orders whose write-off is outstanding.
        for (const char* figure : {"9", "3", "17", "7"})
            w.Expect(figure, main);
        w.SavePng(main, "readable-home");
    });
}

// Shows: the exit box opens centred on the main window
TEST(ReadableTextsWalk, TheExitBoxOpensCentredOnTheMainWindow)
{
    DesktopScreen desk;
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const HWND main = w.Root(w.Expect("首页").window);
        // The close box of the main window's title band.
        w.Click("×", main);
        const HWND box = w.ExpectWindow("警告");
        const RECT outer = WindowRectOf(w, main);
        const RECT inner = WindowRectOf(w, box);
        // Not at the owner's corner: centred on it, to a pixel of rounding.
        EXPECT_NEAR((inner.left + inner.right) / 2, (outer.left + outer.right) / 2, 1);
        EXPECT_NEAR((inner.top + inner.bottom) / 2, (outer.top + outer.bottom) / 2, 1);
        EXPECT_GT(inner.left, outer.left);
        EXPECT_GT(inner.top, outer.top);
        // Its words stand dark on the box's face, not in a black hole.
        const Spot words = w.Expect("选择【退出】，\n您将退出【岚舟物流云】！", box);
        if (words) {
            EXPECT_GE(CaptionContrastOf(w, words), 4.5);
        }
        w.SavePng(box, "readable-exit-box");
        w.Click("取消", box);
        w.ExpectGone("取消", box);
    });
}

} // namespace
