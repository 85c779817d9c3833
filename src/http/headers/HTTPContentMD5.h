#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "Content-MD5": the Base64 text of a body digest.
class CHTTPContentMD5 : public CHTTPHeader
{
  public:
    [[nodiscard]] bool operator==(const CHTTPContentMD5& other) const { return m_digest == other.m_digest; }
    // Appends the Base64 characters from the start; returns their count.
    [[nodiscard]] int Parse(const char* text, int length) override;

    std::string m_digest;
};
