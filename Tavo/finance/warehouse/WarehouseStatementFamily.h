#pragma once
// The warehouse purchase (供应商对账) and sales (客户对账) statements' rows of the statement
// family: their editors and their lists, with what the twins tell apart. The logistics-fee
// statement's editor is one more variant of theirs.

#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/transport/TransportStatementFamily.h"

#include <span>

// What the warehouse statement editors differ in beyond their family row: the purchase and
// sales statements name a counterpart, the logistics-fee statement its carrier.
struct WarehouseStatementVariant {
    // The header's counterpart and its phone.
    const char* partyField;
    const char* phoneField;
    // The counterpart's caption, where the form's layout names none (null: the layout's).
    const char* partyCaption;
    const char* phoneCaption;
    const char* titleBoxCaption; // null: the box has no caption
    // The counterparts' lookup of the editor's combo (and of the purchase and sales lists').
    const char* counterpartPath;
    // The form's labels are never narrower.
    int minLabelWidth;
    // The red notice line under the amounts.
    bool noticeLine;
    // The print layout's heading row.
    std::span<const StatementHeadingCell> printHeading;
};

[[nodiscard]] const StatementEditorType& WarehousePurchaseStatementType();
[[nodiscard]] const StatementEditorType& WarehouseSalesStatementType();
[[nodiscard]] const WarehouseStatementVariant& WarehouseStatementVariantOf(const StatementEditorType& type);
[[nodiscard]] const StatementListType& WarehousePurchaseStatementList();
[[nodiscard]] const StatementListType& WarehouseSalesStatementList();
