// The filter menu of the customer bill list: 新建 opens the query-filter editor on the charge
// fields; choosing and managing filters are not offered yet.
#include "Tavo/finance/bills/RZCustomerBillMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Menu.h"

#include <memory>
#include <mutex>

namespace
{

// The same id registers the menu and loads it again, so both calls must keep using this constant.
constexpr UINT kFilterMenu = 490;

void RegisterFilterMenu()
{
    // Several page instances may ask for the menu; the flag lets the registration run once for the
    // whole process.
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem filters;
        filters.flags = MF_POPUP;
        filters.text = "FILTER_MG";
        filters.items = {{MF_STRING, kCmdMenuNewFilter, "新建", {}},
                         {MF_STRING, kCmdMenuChooseFilter, "选择筛选器", {}},
                         {MF_STRING, kCmdMenuManageFilters, "筛选器管理", {}}};
        RegisterMenuResource(kFilterMenu, {std::move(filters)});
    });
}

} // namespace

// Returns 1 for the two commands handled here and leaves other ids to the base class.
int CRZCustomerBillMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdFilters) {
        ShowFilterMenu();
        return 1;
    }
    if (id == kCmdMenuNewFilter) {
        DialogOpenArgs args = FittedOpenArgs(*this, 700, 600);
        args.SetField("type", "CHARGE_LIST");
        (void)OpenDialogModal("CRZQueryDlg", args);
        return 1;
    }
    return CRZFinanceOrderStatementSubDlg::OnCommandId(code, id);
}

void CRZCustomerBillMgSubDlg::ShowFilterMenu()
{
    // Has to come before LoadMenu, which looks the menu up by the registered id.
    RegisterFilterMenu();
    CMenu menu;
    if (!menu.LoadMenu(kFilterMenu))
        return;
    CRect button;
    if (const CControlItem* item = FindItemById(kCmdFilters); item != nullptr && item->window != nullptr)
        item->window->GetWindowRect(&button);
    // The entries sit in the first popup, so submenu 0 is tracked and its own text FILTER_MG is
    // not shown. A button ending at y 40 puts the menu at 41.
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), button.left, button.bottom + 1, this);
    menu.DestroyMenu();
}
