#include "Tavo/wms/counts/RZWMSCountMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

constexpr TaskSheetDef kCountSheet{"/wms/count/mg",
                                   {TaskSheetTab("盘点任务", "CRZWMSCountTaskMgSubDlg"),
                                    TaskSheetTab("盘点明细", "CRZWMSCountTaskDetailSubDlg")}};

} // namespace

CRZWMSCountMgSubDlg::CRZWMSCountMgSubDlg(CWnd* pParentWnd) : CWmsTaskSheetPage(pParentWnd, kCountSheet)
{
}

template <>
const PageRegistration kPageRegistration<CRZWMSCountMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 174,
                                       .keys = "wms_count_mg",
                                       .title = "盘点管理",
                                       .width = 100,
                                       .className = "CRZWMSCountMgSubDlg",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 468, .iconColor = kPaletteOrangeTile}};
    RegisterPage<CRZWMSCountMgSubDlg>(kRow);
}};
