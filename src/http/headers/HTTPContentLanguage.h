#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>
#include <vector>

// "Content-Language": one language tag, its primary part and its subtags.
class CHTTPContentLanguage : public CHTTPHeader
{
  public:
    CHTTPContentLanguage() = default;
    CHTTPContentLanguage(const CHTTPContentLanguage& other) : CHTTPHeader() { *this = other; }
    CHTTPContentLanguage& operator=(const CHTTPContentLanguage& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_primary;
    std::vector<std::string> m_subtags;
};
