#include "Tavo/framework/print/CapitalAmount.h"

#include "src/numbers/Decimal.h"

namespace
{

constexpr const char* kDigits[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// Index 0 is the last decimal place.
constexpr const char* kUnits[] = {"分", "角", "元", "拾", "佰", "仟", "万", "拾", "佰", "仟", "亿", "拾"};
constexpr size_t kFewestPlaces = 5;
constexpr size_t kMostPlaces = 10;

} // namespace

std::vector<CapitalCell> LayOutCapitalAmount(const Decimal& amount, bool decimals, bool units, bool slash)
{
    if (amount.GetRaw() < 0)
        return {};
    // Rounded to the cents first, so 99999.995 takes the sixth place it rounds into.
    const std::string text = amount.ToPaddedString(1, 2);
    const size_t point = text.find('.');
    if (point == std::string::npos || point > kMostPlaces)
        return {};
    const size_t places = point < kFewestPlaces ? kFewestPlaces : point;
    std::string digits = std::string(places - point, '0') + text.substr(0, point);
    if (decimals)
        digits += text.substr(point + 1, 2);

    std::vector<CapitalCell> cells(digits.size());
    bool leading = true;
    for (size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[i] - '0';
        // The unit of the first place is 万 for five places; 角 and 分 follow the point.
        const size_t unit = decimals ? digits.size() - 1 - i : digits.size() + 1 - i;
        leading = leading && digit == 0;
        if (leading) {
            if (slash && !units)
                cells[i].digit = "/";
            continue;
        }
        cells[i].digit = kDigits[digit];
        if (units)
            cells[i].unit = kUnits[unit];
    }
    return cells;
}
