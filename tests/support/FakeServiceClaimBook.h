#pragma once
// The stand-in's expense claims with their lines (FakeServiceClaimBook.cpp): a branch's claims in
// every approval state, entered, submitted, withdrawn, invalidated, deleted, closed and paid out
// as the service keeps them, and the fee items of the sample expense types.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

using ClaimBookRecord = std::map<std::string, std::string>;

// The answer of a claim path; empty for other paths.
[[nodiscard]] std::string ClaimBookAnswer(const std::string& path, const CAPPParamItem& params);
// The stored claim of that id, or an empty row.
[[nodiscard]] ClaimBookRecord ClaimBookRow(const std::string& id);
// The stored claim of that title, or an empty row.
[[nodiscard]] ClaimBookRecord ClaimBookRowByTitle(const std::string& titleUtf8);
// The claim's stored lines in their order.
[[nodiscard]] std::vector<ClaimBookRecord> ClaimBookLines(const std::string& claimId);
// Claims stored by an insert since the reset.
[[nodiscard]] int ClaimBookInserts();
// Write-offs booked on the claim since the reset.
[[nodiscard]] int ClaimBookWriteOffs(const std::string& claimId);
// The sample claims again, as at the start.
void ClaimBookReset();
