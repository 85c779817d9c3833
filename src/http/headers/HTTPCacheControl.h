#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>
#include <vector>

// "Cache-Control": an ordered list of directives, each a name with an optional value.
class CHTTPCacheControl : public CHTTPHeader
{
  public:
    CHTTPCacheControl() = default;
    CHTTPCacheControl(const CHTTPCacheControl& other) : CHTTPHeader() { *this = other; }
    CHTTPCacheControl& operator=(const CHTTPCacheControl& other);
    [[nodiscard]] bool operator==(const CHTTPCacheControl& other) const
    {
        return m_directives == other.m_directives;
    }

    bool AddDirective(const std::string& name, const std::string& value, bool quoted);
    [[nodiscard]] bool HasDirective(const std::string& name) const;
    // The value of the first directive of that name (case ignored), empty when none.
    [[nodiscard]] std::string GetDirective(const std::string& name) const;

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    void Clear() override;

    std::vector<CHTTPParam> m_directives;
};
