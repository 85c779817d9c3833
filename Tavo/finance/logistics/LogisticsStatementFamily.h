#pragma once
// The warehouse logistics-fee statement's rows of the statement family: its editor, the
// warehouse statements' variant it is, and its list.

#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"

[[nodiscard]] const StatementEditorType& LogisticsStatementType();
[[nodiscard]] const WarehouseStatementVariant& LogisticsStatementVariant();
[[nodiscard]] const StatementListType& LogisticsStatementList();
