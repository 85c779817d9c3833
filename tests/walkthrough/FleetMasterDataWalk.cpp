// The fleet's master data from the basic-data group: 品牌维护 with a brand entered in its editor
// and kept by the stand-in, 故障代码维护 listing the fault codes, 维修项目 with an item opened from
// its row, and 维修分类; 型号维护 and 配件分类 with a model and a part class entered.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_master_data_walk
{

// Shows: 品牌维护, 故障代码维护, 维修分类 and 维修项目 list and enter their records
TEST(FleetMasterDataWalk, BrandsFaultCodesClassesAndItemsAreListedEnteredAndOpened)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "品牌维护");
        w.Expect("重汽");
        HWND brands = w.Grid("重汽");
        ASSERT_NE(brands, nullptr);
        w.ExpectRows(brands, 3);
        w.Expect("查看");
        w.SavePng(w.Root(brands), "fleet-brands");

        // 新建: the brand goes to the stand-in, which lists it with the next query.
        ExpectIdle(w, brands);
        w.Click("新建");
        HWND editor = w.Root(w.Expect("车辆品牌").window);
        w.TypeInto("品牌编码:", "SQ");
        w.TypeInto("品牌名称:", "陕汽");
        w.SavePng(editor, "fleet-brand-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/v1/VehicleBrand/insert");
        EXPECT_NE(insert.json.find(R"("number":"SQ")"), std::string::npos) << insert.json;
        EXPECT_NE(insert.json.find(R"("name":")" + platform::GbkToUtf8String("陕汽") + "\""),
                  std::string::npos)
            << insert.json;
        EXPECT_NE(insert.json.find(R"("department_id":")"), std::string::npos) << insert.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        ExpectIdle(w, brands);
        w.Click("查询", w.Root(brands));
        w.Expect("陕汽", w.Root(brands));

        OpenTileAnywhere(w, "故障代码维护");
        w.Expect("P0087");
        HWND codes = w.Grid("P0087");
        ASSERT_NE(codes, nullptr);
        w.ExpectRows(codes, 4);
        w.ExpectInRow(codes, RowOf(w, codes, "P0299"), "涡轮增压不足");
        w.SavePng(w.Root(codes), "fleet-fault-codes");

        // A maintenance item opened from its row, read-only until 修改.
        OpenTileAnywhere(w, "维修项目");
        w.Expect("更换空气滤芯");
        HWND items = w.Grid("更换空气滤芯");
        ASSERT_NE(items, nullptr);
        w.ExpectRows(items, 4);
        ExpectIdle(w, items);
        w.DoubleClickAt(w.Rows(items)[RowOf(w, items, "刹车片更换")].cells[2].Centre());
        // The code shows in the list's row as well: the editor is its own window.
        HWND item = w.ExpectWindow("维修项目");
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item, w.Root(items));
        w.Expect("GZ-001", item);
        w.Expect("修改", item);
        w.SavePng(item, "fleet-maintenance-item-master");
        w.Click("退出", item);

        OpenTileAnywhere(w, "维修分类");
        w.Expect("定期保养");
        HWND classes = w.Grid("定期保养");
        ASSERT_NE(classes, nullptr);
        w.ExpectRows(classes, 2);
        w.SavePng(w.Root(classes), "fleet-maintenance-classes");
    });
}

// Shows: 型号维护 enters a model with its brand and 配件分类 a part class
TEST(FleetMasterDataWalk, ModelsAndPartClassesAreListedAndEntered)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenTileAnywhere(w, "型号维护");
        w.Expect("JH6");
        HWND models = w.Grid("JH6");
        ASSERT_NE(models, nullptr);
        w.ExpectRows(models, 2);
        w.ExpectInRow(models, RowOf(w, models, "JH6"), "解放");
        ExpectIdle(w, models);
        w.Click("新建", w.Root(models));
        HWND modelEditor = w.ExpectWindow("车辆型号");
        w.ChooseFromDropDown(modelEditor, "品牌:", "解放");
        w.TypeInto("编码:", "J7");
        w.TypeInto("名称:", "J7 牵引车");
        w.SavePng(modelEditor, "fleet-model-editor");
        w.MarkCalls();
        w.Click("保存", modelEditor);
        const FakeCall model = w.ExpectCall("/api/v1/VehicleModel/insert");
        EXPECT_NE(model.json.find(R"("number":"J7")"), std::string::npos) << model.json;
        EXPECT_NE(model.json.find(R"("brand_id":"310")"), std::string::npos) << model.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", modelEditor);
        w.ExpectGone("品牌:");

        OpenTileAnywhere(w, "配件分类");
        w.Expect("滤清器");
        HWND classes = w.Grid("滤清器");
        ASSERT_NE(classes, nullptr);
        w.ExpectRows(classes, 2);
        ExpectIdle(w, classes);
        w.Click("新建", w.Root(classes));
        HWND classEditor = w.Root(w.Expect("保存").window);
        w.TypeInto("编码:", "PJ-07");
        w.TypeInto("名称:", "制动件");
        w.SavePng(classEditor, "fleet-part-class-editor");
        w.MarkCalls();
        w.Click("保存", classEditor);
        const FakeCall saved = w.ExpectCall("/api/v1/VehiclePartsClassify/insert");
        EXPECT_NE(saved.json.find(R"("number":"PJ-07")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", classEditor);
        w.ExpectGone("保存");
        w.Expect("PJ-07", w.Root(classes));
    });
}

} // namespace fleet_master_data_walk
