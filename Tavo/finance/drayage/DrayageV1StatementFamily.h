#pragma once
// The v1 drayage statement's rows of the statement family: its editor and its list.

#include "Tavo/finance/transport/TransportStatementFamily.h"

[[nodiscard]] const StatementEditorType& DrayageV1StatementType();
[[nodiscard]] const StatementListType& DrayageV1StatementList();
