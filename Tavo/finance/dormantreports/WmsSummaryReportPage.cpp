#include "Tavo/finance/dormantreports/WmsSummaryReportPage.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"

CRZWmsSummaryReportPage::CRZWmsSummaryReportPage(CWnd* pParentWnd, const ReportPageSetup& setup)
    : CRZMainClientSubDlg(pParentWnd), m_kit(setup)
{
    m_kit.Configure(*this);
}

BOOL CRZWmsSummaryReportPage::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    // The sheet's period shows in date boxes of its own; a page made where none were made for
    // it gets them here.
    for (const char* name : {"rz_start_date", "rz_stop_date"}) {
        if (CControlItem* date = FindItemIn(m_tableName.GetString(), name);
            date != nullptr && date->window == nullptr)
            CreateItem(date);
    }
    // The sheet's grid ends with its "合计" row, whichever columns it was given.
    if (CMyListCtrl* control = GetMainListControl())
        control->m_showTotals = 1;
    m_kit.ColourGrid(*this);
    RecalcLayout();
    m_kit.QueryNames(*this);
    return TRUE;
}

void CRZWmsSummaryReportPage::OnLayout()
{
    m_kit.Layout(*this);
    CRZMainClientSubDlg::OnLayout();
}

int CRZWmsSummaryReportPage::OnCommandId(int code, int id)
{
    if (id == kCmdPrintList) {
        m_kit.Print(*this);
        return 1;
    }
    if (id == kCmdQuery) {
        for (const char* name : {"rz_start_date", "rz_stop_date"}) {
            const CString value = GetItemValue(m_queryContainerName.GetString(), name);
            if (CControlItem* date = FindItemIn(m_tableName.GetString(), name)) {
                date->SetValue(value);
                if (auto* box = dynamic_cast<CMyDateTimeCtrl*>(date->window))
                    (void)box->SetText(value);
            }
        }
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZWmsSummaryReportPage::OnListActivate(int /*code*/, int /*id*/)
{
}

CControlItem* CRZWmsSummaryReportPage::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    return m_kit.BuildPrintLayout(*this, landscape, ReportPageKit::DepartmentPrintTitle(), CString());
}

void CRZWmsSummaryReportPage::OnQueryData(CAPPParamItem* reply)
{
    CRZMainClientSubDlg::OnQueryData(reply);
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    // The first column that shows (the grid's own sequence column has no width here), whichever
    // totals the bar shows, the grid's own or the service's of the whole list.
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        if (grid->GetColumn(index)->Width() > 0) {
            grid->SetColumnTotal(index, "合计");
            grid->SetColumnServerTotal(index, "合计");
            break;
        }
    }
}
