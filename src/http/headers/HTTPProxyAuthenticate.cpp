#include "src/http/headers/HTTPProxyAuthenticate.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPProxyAuthenticate& CHTTPProxyAuthenticate::operator=(const CHTTPProxyAuthenticate& other)
{
    if (&other != this) {
        Clear();
        m_challenge = other.m_challenge;
        m_extensionValue = other.m_extensionValue;
        m_extensionName = other.m_extensionName;
    }
    return *this;
}

int CHTTPProxyAuthenticate::Parse(const char* text, int length)
{
    Clear();
    AuthParamRules rules;
    rules.scheme = AuthParamRules::kDropScheme;
    return ParseAuthParams(text, length, rules, nullptr,
                           [this](const std::string& name, std::string&& value, bool) {
                               if (!m_challenge.Store(name, std::move(value))) {
                                   m_extensionName = name;
                                   m_extensionValue = std::move(value);
                               }
                           });
}

std::string CHTTPProxyAuthenticate::ToString() const
{
    return "Proxy-Authenticate: " + GetValue();
}

std::string CHTTPProxyAuthenticate::GetValue() const
{
    std::string out = "Digest ";
    bool first = true;
    m_challenge.Write(out, first);
    AppendQuotedParam(out, first, m_extensionName.c_str(), m_extensionValue);
    return out;
}

void CHTTPProxyAuthenticate::Clear()
{
    m_challenge.Clear();
    m_extensionValue.clear();
    m_extensionName.clear();
    CHTTPHeader::Clear();
}
