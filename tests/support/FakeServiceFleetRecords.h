#pragma once
// The stand-in's fleet record books beside the dispatch orders: operating costs, expenses and
// the maintenance records (FakeServiceFleetRecords.cpp; the dispatch orders and their receipts
// are the record store's, FakeServiceFleetChain.h and FakeServiceFleetDispatchChain.h). Each
// book keeps what the service did to its rows, so that a list queried again shows it.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string FleetRecordAnswer(const std::string& path, const CAPPParamItem& params);
// Every book back to its samples, as a new service starts.
void ResetFleetRecordBooks();

// ---- fees, violations and the other records (FakeServiceFleetRecords2.cpp) ----
// The answer of the fee-item, management-fee, violation and other fleet record paths; empty for
// other paths.
[[nodiscard]] std::string FleetClaimAnswer(const std::string& path, const CAPPParamItem& params);
// An expense record posted alone (management fee or dispatch line) into the expense book: a new
// one gets an id, a stored one takes the fields; false for an unknown id.
[[nodiscard]] bool FleetExpenseKeep(const std::map<std::string, std::string>& posted,
                                    std::map<std::string, std::string>& kept);
// The violation, driver-fee, loading-point, gate and certification books back to their samples.
void ResetFleetClaimBooks();
