/*
 * Registers one list dialog class for the three pages 192, 193 and 253. The constructor passes the
 * same list type for all of them, so what sets the pages apart is the variant found by the hosting
 * page id, not a subclass.
 */
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

CRZFinanceTransferOrderStatementMgSubDlg::CRZFinanceTransferOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TransferStatementList())
{
}

// The className in each row must stay the name of this class, and the ids must stay distinct, as
// the id tells the variants apart. Page 253 is the one row without a ui_table setting.
template <>
const PageRegistration kPageRegistration<CRZFinanceTransferOrderStatementMgSubDlg>{[] {
    // The tabs in the tab area this one class serves, and their tiles in the menu.
    static constexpr PageEntry kRows[] = {
        {.id = 192,
         .keys = "rz_transfer_order_out_statement_mg",
         .title = "外包对账",
         .className = "CRZFinanceTransferOrderStatementMgSubDlg",
         .settingName = "ui_table",
         .settingValue = "rz_transfer_order_out_statement_table",
         .tile = {.icon = 358, .iconColor = kPaletteDarkOrangeTile, .choice = TileChoice::CFirst}},
        {.id = 193,
         .keys = "rz_transfer_order_self_statement_mg",
         .title = "自营对账",
         .className = "CRZFinanceTransferOrderStatementMgSubDlg",
         .settingName = "ui_table",
         .settingValue = "rz_transfer_order_self_statement_table",
         .tile = {.icon = 358, .iconColor = kPaletteDarkOrangeTile, .choice = TileChoice::CFirst}},
        {.id = 253,
         .keys = "rz_transfer_order_statement_mg",
         .title = "中转对账",
         .className = "CRZFinanceTransferOrderStatementMgSubDlg",
         .tile = {.icon = 358, .iconColor = kPaletteDarkOrangeTile, .choice = TileChoice::CElse}}};
    // The rows are static, so they outlive the lambda that registers them.
    RegisterPage<CRZFinanceTransferOrderStatementMgSubDlg>(kRows);
}};
