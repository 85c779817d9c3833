// EXCEL导入 on 仓储费率管理 with a user's .xlsx: the sample rate template chosen from the page's
// own kind, price lines read with their price types as codes, a unit-price line without its
// price left out, and the rest sent to the rates' insert path; a line without its customer stops
// the import with its message and sends nothing.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace excel_wms_rate_import_walk
{

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Shows: 仓储费率管理 → EXCEL导入 sends rate lines, leaving out a unit-price line without a price
TEST(ExcelWmsRateImportWalk, PriceLinesAreReadWithTheirTypeCodesAndAPricelessUnitPriceIsLeftOut)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    const std::string good =
        WriteWalkFile(walk, "rates.xlsx",
                      SampleXlsxOf({{"客户名称", "费用名称", "计价方式", "单价", "备注"},
                                    {"杭州恒达纺织有限公司", "卸货费", "单价", "12.5", "入库卸货"},
                                    {"杭州恒达纺织有限公司", "装车费", "单价", "0", "未定价"},
                                    {"义乌小商品城贸易公司", "仓储费", "区间单价", "", "按区间"}}));
    const std::string bad = WriteWalkFile(walk, "rates-bad.xlsx",
                                          SampleXlsxOf({{"客户名称", "费用名称", "计价方式", "单价"},
                                                        {"杭州恒达纺织有限公司", "卸货费", "单价", "8"},
                                                        {"  ", "仓储费", "单价", "3"}}));
    walk.Run([&](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储费率管理");
        HWND grid = w.Grid("FL5003");
        ASSERT_NE(grid, nullptr);

        w.Click("EXCEL导入", w.Root(grid));
        HWND chooser = w.ExpectWindow("模板选择");
        w.SavePng(chooser, "excel-wms-rate-chooser");
        platform::test::PushFileAnswer({good});
        w.DoubleClick("仓储费率导入模板", chooser);
        HWND dialog = w.ExpectWindow("托运单导入");
        w.Expect("共读取2条记录", dialog);
        // The sheet's 备注 shows with its line.
        w.Expect("入库卸货", dialog);
        w.SavePng(dialog, "excel-wms-rate-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertWMSRate");
        const std::string json = sent.json;
        // A strictly numeric price goes as a number.
        EXPECT_NE(json.find(R"("price":12.5)"), std::string::npos) << json;
        // The price types go as their codes: 单价 "1", 区间单价 "2".
        EXPECT_NE(json.find(R"("q_type":"1")"), std::string::npos) << json;
        EXPECT_NE(json.find(R"("q_type":"2")"), std::string::npos) << json;
        EXPECT_NE(json.find(platform::GbkToUtf8String("义乌小商品城贸易公司")), std::string::npos) << json;
        // Each line's 备注 goes with it.
        for (const char* remark : {"入库卸货", "按区间"})
            EXPECT_NE(json.find(R"("remark":")" + platform::GbkToUtf8String(remark) + "\""),
                      std::string::npos)
                << remark << " in " << json;
        // The unit-price line without a price is not sent.
        EXPECT_EQ(json.find(platform::GbkToUtf8String("装车费")), std::string::npos) << json;
        EXPECT_EQ(Occurrences(json, R"("customer_name")"), 2u) << json;
        // The box says so. The dialog's own line says the same beneath it and may show first, so
        // the box is found by its button.
        const HWND done = w.Root(w.Expect("确定").window);
        w.Expect("导入成功！", done);
        w.Click("确定", done);
        EXPECT_TRUE(w.WaitFor([&] { return !w.Find("确定", done); })) << "the box stayed open";
        w.Click("×", dialog);
        EXPECT_TRUE(w.WaitFor([&] { return w.Window("托运单导入") == nullptr; })) << "the import stayed open";

        // A line whose customer is only blanks: the message, and nothing sent.
        const size_t before = w.Service().CallsTo("/api/insertWMSRate").size();
        w.Click("EXCEL导入", w.Root(grid));
        chooser = w.ExpectWindow("模板选择");
        platform::test::PushFileAnswer({bad});
        w.DoubleClick("仓储费率导入模板", chooser);
        dialog = w.ExpectWindow("托运单导入");
        w.Expect("【客户名称】不能为空，请把为空的填写后再导入！");
        w.Click("确定");
        w.SavePng(dialog, "excel-wms-rate-refused");
        EXPECT_EQ(w.Service().CallsTo("/api/insertWMSRate").size(), before) << "nothing is sent";
    });
}

} // namespace excel_wms_rate_import_walk
