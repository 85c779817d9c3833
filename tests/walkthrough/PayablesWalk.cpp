// 应付管理: the branch's payables listed from their tile; 审核 of a ticked unverified payable and
// 取消审核 of a verified one; 作废 of the current payable, even with another ticked, after the
// question; 删除 of an invalidated one; a payable opened by a double click, changed after 修改
// with its amount worked out from quantity and rate, and saved.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServicePayables.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace payables_walk
{

// The stored payable's field as the service keeps it; "(none)" once it is gone.
std::string PayableField(Walkthrough& w, const char* id, const char* field)
{
    const auto payable = w.Service().RecordStore().Find(kPayableRecords, id);
    if (!payable)
        return "(none)";
    const auto value = payable->find(field);
    return value != payable->end() ? value->second : std::string();
}

bool PayableSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 应付管理 verifies and unverifies payables, voids and deletes them and changes one
TEST(PayablesWalk, PayablesAreVerifiedInvalidatedDeletedOpenedAndChanged)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "应付管理");
        w.ExpectCall("/api/v2/queryExpense");
        HWND grid = w.Grid("YF26128501");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 6);
        w.ExpectInRow(grid, RowOf(w, grid, "YF26128503"), "上海申联物流有限公司");
        // Nothing recalculates or adjusts a payable, and nothing here creates one.
        EXPECT_FALSE(w.Find("重算费用", w.Root(grid)));
        EXPECT_FALSE(w.Find("费用调整", w.Root(grid)));
        EXPECT_FALSE(w.Find("新建", w.Root(grid)));
        w.SavePng(w.Root(grid), "payables-list");

        // 审核 of a ticked unverified payable.
        w.TickRow(grid, RowOf(w, grid, "YF26128501"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        const FakeCall verify = w.ExpectCall("/api/v2/verifyExpense");
        EXPECT_TRUE(PayableSends(verify, "\"id\":\"98501\"")) << verify.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PayableField(w, "98501", "is_verified") == "1"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "YF26128501"));

        // 取消审核 of a verified one.
        w.TickRow(grid, RowOf(w, grid, "YF26128502"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消审核", w.Root(grid));
        const FakeCall unverify = w.ExpectCall("/api/v2/unverifyExpense");
        EXPECT_TRUE(PayableSends(unverify, "\"id\":\"98502\"")) << unverify.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PayableField(w, "98502", "is_verified") == "0"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "YF26128502"));

        // 作废 takes the current payable alone, though another is ticked.
        w.TickRow(grid, RowOf(w, grid, "YF26128502"));
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YF26128506")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("作废", w.Root(grid));
        w.Click("是", w.Root(w.Expect("您确认要作废该条记录吗？").window));
        const FakeCall invalid = w.ExpectCall("/api/v2/invalidExpense");
        EXPECT_TRUE(PayableSends(invalid, "\"id\":\"98506\"")) << invalid.json;
        EXPECT_FALSE(PayableSends(invalid, "\"id\":\"98502\"")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return PayableField(w, "98506", "is_invalid") == "1"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "YF26128502"));

        // 删除 of the invalidated storage payable after the framework's question.
        w.TickRow(grid, RowOf(w, grid, "YF26128504"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall removed = w.ExpectCall("/api/v2/deleteExpense");
        EXPECT_TRUE(PayableSends(removed, "\"id\":\"98504\"")) << removed.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return !w.Service().RecordStore().Find(kPayableRecords, "98504"); }));
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 5);

        // A payable by a double click: read-only until 修改, then quantity and rate make its amount.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "YF26128503")].cells[2].Centre());
        const HWND editor = w.ExpectWindow("费用信息");
        const FakeCall read = w.ExpectCall("/api/v2/queryExpense");
        EXPECT_TRUE(PayableSends(read, "\"id\":\"98503\"")) << read.json;
        w.ExpectCall("/api/queryRZSupplier");
        w.Expect("1760", editor);
        w.Click("修改", editor);
        w.TypeInto("计费数量:", "10");
        w.TypeInto("费率:", "2.5");
        w.Expect("25", editor);
        w.TypeInto("备注:", "改为短驳");
        w.SavePng(editor, "payable-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v2/updateExpense");
        for (const char* field : {"\"id\":\"98503\"", "\"amount\":\"25\"", "\"qty\":10", "改为短驳"})
            EXPECT_TRUE(PayableSends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("费用信息");
        EXPECT_EQ(PayableField(w, "98503", "amount"), "25");
        // The change event brings the row up to date.
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "YF26128503"), "10");
        w.SavePng(w.Root(grid), "payables-after");
    });
}

} // namespace payables_walk
