#pragma once
// The default columns of a dispatch note's grid, each as wide as so many 23rds of the grid (22nds
// while the page has no window yet).

#include <span>

class CControlItem;
class CMyDialog;

struct UnitColumn {
    const char* name;
    int units;
};

// The columns the list's layout has, in order, at their widths; nothing without the layout.
void AddUnitColumns(CMyDialog& page, CControlItem* list, std::span<const UnitColumn> columns);
