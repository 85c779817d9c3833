// 发包记录: the order tasks of the last days listed with their buttons by the acting rows; a
// loaded task verified after its question; fee entry opened and closed again.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceOrderTaskChain.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

bool OrderTaskButtonOn(Walkthrough& w, HWND top, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, top));
}

// Shows: 发包记录 lists the order tasks; its buttons follow the chosen task and 审核 asks first
TEST(OrderTaskListWalk, ButtonsFollowTheChosenTaskAndALoadedTaskIsVerified)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        w.OpenTile("发包记录");
        const FakeCall listed = w.ExpectCall("/api/v1/OrderTask/query");
        EXPECT_NE(listed.json.find(R"("rz_query_type":"order|fee")"), std::string::npos) << listed.json;
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        HWND page = w.Root(grid);
        w.Expect("运输记录:", page);

        // One loaded, unverified task: it may be invalidated, departed, tracked and verified.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "浙A·5001")].cells.back().Centre());
        ExpectIdle(w, grid);
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "作废"));
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "发车"));
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "审核"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "删除"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "取消发车"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "到货确认"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "取消审核"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "费用保存"));
        w.SavePng(page, "order-task-list");

        w.MarkCalls();
        w.Click("审核", page);
        w.Click("是", w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window));
        const FakeCall verified = w.ExpectCall("/api/v1/OrderTask/verify");
        EXPECT_NE(verified.json.find(R"("id":"57001")"), std::string::npos) << verified.json;

        // Fee entry opens the grid for typing; 费用保存 with nothing typed sends nothing and
        // closes it again.
        ExpectIdle(w, grid);
        w.Click("费用录入", page);
        ExpectIdle(w, grid);
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "费用保存"));
        EXPECT_FALSE(OrderTaskButtonOn(w, page, "费用录入"));
        w.Click("费用保存", page);
        ExpectIdle(w, grid);
        EXPECT_TRUE(OrderTaskButtonOn(w, page, "费用录入"));
        EXPECT_TRUE(w.Service().CallsTo("/api/v1/OrderTask/fee/update").empty());
        w.SavePng(page, "order-task-fees");
    });
}

// Each task's leg and state read as words on the narrow screen: the main leg, the pickup and the
// delivery, and the tasks left empty (放空) or refused (拒收).
// Shows: 发包记录 shows each task's leg and state as words
TEST(OrderTaskListWalk, LegsAndStatesShowAsWords)
{
    Walkthrough walk(1366, 768);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.OpenTile("发包记录");
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(grid, 8);
        ASSERT_GE(rows.size(), 8u);
        struct Expected {
            const char* plate;
            const char* leg;
            const char* state;
        };
        for (const Expected& task :
             {Expected{"浙A·5001", "干线", "已装车"}, Expected{"浙A·5003", "提货", "运输中"},
              Expected{"浙A·5004", "送货", "已到达"}, Expected{"浙A·5007", "送货", "已拒收"},
              Expected{"浙A·5008", "提货", "已放空"}}) {
            const GridRow& row = rows[RowOf(w, grid, task.plate)];
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, "运输类型").text),
                      platform::GbkToUtf8String(task.leg))
                << platform::GbkToUtf8String(task.plate);
            EXPECT_EQ(platform::GbkToUtf8String(CellUnder(w, grid, row, "状态").text),
                      platform::GbkToUtf8String(task.state))
                << platform::GbkToUtf8String(task.plate);
        }
        w.SavePng(w.Root(grid), "order-task-list-words-1366");
    });
}

// Chooses the entry of the drop-down right of the caption.
void ChooseBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot box = EditBoxBeside(w, top, caption);
    ASSERT_TRUE(box) << platform::GbkToUtf8String(caption);
    w.ClickAt(box.Centre());
    w.Key(VK_DOWN);
    w.Click(entry);
}

// Saves a main-haul task of the supplier's T orders in stock through 订单管理 → 发包 and closes
// its editor; the task's number.
std::string SaveATask(Walkthrough& w, const std::string& supplier)
{
    w.OpenTile("订单管理");
    HWND orders = w.Grid("TO2612100101");
    if (orders == nullptr)
        return {};
    w.RightClick("TO2612100101", orders);
    w.ChooseMenuItem("发包");
    HWND editor = w.ExpectWindow("发包信息");
    (void)w.ExpectCall("/api/queryRZSupplier");
    ChooseBeside(w, editor, "业务类型", "零担");
    ChooseBeside(w, editor, "供应商", supplier);
    HWND lines = w.Grid("TO2612100101", editor);
    if (lines == nullptr)
        return {};
    // 180 typed on the first line's 运费 is the form's.
    const GridRow first = w.ExpectRows(lines, 5).front();
    const Spot head = w.Expect("运费", lines);
    w.DoubleClickAt(POINT{(head.box.left + head.box.right) / 2, first.cells.front().Centre().y});
    w.Type("180");
    w.Key(VK_RETURN);
    if (!w.WaitFor([&] { return EditBoxBeside(w, editor, "运费").text == "180"; }))
        return {};
    w.MarkCalls();
    w.Click("保存", editor);
    (void)w.ExpectCall("/api/v1/OrderTask/insert");
    const std::string number = std::string("FB") + FakeRecordStore::kServiceDay + "0001";
    HWND saved = w.ExpectWindow("发包信息【" + number + "】");
    w.Click("退出", saved);
    w.ExpectGone("发包信息【" + number + "】");
    return number;
}

// Shows: a double click on any task, the samples' and one saved by the user, opens the order expense the store holds for it
TEST(OrderTaskListWalk, ADoubleClickOnATaskOpensItsStoredExpense)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        const std::string supplier = "浙江通途运输有限公司";
        const std::string savedNumber = SaveATask(w, supplier);
        ASSERT_FALSE(savedNumber.empty());
        w.OpenTile("发包记录");
        HWND grid = w.Grid("浙A·5001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 9);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        FakeRecordStore& store = w.Service().RecordStore();
        const std::vector<FakeRecordStore::Record> tasks = store.Query(kOrderTaskRecords, {});
        ASSERT_EQ(tasks.size(), 9u);
        for (const FakeRecordStore::Record& task : tasks) {
            const std::string number = task.at("t_number");
            SCOPED_TRACE(number);
            // The expense as the store holds it: its supplier and its T order's number, which the
            // form shows whole.
            const auto named = task.find("order_expense_id");
            ASSERT_NE(named, task.end()) << "the task names no expense";
            const std::optional<FakeRecordStore::Record> expense =
                store.Find(kTOrderExpenseRecords, named->second);
            ASSERT_TRUE(expense.has_value()) << "the task names expense " << named->second << ", not held";
            const std::string expenseSupplier = platform::Utf8ToGbkString(expense->at("supplier"));
            const std::string order = expense->at("order_number");
            if (number == savedNumber) {
                EXPECT_EQ(expenseSupplier, supplier);
                EXPECT_EQ(order, "TO2612100101") << "the task's first T order";
                EXPECT_EQ(expense->at("r_freight"), "180") << "the task's freight";
                EXPECT_EQ(expense->at("r_total_fee"), "180") << "the task's fees";
            }
            // The row by its truck, or by its supplier where the user named no truck.
            const auto truck = task.find("vehicle_number");
            const std::string rowText = platform::Utf8ToGbkString(
                truck != task.end() && !truck->second.empty() ? truck->second : task.at("supplier"));
            w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, rowText)].cells[1].Centre());
            // The form that opens: the window over the page showing the expense's supplier.
            HWND form = nullptr;
            const auto shown = [&] {
                for (const Spot& s : w.Texts())
                    if (w.Root(s.window) != page && s.text.find(expenseSupplier) != std::string::npos) {
                        form = w.Root(s.window);
                        return true;
                    }
                return false;
            };
            ASSERT_TRUE(w.WaitFor(shown))
                << "no form shows the expense's supplier " << expense->at("supplier");
            EXPECT_TRUE(w.Find(order, form)) << "the form shows no order " << order;
            if (number == savedNumber)
                w.SavePng(form, "order-task-expense");
            w.Click("退出", form);
            ASSERT_TRUE(w.WaitUntil([&] { return IsWindow(form) == FALSE; }));
        }
    });
}

} // namespace
