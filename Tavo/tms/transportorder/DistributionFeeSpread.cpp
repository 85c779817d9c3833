#include "Tavo/tms/transportorder/DistributionFeeSpread.h"

#include "src/numbers/FixedPoint.h"

#include <vector>

namespace
{

bool MatchesFeeGrammar(const std::string& text)
{
    size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    const auto digits = [&] {
        const size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > start;
    };
    if (!digits())
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits())
            return false;
    }
    return at == text.size();
}

} // namespace

std::optional<std::string> NormaliseFeeText(const std::string& typed)
{
    if (typed.empty())
        return std::string();
    INT64 amount = 0;
    if (!MatchesFeeGrammar(typed) || !ParseFixedPointChecked(typed.c_str(), 2, amount))
        return std::nullopt;
    return HundredthsText(amount);
}

std::vector<INT64> SpreadHundredths(INT64 total, int rows)
{
    std::vector<INT64> amounts;
    if (rows <= 0)
        return amounts;
    const INT64 share = total / rows;
    INT64 remaining = total;
    for (int row = 0; row < rows; ++row) {
        const INT64 amount = row + 1 < rows ? share : remaining;
        amounts.push_back(amount);
        remaining -= share;
    }
    return amounts;
}

std::string HundredthsText(INT64 amount)
{
    std::string text = FixedToString(amount, 2);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}
