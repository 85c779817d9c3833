#pragma once
// The row menu of a truck's loaded waybills (menu 1294), shared by the transport order's info
// page and the LTL dispatch note: 查看, 返回仓库, 大车送货, 到货确认, 取消到货.

#include "Tavo/framework/dialog/Commands.h"
#include "platform/base/WinTypes.h"

enum : int {
    kLoadedGoodsMenu = 1294,
};

// Registers the menu's resource once; every user calls it before loading the menu.
void RegisterLoadedGoodsMenu();
