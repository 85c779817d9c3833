// 总库存 of the purchase-sales-stock ledger against the fake service's stock: totals by goods or
// by batch as 按批号列 asks (a click on it stored on this machine), the released figure of a row, the alarm
// colours on the number and stock cells, and no location or pallet column in any layout.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/pss/stock/RZPSSInventorySubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using PssTotalsTab = CRZPSSInventorySubDlg;

bool TotalsHaveColumn(CMyDialog& page, const char* name)
{
    CMyListCtrl* grid = page.GetMainListControl();
    for (int index = 0; grid && index < grid->GetColumnCount(); ++index) {
        if (grid->GetColumn(index) && grid->GetColumn(index)->Name() == name)
            return true;
    }
    return false;
}

} // namespace

class PssTotalStockTest : public PssPageTest
{
  protected:
    std::unique_ptr<PssTotalsTab> Open(int rows)
    {
        auto page = Make<PssTotalsTab>("CRZPSSInventorySubDlg", {}, CRZMainClientSubDlg::kTemplate);
        if (!page)
            return nullptr;
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000))
            << (page->GetMainListControl() ? page->GetMainListControl()->GetItemCount() : -1);
        return page;
    }
};

TEST_F(PssTotalStockTest, TheBatchChoiceSplitsTheTotalsFromTheNextQueryAndIsRemembered)
{
    (void)SetConfigValue("list_batch", "false");
    auto page = Open(10);
    ASSERT_TRUE(page);
    const auto typeOf = [&] {
        CAPPParamItem params;
        page->AddQueryType(&params);
        return params.GetChildValue("rz_query_type");
    };
    EXPECT_EQ(typeOf(), "");
    EXPECT_EQ(fake.CallsTo("/api/v1/pss/stock/query").front().json.find("rz_query_type"), std::string::npos);
    page->FindItem("list_batch")->SetValue("1");
    EXPECT_EQ(typeOf(), "batch");
    page->QueryList(0, 1, 0, nullptr, nullptr);
    // Fourteen batches hold stock, one location was emptied: fifteen batch rows of ten goods.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 15; }, 10000));
    EXPECT_NE(fake.CallsTo("/api/v1/pss/stock/query").back().json.find(R"("rz_query_type":"batch")"),
              std::string::npos);
    page->DestroyWindow();

    // A saved choice ticks the box when the page opens.
    (void)SetConfigValue("list_batch", "true");
    auto again = Open(15);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FindItem("list_batch")->GetValue(), "1");
    again->DestroyWindow();
    (void)SetConfigValue("list_batch", "false");
}

TEST_F(PssTotalStockTest, ClickingTheBatchBoxStoresItsStateOnThisMachine)
{
    // The program's own item windows: the box's state is read from its window.
    ItemWindowsScope windows;
    windows.Install();
    (void)SetConfigValue("list_batch", "false");
    auto page = Open(10);
    ASSERT_TRUE(page);
    CControlItem* box = page->FindItem("list_batch");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->window, nullptr);
    for (const char* stored : {"true", "false", "true"}) {
        platform::test::Click(box->window->GetSafeHwnd(), POINT{6, 6});
        platform::test::ProcessEvents();
        EXPECT_EQ(GetConfigValue("list_batch").str(), stored);
    }
    // What was stored ticks the box of a page opened afterwards.
    page->DestroyWindow();
    auto again = Open(15);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FindItem("list_batch")->GetValue(), "1");
    again->DestroyWindow();
    (void)SetConfigValue("list_batch", "false");
}

TEST_F(PssTotalStockTest, TheReleasedFigureIsStockLessHeldAndAMalformedFigureGivesNone)
{
    auto page = Open(10);
    ASSERT_TRUE(page);
    struct Case {
        const char* stock;
        const char* held; // null: not in the row
        const char* released;
    };
    const Case cases[] = {
        {"5", nullptr, "5"},
        {"5", "1.5", "3.5"},
        {"", "", "0"},
        {"2", "3.25", "-1.25"},
        {"0.0000015", "0", "0.000002"},
        {"1234567890123456789", "0", ""},
        // The difference of two figures that fit can still overflow.
        {"9000000000000", "-9000000000000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " - " + (c.held ? c.held : "-"));
        CAPPParamItem row;
        row.AddChild("stock", c.stock);
        if (c.held)
            row.AddChild("hold_stock", c.held);
        page->FormatRecord(&row);
        EXPECT_EQ(row.GetChildValue("release_stock"), c.released);
    }
    // The package text is kept in UTF-8, as the service's own texts are.
    CAPPParamItem whole;
    whole.AddChild("stock", "600");
    whole.AddChild("package_piece", "24");
    whole.AddChild("package_unit", reinterpret_cast<const char*>(u8"箱"));
    whole.AddChild("stock_meter", "piece");
    page->FormatRecord(&whole);
    EXPECT_EQ(whole.GetChildValue("descr"), reinterpret_cast<const char*>(u8"25箱"));
    page->DestroyWindow();
}

TEST_F(PssTotalStockTest, TheAlarmColoursMarkOnlyTheNumberAndStockCells)
{
    auto page = Open(10);
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = grid->GetRowId(0);
    CRZTable* record = grid->GetItemData(rowId);
    struct Case {
        const char* total;
        const char* high;
        const char* low;
        COLORREF background; // of "number" and "stock"; 0 the grid's own
        COLORREF text;       // of "number": the row's own where no alarm
    };
    const Case cases[] = {
        {"500", "500", "20", RGB(152, 245, 152), RGB(10, 10, 10)},
        {"20", "500", "20", RGB(200, 0, 0), RGB(55, 255, 255)},
        {"19.5", "", "20", RGB(200, 0, 0), RGB(55, 255, 255)},
        // Both reached: the upper alarm wins.
        {"100", "100", "100", RGB(152, 245, 152), RGB(10, 10, 10)},
        {"0", "0", "0", 0, RGB(10, 10, 10)},
        {"0", "", "", 0, RGB(10, 10, 10)},
        {"50", "100", "10", 0, RGB(10, 10, 10)},
        // A figure the checked read refuses counts as none.
        {"1", "1234567890123456789012", "", 0, RGB(10, 10, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.total) + "/" + c.high + "/" + c.low);
        record->SetValue("total_stock", c.total);
        record->SetValue("alarm_stock_h", c.high);
        record->SetValue("alarm_stock_l", c.low);
        // Each case starts from plain cells.
        for (const char* name : {"number", "stock"}) {
            grid->FindCellByName(grid->FindRow(rowId), name)->m_bkColor = 0;
            grid->FindCellByName(grid->FindRow(rowId), name)->m_textColor = 0;
        }
        page->PaintRowState(grid, rowId, record);
        RowInfo* row = grid->FindRow(rowId);
        EXPECT_EQ(grid->FindCellByName(row, "number")->m_bkColor, c.background);
        EXPECT_EQ(grid->FindCellByName(row, "stock")->m_bkColor, c.background);
        EXPECT_EQ(grid->FindCellByName(row, "number")->m_textColor, c.text);
        EXPECT_EQ(grid->FindCellByName(row, "name")->m_bkColor, 0u);
    }
    // With row colouring off the cells keep what they had.
    session.rowColoringOff = true;
    record->SetValue("total_stock", "20");
    grid->FindCellByName(grid->FindRow(rowId), "number")->m_bkColor = RGB(1, 2, 3);
    page->PaintRowState(grid, rowId, record);
    EXPECT_EQ(grid->FindCellByName(grid->FindRow(rowId), "number")->m_bkColor, RGB(1, 2, 3));
    page->DestroyWindow();
}

TEST_F(PssTotalStockTest, NoLayoutShowsALocationOrPalletColumn)
{
    auto page = Open(10);
    ASSERT_TRUE(page);
    EXPECT_TRUE(TotalsHaveColumn(*page, "number"));
    EXPECT_FALSE(TotalsHaveColumn(*page, "lc"));
    EXPECT_FALSE(TotalsHaveColumn(*page, "pallet_number"));
    // A layout the user saved with both.
    CAPPParamItem layout;
    for (const char* code : {"number", "lc", "pallet_number", "stock"})
        layout.AddObject("item")->AddChild("code", code);
    page->BuildColumnsFromLayout(page->FindItem(PssTotalsTab::kList), &layout);
    EXPECT_TRUE(TotalsHaveColumn(*page, "stock"));
    EXPECT_FALSE(TotalsHaveColumn(*page, "lc"));
    EXPECT_FALSE(TotalsHaveColumn(*page, "pallet_number"));
    EXPECT_EQ(page->FindItem(PssTotalsTab::kList)->FindItemSz("lc"), nullptr);
    page->DestroyWindow();
}
