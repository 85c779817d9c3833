#pragma once
// Invoices of the document at hand. The document kind an invoice is linked to comes from the
// document's table: "CBL" for a customer bill, "SST" for a waybill customer statement, empty
// for any other table.

class CString;

[[nodiscard]] const char* InvoiceOrderTypeOfTable(const CString& tableName);
