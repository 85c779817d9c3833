#pragma once
// Addresses that came from data (the login reply, records) and are about to be followed.

#include <string_view>

// True for a plain web address: "http://" or "https://" (any case), a host part without a user
// or password ("@"), and no blank, control character or line break anywhere.
[[nodiscard]] bool IsPlainWebAddress(std::string_view address);
