#include "src/http/headers/HTTPContentType.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/text/StrUtil.h"

CHTTPContentType::CHTTPContentType()
{
    m_name = "Content-Type";
}

CHTTPContentType& CHTTPContentType::operator=(const CHTTPContentType& other)
{
    if (&other == this)
        return *this;
    m_type.clear();
    m_subtype.clear();
    CHTTPHeader::Clear();
    m_type = other.m_type;
    m_subtype = other.m_subtype;
    CopyFrom(other);
    return *this;
}

int CHTTPContentType::Parse(const char* text, int length)
{
    m_type.clear();
    m_subtype.clear();
    CHTTPHeader::Clear();
    m_name = "Content-Type";
    int i = 0;
    while (i < length && text[i] != '/' && IsTextChar(text[i]))
        m_type.push_back(text[i++]);
    if (i >= length)
        return i;
    i += SkipLws(text + i, length - i);
    if (i >= length || text[i] != '/')
        return -1;
    ++i;
    while (i < length && text[i] != ';' && IsTextChar(text[i]))
        m_subtype.push_back(text[i++]);
    if (i >= length)
        return i;
    i += SkipLws(text + i, length - i);
    const int n = ParseParams(text + i, length - i);
    return n < 0 ? -1 : i + n;
}

std::string CHTTPContentType::ToString() const
{
    return "Content-Type: " + m_type + "/" + m_subtype + ParamsText();
}
