/*
 * Shows and prints the month's storage fees of customers charged by location. The kit builds the
 * query bar, sheet and grid, and OnLayout adds a department title band above them. FormatRecord
 * hands a record to ApplyLocationFeeRow for its fees. The column table here also serves the
 * by-packing page through AddLocationFeeColumns, so a change to it shows on both pages.
 */
#include "Tavo/wms/reports/WarehouseReportWarehouseFeeByLocationSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/reports/LocationFeeRow.h"
#include "Tavo/wms/reports/WarehouseReportKit.h"

#include <iterator>

namespace
{

// The value kind also decides the alignment: the float prices and fees stand right, while the
// names and the int counts are centred. The widths add up to 890.
constexpr WarehouseReportColumn kLocationFeeColumns[] = {
    {"customer_name", "客户名称", "string", 200}, {"rent_locations", "租用库位", "int", 90},
    {"locations", "占用库位", "int", 90},         {"price", "库位单价", "float", 90},
    {"rent_fee", "租用库位费", "float", 110},     {"out_locations", "超出库位", "int", 90},
    {"out_fee", "超出库位费", "float", 110},      {"sum_fee", "费用合计", "float", 110},
};

constexpr WarehouseReportGrid kLocationFeeGrid{"FINANCE_WAREHOUSE_LOGISTICS_FEE_BY_LOCATION_LIST",
                                               "WAREHOUSE_LOCATION_SNAPSHOT", "WAREHOUSE_LOCATION_SNAPSHOT",
                                               &AddLocationFeeColumns, kLocationFeeGridFlags};

} // namespace

void AddLocationFeeColumns(CControlItem& grid)
{
    WarehouseReportKit::AddColumns(grid, kLocationFeeColumns,
                                   static_cast<int>(std::size(kLocationFeeColumns)), 28);
}

CWarehouseReportWarehouseFeeByLocationSubDlg::CWarehouseReportWarehouseFeeByLocationSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd), m_reportTitle("按库位收费仓储费统计表")
{
    // This sheet name differs from the grid's table name by the word STOCK. BuildPrintLayout
    // repeats it for the paper sheet, so change both together.
    WarehouseReportKit::Configure(*this, kPaletteReportSheetBack, 10, 10, 10,
                                  "WAREHOUSE_LOCATION_STOCK_SNAPSHOT", "/api/queryWMSLocationFee");
}

BOOL CWarehouseReportWarehouseFeeByLocationSubDlg::OnInitDialog()
{
    m_buttonMargin[1] = 0;
    // The month entries have no leading zero here: March reads 3, not 03.
    WarehouseReportKit::AddQueryBar(*this, {"year", "%d", m_buttonMargin[0], 0});
    CMyDialog::OnInitDialog();
    WarehouseReportKit::StyleGrid(*this);
    RecalcLayout();
    return TRUE;
}

void CWarehouseReportWarehouseFeeByLocationSubDlg::OnLayout()
{
    // The grid comes back null while the page has no window; the check below then skips the band,
    // which needs the client's size.
    CControlItem* grid = WarehouseReportKit::LayoutScreen(*this, m_reportTitle, kLocationFeeGrid,
                                                          {40, 40, m_buttonMargin[2] + 10});
    // A band across the top of the sheet with the department's title.
    if (CControlItem* sheet = FindItem(m_tableName); sheet != nullptr && grid != nullptr) {
        CRect client;
        GetClientRect(&client);
        if (CControlItem* sub = WarehouseReportKit::SheetSubTitle(*sheet)) {
            // SheetSubTitle makes its item once, so later layouts just give it a new rectangle. A
            // client 1200 wide gives a band 1180 wide and 42 high.
            sub->name_rc.SetRect(0, 0, client.Width() - 20, 42);
            MakeItemWindow(sub);
        }
    }
}

CControlItem* CWarehouseReportWarehouseFeeByLocationSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                             int landscape)
{
    const int width = WarehouseReportKit::PrintWidth(landscape);
    const int height = WarehouseReportKit::PrintHeight(landscape);
    const int h = WarehouseReportKit::PrintRow(landscape);
    // The sub-title starts at the paper's top edge and ends at 120 in landscape or 174 in
    // portrait, above the title, which starts one row below 90, at 170 or 206.
    CControlItem* sheet = WarehouseReportKit::BuildPrintSheet(
        *this,
        {"WAREHOUSE_LOCATION_STOCK_SNAPSHOT", m_reportTitle, CRect(100, 90, width, 0),
         CRect(100, 90, width - 100, height), CRect(0, 0, width - 110, h + h / 2), 90},
        kLocationFeeGrid, landscape);
    WarehouseReportKit::FitColumnsToWidth(*this, *sheet);
    return sheet;
}

int CWarehouseReportWarehouseFeeByLocationSubDlg::OnCommandId(int code, int id)
{
    const int handled = WarehouseReportKit::OnPageCommand(*this, id, "year");
    return handled >= 0 ? handled : CMyDialog::OnCommandId(code, id);
}

// A null row is ignored. The by-packing page calls the same function, which keeps the arithmetic
// of both reports alike.
void CWarehouseReportWarehouseFeeByLocationSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ApplyLocationFeeRow(*row);
}
