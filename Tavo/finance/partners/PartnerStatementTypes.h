#pragma once
// The partner statements as rows of the transport statement tables: the supplier statement of
// order expenses and the carrier statement of vehicle dispatch bills, each with its editor row
// and its list row.

#include "Tavo/finance/transport/TransportStatementFamily.h"

[[nodiscard]] const StatementEditorType& SupplierStatementType();
[[nodiscard]] const StatementEditorType& DispatchStatementType();
[[nodiscard]] const StatementListType& SupplierStatementList();
[[nodiscard]] const StatementListType& DispatchStatementList();
// The T-order supplier statement of T-order expenses, with approvals and batch creation.
[[nodiscard]] const StatementEditorType& TSupplierStatementType();
[[nodiscard]] const StatementListType& TSupplierStatementList();
// The T-order customer statement of T orders, with the fee adjustment of single lines.
[[nodiscard]] const StatementEditorType& TOrderStatementType();
[[nodiscard]] const StatementListType& TOrderStatementList();
inline constexpr const char* kTOrderFeeAdjustPath = "/api/adjustRZTOrderFee";
inline constexpr const char* kTOrderFeeAdjustRight = "rz_t_order_fee_adjust";
// The supplier lookup of the supplier statement list's query bar.
inline constexpr const char* kStatementSupplierPath = "/api/queryStatementSupplier";
// The carrier statement's freight recalculation and the right that shows its button.
inline constexpr const char* kDispatchFreightCalcPath = "/api/v1/tms/dispatch/statement/freight/calc";
inline constexpr const char* kDispatchFreightCalcRight = "dispatch_statement_freight_calc";
