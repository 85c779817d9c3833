/*
 * Runs the list page of distribution statements on top of the shared statement list, adding the
 * station combo and the write-off menu. The button opens a menu shaped for the current row's
 * department, and the chosen entry comes back through OnCommandId, which opens the write-off for
 * that row. The row is read again at that point and not remembered from when the menu was shown.
 */
#include "Tavo/finance/distribution/RZFinanceDistributionStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/distribution/DistributionStatementFamily.h"
#include "Tavo/finance/distribution/DistributionWriteOffMenu.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

CRZFinanceDistributionStatementMgSubDlg::CRZFinanceDistributionStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DistributionStatementList())
{
}

// The party to filter by is a station, so the combo is filled from the departments.
void CRZFinanceDistributionStatementMgSubDlg::FillPartyCombo()
{
    QueryDepartments("station_name", CString());
}

int CRZFinanceDistributionStatementMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdWriteOff) {
        ShowVerificationMenu();
        return 1;
    }
    if (IsDistributionWriteOffEntry(id)) {
        OpenWriteOffOfRow(id);
        return 1;
    }
    // Close entries are swallowed here, so the base never sees their ids.
    if (IsDistributionCloseEntry(id))
        return 1;
    return CRZFinanceFamilyStatementMgSubDlg::OnCommandId(code, id);
}

// Needs both the button and the list. Without a current row the menu still opens, with its entries
// greyed.
void CRZFinanceDistributionStatementMgSubDlg::ShowVerificationMenu()
{
    if (FindItemById(kCmdWriteOff) == nullptr || FindItem(m_mainListName) == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    const DistributionMenuSide side =
        DistributionMenuSideOf(row, theSession != nullptr ? theSession->departmentId.str() : std::string());
    ShowDistributionWriteOffMenu(*this, side);
}

// The mode is the menu entry's own id, which tells the write-off form the fee kind and side.
void CRZFinanceDistributionStatementMgSubDlg::OpenWriteOffOfRow(int mode)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    // A posted entry without a saved statement behind it writes nothing off.
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    CRZFinanceVerificationStatementDlg::RunForStatement(this, m_tableName, mode, *row);
}

// Registers one class under two page ids. The keys differ, so the two tabs stay distinct, and only
// 255 brings a tile of its own.
template <>
const PageRegistration kPageRegistration<CRZFinanceDistributionStatementMgSubDlg>{[] {
    // The tabs in the tab area this one class serves, and their tiles in the menu.
    static constexpr PageEntry kRows[] = {{.id = 255,
                                           .keys = "rz_distribution_statement_mg",
                                           .title = "分流对账",
                                           .className = "CRZFinanceDistributionStatementMgSubDlg",
                                           .tile = {.icon = 359, .iconColor = kPaletteDodgerBlue2Tile}},
                                          {.id = 283,
                                           .keys = "rz_distribution_in_statement_mg",
                                           .title = "分流收对账",
                                           .width = 110,
                                           .className = "CRZFinanceDistributionStatementMgSubDlg"}};
    // The rows are static, so they outlast this call.
    RegisterPage<CRZFinanceDistributionStatementMgSubDlg>(kRows);
}};
