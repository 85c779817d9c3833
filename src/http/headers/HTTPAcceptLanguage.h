#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Accept-Language": one language range and its optional weight; a repeated line appends.
class CHTTPAcceptLanguage : public CHTTPHeader
{
  public:
    CHTTPAcceptLanguage() = default;
    CHTTPAcceptLanguage(const CHTTPAcceptLanguage& other) : CHTTPHeader() { *this = other; }
    CHTTPAcceptLanguage& operator=(const CHTTPAcceptLanguage& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_range;
};
