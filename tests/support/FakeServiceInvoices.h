#pragma once
// The stand-in's invoice book (FakeServiceInvoices.cpp): the statement lines linked to the sample
// invoices, the customers' invoice titles, the charges adjusted, and the transport orders'
// invoicing applications with the regions their cities are picked from. The invoices themselves
// are records of the store (FakeServiceInvoiceChain.h).

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer to an invoice line, title, adjustment or invoicing request; empty when the request
// is not one.
[[nodiscard]] std::string InvoiceBookAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample book.
void InvoiceBookReset();
[[nodiscard]] std::vector<std::map<std::string, std::string>> InvoiceBookLines();
[[nodiscard]] std::vector<std::map<std::string, std::string>> InvoiceBookApplications();
