#pragma once
// The premium arithmetic of cargo insurance, on decimal texts as the policy form holds them.

#include <string>

// Goods insurance: the insured amount (ten thousand yuan, 4 decimals) times the rate per ten
// thousand (3 decimals), in yuan with trailing zeros trimmed. False, leaving premium as it
// was, when the rate is empty or the product does not fit in 64 bits.
[[nodiscard]] bool CalcGoodsPremiumText(const std::string& amount, const std::string& rate,
                                        std::string& premium);

// Carrier's liability: freight (yuan, 4 decimals) times the rate in per cent (4 decimals),
// raised to the minimum; with a rate of zero or less the product's fixed price. False, leaving
// premium as it was, when the product does not fit in 64 bits.
[[nodiscard]] bool CalcLiabilityPremiumText(const std::string& freight, const std::string& rate,
                                            const std::string& minimum, const std::string& price,
                                            std::string& premium);

// True when the premium (2 decimals, half up) is below the minimum (2 decimals, half up).
[[nodiscard]] bool IsBelowMinimumPremium(const std::string& premium, const std::string& minimum);
