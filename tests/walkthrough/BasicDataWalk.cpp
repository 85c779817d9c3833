// 基础数据 from its tile: the stand-in's entries; an active entry stopped after its question; a
// stopped one's description changed through 修改 and saved.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace basic_data_walk
{

// Shows: 基础数据 stops and starts entries and changes a description
TEST(BasicDataWalk, EntriesAreStoppedAndDescribed)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenMasterTile(w, "基础数据");
        (void)w.ExpectCall("/api/querySuperData");
        HWND grid = w.Grid("重点客户");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        w.SavePng(w.Root(grid), "basic-data-list");

        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "重点客户");
        EXPECT_FALSE(w.Enabled(w.Expect("启用")));
        w.MarkCalls();
        w.Click("停用");
        w.Click("是", w.Root(w.Expect("您确认要【禁用】所选的1条记录吗？").window));
        const FakeCall stopped = w.ExpectCall("/api/deactiveSuperData");
        EXPECT_NE(stopped.json.find(R"("id":"9801")"), std::string::npos) << stopped.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "托盘");
        w.MarkCalls();
        w.Click("修改");
        HWND editor = w.Root(w.Expect("基础数据信息").window);
        (void)w.ExpectCall("/api/querySuperData");
        w.Expect("pallet", editor);
        // Both descriptions share their caption; the entry's own is the last box.
        const std::vector<Spot> boxes = w.ExpectEditBoxes(editor, 4);
        ASSERT_GE(boxes.size(), 4u);
        w.TypeIntoBox(boxes.back(), "木托盘");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateSuperData");
        EXPECT_NE(saved.json.find(R"("id":"9806")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(FleetUtf8(u8R"("descr":"木托盘")")), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(editor, "basic-data-editor");
        w.Click("退出", editor);
    });
}

} // namespace basic_data_walk
