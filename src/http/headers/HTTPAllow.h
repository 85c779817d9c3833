#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Allow": one method; the full message keeps one object per method of the list.
class CHTTPAllow : public CHTTPHeader
{
  public:
    explicit CHTTPAllow(const char* value = nullptr);
    CHTTPAllow(const CHTTPAllow& other) : CHTTPHeader() { *this = other; }
    CHTTPAllow& operator=(const CHTTPAllow& other);
    [[nodiscard]] bool operator==(const CHTTPAllow& other) const { return m_method == other.m_method; }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_method;
};
