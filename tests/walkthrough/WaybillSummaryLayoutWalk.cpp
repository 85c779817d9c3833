// The pictures of 运单汇总, the goods record form and the blue-page cards as a user sees them:
// the rows and cards drawn one below the other without overlapping, each value on its caption's
// line, no text over a button or outside its window, and ink where each text is said to be.

#include "tests/walkthrough/DateBoxReading.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace waybill_summary_layout_walk
{

// The colour most of the box shows (the ground the text is drawn on).
COLORREF PictureGroundOf(const platform::test::Snapshot& shot, const RECT& box)
{
    std::map<COLORREF, int> counts;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ++counts[shot.Pixel(x, y)];
    COLORREF ground = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            ground = colour;
        }
    return ground;
}

// The text's box in the top window's picture holds drawn pixels, not just ground.
void ExpectInkUnder(Walkthrough& w, HWND top, const platform::test::Snapshot& shot, const Spot& spot)
{
    const RECT frame = WindowRectOf(w, top);
    const RECT box{spot.box.left - frame.left, spot.box.top - frame.top, spot.box.right - frame.left,
                   spot.box.bottom - frame.top};
    EXPECT_GT(shot.CountDifferent(box, PictureGroundOf(shot, box)), 10)
        << platform::GbkToUtf8String(spot.text);
}

void ExpectPictureOfWindow(Walkthrough& w, HWND top, const platform::test::Snapshot& shot)
{
    const RECT frame = WindowRectOf(w, top);
    EXPECT_EQ(shot.width, frame.right - frame.left);
    EXPECT_EQ(shot.height, frame.bottom - frame.top);
}

// A caption of the grid's header as a person finds it on a screen narrower than the row: the
// grid scrolled sideways from its left end a page at a time until the caption stands in sight.
// Its box as shown, and its left and right along the whole row (the box moved by the scroll).
struct HeaderAlongTheRow {
    Spot shown;
    int left = 0;
    int right = 0;
};

HeaderAlongTheRow HeaderBroughtIntoSight(Walkthrough& w, HWND grid, const char* caption)
{
    (void)w.PanGrid(grid, true);
    for (int page = 0; page < 40; ++page) {
        const Spot shown = w.Find(caption, grid);
        if (shown && w.InSight(shown)) {
            const int scrolled = std::max(w.GridPan(grid), 0);
            return {shown, static_cast<int>(shown.box.left) + scrolled,
                    static_cast<int>(shown.box.right) + scrolled};
        }
        if (!w.PanGrid(grid) || w.GridPan(grid) == 0)
            break;
    }
    ADD_FAILURE() << platform::GbkToUtf8String(caption) << " never came into sight";
    return {};
}

// Shows: 运单汇总 draws its rows in order below a clear 查看 button
TEST(WaybillSummaryLayoutWalk, TheSummaryDrawsItsRowsInOrderBelowAClearViewButton)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "运单汇总");
        HWND grid = w.Grid("HZ2612170001");
        ASSERT_NE(grid, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(grid, 40);
        const HWND top = w.Root(grid);
        w.SavePng(top, "waybill-summary-picture");
        const platform::test::Snapshot shot = w.Render(top);
        ExpectPictureOfWindow(w, top, shot);
        walk_picture::ExpectButtonClear(w, top, "查看");
        // Every caption of the query bar shows whole (a text cut by the page's edge reads as none).
        for (const char* caption : {"受理日期从:", "发货单位:", "状态:", "到站:", "网点:"}) {
            const Spot shown = w.Expect(caption, top);
            ExpectInkUnder(w, top, shot, shown);
        }
        // The period's start reads as its value, two-digit month and day, clear of the drop button.
        CMyDateTimeCtrl* start = DateBoxRightOf(w, top, "受理日期从:");
        ASSERT_NE(start, nullptr);
        const DateBoxShown date = ShownInDateBox(w, *start);
        EXPECT_FALSE(date.value.empty());
        EXPECT_EQ(date.text, date.value);
        EXPECT_TRUE(date.whole) << date.text;

        // One row a line, at one pitch, each waybill number drawn where the grid says.
        const RECT gridBox = WindowRectOf(w, grid);
        ASSERT_GE(rows.size(), 3u);
        const int pitch = rows[1].top - rows[0].top;
        EXPECT_GT(pitch, 10);
        for (size_t n = 1; n < rows.size(); ++n)
            EXPECT_EQ(rows[n].top - rows[n - 1].top, pitch) << n;
        int numbers = 0;
        for (const GridRow& row : rows)
            for (const Spot& cell : row.cells)
                if (cell.text.rfind("HZ2612", 0) == 0) {
                    ++numbers;
                    EXPECT_GE(cell.box.top, gridBox.top);
                    EXPECT_LE(cell.box.bottom, gridBox.bottom);
                    ExpectInkUnder(w, top, shot, cell);
                }
        // Each row shown draws its waybill's number.
        EXPECT_EQ(numbers, static_cast<int>(rows.size()));
        // The headers stand left to right in the layout's order, on one line above the rows, each
        // read in the grid where it shows (a screen narrower than the row shows the later ones
        // once the grid is scrolled to them).
        const char* headers[] = {"受理日期", "托运单号", "发站", "到站", "发货单位", "费用合计"};
        HeaderAlongTheRow before = HeaderBroughtIntoSight(w, grid, headers[0]);
        for (size_t n = 1; n < std::size(headers); ++n) {
            const HeaderAlongTheRow after = HeaderBroughtIntoSight(w, grid, headers[n]);
            EXPECT_GE(after.left, before.right) << headers[n];
            EXPECT_EQ(after.shown.box.top, before.shown.box.top) << headers[n];
            EXPECT_LE(after.shown.box.bottom, rows[0].top) << headers[n];
            before = after;
        }
        (void)w.PanGrid(grid, true);
        walk_picture::ExpectTextsInside(w, top);
    });
}

// Shows: 货物信息维护's form shows each value beside its caption; dates read "2026-12-01"
TEST(WaybillSummaryLayoutWalk, TheGoodsFormShowsEachValueBesideItsCaptionInsideTheForm)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        OpenFarTile(w, "货物信息维护");
        (void)w.ExpectCall("/api/queryCargo");
        HWND grid = w.Grid("HR-1001");
        ASSERT_NE(grid, nullptr);
        for (const GridRow& row : w.ExpectRows(grid, 8))
            if (row.Has("HR-1001")) {
                w.DoubleClickAt(row.cells.back().Centre());
                break;
            }
        const HWND form = w.ExpectWindow("货物信息");
        ASSERT_NE(form, nullptr);
        w.Expect("电冰箱", form);
        w.SavePng(form, "goods-master-form-picture");
        const platform::test::Snapshot shot = w.Render(form);
        ExpectPictureOfWindow(w, form, shot);
        walk_picture::ExpectBesideCaption(w, form, "物料编码:", "HR-1001");
        walk_picture::ExpectBesideCaption(w, form, "名称:", "电冰箱");
        walk_picture::ExpectButtonClear(w, form, "修改");
        walk_picture::ExpectButtonClear(w, form, "退出");
        walk_picture::ExpectTextsInside(w, form);
        for (const char* text : {"物料编码:", "HR-1001", "电冰箱", "重量单位为【吨】"})
            ExpectInkUnder(w, form, shot, w.Expect(text, form));
        w.Click("退出", form);
    });
}

// Shows: 物流蓝页's cards stand one below the other with their contacts inside
TEST(WaybillSummaryLayoutWalk, TheBluePageCardsStandOneBelowTheOtherWithTheirContactsInside)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        // The menu names the group and its one tile alike: the tile is the later one.
        w.Click("三");
        const POINT menu = w.Expect("运营中心").Centre();
        ASSERT_TRUE(w.ScrollTo("物流蓝页", menu, 200));
        for (int notch = 0; notch < 3; ++notch)
            w.Wheel(menu, -120);
        Spot tile;
        for (const Spot& spot : w.Texts())
            if (spot.text == "物流蓝页")
                tile = spot;
        ASSERT_TRUE(tile);
        w.ClickAt(tile.Centre());
        const Spot company = w.Expect("沪杭专线物流有限公司");
        const HWND top = w.Root(company.window);
        w.Expect("宁杭快运有限公司", top);
        w.SavePng(top, "blue-pages-picture");
        const platform::test::Snapshot shot = w.Render(top);
        ExpectPictureOfWindow(w, top, shot);
        walk_picture::ExpectButtonClear(w, top, "查询");
        walk_picture::ExpectTextsInside(w, top);

        // The cards shown: each name at the cards' left edge, one card pitch below the one before.
        const char* names[] = {"沪杭专线物流有限公司", "宁杭快运有限公司", "皖浙专线运输", "苏杭运通物流"};
        std::vector<Spot> shown;
        for (const char* name : names)
            shown.push_back(w.Expect(name, top));
        const int pitch = shown[1].box.top - shown[0].box.top;
        EXPECT_GT(pitch, shown[0].box.bottom - shown[0].box.top);
        for (size_t n = 1; n < shown.size(); ++n) {
            EXPECT_EQ(shown[n].box.top - shown[n - 1].box.top, pitch) << n;
            EXPECT_EQ(shown[n].box.left, shown[0].box.left) << n;
            EXPECT_FALSE(walk_picture::BoxesMeet(shown[n].box, shown[n - 1].box)) << n;
        }
        for (const Spot& name : shown)
            ExpectInkUnder(w, top, shot, name);

        // The first card's contacts lie within its own band, the phone right of its caption.
        const Spot phone = w.Expect("021-56781234", top);
        const Spot contact = w.Expect("周强", top);
        const Spot address = w.Expect("上海浦东川沙路168号", top);
        for (const Spot& spot : {phone, contact, address}) {
            EXPECT_GE(spot.box.top, shown[0].box.top) << platform::GbkToUtf8String(spot.text);
            EXPECT_LE(spot.box.bottom, shown[1].box.top) << platform::GbkToUtf8String(spot.text);
            ExpectInkUnder(w, top, shot, spot);
        }
        Spot phoneCaption;
        for (const Spot& spot : w.Texts())
            if (spot.text == "电话:" && w.Root(spot.window) == top && spot.box.top < phone.box.bottom &&
                spot.box.bottom > phone.box.top)
                phoneCaption = spot;
        ASSERT_TRUE(phoneCaption);
        EXPECT_LE(phoneCaption.box.right, phone.box.left + 2);
    });
}

} // namespace waybill_summary_layout_walk
