#pragma once

#include "Tavo/schema/registry/UITableDef.h"

#include <string>
#include <vector>

// The column names of a UI table from one column on, in order.
inline std::vector<std::string> NamesFrom(const UITableDef* uiTable, size_t first)
{
    std::vector<std::string> names;
    for (size_t i = first; i < uiTable->columns.size(); ++i)
        names.push_back(uiTable->columns[i]->name.str());
    return names;
}
