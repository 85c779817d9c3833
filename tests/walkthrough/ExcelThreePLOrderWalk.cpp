// EXCEL导入 on 订单管理 of a 3PL project account: the sample order template chosen, a workbook of
// orders read (an empty row skipped, percentages turned into folding ratios) and sent; a sheet
// with a case count that is no number sends nothing.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/ReceivedFields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace excel_three_pl_order_walk
{

std::string WriteThreePLOrders(const Walkthrough& w, const char* name,
                               const std::vector<std::vector<std::u16string>>& rows)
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

// Shows: demo3pl's 订单管理 → EXCEL导入 reads project orders with percentage folding ratios and sends them
TEST(ExcelThreePLOrderWalk, OrdersAreReadWithTheirFoldingRatiosAndSent)
{
    // The page shows its Excel buttons where the row of tools leaves them room.
    Walkthrough walk(1920, 1080);
    const std::string good =
        WriteThreePLOrders(walk, "orders.xls",
                           {{u"项目名称", u"承运商", u"零件号", u"箱数", u"总件数", u"折叠率"},
                            {u"华东仓配项目", u"浙江安吉物流有限公司", u"P10020-A", u"4", u"96", u"85%"},
                            {},
                            {u"华东仓配项目", u"浙江安吉物流有限公司", u"C10027-B", u"2", u"40", u"0.9"}});
    const std::string bad = WriteThreePLOrders(walk, "orders-bad.xls",
                                               {{u"项目名称", u"零件号", u"箱数"},
                                                {u"吉利宁波项目", u"P-30871", u"4"},
                                                {u"吉利宁波项目", u"P-30902", u"两箱"}});
    walk.Run([&](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        w.OpenTile("订单管理");
        w.Expect("EXCEL导入");

        w.Click("EXCEL导入");
        HWND chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({good});
        w.DoubleClick("三方订单导入模板", chooser);
        HWND dialog = w.ExpectWindow("订单导入");
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-3pl-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insert3PLOrder");
        // One order a row, in the workbook's order, each with its own row's values.
        CAPPParamItem params;
        ASSERT_NE(ParseJsonText(&params, sent.json.c_str(), static_cast<int>(sent.json.size())), nullptr)
            << sent.json;
        const CAPPParamItem* orders = params.FindChild("items");
        ASSERT_NE(orders, nullptr) << sent.json;
        // Each under the carrier contract of its project and part in force (the sample 6707).
        const std::string project = platform::GbkToUtf8String("华东仓配项目");
        const std::string carrier = platform::GbkToUtf8String("浙江安吉物流有限公司");
        const std::vector<std::vector<std::pair<const char*, std::string>>> rows = {
            {{"project_name", project},
             {"carrier_name", carrier},
             {"serial", "P10020-A"},
             {"cases", "4"},
             {"pieces", "96"},
             {"folding_ratio", "0.85"}},
            {{"project_name", project},
             {"carrier_name", carrier},
             {"serial", "C10027-B"},
             {"cases", "2"},
             {"pieces", "40"},
             {"folding_ratio", "0.9"}}};
        ASSERT_EQ(orders->children.size(), rows.size()) << sent.json;
        for (size_t i = 0; i < rows.size(); ++i) {
            CAPPParamItem expected;
            for (const auto& [field, value] : rows[i])
                expected.AddChild(field, value);
            EXPECT_EQ(FieldDifferences(expected, *orders->children[i]), std::vector<std::string>{})
                << "row " << i;
        }
        w.Expect("导入成功！");
        w.Click("确定");
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");

        const size_t sentBefore = w.Service().CallsTo("/api/insert3PLOrder").size();
        w.Click("EXCEL导入");
        chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({bad});
        w.DoubleClick("三方订单导入模板", chooser);
        dialog = w.ExpectWindow("订单导入");
        w.Expect("【箱数】字段的值有误!值为：两箱");
        w.Click("确定");
        w.SavePng(dialog, "excel-3pl-refused");
        EXPECT_EQ(w.Service().CallsTo("/api/insert3PLOrder").size(), sentBefore) << "nothing is sent";
    });
}

} // namespace excel_three_pl_order_walk
