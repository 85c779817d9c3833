#pragma once
// The warehouse purchase (供应商对账) and sales (客户对账) statements' rows of the statement
// family: their editors and their lists, with what the twins tell apart.

#include "Tavo/finance/transport/TransportStatementFamily.h"

// What the purchase and sales editors differ in beyond their family row.
struct WarehouseStatementTexts {
    // The counterpart's caption, where the form's layout names none.
    const char* partyCaption;
    const char* phoneCaption;
    const char* titleBoxCaption; // null: the box has no caption
    const char* nameCaption;     // the print heading's supplier_name
    // The counterparts' lookup of the editor's and the list's combo.
    const char* counterpartPath;
};

[[nodiscard]] const StatementEditorType& WarehousePurchaseStatementType();
[[nodiscard]] const StatementEditorType& WarehouseSalesStatementType();
[[nodiscard]] const WarehouseStatementTexts& WarehouseStatementTextsOf(const StatementEditorType& type);
[[nodiscard]] const StatementListType& WarehousePurchaseStatementList();
[[nodiscard]] const StatementListType& WarehouseSalesStatementList();
