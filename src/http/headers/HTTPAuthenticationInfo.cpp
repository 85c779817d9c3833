#include "src/http/headers/HTTPAuthenticationInfo.h"

#include "src/http/headers/HTTPAuthParams.h"

#include <utility>

namespace
{

// Read by name, written in this order.
constexpr AuthField<CHTTPAuthenticationInfo> kAuthInfoFields[] = {
    {"nextnonce", &CHTTPAuthenticationInfo::m_nextnonce},
    {"qop", &CHTTPAuthenticationInfo::m_qop},
    {"rspauth", &CHTTPAuthenticationInfo::m_rspauth},
    {"cnonce", &CHTTPAuthenticationInfo::m_cnonce},
    {"nc", &CHTTPAuthenticationInfo::m_nc}};

} // namespace

CHTTPAuthenticationInfo& CHTTPAuthenticationInfo::operator=(const CHTTPAuthenticationInfo& other)
{
    if (&other != this) {
        Clear();
        CopyAuthFields(*this, other, kAuthInfoFields);
    }
    return *this;
}

bool CHTTPAuthenticationInfo::operator==(const CHTTPAuthenticationInfo& other) const
{
    return SameAuthFields(*this, other, kAuthInfoFields);
}

int CHTTPAuthenticationInfo::Parse(const char* text, int length)
{
    Clear();
    AuthParamRules rules;
    rules.unquotedValues = true;
    rules.unquotedStopsAtNul = true;
    return ParseAuthParams(text, length, rules, nullptr,
                           [this](const std::string& name, std::string&& value, bool) {
                               StoreAuthField(*this, kAuthInfoFields, name, std::move(value));
                           });
}

std::string CHTTPAuthenticationInfo::ToString() const
{
    return "Authentication-Info: " + GetValue();
}

std::string CHTTPAuthenticationInfo::GetValue() const
{
    std::string out;
    WriteAuthFields(out, *this, kAuthInfoFields);
    return out;
}

void CHTTPAuthenticationInfo::Clear()
{
    ClearAuthFields(*this, kAuthInfoFields);
    CHTTPHeader::Clear();
}
