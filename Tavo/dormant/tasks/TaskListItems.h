#pragma once
// The hand-built items of the warehouse task dialogs: WMS_TASK has no definition in the table
// registry, so its lists are made column by column.

#include "platform/base/WinTypes.h"

class CControlItem;

// One column of a task list.
struct TaskColumn {
    const char* name;
    const char* caption;
    int length;
    int width;
    const char* constantType; // a lookup of RZ_CONSTANT by this type, or null
};

// The task list item of that name with its columns, centred, under a header of RGB(230, 230, 230).
[[nodiscard]] CControlItem* MakeTaskList(const char* name, UINT flags, const TaskColumn* columns, int count);
