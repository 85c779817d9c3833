#include "Tavo/admin/rules/RZSetupBusinessRulesPage.h"

#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"

namespace
{

// The form keeps its width in a narrower page; the view shows first at the page's margins.
constexpr ScrolledFormDef kRulesForm{.width = CRZSetupBusinessRulesPage::kHostedWidth,
                                     .height = 800,
                                     .make = &MakeScrolledForm<CRZSetupBusinessRulesSubDlg>,
                                     .keepsWidth = true,
                                     .shownAtMargins = true};

} // namespace

CRZSetupBusinessRulesPage::CRZSetupBusinessRulesPage(CWnd* pParentWnd)
    : CScrolledFormPage(pParentWnd, kRulesForm)
{
}

CRZSetupBusinessRulesSubDlg* CRZSetupBusinessRulesPage::GetForm() const
{
    return static_cast<CRZSetupBusinessRulesSubDlg*>(m_form);
}
