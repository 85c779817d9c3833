#pragma once
// The branch's expense claims (报销单) on the record store (FakeServiceClaimChain.cpp): the claims
// and their lines are one table each, a claim names an expense type the store holds (its types
// are FakeServiceClaims.h's table), and its approval steps are data.

#include <string>

class CAPPParamItem;
class FakeService;
struct StoreTable;

// The claims, numbered "BX" + yymmdd + serial. "approve_state" is "0" (entered), "1" (waiting
// for approval), "3" (approved), "4" or "5" (sent back); "is_invalid" and "is_closed" flag a voided
// and a paid-out claim.
extern const StoreTable kClaimRecords;
// Their lines, each under its claim's "expense_id".
extern const StoreTable kClaimLineRecords;

// The answer of a claim path, or of the fee items of a claim type; empty for other paths.
[[nodiscard]] std::string ClaimChainAnswer(FakeService& service, const std::string& path,
                                           const CAPPParamItem& params);
