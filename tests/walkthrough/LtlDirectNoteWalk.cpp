// A direct-transport branch (the account demodirect): 运单管理 → a waybill → 派车 opens the
// dispatch note 派车单信息 with that waybill loaded; 加返程货 loads another one as return cargo
// through the goods picker; 保存 posts the note with both; 发车记录 opens a saved note, which
// is read with its goods, a waybill returned to stock from the grid's menu leaves it, and 新建
// opens a new note. An order's note opened again replaces itself, and a fourth note closes the
// oldest unless it holds input.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

bool LtlSent(const FakeCall& call, const char* part)
{
    return call.json.find(part) != std::string::npos;
}

// The window right of a caption that holds the point 40 pixels past it.
RECT LtlFieldRight(Walkthrough& w, HWND top, const Spot& label, HWND* field = nullptr)
{
    const POINT at{label.box.right + 40, label.Centre().y};
    RECT found{};
    (void)w.WaitUntil([&] {
        std::vector<HWND> stack;
        for (HWND c = GetWindow(top, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            stack.push_back(c);
        while (!stack.empty()) {
            HWND h = stack.back();
            stack.pop_back();
            RECT r{};
            GetWindowRect(h, &r);
            if (!IsWindowVisible(h) || at.x < r.left || at.x >= r.right || at.y < r.top || at.y >= r.bottom)
                continue;
            found = r;
            if (field != nullptr)
                *field = h;
            for (HWND c = GetWindow(h, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
        }
        return found.right > found.left;
    });
    return found;
}

// Opens the drop-down right of a caption by its arrow and clicks the entry.
void LtlChoose(Walkthrough& w, HWND editor, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, editor);
    const RECT box = LtlFieldRight(w, editor, label);
    w.ClickAt(POINT{box.right - 8, (box.top + box.bottom) / 2});
    w.Click(text);
    w.Expect(text, editor);
}

// Whether the field right of a caption takes input (neither disabled nor read-only).
bool LtlFieldEnabled(Walkthrough& w, HWND top, const std::string& caption)
{
    HWND field = nullptr;
    (void)LtlFieldRight(w, top, w.Expect(caption, top), &field);
    if (field == nullptr) {
        ADD_FAILURE() << "no field right of " << platform::GbkToUtf8String(caption);
        return false;
    }
    const auto style = static_cast<DWORD>(GetWindowLong(field, GWL_STYLE));
    return IsWindowEnabled(field) != FALSE && (style & ES_READONLY) == 0;
}

// Shows: as demodirect, 派车 opens 派车单信息 with the waybill; 加返程货 adds return cargo; saved once
TEST(LtlDirectNoteWalk, ANoteForAWaybillTakesReturnCargoAndIsSavedWithBoth)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demodirect", "demo123");
        w.OpenTile("运单管理");
        HWND waybills = w.Grid("HZ2612170001");
        ASSERT_NE(waybills, nullptr);
        w.Click("HZ2612170001", waybills);
        w.MarkCalls();
        w.Click("派车");
        HWND note = w.ExpectWindow("派车单信息");
        ASSERT_NE(note, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_TRUE(LtlSent(stock, R"("id":"61001")")) << stock.json;
        EXPECT_TRUE(LtlSent(stock, R"("wms":"throuth")")) << stock.json;
        HWND goods = w.Grid("HZ2612170001");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 1);
        for (const char* shown :
             {"费用信息", "整车毛利:", "重量", "体积", "加返程货", "车辆挂靠公司:", "目的城市:"})
            w.Expect(shown, note);
        // The empty consignee fields take the waybill's, as 运单管理 holds it.
        w.Expect("宁波市物流园1号", note);

        w.Click("加返程货", note);
        HWND picker = w.ExpectWindow("新增货物");
        ASSERT_NE(picker, nullptr);
        w.DoubleClick("HZ2612150021", picker);
        w.Click("确定", picker);
        w.ExpectGone("新增货物");
        w.ExpectRows(goods, 2);
        w.Expect("HZ2612150021", note);

        // The weight gauge follows the loaded tonnes against the truck's capacity: the two
        // waybills' 83 kg are 0.083 t, half of a 0.166 t load.
        w.TypeInto("载重(吨):", "0.166");
        w.Expect("50%", note);
        // An own truck takes no payment; a hired one does.
        LtlChoose(w, note, "发包性质:", "外协车辆");
        EXPECT_TRUE(LtlFieldEnabled(w, note, "油卡金额:"));
        LtlChoose(w, note, "发包性质:", "自有车辆");
        EXPECT_FALSE(LtlFieldEnabled(w, note, "油卡金额:"));
        LtlChoose(w, note, "发包性质:", "外协车辆");
        w.TypeInto("大车运费:", "155");
        LtlChoose(w, note, "结算方式:", "现付");
        // The trip expenses add up, and the profit is the waybills' income (120 + 180) less the
        // freight and the first waybill's rebate of 5.
        w.Expect("155", note);
        w.Expect("140", note);
        w.SavePng(note, "ltl_direct_note_loaded");
        w.MarkCalls();
        w.Click("保存", note);
        const FakeCall saved = w.ExpectCall("/api/insertRZTransportOrder");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* item = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetChildValue("transport_type"), "throuth");
        EXPECT_EQ(item->GetChildValue("freight"), "155");
        EXPECT_EQ(item->GetChildValue("out_type"), "outsource");
        const CAPPParamItem* loaded = item->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->children.size(), 2u);
        EXPECT_EQ(loaded->children[0]->GetChildValue("shipping_order_id"), "61001");
        EXPECT_EQ(loaded->children[0]->FindChild("is_back"), nullptr);
        EXPECT_EQ(loaded->children[1]->GetChildValue("shipping_order_id"), "64001");
        EXPECT_EQ(loaded->children[1]->GetChildValue("is_back"), "1");
        for (size_t i = 0; i < loaded->children.size(); ++i) {
            EXPECT_EQ(loaded->children[i]->GetChildValue("iseq"), std::to_string(i + 1));
            EXPECT_EQ(loaded->children[i]->GetChildValue("is_truck_delivery"), "1");
        }
        // The saved note shows the number the service gave it, and 保存 rests until 修改.
        w.Expect("YS2612190001", note);
        w.ExpectGone("保存信息成功!");
        EXPECT_FALSE(w.Enabled(w.Expect("保存", note)));
        EXPECT_TRUE(w.Enabled(w.Expect("修改", note)));
        w.SavePng(note, "ltl_direct_note_saved");
    });
}

// Shows: as demodirect, 发车记录 opens a saved note by Enter and 返回仓库 takes a waybill off
TEST(LtlDirectNoteWalk, ASavedNoteOpensFromTheDispatchRecordsAndAWaybillGoesBackToStock)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demodirect", "demo123");
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170001")].cells[3].Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall open = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(LtlSent(open, R"("id":"71001")")) << open.json;
        EXPECT_TRUE(LtlSent(open, R"("rz_query_type":"fee|goods|s_order|s_fee")")) << open.json;
        HWND note = w.ExpectWindow("派车单信息");
        ASSERT_NE(note, nullptr);
        w.Expect("YS202612170001", note);
        HWND goods = w.Grid("HZ2612160101");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        w.SavePng(note, "ltl_direct_note_opened");

        // 返回仓库 of the row menu sends the row's id and reads the note again.
        w.Click("HZ2612160101", goods);
        w.MarkCalls();
        w.RightClick("HZ2612160101", goods);
        w.ChooseMenuItem("返回仓库");
        const FakeCall back = w.ExpectCall("/api/deleteRZTransportOrderRelateGoods");
        EXPECT_TRUE(LtlSent(back, R"("id":"920011")")) << back.json;
        const FakeCall reread = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(LtlSent(reread, R"("id":"71001")")) << reread.json;
        w.ExpectGone("HZ2612160101", note);
        w.ExpectRows(goods, 2);
        EXPECT_EQ(LoadedWaybillIds(w.Service().RecordStore(), "71001").size(), 2u);

        // 新建 of the list opens a new, empty note, its dispatch city the branch's own.
        w.Click("退出", note);
        (void)w.WaitFor([&] { return w.Window("派车单信息") == nullptr; });
        ASSERT_EQ(w.Window("派车单信息"), nullptr);
        w.Click("新建", w.Root(grid));
        HWND fresh = w.ExpectWindow("派车单信息");
        ASSERT_NE(fresh, nullptr);
        w.Expect("杭州总部", fresh);
        w.ExpectGone("YS202612170001", fresh);
        EXPECT_TRUE(w.Enabled(w.Expect("加返程货", fresh)));
    });
}

// The dispatch notes shown, oldest first.
std::vector<HWND> ShownNotes(Walkthrough& w)
{
    std::vector<HWND> notes;
    (void)w.WaitUntil([&notes] {
        notes.clear();
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            char text[64] = {};
            GetWindowText(top, text, sizeof text);
            if (std::string(text) == "派车单信息")
                notes.insert(notes.begin(), top);
        }
        return true;
    });
    return notes;
}

// Waits until `count` notes are shown; returns them, oldest first.
std::vector<HWND> ExpectNotes(Walkthrough& w, size_t count)
{
    std::vector<HWND> notes;
    (void)w.WaitFor([&] { return (notes = ShownNotes(w)).size() == count; });
    EXPECT_EQ(notes.size(), count);
    return notes;
}

// Enter on an order of 发车记录: its note is read by the order's id.
void OpenNoteOf(Walkthrough& w, HWND grid, const char* number, const char* id)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells[3].Centre());
    w.MarkCalls();
    w.Key(VK_RETURN);
    const FakeCall open = w.ExpectCall("/api/queryRZTransportOrder");
    EXPECT_TRUE(LtlSent(open, (std::string(R"("id":")") + id + "\"").c_str())) << open.json;
}

// 修改 on a note, then a remark typed into it: the note holds input.
void TypeIntoNote(Walkthrough& w, HWND note, const char* remark)
{
    w.Click("修改", note);
    w.TypeInto("备　　注:", remark);
    w.Expect(remark, note);
}

// On a screen wide enough for 发车记录 to show beside the notes: an order's note opened again
// replaces itself (after the question when it holds input, kept on 否), notes of other orders
// stay beside it, and a fourth closes the oldest unless the oldest holds input.
// Shows: as demodirect, a note opened again replaces itself; a fourth closes the oldest without input
TEST(LtlDirectNoteWalk, NotesOpenedAgainReplaceThemselvesAndTheFourthClosesTheOldest)
{
    constexpr int kScreenWidth = 3400;
    Walkthrough walk(kScreenWidth, 1000);
    walk.Run([](Walkthrough& w) {
        // A display narrower than that (the ones people use) shows each note over the whole of
        // 发车记录: with a note open the list cannot be reached to open another.
        int width = 0;
        (void)w.WaitUntil([&width] { return (width = GetSystemMetrics(SM_CXSCREEN)) > 0; });
        if (width < kScreenWidth)
            GTEST_SKIP() << "the notes cover 发车记录 on a screen " << width << " pixels wide";
        w.LogIn("demodirect", "demo123");
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);

        OpenNoteOf(w, grid, "YS202612170001", "71001");
        std::vector<HWND> notes = ExpectNotes(w, 1);
        ASSERT_EQ(notes.size(), 1u);
        w.Expect("YS202612170001", notes[0]);
        w.SavePng(notes[0], "ltl_direct_note_from_list");

        // Opened again, untouched: a fresh note takes its place, without a question.
        const HWND first = notes[0];
        OpenNoteOf(w, grid, "YS202612170001", "71001");
        (void)w.WaitFor([&] { return !IsWindow(first); });
        EXPECT_FALSE(IsWindow(first));
        notes = ExpectNotes(w, 1);
        ASSERT_EQ(notes.size(), 1u);
        w.Expect("YS202612170001", notes[0]);

        // Holding input, it asks: 否 keeps the note and what was typed, 是 gives it up.
        TypeIntoNote(w, notes[0], "夜间卸货");
        const HWND typed = notes[0];
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170001")].cells[3].Centre());
        ASSERT_TRUE(w.WaitUntilDone());
        const size_t asked = w.Service().CallsTo("/api/queryRZTransportOrder").size();
        w.Key(VK_RETURN);
        HWND question = w.Root(w.Expect("该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？").window);
        w.Click("否", question);
        w.ExpectGone("该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？");
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Service().CallsTo("/api/queryRZTransportOrder").size(), asked);
        notes = ExpectNotes(w, 1);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0], typed);
        w.Expect("夜间卸货", typed);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170001")].cells[3].Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        question = w.Root(w.Expect("该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？").window);
        w.Click("是", question);
        const FakeCall reread = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(LtlSent(reread, R"("id":"71001")")) << reread.json;
        (void)w.WaitFor([&] { return !IsWindow(typed); });
        EXPECT_FALSE(IsWindow(typed));
        notes = ExpectNotes(w, 1);
        ASSERT_EQ(notes.size(), 1u);
        w.Expect("YS202612170001", notes[0]);
        w.ExpectGone("夜间卸货", notes[0]);

        // Notes of other orders open beside it; the fourth closes the oldest.
        const HWND oldest = notes[0];
        OpenNoteOf(w, grid, "YS202612170003", "71003");
        OpenNoteOf(w, grid, "YS202612170005", "71005");
        notes = ExpectNotes(w, 3);
        ASSERT_EQ(notes.size(), 3u);
        w.Expect("YS202612170005", notes[2]);
        OpenNoteOf(w, grid, "YS202612170006", "71006");
        (void)w.WaitFor([&] { return !IsWindow(oldest); });
        EXPECT_FALSE(IsWindow(oldest));
        notes = ExpectNotes(w, 3);
        ASSERT_EQ(notes.size(), 3u);
        w.Expect("YS202612170003", notes[0]);
        w.Expect("YS202612170006", notes[2]);
        w.SavePng(notes[2], "ltl_direct_note_newest_of_three");

        // A note holding input does not give way as the oldest: the two newest are closed with
        // 退出, the one left is typed into, and three more open beside it.
        for (const HWND newest : {notes[2], notes[1]}) {
            w.Click("退出", newest);
            (void)w.WaitFor([&] { return !IsWindow(newest); });
            EXPECT_FALSE(IsWindow(newest));
        }
        notes = ExpectNotes(w, 1);
        ASSERT_EQ(notes.size(), 1u);
        const HWND held = notes[0];
        w.Expect("YS202612170003", held);
        TypeIntoNote(w, held, "请走高速");
        OpenNoteOf(w, grid, "YS202612170005", "71005");
        OpenNoteOf(w, grid, "YS202612170006", "71006");
        OpenNoteOf(w, grid, "YS202612170008", "71008");
        notes = ExpectNotes(w, 4);
        ASSERT_TRUE(w.WaitUntilDone());
        notes = ExpectNotes(w, 4);
        ASSERT_EQ(notes.size(), 4u);
        EXPECT_EQ(notes[0], held);
        w.Expect("请走高速", held);
        w.Expect("YS202612170008", notes[3]);
    });
}

} // namespace
