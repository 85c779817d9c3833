/*
 * Runs one report page by handing the shared work to WarehouseReportKit and supplying only the
 * page's names, margins and query path. The constructor stores these in the dialog's members,
 * which the later kit calls read back. The query bar is added during initialisation, and each
 * layout places the sheet and grid.
 */
#include "Tavo/wms/reports/WarehouseReportExpenseSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/wms/reports/WarehouseReportKit.h"

namespace
{

constexpr WarehouseReportGrid kReportExpenseGrid{"WAREHOUSE_EXPENSE_FEE_LIST", "WAREHOUSE_ORDER_EXPENSE_FEE",
                                                 "ui_table_warehouse_order_expense_fee"};

} // namespace

CWarehouseReportExpenseSubDlg::CWarehouseReportExpenseSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    WarehouseReportKit::Configure(*this, kPaletteReportSheetBack, 10, 10, 10, "WAREHOUSE_ORDER_EXPENSE_FEE",
                                  "/api/queryWMSLogisticsExpense");
    m_mainListName = kReportExpenseGrid.listName;
    m_captionText = "物流费用支出统计表";
}

BOOL CWarehouseReportExpenseSubDlg::OnInitDialog()
{
    WarehouseReportKit::AddQueryBar(*this, {"year", "%d", m_buttonMargin[0], m_buttonMargin[1]});
    CMyDialog::OnInitDialog();
    // Styling comes after the base initialisation because it needs the grid's window and returns
    // early without one.
    WarehouseReportKit::StyleGrid(*this);
    RecalcLayout();
    return TRUE;
}

void CWarehouseReportExpenseSubDlg::OnLayout()
{
    // With the top margin of 10 the sheet starts at 50, just under the 40-high query bar.
    const int top = m_buttonMargin[1];
    (void)WarehouseReportKit::LayoutScreen(*this, m_captionText, kReportExpenseGrid,
                                           {top, top + 40, m_buttonMargin[2]});
}

int CWarehouseReportExpenseSubDlg::OnCommandId(int code, int id)
{
    // 查询 goes to the framework, which asks ValidateQuery; printing is the reports' own.
    if (id == kCmdPrintList || id == kCmdPrint)
        return WarehouseReportKit::OnPageCommand(*this, id, "year");
    return CMyDialog::OnCommandId(code, id);
}

int CWarehouseReportExpenseSubDlg::ValidateQuery()
{
    // A 0 means the user has already seen the warning about the missing year.
    return WarehouseReportKit::CheckYear(*this, "year") ? 1 : 0;
}
