// Warehouse purchase and sales lines read from real sheets: cells as written, the first of two
// columns of one field winning, repeated lines all kept, and one line without its goods code or,
// for a purchase, its customer order number leaving nothing to import.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/trade/WmsTradeOrderImport.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace wms_trade_order_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;

struct TradeSheet : ImportSheet {
    TradeSheet()
        : ImportSheet({{u"商品编码", "number", "string"},
                       {u"客户订单号", "origin_number", "string"},
                       {u"数量", "qty", "float"},
                       {u"单位", "unit", "string", "unit"},
                       {u"编码二", "number", "string"}})
    {
        constants["unit"] = {{"box", U8(u"箱")}};
    }
    bool ReadPurchase(const std::vector<std::vector<std::u16string>>& rows,
                      const CString& caption = CString())
    {
        return ImportWmsPurchaseOrders(reader, Write(rows).c_str(), "WMS_PURCHASE_ORDER", caption, tree,
                                       error);
    }
    bool ReadSales(const std::vector<std::vector<std::u16string>>& rows)
    {
        return ImportWmsSalesOrders(reader, Write(rows).c_str(), "WMS_SALES_ORDER", tree, error);
    }
};

TEST(WmsTradeOrderImport, LinesAreStoredAsWrittenAndRepeatedLinesAllGo)
{
    TradeSheet sheet;
    ASSERT_TRUE(sheet.ReadPurchase({{u"G100", u"PO-1", u"十", u"箱", u"G999"},
                                    {},
                                    {u"G100", u"PO-1", u"十", u"箱"},
                                    {u"", u"PO-2", u"3", u"", u"G200"}}))
        << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 3u);
    // No cell check and no constant codes: the text goes as the sheet has it.
    EXPECT_EQ(sheet.Field(0, "qty"), U8(u"十"));
    EXPECT_EQ(sheet.Field(0, "unit"), U8(u"箱"));
    EXPECT_EQ(sheet.Field(0, "number"), "G100");
    EXPECT_EQ(sheet.Field(1, "number"), "G100");
    // The first non-empty of two columns counts.
    EXPECT_EQ(sheet.Field(2, "number"), "G200");
}

TEST(WmsTradeOrderImport, ALineWithoutWhatItNeedsLeavesNothingToImport)
{
    struct Case {
        bool purchase;
        std::vector<std::u16string> line;
        CString caption;
        const char16_t* message;
    };
    const Case cases[] = {
        {true, {u"", u"PO-1", u"2"}, "", u"【商品编码】不能为空，请把为空的填写后再导入！"},
        {false, {u"", u"", u"2"}, "", u"【商品编码】不能为空，请把为空的填写后再导入！"},
        {true, {u"G100", u"", u"2"}, "", u"【客户订单号】不能为空，请把为空的填写后再导入！"},
        {true,
         {u"G100", u"", u"2"},
         CString(platform::Utf16ToGbkString(u"来源单号").c_str()),
         u"【来源单号】不能为空，请把为空的填写后再导入！"},
    };
    for (const Case& c : cases) {
        TradeSheet sheet;
        const std::vector<std::vector<std::u16string>> rows = {
            {u"G001", u"PO-0", u"1"}, c.line, {u"G002", u"PO-3", u"1"}};
        EXPECT_FALSE(c.purchase ? sheet.ReadPurchase(rows, c.caption) : sheet.ReadSales(rows));
        EXPECT_TRUE(sheet.tree.children.empty());
        EXPECT_EQ(sheet.Error(), U8(c.message));
    }
}

TEST(WmsTradeOrderImport, ASalesLineNeedsNoCustomerOrderNumber)
{
    TradeSheet sheet;
    ASSERT_TRUE(sheet.ReadSales({{u"G100", u"", u"2"}})) << sheet.Error();
    EXPECT_EQ(sheet.tree.children.size(), 1u);
}

TEST(WmsTradeOrderImport, TheKindsReadTheirOwnLines)
{
    EXPECT_EQ(FindImportKind("wms_purhase_order").routine, ImportRoutine::WmsPurchaseOrders);
    EXPECT_EQ(FindImportKind("wms_sales_order").routine, ImportRoutine::WmsSalesOrders);
}

} // namespace wms_trade_order_import_test
