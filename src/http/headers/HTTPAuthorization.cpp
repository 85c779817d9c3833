#include "src/http/headers/HTTPAuthorization.h"

#include "src/http/headers/HTTPAuthParams.h"
#include "src/http/headers/HTTPGrammar.h"
#include "src/text/StrUtil.h"

CHTTPAuthorization& CHTTPAuthorization::operator=(const CHTTPAuthorization& other)
{
    if (&other != this) {
        m_scheme.clear();
        CHTTPHeader::Clear();
        m_scheme = other.m_scheme;
        // A copy of Basic credentials without their token would be worthless.
        m_credentials = other.m_credentials;
        for (const CHTTPParam& p : other.m_params)
            AddParam(p.name, p.value, p.quoted);
    }
    return *this;
}

int CHTTPAuthorization::Parse(const char* text, int length)
{
    m_scheme.clear();
    CHTTPHeader::Clear();
    int pos = SkipLws(text, length);
    while (pos < length && IsTextChar(text[pos]) && text[pos] != ' ')
        m_scheme.push_back(text[pos++]);
    if (pos >= length)
        return length;
    pos += SkipLws(text + pos, length - pos);
    if (pos >= length)
        return pos;
    if (m_scheme == "Basic") {
        m_credentials.clear();
        while (pos < length && IsTextChar(text[pos]) && text[pos] != ' ')
            m_credentials.push_back(text[pos++]);
        return pos;
    }
    AuthParamRules rules;
    rules.unquotedValues = true;
    rules.emptyNameEnds = true;
    const int n = ParseAuthParams(
        text + pos, length - pos, rules, nullptr,
        [this](const std::string& name, std::string&& value, bool quoted) { AddParam(name, value, quoted); });
    return n < 0 ? -1 : pos + n;
}

std::string CHTTPAuthorization::ToString() const
{
    std::string out = "Authorization: " + m_scheme + " ";
    if (m_scheme == "Basic")
        return out + m_credentials;
    bool first = true;
    for (const CHTTPParam& p : m_params) {
        if (p.value.empty())
            continue;
        if (!first)
            out += ',';
        first = false;
        out += p.name + "=";
        out += p.quoted ? "\"" + p.value + "\"" : p.value;
    }
    return out;
}
