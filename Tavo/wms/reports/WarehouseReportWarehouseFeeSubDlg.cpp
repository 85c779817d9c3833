#include "Tavo/wms/reports/WarehouseReportWarehouseFeeSubDlg.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/wms/reports/StorageFeeRow.h"
#include "Tavo/wms/reports/WarehouseReportKit.h"

namespace
{

// The rows are goods in stock with a quantity per day, the month's stock and its fee: the storage
// fee layout shows them (goods code, name, charge type, price, days, stock and fee), where the
// order list's layout would show none but the customer, under columns such as 单号 left empty.
constexpr WarehouseReportGrid kStorageFeeGrid{"FINANCE_WAREHOUSE_STORAGE_FEE_LIST", "WAREHOUSE_FEE",
                                              "ui_table_warehouse_fee"};

} // namespace

// The page keeps the framework's default item colour it was made with, not the sheets' tint.
CWarehouseReportWarehouseFeeSubDlg::CWarehouseReportWarehouseFeeSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd), m_reportTitle("仓储费统计表")
{
    WarehouseReportKit::Configure(*this, m_backgroundColor, 0, 0, 0, "WAREHOUSE_FEE",
                                  "/api/queryWMSStorageFee");
}

BOOL CWarehouseReportWarehouseFeeSubDlg::OnInitDialog()
{
    WarehouseReportKit::AddQueryBar(*this, {"year", "%02d", 0, 0});
    CMyDialog::OnInitDialog();
    WarehouseReportKit::StyleGrid(*this);
    QueryCustomerNameCondition();
    RecalcLayout();
    return TRUE;
}

void CWarehouseReportWarehouseFeeSubDlg::OnLayout()
{
    (void)WarehouseReportKit::LayoutScreen(*this, m_reportTitle, kStorageFeeGrid,
                                           {0, 40, m_buttonMargin[2] + 10});
}

CControlItem* CWarehouseReportWarehouseFeeSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                   int landscape)
{
    const int width = WarehouseReportKit::PrintWidth(landscape);
    const int height = WarehouseReportKit::PrintHeight(landscape);
    const int h = WarehouseReportKit::PrintRow(landscape);
    // This sheet starts 50 higher than the other reports'.
    CControlItem* sheet = WarehouseReportKit::BuildPrintSheet(
        *this,
        {"WAREHOUSE_FEE", m_reportTitle, CRect(100, 40, width, 0), CRect(100, 40, width, height - 100),
         CRect(110, 40, width - 110, h + h / 2), 40},
        kStorageFeeGrid, landscape);
    WarehouseReportKit::FitLayoutColumns(*this, *sheet);
    return sheet;
}

int CWarehouseReportWarehouseFeeSubDlg::OnCommandId(int code, int id)
{
    const int handled = WarehouseReportKit::OnPageCommand(*this, id, "year");
    return handled >= 0 ? handled : CMyDialog::OnCommandId(code, id);
}

void CWarehouseReportWarehouseFeeSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ApplyStorageFeeRow(*row);
}
