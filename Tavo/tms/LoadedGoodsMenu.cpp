#include "Tavo/tms/LoadedGoodsMenu.h"

#include "platform/windows/Menu.h"

void RegisterLoadedGoodsMenu()
{
    static const bool registered = [] {
        MenuResourceItem popup{MF_POPUP,
                               0,
                               "goods",
                               {{MF_STRING, kCmdMenuView, "查看", {}},
                                {MF_SEPARATOR, 0, "", {}},
                                {MF_STRING, kCmdMenuReturnToStock, "返回仓库", {}},
                                {MF_STRING, kCmdMenuSetDirectDelivery, "大车送货", {}},
                                {MF_STRING, kCmdMenuConfirmArrival, "到货确认", {}},
                                {MF_STRING, kCmdMenuCancelArrival, "取消到货", {}}}};
        RegisterMenuResource(kLoadedGoodsMenu, {popup});
        return true;
    }();
    (void)registered;
}
