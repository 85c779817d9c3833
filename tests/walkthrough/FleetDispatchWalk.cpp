// 派车记录 of the fleet group: the fleet dispatch orders on the stand-in's sample fleet, one of
// them opened in the dispatch order editor beside the list, read as the service keeps it with its
// goods line, and printed as shown to a PDF.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/gdi/PaintDC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace fleet_dispatch_walk
{

// The fleet group's 派车记录 tile: the one on the row of 派车明细, which only that group has.
void OpenFleetDispatchTile(Walkthrough& w)
{
    w.Click("三");
    const POINT menu = w.Expect("运营中心").Centre();
    const Spot details = w.ScrollTo("派车明细", menu, 200);
    ASSERT_TRUE(details);
    for (int notch = 0; notch < 3; ++notch)
        w.Wheel(menu, -120);
    const Spot row = w.Expect("派车明细");
    for (const Spot& spot : w.Texts()) {
        if (spot.text == "派车记录" && std::abs(spot.Centre().y - row.Centre().y) < 8) {
            w.ClickAt(spot.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no 派车记录 tile beside 派车明细";
}

// The dispatch order as a person reads layout A: the heading centred over the form, values
// beside their captions, the tracking box's caption written downwards one character under
// another, and no text over a button.
void ExpectDispatchOrderPicture(Walkthrough& w, HWND order)
{
    const RECT frame = WindowRectOf(w, order);
    const Spot title = w.Expect("杭州总部【派车单】", order);
    EXPECT_LE(std::abs(title.Centre().x - (frame.left + frame.right) / 2), 20);
    walk_picture::ExpectBesideCaption(w, order, "发站:", "义乌");
    walk_picture::ExpectBesideCaption(w, order, "结算方式", "月结");
    walk_picture::ExpectBesideCaption(w, order, "营收合计", "5600");
    walk_picture::ExpectBesideCaption(w, order, "车牌", "浙G5T630");
    walk_picture::ExpectBesideCaption(w, order, "司机姓名", "周海涛");
    // The caption stands in one box, a character a line: far taller than wide, under 备注.
    const Spot remark = w.Expect("备注", order);
    const Spot downwards = w.Expect("运\n输\n跟\n踪", order);
    const int height = downwards.box.bottom - downwards.box.top;
    const int width = downwards.box.right - downwards.box.left;
    EXPECT_GE(height, 3 * width);
    EXPECT_GT(downwards.box.top, remark.box.bottom);
    EXPECT_LE(downwards.box.right, remark.box.right);
    for (const char* button :
         {"新建", "复制新建", "修改", "保存", "取消", "作废", "打印", "退出", "选项设置", "截屏"})
        walk_picture::ExpectButtonClear(w, order, button);
}

// Types into a cell in place: the first press selects the row, the second opens the editor.
void TypeDispatchClaimCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                           const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

// Shows: the fleet's 派车记录 opens an order in its editor with its goods and the branch in its heading
TEST(FleetDispatchWalk, TheFleetsOrdersAreListedAndOneOpensInItsEditor)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFleetDispatchTile(w);
        w.Expect("PC2612180001");
        HWND grid = w.Grid("PC2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        w.ExpectInRow(grid, RowOf(w, grid, "PC2612180002"), "杭州万家电器有限公司");
        w.Expect("派车记录:");
        w.SavePng(w.Root(grid), "fleet-dispatch-list");

        // Enter on an order: the editor beside the list, loaded by the order's id.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612150004")].cells.back().Centre());
        const FakeCall loaded = w.ExpectCall("/api/queryDispatch");
        EXPECT_NE(loaded.json.find("\"73006\""), std::string::npos) << loaded.json;
        const Spot caption = w.Expect("派车单信息－【PC2612150004】");
        HWND order = w.Root(caption.window);
        w.Expect("周海涛", order);
        // The order's goods line in its grid, and the department heading the form.
        w.Expect("小商品", order);
        w.Expect("杭州总部【派车单】", order);
        w.SavePng(order, "fleet-dispatch-order");
        ExpectDispatchOrderPicture(w, order);

        // 打印 prints the order as shown: the PDF printer asks where the file goes.
        w.Click("打印", order);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("dispatch.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        for (const char* shown : {"义乌市恒丰", "纸箱", "2026-12-15"})
            EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << platform::GbkToUtf8String(shown) << " not in " << text;
    });
}

// Shows: the fleet's 派车记录 row menu shows 查看 and saves a priced line with 费用录入
TEST(FleetDispatchWalk, TheRowMenuShowsTheOrdersRecordViewAndEntersItsExpenses)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFleetDispatchTile(w);
        w.Expect("PC2612170015");
        HWND grid = w.Grid("PC2612170015");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // 查看: the record view reads the order with its fees and receipt and shows three pages.
        w.MarkCalls();
        w.RightClick("PC2612170015", grid);
        w.ChooseMenuItem("√  查看");
        HWND view = w.Root(w.Expect("基本信息").window);
        w.Expect("费用信息", view);
        w.Expect("回单信息", view);
        const FakeCall read = w.ExpectCall("/api/queryDispatch");
        EXPECT_NE(read.json.find(R"("id":"73003")"), std::string::npos) << read.json;
        w.Expect("绍兴柯桥印染厂", view);
        w.SavePng(view, "fleet-dispatch-record-view");
        w.Click("×", view);
        w.ExpectGone("基本信息");

        // 费用录入: the claim in the dispatch mode, for this order's lines only. A priced line
        // goes out alone under the order, and the claim closes once the service took it.
        ExpectIdle(w, grid);
        w.RightClick("PC2612170015", grid);
        w.ChooseMenuItem("√  费用录入");
        HWND claim = w.Root(w.Expect("费用录入:").window);
        w.Expect("停车费", claim);
        HWND lines = w.Grid("停车费");
        ASSERT_NE(lines, nullptr);
        TypeDispatchClaimCell(w, lines, "停车费", "数量", "3");
        w.ExpectInRow(lines, RowOf(w, lines, "停车费"), "30");
        w.SavePng(claim, "fleet-dispatch-expenses");
        w.MarkCalls();
        w.Click("保存", claim);
        const FakeCall saved = w.ExpectCall("/api/insertExpense");
        EXPECT_NE(saved.json.find(R"("dispatch_id":"73003")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("amount":"30")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"1")"), std::string::npos) << saved.json;
        w.ExpectGone("费用录入:");
        EXPECT_TRUE(w.Service().CallsTo("/api/queryExpense").empty());
    });
}

// Shows: the fleet's dispatch orders list their goods lines
TEST(FleetDispatchWalk, TheGoodsLinesOfTheOrdersAreListed)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        w.Click("三");
        const POINT menu = w.Expect("运营中心").Centre();
        ASSERT_TRUE(w.ScrollTo("派车明细", menu, 200));
        for (int notch = 0; notch < 3; ++notch)
            w.Wheel(menu, -120);
        w.MarkCalls();
        w.Click("派车明细");
        const FakeCall query = w.ExpectCall("/api/queryDispatchGoods");
        EXPECT_NE(query.json.find("rz_query_type"), std::string::npos) << query.json;
        w.Expect("PC2612180001");
        HWND grid = w.Grid("PC2612180001");
        ASSERT_NE(grid, nullptr);
        w.Expect("纸箱", w.Root(grid));
        w.SavePng(w.Root(grid), "fleet-dispatch-goods");
    });
}

struct DispatchScreen {
    int width;
    int height;
    int fontSetting;
};

// Sixteen characters, the most the service keeps of a batch number, as its transport batches are
// numbered.
constexpr const char* kLongestBatch = "PCYS2612180002-1";

// The box showing this text holds it whole: the text, in the box's own font, is no wider than
// the box's inside. A box scrolls a longer text rather than cut it, so its drawing does not tell.
void ExpectBoxShowsWhole(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot shown = w.Expect(text, top);
    SIZE extent{};
    RECT inside{};
    (void)w.WaitUntil([&] {
        GetClientRect(shown.window, &inside);
        HDC dc = GetDC(shown.window);
        const HFONT font = reinterpret_cast<HFONT>(SendMessage(shown.window, WM_GETFONT, 0, 0));
        const HFONT before = SelectObject(dc, font);
        GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, before);
        ReleaseDC(shown.window, dc);
        return true;
    });
    // The box keeps two pixels of margin on either side of its text.
    EXPECT_LE(extent.cx, inside.right - inside.left - 4)
        << platform::GbkToUtf8String(text) << " is " << extent.cx << " px wide in a box of "
        << inside.right - inside.left;
}

class FleetDispatchOrderAt : public ::testing::TestWithParam<DispatchScreen>
{
};

// Shows: a dispatch order in layout A at 1366x768 and 1600x900, every font: no caption or value lies over another field's box (派车批次 clear of 承运商 and 派车时间, 运输跟踪 clear of 选项设置 and 截屏), a sixteen-character batch number and every text whole
TEST_P(FleetDispatchOrderAt, NoCaptionLiesOverAnotherFieldsBox)
{
    const DispatchScreen screen = GetParam();
    Walkthrough walk(screen.width, screen.height);
    walk.Service().SetLoginFontSize(screen.fontSetting);
    walk.Run([&screen](Walkthrough& w) {
        // A batch number as long as the service keeps: its box shows it whole.
        ASSERT_TRUE(w.Service().RecordStore().Update(
            kFleetDispatchRecords, "73006", FakeRecordStore::Record{{"batch_number", kLongestBatch}}));
        w.LogIn("fleetmgr");
        OpenFleetDispatchTile(w);
        HWND grid = w.Grid("PC2612180001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "PC2612150004")].cells.back().Centre());
        HWND order = w.Root(w.Expect("派车单信息－【PC2612150004】").window);
        w.Expect("周海涛", order);
        ExpectIdle(w, order);
        ASSERT_TRUE(w.WaitUntilDone());
        ExpectBoxShowsWhole(w, order, kLongestBatch);
        // The captions the fault put one over the other's box are there to be judged.
        for (const std::string caption : {"派车批次", "承运商"}) {
            bool shown = false;
            for (const Spot& s : w.Texts())
                shown = shown || (w.Root(s.window) == order && s.text.rfind(caption, 0) == 0);
            EXPECT_TRUE(shown) << platform::GbkToUtf8String(caption);
        }
        w.SavePng(order, "fleet-dispatch-order-" + std::to_string(screen.width) + "-font" +
                             std::to_string(screen.fontSetting));
        walk_picture::ExpectTextsClearOfOtherBoxes(w, order);
        walk_picture::ExpectEveryTextWhole(w, order);
    });
}

INSTANTIATE_TEST_SUITE_P(FleetDispatchWalk, FleetDispatchOrderAt,
                         ::testing::Values(DispatchScreen{1366, 768, 0}, DispatchScreen{1366, 768, 1},
                                           DispatchScreen{1366, 768, 2}, DispatchScreen{1600, 900, 0},
                                           DispatchScreen{1600, 900, 1}, DispatchScreen{1600, 900, 2}),
                         [](const ::testing::TestParamInfo<DispatchScreen>& info) {
                             return std::to_string(info.param.width) + "_font" +
                                    std::to_string(info.param.fontSetting);
                         });

} // namespace fleet_dispatch_walk
