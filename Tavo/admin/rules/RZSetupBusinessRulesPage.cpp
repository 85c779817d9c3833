#include "Tavo/admin/rules/RZSetupBusinessRulesPage.h"

#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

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

template <>
const PageRegistration kPageRegistration<CRZSetupBusinessRulesPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 326,
                                       .keys = "setup_rule",
                                       .orOffline = true,
                                       .title = "业务规则",
                                       .className = "CRZSetupBusinessRulesPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 356, .iconColor = kPaletteDeepSkyBlueTile}};
    RegisterPage<CRZSetupBusinessRulesPage>(kRow);
}};
