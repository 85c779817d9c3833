/*
 * Shows and prints a month's goods movements with one column per day, for goods moved in or out
 * depending on m_mode. The host sets mode and title after construction, so OnInitDialog picks the
 * query path before it builds the bar. Screen and print take their columns from MonthlyColumns
 * with different widths, unless a saved user layout replaces them. OnLayout places the screen
 * sheet through the kit, while BuildPrintLayout returns a new sheet that the caller owns.
 */
#include "Tavo/wms/reports/WarehouseReportMonthlySummarySubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/reports/WarehouseReportKit.h"

#include <string>
#include <vector>

namespace
{

constexpr int kMonthlyDays = 31;
constexpr int kMonthlyGoodsColumns = 5;

// The goods columns, then the unit and one column per day; widths in units of one day column.
std::vector<WarehouseReportColumn> MonthlyColumns(int dayWidth, int goodsWidth, int customerWidth,
                                                  int unitWidth)
{
    // The columns keep bare pointers to these texts, so the strings must outlive the returned
    // vector. They are static for that reason, and the list is filled completely before a pointer
    // is taken, since growing it could move them.
    static const std::vector<std::string> kDayNames = [] {
        std::vector<std::string> names;
        for (int day = 1; day <= kMonthlyDays; ++day)
            names.push_back(std::to_string(day));
        return names;
    }();
    std::vector<WarehouseReportColumn> columns = {
        {"customer_name", "客户名称", "", customerWidth},
        {"number", "商品编码", "", goodsWidth},
        {"name", "物品名称", "", goodsWidth},
        {"spec", "规格", "", goodsWidth},
        {"model", "型号", "", goodsWidth},
        {"unit", "单位", "", unitWidth},
    };
    for (const std::string& day : kDayNames)
        columns.push_back({day.c_str(), day.c_str(), "float", dayWidth});
    return columns;
}

void AddMonthlyScreenColumns(CControlItem& grid)
{
    // These widths add up to 120 + 4 * 80 + 40 + 31 * 60 = 2340. A shorter month still gets 31 day
    // columns.
    const std::vector<WarehouseReportColumn> columns = MonthlyColumns(60, 80, 120, 40);
    WarehouseReportKit::AddColumns(grid, columns.data(), static_cast<int>(columns.size()), 28);
}

// Totals bar among the flags; a lighter frame than the other reports'.
constexpr WarehouseReportGrid kMonthlyGrid{"WAREHOUSE_MONTHLY_DAY_SUMMARY_REPORT",
                                           "WAREHOUSE_MONTHLY_DAY_SUMMARY_REPORT",
                                           nullptr,
                                           &AddMonthlyScreenColumns,
                                           0x5090,
                                           static_cast<long>(kPaletteGridLine)};

} // namespace

CWarehouseReportMonthlySummarySubDlg::CWarehouseReportMonthlySummarySubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    WarehouseReportKit::Configure(*this, kPaletteReportSheetBack, 10, 10, 0, "WMS_ORDER_GOODS_LIST",
                                  "/api/queryWMSMonthlyIn");
}

BOOL CWarehouseReportMonthlySummarySubDlg::OnInitDialog()
{
    m_buttonMargin[1] = 0;
    // The constructor could not choose, as m_mode still had its default there. A mode other than
    // kStockIn, even an unknown one, queries the goods moved out.
    m_apiPaths[kPathMainQuery] = m_mode == kStockIn ? "/api/queryWMSMonthlyIn" : "/api/queryWMSMonthlyOut";
    WarehouseReportKit::AddQueryBar(*this, {"year", "%02d", m_buttonMargin[0], 0});
    CMyDialog::OnInitDialog();
    WarehouseReportKit::StyleGrid(*this);
    RecalcLayout();
    return TRUE;
}

void CWarehouseReportMonthlySummarySubDlg::OnLayout()
{
    (void)WarehouseReportKit::LayoutScreen(*this, m_reportTitle, kMonthlyGrid,
                                           {0, 40, m_buttonMargin[2] + 10});
    // LayoutScreen makes the sheet, so the captions can be aligned only after it; before the sheet
    // exists the lookup finds nothing and the step is skipped.
    if (CControlItem* sheet = FindItem(m_tableName))
        WarehouseReportKit::AlignCaptionsLeft(*sheet);
}

CControlItem* CWarehouseReportMonthlySummarySubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                     int landscape)
{
    const int width = WarehouseReportKit::PrintWidth(landscape);
    const int height = WarehouseReportKit::PrintHeight(landscape);
    const int h = WarehouseReportKit::PrintRow(landscape);
    CControlItem* sheet = WarehouseReportKit::BuildPrintSheet(
        *this,
        {"WMS_ORDER_GOODS_LIST", m_reportTitle, CRect(100, 90, width - 100, 0),
         CRect(100, 90, width - 100, height - 100), CRect(110, 90, width - 110, h + h / 2), 90},
        kMonthlyGrid, landscape);
    if (CControlItem* grid = sheet->FindItemSz(kMonthlyGrid.listName)) {
        // Top and bottom are equal, so the grid's caption takes no height. The edge is the bottom
        // of the warehouse row: 90 + 3 * 80 = 330 in landscape, 438 in portrait.
        grid->name_rc.SetRect(110, 90 + 3 * h, width - 110, 90 + 3 * h);
        // The printed grid has the print widths, unless the user keeps a layout of it.
        grid->DeleteChildren();
        // The columns copied from the screen grid have to be gone by now, or the loaded or added
        // ones would stand beside them.
        if (!LoadUserColumnsFromCache(grid)) {
            // Width of one day column, rounded down to steps of two: in landscape 2750 / 40 = 68,
            // times 2, less 2, gives 134. With 42 such units in a row the columns need 5628, more
            // than the 2750 available, so these widths set proportions and rely on
            // FitColumnsToWidth below.
            const int left = (width - 220) / 40 * 2 - 2;
            const std::vector<WarehouseReportColumn> columns = MonthlyColumns(left, 2 * left, 2 * left, left);
            WarehouseReportKit::AddColumns(*grid, columns.data(), static_cast<int>(columns.size()), 80);
        }
        AlignListColumns(grid);
    }
    WarehouseReportKit::AlignCaptionsLeft(*sheet);
    WarehouseReportKit::FitColumnsToWidth(*this, *sheet);
    return sheet;
}

int CWarehouseReportMonthlySummarySubDlg::OnCommandId(int code, int id)
{
    const int handled = WarehouseReportKit::OnPageCommand(*this, id, "year");
    return handled >= 0 ? handled : CMyDialog::OnCommandId(code, id);
}
