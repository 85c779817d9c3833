#include "src/http/headers/HTTPAllow.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPAllow::CHTTPAllow(const char* value)
{
    if (value != nullptr)
        m_method = value;
}

CHTTPAllow& CHTTPAllow::operator=(const CHTTPAllow& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_method = other.m_method;
    }
    return *this;
}

int CHTTPAllow::Parse(const char* text, int length)
{
    Clear();
    return ReadTextRun(text, length, 0, ",", m_method);
}

std::string CHTTPAllow::ToString() const
{
    return "Allow: " + GetValue();
}

std::string CHTTPAllow::GetValue() const
{
    return m_method;
}

void CHTTPAllow::Clear()
{
    m_method.clear();
    CHTTPHeader::Clear();
}
