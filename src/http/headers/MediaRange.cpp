#include "src/http/headers/MediaRange.h"

#include "src/text/StrUtil.h"

#include <cstring>

namespace
{

bool EndsToken(char c, const char* extra)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ' || std::strchr(extra, c);
}

} // namespace

CMediaRange& CMediaRange::operator=(const CMediaRange& other)
{
    if (&other != this) {
        Clear();
        m_params = other.m_params;
        m_type = other.m_type;
        m_subtype = other.m_subtype;
    }
    return *this;
}

void CMediaRange::Clear()
{
    m_type.clear();
    m_subtype.clear();
    m_params.clear();
}

int CMediaRange::Parse(const char* text, int length)
{
    Clear();
    int i = 0;
    while (i < length && text[i] != '/' && !EndsToken(text[i], ";"))
        m_type.push_back(text[i++]);
    if (i >= length)
        return -1;
    i += SkipLws(text + i, length - i);
    if (i < length && text[i] == '/')
        ++i;
    i += SkipLws(text + i, length - i);
    while (i < length && !EndsToken(text[i], ";,"))
        m_subtype.push_back(text[i++]);
    if (i >= length)
        return length;
    i += SkipLws(text + i, length - i);
    if (i < length && text[i] == ';') {
        const int n = ParseParamList(text + i, length - i, m_params);
        if (n < 0)
            return -1;
        i += n;
    }
    return i;
}
