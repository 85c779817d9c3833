#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <cstdint>
#include <string>

// "Content-Length": the body length in bytes.
class CHTTPContentLength : public CHTTPHeader
{
  public:
    explicit CHTTPContentLength(std::uint32_t value = 0) : m_length(value) {}

    // Digits from the first byte; none give 0. Returns the number of digits.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;

    std::uint32_t m_length = 0;
};
