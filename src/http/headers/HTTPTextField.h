#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// A header whose value is one plain text up to the line end.
class CHTTPTextField : public CHTTPHeader
{
  public:
    [[nodiscard]] bool operator==(const CHTTPTextField& other) const { return m_text == other.m_text; }
    [[nodiscard]] int Parse(const char* text, int length) override;

    std::string m_text;
};
