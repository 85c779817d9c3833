#include "src/http/headers/HTTPContentLanguage.h"

#include "src/text/StrUtil.h"

CHTTPContentLanguage& CHTTPContentLanguage::operator=(const CHTTPContentLanguage& other)
{
    if (&other != this) {
        Clear();
        m_primary = other.m_primary;
        m_subtags = other.m_subtags;
    }
    return *this;
}

int CHTTPContentLanguage::Parse(const char* text, int length)
{
    Clear();
    int pos = 0;
    while (pos < length && IsAlphaChar(text[pos]))
        m_primary.push_back(text[pos++]);
    while (pos < length && text[pos] == '-') {
        ++pos;
        std::string subtag;
        while (pos < length && IsAlphaChar(text[pos]))
            subtag.push_back(text[pos++]);
        if (!subtag.empty())
            m_subtags.push_back(std::move(subtag));
    }
    return pos;
}

std::string CHTTPContentLanguage::ToString() const
{
    return "Content-Language: " + GetValue();
}

std::string CHTTPContentLanguage::GetValue() const
{
    std::string out = m_primary;
    for (const std::string& subtag : m_subtags)
        out += "-" + subtag;
    return out;
}

void CHTTPContentLanguage::Clear()
{
    m_primary.clear();
    m_subtags.clear();
    CHTTPHeader::Clear();
}
