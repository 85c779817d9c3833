// 承运商合同 from its tile: the contracts in force; one stopped and started again; a contract
// opened with its items, changed and saved; a part item added to it and saved; 承运商合同明细
// lists the items of the contracts in force and finds the new one by its part number.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace carrier_contract_walk
{

void DismissSaved(Walkthrough& w)
{
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
}

// The row that shows the text, opened by a double click in its third cell.
void OpenContractRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.DoubleClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
}

// Shows: 承运商合同 stops and starts contracts; one opens with its items, is changed, saved and gets an item, which 承运商合同明细 finds by its part number
TEST(CarrierContractWalk, ContractsAreStoppedStartedEditedAndGetItems)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenMasterTile(w, "承运商合同");
        const FakeCall listed = w.ExpectCall("/api/queryCarrierContract");
        EXPECT_NE(listed.json.find(R"("contract_state":"valid")"), std::string::npos) << listed.json;
        HWND grid = w.Grid("CYS001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        w.ExpectInRow(grid, RowOf(w, grid, "CYS001"), "天禾电器干线");
        w.ExpectInRow(grid, RowOf(w, grid, "CYS001"), "有效");
        w.SavePng(w.Root(grid), "carrier-contract-list");

        // A contract in force is stopped, then started again; nothing is asked.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "CYS001");
        w.MarkCalls();
        w.Click("停用");
        const FakeCall stopped = w.ExpectCall("/api/disableCarrierContract");
        EXPECT_NE(stopped.json.find(R"("id":"6701")"), std::string::npos) << stopped.json;
        DismissSaved(w);
        w.ExpectInRow(grid, RowOf(w, grid, "CYS001"), "停用");
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "CYS001");
        w.MarkCalls();
        w.Click("启用");
        const FakeCall started = w.ExpectCall("/api/enableCarrierContract");
        EXPECT_NE(started.json.find(R"("id":"6701")"), std::string::npos) << started.json;
        DismissSaved(w);
        w.ExpectInRow(grid, RowOf(w, grid, "CYS001"), "有效");

        // The contract with its items, changed and saved.
        ExpectIdle(w, grid);
        w.MarkCalls();
        OpenContractRow(w, grid, "CYS001");
        HWND editor = w.Root(w.Expect("承运商合同信息").window);
        (void)w.ExpectCall("/api/queryCarrierContractItem");
        HWND items = w.Grid("TH-KT-3501");
        ASSERT_NE(items, nullptr);
        w.ExpectRows(items, 2);
        w.Click("修改", editor);
        w.TypeInto("备注:", "年度续签");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateCarrierContract");
        EXPECT_NE(updated.json.find(R"("id":"6701")"), std::string::npos) << updated.json;
        EXPECT_NE(updated.json.find(FleetUtf8(u8R"("remark":"年度续签")")), std::string::npos)
            << updated.json;
        DismissSaved(w);

        // A part item of the contract: its part number is required.
        w.Click("添加", editor);
        HWND item = w.Root(w.Expect("零件基础信息").window);
        w.ChooseFromDropDown(item, "业务形态:", "零部件");
        w.ChooseFromDropDown(item, "计费方式:", "按重量");
        w.TypeInto("单价:", "3.9");
        w.Click("保存", item);
        w.Click("确定", w.Root(w.Expect("【零件号】不能为空!").window));
        w.TypeInto("零件号:", "TH-KT-3502");
        w.TypeInto("名称:", "空调内机");
        w.MarkCalls();
        w.Click("保存", item);
        const FakeCall inserted = w.ExpectCall("/api/insertCarrierContractItem");
        EXPECT_NE(inserted.json.find(R"("contract_id":"6701")"), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("serial":"TH-KT-3502")"), std::string::npos) << inserted.json;
        EXPECT_NE(inserted.json.find(R"("od_type":"ltll")"), std::string::npos) << inserted.json;
        DismissSaved(w);
        w.SavePng(item, "carrier-contract-item");
        w.Click("退出", item);
        w.ExpectGone("零件基础信息");
        w.Expect("TH-KT-3502", editor);
        w.ExpectRows(items, 3);
        w.SavePng(editor, "carrier-contract-editor");
        w.Click("退出", editor);
        w.ExpectGone("承运商合同信息");

        // The items of the contracts in force; the new one found by its part number, typed into
        // the box under 零件号.
        w.MarkCalls();
        OpenMasterTile(w, "承运商合同明细");
        const FakeCall itemList = w.ExpectCall("/api/queryCarrierContractItem");
        EXPECT_NE(itemList.json.find(R"("rz_query_type":"contract")"), std::string::npos) << itemList.json;
        HWND all = w.Grid("HF-XS-0028");
        ASSERT_NE(all, nullptr);
        HWND page = w.Root(all);
        w.ExpectRows(all, 4);
        ExpectIdle(w, all);
        // The filter boxes sit on the line of the grid's own 清除, below the query row's.
        Spot filterClear;
        for (const Spot& s : w.Texts())
            if (s.text == "清除" && (!filterClear || s.box.top > filterClear.box.top))
                filterClear = s;
        w.ClickAt(POINT{w.Expect("零件号", page).Centre().x, filterClear.Centre().y});
        // A moment after the last key the page asks the service again, with the typed number.
        w.MarkCalls();
        w.Type("TH-KT-3502");
        const FakeCall found = w.ExpectCall("/api/queryCarrierContractItem");
        EXPECT_NE(found.json.find(R"("serial":"TH-KT-3502")"), std::string::npos) << found.json;
        ExpectIdle(w, all);
        const DrawnRows shown = w.ExpectRows(all, 1);
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.front().Has("TH-KT-3502"));
        EXPECT_TRUE(shown.front().Has("空调内机"));
        EXPECT_TRUE(shown.front().Has("零部件"));
        w.SavePng(page, "carrier-contract-items");
    });
}

} // namespace carrier_contract_walk
