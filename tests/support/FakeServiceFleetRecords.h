#pragma once
// The stand-in's fleet record books beside the record store's (FakeServiceFleetRecords2.cpp): the
// loading points, gate passes and driver certifications. Each book keeps what the
// service did to its rows, so that a list queried again shows it. The dispatch orders and their
// receipts, the claims, the expense lines, the drivers' pay and the violations are the store's
// (FakeServiceFleetDispatchChain.h, FakeServiceFleetClaimChain.h, FakeServiceFleetExpenseChain.h,
// FakeServiceFleetViolationChain.h).

#include <string>

class CAPPParamItem;

// The answer of the fee-item and other fleet record paths; empty for other paths.
[[nodiscard]] std::string FleetClaimAnswer(const std::string& path, const CAPPParamItem& params);
// The loading-point, gate and certification books back to their samples.
void ResetFleetClaimBooks();
