#include "src/http/headers/UserAgent.h"

#include "src/text/StrUtil.h"

CUserAgent::CUserAgent(const char* value)
{
    if (value != nullptr)
        m_text = value;
}

CUserAgent& CUserAgent::operator=(const CUserAgent& other)
{
    if (&other != this) {
        CHTTPHeader::Clear();
        m_text = other.m_text;
    }
    return *this;
}

int CUserAgent::Parse(const char* text, int length)
{
    Clear();
    int pos = 0;
    for (;;) {
        pos += SkipLws(text + pos, length - pos);
        if (pos >= length || text[pos] == '\r' || text[pos] == '\n' || text[pos] == '\0')
            return pos;
        m_text.push_back(text[pos++]);
    }
}

std::string CUserAgent::ToString() const
{
    return "User-Agent: " + GetValue();
}

std::string CUserAgent::GetValue() const
{
    return m_text;
}

void CUserAgent::Clear()
{
    m_text.clear();
    CHTTPHeader::Clear();
}
