#pragma once

#include "src/http/URI.h"
#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Content-Base": the base URI of the body.
class CHTTPContentBase : public CHTTPHeader
{
  public:
    CHTTPContentBase() = default;
    CHTTPContentBase(const CHTTPContentBase& other) : CHTTPHeader() { *this = other; }
    CHTTPContentBase& operator=(const CHTTPContentBase& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;

    CURI m_uri;
};
