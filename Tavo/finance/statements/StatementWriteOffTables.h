#pragma once
// The statement tables the statement write-off knows: label, document id field and server paths
// per table, the fee each write-off command names, and the amount rows of each group of tables.

#include "platform/base/CString.h"

enum class StatementGroup { Receivable, Payable, Distribution };

struct StatementWriteOffTable {
    const char* table;
    const char* label;
    const char* documentIdField;
    const char* queryPath;
    const char* writeOffPath;
    const char* byDocumentPath; // null: the table has no line-by-line write-off
    const char* closePath;
    const char* unclosePath; // null: the table cannot be reopened here
    StatementGroup group;
};

// The row of the statement table; null for a table the write-off does not know.
[[nodiscard]] const StatementWriteOffTable* FindStatementWriteOffTable(const CString& table);
// Every known table, in the order of the configuration.
[[nodiscard]] int StatementWriteOffTableCount();
[[nodiscard]] const StatementWriteOffTable& StatementWriteOffTableAt(int index);

// The modes of the statement write-off that are not a fee write-off.

// The table can take the mode: a known table with the path the mode needs.
[[nodiscard]] bool IsStatementModeSupported(const StatementWriteOffTable* row, int mode, bool byDocument);

// The fee a write-off command names: its title text and its field (empty for "费用").
struct StatementFee {
    CString name;
    CString field;
};
[[nodiscard]] StatementFee StatementFeeOfMode(int mode, const CString& table);

// The amount row and write-off item of a fee write-off.
struct StatementAmountRow {
    CString feeType; // hidden "fee_type"; empty when the form has none
    CString amountName;
    CString amountCaption;
    CString writtenOffName;
    CString writtenOffCaption;
    CString writeOffName;
    CString writeOffCaption;
};
[[nodiscard]] StatementAmountRow StatementAmountRowOf(const StatementWriteOffTable& row, int mode,
                                                      const StatementFee& fee);

// The counterparty item of the table: name and caption.
struct StatementPartyItem {
    const char* name;
    const char* caption;
};
[[nodiscard]] StatementPartyItem StatementPartyOf(const StatementWriteOffTable& row);
