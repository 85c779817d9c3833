#include "src/http/headers/HTTPHeaderText.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/text/StrUtil.h"

#include <cstring>

int ReadTextRun(const char* text, int length, int pos, const char* stops, std::string& out)
{
    while (pos < length && IsTextChar(text[pos]) && std::strchr(stops, text[pos]) == nullptr)
        out.push_back(text[pos++]);
    return pos;
}

int ReadWeightTail(CHTTPHeader& header, const char* text, int length, int pos)
{
    pos += SkipLws(text + pos, length - pos);
    if (pos >= length || text[pos] != ';')
        return pos;
    ++pos;
    if (pos >= length)
        return -1;
    const int n = header.ParseQ(text + pos, length - pos);
    return n < 0 ? -1 : pos + n;
}

int ReadDecimalRun(const char* text, int length, std::uint32_t& value)
{
    std::uint64_t v = 0;
    int i = 0;
    while (i < length && IsDigitChar(text[i])) {
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
        if (v > 0xFFFFFFFFu)
            v = 0xFFFFFFFFu;
        ++i;
    }
    value = static_cast<std::uint32_t>(v);
    return i;
}

void AppendQuotedParam(std::string& out, bool& first, const char* name, const std::string& value)
{
    if (value.empty())
        return;
    if (!first)
        out += ',';
    first = false;
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

std::string ValueLine(const char* text, int length)
{
    int n = 0;
    while (n < length && text[n] != '\r' && text[n] != '\n' && text[n] != '\0')
        ++n;
    return std::string(text, static_cast<size_t>(n));
}
