#include "src/http/HTTPStartLine.h"

#include "src/http/headers/HTTPGrammar.h"
#include "src/text/StrUtil.h"

#include <cstring>

int CHTTPStartLine::Parse(const char* text, int length)
{
    if (text == nullptr || length <= 0)
        return 0;
    m_protocol.clear();
    m_version.clear();
    int i = 0;
    while (i < length && text[i] != '/')
        m_protocol.push_back(text[i++]);
    i += SkipLws(text + i, length - i);
    if (i >= length || text[i] != '/')
        return -1;
    ++i;
    i += SkipLws(text + i, length - i);
    while (i < length && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
        m_version.push_back(text[i++]);
    return i;
}

int CHTTPStartLine::WriteTo(char* /*buffer*/, int /*size*/) const
{
    return -1;
}

std::string CHTTPStartLine::ToString() const
{
    return m_protocol + "/" + m_version;
}

void CHTTPStartLine::Clear()
{
    m_protocol.clear();
    m_version.clear();
}

void CHTTPStartLine::Assign(const CHTTPStartLine& other)
{
    m_protocol = other.m_protocol;
    m_version = other.m_version;
}

CHTTPRequestLine::CHTTPRequestLine(int methodId) : m_methodId(methodId)
{
    const char* name = FindMethodName(methodId);
    m_method = name != nullptr ? name : "UNKNOWN";
}

void CHTTPRequestLine::Assign(const CHTTPRequestLine& other)
{
    if (&other == this)
        return;
    CHTTPStartLine::Assign(other);
    m_asterisk = other.m_asterisk;
    m_originForm = other.m_originForm;
    m_uri.Assign(other.m_uri);
    m_method = other.m_method;
    m_methodId = other.m_methodId;
}

void CHTTPRequestLine::Reset()
{
    m_method.clear();
    m_uri.Clear();
    m_uri.m_tail.clear();
    m_protocol.clear();
    m_version.clear();
    m_asterisk = 0;
    m_originForm = 0;
    m_methodId = 9;
}

void CHTTPRequestLine::SetMethod(int id)
{
    m_methodId = id;
    const char* name = FindMethodName(id);
    m_method = name != nullptr ? name : "";
}

int CHTTPRequestLine::Parse(const char* text, int length)
{
    Reset();
    int i = 0;
    while (i < length && text[i] != ' ') {
        if (text[i] == '\t' || text[i] == '\r' || text[i] == '\n' || text[i] == '\0')
            return -1;
        m_method.push_back(text[i++]);
    }
    if (i >= length)
        return -1;
    m_methodId = GetMethodId(m_method.c_str());
    i += SkipLws(text + i, length - i);
    if (i < length && text[i] == '*') {
        m_asterisk = 1;
        ++i;
    } else {
        const int n = m_uri.Parse(text + i, length - i);
        if (n <= 0)
            return -1;
        i += n;
    }
    if (i >= length || text[i] != ' ')
        return -1;
    ++i;
    const int n = CHTTPStartLine::Parse(text + i, length - i);
    return n < 0 ? -1 : i + n;
}

std::string CHTTPRequestLine::ToString() const
{
    std::string target = "*";
    if (!m_asterisk)
        target = m_originForm ? m_uri.GetOriginForm() : m_uri.ToString();
    return m_method + " " + target + " " + CHTTPStartLine::ToString();
}

int CHTTPRequestLine::WriteTo(char* buffer, int size) const
{
    const std::string text = ToString();
    if (buffer == nullptr || size < static_cast<int>(m_method.size()) + 2 ||
        static_cast<int>(text.size()) >= size)
        return -1;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

void CHTTPStatusLine::Assign(const CHTTPStatusLine& other)
{
    if (&other == this)
        return;
    CHTTPStartLine::Assign(other);
    m_code = other.m_code;
    m_reason = other.m_reason;
}

void CHTTPStatusLine::Reset()
{
    m_protocol.clear();
    m_version.clear();
    m_code = 0;
    m_reason.clear();
}

int CHTTPStatusLine::Parse(const char* text, int length)
{
    Reset();
    int i = CHTTPStartLine::Parse(text, length);
    if (i <= 0)
        return -1;
    i += SkipLws(text + i, length - i);
    std::string code;
    while (i < length && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n' &&
           text[i] != '\0')
        code.push_back(text[i++]);
    if (i >= length || code.empty() || code.size() > 9)
        return -1;
    for (const char c : code) {
        if (c < '0' || c > '9')
            return -1;
    }
    m_code = std::stoi(code);
    if (text[i] == ' ' || text[i] == '\t')
        ++i;
    // The reader may already have replaced the CR of the line with a 0 byte.
    while (i < length && text[i] != '\r' && text[i] != '\0' && text[i] != '\n')
        m_reason.push_back(text[i++]);
    if (i + 1 >= length || text[i] == '\n' || text[i + 1] != '\n')
        return -1;
    return i;
}

std::string CHTTPStatusLine::ToString() const
{
    std::string text = CHTTPStartLine::ToString() + " " + std::to_string(m_code);
    if (!m_reason.empty())
        text += " " + m_reason;
    return text;
}
