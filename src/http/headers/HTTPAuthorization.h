#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Authorization": Basic credentials, or the parameters of any other scheme (Digest) kept in the
// base parameter list in order.
class CHTTPAuthorization : public CHTTPHeader
{
  public:
    CHTTPAuthorization() = default;
    CHTTPAuthorization(const CHTTPAuthorization& other) : CHTTPHeader() { *this = other; }
    CHTTPAuthorization& operator=(const CHTTPAuthorization& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;

    std::string m_credentials; // the Base64 token of "Basic"
    std::string m_scheme = "Digest";
};
