#include "src/http/headers/HTTPCookie.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/http/headers/HTTPHeaderText.h"
#include "src/text/StrUtil.h"

CHTTPCookie::CHTTPCookie()
{
    m_name = "Cookie";
}

CHTTPCookie& CHTTPCookie::operator=(const CHTTPCookie& other)
{
    if (&other != this) {
        for (const CHTTPParam& p : other.m_params)
            AddParam(p.name, p.value, p.quoted);
        m_name = other.m_name;
        m_value = other.m_value;
    }
    return *this;
}

int CHTTPCookie::Parse(const char* text, int length)
{
    int pos = SkipLws(text, length);
    if (pos >= length || text[pos] == '\0')
        return pos;
    for (;;) {
        const int start = pos;
        if (pos + 1 < length && text[pos] == '\r' && text[pos + 1] == '\n')
            return pos;
        if (text[pos] == ';' || text[pos] == ',')
            ++pos;
        if (pos >= length)
            return pos;
        pos += SkipLws(text + pos, length - pos);
        CHTTPParam pair;
        pos = ReadTextRun(text, length, pos, "=;,", pair.name);
        pos += SkipLws(text + pos, length - pos);
        if (pos < length && text[pos] == '=') {
            ++pos;
            pos += SkipLws(text + pos, length - pos);
            if (pos < length && text[pos] == '"') {
                const int n = ParseQuotedString(text + pos, length - pos, pair.value);
                if (n < 0)
                    return -1;
                pair.quoted = true;
                pos += n;
            } else {
                pos = ReadTextRun(text, length, pos, ";,", pair.value);
            }
            pos += SkipLws(text + pos, length - pos);
        }
        if (!pair.name.empty())
            m_params.push_back(std::move(pair));
        // A byte that is neither text nor a separator ends the value.
        if (pos >= length || text[pos] == '\0' || pos == start)
            return pos;
    }
}

std::string CHTTPCookie::ToString() const
{
    return "Cookie: " + GetValue();
}

std::string CHTTPCookie::GetValue() const
{
    std::string out;
    for (const CHTTPParam& p : m_params) {
        if (!out.empty())
            out += ';';
        out += p.name;
        if (!p.value.empty())
            out += p.quoted ? "=\"" + p.value + "\"" : "=" + p.value;
    }
    return out;
}
