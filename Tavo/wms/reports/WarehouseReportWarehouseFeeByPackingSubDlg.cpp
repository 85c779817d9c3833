/*
 * Lays out the storage fee report for customers charged by packing, on screen and on paper,
 * without querying any data. BuildSheet serves both cases: OnInitDialog calls it once for the
 * screen, and BuildPrintLayout calls it for a sheet whose columns are copied from the shown grid.
 * The columns and the row arithmetic are shared with the by-location page. OnCommandId handles the
 * query command itself by checking the year and emptying the grid.
 */
#include "Tavo/wms/reports/WarehouseReportWarehouseFeeByPackingSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/reports/LocationFeeRow.h"
#include "Tavo/wms/reports/WarehouseReportKit.h"
#include "Tavo/wms/reports/WarehouseReportWarehouseFeeByLocationSubDlg.h"

#include <memory>

namespace
{

constexpr WarehouseReportGrid kPackingFeeGrid{"FINANCE_WAREHOUSE_LOGISTICS_FEE_BY_LOCATION_LIST",
                                              "WAREHOUSE_LOCATION_SNAPSHOT", "WAREHOUSE_LOCATION_SNAPSHOT",
                                              &AddLocationFeeColumns, kLocationFeeGridFlags};
constexpr const char* kPackingSheet = "WAREHOUSE_STOCK_SNAPSHOT";
// On screen the sheet starts below the query bar and the 打印 button, as the other reports' do.
constexpr int kPackingScreenTop = 40;

} // namespace

CWarehouseReportWarehouseFeeByPackingSubDlg::CWarehouseReportWarehouseFeeByPackingSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd), m_reportTitle("按包装收费仓储费统计表")
{
    // There is no query path, so the list name that OnCommandId later uses to find the grid and
    // its records is set by hand.
    WarehouseReportKit::Configure(*this, kPaletteReportSheetBack, 10, 10, 0, kPackingSheet, nullptr);
    m_mainListName = kPackingFeeGrid.listName;
}

BOOL CWarehouseReportWarehouseFeeByPackingSubDlg::OnInitDialog()
{
    m_buttonMargin[1] = 0;
    WarehouseReportKit::AddQueryBar(*this, {"years", "%d", 10, 0});
    // The requested size comes first, with the window's client area as the fallback. A width of
    // 1200 puts the button at 1110, and being 80 wide it ends 10 short of the right edge.
    CRect client(0, 0, m_requestedWidth, m_requestedHeight);
    if (m_requestedWidth <= 0)
        GetClientRect(&client);
    (void)AddButtonItem("print_button", "打印", kCmdPrintList, client.Width() - 90, 0, 80, 32);
    (void)BuildSheet(false, 0);
    CMyDialog::OnInitDialog();
    WarehouseReportKit::StyleGrid(*this);
    RecalcLayout();
    return TRUE;
}

// On paper the caller owns the returned sheet, which may lack its grid if that could not be added.
// On screen the page holds the sheet and the result is just a reference, or null if adding the
// grid failed.
CControlItem* CWarehouseReportWarehouseFeeByPackingSubDlg::BuildSheet(bool print, int landscape)
{
    int W = m_requestedWidth;
    int H = m_requestedHeight;
    if (!print && W <= 0 && GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        W = client.Width();
        H = client.Height();
    }
    int m = 10;
    int t = 10;
    int h = 28;
    int a = 60;
    int v = 100;
    int top = kPackingScreenTop;
    if (print) {
        W = WarehouseReportKit::PrintWidth(landscape);
        H = WarehouseReportKit::PrintHeight(landscape);
        m = 100;
        t = 50;
        a = 180;
        // Gives the kit's print row height: (2100 - 150) / 24 - 1 = 80 in landscape, (2970 - 150)
        // / 24 - 1 = 116 in portrait.
        h = (H - 150) / 24 - 1;
        v = (W - 560) / 3 - 180;
        top = 0;
    }
    // Held by a unique_ptr so that an early return frees the half-built sheet.
    std::unique_ptr<CControlItem> sheet(WarehouseReportKit::NewSheet(*this, kPackingSheet, landscape));
    sheet->name_rc.SetRect(0, top, W, top);
    sheet->value_rc.SetRect(0, top, W, H);
    if (CControlItem* sub = WarehouseReportKit::SheetSubTitle(*sheet))
        sub->name_rc.SetRect(0, top, W - m, top + h + h / 2);
    if (CControlItem* head = WarehouseReportKit::SheetTitle(*sheet, m_reportTitle))
        head->name_rc.SetRect(m, top + t + h, W - m, top + t + 2 * h);
    if (CControlItem* warehouse = WarehouseReportKit::SheetWarehouse(*this, *sheet)) {
        warehouse->name_rc.SetRect(m, top + t + 2 * h, m + a, top + t + 3 * h);
        warehouse->value_rc.SetRect(m + a, top + t + 2 * h, m + a + v + 20, top + t + 3 * h);
    }
    // The grid starts under the warehouse's row: on screen a row is 28 high, on paper much more.
    const int y = top + t + 3 * h;
    auto grid = std::unique_ptr<CControlItem>(WarehouseReportKit::NewGrid(*this, kPackingFeeGrid));
    // The printed grid takes the shown grid's columns; the shown one its layout's or the page's own.
    if (print) {
        // The shown grid keeps its own columns, so the printed one gets copies. A copy is released
        // once AddChild accepts it and freed otherwise; if no grid is shown, the printed one has
        // no columns.
        if (const CControlItem* shown = FindItemIn(kPackingSheet, kPackingFeeGrid.listName)) {
            for (const CControlItem* column : shown->GetChildren()) {
                auto copy = std::make_unique<CControlItem>();
                copy->CopyFrom(column);
                if (grid->AddChild(copy.get()))
                    (void)copy.release();
            }
        }
    } else {
        AddLocationFeeColumns(*grid);
    }
    // The caption is flat, so the grid fills the space from y to 10 above the bottom. On screen y
    // is 40 + 10 + 3 * 28 = 134, on landscape paper 50 + 3 * 80 = 290.
    grid->name_rc.SetRect(m, y, m, y);
    grid->value_rc.SetRect(m, y, W - m, H - 10);
    CControlItem* shownGrid = grid.get();
    if (!sheet->AddChild(shownGrid))
        return print ? sheet.release() : nullptr;
    (void)grid.release();
    if (print) {
        AlignListColumns(shownGrid);
        WarehouseReportKit::RaisePrintHeader(*shownGrid, h);
        WarehouseReportKit::FitColumnsToWidth(*this, *sheet);
        return sheet.release();
    }
    // From here the page holds the sheet, and shownGrid stays usable as the sheet's child. The
    // grid item is created before its columns are aligned and its record container and buttons are
    // added.
    CControlItem* screen = sheet.release();
    AddItem(screen);
    AdoptChildren(screen);
    CreateItem(shownGrid);
    AlignListColumns(shownGrid);
    (void)GetOrAddTableContainer(*shownGrid);
    AddLayoutButtons(shownGrid, true);
    AddExcelButtons(shownGrid, 1, y, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    return screen;
}

CControlItem* CWarehouseReportWarehouseFeeByPackingSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                            int landscape)
{
    return BuildSheet(true, landscape);
}

int CWarehouseReportWarehouseFeeByPackingSubDlg::OnCommandId(int code, int id)
{
    // The query command must not reach the framework from here, since this page has no path to
    // query; other commands take the same route as on the other report pages.
    if (id != kCmdQuery) {
        const int handled = WarehouseReportKit::OnPageCommand(*this, id, "years");
        return handled >= 0 ? handled : CMyDialog::OnCommandId(code, id);
    }
    // The warning has already been shown, so the command counts as done and the old rows stay.
    if (!WarehouseReportKit::CheckYear(*this, "years"))
        return 1;
    // No report is queried here: 查询 leaves the grid empty. Its rows go before the records they
    // point to.
    if (CControlItem* grid = FindItemIn(kPackingSheet, m_mainListName.GetString())) {
        // A grid without a window, or with one of another class, gives null and is skipped.
        if (auto* control = dynamic_cast<CMyListCtrl*>(grid->window))
            control->DeleteAllItems(1);
    }
    if (CRZTableContainer* records = FindTableContainer(m_mainListName))
        records->Clear();
    return 1;
}

// Fills in a record's fees with the by-location page's function; a null row is ignored.
void CWarehouseReportWarehouseFeeByPackingSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ApplyLocationFeeRow(*row);
}
