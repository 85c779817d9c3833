// 修改记录: a double click on the change count of a T order opens the order's change log, which
// shows each changed field by its caption, the time of a group of changes once, and neither the
// counter's own row nor a row without a field; the changes a user makes to an order are there
// in the order they were made.

#include "tests/walkthrough/ChangeCountSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace torder_change_log_walk
{

// Shows: a double click on a T order's 修改 count opens its change log by field
TEST(TOrderChangeLogWalk, TheChangeCountOpensTheOrdersChangesByField)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        const size_t row = RowOf(w, grid, "TO2612100102");
        ASSERT_TRUE(ScrollGridTo(w, grid, "修改")) << "no change-count column";
        const Spot header = w.Expect("修改", grid);
        const int x = (header.box.left + header.box.right) / 2;
        // The list marks a changed order's count by colour, not by number: the cell under the
        // caption on the order's line.
        const POINT cell{x, w.Rows(grid)[row].cells.front().Centre().y};
        w.MarkCalls();
        w.DoubleClickAt(cell);
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        for (const char* part :
             {R"("table_name":"RZ_T_ORDER")", R"("table_id":"88102")", R"("op_type":"update")"})
            EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
        HWND log = w.Root(w.Expect("修改时间").window);
        for (const char* shown :
             {"名称", "原值", "新值", "王晓明", "运费", "122.4", "->", "2026-12-15 09:30:12",
              "2026-12-16 14:02:45", "2026-12-17 08:15:03", "客户要求周五前送达"})
            w.Expect(shown, log);
        w.ExpectGone("update_count", log);
        HWND list = w.Grid("运费");
        ASSERT_NE(list, nullptr);
        // Three changes of one moment, one later, one later still; the counter's row is not there.
        w.ExpectRows(list, 5);
        int firstTimeShown = 0;
        for (const Spot& text : w.Texts())
            firstTimeShown += text.window == list && text.text == "2026-12-15 09:30:12";
        EXPECT_EQ(firstTimeShown, 1);
        w.SavePng(log, "change-log");
    });
}

// Shows: an order changed in its editor and then audited lists both changes in its change log, in order
TEST(TOrderChangeLogWalk, AnOrderChangedAndAuditedListsBothChangesInOrder)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        // 修改 in the order's editor: a remark the order had none of.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "TO2612100101")].cells.front().Centre());
        w.Key(VK_RETURN);
        HWND editor = w.ExpectForm("订单信息【TO2612100101】");
        w.Click("修改", editor);
        w.TypeInto("备注:", "改走宁波仓");
        w.MarkCalls();
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/updateRZTOrder");
        (void)w.ExpectCall("/api/queryRZTOrder");
        w.Click("退出", editor);
        w.ExpectGone("订单信息【TO2612100101】");
        // Then 审核 from the row menu.
        const size_t row = RowOf(w, grid, "TO2612100101");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("审核");
        (void)w.ExpectCall("/api/verifyRZTOrder");
        ASSERT_TRUE(ScrollGridTo(w, grid, "修改")) << "no change-count column";
        const Spot header = w.Expect("修改", grid);
        const POINT cell{(header.box.left + header.box.right) / 2,
                         w.Rows(grid)[RowOf(w, grid, "TO2612100101")].cells.front().Centre().y};
        w.MarkCalls();
        w.DoubleClickAt(cell);
        const FakeCall query = w.ExpectCall("/api/queryOpLog");
        for (const char* part :
             {R"("table_name":"RZ_T_ORDER")", R"("table_id":"88101")", R"("op_type":"update")"})
            EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
        HWND log = w.Root(w.Expect("修改时间").window);
        HWND list = w.Grid("改走宁波仓");
        ASSERT_NE(list, nullptr);
        // The remark as it was and as saved, then the audit; nothing else the save sent as it was
        // held, and not the counter's own rows.
        w.ExpectRows(list, 2);
        // Each field with its values on its line, the remark's above the audit's.
        const Spot remark = w.Expect("备注", list);
        const Spot audit = w.Expect("审核", list);
        const Spot was = w.Expect("客户要求周五前送达", list);
        const Spot saved = w.Expect("改走宁波仓", list);
        const Spot audited = w.Expect("已审", list);
        EXPECT_LT(remark.box.bottom, audit.box.bottom);
        for (const Spot& value : {was, saved})
            EXPECT_LT(value.box.top, audit.box.top);
        EXPECT_GT(audited.box.bottom, remark.box.bottom);
        w.ExpectGone("update_count", log);
        w.SavePng(log, "change-log-of-changes");
    });
}

} // namespace torder_change_log_walk
