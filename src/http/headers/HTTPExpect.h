#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Expect": an expectation token (the base name), its value (the base value) and parameters.
class CHTTPExpect : public CHTTPHeader
{
  public:
    CHTTPExpect() = default;
    CHTTPExpect(const CHTTPExpect& other) : CHTTPHeader() { *this = other; }
    CHTTPExpect& operator=(const CHTTPExpect& other);
    [[nodiscard]] bool operator==(const CHTTPExpect& other) const
    {
        return m_quoted == other.m_quoted && SameBase(other);
    }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;

    bool m_quoted = false;
};
