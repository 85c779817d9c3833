#include "src/http/headers/HTTPWWWAuthenticate.h"

CHTTPWWWAuthenticate& CHTTPWWWAuthenticate::operator=(const CHTTPWWWAuthenticate& other)
{
    if (&other != this) {
        Clear();
        m_challenge = other.m_challenge;
    }
    return *this;
}

int CHTTPWWWAuthenticate::Parse(const char* text, int length)
{
    Clear();
    AuthParamRules rules;
    rules.scheme = AuthParamRules::kStoreScheme;
    rules.unquotedValues = true;
    return ParseAuthParams(text, length, rules, &m_scheme,
                           [this](const std::string& name, std::string&& value, bool) {
                               m_challenge.Store(name, std::move(value));
                           });
}

std::string CHTTPWWWAuthenticate::ToString() const
{
    return "WWW-Authenticate: " + GetValue();
}

std::string CHTTPWWWAuthenticate::GetValue() const
{
    // The challenge is always written as Digest, whatever scheme was read.
    std::string out = "Digest ";
    bool first = true;
    m_challenge.Write(out, first);
    return out;
}

void CHTTPWWWAuthenticate::Clear()
{
    m_scheme.clear();
    m_challenge.Clear();
    CHTTPHeader::Clear();
}
