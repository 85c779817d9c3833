// 运单管理's board notes: 添加看板 on a row pins a note on that waybill, 查看看板 lists the
// waybill's notes, and 删除 there takes one off; each step reaches the stand-in.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace board_notes_walk
{

// The row menu of the waybill, then the item.
void RowMenu(Walkthrough& w, HWND grid, const std::string& number, const std::string& item)
{
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    w.ChooseMenuItem(item);
}

const char* kNewNote = "到货后先电话通知收货人";

// Shows: 运单管理's 添加看板 and 查看看板 add, list and delete a waybill's board notes
TEST(BoardNotesWalk, AddedNoteShowsInTheWaybillsNoteListAndADeletedOneGoes)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        // The sample waybill HZ2612170001 carries two notes; a third is added.
        w.MarkCalls();
        RowMenu(w, grid, "HZ2612170001", "添加看板");
        HWND form = w.Root(w.Expect("看板信息").window);
        w.Expect("等级:", form);
        // A new note starts at the level 一般 (code 2).
        w.Expect("一般", form);
        w.TypeInto("备注:", kNewNote);
        w.SavePng(form, "board-note-new");
        w.Click("保存", form);
        const FakeCall insert = w.ExpectCall("/api/insertSOrderNote");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, insert.json.c_str(), static_cast<int>(insert.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_TRUE(items != nullptr && !items->children.empty()) << insert.json;
        const CAPPParamItem& note = *items->children.front();
        EXPECT_EQ(note.GetChildValue("shipping_order_id"), "61001");
        EXPECT_EQ(note.GetChildValue("level"), "2");
        EXPECT_EQ(note.GetChildValue("remark"), platform::GbkToUtf8String(kNewNote));
        EXPECT_FALSE(IsPositiveIntString(note.GetChildValue("id")));
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", form);
        w.ExpectGone("看板信息");

        // The note list of the waybill: the two sample notes and the new one.
        ExpectIdle(w, grid);
        w.MarkCalls();
        RowMenu(w, grid, "HZ2612170001", "查看看板");
        HWND list = w.Root(w.Expect("看板信息").window);
        const FakeCall query = w.ExpectCall("/api/querySOrderNote");
        EXPECT_NE(query.json.find(R"("shipping_order_id":"61001")"), std::string::npos) << query.json;
        HWND notes = w.Grid();
        ASSERT_NE(notes, nullptr);
        w.ExpectRows(notes, 3);
        for (const char* column : {"等级", "内容", "制单人", "创建时间"})
            w.Expect(column, list);
        w.Expect("紧急", list);
        w.Expect(kNewNote, list);
        w.SavePng(list, "board-note-list");

        // 删除 with no row ticked takes the current one, after the question.
        size_t row = 0;
        for (const GridRow& r : w.Rows(notes)) {
            if (r.Has(kNewNote))
                break;
            ++row;
        }
        ASSERT_LT(row, w.Rows(notes).size());
        w.ClickAt(w.Rows(notes)[row].cells.back().Centre());
        w.MarkCalls();
        w.Click("删除", list);
        const Spot question = w.Expect("是");
        w.Click("是", w.Root(question.window));
        const FakeCall removed = w.ExpectCall("/api/deleteSOrderNote");
        EXPECT_NE(removed.json.find(R"("id":")"), std::string::npos) << removed.json;
        w.ExpectGone(kNewNote, list);
        EXPECT_EQ(w.Rows(notes).size(), 2U);
    });
}

} // namespace board_notes_walk
