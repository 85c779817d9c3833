#pragma once
// Invoices on the record store (FakeServiceInvoiceChain.cpp): an invoice of a customer statement
// names a statement the store holds and stays within what it carries; the invoice pages' lists,
// changes, voiding and deletion read and write the store. Beside them the lines each invoice was
// made out for, the customers' invoice titles, the regions and the transport orders' invoicing
// applications.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The invoices of the branch's statements ("SST") and customer bills ("CBL"), each under its
// document's "order_id" and number ("bill_no").
extern const StoreTable kInvoiceRecords;
// The statement lines an invoice was made out for, each under its "invoice_id".
extern const StoreTable kInvoiceLineRecords;
// The regions (cities, level 2) an invoicing application picks its cities from, by their codes.
extern const StoreTable kRegionRecords;
// The invoicing applications of transport orders, each under its "transport_order_id".
extern const StoreTable kInvoiceApplicationRecords;

// The invoices, their lines, the titles and regions the branch held before the day began, and
// the invoicing state of the transport orders.
void SeedInvoiceChain(FakeRecordStore& store);
// The answer to an invoice request; empty when the request is not one.
[[nodiscard]] std::string InvoiceChainAnswer(FakeService& service, const std::string& path,
                                             const CAPPParamItem& params);
