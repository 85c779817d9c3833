#pragma once
// What one report page is: its server table, grid, path, print type, titles, look, query bar and
// the name lookup it runs at opening. The report pages are data over one kit (ReportPageKit).

#include "platform/base/WinTypes.h"

#include <span>

// One item of a report's query bar, placed left to right after the date range.
struct ReportBarField {
    enum Kind : unsigned char {
        Column,     // a combo or edit captioned from the bar's registry UI table
        Own,        // a combo or edit of the page's own, with its own caption
        Department, // the department combo, only for users with more than one department
        Hidden,     // a value sent with every query, with no control
    };
    Kind kind;
    const char* name;
    // Column: the control kind ("combo" or "edit"); Own: the same; Hidden: the value.
    const char* control;
    // Own fields: the caption (ends with ":").
    const char* caption;
    // The caption width: the bar's label width less this cut, or a fixed width when fixed.
    int captionCut;
    int fixedCaption;
    int valueWidth;
    UINT fmt;
    int length;
    // Own combos: the lookup's key and display columns (empty: none).
    const char* lookupKey;
    const char* lookupName;
};

// A grid column of a page that builds its own columns: its width in units of the sheet's width.
struct ReportColumn {
    const char* name;
    const char* caption;
    int units;
    UINT valueAlign;
    // The value kind, and 0x10 in the flags for a column the "合计" row totals.
    const char* kind = "string";
    UINT fmt = 0;
};

// The lookup that fills the query bar's name combos when the page opens.
enum class ReportNameLookup : unsigned char { None, Carrier, Consignor, Customer, Driver, DriverThenCarrier };

struct ReportPageSetup {
    const char* tableName;  // the sheet and the print root
    const char* listName;   // the grid and the tag of its query
    const char* gridLayout; // the registry UI table of the grid's columns
    const char* queryPath;
    const char* printType; // may be empty: no stored template applies
    const char* sheetTitle;
    const char* printTitle;
    bool tinted; // RGB(245,245,240) in place of the framework's background
    int x0;
    int y0;
    // The query bar.
    const char* barLayout; // registry UI table of the Column fields' captions (may be null)
    const char* dateCaption;
    int dateCaptionWidth; // 0: the bar's label width
    int dateWidth;
    int barHeight;
    std::span<const ReportBarField> fields;
    ReportNameLookup lookup;
    const char* carrierLookupPath; // path #28, may be null
    const char* driverLookupPath;  // may be null
    // The grid's format flags and whether the first query runs at opening.
    UINT gridFmt = 0x1090 | 0x1000;
    bool autoQuery = true;
    // A grid of the page's own columns (none: the registry UI table's), and its font size and
    // row heights on screen and in print (0: the framework's).
    std::span<const ReportColumn> ownColumns = {};
    int gridFontSize = 0;
    int gridRowHeight = 0;
    int printFontSize = 0;
    int printRowHeight = 0;
    // The sheet's period shows as plain text in the page's colour.
    bool plainSheetDates = false;
};

// What each page of the waybill, transfer, transport and drayage report families names: its
// table, grid, grid layout, path, print type, titles and look.
struct ReportSheet {
    const char* tableName;
    const char* listName;
    const char* gridLayout;
    const char* queryPath;
    const char* printType;
    const char* sheetTitle;
    const char* printTitle;
    bool tinted;
};

// A page of those families: its sheet, 10 px lower when tinted, under a bar 24 px high whose
// dates are 100 px wide. The family adds its bar's fields, captions and lookups.
[[nodiscard]] inline ReportPageSetup FamilyReportSetup(const ReportSheet& sheet)
{
    ReportPageSetup setup{};
    setup.tableName = sheet.tableName;
    setup.listName = sheet.listName;
    setup.gridLayout = sheet.gridLayout;
    setup.queryPath = sheet.queryPath;
    setup.printType = sheet.printType;
    setup.sheetTitle = sheet.sheetTitle;
    setup.printTitle = sheet.printTitle;
    setup.tinted = sheet.tinted;
    setup.y0 = sheet.tinted ? 10 : 0;
    setup.dateWidth = 100;
    setup.barHeight = 24;
    return setup;
}
