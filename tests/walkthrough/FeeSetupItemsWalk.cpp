// 费用管理 on the fleet's 报销记录 page: an expense type picked, its fee items listed in
// 费用类型管理; a new item entered in its editor, saved once and listed at once; an item deleted
// after the question.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceFeeSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace fee_setup_items_walk
{

bool FeeItemSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// The window of the question that shows a text holding the part.
HWND FeeItemQuestion(Walkthrough& w, const std::string& part)
{
    HWND question = nullptr;
    if (w.WaitFor([&] {
            for (const Spot& s : w.Texts())
                if (s.text.find(part) != std::string::npos) {
                    question = w.Root(s.window);
                    return true;
                }
            return false;
        }))
        return question;
    ADD_FAILURE() << "no question shows " << platform::GbkToUtf8String(part);
    return nullptr;
}

// Shows: 报销记录 → 费用管理 adds and deletes an expense type's fee items
TEST(FeeSetupItemsWalk, AnExpenseTypesFeeItemsAreListedAddedAndDeleted)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "报销记录");
        // The page's first list has come.
        w.Expect("YY2612180001");
        ExpectIdle(w, w.Grid("YY2612180001"));
        w.Click("费用管理", w.Root(w.Expect("类型管理").window));
        const HWND picker = w.ExpectWindow("选择报销类型");
        w.Click("过路过桥费", picker);
        w.MarkCalls();
        w.Click("确定", picker);
        const HWND manager = w.ExpectWindow("费用类型管理");
        const FakeCall listed = w.ExpectCall("/api/queryFeeItem");
        for (const char* field : {"\"expense_type_id\":\"7303\"", "\"department_id\":\"\""})
            EXPECT_TRUE(FeeItemSends(listed, field)) << field << "\n" << listed.json;
        w.Expect("过桥费", manager);
        HWND grid = w.Grid("过桥费");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        w.SavePng(manager, "fee-items");

        w.Click("添加", manager);
        const HWND editor = w.ExpectWindow("新建费用类型");
        w.TypeInto("费用代码:", "parking_fee");
        w.TypeInto("费用名称:", "停车费");
        w.TypeInto("单位:", "次");
        w.TypeInto("单价:", "10");
        w.SavePng(editor, "fee-item-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertFeeItem");
        for (const char* field :
             {"\"expense_type_id\":\"7303\"", "\"fee_type\":\"parking_fee\"", "停车费", "\"price\":10"})
            EXPECT_TRUE(FeeItemSends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.ExpectGone("保存信息成功!");
        w.Click("退出", editor);
        w.ExpectGone("新建费用类型");
        w.Expect("停车费", manager);

        // The current item goes after the question.
        ExpectIdle(w, grid);
        w.Click("过桥费", grid);
        w.MarkCalls();
        w.Click("删除", manager);
        const HWND ask = FeeItemQuestion(w, "删除后将不能恢复!");
        ASSERT_NE(ask, nullptr);
        w.Click("是", ask);
        const FakeCall removed = w.ExpectCall("/api/deleteFeeItem");
        EXPECT_TRUE(FeeItemSends(removed, "\"id\":\"1604\"")) << removed.json;
        w.ExpectGone("过桥费", grid);
        w.ExpectGone("删除记录成功!");
        w.SavePng(manager, "fee-items-changed");
    });
}

} // namespace fee_setup_items_walk
