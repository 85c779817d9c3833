#pragma once
// The kinds of remembered input that each document table's forms offer: the code the service
// files them under, the caption of the kind, the layout its rows are shown in and, for the
// waybill's own histories, the local table that keeps a copy.

#include <span>

struct MemoryKind {
    const char* code;
    const char* caption;
    const char* uiTable;
    // The local history deleted with the service's rows; null when the kind has none.
    const char* localHistory;
};

// The kinds of the document table in the order offered; empty for a table without any.
[[nodiscard]] std::span<const MemoryKind> MemoryKindsOf(const char* documentTable);
// The kind of that code among the table's kinds; null when the table has no such kind.
[[nodiscard]] const MemoryKind* FindMemoryKind(const char* documentTable, const char* code);
