#pragma once

#include "src/http/URI.h"
#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Location": the target of a redirect, read and written by the URI class.
class CHTTPLocation : public CHTTPHeader
{
  public:
    CHTTPLocation() = default;
    CHTTPLocation(const CHTTPLocation& other) : CHTTPHeader() { *this = other; }
    CHTTPLocation& operator=(const CHTTPLocation& other);
    [[nodiscard]] bool operator==(const CHTTPLocation& other) const { return m_uri.Equals(other.m_uri); }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    CURI m_uri;
};
