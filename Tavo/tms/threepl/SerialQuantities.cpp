/*
 * Converts between typed box and piece counts; everything goes through LeadingCount, whose empty
 * result means too large, not missing.
 */
#include "Tavo/tms/threepl/SerialQuantities.h"

#include <climits>
#include <cstdio>

namespace
{

CString CountText(long long value)
{
    // The cast loses nothing because both callers pass values within int range.
    char text[24];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return CString(text);
}

} // namespace

// Stops at the first other character: "12a" gives 12, while "-5" and "" give 0.
std::optional<int> LeadingCount(const CString& text)
{
    const char* p = text.GetString();
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Checked after each digit, so the wider accumulator cannot overflow however long the text
        // is.
        if (value > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<CString> PiecesForCases(const CString& cases, const CString& packagePiece)
{
    const std::optional<int> boxes = LeadingCount(cases);
    const std::optional<int> perBox = LeadingCount(packagePiece);
    if (!boxes || !perBox)
        return std::nullopt;
    // Widened before multiplying: 100000 boxes of 30000 make 3000000000, which is refused.
    const long long product = static_cast<long long>(*boxes) * *perBox;
    if (product > INT_MAX)
        return std::nullopt;
    return CountText(product);
}

std::optional<CString> CasesForPieces(const CString& pieces, const CString& packagePiece)
{
    const std::optional<int> count = LeadingCount(pieces);
    const std::optional<int> perBox = LeadingCount(packagePiece);
    if (!count || !perBox || *perBox <= 0)
        return std::nullopt;
    // 25 pieces at 12 per box give 2 + 1 = 3 boxes, 24 give 2; adding the remainder test avoids
    // overflow near INT_MAX.
    return CountText(*count / *perBox + (*count % *perBox > 0 ? 1 : 0));
}

bool IsChosenQuantity(const CString& cases, const CString& pieces)
{
    // A count too long to read is still a count of at least one.
    const std::optional<int> q = LeadingCount(pieces);
    const std::optional<int> b = LeadingCount(cases);
    return !q || *q >= 1 || !b || *b >= 1;
}
