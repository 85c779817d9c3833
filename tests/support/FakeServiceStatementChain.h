#pragma once
// The customer statement of waybills on the record store (FakeServiceStatementChain.cpp): a
// statement made from chosen waybills with its lines and totals, the list and the lines read
// back, the statement picker's waybills not yet on a statement, the statement's life cycle, and
// its write-offs changing its verified and open amounts.

#include <string>

class CAPPParamItem;
class FakeService;
struct FakeCall;
struct StoreTable;

// The branch's customer statements, numbered "DZ" + yymmdd + serial; a new one waits to be
// verified.
extern const StoreTable kCustomerStatementRecords;
// The lines of the statements, each under its "shipping_order_statement_id" and naming its
// waybill by "shipping_order_id".
extern const StoreTable kCustomerStatementLineRecords;

// The answer to a statement request the store holds the records of; empty for other requests
// (the ledger's and the batch write-offs' own statements among them). What the service records of
// who made or verified a statement is the signed-in account's.
[[nodiscard]] std::string StatementChainAnswer(FakeService& service, const FakeCall& call,
                                               const CAPPParamItem& params);
