#pragma once
// Invoices of the document at hand. The document kind an invoice is linked to comes from the
// document's table: "CBL" for a customer bill, "SST" for a waybill customer statement, empty
// for any other table.

class CMyDialog;
class CString;

[[nodiscard]] const char* InvoiceOrderTypeOfTable(const CString& tableName);
// 1809: the invoices of the dialog's customer bill or waybill statement (its own saved record,
// else the main list's current row), in a modal list; any other table opens nothing.
void OpenDocumentInvoices(CMyDialog& dialog);
