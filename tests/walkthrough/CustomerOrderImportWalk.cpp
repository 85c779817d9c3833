// EXCEL导入 on the three customer order pages: 订单管理 imports new orders, 订单支出 the orders'
// expenses and 订单收入 their fees, each through its own template kind and path; the workbooks
// are made here (.xlsx and .xls), and the stand-in's ledger shows what each row carried.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/SampleWorkbook.h"

#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace customer_order_import_walk
{

const SampleSheet kOrders = {
    {"订单单号", "客户名称", "订单类型", "发站", "到站", "货物名称", "件数", "重量", "运费"},
    {"DD26121901", "杭州恒达纺织有限公司", "运输订单", "杭州", "上海", "布匹", "20", "1,250.5", "1,800"},
    {"DD26121902", "宁波海天塑机集团", "运输订单", "宁波", "苏州", "注塑机配件", "6", "3200", "2,400.50"},
};

const SampleSheet kExpenses = {
    {"订单单号", "供应商", "发生日期", "运费", "叉车费"},
    {"DD26121002", "浙江快捷配送有限公司", "2026-12-18", "1,500", "60"},
    {"DD26121005", "宁波港集装箱服务公司", "2026-12-19", "880.5", ""},
};

const SampleSheet kFees = {
    {"订单单号", "运费", "提货费", "送货费"},
    {"DD26121001", "2,000", "150", ""},
    {"DD26121004", "3600", "", "200"},
};

// EXCEL导入 on the page of the grid, the template of the kind chosen and the workbook picked;
// returns the import dialog.
HWND OpenOrderImport(Walkthrough& w, HWND grid, const std::string& kind, const char* templateName,
                     const std::string& workbook, const char* caption)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":")" + kind + "\""), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick(templateName, chooser);
    return w.ExpectWindow(caption);
}

// 开始, the success box answered; returns the upload the stand-in received on the path.
FakeCall RunOrderImport(Walkthrough& w, HWND dialog, size_t rows, const std::string& path)
{
    w.Expect("共读取" + std::to_string(rows) + "条记录", dialog);
    w.MarkCalls();
    w.Click("开始", dialog);
    w.Expect("导入成功！");
    w.Click("确定");
    w.ExpectWindow("导入成功！");
    return w.ExpectCall(path);
}

// Shows: customer orders: EXCEL导入 turns an order workbook into new orders with codes and units
TEST(CustomerOrderImportWalk, AnOrderWorkbookBecomesNewOrdersWithTheirCodesAndUnits)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteWalkFile(walk, "orders.xlsx", SampleXlsxOf(kOrders));
    walk.Run([&](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        HWND dialog = OpenOrderImport(w, grid, "rz_order", "客户订单导入模板", workbook, "订单导入");
        w.SavePng(dialog, "customer-order-import-read");
        const FakeCall sent = RunOrderImport(w, dialog, 2, "/api/insertRZOrder");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("number"), "DD26121901");
        EXPECT_EQ(received[0].at("customer_name"), CustomerOrderWire("杭州恒达纺织有限公司"));
        // The type as the clerk writes it goes as its code; amounts lose their thousands marks.
        EXPECT_EQ(received[0].at("order_type"), "transport");
        EXPECT_EQ(received[0].at("weight"), "1250.5");
        EXPECT_EQ(received[0].at("freight"), "1800");
        EXPECT_EQ(received[1].at("freight"), "2400.50");
        // Every order carries the units chosen in the dialog and the branch it is imported into.
        for (const auto& row : received) {
            EXPECT_FALSE(row.at("unit_of_weight").empty());
            EXPECT_FALSE(row.at("unit_of_volume").empty());
            EXPECT_EQ(row.at("department_id"), "7");
        }
        EXPECT_EQ(w.Service().Imports().Created().size(), 2u);
        w.Click("×", dialog);
    });
}

// Shows: customer orders: an expense workbook goes up order by order
TEST(CustomerOrderImportWalk, AnExpenseWorkbookIsSentToTheExpenseInsertOrderByOrder)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteSampleXls(walk, "expenses.xls", kExpenses);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenNthTile(w, "订单支出", 0);
        HWND grid = w.Grid("DD26121005");
        ASSERT_NE(grid, nullptr);
        HWND dialog =
            OpenOrderImport(w, grid, "rz_order_expense", "订单支出导入模板", workbook, "订单支出导入");
        const FakeCall sent = RunOrderImport(w, dialog, 2, "/api/insertRZOrderExpense");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("number"), "DD26121002");
        EXPECT_EQ(received[0].at("supplier"), CustomerOrderWire("浙江快捷配送有限公司"));
        EXPECT_EQ(received[0].at("incurred_date"), "2026-12-18");
        EXPECT_EQ(received[0].at("r_freight"), "1500");
        EXPECT_EQ(received[0].at("r_forklift_fee"), "60");
        EXPECT_EQ(received[1].at("number"), "DD26121005");
        EXPECT_EQ(received[1].at("r_freight"), "880.5");
        w.Click("×", dialog);
    });
}

// Shows: customer orders: a fee workbook goes to the fee import, never to the fee save
TEST(CustomerOrderImportWalk, AFeeWorkbookGoesToTheFeeImportAndNeverToTheFeeSave)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string workbook = WriteSampleXls(walk, "fees.xls", kFees);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenNthTile(w, "订单收入", 0);
        HWND grid = w.Grid("DD26121001");
        ASSERT_NE(grid, nullptr);
        HWND dialog = OpenOrderImport(w, grid, "rz_order_fee", "订单收入导入模板", workbook, "订单收入导入");
        w.SavePng(dialog, "customer-order-fee-import-read");
        const FakeCall sent = RunOrderImport(w, dialog, 2, "/api/importRZOrderFee");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/updateRZOrderFee").empty());
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("number"), "DD26121001");
        EXPECT_EQ(received[0].at("freight"), "2000");
        EXPECT_EQ(received[0].at("pickup_fee"), "150");
        EXPECT_EQ(received[1].at("number"), "DD26121004");
        EXPECT_EQ(received[1].at("delivery_fee"), "200");
        w.Click("×", dialog);
    });
}

} // namespace customer_order_import_walk
