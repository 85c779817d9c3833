#pragma once
// What the statement lists' pages share as list-page defs: the period before the query fields,
// the state and the settled filter after them, the grid under the bar and the Excel export on
// its caption row; each page places its own row of commands (PlaceStatementButtons).

#include "Tavo/framework/lists/ListPageDef.h"

// The statements' state, picked from its list; null keeps the layout's caption.
[[nodiscard]] QueryFieldDef StatementStateField(const char* caption);
// 结清: 全部, settled or not.
[[nodiscard]] QueryFieldDef StatementClosedField();
// The def with the options every statement list shares.
[[nodiscard]] ListPageDef StatementListDef(ListPageDef def);
