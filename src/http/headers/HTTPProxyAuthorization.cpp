#include "src/http/headers/HTTPProxyAuthorization.h"

#include "src/http/headers/HTTPAuthParams.h"

#include <utility>

namespace
{

// Read by name, written in this order.
constexpr AuthField<CHTTPProxyAuthorization> kProxyAuthFields[] = {
    {"username", &CHTTPProxyAuthorization::m_username},
    {"realm", &CHTTPProxyAuthorization::m_realm},
    {"nonce", &CHTTPProxyAuthorization::m_nonce},
    {"uri", &CHTTPProxyAuthorization::m_uri},
    {"qop", &CHTTPProxyAuthorization::m_qop},
    {"cnonce", &CHTTPProxyAuthorization::m_cnonce},
    {"nc", &CHTTPProxyAuthorization::m_nc},
    {"response", &CHTTPProxyAuthorization::m_response},
    {"opaque", &CHTTPProxyAuthorization::m_opaque}};

} // namespace

CHTTPProxyAuthorization& CHTTPProxyAuthorization::operator=(const CHTTPProxyAuthorization& other)
{
    if (&other != this) {
        Clear();
        CopyAuthFields(*this, other, kProxyAuthFields);
    }
    return *this;
}

bool CHTTPProxyAuthorization::operator==(const CHTTPProxyAuthorization& other) const
{
    return SameAuthFields(*this, other, kProxyAuthFields);
}

int CHTTPProxyAuthorization::Parse(const char* text, int length)
{
    Clear();
    AuthParamRules rules;
    rules.scheme = AuthParamRules::kDropScheme;
    rules.schemeStopsAtComma = true;
    return ParseAuthParams(text, length, rules, nullptr,
                           [this](const std::string& name, std::string&& value, bool) {
                               StoreAuthField(*this, kProxyAuthFields, name, std::move(value));
                           });
}

std::string CHTTPProxyAuthorization::ToString() const
{
    return "Proxy-Authorization: " + GetValue();
}

std::string CHTTPProxyAuthorization::GetValue() const
{
    std::string out = "Digest ";
    WriteAuthFields(out, *this, kProxyAuthFields);
    return out;
}

void CHTTPProxyAuthorization::Clear()
{
    ClearAuthFields(*this, kProxyAuthFields);
    CHTTPHeader::Clear();
}
