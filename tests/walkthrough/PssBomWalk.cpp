// 生产物料清单管理 from the goods catalogue's 物料清单: the goods item's production lines listed
// with their locations and stock; a new line entered with its component searched by the typed
// code and chosen from the drop list, saved, and heard by the manager; of the ticked lines only
// the withdrawn one deleted after the question, and a live current line not deleted at all; a
// stored line opened from the list, viewed, modified and saved.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"

#include "tests/support/FakeServicePssBom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pss_bom_walk
{

// The account holds the production BOM's rights, as the demo grants them.
HWND OpenPssBomManager(Walkthrough& w)
{
    for (const char* right : kPssBomRights)
        w.Service().GrantRight(right);
    w.LogIn("pssclerk");
    OpenFarTile(w, "商品管理");
    HWND goods = w.Grid("ZT-1001");
    if (goods == nullptr)
        return nullptr;
    ExpectIdle(w, goods);
    // The goods row ticked and made current.
    w.TickRow(goods, RowOf(w, goods, "ZT-1001"));
    w.ClickAt(w.Rows(goods)[RowOf(w, goods, "ZT-1001")].cells[2].Centre());
    w.ExpectEnabled("物料清单", w.Root(goods));
    w.MarkCalls();
    w.Click("物料清单", w.Root(goods));
    const HWND manager = w.ExpectWindow("生产物料清单管理");
    const FakeCall query = w.ExpectCall("/api/queryMESMBom");
    EXPECT_TRUE(MasterSends(query, R"("part_no":"ZT-1001")")) << query.json;
    return manager;
}

// Shows: 商品管理 → 物料清单: a line is added by typing a component code and picking it
TEST(PssBomWalk, ANewComponentIsSearchedChosenSavedAndHeardByTheManager)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND manager = OpenPssBomManager(w);
        ASSERT_NE(manager, nullptr);
        w.Expect("不锈钢保温杯 500ml", manager);
        HWND lines = w.Grid("ZT-B01", manager);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), manager);
        w.ExpectRows(lines, 4);
        w.ExpectInRow(lines, RowOf(w, lines, "ZT-B01"), "304不锈钢内胆");
        w.ExpectInRow(lines, RowOf(w, lines, "ZT-B01"), "A-01-03");
        w.ExpectInRow(lines, RowOf(w, lines, "ZT-B04"), "包装");
        for (const char* column : {"物料编码", "库位", "库存", "生产量", "单品用量"}) {
            const std::vector<std::string> header = w.Header(lines);
            EXPECT_NE(std::find(header.begin(), header.end(), column), header.end())
                << platform::GbkToUtf8String(column);
        }
        w.SavePng(manager, "pss-bom-manager");

        w.Click("新建", manager);
        const HWND editor = w.Root(w.Expect("主物料码:").window);
        ASSERT_NE(editor, manager);
        w.Expect("生产物料清单信息", editor);
        w.Expect("ZT-1001", editor);
        w.Expect("不锈钢保温杯 500ml", editor);
        w.MarkCalls();
        MasterTypeNth(w, editor, "物料编码:", 0, "HD");
        const FakeCall search = w.ExpectCall("/api/searchWMSGoods");
        EXPECT_TRUE(MasterSends(search, R"("number":"HD")")) << search.json;
        // The goods of the typed code drop down; the one clicked shows in the box once taken.
        const Spot code = MasterFieldNth(w, editor, "物料编码:", 0);
        ASSERT_TRUE(code);
        w.ChooseFromDropDownBox(editor, code, "HD-DT150");
        // The chosen goods name their component.
        w.Expect("涤纶长丝150D", editor);
        MasterTypeNth(w, editor, "用量:", 0, "0.5");
        MasterChoose(w, editor, "工序:", "装配");
        w.SavePng(editor, "pss-bom-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertMESMBom");
        for (const char* field :
             {R"("part_no":"ZT-1001")", R"("sub_part_no":"HD-DT150")", R"("sub_part_name":"涤纶长丝150D")",
              R"("quantity":0.5)", R"("process_type":"assemble")"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return w.Service().PssBom().Lines("ZT-1001").size() == 5; }));
        w.Click("退出", editor);
        w.ExpectGone("主物料码:");
        // The manager heard of the new line through its own data-change event.
        w.ExpectRows(lines, 5);
        w.ExpectInRow(lines, RowOf(w, lines, "HD-DT150"), "涤纶长丝150D");
        w.SavePng(manager, "pss-bom-manager-saved");
    });
}

// Shows: 商品管理 → 物料清单 deletes only the withdrawn ones of the ticked lines
TEST(PssBomWalk, OfTheTickedLinesOnlyTheWithdrawnOneIsDeleted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND manager = OpenPssBomManager(w);
        ASSERT_NE(manager, nullptr);
        HWND lines = w.Grid("ZT-B01");
        ASSERT_NE(lines, nullptr);
        ExpectIdle(w, lines);
        // A live current line: nothing is asked or sent.
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "ZT-B02")].cells.back().Centre());
        w.ExpectEnabled("删除", manager);
        w.MarkCalls();
        w.Click("删除", manager);
        ASSERT_TRUE(w.WaitUntilDone());
        w.ExpectGone("您真的要删除");
        EXPECT_TRUE(w.Service().CallsTo("/api/deleteMESMBom").empty());
        // A live and the withdrawn line ticked: only the withdrawn one goes.
        w.TickRow(lines, RowOf(w, lines, "ZT-B01"));
        w.TickRow(lines, RowOf(w, lines, "ZT-B03"));
        w.SavePng(manager, "pss-bom-manager-ticked");
        const FakeCall removed =
            MasterAnswerYes(w, lines, "删除", "    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!",
                            "/api/deleteMESMBom");
        EXPECT_TRUE(MasterSends(removed, R"("id":"9903")")) << removed.json;
        EXPECT_FALSE(MasterSends(removed, R"("id":"9901")")) << removed.json;
        w.ExpectRows(lines, 3);
        w.ExpectGone("ZT-B03", manager);
        EXPECT_EQ(w.Service().PssBom().Lines("ZT-1001").size(), 3U);
    });
}

// Shows: 商品管理 → 物料清单: a stored line is viewed, modified and saved
TEST(PssBomWalk, AStoredLineIsViewedThenModifiedAndSaved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND manager = OpenPssBomManager(w);
        ASSERT_NE(manager, nullptr);
        HWND lines = w.Grid("ZT-B02");
        ASSERT_NE(lines, nullptr);
        ExpectIdle(w, lines);
        w.DoubleClick("PP杯盖", manager);
        const HWND editor = w.Root(w.Expect("主物料码:").window);
        ASSERT_NE(editor, manager);
        w.Expect("ZT-B02", editor);
        w.Expect("PP杯盖", editor);
        // A view saves nothing until 修改.
        w.ExpectDisabled("保存", editor);
        w.SavePng(editor, "pss-bom-editor-view");
        w.Click("修改", editor);
        MasterTypeNth(w, editor, "用量:", 0, "250");
        w.ExpectEnabled("保存", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateMESMBom");
        for (const char* field : {R"("id":"9902")", R"("quantity":250)", R"("sub_part_no":"ZT-B02")"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(
            w.WaitUntil([&w] { return w.Service().PssBom().Lines("ZT-1001")[1].at("quantity") == "250"; }));
        w.Click("退出", editor);
        w.ExpectGone("主物料码:");
        // The list shows the saved usage in the line's row.
        w.ExpectRows(lines, 4);
        w.ExpectInRow(lines, RowOf(w, lines, "ZT-B02"), "250");
    });
}

} // namespace pss_bom_walk
