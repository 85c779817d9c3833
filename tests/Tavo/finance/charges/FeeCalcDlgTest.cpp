// The freight calculator: freight over a table of quantities and prices (rounding, zeros, the
// 16-character cut, the 64-bit range), the two rows computed apart on a committed edit, the
// setters leaving the freight alone, and Enter taking the chosen row and telling the parent.

#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/charges/FeeCalcDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

TEST(FeeCalcFreight, IsQuantityTimesPriceCutAndTrimmed)
{
    struct Case {
        const char* quantity;
        const char* price;
        const char* freight;
    };
    const Case cases[] = {
        {"2.5", "3", "7.5"},
        {"10", "1.2", "12"},
        // Quantities keep 4 decimals and prices 3, each rounded half up.
        {"1.23456", "1", "1.2346"},
        {"1", "0.0005", "0.001"},
        {"1.00004", "1", "1"},
        // Zero, empty and unreadable products leave the freight empty.
        {"", "3", ""},
        {"0", "5", ""},
        {"abc", "5", ""},
        // Nine integer digits and seven decimals: the last decimal is cut, not rounded.
        {"123456789.1234", "1.001", "123580245.912523"},
        // Beyond the 64-bit range at 10^7: no freight rather than a wrapped one.
        {"99999999999999", "999999", ""},
        {"922337203685", "1", "922337203685"},
        {"922337203685.4776", "1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFeeCalcDlg::FreightText(c.quantity, c.price), c.freight) << c.quantity << " x " << c.price;
}

class FeeCalcDlgTest : public StatementListTest
{
  protected:
    std::unique_ptr<CFeeCalcDlg> Open()
    {
        auto dialog = std::make_unique<CFeeCalcDlg>(&host);
        dialog->SetDialogSize(520, 200);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return dialog;
    }
    static CMyListCtrl* Grid(CFeeCalcDlg& dialog)
    {
        return dynamic_cast<CMyListCtrl*>(dialog.FindItem(CFeeCalcDlg::kList)->window);
    }
    // A committed in-place edit of the row's cell, as the grid reports it.
    static void Edit(CFeeCalcDlg& dialog, int row, const char* column, const char* text)
    {
        CMyListCtrl* grid = Grid(dialog);
        const int rowId = grid->GetRowId(row);
        (void)grid->SetItemTextByName(rowId, column, text);
        // Any edited cell of the row works the row out again.
        dialog.OnListRowChanged(static_cast<WPARAM>(dialog.FindItem(CFeeCalcDlg::kList)->id),
                                MAKELPARAM(rowId, 0));
    }
    static std::string Cell(CFeeCalcDlg& dialog, int row, const char* column)
    {
        CMyListCtrl* grid = Grid(dialog);
        return grid->GetItemTextByName(grid->GetRowId(row), column).str();
    }
};

TEST_F(FeeCalcDlgTest, EachRowComputesItsOwnFreightAndTheSettersComputeNothing)
{
    auto dialog = Open();
    CMyListCtrl* grid = Grid(*dialog);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(Cell(*dialog, 0, "price_type"), "重量");
    EXPECT_EQ(Cell(*dialog, 1, "price_type"), "体积");
    EXPECT_EQ(dialog->GetCaptionText(), "费用计算器");

    Edit(*dialog, 0, "quantity", "2.5");
    Edit(*dialog, 0, "price", "3");
    EXPECT_EQ(Cell(*dialog, 0, "freight"), "7.5");
    EXPECT_EQ(Cell(*dialog, 1, "freight"), "");
    Edit(*dialog, 1, "quantity", "10");
    Edit(*dialog, 1, "price", "1.2");
    EXPECT_EQ(Cell(*dialog, 1, "freight"), "12");
    EXPECT_EQ(Cell(*dialog, 0, "freight"), "7.5");

    dialog->SetWeightQuantity("4");
    dialog->SetVolumePrice("2");
    EXPECT_EQ(Cell(*dialog, 0, "quantity"), "4");
    EXPECT_EQ(Cell(*dialog, 1, "price"), "2");
    EXPECT_EQ(Cell(*dialog, 0, "freight"), "7.5");
    EXPECT_EQ(Cell(*dialog, 1, "freight"), "12");
    if (const char* shots = std::getenv("TAVO_SHOT_DIR"))
        (void)platform::test::RenderWindow(dialog->GetSafeHwnd())
            .SavePng((std::string(shots) + "/fee_calc.png").c_str());
    dialog->DestroyWindow();
}

TEST_F(FeeCalcDlgTest, EnterTakesTheChosenRowAndTellsTheParent)
{
    auto dialog = Open();
    CMyListCtrl* grid = Grid(*dialog);
    const int listId = dialog->FindItem(CFeeCalcDlg::kList)->id;
    platform::test::MessageRecorder parent(host.GetSafeHwnd());

    // No chosen row: nothing kept, nothing told.
    grid->SetCurSel(-1);
    dialog->OnListActivate(29, listId);
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog->m_priceType, "");
    EXPECT_EQ(parent.Count(CFeeCalcDlg::kResultMessage), 0);

    struct Case {
        int row;
        const char* quantity;
        const char* price;
        const char* freight;
        const char* basis;
    };
    for (const Case& c : {Case{1, "3", "4.5", "13.5", "volume"}, Case{0, "2", "0.75", "1.5", "weight"}}) {
        SCOPED_TRACE(c.basis);
        Edit(*dialog, c.row, "quantity", c.quantity);
        Edit(*dialog, c.row, "price", c.price);
        grid->SetCurSel(c.row);
        const int before = parent.Count(CFeeCalcDlg::kResultMessage);
        dialog->OnListActivate(29, listId);
        platform::test::ProcessEvents();
        EXPECT_EQ(dialog->m_freight, c.freight);
        EXPECT_EQ(dialog->m_price, c.price);
        EXPECT_EQ(dialog->m_priceType, c.basis);
        EXPECT_EQ(parent.Count(CFeeCalcDlg::kResultMessage), before + 1);
    }
    dialog->DestroyWindow();
}

} // namespace
