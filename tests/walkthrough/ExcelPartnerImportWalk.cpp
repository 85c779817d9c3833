// EXCEL导入 on 客户管理: the customer template chosen, a workbook of customers read (a name given
// twice is read once) and sent to the customer import; a sheet with a row without its name
// shows the message and sends nothing. EXCEL导入 on the dispatcher's 承运商管理: a workbook of
// carriers read through the carrier template and each carrier sent with every field it filled.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace excel_partner_import_walk
{

// The dialog's question whether to stop the import; its box.
HWND ExpectStopQuestion(Walkthrough& w)
{
    if (const Spot asked = ExpectTextHolding(w, "是否停止导入？"))
        return w.Root(asked.window);
    ADD_FAILURE() << "no question whether to stop the import";
    return nullptr;
}

HWND OpenCustomerImport(Walkthrough& w, HWND grid, const std::string& workbook)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"rz_customer")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("客户导入模板", chooser);
    return w.ExpectWindow("客户信息导入");
}

// Shows: 客户管理 → EXCEL导入 sends each customer once and lists them after 查询; a row without its name sends nothing
TEST(ExcelPartnerImportWalk, CustomersAreReadOnceEachAndSentAndARowWithoutItsNameSendsNothing)
{
    Walkthrough walk(1600, 900);
    const std::string good =
        WriteSampleXls(walk, "customers.xls",
                       {{"客户名称"}, {"绍兴永盛化纤厂"}, {"嘉兴华通五金制品有限公司"}, {"绍兴永盛化纤厂"}});
    const std::string bad =
        WriteWalkFile(walk, "customers-no-name.xlsx",
                      SampleXlsxOf({{"客户名称", "备注"}, {"湖州丝绸有限公司", ""}, {"", "老客户"}}));
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "客户管理");
        w.Expect("杭州天禾电器有限公司");
        HWND grid = w.Grid("杭州天禾电器有限公司");
        ASSERT_NE(grid, nullptr);

        HWND dialog = OpenCustomerImport(w, grid, good);
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-customers-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/importRZCustomer");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("name"), platform::GbkToUtf8String("绍兴永盛化纤厂"));
        EXPECT_EQ(received[1].at("name"), platform::GbkToUtf8String("嘉兴华通五金制品有限公司"));
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");
        // Asked again, 客户管理 lists the imported customers among its own.
        w.Click("查询");
        w.ExpectCell(grid, "绍兴永盛化纤厂");
        w.ExpectCell(grid, "嘉兴华通五金制品有限公司");

        dialog = OpenCustomerImport(w, grid, bad);
        w.Expect("【客户名称】不能为空，请把为空的填写后再导入！");
        w.Click("确定");
        w.Click("开始", dialog);
        w.Click("×", dialog);
        HWND question = ExpectStopQuestion(w);
        ASSERT_NE(question, nullptr);
        w.Click("是", question);
        w.ExpectGone("待导入数据列表:");
        EXPECT_EQ(w.Service().CallsTo("/api/importRZCustomer").size(), 1u)
            << "the refused sheet sent nothing";
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u);
    });
}

// Shows: the dispatcher's 承运商管理 → EXCEL导入 reads a workbook of carriers and sends each one, field by field
TEST(ExcelPartnerImportWalk, TheDispatcherImportsCarriersAndEachArrivesFieldByField)
{
    Walkthrough walk(1600, 900);
    const std::string book = WriteSampleXls(
        walk, "carriers.xls",
        {{"编码", "承运商名称", "类型", "联系人", "联系电话", "联系地址", "结算方式", "开户银行", "银行帐号",
          "备注"},
         {"CYS101", "温州瓯越专线", "专线", "陈立", "0577-88123456", "温州市鹿城区车站大道16号", "月结",
          "中国银行温州分行", "6216601200003456789", "温州方向"},
         {"CYS102", "顺丰速运杭州分部", "快递", "李敏", "0571-88990011", "杭州市西湖区文三路90号", "现付", "",
          "", ""}});
    walk.Run([&](Walkthrough& w) {
        w.LogIn("dispatcher", "demo123");
        OpenMasterTile(w, "承运商管理");
        w.Expect("浙江安吉物流有限公司");
        HWND grid = w.Grid("浙江安吉物流有限公司");
        ASSERT_NE(grid, nullptr);

        w.MarkCalls();
        w.Click("EXCEL导入", w.Root(grid));
        HWND chooser = w.ExpectWindow("模板选择");
        const FakeCall list = w.ExpectCall("/api/queryTemp");
        EXPECT_NE(list.json.find(R"("type":"rz_carrier")"), std::string::npos) << list.json;
        platform::test::PushFileAnswer({book});
        w.DoubleClick("承运商导入模板", chooser);
        HWND dialog = w.ExpectWindow("承运商信息导入");
        w.Expect("共读取2条记录", dialog);
        w.Expect("温州瓯越专线", dialog);
        w.SavePng(dialog, "excel-carriers-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertRZCarrier");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");

        // Each carrier as the service received it: the words of type and settlement as their
        // codes, an empty cell not sent.
        using Fields = std::map<std::string, std::string>;
        const auto utf8 = [](const char* gbk) { return platform::GbkToUtf8String(gbk); };
        const Fields expected[] = {
            {{"number", "CYS101"},
             {"name", utf8("温州瓯越专线")},
             {"carrier_type", "line"},
             {"carrier_contact", utf8("陈立")},
             {"carrier_phone", "0577-88123456"},
             {"address", utf8("温州市鹿城区车站大道16号")},
             {"settlement_type", "monthly"},
             {"bank_name", utf8("中国银行温州分行")},
             {"bank_account", "6216601200003456789"},
             {"remark", utf8("温州方向")}},
            {{"number", "CYS102"},
             {"name", utf8("顺丰速运杭州分部")},
             {"carrier_type", "express"},
             {"carrier_contact", utf8("李敏")},
             {"carrier_phone", "0571-88990011"},
             {"address", utf8("杭州市西湖区文三路90号")},
             {"settlement_type", "prepay"}},
        };
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), std::size(expected));
        for (size_t i = 0; i < received.size(); ++i) {
            SCOPED_TRACE(expected[i].at("number"));
            for (const auto& [field, value] : expected[i]) {
                const auto got = received[i].find(field);
                ASSERT_NE(got, received[i].end()) << field;
                EXPECT_EQ(got->second, value) << field;
            }
            EXPECT_EQ(received[i].at("is_import"), "1");
        }
        for (const char* unfilled : {"bank_name", "bank_account", "remark"})
            EXPECT_EQ(received[1].count(unfilled), 0u) << unfilled;
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");
    });
}

} // namespace excel_partner_import_walk
