#include "src/http/headers/HTTPMIMEVersion.h"

#include "src/text/StrUtil.h"

CHTTPMIMEVersion& CHTTPMIMEVersion::operator=(const CHTTPMIMEVersion& other)
{
    if (&other != this) {
        Clear();
        m_version = other.m_version;
    }
    return *this;
}

int CHTTPMIMEVersion::Parse(const char* text, int length)
{
    Clear();
    int pos = 0;
    while (pos < length && IsDigitOrDotChar(text[pos]))
        m_version.push_back(text[pos++]);
    return pos;
}

std::string CHTTPMIMEVersion::ToString() const
{
    return "MIME-Version: " + GetValue();
}

std::string CHTTPMIMEVersion::GetValue() const
{
    return m_version;
}

void CHTTPMIMEVersion::Clear()
{
    m_version.clear();
    CHTTPHeader::Clear();
}
