#include "src/http/headers/HTTPAccept.h"

#include "src/text/StrUtil.h"

CHTTPAccept::CHTTPAccept()
{
    m_name = "Accept";
}

CHTTPAccept::CHTTPAccept(const CHTTPAccept& other) : CHTTPHeader()
{
    *this = other;
}

CHTTPAccept& CHTTPAccept::operator=(const CHTTPAccept& other)
{
    if (&other == this)
        return *this;
    m_ranges.clear();
    for (const auto& range : other.m_ranges)
        m_ranges.push_back(std::make_unique<CMediaRange>(*range));
    CHTTPHeader::Clear();
    CopyFrom(other);
    return *this;
}

void CHTTPAccept::Clear()
{
    m_ranges.clear();
    CHTTPHeader::Clear();
}

CMediaRange* CHTTPAccept::AddMediaRange(const std::string& type, const std::string& subtype)
{
    auto range = std::make_unique<CMediaRange>();
    range->m_type = type;
    range->m_subtype = subtype;
    m_ranges.push_back(std::move(range));
    return m_ranges.back().get();
}

CMediaRange* CHTTPAccept::FindMediaRange(const std::string& type, const std::string& subtype) const
{
    for (const auto& range : m_ranges) {
        if (range->m_type == type && range->m_subtype == subtype)
            return range.get();
    }
    return nullptr;
}

int CHTTPAccept::Parse(const char* text, int length)
{
    Clear();
    m_name = "Accept";
    int i = 0;
    for (;;) {
        auto range = std::make_unique<CMediaRange>();
        const int n = range->Parse(text + i, length - i);
        if (n < 0)
            return -1;
        m_ranges.push_back(std::move(range));
        i += n;
        if (i >= length)
            return i;
        i += SkipLws(text + i, length - i);
        if (i >= length || text[i] != ',')
            return i;
        ++i;
    }
}

std::string CHTTPAccept::GetValue() const
{
    std::string text;
    bool first = true;
    for (const auto& range : m_ranges) {
        if (!first)
            text += ',';
        first = false;
        text += range->ToString();
    }
    return text + ParamsText();
}

std::string CHTTPAccept::ToString() const
{
    return "Accept: " + GetValue();
}
