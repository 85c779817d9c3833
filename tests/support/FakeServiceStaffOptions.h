#pragma once
// The business options the company runs with for some of the staff accounts' branches, added to
// the options the sample administrator's login reads.

#include <string>

// The reply with the account's options added (for the global parameters and the options
// queries); any other reply as it came.
[[nodiscard]] std::string WithStaffOptions(const std::string& userName, const std::string& path,
                                           const std::string& reply);
