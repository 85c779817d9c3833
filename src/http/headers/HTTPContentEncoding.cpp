#include "src/http/headers/HTTPContentEncoding.h"

#include "src/http/headers/HTTPGrammar.h"

CHTTPContentEncoding::CHTTPContentEncoding()
{
    m_name = "Content-Encoding";
}

CHTTPContentEncoding& CHTTPContentEncoding::operator=(const CHTTPContentEncoding& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_name = "Content-Encoding";
        m_coding = other.m_coding;
    }
    return *this;
}

int CHTTPContentEncoding::Parse(const char* text, int length)
{
    m_coding.clear();
    CHTTPHeader::Clear();
    m_name = "Content-Encoding";
    int i = 0;
    while (i < length && IsTextChar(text[i]))
        m_coding.push_back(text[i++]);
    return i;
}

std::string CHTTPContentEncoding::ToString() const
{
    return "Content-Encoding: " + m_coding;
}
