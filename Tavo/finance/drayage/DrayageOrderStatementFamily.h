#pragma once
// The drayage statement by order's rows of the statement family: the info page of its editor and
// its list.

#include "Tavo/finance/transport/TransportStatementFamily.h"

[[nodiscard]] const StatementEditorType& DrayageOrderStatementType();
[[nodiscard]] const StatementListType& DrayageOrderStatementList();
