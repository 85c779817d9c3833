// The right-click menu of the stock-in and stock-out lists: entries removed or greyed by the
// user's rights and by the order family of the page.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "platform/windows/Menu.h"

#include <mutex>
#include <utility>

namespace
{

// Describes the menu in code and registers it under kContextMenu. call_once makes repeated calls
// cheap and keeps two threads from registering it twice.
void RegisterContextMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "wms";
        popup.items = {{MF_STRING, kCmdMenuView, "查看", {}},
                       {MF_STRING, kCmdMenuRestoreOrder, "恢复", {}},
                       separator,
                       {MF_STRING, kCmdMenuUploadPhotos, "上传照片", {}},
                       {MF_STRING, kCmdMenuUploadRowPhotos, "批量上传照片", {}},
                       {MF_STRING, kCmdMenuCertificate, "上传证书", {}},
                       separator,
                       {MF_STRING, kCmdMenuPrintReceivingNote, "批量打印收货单", {}},
                       {MF_STRING, kCmdMenuPrintStockInNote, "批量打印入库单", {}},
                       separator,
                       {MF_STRING, kCmdMenuPrintDeliveryNote, "批量打印送货单", {}},
                       {MF_STRING, kCmdMenuPrintStockOutNote, "批量打印出库单", {}},
                       separator,
                       {MF_STRING, kCmdMenuClearApiError, "清除接口错误", {}},
                       {MF_STRING, kCmdMenuClearExpressNumbers, "清除快递单已回传", {}}};
        // The popup is the resource's single top entry, which is why the menu code asks for
        // sub-menu 0.
        RegisterMenuResource(CRZWMSOrderMgSubDlg::kContextMenu, {std::move(popup)});
    });
}

// Finds the entry by command id, so its position does not matter even after others were removed. A
// greyed entry stays visible but cannot be chosen.
void Grey(CMenu* menu, UINT id)
{
    menu->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

} // namespace

void CRZWMSOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    // Only the stock-in and stock-out lists have a context menu.
    if (orderKind != "in" && orderKind != "out")
        return;
    // The menu opens at the mouse in screen coordinates, which TrackPopupMenu expects.
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowContextMenu(cursor.x, cursor.y);
}

bool CRZWMSOrderMgSubDlg::BuildContextMenu(CMenu& menu) const
{
    // Must come before LoadMenu, which looks the resource up by its id.
    RegisterContextMenu();
    if (!menu.LoadMenu(kContextMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    // A missing right passes the entry's id for removal; a held right passes 0 in its place. These
    // two entries vanish, while those below are only greyed.
    RemoveMenuItems(popup, HasPermission("wms_order_if_error_clear") ? 0 : kCmdMenuClearApiError,
                    HasPermission("wms_order_if_express_clear") ? 0 : kCmdMenuClearExpressNumbers, 0);
    if (!HasPermission("wms_io_pic")) {
        Grey(popup, kCmdMenuUploadPhotos);
        Grey(popup, kCmdMenuCertificate);
    }
    // Starts with the stock-in right; the stock-out branch replaces it, and the check after the
    // branches uses whichever was chosen.
    const char* restoreRight = "wms_order_in_uninvalid";
    if (orderKind == "out") {
        // Greying only adds up: nothing in this method enables an entry again, so holding a right
        // does not bring back what the order kind has greyed.
        for (const UINT id : {33172u, 33177u, 33178u})
            Grey(popup, id);
        restoreRight = "wms_order_out_uninvalid";
    } else {
        Grey(popup, kCmdMenuPrintDeliveryNote);
        Grey(popup, kCmdMenuPrintStockOutNote);
    }
    if (!HasPermission(restoreRight))
        Grey(popup, kCmdMenuRestoreOrder);
    return true;
}

// The menu is built anew on each call, so it follows the current rights and orderKind.
void CRZWMSOrderMgSubDlg::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!BuildContextMenu(menu))
        return;
    // The page is passed as the owner window, so the chosen entry arrives there as a command. The
    // call returns once the pop-up has closed, and only then may the menu be destroyed.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}
