#include "Tavo/admin/employees/RZEmployeeMgPage.h"

#include "Tavo/admin/employees/RZEmployeeMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

CRZEmployeeMgPage::CRZEmployeeMgPage()
{
    SetPageId(kPageId);
    // The host owns the list page, makes it a child and keeps it inside the margins.
    m_hostedPage = new CRZEmployeeMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZEmployeeMgPage::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZEmployeeMgPage>();
    ApplyDialogOpenArgs(*page, args);
    return page;
}
