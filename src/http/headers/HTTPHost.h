#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <cstdint>

// "Host" request header: a registered name or an IPv6 literal, and an optional port.
class CHTTPHost : public CHTTPHeader
{
  public:
    explicit CHTTPHost(const char* host = nullptr, uint16_t port = 0, bool ipv6 = false);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;

    std::string m_host;
    bool m_ipv6 = false;
    uint16_t m_port = 0; // 0: no port is written
};
