#include "src/http/headers/HTTPExpect.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/http/headers/HTTPHeaderText.h"

CHTTPExpect& CHTTPExpect::operator=(const CHTTPExpect& other)
{
    if (&other != this) {
        m_quoted = false;
        CHTTPHeader::Clear();
        m_quoted = other.m_quoted;
        CopyFrom(other);
    }
    return *this;
}

int CHTTPExpect::Parse(const char* text, int length)
{
    m_quoted = false;
    CHTTPHeader::Clear();
    int pos = ReadTextRun(text, length, 0, "=;", m_name);
    if (pos >= length)
        return pos;
    if (text[pos] == '=') {
        ++pos;
        if (pos < length && text[pos] == '"') {
            const int n = ParseQuotedString(text + pos, length - pos, m_value);
            if (n < 0)
                return -1;
            m_quoted = true;
            pos += n;
        } else if (pos < length && text[pos] != ',') {
            pos = ReadTextRun(text, length, pos, ",;", m_value);
            if (pos >= length)
                return pos;
        }
    }
    const int n = ParseParams(text + pos, length - pos);
    return n < 0 ? -1 : pos + n;
}

std::string CHTTPExpect::ToString() const
{
    return "Expect: " + GetValue();
}

std::string CHTTPExpect::GetValue() const
{
    std::string out = m_name;
    if (!m_value.empty())
        out += m_quoted ? "=\"" + m_value + "\"" : "=" + m_value;
    return out + ParamsText();
}
