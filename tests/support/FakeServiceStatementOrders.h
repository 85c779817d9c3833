#pragma once
// The customer statements of customer orders on the record store (FakeServiceStatementOrders.cpp):
// the statements and their lines as records of two tables seeded once from the samples, the list
// and the lines read back with the request's conditions and paging, a statement saved from
// 客户对账单 with the lines of the orders chosen for it and its totals, and its life cycle.
//
// Rules chosen where the program does not say:
// - a statement's receivable is the sum of its lines' total_fee and its written-off part that of
//   their v_total_fee, the lines not voided; what was written off against the statement itself
//   stays written off whatever its lines become, and the open part is the rest;
// - a new line names an order the customer orders hold, on no other live statement;
// - lines change, and a statement is voided or deleted, only while it waits to be verified.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The statements, numbered "KD" + yymmdd + serial, a new one waiting to be verified.
extern const StoreTable kOrderStatementRecords;
// Their lines, each under its "order_statement_id" naming its order by "order_id".
extern const StoreTable kOrderStatementLineRecords;

// The answer to a path of these statements; empty for other requests.
[[nodiscard]] std::string OrderStatementAnswer(FakeRecordStore& store, const std::string& path,
                                               const CAPPParamItem& params);
