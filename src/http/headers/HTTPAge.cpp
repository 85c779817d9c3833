#include "src/http/headers/HTTPAge.h"

#include "src/http/headers/HTTPHeaderText.h"

int CHTTPAge::Parse(const char* text, int length)
{
    CHTTPHeader::Clear();
    return ReadDecimalRun(text, length, m_age);
}

std::string CHTTPAge::ToString() const
{
    return "Age: " + GetValue();
}

std::string CHTTPAge::GetValue() const
{
    return std::to_string(m_age);
}
