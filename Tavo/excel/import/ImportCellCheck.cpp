/*
 * Checks a cell's text by its column's kind and rewrites numbers and flags into the form to be
 * stored. CheckCellValue picks the branch; the number kinds lose their commas first and are then
 * tested by shape alone, without converting them. A refused value leaves a message with the
 * column's caption and the text as it was before any rewriting.
 */
#include "Tavo/excel/import/ImportCellCheck.h"

#include <algorithm>
#include <vector>

#include "Tavo/schema/registry/FlagLabel.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"

namespace
{

// Integers longer than this are refused rather than cut: a cut number would be another number.
constexpr size_t kMaxIntegerBytes = 127;

// A plain range test also holds for the bytes of Chinese text, which can be negative as char and
// must not be passed to the C library's isdigit.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional sign and decimal digits only; the empty text included.
bool IsSignedDigits(const std::string& text)
{
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// Drops commas wherever they stand, so "1,234" and "12,34" both become "1234".
std::string WithoutCommas(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

CString ValueMessage(const ImportColumn& column, const CString& shown)
{
    return "【" + column.caption + "】字段的值有误!值为：" + shown;
}

} // namespace

bool IsDecimalNumberText(const std::string& text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Counts digits on both sides of the point together: "5." and ".5" are numbers, a lone "." is
    // not.
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponent;
        if (exponent == 0)
            return false;
    }
    // Whatever is left over refuses the text, such as the unit in "12kg" or a trailing space.
    return i == text.size();
}

bool CheckCellValue(const ImportColumn& column, std::string& value, int dataRow, CString& error)
{
    // An empty cell fits each kind; whether a field is required is for the import's row rules to
    // decide.
    if (value.empty())
        return true;
    // Taken before the branches rewrite the value, so the user sees the text of the sheet, in GBK
    // like the caption.
    const CString shown(platform::Utf8ToGbkString(value));
    const CString& kind = column.kind;
    if (kind == "float" || kind == "volume" || kind == "weight" || kind == "money") {
        value = WithoutCommas(value);
        if (IsDecimalNumberText(value))
            return true;
        error.Format("%s,在第%d行", ValueMessage(column, shown).GetString(), dataRow + 1);
        return false;
    }
    if (kind == "int") {
        value = WithoutCommas(value);
        if (value.size() > kMaxIntegerBytes) {
            error = ValueMessage(column, shown);
            return false;
        }
        // TrimNumberZeros works on a C string in place, so it gets a writable copy with its own
        // terminator.
        std::vector<char> buffer(value.begin(), value.end());
        buffer.push_back('\0');
        TrimNumberZeros(buffer.data());
        value = buffer.data();
        if (IsSignedDigits(value))
            return true;
        error = ValueMessage(column, shown);
        return false;
    }
    if (kind == "bool") {
        value = ParseFlagLabel(column.name, CString(value)).str();
        if (IsSignedDigits(value))
            return true;
        error = ValueMessage(column, shown);
        return false;
    }
    if (kind == "date" || kind == "datetime") {
        if (ValidateDateString(value) == 0)
            return true;
        error = ValueMessage(column, shown);
        return false;
    }
    if (kind == "string") {
        // The length is counted in bytes: a common Chinese character takes three in UTF-8, so a
        // limit of 30 holds ten of them.
        if (column.maxLength <= 0 || value.size() <= static_cast<size_t>(column.maxLength))
            return true;
        error.Format("【%s】字段的长度超长!值为：%s,长度不能超过%d个字符,字符长度为%d",
                     column.caption.GetString(), shown.GetString(), column.maxLength,
                     static_cast<int>(value.size()));
        return false;
    }
    // A kind not named above is accepted with its value unchanged.
    return true;
}
