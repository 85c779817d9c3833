#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Proxy-Authorization": Digest credentials for a proxy.
class CHTTPProxyAuthorization : public CHTTPHeader
{
  public:
    CHTTPProxyAuthorization() = default;
    CHTTPProxyAuthorization(const CHTTPProxyAuthorization& other) : CHTTPHeader() { *this = other; }
    CHTTPProxyAuthorization& operator=(const CHTTPProxyAuthorization& other);
    [[nodiscard]] bool operator==(const CHTTPProxyAuthorization& other) const;

    // Every value must be quoted.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_username;
    std::string m_uri;
    std::string m_qop;
    std::string m_cnonce;
    std::string m_nc;
    std::string m_response;
    std::string m_realm;
    std::string m_nonce;
    std::string m_opaque;
};
