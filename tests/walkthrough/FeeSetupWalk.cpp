// 费用维护: the company's fee names listed from their tile; a new fee name entered in its editor
// and listed at once; an active name disabled after the question; of a ticked active and two
// ticked disabled names only the disabled ones deleted; a stored name opened by Enter on its row.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceFeeSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace fee_setup_walk
{

bool FeeSetupSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

size_t FeeNameRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    for (size_t index = 0; index < rows.size(); ++index)
        if (rows[index].Has(text))
            return index;
    ADD_FAILURE() << "no row shows " << platform::GbkToUtf8String(text);
    return 0;
}

// Ticks the row showing the text unless it is ticked already.
void TickFeeName(Walkthrough& w, HWND grid, const std::string& text)
{
    const size_t row = FeeNameRowOf(w, grid, text);
    if (!w.RowTicked(grid, row))
        w.TickRow(grid, row);
    w.ExpectTicked(grid, row);
}

// The window of the question that shows a text holding the part (long questions wrap).
HWND FeeSetupQuestion(Walkthrough& w, const std::string& part)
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

// Shows: 费用维护 adds, switches off and deletes fee names
TEST(FeeSetupWalk, FeeNamesAreListedAddedDisabledAndDeleted)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "费用维护");
        const FakeCall listed = w.ExpectCall("/api/queryFeeName");
        EXPECT_TRUE(FeeSetupSends(listed, "\"shipping_order_state\":\"waiting\"")) << listed.json;
        w.Expect("费用信息表:");
        HWND grid = w.Grid("过路费");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        w.SavePng(w.Root(grid), "fee-names");

        // A new fee name: code, name and type.
        w.Click("新建", w.Root(grid));
        const HWND editor = w.ExpectWindow("费用信息");
        w.TypeInto("代码:", "dock_fee");
        w.TypeInto("名称:", "码头费");
        const Spot type = w.Expect("类型:", editor);
        // In the list itself: the fee list under the editor shows 提货费 too.
        w.ChooseFromDropDownAt(
            editor, "类型:", POINT{type.box.right + 60, (type.box.top + type.box.bottom) / 2}, "提货费");
        w.SavePng(editor, "fee-name-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertFeeName");
        for (const char* field : {"\"fee_code\":\"dock_fee\"", "\"fee_type\":\"2\"", "码头费"})
            EXPECT_TRUE(FeeSetupSends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Click("退出", editor);
        w.ExpectGone("费用信息");
        w.Expect("码头费", grid);

        // 停用 on an active name, after the question.
        TickFeeName(w, grid, "过路费");
        w.MarkCalls();
        w.Click("停用", w.Root(grid));
        HWND ask = FeeSetupQuestion(w, "【停用】");
        ASSERT_NE(ask, nullptr);
        w.Click("是", ask);
        const FakeCall disabled = w.ExpectCall("/api/deactiveFeeName");
        // The notice of the service's answer goes by itself.
        w.ExpectGone("保存信息成功!");
        EXPECT_TRUE(FeeSetupSends(disabled, "\"id\":\"1402\"")) << disabled.json;
        EXPECT_TRUE(w.WaitUntil([&] {
            for (const auto& row : FeeNameRows(w.Service().RecordStore()))
                if (row.at("id") == "1402")
                    return row.at("is_deactive") == "1";
            return false;
        }));

        // Of the ticked names (过路费, now disabled, 油费 active and 旧过桥费 disabled) only the
        // disabled ones go.
        TickFeeName(w, grid, "过路费");
        TickFeeName(w, grid, "油费");
        TickFeeName(w, grid, "旧过桥费");
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        ask = FeeSetupQuestion(w, "【2条】");
        ASSERT_NE(ask, nullptr);
        w.Click("是", ask);
        const FakeCall removed = w.ExpectCall("/api/deleteFeeName");
        EXPECT_TRUE(FeeSetupSends(removed, "\"id\":\"1431\"")) << removed.json;
        EXPECT_TRUE(FeeSetupSends(removed, "\"id\":\"1402\"")) << removed.json;
        EXPECT_FALSE(FeeSetupSends(removed, "\"id\":\"1401\"")) << removed.json;
        w.ExpectGone("旧过桥费", grid);
        w.ExpectGone("过路费", grid);
        w.Expect("油费", grid);
        w.ExpectGone("删除记录成功!");
        w.SavePng(w.Root(grid), "fee-names-changed");

        // A stored name by Enter on its row, read again by its id.
        w.ClickAt(w.Rows(grid)[FeeNameRowOf(w, grid, "维修费")].cells[2].Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const HWND stored = w.ExpectWindow("费用信息");
        const FakeCall read = w.ExpectCall("/api/queryFeeName");
        EXPECT_TRUE(FeeSetupSends(read, "\"id\":\"1403\"")) << read.json;
        w.Expect("repair_fee", stored);
        w.Expect("修改", stored);
        w.SavePng(stored, "fee-name-stored");
        w.Click("退出", stored);
        w.ExpectGone("费用信息");
    });
}

} // namespace fee_setup_walk
