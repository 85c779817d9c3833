#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Cookie": name/value pairs in the base parameter list; pairs end at ';' or ','.
class CHTTPCookie : public CHTTPHeader
{
  public:
    CHTTPCookie();
    CHTTPCookie(const CHTTPCookie& other) : CHTTPHeader() { *this = other; }
    // Appends other's named pairs to ours, then takes its name and value.
    CHTTPCookie& operator=(const CHTTPCookie& other);
    [[nodiscard]] bool operator==(const CHTTPCookie& other) const { return SameBase(other); }

    // Does not clear first: pairs of an earlier line stay.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
};
