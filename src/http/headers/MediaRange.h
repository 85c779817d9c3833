#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>
#include <vector>

// One "type/subtype;params" item of an Accept header.
class CMediaRange
{
  public:
    CMediaRange() = default;
    CMediaRange(const CMediaRange& other) { *this = other; }
    CMediaRange& operator=(const CMediaRange& other);
    virtual ~CMediaRange() = default;

    void Clear();
    [[nodiscard]] int Parse(const char* text, int length);
    // "type/subtype"; the range's own parameters are not written.
    [[nodiscard]] std::string ToString() const { return m_type + "/" + m_subtype; }

    std::string m_type;
    std::string m_subtype;
    std::vector<CHTTPParam> m_params;
};
