/*
 * Sets up the carrier statement list on the family list class and registers its page under id 272.
 * The one behaviour it changes is opening the editor, where a new statement takes its own route.
 */
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/partners/PartnerStatementOpening.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/PageRows.h"

CRZFinanceTMSDispatchStatementMgSubDlg::CRZFinanceTMSDispatchStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DispatchStatementList())
{
}

// Mode 1 means a new statement; other modes go to the base class unchanged, so a mode added there
// needs nothing here.
void CRZFinanceTMSDispatchStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1)
        OpenNewStatementUnderBranches(*this);
    else
        CRZFinanceFamilyStatementMgSubDlg::OpenStatementEditor(mode);
}

template <>
const PageRegistration kPageRegistration<CRZFinanceTMSDispatchStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 272,
                                       .keys = "tms_dispatch_statement_mg",
                                       .title = "承运商对账",
                                       .width = 110,
                                       .className = "CRZFinanceTMSDispatchStatementMgSubDlg",
                                       .tile = {.icon = 364, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZFinanceTMSDispatchStatementMgSubDlg>(kRow);
}};
