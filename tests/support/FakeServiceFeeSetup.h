#pragma once
// The stand-in's fee set-up (FakeServiceFeeSetup.cpp): the company's fee names as the fee-name
// page lists, saves, enables, disables and deletes them.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer of a fee-name or fee-item request of the pages and editors; empty for other paths.
[[nodiscard]] std::string FeeSetupAnswer(const std::string& path, const CAPPParamItem& params);
// The fee names as the service keeps them now, fields by name.
[[nodiscard]] std::vector<std::map<std::string, std::string>> FeeNameRows();
// The answer of an order-fee request of the configuration page and its editor; empty for others.
[[nodiscard]] std::string OrderFeeConfigAnswer(const std::string& path, const CAPPParamItem& params);
// The fees bound to the order types as the service keeps them now.
[[nodiscard]] std::vector<std::map<std::string, std::string>> OrderFeeRows();
// The fee items of the expense types as the service keeps them now.
[[nodiscard]] std::vector<std::map<std::string, std::string>> FeeItemRows();
void FeeSetupReset();
