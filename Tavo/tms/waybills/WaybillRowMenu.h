#pragma once
// Menu resource 688: the waybill row menu of the waybill lists (one pop-up, "S_ORDER").

#include "platform/base/WinTypes.h"

inline constexpr UINT kWaybillRowMenu = 688;

// Registers the menu once per process; later calls do nothing.
void RegisterWaybillRowMenu();
