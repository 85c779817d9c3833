#pragma once
// The stand-in's expense types on the record store (FakeServiceClaims.cpp): the sample types of a
// trucking branch, added, changed and deleted as the service keeps them; a claim names one.

#include <string>

class CAPPParamItem;
class FakeService;
struct StoreTable;

// The types, each booked under its accounting item.
extern const StoreTable kExpenseTypeRecords;

// The answer of an expense-type path; empty for other paths.
[[nodiscard]] std::string ExpenseTypeAnswer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params);
