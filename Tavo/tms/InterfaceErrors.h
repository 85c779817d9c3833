#pragma once
// Clearing the interface-error mark ("if_err") the service keeps on documents: the selected rows
// that carry it are posted, each under its own document id when it has one, after one question
// that counts them. Rows without the mark pass silently; with none, nothing is asked or sent.

class CMyDialog;

// ownIdField: the row's document id preferred over its "id"; documents: the question's noun
// ("运输单", "中转单").
void ClearRowInterfaceErrors(CMyDialog& page, const char* ownIdField, const char* documents,
                             const char* path);
