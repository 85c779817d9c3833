// EXCEL导入 on 客户报价: the sample quotation template chosen, a workbook of quotation lines read
// (tonne bands from their headings, the old eight-band top column as the top band, charge types
// and currencies as codes), the lines sent with their range records, and the same lines with other
// start fees imported from another workbook, as corrections, on the user's word. The program's
// table definitions are the same after both imports. A sheet charged by volume over tonne bands
// stops with its message and sends nothing.

#include "tests/walkthrough/ImportWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_quotation_walk
{

// The quotation table's columns as the program defines them: field name and heading.
std::vector<std::string> QuotationColumns()
{
    std::vector<std::string> out;
    if (const UITableDef* table = theTableContainer.FindUITable("QUOTATION_TEMP"))
        for (const CControlItem* column : table->columns)
            out.push_back(column->name.str() + "=" + column->displayname.str());
    return out;
}

const SampleSheet kQuotations = {
    {"客户名称", "起运市", "目的市", "计价方式", "起步费", "币种", "5吨以下", "5-10吨", "10-20吨",
     "20吨以上"},
    {"杭州天禾电器有限公司", "杭州", "上海", "按重量", "200", "人民币", "320", "300", "280", "260"},
    {"宁波港城五金制品厂", "宁波", "苏州", "按重量", "150", "", "1,200.5", "110", "100", "90"},
};

// The same lines with other start fees, in a workbook of another name (the same one again sends
// nothing, its lines having gone): corrections of the lines sent, which go on the user's word.
const SampleSheet kQuotationsAgain = {
    {"客户名称", "起运市", "目的市", "计价方式", "起步费", "币种", "5吨以下", "5-10吨", "10-20吨",
     "20吨以上"},
    {"杭州天禾电器有限公司", "杭州", "上海", "按重量", "210", "人民币", "320", "300", "280", "260"},
    {"宁波港城五金制品厂", "宁波", "苏州", "按重量", "160", "", "1,200.5", "110", "100", "90"},
};

const SampleSheet kVolumeOverTonnes = {
    {"客户名称", "起运市", "目的市", "计价方式", "5吨以下"},
    {"绍兴柯桥锦纶纺织有限公司", "绍兴", "南京", "按体积", "310"},
};

HWND OpenQuotationImport(Walkthrough& w, HWND grid, const std::string& workbook)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"quotaion")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("客户报价导入模板", chooser);
    return w.ExpectWindow("客户报价导入");
}

// Shows: 客户报价 → EXCEL导入 sends quotation lines with their tonne bands and range records
TEST(ExcelQuotationWalk, QuotationLinesGoWithTheirBandsTwiceAndTheTableDefinitionsStayAsTheyWere)
{
    Walkthrough walk(1600, 900);
    const std::string workbook = WriteSampleXls(walk, "quotations.xls", kQuotations);
    const std::string again = WriteSampleXls(walk, "quotations-again.xls", kQuotationsAgain);
    const std::string refused = WriteSampleXls(walk, "quotations-by-volume.xls", kVolumeOverTonnes);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenMasterTile(w, "客户报价");
        HWND grid = w.Grid("杭州天禾电器有限公司");
        ASSERT_NE(grid, nullptr);
        std::vector<std::string> before;
        ASSERT_TRUE(w.WaitUntil([&] {
            before = QuotationColumns();
            return true;
        }));
        ASSERT_FALSE(before.empty());

        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            HWND dialog = OpenQuotationImport(w, grid, round == 1 ? workbook : again);
            w.Expect("共读取2条记录", dialog);
            if (round == 1)
                w.SavePng(dialog, "excel-quotations-read");
            w.MarkCalls();
            w.Click("开始", dialog);
            if (round == 2) {
                // Whatever the workbook is called, its rows are known as corrections by what they hold.
                const HWND box = w.Root(w.Expect("是").window);
                bool asked = false;
                for (const Spot& spot : w.Texts())
                    asked = asked || (w.Root(spot.window) == box &&
                                      spot.text.find("有2条记录与此前从同一工作表同一行导入的记录不同") == 0);
                EXPECT_TRUE(asked);
                w.Click("是", box);
            }
            w.Expect("导入成功！");
            w.Click("确定");
            const FakeCall sent = w.ExpectCall("/api/insertQuotation");
            // Each line carries its four bands: three from their headings, the top one from the
            // template's old top column.
            EXPECT_NE(sent.json.find(R"("RZ_QUOTATION_RANGE")"), std::string::npos) << sent.json;
            EXPECT_NE(sent.json.find(R"("t_range1":"320")"), std::string::npos) << sent.json;
            EXPECT_NE(sent.json.find(R"("t_range3":"280")"), std::string::npos) << sent.json;
            EXPECT_NE(sent.json.find(R"("t_range20":"260")"), std::string::npos) << sent.json;
            EXPECT_NE(sent.json.find(R"("t_range1":"1200.5")"), std::string::npos) << sent.json;
            EXPECT_EQ(sent.json.find(R"("t_range8")"), std::string::npos) << sent.json;
            w.Click("×", dialog);
            w.ExpectGone("导入成功！");
        }
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 4u);
        for (size_t i : {0u, 2u}) {
            EXPECT_EQ(received[i].at("customer_name"), platform::GbkToUtf8String("杭州天禾电器有限公司"));
            EXPECT_EQ(received[i].at("quotation_charge_type"), "weight");
            EXPECT_EQ(received[i].at("currency"), "CNY");
            EXPECT_EQ(received[i].at("value_unit"), "t");
            EXPECT_EQ(received[i].at("RZ_QUOTATION_RANGE"), "4");
        }
        EXPECT_EQ(received[1].at("currency"), "CNY") << "the default currency";

        std::vector<std::string> after;
        ASSERT_TRUE(w.WaitUntil([&] {
            after = QuotationColumns();
            return true;
        }));
        EXPECT_EQ(after, before) << "the imports changed the program's quotation table";

        // Charged by volume over tonne bands: its message, and nothing sent.
        HWND dialog = OpenQuotationImport(w, grid, refused);
        w.Expect("【单位】不对，请填写正确后再导入，如2吨、3方，10件等！,导入为t");
        w.Click("确定");
        CloseRefusedImport(w, dialog);
        EXPECT_EQ(w.Service().CallsTo("/api/insertQuotation").size(), 2u) << "the refused sheet sent nothing";
        EXPECT_EQ(w.Service().Imports().Received().size(), 4u);
    });
}

} // namespace excel_quotation_walk
