#include "src/http/headers/HTTPTransferEncoding.h"

#include "src/http/headers/HTTPHeaderText.h"

CHTTPTransferEncoding& CHTTPTransferEncoding::operator=(const CHTTPTransferEncoding& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_coding = other.m_coding;
    }
    return *this;
}

int CHTTPTransferEncoding::Parse(const char* text, int length)
{
    m_coding.clear();
    return ReadTextRun(text, length, 0, "", m_coding);
}

std::string CHTTPTransferEncoding::ToString() const
{
    return "Transfer-Encoding: " + GetValue();
}

std::string CHTTPTransferEncoding::GetValue() const
{
    return m_coding;
}

void CHTTPTransferEncoding::Clear()
{
    m_coding.clear();
    CHTTPHeader::Clear();
}
