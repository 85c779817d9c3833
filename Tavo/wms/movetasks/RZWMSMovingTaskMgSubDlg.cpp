/*
 * Puts the page together from data alone: a sheet definition with two tabs and a registration row
 * for tab area and menu. The constructor only passes the sheet definition to CWmsTaskSheetPage.
 */
#include "Tavo/wms/movetasks/RZWMSMovingTaskMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

// Each tab names its dialog class as text, which the compiler can't check, so renaming either
// class means changing it here too.
constexpr TaskSheetDef kMovingSheet{"/wms/moving/mg",
                                    {TaskSheetTab("移库任务", "CRZWMSMovingTaskSubDlg"),
                                     TaskSheetTab("移库上架", "CRZWMSMovingTaskDetailSubDlg")}};

} // namespace

CRZWMSMovingTaskMgSubDlg::CRZWMSMovingTaskMgSubDlg(CWnd* pParentWnd)
    : CWmsTaskSheetPage(pParentWnd, kMovingSheet)
{
}

template <>
const PageRegistration kPageRegistration<CRZWMSMovingTaskMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 175,
                                       .keys = "wms_moving_mg",
                                       .title = "移库管理",
                                       .width = 100,
                                       .className = "CRZWMSMovingTaskMgSubDlg",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 468, .iconColor = kPaletteOrangeTile}};
    // kRow is static, so a reference to it stays valid after the lambda has returned.
    RegisterPage<CRZWMSMovingTaskMgSubDlg>(kRow);
}};
