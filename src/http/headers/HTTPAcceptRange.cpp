#include "src/http/headers/HTTPAcceptRange.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPAcceptRange& CHTTPAcceptRange::operator=(const CHTTPAcceptRange& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_unit = other.m_unit;
        CopyFrom(other);
    }
    return *this;
}

int CHTTPAcceptRange::Parse(const char* text, int length)
{
    Clear();
    return ReadTextRun(text, length, 0, ";", m_unit);
}

std::string CHTTPAcceptRange::ToString() const
{
    return "Accept-Ranges: " + GetValue();
}

std::string CHTTPAcceptRange::GetValue() const
{
    return m_unit + ParamsText();
}

void CHTTPAcceptRange::Clear()
{
    m_unit.clear();
    CHTTPHeader::Clear();
}
