/*
 * Shows and prints a month's logistics fees as a grid of WMS orders, with WarehouseReportKit doing
 * most of the work. The constructor sets the query path, OnInitDialog builds the query bar, and
 * OnLayout has the kit make and place the sheet and grid. BuildPrintLayout makes a separate sheet
 * for paper, which its caller owns.
 */
#include "Tavo/wms/reports/WarehouseReportLogisticsFeeSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/wms/reports/WarehouseReportKit.h"

namespace
{

constexpr WarehouseReportGrid kLogisticsFeeGrid{"FINANCE_WAREHOUSE_LOGISTICS_FEE_LIST", "WMS_ORDER",
                                                "ui_table_wms_order"};

} // namespace

CWarehouseReportLogisticsFeeSubDlg::CWarehouseReportLogisticsFeeSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd), m_reportTitle("物流费用统计表")
{
    WarehouseReportKit::Configure(*this, kPaletteReportSheetBack, 10, 10, 10, "WMS_ORDER",
                                  "/api/queryWMSLogisticsFee");
}

BOOL CWarehouseReportLogisticsFeeSubDlg::OnInitDialog()
{
    WarehouseReportKit::AddQueryBar(*this, {"year", "%02d", m_buttonMargin[0], m_buttonMargin[1]});
    CMyDialog::OnInitDialog();
    // Styling needs the grid's window, so it follows the framework's OnInitDialog.
    WarehouseReportKit::StyleGrid(*this);
    RecalcLayout();
    return TRUE;
}

void CWarehouseReportLogisticsFeeSubDlg::OnLayout()
{
    const int top = m_buttonMargin[1];
    (void)WarehouseReportKit::LayoutScreen(*this, m_reportTitle, kLogisticsFeeGrid,
                                           {top, top + 40, m_buttonMargin[2]});
}

CControlItem* CWarehouseReportLogisticsFeeSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                   int landscape)
{
    const int width = WarehouseReportKit::PrintWidth(landscape);
    const int height = WarehouseReportKit::PrintHeight(landscape);
    const int h = WarehouseReportKit::PrintRow(landscape);
    // The fourth number of each rectangle is a bottom edge, not a height: the sub-title runs from
    // 90 to 80 + 40 = 120 in landscape and to 116 + 58 = 174 in portrait.
    CControlItem* sheet = WarehouseReportKit::BuildPrintSheet(
        *this,
        {"WMS_ORDER", m_reportTitle, CRect(100, 90, width, 0), CRect(100, 90, width - 100, height),
         CRect(110, 90, width - 110, h + h / 2), 90},
        kLogisticsFeeGrid, landscape);
    WarehouseReportKit::FitLayoutColumns(*this, *sheet);
    return sheet;
}

int CWarehouseReportLogisticsFeeSubDlg::OnCommandId(int code, int id)
{
    // Zero also counts as handled; a negative result alone passes the command on to the framework.
    const int handled = WarehouseReportKit::OnPageCommand(*this, id, "year");
    return handled >= 0 ? handled : CMyDialog::OnCommandId(code, id);
}
