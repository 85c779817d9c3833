#pragma once
// The warehouse logistics-fee statement's rows of the statement family: its editor and its list.

#include "Tavo/finance/transport/TransportStatementFamily.h"

[[nodiscard]] const StatementEditorType& LogisticsStatementType();
[[nodiscard]] const StatementListType& LogisticsStatementList();
