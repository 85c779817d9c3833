// The finance clerk's customer statement of a waybill the counter entered that morning: 开单
// enters a monthly waybill and 受理 accepts it (as `demo`); `finance` opens 客户对账, 新建 for the
// waybill's consignor, and 添加's picker 选择运单 offers that consignor's waybills only, drawn with
// their words (类型 正常, the accept day, the branch, the goods); its four move buttons show their
// arrows and move one row or all, in the list's order. The statement saved with the waybill is
// numbered by the service, listed with its number and written off.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/LoadingWalkSteps.h"
#include "tests/walkthrough/StatementWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillDaySteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceStatementChain.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace statement_picker_walk
{

using namespace statement_walk_steps;

const char* kConsignor = "杭州恒达纺织有限公司";
const char* kNumber = "HZ2612190001";
const char* kMonthlyFee = "150";
const char* kStatementNumber = "DZ2612190001";
const waybill_day_steps::DayWaybill kWaybill = {kConsignor, "宁波海曙百货商行", kNumber, "90001"};

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The fields of a request's body (its own, not those of "items"), and of its first item.
std::map<std::string, std::string> SentFields(const FakeCall& call, bool firstItem)
{
    CAPPParamItem body;
    (void)ParseJsonText(&body, call.json.c_str(), static_cast<int>(call.json.size()));
    const CAPPParamItem* node = &body;
    if (firstItem) {
        const CAPPParamItem* items = body.FindChild("items");
        if (items == nullptr || items->children.empty())
            return {};
        node = items->children.front().get();
    }
    std::map<std::string, std::string> fields;
    for (const auto& field : node->children)
        if (field->children.empty())
            fields[field->name] = field->value;
    return fields;
}

std::string SentOf(const std::map<std::string, std::string>& fields, const char* name)
{
    const auto found = fields.find(name);
    return found != fields.end() ? found->second : std::string("(none)");
}

// Pixels of the arrows' blue in the button as drawn.
int ArrowPixels(Walkthrough& w, HWND button)
{
    const platform::test::Snapshot shot = w.Render(button);
    int count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const COLORREF c = shot.Pixel(x, y);
            if (GetBValue(c) > GetRValue(c) + 60 && GetBValue(c) > GetGValue(c) + 30)
                ++count;
        }
    return count;
}

// A move button of the picker, by its command.
HWND MoveButton(HWND picker, int id)
{
    HWND button = GetDlgItem(picker, id);
    EXPECT_NE(button, nullptr) << "no move button " << id;
    return button;
}

void ClickMoveButton(Walkthrough& w, HWND picker, int id)
{
    HWND button = MoveButton(picker, id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(w.WaitUntil([&] { return IsWindowEnabled(button) != FALSE; }))
        << "button " << id << " stays greyed";
    const RECT r = WindowRectOf(w, button);
    w.ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// The waybill numbers of the rows as drawn, top to bottom.
std::vector<std::string> NumbersShown(Walkthrough& w, HWND grid)
{
    std::vector<std::string> numbers;
    for (const GridRow& row : w.Rows(grid))
        for (const Spot& cell : row.cells)
            if (cell.text.rfind("HZ26", 0) == 0)
                numbers.push_back(cell.text);
    return numbers;
}

// The cell under the column's caption in the row showing the waybill's number, as drawn.
std::string CellOf(Walkthrough& w, HWND grid, const std::string& number, const std::string& caption)
{
    for (const GridRow& row : w.Rows(grid))
        if (row.Has(number))
            return CellUnder(w, grid, row, caption).text;
    return "(no row)";
}

// Shows: 客户对账 as `finance`: 选择运单 offers the statement's customer's waybills only, with 类型 正常, 受理日期, 所属网点 and 货物名称; its arrow buttons move one or all in the list's order; the statement of 开单's waybill is saved, listed with its number and written off
TEST(StatementPickerWalk,
     TheCustomersWaybillsArePickedInTheirOrderAndItsStatementIsNumberedListedAndWrittenOff)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND waybills = waybill_day_steps::EnterTheWaybill(w, kWaybill, kMonthlyFee);
        waybill_day_steps::AcceptTheWaybill(w, waybills, kWaybill);
        ExpectIdle(w, waybills);
        FakeRecordStore& store = w.Service().RecordStore();

        w.LogIn("finance");
        HWND grid = OpenWaybillStatements(w);
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建", w.Root(grid));
        HWND editor = w.ExpectWindow("新建客户对账单");
        (void)w.ExpectCall("/api/queryStatementConsignor");
        w.TypeIntoBox(EditBoxBeside(w, editor, "客户名称:"), kConsignor);
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("添加", editor);
        HWND picker = w.ExpectWindow("选择运单");
        const FakeCall offered = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_EQ(SentOf(SentFields(offered, false), "consignor_name"), Utf8(kConsignor)) << offered.json;
        HWND source = w.Grid(kNumber, picker);
        ASSERT_NE(source, nullptr);
        w.ExpectCell(source, kNumber);
        w.SavePng(picker, "statement-picker-offered");
        // The consignor's waybills only, each drawn with its words.
        const std::vector<std::string> listed = NumbersShown(w, source);
        const std::vector<FakeRecordStore::Record> theirs =
            store.Query(kWaybillRecords, {{"consignor_name", {platform::GbkToUtf8String(kConsignor)}}});
        EXPECT_LE(listed.size(), theirs.size());
        for (const GridRow& row : w.Rows(source)) {
            EXPECT_TRUE(row.Has(kConsignor)) << "a row of another consignor is offered";
            EXPECT_FALSE(row.Has("primary"));
        }
        EXPECT_EQ(CellOf(w, source, kNumber, "类型"), "正常");
        EXPECT_EQ(CellOf(w, source, kNumber, "货物名称"), "棉布");
        EXPECT_EQ(CellOf(w, source, kNumber, "所属网点"), "杭州总部");
        const std::string accepted = store.Find(kWaybillRecords, "90001")->at("accept_date");
        ASSERT_GE(accepted.size(), 10U);
        EXPECT_EQ(CellOf(w, source, kNumber, "受理日期").substr(0, 10), accepted.substr(0, 10));

        // The buttons show their arrows (blue while they can be pressed): down for 加入, two
        // down for 全部加入; nothing is chosen yet, so only 全部加入 can be.
        const int addAll = ArrowPixels(w, MoveButton(picker, 1946));
        EXPECT_EQ(ArrowPixels(w, MoveButton(picker, 1948)), 0);
        ClickMoveButton(w, picker, 1946);
        // The chosen list is the other grid that now shows the waybill.
        HWND chosen = nullptr;
        ASSERT_TRUE(w.WaitFor([&] {
            HWND holding = w.Grid(kNumber, picker);
            chosen = holding != source ? holding : nullptr;
            return chosen != nullptr && NumbersShown(w, chosen).size() == listed.size();
        }));
        EXPECT_EQ(NumbersShown(w, chosen), listed);
        EXPECT_TRUE(NumbersShown(w, source).empty());
        w.SavePng(picker, "statement-picker-all-chosen");
        const int removeAll = ArrowPixels(w, MoveButton(picker, 1948));
        ClickMoveButton(w, picker, 1948);
        ASSERT_TRUE(w.WaitFor([&] { return NumbersShown(w, chosen).empty(); }));
        EXPECT_EQ(NumbersShown(w, source).size(), listed.size());
        // 加入 moves the current row only; 移除 takes the chosen row back.
        ClickCellShowing(w, source, kNumber);
        HWND add = MoveButton(picker, 1912);
        ASSERT_TRUE(w.WaitUntil([&] { return IsWindowEnabled(add) != FALSE; }));
        const int one = ArrowPixels(w, add);
        ClickMoveButton(w, picker, 1912);
        ASSERT_TRUE(w.WaitFor([&] { return NumbersShown(w, chosen).size() == 1; }));
        EXPECT_EQ(NumbersShown(w, chosen), std::vector<std::string>{kNumber});
        EXPECT_EQ(NumbersShown(w, source).size(), listed.size() - 1);
        ClickCellShowing(w, chosen, kNumber);
        HWND remove = MoveButton(picker, 1947);
        ASSERT_TRUE(w.WaitUntil([&] { return IsWindowEnabled(remove) != FALSE; }));
        const int back = ArrowPixels(w, remove);
        EXPECT_GT(one, 20);
        EXPECT_GT(back, 20);
        EXPECT_GT(addAll, one * 3 / 2);
        EXPECT_GT(removeAll, back * 3 / 2);
        w.SavePng(picker, "statement-picker-one-chosen");
        w.Click("确定", picker);
        w.ExpectGone("待选运单:");
        w.Expect(kNumber, editor);

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZSOrderStatement");
        const std::map<std::string, std::string> head = SentFields(saved, true);
        EXPECT_EQ(SentOf(head, "customer_name"), Utf8(kConsignor)) << saved.json;
        // The number is the service's to give.
        EXPECT_TRUE(SentOf(head, "number").empty() || SentOf(head, "number") == "(none)") << saved.json;
        CAPPParamItem body;
        (void)ParseJsonText(&body, saved.json.c_str(), static_cast<int>(saved.json.size()));
        const CAPPParamItem* lines =
            body.FindChild("items")->children.front()->FindChild("RZ_SHIPPING_ORDER_STATEMENT_ITEM");
        ASSERT_NE(lines, nullptr) << saved.json;
        ASSERT_EQ(lines->children.size(), 1U) << saved.json;
        EXPECT_EQ(lines->children.front()->GetChildValue("shipping_order_id"), "90001");
        EXPECT_EQ(lines->children.front()->GetChildValue("iseq"), "1");
        w.ExpectWindow(std::string("客户对账单【") + kStatementNumber + "】");
        w.Expect(kStatementNumber, editor);
        w.Click("退出", editor);
        w.ExpectGone(kStatementNumber, editor);

        // The list holds it under its number; agreed, its fee is written off.
        const size_t row = RowOf(w, grid, kStatementNumber);
        w.ExpectInRow(grid, row, kConsignor);
        w.ExpectInRow(grid, row, "待审核");
        const std::vector<FakeRecordStore::Record> made =
            store.Query(kCustomerStatementRecords, {{"number", {kStatementNumber}}});
        ASSERT_EQ(made.size(), 1U);
        EXPECT_EQ(made.front().at("receivable"), "150.00");
        // Its period and branch as the service names them.
        const std::string period = platform::Utf8ToGbkString(made.front().at("begin_end_date"));
        EXPECT_EQ(period, SentOf(head, "statement_start_date").substr(0, 10) + "至" +
                              SentOf(head, "statement_date").substr(0, 10));
        w.ExpectInRow(grid, RowOf(w, grid, kStatementNumber), period);
        w.ExpectInRow(grid, RowOf(w, grid, kStatementNumber), "杭州总部");
        w.SavePng(w.Root(grid), "statement-picker-listed");
        AgreeStatement(w, grid, kStatementNumber);
        const FakeCall booked = WriteOffStatement(w, grid, kStatementNumber, kMonthlyFee, "十二月运费", 150);
        const std::map<std::string, std::string> sent = SentFields(booked, true);
        EXPECT_EQ(SentOf(sent, "id"), made.front().at("id")) << booked.json;
        EXPECT_EQ(SentOf(sent, "nv_receivable"), kMonthlyFee) << booked.json;
        EXPECT_EQ(SentOf(sent, "payment_type"), "bank") << booked.json;
        EXPECT_EQ(SentOf(sent, "remark"), Utf8("十二月运费")) << booked.json;
        const FakeRecordStore::Record written = *store.Find(kCustomerStatementRecords, made.front().at("id"));
        EXPECT_EQ(written.at("v_receivable"), "150.00");
        EXPECT_EQ(written.at("c_v_receivable"), "0.00");
        HWND statement = ViewStatement(w, grid, kStatementNumber);
        ExpectAmountBeside(w, statement, "应收已核:", 150);
        ExpectAmountBeside(w, statement, "应收待核:", 0);
        w.SavePng(statement, "statement-picker-written-off");
        w.Click("退出", statement);
    });
}

} // namespace statement_picker_walk
