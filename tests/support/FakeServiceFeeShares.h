#pragma once
// The fee share types the service keeps per department and document table: the branch's
// transport shares its freight by weight until someone changes it (FakeServiceFeeShares.cpp).

#include <string>

class CAPPParamItem;

// The answer to a fee share type query or update; empty for any other request.
[[nodiscard]] std::string FeeShareAnswer(const std::string& path, const CAPPParamItem& params);
// Puts back the share types a fresh service keeps.
void ResetFeeShareTypes();
