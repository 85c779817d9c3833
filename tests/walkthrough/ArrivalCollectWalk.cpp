// 到车记录's collect freight: 到付结清 asks for a remark and closes the current truck's collect
// freight at the stand-in, 取消到付结清 asks and reopens it; the buttons follow the row's state.
// 货损记录's 作废 and the undo of a processing step post the chosen records.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arrival_collect_walk
{

HWND OpenPage(Walkthrough& w, const std::string& tile, const std::string& column, size_t rows)
{
    w.LogIn("dispatcher");
    OpenFarTile(w, tile);
    HWND grid = w.Grid(column);
    EXPECT_NE(grid, nullptr) << platform::GbkToUtf8String(tile);
    if (grid != nullptr)
        w.ExpectRows(grid, rows);
    return grid;
}

void ChooseRow(Walkthrough& w, HWND grid, const std::string& text)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, text)].cells.front().Centre());
}

bool ButtonEnabled(Walkthrough& w, const std::string& caption)
{
    const Spot button = w.Expect(caption);
    return button && w.Enabled(button);
}

// Shows: 到车记录's 到付结清 closes the current truck's collect freight; 取消到付结清 reopens it
TEST(ArrivalCollectWalk, CollectFreightOfTheCurrentTruckIsClosedWithARemarkAndReopened)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "到车记录", "车次单号", 6);
        ChooseRow(w, grid, "T261216013");
        EXPECT_TRUE(ButtonEnabled(w, "到付结清"));
        EXPECT_FALSE(ButtonEnabled(w, "取消到付结清"));
        w.MarkCalls();
        w.Click("到付结清");
        // Found by its question: the list's own 到付结清备注 column may show before the prompt does.
        HWND prompt = w.Root(w.Expect("您确认要对【到付】进行【结清】吗？").window);
        w.Expect("结清备注", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "现金收讫");
        w.SavePng(prompt, "collect-close-remark");
        w.Click("确定", prompt);
        const FakeCall close = w.ExpectCall("/api/closeRCollect");
        EXPECT_NE(close.json.find(R"("id":"52003")"), std::string::npos) << close.json;
        EXPECT_NE(close.json.find(platform::GbkToUtf8String("现金收讫")), std::string::npos) << close.json;
        ExpectIdle(w, grid);
        ChooseRow(w, grid, "T261216013");
        EXPECT_TRUE(ButtonEnabled(w, "取消到付结清"));
        EXPECT_FALSE(ButtonEnabled(w, "到付结清"));
        w.SavePng(w.Root(grid), "collect-closed");
        w.MarkCalls();
        w.Click("取消到付结清");
        HWND question = w.Root(w.Expect("您确认要对【到付】进行【取消结清】吗？").window);
        w.Click("是", question);
        const FakeCall reopen = w.ExpectCall("/api/uncloseRCollect");
        EXPECT_NE(reopen.json.find(R"("id":"52003")"), std::string::npos) << reopen.json;
        ExpectIdle(w, grid);
        ChooseRow(w, grid, "T261216013");
        EXPECT_TRUE(ButtonEnabled(w, "到付结清"));
    });
}

// Shows: 货损记录 voids a record and undoes a processing step
TEST(ArrivalCollectWalk, DamageRecordsAreVoidedAndAProcessingStepUndone)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPage(w, "货损记录", "托运单号", 8);
        ChooseRow(w, grid, "HZ2612170031");
        EXPECT_TRUE(ButtonEnabled(w, "作废"));
        w.MarkCalls();
        w.Click("作废");
        HWND question = w.Root(w.Expect("您确认要对1条货损记录进行【作废】操作吗？").window);
        w.Click("是", question);
        const FakeCall voided = w.ExpectCall("/api/invalidRZDamaged");
        EXPECT_NE(voided.json.find("items"), std::string::npos) << voided.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170031"), "已作废");
        w.SavePng(w.Root(grid), "damage-voided");
        // A finished repair is undone: the record is verified again.
        ExpectIdle(w, grid);
        ChooseRow(w, grid, "HZ2612130042");
        EXPECT_TRUE(ButtonEnabled(w, "取消修复"));
        EXPECT_FALSE(ButtonEnabled(w, "作废"));
        w.MarkCalls();
        w.Click("取消修复");
        HWND undo = w.Root(w.Expect("您确认要对1条货损记录进行【取消修复】操作吗？").window);
        w.Click("是", undo);
        const FakeCall unrepair = w.ExpectCall("/api/unrepairRZDamaged");
        EXPECT_NE(unrepair.json.find(R"("id":"7305")"), std::string::npos) << unrepair.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612130042"), "已审核");
    });
}

} // namespace arrival_collect_walk
