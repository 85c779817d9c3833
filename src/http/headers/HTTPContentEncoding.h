#pragma once

#include "src/http/headers/HTTPHeader.h"

// "Content-Encoding" header; the whole rest of the line is one coding text.
class CHTTPContentEncoding : public CHTTPHeader
{
  public:
    CHTTPContentEncoding();
    CHTTPContentEncoding(const CHTTPContentEncoding& other) : CHTTPHeader() { *this = other; }
    CHTTPContentEncoding& operator=(const CHTTPContentEncoding& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override { return m_coding; }

    std::string m_coding;
};
