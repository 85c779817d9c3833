// 设计BOM管理 from the goods list's 物料清单: the goods item's component lines listed, a new line
// entered with its component searched by the typed code and chosen from the drop list, saved
// and shown in the list; a line deleted after the question.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"

#include "tests/support/FakeServicePss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mes_bom_walk
{

HWND OpenBomManager(Walkthrough& w)
{
    for (const char* right : kMesBomRights)
        w.Service().GrantRight(right);
    w.LogIn("storekeeper");
    OpenFarTile(w, "货品管理");
    HWND goods = w.Grid("TH-3001");
    if (goods == nullptr)
        return nullptr;
    ExpectIdle(w, goods);
    // The goods row ticked and made current.
    w.TickRow(goods, RowOf(w, goods, "TH-3001"));
    w.ClickAt(w.Rows(goods)[RowOf(w, goods, "TH-3001")].cells[2].Centre());
    w.ExpectEnabled("物料清单", w.Root(goods));
    w.MarkCalls();
    w.Click("物料清单", w.Root(goods));
    const HWND manager = w.ExpectWindow("设计BOM管理");
    const FakeCall query = w.ExpectCall("/api/queryMESEBom");
    EXPECT_TRUE(MasterSends(query, R"("part_no":"TH-3001")")) << query.json;
    return manager;
}

// Shows: 货品管理 → 物料清单 enters a component of a design BOM by its code
TEST(MesBomWalk, ANewComponentIsSearchedByItsCodeChosenAndSavedIntoTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND manager = OpenBomManager(w);
        ASSERT_NE(manager, nullptr);
        w.Expect("电热水壶 1.7L", manager);
        HWND lines = w.Grid("SP-1003", manager);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), manager);
        w.ExpectRows(lines, 2);
        w.ExpectInRow(lines, RowOf(w, lines, "HD-DT150"), "涤纶长丝150D");
        w.SavePng(manager, "mes-bom-manager");

        w.Click("新建", manager);
        const HWND editor = w.Root(w.Expect("子物料码:").window);
        ASSERT_NE(editor, manager);
        // The parent comes from the goods row.
        w.Expect("TH-3001", editor);
        w.Expect("电热水壶 1.7L", editor);
        w.MarkCalls();
        MasterTypeNth(w, editor, "子物料码:", 0, "HD");
        const FakeCall search = w.ExpectCall("/api/searchWMSGoods");
        EXPECT_TRUE(MasterSends(search, R"("number":"HD")")) << search.json;
        // The goods of the typed code drop down; the one clicked shows in the box once taken.
        const Spot code = MasterFieldNth(w, editor, "子物料码:", 0);
        ASSERT_TRUE(code);
        w.ChooseFromDropDownBox(editor, code, "HD-DT150");
        // The chosen goods name their component.
        w.Expect("涤纶长丝150D", editor);
        MasterTypeNth(w, editor, "用量:", 0, "2.5");
        w.SavePng(editor, "mes-bom-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertMESEBom");
        for (const char* field : {R"("part_no":"TH-3001")", R"("sub_part_no":"HD-DT150")",
                                  R"("sub_part_name":"涤纶长丝150D")", R"("quantity":2.5)"})
            EXPECT_TRUE(MasterSends(saved, field)) << platform::GbkToUtf8String(field) << "\n" << saved.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return MesDesignLines(w.Service(), "TH-3001").size() == 3; }));
        w.Click("退出", editor);
        w.ExpectGone("子物料码:");
        // The manager heard of the new line.
        w.ExpectRows(lines, 3);
        w.SavePng(manager, "mes-bom-manager-saved");
    });
}

// Shows: 货品管理 → 物料清单 deletes a line after the question
TEST(MesBomWalk, ALineIsDeletedAfterTheQuestion)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND manager = OpenBomManager(w);
        ASSERT_NE(manager, nullptr);
        HWND lines = w.Grid("SP-1003");
        ASSERT_NE(lines, nullptr);
        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "SP-1003")].cells.back().Centre());
        w.ExpectEnabled("删除", manager);
        w.MarkCalls();
        w.Click("删除", manager);
        const HWND box = w.Root(w.Expect("是").window);
        w.Click("是", box);
        const FakeCall removed = w.ExpectCall("/api/deleteMESEBom");
        EXPECT_TRUE(MasterSends(removed, R"("id":"9501")")) << removed.json;
        w.ExpectRows(lines, 1);
        EXPECT_EQ(MesDesignLines(w.Service(), "TH-3001").size(), 1U);
    });
}

} // namespace mes_bom_walk
