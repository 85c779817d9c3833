#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>
#include <vector>

// One element of a Server header: a product text or a comment from between parentheses.
struct HTTPProductItem {
    bool isComment = false;
    std::string text;

    [[nodiscard]] bool operator==(const HTTPProductItem& other) const = default;
};

// "Server": products and comments in order.
class CHTTPServer : public CHTTPHeader
{
  public:
    CHTTPServer() = default;
    CHTTPServer(const CHTTPServer& other) : CHTTPHeader() { *this = other; }
    CHTTPServer& operator=(const CHTTPServer& other);
    [[nodiscard]] bool operator==(const CHTTPServer& other) const { return m_items == other.m_items; }

    // Fails with -1 on a comment without its ')' before the line end or the end of the text.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    std::vector<HTTPProductItem> m_items;
};
