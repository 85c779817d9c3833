#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Transfer-Encoding": the whole rest of the line as one coding text.
class CHTTPTransferEncoding : public CHTTPHeader
{
  public:
    CHTTPTransferEncoding() = default;
    CHTTPTransferEncoding(const CHTTPTransferEncoding& other) : CHTTPHeader() { *this = other; }
    CHTTPTransferEncoding& operator=(const CHTTPTransferEncoding& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_coding;
};
