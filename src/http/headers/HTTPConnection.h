#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Connection": the whole rest of the line as one option text.
class CHTTPConnection : public CHTTPHeader
{
  public:
    CHTTPConnection() = default;
    CHTTPConnection(const CHTTPConnection& other) : CHTTPHeader() { *this = other; }
    CHTTPConnection& operator=(const CHTTPConnection& other);
    [[nodiscard]] bool operator==(const CHTTPConnection& other) const { return m_option == other.m_option; }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_option;
};
