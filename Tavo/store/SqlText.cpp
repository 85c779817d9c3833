#include "Tavo/store/SqlText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/CString.h"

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

SqlValue SqlValue::Text(std::string_view value)
{
    SqlValue result;
    result.kind = Kind::Text;
    result.text.assign(value);
    return result;
}

SqlValue SqlValue::Number(std::string_view value)
{
    const std::string text(value);
    if (text.empty())
        return Null();
    if (text.find_first_not_of("+-0123456789.eE") != std::string::npos)
        return Text(value);
    char* end = nullptr;
    errno = 0;
    const long long whole = std::strtoll(text.c_str(), &end, 10);
    if (errno == 0 && end == text.c_str() + text.size())
        return Int(whole);
    errno = 0;
    const double real = std::strtod(text.c_str(), &end);
    if (errno == 0 && end == text.c_str() + text.size() && std::isfinite(real))
        return Real(real);
    return Text(value);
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

std::string LikeContains(std::string_view value)
{
    // SQLite reads the pattern character by character; a GBK trail byte 0x5C or 0x5F is a
    // character of its own there, so escaping byte by byte keeps GBK text literal too.
    std::string pattern = "%";
    for (const char c : value) {
        if (c == '\\' || c == '%' || c == '_')
            pattern.push_back('\\');
        pattern.push_back(c);
    }
    pattern.push_back('%');
    return pattern;
}

std::string AsciiLower(std::string_view value)
{
    std::string lowered(value);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}
