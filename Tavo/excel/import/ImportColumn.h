#pragma once
// One column of the import's template list: the field a sheet heading feeds, with the column's
// value kind, length limit and constant lookup.

#include "platform/base/CString.h"

struct ImportColumn {
    CString name;      // the field name
    CString caption;   // the sheet heading (GBK)
    CString kind;      // "string", "int", "float", "money", "weight", "volume", "bool", "date", ...
    int maxLength = 0; // bytes of UTF-8; 0 for none
    CString lookupTable;
    CString constantType;
    bool lookupFlag = false;

    // A column whose cells hold the shown description of a stored constant.
    [[nodiscard]] bool IsConstantLookup() const { return lookupFlag && lookupTable == "RZ_CONSTANT"; }
};
