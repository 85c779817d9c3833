#pragma once
// The stand-in's side of the remembered inputs and the branch's own vehicle types
// (FakeServiceRememberedInputs.cpp): the values the branch's forms remembered, per document table
// and kind, kept as they are forgotten; the vehicle types as the branch last saved them.

#include <string>
#include <vector>

class CAPPParamItem;

// Back to the sample values.
void ResetRememberedInputsBooks();
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string RememberedInputsAnswer(const std::string& path, const CAPPParamItem& params);
// The ids the service remembers for a document table and kind, in order.
[[nodiscard]] std::vector<std::string> RememberedIds(const std::string& table, const std::string& type);
// The branch's own vehicle types, in their saved order.
[[nodiscard]] std::vector<std::string> OwnVehicleTypeCodes();
