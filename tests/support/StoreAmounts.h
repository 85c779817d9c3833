#pragma once
// Amounts of the stand-in's money records, as the service reads them: exact to the cent.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace store_amounts
{

inline long long Cents(const std::string& text)
{
    return std::llround(std::atof(text.c_str()) * 100.0);
}

inline std::string Money(long long cents)
{
    char buffer[32];
    const long long magnitude = cents < 0 ? -cents : cents;
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return buffer;
}

// Digits with at most two places (no sign, at most twelve before the point).
inline bool ReadAmount(const std::string& text, long long& cents)
{
    size_t digits = 0;
    size_t places = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            (point ? places : digits) += 1;
        else
            return false;
    }
    if (digits == 0 || places > 2 || digits > 12)
        return false;
    cents = Cents(text);
    return true;
}

} // namespace store_amounts
