#pragma once
// CRZReportPage: the report page's operations over its list-page base (CRZMainClientSubDlg, or
// CRZTMSMainClientSubDlg for the profit analyses of waybills and orders), each handed to the
// page's ReportPageKit. A named report page derives from it, gives its ReportPageSetup and, where
// a row leads to documents, its drill-down.

#include "Tavo/finance/reports/ReportPageKit.h"

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "platform/base/CString.h"

class CAPPParamItem;
class CControlItem;
class CRZTable;

template <class Base> class CRZReportPage : public Base
{
  public:
    CRZReportPage(CWnd* pParentWnd, const ReportPageSetup& setup) : Base(pParentWnd), m_kit(setup)
    {
        m_kit.Configure(*this);
    }

    BOOL OnInitDialog() override
    {
        Base::OnInitDialog();
        m_kit.ColourGrid(*this);
        this->RecalcLayout();
        m_kit.QueryNames(*this);
        return TRUE;
    }
    void OnLayout() override
    {
        m_kit.Layout(*this);
        CRZMainClientSubDlg::OnLayout();
    }
    int OnCommandId(int code, int id) override
    {
        if (id == kCmdPrintList) {
            m_kit.Print(*this);
            return 1;
        }
        if (id != kCmdQuery)
            return Base::OnCommandId(code, id);
        m_kit.BeforeQuery(*this);
        const int result = Base::OnCommandId(code, id);
        m_kit.AfterQuery(*this);
        return result;
    }
    void OnQueryData(CAPPParamItem* reply) override
    {
        Base::OnQueryData(reply);
        if (m_kit.OnAnswer(*this, reply))
            OnSheetAnswered();
    }
    CControlItem* BuildPrintLayout(const CString& /*printType*/, int landscape) override
    {
        return m_kit.BuildPrintLayout(*this, landscape, ReportPageKit::DepartmentPrintTitle(), CString());
    }
    void OnListActivate(int /*code*/, int id) override
    {
        if (CRZTable* row = m_kit.ActivatedRow(*this, id))
            OpenDrillDown(*row);
    }

  protected:
    // The documents behind a row; pages without a drill-down open nothing.
    virtual void OpenDrillDown(const CRZTable& /*row*/) {}
    // After the sheet took the period of an answered query.
    virtual void OnSheetAnswered() {}

    ReportPageKit m_kit;
};
