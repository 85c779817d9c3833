#pragma once
// The two kinds of board note (看板信息): on a waybill or on a dispatch bill. The dialog's table
// name, set by the opener, picks the kind; everything that differs between them is here.

struct OrderNoteKind {
    const char* table;
    const char* ownerField;
    const char* formUITable;
    const char* insertPath;
    const char* updatePath;
    const char* queryPath;
    const char* deletePath;
};

// The kind of that table name; null for any other table, whose dialogs neither query nor save.
[[nodiscard]] const OrderNoteKind* FindOrderNoteKind(const char* tableName);
