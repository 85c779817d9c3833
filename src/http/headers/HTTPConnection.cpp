#include "src/http/headers/HTTPConnection.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPConnection& CHTTPConnection::operator=(const CHTTPConnection& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_option = other.m_option;
    }
    return *this;
}

int CHTTPConnection::Parse(const char* text, int length)
{
    Clear();
    return ReadTextRun(text, length, 0, "", m_option);
}

std::string CHTTPConnection::ToString() const
{
    return "Connection: " + GetValue();
}

std::string CHTTPConnection::GetValue() const
{
    return m_option;
}

void CHTTPConnection::Clear()
{
    m_option.clear();
    CHTTPHeader::Clear();
}
