/*
 * Turns the texts of one target line into a verdict for the save and prints a parsed quantity back
 * as text. CheckMoveLine first vets the quantity text, then parses it to a six-decimal integer,
 * and the later checks work on that number. MoveQuantityText is the way back at the same scale.
 */
#include "Tavo/wms/moves/MoveLineChecks.h"

#include "src/numbers/FixedPoint.h"

#include <cctype>

const char kMoveQuantityNotNumber[] = "移入商品数量不是有效的数字！";

namespace
{

constexpr int kMoveDecimals = 6;

// Sign, digits, at most one point with digits around it: what the number box means. Anything
// else ("5abc", "1e3", " 2") would be read as a different number than the user sees.
bool IsWholeNumberText(const CString& text)
{
    const std::string& s = text.str();
    size_t at = 0;
    if (at < s.size() && (s[at] == '-' || s[at] == '+'))
        ++at;
    // A sign or a point alone has no digits and is refused at the end.
    size_t digits = 0;
    bool point = false;
    for (; at < s.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(s[at]);
        if (std::isdigit(c) != 0) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

} // namespace

MoveLineCheck CheckMoveLine(const MoveLineTexts& line, bool withWarehouse)
{
    MoveLineCheck check;
    // An empty quantity skips both tests and counts as 0, while "2.5" becomes 2500000.
    if (!line.quantity.IsEmpty() &&
        (!IsWholeNumberText(line.quantity) ||
         !ParseFixedPointChecked(line.quantity.GetString(), kMoveDecimals, check.quantity))) {
        check.verdict = MoveLineVerdict::Refuse;
        check.message = kMoveQuantityNotNumber;
        return check;
    }
    // With quantity -1 and no location the location warning comes first; only a located line gets
    // the negative one.
    if (withWarehouse && line.warehouse.IsEmpty() && check.quantity != 0) {
        check.verdict = MoveLineVerdict::Refuse;
        check.message = "移入仓库不能为空！";
    } else if (line.location.IsEmpty() && check.quantity != 0) {
        check.verdict = MoveLineVerdict::Refuse;
        check.message = "移入库位编码不能为空！";
    } else if (check.quantity < 0) {
        check.verdict = MoveLineVerdict::Refuse;
        check.message = "移入商品数量不能为负数！";
    } else if (check.quantity == 0) {
        check.verdict = line.location.IsEmpty() ? MoveLineVerdict::Remove : MoveLineVerdict::PassOver;
    } else {
        check.verdict = MoveLineVerdict::Send;
    }
    return check;
}

CString MoveQuantityText(INT64 quantity)
{
    return CString(FixedToString(quantity, kMoveDecimals).c_str());
}
