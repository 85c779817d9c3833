#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Authentication-Info": the server's next nonce and its answer to Digest credentials.
class CHTTPAuthenticationInfo : public CHTTPHeader
{
  public:
    CHTTPAuthenticationInfo() = default;
    CHTTPAuthenticationInfo(const CHTTPAuthenticationInfo& other) : CHTTPHeader() { *this = other; }
    CHTTPAuthenticationInfo& operator=(const CHTTPAuthenticationInfo& other);
    [[nodiscard]] bool operator==(const CHTTPAuthenticationInfo& other) const;

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_qop;
    std::string m_nextnonce;
    std::string m_rspauth;
    std::string m_cnonce;
    std::string m_nc;
};
