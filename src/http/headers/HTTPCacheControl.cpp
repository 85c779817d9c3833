#include "src/http/headers/HTTPCacheControl.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/http/headers/HTTPHeaderText.h"
#include "src/text/StrUtil.h"

#include <strings.h>

namespace
{

const CHTTPParam* FindDirective(const std::vector<CHTTPParam>& list, const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const CHTTPParam& d : list) {
        if (strcasecmp(d.name.c_str(), name.c_str()) == 0)
            return &d;
    }
    return nullptr;
}

} // namespace

CHTTPCacheControl& CHTTPCacheControl::operator=(const CHTTPCacheControl& other)
{
    if (&other != this) {
        Clear();
        m_directives = other.m_directives;
    }
    return *this;
}

bool CHTTPCacheControl::AddDirective(const std::string& name, const std::string& value, bool quoted)
{
    if (name.empty())
        return false;
    m_directives.push_back({name, value, quoted});
    return true;
}

bool CHTTPCacheControl::HasDirective(const std::string& name) const
{
    return FindDirective(m_directives, name) != nullptr;
}

std::string CHTTPCacheControl::GetDirective(const std::string& name) const
{
    const CHTTPParam* d = FindDirective(m_directives, name);
    return d != nullptr ? d->value : std::string();
}

int CHTTPCacheControl::Parse(const char* text, int length)
{
    Clear();
    if (length <= 0 || text[0] == '\0')
        return 0;
    int pos = 0;
    for (;;) {
        pos += SkipLws(text + pos, length - pos);
        CHTTPParam directive;
        pos = ReadTextRun(text, length, pos, "=", directive.name);
        pos += SkipLws(text + pos, length - pos);
        if (pos < length) {
            if (text[pos] != '=')
                return pos;
            ++pos;
            pos += SkipLws(text + pos, length - pos);
            if (pos < length && text[pos] == '"') {
                const int n = ParseQuotedString(text + pos, length - pos, directive.value);
                if (n < 0)
                    return -1;
                directive.quoted = true;
                pos += n;
            } else {
                pos = ReadTextRun(text, length, pos, ",", directive.value);
            }
            pos += SkipLws(text + pos, length - pos);
        }
        if (!directive.name.empty())
            m_directives.push_back(std::move(directive));
        if (pos >= length)
            return pos;
        if (text[pos] != ',')
            return pos;
        ++pos;
        if (pos >= length || text[pos] == '\0')
            return pos;
    }
}

std::string CHTTPCacheControl::ToString() const
{
    std::string out = "Cache-Control: ";
    bool first = true;
    for (const CHTTPParam& d : m_directives) {
        if (!first)
            out += ',';
        first = false;
        out += d.name;
        if (!d.value.empty())
            out += d.quoted ? "=\"" + d.value + "\"" : "=" + d.value;
    }
    return out;
}

void CHTTPCacheControl::Clear()
{
    m_directives.clear();
    CHTTPHeader::Clear();
}
