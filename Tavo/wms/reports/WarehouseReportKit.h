#pragma once
// WarehouseReportKit: what the monthly warehouse report pages share. Each page is a plain dialog
// with a query bar (year, month and, for staff, a customer), a 打印 button and a report sheet laid
// out like the printed page (title, warehouse and the grid with its totals bar); the kit builds
// those pieces, styles the grid, checks the year before a query and builds the pieces of the A4
// print sheets, so each page keeps only its own geometry, columns and arithmetic.

#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;

// The query bar of a page.
struct WarehouseReportBar {
    const char* yearName;    // "year", or "years" on the by-packing page
    const char* monthFormat; // the entries' text: "%02d" or "%d"
    int x;                   // the bar's left edge
    int y;                   // its top
};

// The grid of a page: its list name (also the query's tag), table and column layout.
struct WarehouseReportGrid {
    const char* listName;
    const char* tableName;
    const char* uiTable;
    // Gives the new grid the page's own columns, which a saved layout of the user replaces
    // whole; null: the layout's columns only.
    void (*addOwnColumns)(CControlItem& grid) = nullptr;
    // The grid's format flags (the totals bar among them) and the pen drawn around it (negative:
    // the framework's line colour for item frames).
    UINT fmt = kFmtFramed | kFmtNumeric;
    long frameColor = -1;
};

// One column of a page's own: caption centred, a "float" value right-aligned, any other centred.
struct WarehouseReportColumn {
    const char* name;
    const char* caption;
    const char* valueKind;
    int width;
};

// Where the common screen layout puts a page's pieces.
struct WarehouseReportScreen {
    int buttonY;   // the 打印 button's top
    int sheetY;    // the sheet's top
    int gridBelow; // the grid's bottom lies this far above the client's bottom
};

// An A4 print sheet in tenths of a millimetre: where its pieces lie.
struct WarehouseReportPrint {
    const char* sheetName;
    CString title;
    CRect sheetCaption;
    CRect sheetValue; // the sheet's box as laid out; the paper is always the whole A4 page
    CRect subTitle;
    int top; // the title's band starts one row below it; the grid stands under the warehouse row
};

class WarehouseReportKit
{
  public:
    // Prints with a template of the print type; no control carries it.
    static constexpr const char* kPrintType = "warehouse_report";

    // The constructor's part: background (with its brush), margins, print type, sheet and path.
    static void Configure(CMyDialog& page, COLORREF background, int left, int top, int bottom,
                          const char* tableName, const char* queryPath);
    // The query bar's container with year, month, the customer combo for staff accounts and the
    // query buttons.
    static void AddQueryBar(CMyDialog& page, const WarehouseReportBar& bar);
    // The grid's colours and its "合计" row, once its window exists.
    static void StyleGrid(CMyDialog& page);
    // The year check of 查询: false, after the warning, when the bar's year is empty.
    [[nodiscard]] static bool CheckYear(CMyDialog& page, const char* yearName);
    // 打印: the preview of the print type; without a template the page's own layout shows.
    static void Preview(CMyDialog& page);
    // Command 1902: printed with a template of the print type.
    static void PrintWithTemplate(CMyDialog& page);

    // The pages' own commands: 1902 and 1998 print, 1978 stops at an empty year. -1 leaves the
    // command to the framework.
    [[nodiscard]] static int OnPageCommand(CMyDialog& page, int id, const char* yearName);

    // The A4 geometry: 2970 x 2100 with rows 80 high in landscape, else 2100 x 2970 and 116.
    [[nodiscard]] static int PrintWidth(int landscape) { return landscape != 0 ? 2970 : 2100; }
    [[nodiscard]] static int PrintHeight(int landscape) { return landscape != 0 ? 2100 : 2970; }
    [[nodiscard]] static int PrintRow(int landscape) { return landscape != 0 ? 80 : 116; }
    // A new print sheet (the caller owns it) with its sub-title, title, warehouse row (value up
    // to x 933 in landscape, else 643) and a copy of the screen grid with its columns, placed from
    // the warehouse row's bottom down to 110 above the page's bottom.
    [[nodiscard]] static CControlItem* BuildPrintSheet(CMyDialog& page, const WarehouseReportPrint& at,
                                                       const WarehouseReportGrid& grid, int landscape);

    // The sheet, title, warehouse and grid placed as the common screen layout has them; made
    // once, placed each time. Returns the grid (null before the page has a window).
    static CControlItem* LayoutScreen(CMyDialog& page, const CString& title, const WarehouseReportGrid& grid,
                                      const WarehouseReportScreen& at);

    // ---- pieces of the sheets, for the screen and for print ----
    // A new sheet item of that name (the caller owns it); landscape marks it for the printer.
    [[nodiscard]] static CControlItem* NewSheet(CMyDialog& page, const char* name, int landscape);
    // The sheet's "sub_title" (the department's title) or "title" item, made once.
    static CControlItem* SheetSubTitle(CControlItem& sheet);
    static CControlItem* SheetTitle(CControlItem& sheet, const CString& title);
    // "warehouse_name": display only, the current warehouse's name; made once.
    static CControlItem* SheetWarehouse(CMyDialog& page, CControlItem& sheet);
    // A new grid item of the names with the reports' look (the caller adds it to a sheet).
    [[nodiscard]] static CControlItem* NewGrid(CMyDialog& page, const WarehouseReportGrid& grid);
    // The print sheet's grids: their columns scaled to the grid's width.
    static void FitColumnsToWidth(CMyDialog& page, CControlItem& sheet);
    // The print sheet's grids of layout columns: the widths the user saved with the layout, scaled
    // to the grid's width; without a saved layout each column as wide as its caption and the
    // texts it shows, so that none is squeezed below them.
    static void FitLayoutColumns(CMyDialog& page, CControlItem& sheet);
    // A printed grid's caption band at least one print row high (on the first column).
    static void RaisePrintHeader(CControlItem& grid, int rowHeight);
    // The columns appended to the grid; the first one's caption band is rowHeight high.
    static void AddColumns(CControlItem& grid, const WarehouseReportColumn* columns, int count,
                           int rowHeight);
    // Every child of the sheet but "title" and text items gets a left-aligned caption.
    static void AlignCaptionsLeft(CControlItem& sheet);

    // The department's title of the session in GBK; empty without one.
    [[nodiscard]] static CString DepartmentTitle();
    // The name of the session's current warehouse (as the wire has it); empty without one.
    [[nodiscard]] static CString CurrentWarehouseName();
};
