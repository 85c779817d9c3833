// 定位设备 from the fleet group: the stand-in's devices with their states in words; a device
// entered and saved, a stored one's remark changed while its number stays; one disabled, the
// disabled one deleted after the question that names it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace location_device_walk
{

// Shows: 定位设备 enters, disables and deletes location devices
TEST(LocationDeviceWalk, DevicesAreEnteredDisabledAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "定位设备");
        w.Expect("GPS860311");
        HWND grid = w.Grid("GPS860311");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        // States read as words, not codes.
        w.ExpectInRow(grid, RowOf(w, grid, "GPS860298"), "停用");
        w.ExpectInRow(grid, RowOf(w, grid, "GPS860311"), "浙A3K821");
        w.Expect("设备列表:");
        w.SavePng(w.Root(grid), "location-device-list");

        // The buttons follow the current row.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "GPS860311");
        EXPECT_TRUE(w.Enabled(w.Expect("停用")));
        EXPECT_FALSE(w.Enabled(w.Expect("启用")));
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));

        // A new device: its number and remark saved, the list shows it.
        w.Click("新建");
        // The list's query bar has a 设备号: too: the editor is found by its title.
        HWND editor = w.Root(w.Expect("定位设备信息").window);
        w.TypeInto("设备号:", "GPS860355", editor);
        w.TypeInto("备注:", "冷藏车备用终端", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertLocationDevice");
        EXPECT_NE(inserted.json.find(R"("device_id":"GPS860355")"), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("remark":"冷藏车备用终端")")), std::string::npos)
            << inserted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "location-device-editor");
        w.Click("退出", editor);
        w.ExpectGone("定位设备信息");
        w.Expect("GPS860355");

        // A stored device opened from its row: after 修改 the remark changes, the number cannot.
        ExpectIdle(w, grid);
        const std::vector<GridRow> rows = w.Rows(grid);
        w.DoubleClickAt(rows[RowOf(w, grid, "GPS860312")].cells[2].Centre());
        w.Expect("修改");
        editor = w.Root(w.Expect("修改").window);
        w.Expect("GPS860312", editor);
        w.Click("修改", editor);
        w.TypeInto("备注:", "已装车", editor);
        w.TypeInto("设备号:", "X", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateLocationDevice");
        EXPECT_NE(updated.json.find(R"("id":"9502")"), std::string::npos) << updated.json;
        EXPECT_NE(updated.json.find(R"("device_id":"GPS860312")"), std::string::npos) << updated.json;
        EXPECT_NE(updated.json.find(FleetUtf8(u8R"("remark":"已装车")")), std::string::npos) << updated.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("定位设备信息");

        // 停用 on the current row, after its question.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "GPS860312");
        w.MarkCalls();
        w.Click("停用");
        HWND ask = w.Root(w.Expect("您确认要【禁用】所选的1条记录吗？").window);
        w.Click("是", ask);
        const FakeCall disabled = w.ExpectCall("/api/disableLocationDevice");
        EXPECT_NE(disabled.json.find(R"("id":"9502")"), std::string::npos) << disabled.json;
        w.ExpectInRow(grid, RowOf(w, grid, "GPS860312"), "停用");

        // The disabled device deleted: the question names it; the row leaves the list.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "GPS860298");
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));
        EXPECT_TRUE(w.Enabled(w.Expect("启用")));
        w.MarkCalls();
        w.Click("删除");
        HWND question =
            w.Root(w.Expect("    您真的要删除设备号为【GPS860298】的设备吗?  删除后将不能恢复!").window);
        w.Click("是", question);
        const FakeCall deleted = w.ExpectCall("/api/deleteLocationDevice");
        EXPECT_NE(deleted.json.find(R"("id":"9503")"), std::string::npos) << deleted.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.ExpectGone("GPS860298");
    });
}

} // namespace location_device_walk
