#include "src/http/headers/HTTPHeader.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/text/StrUtil.h"

#include <strings.h>

namespace
{

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

int ParseParamList(const char* text, int length, std::vector<CHTTPParam>& params)
{
    int r = SkipLws(text, length);
    if (r >= length || text[r] != ';')
        return r;
    while (r < length && text[r] == ';') {
        ++r;
        if (r >= length)
            break;
        r += SkipLws(text + r, length - r);
        CHTTPParam param;
        while (r < length && text[r] != '=' && IsTextChar(text[r]))
            param.name.push_back(text[r++]);
        r += SkipLws(text + r, length - r);
        if (r < length && text[r] == '=') {
            ++r;
            r += SkipLws(text + r, length - r);
            if (r < length && text[r] == '"') {
                const int n = ParseQuotedString(text + r, length - r, param.value);
                if (n < 0)
                    return -1;
                param.quoted = true;
                r += n;
            } else {
                while (r < length && text[r] != ';' && IsTextChar(text[r]))
                    param.value.push_back(text[r++]);
            }
            r += SkipLws(text + r, length - r);
        }
        if (!param.name.empty())
            params.push_back(std::move(param));
    }
    return r;
}

std::string ParamListText(const std::vector<CHTTPParam>& params)
{
    std::string text;
    for (const CHTTPParam& p : params) {
        text += ';';
        text += p.name;
        if (p.value.empty())
            continue;
        text += '=';
        if (p.quoted) {
            text += '"';
            text += p.value;
            text += '"';
        } else {
            text += p.value;
        }
    }
    return text;
}

int CHTTPHeader::Parse(const char* text, int length)
{
    Clear();
    int i = SkipLws(text, length);
    while (i < length && i <= length - 2 && text[i] != '\0' && text[i] != ';' &&
           !(text[i] == '\r' && text[i + 1] == '\n'))
        m_value.push_back(text[i++]);
    const int n = ParseParams(text + i, length - i);
    return n < 0 ? -1 : i + n;
}

std::string CHTTPHeader::ToString() const
{
    return m_name + ": " + GetValue();
}

std::string CHTTPHeader::GetValue() const
{
    return m_value + ParamsText();
}

void CHTTPHeader::Clear()
{
    m_params.clear();
    m_name.clear();
    m_value.clear();
}

bool CHTTPHeader::AddParam(const std::string& name, const std::string& value, bool quoted)
{
    if (name.empty())
        return false;
    m_params.push_back({name, value, quoted});
    return true;
}

bool CHTTPHeader::HasParam(const std::string& name) const
{
    if (name.empty())
        return false;
    for (const CHTTPParam& p : m_params) {
        if (SameName(p.name, name))
            return true;
    }
    return false;
}

std::string CHTTPHeader::GetParam(const std::string& name) const
{
    if (name.empty())
        return {};
    for (const CHTTPParam& p : m_params) {
        if (SameName(p.name, name))
            return p.value;
    }
    return {};
}

bool CHTTPHeader::SetParam(const std::string& name, const std::string& value)
{
    if (name.empty())
        return false;
    for (CHTTPParam& p : m_params) {
        if (SameName(p.name, name)) {
            p.value = value;
            return true;
        }
    }
    return false;
}

void CHTTPHeader::SetQ(const std::string& qtext)
{
    if (qtext.empty())
        return;
    if (!SetParam("q", qtext))
        AddParam("q", qtext, false);
}

std::string CHTTPHeader::ParamsText() const
{
    return ParamListText(m_params);
}

void CHTTPHeader::CopyFrom(const CHTTPHeader& other)
{
    if (&other == this)
        return;
    for (const CHTTPParam& p : other.m_params)
        AddParam(p.name, p.value, p.quoted);
    m_name = other.m_name;
    m_value = other.m_value;
}

int CHTTPHeader::ParseParams(const char* text, int length)
{
    return ParseParamList(text, length, m_params);
}

int CHTTPHeader::ParseQ(const char* text, int length)
{
    const int a = SkipLws(text, length);
    if (a + 2 > length || text[a] != 'q' || text[a + 1] != '=')
        return -1;
    if (a + 2 >= length)
        return -1;
    int i = a + 2;
    std::string weight;
    while (i < length && text[i] != '\0' && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
        weight.push_back(text[i++]);
    if (!weight.empty())
        AddParam("q", weight, false);
    return i;
}
