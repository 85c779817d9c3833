#include "src/http/headers/HTTPHost.h"

#include "src/http/URI.h"

CHTTPHost::CHTTPHost(const char* host, uint16_t port, bool ipv6)
    : m_host(host != nullptr ? host : ""), m_ipv6(ipv6), m_port(port)
{
    m_name = "Host";
}

int CHTTPHost::Parse(const char* text, int length)
{
    m_host.clear();
    m_ipv6 = false;
    m_port = 0;
    CHTTPHeader::Clear();
    unsigned char flag = 0;
    const int r = ReadUriHost(text, length, m_host, flag);
    m_ipv6 = flag != 0;
    if (r < 0 || r >= length || text[r] != ':')
        return r;
    int i = r + 1;
    unsigned port = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        port = port * 10 + static_cast<unsigned>(text[i] - '0');
        if (port > 65535)
            return -1;
        ++i;
    }
    m_port = static_cast<uint16_t>(port);
    return i;
}

std::string CHTTPHost::ToString() const
{
    // A literal IPv6 address needs its brackets back, or the port would read as part of it.
    std::string text = m_ipv6 ? "Host: [" + m_host + "]" : "Host: " + m_host;
    if (m_port != 0)
        text += ":" + std::to_string(m_port);
    return text;
}
