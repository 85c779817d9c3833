#pragma once

#include "src/http/headers/HTTPAuthParams.h"
#include "src/http/headers/HTTPHeader.h"

#include <string>

// "WWW-Authenticate": the scheme of a challenge and its Digest parameters.
class CHTTPWWWAuthenticate : public CHTTPHeader
{
  public:
    CHTTPWWWAuthenticate() = default;
    // A copy takes the parameters but not the scheme.
    CHTTPWWWAuthenticate(const CHTTPWWWAuthenticate& other) : CHTTPHeader() { *this = other; }
    CHTTPWWWAuthenticate& operator=(const CHTTPWWWAuthenticate& other);
    [[nodiscard]] bool operator==(const CHTTPWWWAuthenticate& other) const
    {
        return m_challenge == other.m_challenge;
    }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_scheme;
    HTTPDigestChallenge m_challenge;
};
