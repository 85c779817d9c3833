#pragma once

#include "platform/WinTypes.h"

#include <span>

// One column as the definition tables write it. Numeric kinds may leave fmt 0x10 and length 12
// out: appending the column applies them. Rows list the leading fields in order; designated
// initialisers reach the later ones.
struct ColumnSpec {
    const char* name;
    const char* caption = "";
    const char* dbType = "";
    int length = 0;
    int width = 0;
    UINT fmt = 0;
    const char* constantType = nullptr; // lookup into RZ_CONSTANT, code -> descr, of this type
    UINT namealign = 0;                 // 0 keeps the item's default (left)
    UINT valuealign = 0;
    const char* defaultValue = nullptr;
    const char* codeItem = nullptr; // key and display columns of a lookup
    const char* descrItem = nullptr;
    const char* lookupTable = nullptr; // source table of a lookup other than the constants
    const char* typeItem = nullptr;    // filter column and value of that lookup
    const char* typeValue = nullptr;
    UINT fmt2 = 0;
};

// One table definition: the table item's fields and its columns in order.
struct TableSpec {
    const char* name;
    const char* alias = "";
    const char* caption = "";
    const char* dbType = "table";
    const char* type = "";
    std::span<const ColumnSpec> columns = {};
    UINT fmt2 = 0; // bits besides the name index, e.g. 0x80000000 (offered in the layout manager)
};
