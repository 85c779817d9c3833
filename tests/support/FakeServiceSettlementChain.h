#pragma once
// The distribution, drayage and warehouse statements on the record store
// (FakeServiceSettlementChain.cpp): each kind's statements, their lines and the documents its
// picker offers are records of the store; a statement made from chosen documents takes its lines
// from the stored documents and its totals from its lines, and a write-off moves its verified and
// open figures, which its list and the write-off dialog read back.

#include <string>

class CAPPParamItem;
class FakeService;
struct StoreTable;

// The distribution statements with the stations ("FL" + yymmdd + serial), their lines (each under
// its "distribution_statement_id", naming its fee by "distribution_fee_id") and the distribution
// fees the picker offers.
extern const StoreTable kDistributionStatementRecords;
extern const StoreTable kDistributionStatementLineRecords;
extern const StoreTable kDistributionStatedFeeRecords;
// The v1 drayage statements with the drivers ("DB" + yymmdd + serial), their lines (under
// "drayage_statement_id", naming "drayage_order_relate_goods_id": a goods line of a drayage run).
extern const StoreTable kDrayageStatementRecords;
extern const StoreTable kDrayageStatementLineRecords;
// The warehouse's purchase ("GY") and sales ("KH") statements, their lines (under
// "supplier_statement_id", naming "order_expense_id") and the order expenses both pickers offer.
extern const StoreTable kPurchaseStatementRecords;
extern const StoreTable kPurchaseStatementLineRecords;
extern const StoreTable kSalesStatementRecords;
extern const StoreTable kSalesStatementLineRecords;
extern const StoreTable kWarehouseStatedExpenseRecords;

// The answer to one of these statements' paths; empty for other requests (and for a statement the
// store does not hold, which the statement write-off refuses).
[[nodiscard]] std::string SettlementChainAnswer(FakeService& service, const std::string& path,
                                                const CAPPParamItem& params);
