/*
 * Sets up the two profit statement sheets over the shared report page: one configuration function
 * fills a ReportPageSetup per statement, and the named pages hand it down to their common class.
 * On opening, that class fills and presets the department combo, heads the sheet and then sends
 * the first query itself, since automatic querying is off. An answered query heads the sheet
 * again, and the print copies its heads from the sheet. The session supplies the company and
 * department names.
 */
#include "Tavo/finance/reports/ProfitStatementPages.h"

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr ReportBarField kProfitReportBar[] = {
    {ReportBarField::Department, "department_id", nullptr, nullptr, 0, 50, 100, 0, 0, nullptr, nullptr},
};

// The third value is a width in units that the kit turns into pixels: with a left margin of 18 a
// unit is (996 - 36) / 15 = 64, so the item column of 8 units is 512 wide and the four columns
// together take 13 units, 832.
constexpr ReportColumn kProfitReportColumns[] = {
    {"sequence", "行次", 1, 0x40000000},
    {"accounting_item_name", "项目", 8, 0x10000000},
    {"amount", "发生金额", 2, 0x20000000},
    {"number_of_bill", "票据张数", 2, 0x40000000},
};

ReportPageSetup ProfitReportSetup(const char* list, const char* path, const char* title, bool cash)
{
    ReportPageSetup setup{};
    setup.tableName = "RZ_JOURNAL";
    setup.listName = list;
    setup.gridLayout = "ui_table_rz_journal";
    setup.queryPath = path;
    setup.printType = "finance_report";
    setup.sheetTitle = title;
    setup.printTitle = title;
    setup.dateCaption = "日期范围:";
    setup.dateCaptionWidth = 70;
    setup.dateWidth = 100;
    setup.barHeight = 24;
    setup.fields = kProfitReportBar;
    setup.lookup = ReportNameLookup::None;
    // No row numbers (no row header either), no totals: the service's lines are the statement.
    setup.gridFmt = 0x1000 | 0x10005080;
    setup.autoQuery = false;
    setup.ownColumns = kProfitReportColumns;
    setup.plainSheetDates = true;
    if (cash) {
        setup.gridFontSize = 10;
        setup.gridRowHeight = 26;
        setup.printFontSize = 10;
        setup.printRowHeight = 70;
    }
    return setup;
}

const ReportPageSetup kProfitAccountingReport = ProfitReportSetup(
    "tms_finance_statement_profit_accounting", "/api/statementRZAccountingProfit", "账面利润表", false);
const ReportPageSetup kProfitCashReport =
    ProfitReportSetup("tms_finance_statement_profit_cash", "/api/statementRZCashProfit", "现金利润表", true);

} // namespace

CRZTMSFinanceStatementProfitSubDlg::CRZTMSFinanceStatementProfitSubDlg(CWnd* pParentWnd,
                                                                       const ReportPageSetup& setup)
    : CRZReportPage(pParentWnd, setup)
{
}

BOOL CRZTMSFinanceStatementProfitSubDlg::OnInitDialog()
{
    // The list page's own opening is called directly, past the report page's version, so the grid
    // colouring, relayout and name lookup done there do not run here. The combo is filled before
    // the session's department is shown in it.
    CRZMainClientSubDlg::OnInitDialog();
    if (CControlItem* department = FindItemIn(m_queryContainerName.GetString(), "department_id")) {
        FillDepartmentCombo(department);
        if (theSession != nullptr)
            department->ShowValue(theSession->departmentId);
    }
    UpdateSubTitle(GetItemValue(m_queryContainerName.GetString(), "department_id"));
    // The one query of the opening, through the query button's path so its period reaches the sheet.
    OnCommandId(0, kCmdQuery);
    return TRUE;
}

void CRZTMSFinanceStatementProfitSubDlg::UpdateSubTitle(const CString& departmentId)
{
    CControlItem* sub = FindItemIn(m_tableName.GetString(), "sub_title");
    if (sub == nullptr)
        return;
    CString text;
    if (theSession != nullptr) {
        // The id only decides between company and department: an id of 0, for example, is not
        // positive and gives the company name, while a positive id gives the session's own
        // department, by title if it has one. Without a session the caption becomes empty.
        if (!IsPositiveIntString(departmentId.str()))
            text = theSession->companyName;
        else if (!theSession->departmentTitle.IsEmpty())
            text = theSession->departmentTitle;
        else
            text = theSession->companyName + theSession->departmentName;
    }
    sub->displayname = CString(platform::Utf8ToGbkString(text.str()).c_str());
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CRZTMSFinanceStatementProfitSubDlg::OnSheetAnswered()
{
    // The department is the one recorded when the query was sent, so changing the combo while
    // waiting does not mislabel the answer.
    UpdateSubTitle(m_kit.AnsweredDepartment());
}

void CRZTMSFinanceStatementProfitSubDlg::FormatRow(CMyListCtrl* /*grid*/, int /*rowId*/, CRZTable* /*record*/)
{
}

CControlItem* CRZTMSFinanceStatementProfitSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                   int landscape)
{
    // The print shows the sheet's own heads, as the last answered query left them.
    const CControlItem* sub = FindItemIn(m_tableName.GetString(), "sub_title");
    const CControlItem* title = FindItemIn(m_tableName.GetString(), "title");
    return m_kit.BuildPrintLayout(*this, landscape,
                                  sub != nullptr ? sub->displayname : ReportPageKit::DepartmentPrintTitle(),
                                  title != nullptr ? title->displayname : CString());
}

CRZTMSFinanceStatementProfitAccountingSubDlg::CRZTMSFinanceStatementProfitAccountingSubDlg(CWnd* pParentWnd)
    : CRZTMSFinanceStatementProfitSubDlg(pParentWnd, kProfitAccountingReport)
{
}

CRZTMSFinanceStatementProfitCashSubDlg::CRZTMSFinanceStatementProfitCashSubDlg(CWnd* pParentWnd)
    : CRZTMSFinanceStatementProfitSubDlg(pParentWnd, kProfitCashReport)
{
}
