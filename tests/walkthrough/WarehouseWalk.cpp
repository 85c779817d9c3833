// 仓库管理: the company's warehouses from their tile; a switched-off one switched on and one in
// use switched off after their questions; a stored warehouse seen, unlocked with 修改 and saved;
// a new one entered; the pallet menu under its button; the staff of a warehouse with accounts
// added from the account picker and one removed.

#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/NthTile.h"

#include "tests/support/FakeServiceGoods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace warehouse_walk
{

std::string WarehouseField(Walkthrough& w, const char* id, const char* field)
{
    return WmsMasterRecord(w.Service().RecordStore(), "WAREHOUSE", id)[field];
}

HWND OpenWarehousePage(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    // The rented warehouses' 仓库管理 comes first in the menu; the warehouses' own is the second.
    OpenNthTile(w, "仓库管理", 1);
    (void)w.ExpectCall("/api/queryWarehouse");
    HWND grid = w.Grid("XS01");
    if (grid == nullptr)
        return nullptr;
    w.ExpectRows(grid, 3);
    w.ExpectInRow(grid, RowOf(w, grid, "XS01"), "萧山一号仓");
    w.ExpectInRow(grid, RowOf(w, grid, "XS01"), "杭州总部");
    return grid;
}

void ClickRow(Walkthrough& w, HWND grid, const char* text)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, text)].cells[1].Centre());
}

// Shows: 仓库管理 lists the three sample warehouses and switches them off and on after the question
TEST(WarehouseWalk, WarehousesAreSwitchedOnAndOffAfterTheirQuestions)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWarehousePage(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "warehouse-list");
        // The switched-off XS02 can only be switched on.
        ClickRow(w, grid, "XS02");
        w.ExpectEnabled("启用", w.Root(grid));
        w.ExpectDisabled("停用", w.Root(grid));
        const FakeCall on =
            MasterAnswerYes(w, grid, "启用", "您确认要【启用】所选的1条记录吗？", "/api/enableWarehouse");
        EXPECT_TRUE(MasterSends(on, R"("id":"303")")) << on.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return WarehouseField(w, "303", "is_deactive") == "0"; }));
        // XS01 in use: 停用 switches it off.
        ClickRow(w, grid, "XS01");
        w.ExpectEnabled("停用", w.Root(grid));
        w.ExpectDisabled("启用", w.Root(grid));
        const FakeCall off =
            MasterAnswerYes(w, grid, "停用", "您确认要【禁用】所选的1条记录吗？", "/api/disableWarehouse");
        EXPECT_TRUE(MasterSends(off, R"("id":"301")")) << off.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return WarehouseField(w, "301", "is_deactive") == "1"; }));
        // The row follows the answer: now it may be switched on again.
        ClickRow(w, grid, "XS01");
        w.ExpectEnabled("启用", w.Root(grid));

        // The pallet movements hang under their button.
        ExpectIdle(w, grid);
        w.Click("托盘管理", w.Root(grid));
        std::vector<std::string> entries;
        for (const platform::test::MenuItemSpot& item : w.MenuItems())
            entries.push_back(item.text);
        EXPECT_EQ(entries, (std::vector<std::string>{"入库", "出库", "归还", "出售", "报废"}));
        w.Key(VK_ESCAPE);
    });
}

// Shows: 仓库管理 shows and changes a warehouse and enters a new one
TEST(WarehouseWalk, AStoredWarehouseIsSeenThenChangedAndANewOneEntered)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWarehousePage(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "YW01")].cells[1].Centre());
        const HWND shown = w.Root(w.Expect("仓库信息").window);
        const FakeCall reread = w.ExpectCall("/api/queryWarehouse");
        EXPECT_TRUE(MasterSends(reread, R"("id":"302")")) << reread.json;
        w.Expect("义乌国际商贸仓", shown);
        w.Expect("保税仓", shown);
        w.Expect("义乌分部", shown);
        w.SavePng(shown, "warehouse-editor-view");
        w.Click("修改", shown);
        w.TypeInto("联系人:", "吴晓燕");
        w.TypeInto("传真:", "0579-85201236");
        w.MarkCalls();
        w.Click("保存", shown);
        const FakeCall changed = w.ExpectCall("/api/updateWarehouse");
        for (const char* sent : {R"("id":"302")", R"("fax":"0579-85201236")", R"("department_id":"9")",
                                 R"("department_name":"义乌分部")"})
            EXPECT_TRUE(MasterSends(changed, sent)) << platform::GbkToUtf8String(sent) << "\n"
                                                    << changed.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return WarehouseField(w, "302", "fax") == "0579-85201236"; }));
        ExpectIdle(w, shown);
        w.Click("退出", shown);
        w.ExpectGone("义乌国际商贸仓", shown);

        ExpectIdle(w, grid);
        w.Click("新建", w.Root(grid));
        const HWND editor = w.Root(w.Expect("仓库信息").window);
        w.TypeInto("代码:", "BJ01");
        w.TypeInto("名称:", "滨江中转仓");
        MasterChoose(w, editor, "类型:", "普通仓");
        MasterChoose(w, editor, "所属部门:", "杭州总部");
        w.TypeInto("长度:", "60");
        w.TypeInto("地址:", "杭州市滨江区江南大道3888号");
        w.SavePng(editor, "warehouse-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertWarehouse");
        for (const char* sent : {R"("code":"BJ01")", R"("name":"滨江中转仓")", R"("warehouse_type":"normal")",
                                 R"("department_id":"7")"})
            EXPECT_TRUE(MasterSends(inserted, sent)) << platform::GbkToUtf8String(sent) << "\n"
                                                     << inserted.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return !WmsMasterRecords(w.Service().RecordStore(), "WAREHOUSE", "code", "BJ01").empty();
        }));
        // Saved, it has an id: the next change goes to the update.
        ExpectIdle(w, editor);
        w.Click("修改", editor);
        w.TypeInto("联系人:", "沈伟");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateWarehouse");
        EXPECT_TRUE(MasterSends(updated, R"("contact":"沈伟")")) << updated.json;
        EXPECT_TRUE(MasterSends(updated, R"("warehouse_type":"normal")")) << updated.json;
        EXPECT_EQ(w.Service().CallsTo("/api/insertWarehouse").size(), 1U);
        EXPECT_TRUE(w.WaitUntil([&w] {
            const auto stored = WmsMasterRecords(w.Service().RecordStore(), "WAREHOUSE", "code", "BJ01");
            return !stored.empty() && stored[0].count("contact") &&
                   stored[0].at("contact") == platform::GbkToUtf8String("沈伟");
        }));
        ExpectIdle(w, editor);
        w.Click("退出", editor);
        w.ExpectGone("滨江中转仓", editor);
        // The new warehouse reaches the list by its data-change event.
        w.Expect("BJ01", w.Root(grid));
        w.ExpectRows(grid, 4);
    });
}

// Shows: 仓库管理 assigns staff from the account picker and removes one
TEST(WarehouseWalk, AccountsAreAssignedToAWarehouseAndOneRemoved)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWarehousePage(w);
        ASSERT_NE(grid, nullptr);
        ClickRow(w, grid, "XS01");
        w.MarkCalls();
        w.Click("人员管理", w.Root(grid));
        const HWND staff = w.Root(w.Expect("仓库人员管理").window);
        const FakeCall listed = w.ExpectCall("/api/queryWarehouseUser");
        EXPECT_TRUE(MasterSends(listed, R"("warehouse_id":"301")")) << listed.json;
        HWND people = w.Grid("zhangwei");
        ASSERT_NE(people, nullptr);
        w.ExpectRows(people, 2);
        w.ExpectInRow(people, RowOf(w, people, "lina"), "李娜");

        ExpectIdle(w, staff);
        w.MarkCalls();
        w.Click("添加", staff);
        const HWND picker = w.Root(w.Expect("选中账号").window);
        (void)w.ExpectCall("/api/queryAccount");
        HWND accounts = w.Grid("chenfang");
        ASSERT_NE(accounts, nullptr);
        w.TickRow(accounts, RowOf(w, accounts, "wangqiang"));
        w.TickRow(accounts, RowOf(w, accounts, "chenfang"));
        w.SavePng(picker, "warehouse-staff-picker");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall added = w.ExpectCall("/api/addWarehouseUser");
        EXPECT_TRUE(MasterSends(added, R"({"username":"wangqiang","warehouse_id":"301"})")) << added.json;
        EXPECT_TRUE(MasterSends(added, R"({"username":"chenfang","warehouse_id":"301"})")) << added.json;
        w.ExpectRows(people, 4);
        w.ExpectInRow(people, RowOf(w, people, "chenfang"), "陈芳");
        w.SavePng(staff, "warehouse-staff");

        // 李娜 leaves the warehouse.
        w.TickRow(people, RowOf(w, people, "lina"));
        ExpectIdle(w, staff);
        w.MarkCalls();
        w.Click("删除", staff);
        w.Expect("    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall removed = w.ExpectCall("/api/deleteWarehouseUser");
        EXPECT_TRUE(MasterSends(removed, R"("id":"5102")")) << removed.json;
        w.ExpectRows(people, 3);
        EXPECT_EQ(WmsMasterRecords(w.Service().RecordStore(), "WMS_WAREHOUSE_RELATE_USER", "username", "lina")
                      .size(),
                  0U);
    });
}

} // namespace warehouse_walk
