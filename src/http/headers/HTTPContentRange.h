#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <cstdint>
#include <string>

// "Content-Range": "bytes first-last/length", either side may be "*".
class CHTTPContentRange : public CHTTPHeader
{
  public:
    CHTTPContentRange() = default;
    CHTTPContentRange(const CHTTPContentRange& other) : CHTTPHeader() { *this = other; }
    CHTTPContentRange& operator=(const CHTTPContentRange& other);
    [[nodiscard]] bool operator==(const CHTTPContentRange& other) const;

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;

    std::uint32_t m_first = 0;
    std::uint32_t m_last = 0;
    std::uint32_t m_length = 0;
    bool m_rangeUnknown = false;
    bool m_lengthUnknown = false;
};
