// 到站维护 from its tile: the stand-in's cities; 新建 saves a city with the user's branch and the
// list shows it at once; Enter on a row shows a city locked until 修改, whose routing is changed
// and saved; 删除 takes a city after its question.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace arrival_cities_walk
{

// Shows: 到站维护 enters an arrival city, opens one by Enter, changes it and deletes one
TEST(ArrivalCitiesWalk, CitiesAreMadeChangedAndDeleted)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenMasterTile(w, "到站维护");
        (void)w.ExpectCall("/api/v1/city/query");
        HWND grid = w.Grid("嘉兴");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        w.Expect("城市列表：");
        w.SavePng(w.Root(grid), "cities-list");

        // A new city.
        ExpectIdle(w, grid);
        w.Click("新建");
        HWND editor = w.Root(w.Expect("当前序号:").window);
        w.TypeInto("名称:", "苏州");
        w.TypeInto("首字母:", "SZ");
        w.TypeInto("经由:", "无锡");
        w.TypeInto("当前序号:", "18");
        w.SavePng(editor, "city-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/v1/city/insert");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"苏州")")), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("department_id":"7")"), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("lseq":18)"), std::string::npos) << inserted.json;
        DismissNotice(w, "保存信息成功!");
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        w.ExpectGone("当前序号:");
        // The page hears of the saved city and shows it without a query.
        w.Expect("无锡", grid);

        // Enter on 广州: shown locked, then 修改, a new routing and 保存.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "广州");
        w.MarkCalls();
        w.Key(VK_RETURN);
        HWND shown = w.Root(w.Expect("当前序号:").window);
        (void)w.ExpectCall("/api/v1/city/query");
        w.Expect("GZ", shown);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", shown)));
        w.Click("修改", shown);
        w.TypeInto("经由:", "南昌");
        w.MarkCalls();
        w.Click("保存", shown);
        const FakeCall updated = w.ExpectCall("/api/v1/city/update");
        EXPECT_NE(updated.json.find(R"("id":"5103")"), std::string::npos) << updated.json;
        EXPECT_NE(updated.json.find(FleetUtf8(u8R"("via":"南昌")")), std::string::npos) << updated.json;
        DismissNotice(w, "保存信息成功!");
        ExpectIdle(w, shown);
        w.Click("退出", shown);
        w.ExpectGone("当前序号:");
        w.Expect("南昌", grid);
        EXPECT_FALSE(w.Find("长沙", grid));

        // 成都 was never invalidated and still goes.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "成都");
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/v1/city/delete");
        EXPECT_NE(deleted.json.find(R"("id":"5104")"), std::string::npos) << deleted.json;
        w.ExpectGone("成都", grid);
        DismissNotice(w, "删除记录成功!");
        w.SavePng(w.Root(grid), "cities-after");
    });
}

} // namespace arrival_cities_walk
