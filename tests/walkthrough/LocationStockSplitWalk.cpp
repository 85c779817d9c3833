// 拆包 from the stock page's location view: a stock row counted in pieces unpacked into three
// portions; portions of zero refused first, the remainder worked out as the portions are typed,
// the storing location typed and searched once the typing pauses, and the one unpack saved.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <string>

namespace location_stock_split_walk
{

bool UnpackSends(const FakeCall& call, const std::string& gbkFragment)
{
    return call.json.find(platform::GbkToUtf8String(gbkFragment)) != std::string::npos;
}

// Types in place of what the field right of the caption held.
void UnpackType(Walkthrough& w, HWND dialog, const std::string& caption, const std::string& text)
{
    w.TypeIntoBox(MasterFieldSpot(w, dialog, w.Expect(caption, dialog)), text);
}

// Shows: 库位库存 → 拆包 splits a stock row into portions at a typed location
TEST(LocationStockSplitWalk, AStockRowIsUnpackedIntoPortionsAtATypedLocation)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "库存管理");
        HWND totals = w.Grid("DQ-2201");
        ASSERT_NE(totals, nullptr);
        ExpectIdle(w, totals);
        w.Click("库位库存");
        // Stock row 8131: 涤纶长丝150D on A-02-05, 12.5 kg and 0.06 m3 a piece.
        w.Expect("HD-DT150");
        HWND located = w.Grid("HD-DT150");
        ASSERT_NE(located, nullptr);
        ExpectIdle(w, located);
        w.ClickAt(w.Rows(located)[RowOf(w, located, "HD-DT150")].cells.back().Centre());
        w.MarkCalls();
        w.Click("拆包");
        const HWND dialog = w.ExpectWindow("拆包信息");
        const FakeCall source = w.ExpectCall("/api/queryWMSLocationStock");
        EXPECT_TRUE(UnpackSends(source, R"("id":"8131")")) << source.json;
        w.Expect("HD-DT150", dialog);
        w.Expect("单件货品拆分信息", dialog);
        w.Expect("12.5", dialog);

        // No portions: refused before anything goes.
        ExpectIdle(w, dialog);
        UnpackType(w, dialog, "拆出份数:", "0");
        w.Click("保存", dialog);
        w.Click("确定", w.Root(w.Expect("拆出份数不能小于等于0").window));
        w.ExpectGone("拆出份数不能小于等于0");
        EXPECT_TRUE(w.Service().CallsTo("/api/unpackWMSInventory").empty());

        // Three portions of 2 kg and 0.01 m3: 6.5 kg and 0.03 m3 remain of the piece.
        UnpackType(w, dialog, "拆出份数:", "3");
        UnpackType(w, dialog, "拆分单品重量:", "2");
        UnpackType(w, dialog, "拆分单品体积:", "0.01");
        walk_picture::ExpectBesideCaption(w, dialog, "剩余单品重量:", "6.5");
        walk_picture::ExpectBesideCaption(w, dialog, "剩余单品体积:", "0.03");

        // The location typed quickly: one search, for the whole text, once the typing stops.
        w.MarkCalls();
        const size_t before = w.Service().CallsTo("/api/searchWMSLocation").size();
        UnpackType(w, dialog, "存入库位:", "A-01-0");
        const FakeCall search = w.ExpectCall("/api/searchWMSLocation");
        EXPECT_TRUE(UnpackSends(search, R"("code":"A-01-0")")) << search.json;
        EXPECT_TRUE(UnpackSends(search, R"("warehouse_id":"301")")) << search.json;
        // The box's own pause after the last key has run out and sent what it would.
        EXPECT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Service().CallsTo("/api/searchWMSLocation").size(), before + 1);
        const Spot offered = w.Expect("A-01-02");
        w.ClickAt(offered.Centre());
        w.SavePng(dialog, "wms-unpack");
        walk_picture::ExpectButtonClear(w, dialog, "保存");
        walk_picture::ExpectButtonClear(w, dialog, "退出");
        walk_picture::ExpectTextsInside(w, dialog);

        ExpectIdle(w, dialog);
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall saved = w.ExpectCall("/api/unpackWMSInventory");
        for (const char* field : {R"("wms_goods_stock_id":"8131")", R"("quantity":3)",
                                  R"("item_r_weight":6.5)", R"("un_warehouse_location_code":"A-01-02")",
                                  R"("warehouse_name":"萧山一号仓")", R"("op_time":"20)"})
            EXPECT_TRUE(UnpackSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        // Stored beside the two sample unpacks, the three portions lie at A-01-02 as stock of their own.
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return w.Service().RecordStore().Query(kStockUnpackRecords, {}).size() == 3; }));
        const auto portions = w.Service().RecordStore().Query(
            kStockRecords,
            {{"number", {"HD-DT150"}}, {"warehouse_location_code", {"A-01-02"}}, {"warehouse_id", {"301"}}});
        ASSERT_EQ(portions.size(), 1U);
        EXPECT_EQ(portions.front().at("stock"), "3");
        // Saved: the dialog stays for the user to close, with nothing more to save.
        ExpectIdle(w, dialog);
        w.ExpectDisabled("保存", dialog);
        w.Click("退出", dialog);
        w.ExpectGone("单件货品拆分信息");
    });
}

} // namespace location_stock_split_walk
