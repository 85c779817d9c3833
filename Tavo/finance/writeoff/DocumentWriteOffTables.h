#pragma once
// What the single-document write-off knows of each document table: its title, close right,
// layout, paths, the header fields of its form, and the data-change event its saves publish.

#include "platform/base/CString.h"

struct DocumentWriteOffTable {
    const char* table;
    const char* title;
    const char* closeRight;
    const char* uiTable;
    const char* queryPath;
    const char* closePath;
    const char* unclosePath;
    // Null where the table has none.
    const char* verifyPath;
    const char* unverifyPath;
    const char* writeOffPath;
    const char* numberField;
    const char* numberCaption;
    const char* dateField;
    const char* dateCaption;
    // Null where the event is published only by the framework's own after-save rule.
    const char* event;
};

// The row of the table; null for a table the write-off does not serve.
[[nodiscard]] const DocumentWriteOffTable* FindDocumentWriteOffTable(const CString& table);

// The counterpart field and its caption of a document of the table, by the fee kind and the
// distribution-centre flag.
struct DocumentCounterpart {
    CString field;
    CString caption;
};
[[nodiscard]] DocumentCounterpart DocumentCounterpartOf(const CString& table, const CString& feeKind,
                                                        bool dcMode);

// The event a successful save publishes for the document ("rz_dest_transport_order" for the
// transport orders of a distribution centre); empty for none.
[[nodiscard]] CString DocumentWriteOffEvent(const CString& table, bool dcMode);
