// 运单管理's special equipment: 特种设备 is put at the front of the waybill grid through 调整界面,
// and a double click on a waybill's count opens 运单设备信息 with the equipment that waybill
// carries, asked of the service by the waybill's id; on a waybill without equipment it opens the
// waybill, as a double click on any other column does.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace waybill_equipment_walk
{

// The screen point of the cell under the column captioned `caption` on the row showing `text`.
POINT EquipmentWalkCell(Walkthrough& w, HWND grid, const std::string& caption, const std::string& text)
{
    const Spot header = w.Expect(caption, grid);
    const std::vector<GridRow> rows = w.Rows(grid);
    const size_t row = RowOf(w, grid, text);
    return POINT{(header.box.left + header.box.right) / 2, rows[row].cells.front().Centre().y};
}

// Drags the grid's vertical thumb down, step by step, until the text shows in the grid where a
// click reaches it (not in a last row drawn in part under the grid's foot).
bool EquipmentWalkScrollDownTo(Walkthrough& w, HWND grid, const std::string& text)
{
    RECT r{};
    w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
    // Just below the bar's upper arrow, where the thumb starts.
    POINT thumb{r.right - 8, r.top + 26};
    namespace seam = platform::test;
    for (int step = 0; step < 80 && !w.InSight(w.Find(text, grid)); ++step) {
        const POINT from = thumb;
        const POINT to{from.x, from.y + 10};
        seam::PostToUi([from] { seam::ScreenMouseDown(from); });
        seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
        seam::PostToUi([to] { seam::ScreenMouseUp(to); });
        (void)w.WaitUntil([] { return true; });
        thumb = to;
    }
    return w.InSight(w.Find(text, grid));
}

// Shows: 运单管理: 特种设备 put into the grid; a double click on its count opens 运单设备信息
TEST(WaybillEquipmentWalk, TheWaybillsEquipmentCountOpensTheEquipmentItCarries)
{
    // At 1600 pixels the tool bar's last buttons cover 调整界面; a 1920-pixel screen leaves it clear.
    UseWalkScreen(1920, 1080);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        ASSERT_NE(grid, nullptr);
        std::vector<std::string> header = w.Header(grid);
        ASSERT_EQ(std::find(header.begin(), header.end(), "特种设备"), header.end());

        // 调整界面: the grid's first column chosen, then 特种设备 found among the others and
        // taken in above it.
        ExpectIdle(w, grid);
        w.Click("调整界面");
        w.ChooseMenuItem("调整界面");
        HWND chooser = w.Root(w.Expect("已选列表:").window);
        (void)w.ExpectCall("/api/queryUITableUser");
        HWND selected = w.Grid("托运单号", chooser);
        ASSERT_NE(selected, nullptr);
        ASSERT_EQ(w.Root(selected), chooser);
        w.ClickAt(w.Rows(selected).front().cells.front().Centre());
        HWND available = w.Grid("department_name");
        ASSERT_NE(available, nullptr);
        ASSERT_NE(available, selected);
        ASSERT_TRUE(EquipmentWalkScrollDownTo(w, available, "特种设备")) << "特种设备 is not offered";
        // The row is picked by its number cell, then the select picture (between the lists, above
        // the remove picture) takes it in.
        const std::vector<GridRow> offered = w.Rows(available);
        w.ClickAt(offered[RowOf(w, available, "特种设备")].cells[0].Centre());
        const Spot caption = w.Expect("已选列表:", chooser);
        w.ClickAt(POINT{caption.box.left - 30, caption.Centre().y + 100});
        ASSERT_TRUE(w.WaitFor([&] {
            const std::vector<GridRow> rows = w.Rows(selected);
            return !rows.empty() && rows.front().Has("特种设备");
        })) << "特种设备 is not the first chosen column";
        w.Click("确定", chooser);
        w.ExpectGone("已选列表:");

        header = w.Header(grid);
        ASSERT_NE(std::find(header.begin(), header.end(), "特种设备"), header.end());
        w.ExpectRows(grid, 12);
        w.SavePng(w.Root(grid), "waybill-equipment-column");

        // A waybill that carries nothing opens no equipment list: the double click opens the
        // waybill itself, as on any other column.
        w.MarkCalls();
        w.DoubleClickAt(EquipmentWalkCell(w, grid, "特种设备", "HZ2612170001"));
        const HWND waybill = w.Root(w.Expect("运单信息【HZ2612170001】").window);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Find("运单设备:"));
        for (const FakeCall& call : w.Service().CallsTo("/api/queryRZSorderREquipment"))
            ADD_FAILURE() << "asked for equipment: " << call.json;
        w.Click("退出", waybill);
        w.ExpectGone("运单信息【HZ2612170001】");

        // HZ2612170002 carries a tail lift and six strap tensioners.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(EquipmentWalkCell(w, grid, "特种设备", "HZ2612170002"));
        const FakeCall asked = w.ExpectCall("/api/queryRZSorderREquipment");
        EXPECT_NE(asked.json.find(R"("shipping_order_id":"61002")"), std::string::npos) << asked.json;
        HWND list = w.Root(w.Expect("运单设备:").window);
        EXPECT_NE(list, w.Root(grid));
        HWND carried = w.Grid("液压尾板");
        ASSERT_NE(carried, nullptr);
        w.ExpectRows(carried, 2);
        for (const char* shown : {"液压尾板", "QB-1500", "绑带紧固器", "PC2612180002", "浙A7M305"})
            w.Expect(shown, list);
        EXPECT_FALSE(w.Find("冷藏机组", list));
        w.SavePng(list, "waybill-equipment-list");
        w.Key(VK_ESCAPE);
        w.ExpectGone("运单设备:");
    });
}

} // namespace waybill_equipment_walk
