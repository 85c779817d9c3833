#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// An entity tag: a quoted string, weak when it is preceded by "W/".
class CHTTPETag : public CHTTPHeader
{
  public:
    [[nodiscard]] bool operator==(const CHTTPETag& other) const
    {
        return m_tag == other.m_tag && m_weak == other.m_weak;
    }
    [[nodiscard]] int Parse(const char* text, int length) override;

    std::string m_tag;
    bool m_weak = false;
};
