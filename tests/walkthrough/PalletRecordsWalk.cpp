// Pallets: 归还 chosen in the warehouse list's pallet menu opens the operation form for the
// current warehouse; an empty quantity refused, one return saved, a double click on 保存 sending
// one more; 托盘记录 from its tile lists the operations, a return invalidated after its question
// and the ticked records deleted after theirs.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceFrontWarehouses.h"

#include <gtest/gtest.h>

#include <string>

namespace pallet_records_walk
{

bool PalletSends(const FakeCall& call, const std::string& gbkFragment)
{
    return call.json.find(platform::GbkToUtf8String(gbkFragment)) != std::string::npos;
}

// Shows: 仓库管理's pallet menu records pallets given back, once per click
TEST(PalletRecordsWalk, ReturnsAreRecordedFromTheWarehouseListOncePerClick)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenNthTile(w, "仓库管理", 1);
        HWND grid = w.Grid("XS01");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "XS01")].cells[1].Centre());
        ExpectIdle(w, grid);
        w.Click("托盘管理", w.Root(grid));
        w.ChooseMenuItem("归还");
        const HWND form = w.Root(w.Expect("归还数量:").window);
        w.Expect("托盘管理", form);
        walk_picture::ExpectBesideCaption(w, form, "仓库名称:", "萧山一号仓");

        w.Click("保存", form);
        w.Click("确定", w.Root(w.Expect("请输入大于0的托盘数量!").window));
        w.ExpectGone("请输入大于0的托盘数量!");
        EXPECT_TRUE(w.Service().CallsTo("/api/returnWMSPallet").empty());

        w.TypeInto("归还数量:", "6");
        w.SavePng(form, "wms-pallet-form");
        walk_picture::ExpectButtonClear(w, form, "保存");
        walk_picture::ExpectTextsInside(w, form);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall returned = w.ExpectCall("/api/returnWMSPallet");
        for (const char* field : {R"("warehouse_id":"301")", R"("warehouse_name":"萧山一号仓")",
                                  R"("op_type":"return")", R"("quantity":6)"})
            EXPECT_TRUE(PalletSends(returned, field)) << platform::GbkToUtf8String(field) << "\n"
                                                      << returned.json;
        // The form stays for the next one; a double click on 保存 sends it once.
        ExpectIdle(w, form);
        w.ExpectEnabled("保存", form);
        w.DoubleClick("保存", form);
        EXPECT_TRUE(w.WaitUntil([&w] { return w.Service().CallsTo("/api/returnWMSPallet").size() == 2; }));
        ExpectIdle(w, form);
        w.ExpectEnabled("保存", form);
        EXPECT_EQ(w.Service().CallsTo("/api/returnWMSPallet").size(), 2U);
        EXPECT_EQ(WmsPalletOpRows(w.Service().RecordStore()).size(), 7U);
        w.Click("退出", form);
        w.ExpectGone("归还数量:");
    });
}

// Shows: 托盘记录 voids records and deletes the ticked ones
TEST(PalletRecordsWalk, RecordsAreInvalidatedAndTheTickedOnesDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "托盘记录");
        (void)w.ExpectCall("/api/queryWMSPalletOp");
        HWND grid = w.Grid("RK2612150001");
        ASSERT_NE(grid, nullptr);
        // The page opens on the current warehouse's records.
        w.ExpectRows(grid, 4);
        w.ExpectGone("2026-12-19", w.Root(grid));
        const HWND page = w.Root(grid);
        w.ExpectInRow(grid, RowOf(w, grid, "2026-12-17"), "归还");
        w.ExpectInRow(grid, RowOf(w, grid, "RK2612150001"), "入库");
        w.SavePng(page, "wms-pallet-records");
        walk_picture::ExpectButtonClear(w, page, "作废");
        walk_picture::ExpectButtonClear(w, page, "删除");
        walk_picture::ExpectButtonClear(w, page, "查询");

        // A stock-in offers nothing; the return may be invalidated.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "RK2612150001")].cells[2].Centre());
        w.ExpectDisabled("作废", page);
        w.ExpectDisabled("删除", page);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "2026-12-17")].cells[2].Centre());
        w.ExpectEnabled("作废", page);
        const FakeCall invalidated =
            MasterAnswerYes(w, grid, "作废", "您确认要作废该条记录吗？", "/api/invalidWMSPalletOp");
        EXPECT_TRUE(PalletSends(invalidated, R"("id":"7103")")) << invalidated.json;

        // The invalid scrapping current, it and a valid stock-in ticked: both go after the question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "RK2612150001"));
        w.TickRow(grid, RowOf(w, grid, "2026-12-18"));
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "2026-12-18")].cells[2].Centre());
        w.ExpectEnabled("删除", page);
        const FakeCall deleted =
            MasterAnswerYes(w, grid, "删除", "    您真的要删除选中的【2条】的记录吗?  删除后将不能恢复!",
                            "/api/deleteWMSPalletOp");
        EXPECT_TRUE(PalletSends(deleted, R"("id":"7104")")) << deleted.json;
        EXPECT_TRUE(PalletSends(deleted, R"("id":"7101")")) << deleted.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return WmsPalletOpRows(w.Service().RecordStore()).size() == 3; }));
        w.ExpectGone("RK2612150001", page);
    });
}

} // namespace pallet_records_walk
