#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "User-Agent": the product text with its blanks and tabs dropped.
class CUserAgent : public CHTTPHeader
{
  public:
    explicit CUserAgent(const char* value = nullptr);
    CUserAgent(const CUserAgent& other) : CHTTPHeader() { *this = other; }
    CUserAgent& operator=(const CUserAgent& other);
    [[nodiscard]] bool operator==(const CUserAgent& other) const { return m_text == other.m_text; }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_text;
};
