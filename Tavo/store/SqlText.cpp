#include "Tavo/store/SqlText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/base/CString.h"

SqlValue SqlValue::Int(long long value)
{
    SqlValue result;
    result.kind = Kind::Int;
    result.intValue = value;
    return result;
}

SqlValue SqlValue::Real(double value)
{
    SqlValue result;
    result.kind = Kind::Real;
    result.realValue = value;
    return result;
}

SqlValue SqlValue::BorrowedText(std::string_view value)
{
    SqlValue result;
    result.kind = Kind::Text;
    // An empty text still borrows: a null data pointer would read as a held text.
    result.borrowed = value.data() != nullptr ? value : std::string_view("");
    return result;
}

SqlValue SqlValue::Text(std::string_view value)
{
    SqlValue result;
    result.kind = Kind::Text;
    result.text.assign(value);
    return result;
}

namespace
{

// A number that is not plain digits: a decimal, a sign or exponent, an integer too long to read
// at once, or text. Kept out of the digits' path, which then needs no frame of its own.
[[gnu::noinline]] SqlValue SqlTextParsedNumber(std::string_view value)
{
    const std::string text(value);
    if (text.empty())
        return SqlValue::Null();
    if (text.find_first_not_of("+-0123456789.eE") != std::string::npos)
        return SqlValue::Text(value);
    char* end = nullptr;
    errno = 0;
    const long long whole = std::strtoll(text.c_str(), &end, 10);
    if (errno == 0 && end == text.c_str() + text.size())
        return SqlValue::Int(whole);
    errno = 0;
    const double real = std::strtod(text.c_str(), &end);
    if (errno == 0 && end == text.c_str() + text.size() && std::isfinite(real))
        return SqlValue::Real(real);
    return SqlValue::Text(value);
}

} // namespace

SqlValue SqlValue::Number(std::string_view value)
{
    // Ids and counts are plain digits: read at once, as strtoll would (18 digits cannot overflow).
    const char* digit = value.data();
    const char* const end = digit + value.size();
    const bool negative = digit != end && *digit == '-';
    digit += negative ? 1 : 0;
    // One to 18 digits: an empty run wraps to the largest size.
    if (static_cast<size_t>(end - digit) - 1 < 18) {
        long long whole = 0;
        for (; digit != end; ++digit) {
            // A byte below '0' wraps above 9 as well.
            const unsigned number = static_cast<unsigned char>(*digit) - static_cast<unsigned>('0');
            if (number > 9)
                break;
            whole = whole * 10 + number;
        }
        if (digit == end)
            return Int(negative ? -whole : whole);
    }
    return SqlTextParsedNumber(value);
}

CSqlText& CSqlText::Add(std::string_view text)
{
    m_text.append(text);
    return *this;
}

CSqlText& CSqlText::Bind(SqlValue value)
{
    m_text.push_back('?');
    m_values.push_back(std::move(value));
    return *this;
}

CSqlText& CSqlText::BindText(const CString& value)
{
    return Bind(SqlValue::Text(value.str()));
}

CSqlText& CSqlText::Append(const CSqlText& other)
{
    m_text.append(other.m_text);
    m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end());
    return *this;
}

CSqlText& CSqlText::Append(CSqlText&& other)
{
    m_text.append(other.m_text);
    if (m_values.empty())
        m_values = std::move(other.m_values);
    else
        m_values.insert(m_values.end(), std::make_move_iterator(other.m_values.begin()),
                        std::make_move_iterator(other.m_values.end()));
    return *this;
}

void CSqlConditions::AppendJoined(CSqlText& sql) const
{
    bool first = true;
    for (const CSqlText& item : m_items) {
        if (!first)
            sql.Add(m_connector);
        sql.Append(item);
        first = false;
    }
}

void CSqlConditions::AppendWhere(CSqlText& sql) const
{
    if (m_items.empty())
        return;
    sql.Add(" where ");
    AppendJoined(sql);
}

bool IsSqlIdentifier(std::string_view name)
{
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

CSqlText& CSqlText::AddContains(std::string_view column, std::string_view value, bool foldAsciiCase)
{
    Add(std::string(kContainsFunction) + "(").Add(column).Add(",").BindText(value);
    return Add(foldAsciiCase ? ",1)" : ",0)");
}

namespace
{

// The characters of a GBK text: a lead byte 0x81-0xFE with a trail byte 0x40-0xFE (not 0x7F)
// makes one character, any other byte is one of its own. Single-byte letters are folded to
// lower case when asked.
std::vector<unsigned> GbkCharacters(std::string_view text, bool foldAsciiCase)
{
    std::vector<unsigned> characters;
    characters.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x81 && lead <= 0xFE && i + 1 < text.size()) {
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) {
                characters.push_back((lead << 8) | trail);
                ++i;
                continue;
            }
        }
        characters.push_back(foldAsciiCase && lead >= 'A' && lead <= 'Z' ? lead - 'A' + 'a' : lead);
    }
    return characters;
}

} // namespace

bool ContainsGbkText(std::string_view text, std::string_view part, bool foldAsciiCase)
{
    const std::vector<unsigned> haystack = GbkCharacters(text, foldAsciiCase);
    const std::vector<unsigned> needle = GbkCharacters(part, foldAsciiCase);
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}
