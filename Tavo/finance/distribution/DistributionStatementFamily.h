#pragma once
// The distribution statement's rows of the statement family: its editor and its list.

#include "Tavo/finance/transport/TransportStatementFamily.h"

[[nodiscard]] const StatementEditorType& DistributionStatementType();
[[nodiscard]] const StatementListType& DistributionStatementList();
