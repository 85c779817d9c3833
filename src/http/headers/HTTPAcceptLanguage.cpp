#include "src/http/headers/HTTPAcceptLanguage.h"

#include "src/http/headers/HTTPHeaderText.h"
#include "src/text/StrUtil.h"

CHTTPAcceptLanguage& CHTTPAcceptLanguage::operator=(const CHTTPAcceptLanguage& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_range = other.m_range;
        CopyFrom(other);
    }
    return *this;
}

int CHTTPAcceptLanguage::Parse(const char* text, int length)
{
    // A repeated header line continues the range it already holds.
    int pos = 0;
    while (pos < length && (IsAlphaChar(text[pos]) || text[pos] == '-' || text[pos] == '*'))
        m_range.push_back(text[pos++]);
    return ReadWeightTail(*this, text, length, pos);
}

std::string CHTTPAcceptLanguage::ToString() const
{
    return "Accept-Language: " + GetValue();
}

std::string CHTTPAcceptLanguage::GetValue() const
{
    return m_range + ParamsText();
}

void CHTTPAcceptLanguage::Clear()
{
    m_range.clear();
    CHTTPHeader::Clear();
}
