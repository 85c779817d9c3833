#include "src/http/headers/HTTPContentLength.h"

#include "src/http/headers/HTTPHeaderText.h"

int CHTTPContentLength::Parse(const char* text, int length)
{
    return ReadDecimalRun(text, length, m_length);
}

std::string CHTTPContentLength::ToString() const
{
    return "Content-Length: " + std::to_string(m_length);
}
