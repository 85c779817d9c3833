#pragma once
// The query row of the moving tasks and of their details: the task number, the customer and the
// moving state.

#include "Tavo/wms/tasks/WmsTaskListSubDlg.h"

inline constexpr QueryFieldDef kMovingTaskFields[] = {
    {.name = "moving_number"},
    kTaskCustomer,
    {.name = "moving_status", .kind = "combo", .halfCaption = true, .constantType = "moving_status"}};
