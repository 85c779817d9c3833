#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "MIME-Version": digits and dots.
class CHTTPMIMEVersion : public CHTTPHeader
{
  public:
    CHTTPMIMEVersion() = default;
    CHTTPMIMEVersion(const CHTTPMIMEVersion& other) : CHTTPHeader() { *this = other; }
    CHTTPMIMEVersion& operator=(const CHTTPMIMEVersion& other);
    [[nodiscard]] bool operator==(const CHTTPMIMEVersion& other) const
    {
        return m_version == other.m_version;
    }

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_version;
};
