/*
 * Computes the rate on the characters themselves, without converting to a number. FoldingRate cuts
 * out the leading run, splits it at its point and decides whether it is a percentage; FrHundredth
 * then moves the point two places to the left.
 */
#include "Tavo/excel/import/FoldingRate.h"

namespace
{

bool FrIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// digits.fraction divided by 100, without leading zeros of the whole part or trailing zeros
// of the fraction.
std::string FrHundredth(std::string whole, const std::string& fraction)
{
    const size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
    // Three digits leave one before the point after the shift: "85" becomes "085" and gives
    // "0.85", while "100" gives "1" once its zeros are stripped.
    while (whole.size() < 3)
        whole.insert(0, "0");
    std::string out = whole.substr(0, whole.size() - 2);
    std::string decimals = whole.substr(whole.size() - 2) + fraction;
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    return decimals.empty() ? out : out + "." + decimals;
}

} // namespace

std::string FoldingRate(const std::string& text)
{
    size_t end = 0;
    while (end < text.size() && (FrIsDigit(text[end]) || text[end] == '.'))
        ++end;
    const std::string run = text.substr(0, end);
    if (run.empty())
        return {};
    const size_t point = run.find('.');
    const std::string whole = run.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : run.substr(point + 1);
    fraction = fraction.substr(0, fraction.find('.'));
    const size_t first = whole.find_first_not_of('0');
    // Leading zeros are skipped first, so "007" counts as 7 and "01" as 1.
    const bool twoOrMore = first != std::string::npos && (whole.size() - first > 1 || whole[first] >= '2');
    // The sign is tested before the size, because "1%" must become "0.01" although a bare "1"
    // stays "1".
    if (end < text.size() && text[end] == '%')
        return FrHundredth(whole, fraction);
    if (twoOrMore)
        return FrHundredth(whole, "");
    return run;
}
