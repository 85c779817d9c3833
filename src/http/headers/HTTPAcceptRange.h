#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Accept-Ranges": one range unit.
class CHTTPAcceptRange : public CHTTPHeader
{
  public:
    CHTTPAcceptRange() = default;
    CHTTPAcceptRange(const CHTTPAcceptRange& other) : CHTTPHeader() { *this = other; }
    CHTTPAcceptRange& operator=(const CHTTPAcceptRange& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_unit;
};
