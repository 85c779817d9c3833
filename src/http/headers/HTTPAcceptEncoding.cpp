#include "src/http/headers/HTTPAcceptEncoding.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPAcceptEncoding::CHTTPAcceptEncoding(const char* value, const std::string& qtext)
{
    Set(value, qtext);
}

CHTTPAcceptEncoding::CHTTPAcceptEncoding(const CHTTPAcceptEncoding& other) : CHTTPHeader()
{
    *this = other;
}

CHTTPAcceptEncoding& CHTTPAcceptEncoding::operator=(const CHTTPAcceptEncoding& other)
{
    if (&other != this) {
        Clear();
        m_coding = other.m_coding;
        CopyFrom(other);
    }
    return *this;
}

int CHTTPAcceptEncoding::Parse(const char* text, int length)
{
    Clear();
    const int pos = ReadTextRun(text, length, 0, ";", m_coding);
    return ReadWeightTail(*this, text, length, pos);
}

std::string CHTTPAcceptEncoding::ToString() const
{
    return "Accept-Encoding: " + GetValue();
}

std::string CHTTPAcceptEncoding::GetValue() const
{
    return m_coding + ParamsText();
}

void CHTTPAcceptEncoding::Clear()
{
    m_coding.clear();
    CHTTPHeader::Clear();
}

void CHTTPAcceptEncoding::Set(const char* coding, const std::string& qtext)
{
    if (coding != nullptr)
        m_coding = coding;
    SetQ(qtext);
}
