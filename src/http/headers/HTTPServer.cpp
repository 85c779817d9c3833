#include "src/http/headers/HTTPServer.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/text/StrUtil.h"

CHTTPServer& CHTTPServer::operator=(const CHTTPServer& other)
{
    if (&other != this) {
        Clear();
        m_items = other.m_items;
    }
    return *this;
}

int CHTTPServer::Parse(const char* text, int length)
{
    Clear();
    int pos = 0;
    for (;;) {
        pos += SkipLws(text + pos, length - pos);
        const int start = pos;
        HTTPProductItem item;
        if (pos < length && text[pos] == '(') {
            // Nested pairs stay inside the comment; only the outer pair goes.
            int depth = 1;
            ++pos;
            for (;;) {
                if (pos >= length || text[pos] == '\r' || text[pos] == '\n')
                    return -1;
                const char c = text[pos++];
                if (c == '(') {
                    ++depth;
                } else if (c == ')' && --depth == 0) {
                    break;
                }
                item.text.push_back(c);
            }
            item.isComment = true;
            pos += SkipLws(text + pos, length - pos);
        } else {
            while (pos < length && IsTextChar(text[pos]) && text[pos] != ',')
                item.text.push_back(text[pos++]);
            if (pos < length && text[pos] == ',')
                ++pos;
            // A byte that is neither text nor a line end would otherwise be met for ever.
            if (pos == start)
                return pos;
        }
        m_items.push_back(std::move(item));
        pos += SkipLws(text + pos, length - pos);
        if (pos >= length || text[pos] == '\r' || text[pos] == '\n')
            return pos;
    }
}

std::string CHTTPServer::ToString() const
{
    return "Server:" + GetValue();
}

std::string CHTTPServer::GetValue() const
{
    std::string out;
    for (const HTTPProductItem& item : m_items)
        out += item.isComment ? " (" + item.text + ")" : " " + item.text;
    return out;
}

void CHTTPServer::Clear()
{
    m_items.clear();
    CHTTPHeader::Clear();
}
