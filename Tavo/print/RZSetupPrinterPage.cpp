#include "Tavo/print/RZSetupPrinterPage.h"

#include "Tavo/print/RZSetupPrinterSubDlg.h"

namespace
{

// A narrower page shows the form at the page's width.
constexpr ScrolledFormDef kPrinterForm{.width = CRZSetupPrinterPage::kContentWidth,
                                       .height = 800,
                                       .make = &MakeScrolledForm<CRZSetupPrinterSubDlg>};

} // namespace

CRZSetupPrinterPage::CRZSetupPrinterPage(CWnd* pParentWnd) : CScrolledFormPage(pParentWnd, kPrinterForm)
{
}

CRZSetupPrinterSubDlg* CRZSetupPrinterPage::GetForm() const
{
    return static_cast<CRZSetupPrinterSubDlg*>(m_form);
}
