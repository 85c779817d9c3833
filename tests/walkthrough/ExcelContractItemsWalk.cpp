// EXCEL导入 on the customer contracts (客户合同): the contract chosen, the sample part-item
// template and a workbook of part items read (folding rates as rates, charge modes as their
// codes), the items sent to the contract and what the stand-in took. On the transport contracts
// (the second 客户合同 tile) the price items with their bands from ">=" headings, and a sheet
// whose item has no business type stops with its message and sends nothing. The dispatcher's
// 承运商合同 takes part items into the contract chosen, and asks for one when none is.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/ImportWalkSteps.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/MenuTiles.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_contract_items_walk
{

using ContractSheet = std::vector<std::vector<std::u16string>>;

std::string WriteContractSheet(const Walkthrough& w, const ContractSheet& rows, const char* name)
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

// 客户合同, its first contract chosen, EXCEL导入 with the kind's sample template and the
// workbook; returns the import dialog.
HWND OpenContractImport(Walkthrough& w, const char* kind, const char* templateName,
                        const std::string& workbook)
{
    w.LogIn("project3pl");
    OpenFarTile(w, "客户合同");
    HWND contracts = w.Grid("项目名称");
    std::vector<GridRow> rows;
    (void)w.WaitFor([&] { return !(rows = w.Rows(contracts)).empty(); });
    if (rows.empty()) {
        ADD_FAILURE() << "no contracts listed";
        return nullptr;
    }
    w.ClickAt(rows[0].cells[1].Centre());
    w.MarkCalls();
    w.Click("EXCEL导入");
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(std::string(R"("type":")") + kind + "\""), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick(templateName, chooser);
    return w.ExpectWindow("客户合同导入");
}

const ContractSheet kPartItems = {
    {u"零件号", u"名称", u"包装", u"计价方式", u"单价", u"折叠率", u"单品重量"},
    {u"P-1001", u"后视镜总成", u"纸箱", u"按重量", u"3.5", u"25%", u"1.2"},
    {u"P-1002", u"保险杠", u"木箱", u"按体积", u"12", u"1.2", u"8"},
    {u"P-1003", u"雨刮片", u"纸箱", u"按重量", u"0.8", u"", u"0.3"},
};

// Shows: 客户合同 → EXCEL导入 imports part items with their folding rates into the chosen contract
TEST(ExcelContractItemsWalk, PartItemsGoToTheMasterDataContractWithTheirFoldingRates)
{
    Walkthrough walk(1600, 900);
    const std::string workbook = WriteContractSheet(walk, kPartItems, "part-items.xls");
    walk.Run([&](Walkthrough& w) {
        HWND dialog = OpenContractImport(w, "customer_contract_item", "零件合同导入模板", workbook);
        w.Expect("共读取3条记录", dialog);
        w.SavePng(dialog, "excel-part-items-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 3u);
        EXPECT_EQ(received[0].at("serial"), "P-1001");
        EXPECT_EQ(received[0].at("folding_ratio"), "0.25");
        EXPECT_EQ(received[0].at("price_type"), "weight");
        EXPECT_EQ(received[1].at("folding_ratio"), "1.2");
        EXPECT_EQ(received[1].at("serial"), "P-1002");
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");
    });
}

const ContractSheet kPriceItems = {
    {u"业务类型", u"计费方式", u"车型", u"名称", u"单价", u"折叠率", u">=0", u">=5", u">=10"},
    {u"零担", u"按重量", u"", u"家用电器", u"", u"", u"0.8", u"0.7", u"0.6"},
    {u"零担", u"按体积", u"", u"服装", u"", u"25%", u"120", u"110", u"100"},
};

const ContractSheet kPriceItemWithoutBusiness = {
    {u"业务类型", u"计费方式", u"车型", u"名称", u"单价", u"折叠率", u">=0", u">=5", u">=10"},
    {u"零担", u"按重量", u"", u"家用电器", u"", u"", u"0.8", u"0.7", u"0.6"},
    {u"", u"按重量", u"", u"五金", u"", u"", u"0.9", u"0.8", u"0.7"},
};

// The transport contracts' page, its first contract chosen, EXCEL导入 with the price-item
// template and the workbook; returns the import dialog.
HWND OpenTmsContractImport(Walkthrough& w, HWND contracts, const std::string& workbook)
{
    ExpectIdle(w, contracts);
    const std::vector<GridRow> rows = w.Rows(contracts);
    if (rows.empty()) {
        ADD_FAILURE() << "no transport contracts listed";
        return nullptr;
    }
    w.ClickAt(rows[0].cells[1].Centre());
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(contracts));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":"tms_customer_contract_item")"), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick("合同明细导入模板", chooser);
    return w.ExpectWindow("客户合同导入");
}

// Shows: TMS 客户合同 → EXCEL导入 sends price items with their bands; a bad item sends nothing
TEST(ExcelContractItemsWalk,
     TransportPriceItemsGoToTheContractWithTheirBandsAndAnItemWithoutBusinessSendsNothing)
{
    Walkthrough walk(1600, 900);
    const std::string workbook = WriteContractSheet(walk, kPriceItems, "price-items.xls");
    const std::string refused = WriteContractSheet(walk, kPriceItemWithoutBusiness, "price-items-bad.xls");
    walk.Run([&](Walkthrough& w) {
        w.LogIn("tmsclerk");
        const std::vector<Spot> tiles = MenuTilesNamed(w, "客户合同", 0);
        ASSERT_EQ(tiles.size(), 1u);
        w.MarkCalls();
        w.ClickAt(tiles[0].Centre());
        (void)w.ExpectCall("/api/v1/queryCustomerContract");
        HWND contracts = w.Grid("2026-06-01");
        ASSERT_NE(contracts, nullptr);

        HWND dialog = OpenTmsContractImport(w, contracts, workbook);
        ASSERT_NE(dialog, nullptr);
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-price-items-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        w.Expect("导入成功！");
        w.Click("确定");
        (void)w.ExpectCall("/api/v1/insertCustomerContractItem");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("b_t"), "l");
        EXPECT_EQ(received[0].at("price_type"), "weight");
        EXPECT_EQ(received[0].at("range1"), "0");
        EXPECT_EQ(received[0].at("price1"), "0.8");
        EXPECT_EQ(received[0].at("range3"), "10");
        EXPECT_EQ(received[0].at("price3"), "0.6");
        EXPECT_EQ(received[1].at("price_type"), "volume");
        EXPECT_EQ(received[1].at("folding_ratio"), "0.25");
        EXPECT_EQ(received[1].at("range2"), "5");
        EXPECT_EQ(received[1].at("price2"), "110");
        w.Click("×", dialog);
        w.ExpectGone("导入成功！");

        dialog = OpenTmsContractImport(w, contracts, refused);
        ASSERT_NE(dialog, nullptr);
        w.Expect("第3行【业务类型】为空，请把为空的填写后再导入！");
        w.Click("确定");
        CloseRefusedImport(w, dialog);
        EXPECT_EQ(w.Service().CallsTo("/api/v1/insertCustomerContractItem").size(), 1u)
            << "the refused sheet sent nothing";
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u);
    });
}

// Shows: the dispatcher's 承运商合同 → EXCEL导入 asks for a contract first, then imports part items into the chosen one
TEST(ExcelContractItemsWalk, TheDispatcherImportsPartItemsIntoTheChosenCarrierContract)
{
    Walkthrough walk(1600, 1000);
    const ContractSheet items = {kPartItems[0], kPartItems[1], kPartItems[2]};
    const std::string workbook = WriteContractSheet(walk, items, "carrier-part-items.xls");
    walk.Run([&](Walkthrough& w) {
        w.LogIn("dispatcher", "demo123");
        OpenMasterTile(w, "承运商合同");
        HWND contracts = w.Grid("CYS001");
        ASSERT_NE(contracts, nullptr);
        HWND page = w.Root(contracts);
        w.ExpectRows(contracts, 2);
        ExpectIdle(w, contracts);
        // No contract chosen yet: the import says which one it needs.
        w.Click("EXCEL导入", page);
        w.Expect("请先选择要导入明细的合同!");
        w.Key(VK_RETURN);
        w.ExpectGone("请先选择要导入明细的合同!");

        w.ClickAt(w.Rows(contracts)[RowOf(w, contracts, "2026-01-15")].cells[1].Centre());
        w.MarkCalls();
        w.Click("EXCEL导入", page);
        HWND chooser = w.ExpectWindow("模板选择");
        const FakeCall list = w.ExpectCall("/api/queryTemp");
        EXPECT_NE(list.json.find(R"("type":"carrier_contract_item")"), std::string::npos) << list.json;
        platform::test::PushFileAnswer({workbook});
        w.DoubleClick("承运商合同明细导入模板", chooser);
        HWND dialog = w.Root(w.Expect("共读取2条记录").window);
        w.SavePng(dialog, "excel-carrier-part-items-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertCarrierContractItem");
        w.Expect("导入成功！");
        w.Click("确定");
        CAPPParamItem parsed;
        ASSERT_TRUE(ParseJsonText(&parsed, sent.json.c_str(), static_cast<int>(sent.json.size())));
        const CAPPParamItem* rows = parsed.FindChild("items");
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->children.size(), 2u);
        const char* serials[] = {"P-1001", "P-1002"};
        const char* folding[] = {"0.25", "1.2"};
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(rows->children[i]->GetChildValue("contract_id"), "6706") << sent.json;
            EXPECT_EQ(rows->children[i]->GetChildValue("serial"), serials[i]);
            EXPECT_EQ(rows->children[i]->GetChildValue("folding_ratio"), folding[i]);
        }
        w.Click("×", dialog);
    });
}

} // namespace excel_contract_items_walk
