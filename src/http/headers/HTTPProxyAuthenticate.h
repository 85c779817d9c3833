#pragma once

#include "src/http/headers/HTTPAuthParams.h"
#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Proxy-Authenticate": a Digest challenge of a proxy and the last unknown parameter.
class CHTTPProxyAuthenticate : public CHTTPHeader
{
  public:
    CHTTPProxyAuthenticate() = default;
    CHTTPProxyAuthenticate(const CHTTPProxyAuthenticate& other) : CHTTPHeader() { *this = other; }
    CHTTPProxyAuthenticate& operator=(const CHTTPProxyAuthenticate& other);
    [[nodiscard]] bool operator==(const CHTTPProxyAuthenticate& other) const
    {
        return m_challenge == other.m_challenge && m_extensionValue == other.m_extensionValue &&
               m_extensionName == other.m_extensionName;
    }

    // Every value must be quoted.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    HTTPDigestChallenge m_challenge;
    std::string m_extensionValue;
    std::string m_extensionName;
};
