#include "src/http/headers/HTTPFrom.h"

#include "src/text/StrUtil.h"

int CHTTPFrom::Parse(const char* text, int length)
{
    Clear();
    int pos = SkipLws(text, length);
    while (pos < length && text[pos] != '\t' && text[pos] != '\r' && text[pos] != '\n' && text[pos] != '\0')
        m_mailbox.push_back(text[pos++]);
    return pos < length ? pos : -1;
}

std::string CHTTPFrom::ToString() const
{
    return "From: " + m_mailbox;
}

void CHTTPFrom::Clear()
{
    m_mailbox.clear();
    CHTTPHeader::Clear();
}
