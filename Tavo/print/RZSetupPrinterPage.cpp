#include "Tavo/print/RZSetupPrinterPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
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

template <>
const PageRegistration kPageRegistration<CRZSetupPrinterPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 325,
                                       .keys = "setup_printer",
                                       .orOffline = true,
                                       .title = "打印设置",
                                       .className = "CRZSetupPrinterPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 387, .iconColor = kPaletteDodgerBlue5Tile}};
    RegisterPageWithOpenArgs<CRZSetupPrinterPage>(kRow);
}};
