#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <cstdint>
#include <string>

// "Date" in one of the three forms of HTTP/1.1: 1 RFC 1123, 2 RFC 850, 3 asctime.
class CHTTPDate : public CHTTPHeader
{
  public:
    CHTTPDate() = default;
    CHTTPDate(const CHTTPDate& other) : CHTTPHeader() { *this = other; }
    CHTTPDate& operator=(const CHTTPDate& other);
    [[nodiscard]] bool operator==(const CHTTPDate& other) const
    {
        return m_year == other.m_year && m_month == other.m_month && m_day == other.m_day &&
               m_hour == other.m_hour && m_minute == other.m_minute && m_second == other.m_second &&
               m_weekday == other.m_weekday && m_form == other.m_form;
    }

    // Does not clear first: fields the text does not set keep their values.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::int32_t m_year = 0;
    std::int16_t m_month = 0; // 0 January .. 11 December
    std::int16_t m_day = 0;
    std::int16_t m_hour = 0;
    std::int16_t m_minute = 0;
    std::int16_t m_second = 0;
    std::int16_t m_weekday = 0; // 0 Monday .. 6 Sunday
    std::int32_t m_form = 0;
};
