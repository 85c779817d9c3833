// EXCEL导入 on the stock-in list: the sample stock-in template chosen, a workbook of goods lines
// read into orders (lines of one contract in one order, a line counted by piece split into whole
// pieces and the remainder, a line without quantity left out with its message), the orders sent
// and what the stand-in took. On the stock-out list the same for stock-out lines, and a sheet
// whose line has no customer stops with its message and sends nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/ImportWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_wms_order_walk
{

const std::vector<std::vector<std::u16string>> kStockIn = {
    {u"合同号", u"客户名称", u"仓库", u"入库日期", u"商品编号", u"商品名称", u"计量方式", u"数量", u"重量",
     u"单件重量", u"拆分"},
    {u"HT-2612-01", u"杭州恒达纺织有限公司", u"萧山一号仓", u"2026-12-18", u"G-001", u"涤纶长丝", u"", u"20",
     u"500", u"", u""},
    {u"HT-2612-01", u"杭州恒达纺织有限公司", u"萧山一号仓", u"2026-12-18", u"G-002", u"锦纶丝", u"按件", u"",
     u"100", u"30", u"1"},
    {u"HT-2612-02", u"义乌小商品城贸易行", u"萧山一号仓", u"2026-12-18", u"G-101", u"包装箱", u"", u"8",
     u"40", u"", u""},
    {u"HT-2612-02", u"义乌小商品城贸易行", u"萧山一号仓", u"2026-12-18", u"G-102", u"胶带", u"", u"", u"",
     u"", u""},
};

using OrderSheet = std::vector<std::vector<std::u16string>>;

const OrderSheet kStockOut = {
    {u"合同号", u"客户名称", u"仓库", u"出库日期", u"商品编号", u"商品名称", u"数量", u"重量"},
    {u"CK-2612-07", u"杭州恒达纺织有限公司", u"萧山一号仓", u"2026-12-19", u"G-001", u"涤纶长丝", u"5",
     u"125"},
    {u"CK-2612-07", u"杭州恒达纺织有限公司", u"萧山一号仓", u"2026-12-19", u"G-002", u"锦纶丝", u"2", u"60"},
    {u"CK-2612-08", u"义乌小商品城贸易行", u"萧山一号仓", u"2026-12-19", u"G-101", u"包装箱", u"8", u"40"},
};

const OrderSheet kStockOutWithoutCustomer = {
    {u"合同号", u"客户名称", u"仓库", u"出库日期", u"商品编号", u"商品名称", u"数量", u"重量"},
    {u"CK-2612-09", u"杭州恒达纺织有限公司", u"萧山一号仓", u"2026-12-19", u"G-001", u"涤纶长丝", u"5",
     u"125"},
    {u"CK-2612-10", u"", u"萧山一号仓", u"2026-12-19", u"G-101", u"包装箱", u"8", u"40"},
};

std::string WriteWorkbook(const Walkthrough& w, const OrderSheet& rows = kStockIn,
                          const char* name = "stock-in.xls")
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(rows[r][c]);
    const std::string path = w.Folder().File(name);
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}

// Shows: 入库单 → EXCEL导入 reads stock-in orders through 入库单导入模板 and sends them one by one
TEST(ExcelWmsOrderWalk, StockInLinesAreReadIntoOrdersAndSentOrderByOrder)
{
    // A laptop's screen: the page's Excel buttons stand where they can be reached there too.
    Walkthrough walk(1366, 768);
    const std::string workbook = WriteWorkbook(walk);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND grid = w.Grid("RK202612170001");
        w.ExpectInRow(grid, 0, "RK202612170001");
        w.SavePng(w.Root(grid), "excel-wms-order-page");
        w.Click("EXCEL导入");
        HWND chooser = w.ExpectWindow("模板选择");
        const FakeCall list = w.ExpectCall("/api/queryTemp");
        EXPECT_NE(list.json.find(R"("type":"wms_order_in")"), std::string::npos) << list.json;
        platform::test::PushFileAnswer({workbook});
        w.DoubleClick("入库单导入模板", chooser);
        HWND dialog = w.ExpectWindow("入库单导入");

        // The line without a quantity is left out, and says so although other lines remain.
        w.Expect("货品入库数量有误，请修改正确后再导入！");
        w.Click("确定");
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-wms-order-import-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        w.ExpectWindow("导入成功！");

        const FakeCall sent = w.ExpectCall("/api/v1/wms/in/import");
        // Each order carries its goods lines; the split line went as 3 pieces of 90 and 1 of 10.
        EXPECT_NE(sent.json.find(R"("WMS_ORDER_GOODS_LIST")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(R"("quantity":"3")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(R"("weight":"90")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(R"("item_weight":10)"), std::string::npos) << sent.json;
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("contract_number"), "HT-2612-01");
        EXPECT_EQ(received[0].at("WMS_ORDER_GOODS_LIST"), "3");
        EXPECT_EQ(received[0].at("goods"), platform::Utf16ToUtf8String(u"涤纶长丝|锦纶丝|锦纶丝"));
        EXPECT_EQ(received[1].at("contract_number"), "HT-2612-02");
        EXPECT_EQ(received[1].at("WMS_ORDER_GOODS_LIST"), "1");
        EXPECT_EQ(received[0].at("is_import"), "1");
        EXPECT_EQ(received[0].at("iseq"), "1");
        EXPECT_EQ(received[1].at("iseq"), "2");
        EXPECT_EQ(w.Service().Imports().Created().size(), 2u);

        w.SavePng(dialog, "excel-wms-order-imported");
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");

        // The imported orders are 入库单's own: the list read again counts them with the 45
        // samples, and its second page shows them numbered as saved ones.
        w.Click("查询", w.Root(grid));
        w.Expect("共47条记录");
        w.Click(">", w.Root(grid));
        HWND listed = w.Grid("RK2612190001");
        ASSERT_NE(listed, nullptr);
        const size_t first = w.RowShowing(listed, "RK2612190001");
        w.ExpectInRow(listed, first, "杭州恒达纺织有限公司");
        w.ExpectInRow(listed, first, "待入库");
        const size_t second = w.RowShowing(listed, "RK2612190002");
        w.ExpectInRow(listed, second, "义乌小商品城贸易行");
        w.ExpectInRow(listed, second, "待入库");
        w.SavePng(w.Root(listed), "excel-wms-order-listed");
    });
}

// 出库单 → EXCEL导入 with the stock-out template and the workbook; returns the import dialog.
HWND OpenStockOutImport(Walkthrough& w, HWND grid, const std::string& workbook)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"wms_order_out")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("出库单导入模板", chooser);
    return w.ExpectWindow("出库单导入");
}

// Shows: 出库单 → EXCEL导入 reads stock-out orders; a line without its customer sends nothing
TEST(ExcelWmsOrderWalk, StockOutLinesAreReadIntoOrdersAndALineWithoutItsCustomerSendsNothing)
{
    Walkthrough walk(1366, 768);
    const std::string workbook = WriteWorkbook(walk, kStockOut, "stock-out.xls");
    const std::string refused = WriteWorkbook(walk, kStockOutWithoutCustomer, "stock-out-no-customer.xls");
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "出库单");
        HWND grid = w.Grid("CK202612170001");
        ASSERT_NE(grid, nullptr);

        HWND dialog = OpenStockOutImport(w, grid, workbook);
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-wms-out-import-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        const FakeCall sent = w.ExpectCall("/api/v1/wms/out/import");
        EXPECT_NE(sent.json.find(R"("WMS_ORDER_GOODS_LIST")"), std::string::npos) << sent.json;
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("contract_number"), "CK-2612-07");
        EXPECT_EQ(received[0].at("WMS_ORDER_GOODS_LIST"), "2");
        EXPECT_EQ(received[0].at("goods"), platform::Utf16ToUtf8String(u"涤纶长丝|锦纶丝"));
        EXPECT_EQ(received[1].at("contract_number"), "CK-2612-08");
        EXPECT_EQ(received[1].at("WMS_ORDER_GOODS_LIST"), "1");
        EXPECT_EQ(w.Service().Imports().Created().size(), 2u);
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");

        // A line without its customer: the message, an empty list, and nothing sent.
        dialog = OpenStockOutImport(w, grid, refused);
        w.Expect("【客户名称】不能为空，请把为空的填写后再导入！");
        w.Click("确定");
        CloseRefusedImport(w, dialog);
        EXPECT_EQ(w.Service().CallsTo("/api/v1/wms/out/import").size(), 1u)
            << "the refused sheet sent nothing";
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u);
    });
}

} // namespace excel_wms_order_walk
