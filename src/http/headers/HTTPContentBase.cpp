#include "src/http/headers/HTTPContentBase.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPContentBase& CHTTPContentBase::operator=(const CHTTPContentBase& other)
{
    if (&other != this)
        m_uri.Assign(other.m_uri);
    return *this;
}

int CHTTPContentBase::Parse(const char* text, int length)
{
    m_uri.Clear();
    const std::string value = ValueLine(text, length);
    const int n = m_uri.Parse(value.c_str(), static_cast<int>(value.size()));
    return n > 0 ? n : -1;
}

std::string CHTTPContentBase::ToString() const
{
    return "Content-Base: " + GetValue();
}

std::string CHTTPContentBase::GetValue() const
{
    return m_uri.ToString();
}
