/*
 * Runs the list page of the v1 drayage statements: it places the write-off menu, opens the editor
 * and registers the page. Commands other than the write-off go on to the family base class. The
 * editor opens either empty for a new statement, if the user holds the permission, or on the
 * list's current row.
 */
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/drayage/DrayageV1StatementFamily.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

CRZFinanceDrayageV1StatementMgSubDlg::CRZFinanceDrayageV1StatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DrayageV1StatementList())
{
}

int CRZFinanceDrayageV1StatementMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdWriteOff) {
        // The statement menu with the drayage fees, under the 核销 button.
        const CControlItem* button = FindItemById(kCmdWriteOff);
        // Without a button window the menu has no place to open, yet 1 is returned so the base
        // class does not handle the command as well.
        if (button == nullptr || button->window == nullptr)
            return 1;
        CRect rect;
        button->window->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates; left and bottom put the menu at the button's
        // lower left corner.
        ShowStatementMenu(rect.left, rect.bottom);
        return 1;
    }
    return CRZFinanceFamilyStatementMgSubDlg::OnCommandId(code, id);
}

void CRZFinanceDrayageV1StatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1) {
        // A user without the right to make statements gets none, whatever posted the command.
        if (HasPermission("v1_drayage_statement_new"))
            OpenDrayageV1StatementDlg(1, CString());
        return;
    }
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    // Any mode other than 1 ends here and opens the editor with mode 3, after the check above has
    // turned away a missing row or one without a positive id.
    OpenDrayageV1StatementDlg(3, row->GetValue("id"));
}

template <>
const PageRegistration kPageRegistration<CRZFinanceDrayageV1StatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 303,
                                       .keys = "v1_drayage_statement_mg",
                                       .title = "短驳对账",
                                       .className = "CRZFinanceDrayageV1StatementMgSubDlg",
                                       .tile = {.icon = 365, .iconColor = kPaletteLightSkyBlueTile}};
    // kRow is static, so the entry stays valid after this lambda returns.
    RegisterPage<CRZFinanceDrayageV1StatementMgSubDlg>(kRow);
}};
