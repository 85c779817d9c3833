#pragma once
// Invoices of the document at hand. The document kind an invoice is linked to comes from the
// document's table: "CBL" for a customer bill, "SST" for a waybill customer statement, empty
// for any other table.

class CRZTable;
class CString;

[[nodiscard]] const char* InvoiceOrderTypeOfTable(const CString& tableName);
// The document's own number, which its invoices show as their 账单单号; empty for other tables.
[[nodiscard]] CString InvoiceBillNumberOf(const CString& tableName, const CRZTable& document);
