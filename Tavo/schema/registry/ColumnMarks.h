#pragma once
// Column rows that carry one mark beyond their leading fields, so that a long column table
// stays one short row per column.

#include "Tavo/schema/registry/TableData.h"

// The row with bits of the second flag word set (0x20 key or scan column, 0x80000 no re-check).
constexpr ColumnSpec WithFmt2(ColumnSpec column, UINT fmt2)
{
    column.fmt2 |= fmt2;
    return column;
}

// The row as a lookup by key and display column with no lookup table (a record's id and name).
constexpr ColumnSpec KeyedBy(ColumnSpec column, const char* codeItem, const char* descrItem)
{
    column.codeItem = codeItem;
    column.descrItem = descrItem;
    return column;
}

// The row with the key that list columns and export requests carry along.
constexpr ColumnSpec WithAlias(ColumnSpec column, const char* alias)
{
    column.alias = alias;
    return column;
}
