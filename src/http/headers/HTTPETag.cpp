#include "src/http/headers/HTTPETag.h"

#include "src/http/headers/HTTPGrammar.h"

int CHTTPETag::Parse(const char* text, int length)
{
    m_tag.clear();
    m_weak = false;
    CHTTPHeader::Clear();
    int pos = 0;
    if (length >= 2 && text[0] == 'W' && text[1] == '/') {
        m_weak = true;
        pos = 2;
    }
    const int n = ParseQuotedString(text + pos, length - pos, m_tag);
    return n < 0 ? -1 : n + pos;
}
