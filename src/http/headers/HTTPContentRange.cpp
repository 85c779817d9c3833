#include "src/http/headers/HTTPContentRange.h"

#include "src/http/headers/HTTPHeaderText.h"
#include "src/text/StrUtil.h"

#include <cstring>

CHTTPContentRange& CHTTPContentRange::operator=(const CHTTPContentRange& other)
{
    if (&other != this) {
        m_first = other.m_first;
        m_last = other.m_last;
        m_length = other.m_length;
        m_rangeUnknown = other.m_rangeUnknown;
        m_lengthUnknown = other.m_lengthUnknown;
    }
    return *this;
}

bool CHTTPContentRange::operator==(const CHTTPContentRange& other) const
{
    return m_first == other.m_first && m_last == other.m_last && m_length == other.m_length &&
           m_rangeUnknown == other.m_rangeUnknown && m_lengthUnknown == other.m_lengthUnknown;
}

int CHTTPContentRange::Parse(const char* text, int length)
{
    m_first = m_last = m_length = 0;
    m_rangeUnknown = m_lengthUnknown = false;
    CHTTPHeader::Clear();
    if (length < 6 || std::memcmp(text, "bytes ", 6) != 0)
        return -1;
    int pos = 6;
    pos += SkipLws(text + pos, length - pos);
    if (pos < length && text[pos] == '*') {
        m_rangeUnknown = true;
        ++pos;
    } else {
        // Each number must be followed by its separator inside the text.
        if (pos < length && text[pos] != '-') {
            pos += ReadDecimalRun(text + pos, length - pos, m_first);
            if (pos >= length)
                return -1;
        }
        if (pos < length && text[pos] == '-') {
            ++pos;
            if (pos < length && text[pos] != '/') {
                pos += ReadDecimalRun(text + pos, length - pos, m_last);
                if (pos >= length)
                    return -1;
            }
        }
    }
    pos += SkipLws(text + pos, length - pos);
    if (pos >= length || text[pos] != '/')
        return -1;
    ++pos;
    pos += SkipLws(text + pos, length - pos);
    if (pos < length && text[pos] == '*') {
        m_lengthUnknown = true;
        return pos + 1;
    }
    pos += ReadDecimalRun(text + pos, length - pos, m_length);
    return pos >= length ? -1 : pos;
}

std::string CHTTPContentRange::ToString() const
{
    std::string out = "Content-Range: bytes ";
    out += m_rangeUnknown ? std::string("*") : std::to_string(m_first) + "-" + std::to_string(m_last);
    out += "/";
    out += m_lengthUnknown ? std::string("*") : std::to_string(m_length);
    return out;
}
