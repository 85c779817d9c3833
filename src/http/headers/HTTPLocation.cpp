#include "src/http/headers/HTTPLocation.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPLocation& CHTTPLocation::operator=(const CHTTPLocation& other)
{
    if (&other != this) {
        Clear();
        m_uri.Assign(other.m_uri);
    }
    return *this;
}

int CHTTPLocation::Parse(const char* text, int length)
{
    Clear();
    // The URI reader sees the value alone, ended where the line ends.
    const std::string value = ValueLine(text, length);
    const int n = m_uri.Parse(value.c_str(), static_cast<int>(value.size()));
    return n > 0 ? n : -1;
}

std::string CHTTPLocation::ToString() const
{
    return "Location: " + GetValue();
}

std::string CHTTPLocation::GetValue() const
{
    return m_uri.ToString();
}

void CHTTPLocation::Clear()
{
    m_uri.Clear();
    CHTTPHeader::Clear();
}
