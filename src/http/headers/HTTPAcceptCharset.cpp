#include "src/http/headers/HTTPAcceptCharset.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPAcceptCharset::CHTTPAcceptCharset(const char* value, const std::string& qtext)
{
    if (value != nullptr) {
        m_charset = value;
        SetQ(qtext);
    }
}

CHTTPAcceptCharset::CHTTPAcceptCharset(const CHTTPAcceptCharset& other) : CHTTPHeader()
{
    *this = other;
}

CHTTPAcceptCharset& CHTTPAcceptCharset::operator=(const CHTTPAcceptCharset& other)
{
    if (&other != this) {
        Clear();
        m_charset = other.m_charset;
        CopyFrom(other);
    }
    return *this;
}

int CHTTPAcceptCharset::Parse(const char* text, int length)
{
    Clear();
    const int pos = ReadTextRun(text, length, 0, ";", m_charset);
    return ReadWeightTail(*this, text, length, pos);
}

std::string CHTTPAcceptCharset::ToString() const
{
    return "Accept-Charset: " + GetValue();
}

std::string CHTTPAcceptCharset::GetValue() const
{
    return m_charset + ParamsText();
}

void CHTTPAcceptCharset::Clear()
{
    m_charset.clear();
    CHTTPHeader::Clear();
}
