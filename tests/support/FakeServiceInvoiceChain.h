#pragma once
// Invoices on the record store (FakeServiceInvoiceChain.cpp): an invoice of a customer statement
// names a statement the store holds and stays within what it carries; the invoice pages' lists,
// changes, voiding and deletion read and write the store.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The invoices of the branch's statements ("SST") and customer bills ("CBL"), each under its
// document's "order_id" and number ("bill_no").
extern const StoreTable kInvoiceRecords;

// The invoices the branch held before the day began.
void SeedInvoiceChain(FakeRecordStore& store);
// The answer to an invoice request; empty when the request is not one.
[[nodiscard]] std::string InvoiceChainAnswer(FakeService& service, const std::string& path,
                                             const CAPPParamItem& params);
