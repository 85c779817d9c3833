#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Accept-Charset": one charset and its optional weight.
class CHTTPAcceptCharset : public CHTTPHeader
{
  public:
    explicit CHTTPAcceptCharset(const char* value = nullptr, const std::string& qtext = std::string());
    CHTTPAcceptCharset(const CHTTPAcceptCharset& other);
    CHTTPAcceptCharset& operator=(const CHTTPAcceptCharset& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::string m_charset;
};
