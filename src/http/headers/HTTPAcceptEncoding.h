#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Accept-Encoding": one content coding and its optional weight.
class CHTTPAcceptEncoding : public CHTTPHeader
{
  public:
    explicit CHTTPAcceptEncoding(const char* value = nullptr, const std::string& qtext = std::string());
    CHTTPAcceptEncoding(const CHTTPAcceptEncoding& other);
    CHTTPAcceptEncoding& operator=(const CHTTPAcceptEncoding& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;
    // Stores the coding when given and the weight as the "q" parameter when not empty.
    void Set(const char* coding, const std::string& qtext);

    std::string m_coding;
};
