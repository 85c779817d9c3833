#pragma once

#include "src/http/headers/HTTPHeader.h"

// "Content-Type" header: type "/" subtype with parameters such as charset.
class CHTTPContentType : public CHTTPHeader
{
  public:
    CHTTPContentType();
    CHTTPContentType(const CHTTPContentType& other) : CHTTPHeader() { *this = other; }
    CHTTPContentType& operator=(const CHTTPContentType& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;

    std::string m_type;
    std::string m_subtype;
};
