#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <cstdint>
#include <string>

// "Age": the age of a cached reply in seconds.
class CHTTPAge : public CHTTPHeader
{
  public:
    explicit CHTTPAge(std::uint32_t value = 0) : m_age(value) {}
    [[nodiscard]] bool operator==(const CHTTPAge& other) const { return m_age == other.m_age; }

    // Digits from the first byte; none give 0. Returns the number of digits.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;

    std::uint32_t m_age = 0;
};
