#pragma once
// The arithmetic of the distribution-fee page's two prompts: a typed amount checked against the
// grammar the fixed-point reader understands, and a total spread over rows in hundredths.

#include "platform/base/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

// "[-]digits[.digits]" as its normalised text ("012.50" → "12.5", "0" → ""); an empty text stays
// empty. Anything else ("1e3", "inf", "0x1A", " 12", "1.") or an amount beyond 64 bits: none.
[[nodiscard]] std::optional<std::string> NormaliseFeeText(const std::string& typed);
// total (in hundredths) over rows: each but the last row the share truncated toward zero, the
// last row what is left, so the amounts add up to the total; none for no rows.
[[nodiscard]] std::vector<INT64> SpreadHundredths(INT64 total, int rows);
// An amount in hundredths as the grid shows it: trailing zeros gone, zero as an empty cell.
[[nodiscard]] std::string HundredthsText(INT64 amount);
