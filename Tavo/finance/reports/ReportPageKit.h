#pragma once
// ReportPageKit: what every report page does alike, for the thin page classes over it. It sets
// the page's configuration, lays out the query bar and the statement sheet (the on-screen copy
// of the printout: department title, report title, the queried period and the grid with its
// totals row), colours the grid, moves the period onto the sheet once a query is answered,
// builds the A4 print layout and gives the drill-down its common shape.

#include "Tavo/finance/reports/ReportPageSetup.h"

#include "platform/base/CString.h"

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;
class CRZTable;
struct DialogOpenArgs;

class ReportPageKit
{
  public:
    // Drill-down lists: the dialog's mode that lists only the unpaid fees.
    static constexpr int kUnpaidFeesOnly = 1;

    explicit ReportPageKit(const ReportPageSetup& setup) : m_setup(setup) {}
    [[nodiscard]] const ReportPageSetup& Setup() const { return m_setup; }

    // The constructor's part: table, grid, path, print type, look and lookups.
    void Configure(CRZMainClientSubDlg& page) const;
    // After the base's opening: the grid's colours and its "合计" row.
    void ColourGrid(CMyDialog& page) const;
    // The name combos' lookup of the opening.
    void QueryNames(CMyDialog& page) const;
    // The query bar, the print button and the sheet with its grid; made once, placed each time.
    void Layout(CRZMainClientSubDlg& page) const;
    // The sheet's date line and sub-title texts (the print root's and the screen's).
    [[nodiscard]] static CString DepartmentPrintTitle();

    // The query button: the bar's period waits for the answer of the query it sends.
    void BeforeQuery(CMyDialog& page);
    void AfterQuery(CMyDialog& page);
    // A main-list answer: the period it answers moves onto the sheet; true when it did.
    bool OnAnswer(CMyDialog& page, const CAPPParamItem* reply);
    // The bar's department of the query the sheet shows.
    [[nodiscard]] const CString& AnsweredDepartment() const { return m_answeredDepartment; }
    // The print button: the preview with the page's templates; a page without a print type goes
    // straight to its built-in layout, so no stray stored template applies.
    void Print(CMyDialog& page) const;
    // A new A4 layout the caller owns; the printed title is the page's unless given.
    [[nodiscard]] CControlItem* BuildPrintLayout(CMyDialog& page, int landscape, const CString& subTitle,
                                                 const CString& title) const;

    // The row a grid activation stands for: only the report's grid with a current row.
    [[nodiscard]] CRZTable* ActivatedRow(CMyDialog& page, int controlId) const;
    // The drill-down's arguments: owner, 1200 x 700 fitted to the screen, and the bar's
    // department when it names one department.
    [[nodiscard]] DialogOpenArgs DrillDownArgs(CMyDialog& page) const;
    // The bar's period, as shown at the moment of the activation.
    void SetBarPeriod(CMyDialog& page, DialogOpenArgs& args) const;
    // The list dialog of the row's party (its field goes as it is, empty or not: the lists ask
    // for it strictly), over the row's day or the bar's period, only the unpaid fees if asked.
    void OpenPartyDrillDown(CMyDialog& page, const CRZTable& row, const char* partyField,
                            const char* listDialog, bool byRowDate, bool unpaidOnly) const;

    // Printed columns keep the proportions of the screen's; the last takes the rest; a head
    // over fee columns spans them. A grid with no width at all keeps its definitions' widths.
    static void FitColumnsToWidth(CControlItem& grid);
    // The grid rows height of the sheet: whole 26-pixel rows, never negative.
    [[nodiscard]] static int GridRowsHeight(int clientHeight, int bottomMargin, int gridTop);

  private:
    // The report's grid below the sheet's title and dates, made once with its window, placed at
    // every layout with its buttons.
    void PlaceSheetGrid(CRZMainClientSubDlg& page, CControlItem& sheet, int gridTop) const;
    void AddOwnColumns(CControlItem& grid, int x0) const;
    void LayoutBar(CRZMainClientSubDlg& page) const;
    void LayoutSheet(CRZMainClientSubDlg& page, int top) const;

    const ReportPageSetup& m_setup;
    int m_pendingSeq = 0;
    CString m_pendingStart;
    CString m_pendingStop;
    CString m_pendingDepartment;
    CString m_answeredDepartment;
};
