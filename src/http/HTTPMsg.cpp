#include "src/http/HTTPMsg.h"

#include "src/http/headers/HTTPContentEncoding.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/text/StrUtil.h"

#include "platform/system/PageRuns.h"

#include <algorithm>
#include <cstring>

#include <strings.h>
#include <utility>

namespace
{

constexpr std::pair<int, const char*> kResponseReasons[] = {{100, "Trying"},
                                                            {180, "Ringing"},
                                                            {181, "Call Is Being Forwarded"},
                                                            {182, "Queued"},
                                                            {183, "Session Progress"},
                                                            {200, "OK"},
                                                            {300, "Multiple Choices"},
                                                            {301, "Moved Permanently"},
                                                            {302, "Moved Temporarily"},
                                                            {305, "Use Proxy"},
                                                            {380, "Alternative Service"},
                                                            {400, "Bad Request"},
                                                            {401, "Unauthorized"},
                                                            {402, "Payment Required"},
                                                            {403, "Forbidden"},
                                                            {404, "Not Found"},
                                                            {405, "Method Not Allowed"},
                                                            {406, "Not Acceptable"},
                                                            {407, "Proxy Authentication Required"},
                                                            {408, "Request Timeout"},
                                                            {410, "Gone"},
                                                            {411, "Length Required"},
                                                            {412, "Precondition Failed"},
                                                            {413, "Request Entity Too Large"},
                                                            {414, "Request-URI Too Long"},
                                                            {415, "Unsupported Media Type"},
                                                            {416, "Unsupported URI Scheme"},
                                                            {420, "Bad Extension"},
                                                            {421, "Extension Required"},
                                                            {422, "Session Interval Too Small"},
                                                            {423, "Interval Too Brief"},
                                                            {451, "Parameter Not Understood"},
                                                            {452, "Conference Not Found"},
                                                            {453, "Not Enough Bandwidth"},
                                                            {454, "Session Not Found"},
                                                            {455, "Method Not Valid in This State"},
                                                            {456, "Header Field Not Valid for Resource"},
                                                            {457, "Invalid Range"},
                                                            {458, "Parameter Is Read-Only"},
                                                            {459, "Aggregate operation not allowed"},
                                                            {460, "Only aggregate operation allowed"},
                                                            {461, "Unsupported transport"},
                                                            {462, "Destination unreachable"},
                                                            {480, "Temporarily Unavailable"},
                                                            {481, "Call/Transaction Does Not Exist"},
                                                            {482, "Loop Detected"},
                                                            {483, "Too Many Hops"},
                                                            {484, "Address Incomplete"},
                                                            {485, "Ambiguous"},
                                                            {486, "Busy Here"},
                                                            {487, "Request Terminated"},
                                                            {488, "Not Acceptable Here"},
                                                            {491, "Request Pending"},
                                                            {493, "Undecipherable"},
                                                            {500, "Server Internal Error"},
                                                            {501, "Not Implemented"},
                                                            {502, "Bad Gateway"},
                                                            {503, "Service Unavailable"},
                                                            {504, "Server Time-out"},
                                                            {505, "Version Not Supported"},
                                                            {513, "Message Too Large"},
                                                            {551, "Option not supported"},
                                                            {600, "Busy Everywhere"},
                                                            {603, "Decline"},
                                                            {604, "Does Not Exist Anywhere"},
                                                            {606, "Not Acceptable"}};

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads decimal digits at text[i]; -1 when there are none.
long ReadNumber(const char* text, int length, int& i)
{
    if (i >= length || !IsAsciiDigit(text[i]))
        return -1;
    long value = 0;
    while (i < length && IsAsciiDigit(text[i])) {
        if (value < 100000000000L)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    return value;
}

} // namespace

const char* GetResponseReason(int code)
{
    for (const auto& [c, text] : kResponseReasons) {
        if (c == code)
            return text;
    }
    return nullptr;
}

CHTTPMsg::CHTTPMsg() = default;

CHTTPMsg::~CHTTPMsg()
{
    FreeBody();
}

CHTTPHeader* CHTTPMsg::AddHeader(const std::string& name, const std::string& value)
{
    auto header = std::make_unique<CHTTPHeader>();
    header->SetName(name);
    header->SetValue(value);
    m_headers.push_back(std::move(header));
    return m_headers.back().get();
}

void CHTTPMsg::AppendHeader(std::unique_ptr<CHTTPHeader> header)
{
    if (header)
        m_headers.push_back(std::move(header));
}

CHTTPHeader* CHTTPMsg::FindHeader(const std::string& name) const
{
    for (const auto& header : m_headers) {
        if (header->Name() == name)
            return header.get();
    }
    return nullptr;
}

void CHTTPMsg::FindHeaders(const std::string& name, std::vector<CHTTPHeader*>& out) const
{
    for (const auto& header : m_headers) {
        const std::string& n = header->Name();
        if (n.size() == name.size() && strncasecmp(n.data(), name.data(), n.size()) == 0)
            out.push_back(header.get());
    }
}

void CHTTPMsg::RemoveHeaders(const std::string& name)
{
    std::erase_if(m_headers, [&](const auto& header) { return header->Name() == name; });
}

void CHTTPMsg::ClearHeaders()
{
    m_headers.clear();
    m_ranges.clear();
}

CHTTPContentType* CHTTPMsg::GetContentType()
{
    if (!m_contentType)
        m_contentType = std::make_unique<CHTTPContentType>();
    return m_contentType.get();
}

CHTTPContentEncoding* CHTTPMsg::GetContentEncoding()
{
    if (!m_contentEncoding)
        m_contentEncoding = std::make_unique<CHTTPContentEncoding>();
    return m_contentEncoding.get();
}

bool CHTTPMsg::SetBody(const char* data, size_t length)
{
    FreeBody();
    m_body.shrink_to_fit();
    if (data != nullptr && length != 0) {
        m_body.assign(data, length);
        m_bodyLength = length;
    } else {
        m_bodyLength = 0;
    }
    return true;
}

void CHTTPMsg::AppendBody(const char* data, size_t n)
{
    if (m_pages.text == nullptr) {
        m_body.append(data, n);
        return;
    }
    if (n > m_pagesRoom - m_pages.size)
        BodyOutOfPages(m_pages.size + n);
    if (m_pages.text == nullptr) {
        m_body.append(data, n);
        return;
    }
    std::memcpy(m_pages.text + m_pages.size, data, n);
    m_pages.size += n;
    m_pages.text[m_pages.size] = '\0';
}

void CHTTPMsg::ReserveBody(size_t n)
{
    if (m_pages.text == nullptr)
        m_body.reserve(n);
    else if (n > m_pagesRoom)
        BodyOutOfPages(n);
}

void CHTTPMsg::ReserveBodyPages(size_t n)
{
    // Below a few runs the pages would not make up for the mapping.
    constexpr size_t kLeast = 1 << 20;
    if (n < kLeast || m_pages.text != nullptr || !m_body.empty()) {
        ReserveBody(n);
        return;
    }
    void* span = platform::MapPageSpan(n + 1);
    if (span == nullptr) {
        ReserveBody(n);
        return;
    }
    m_body.clear();
    m_body.shrink_to_fit();
    m_pages = BodyPages{static_cast<char*>(span), 0, platform::PageSpanBytes(n + 1)};
    m_pagesRoom = m_pages.spanBytes - 1;
}

CHTTPMsg::BodyPages CHTTPMsg::TakeBodyPages()
{
    const BodyPages taken = m_pages;
    m_pages = BodyPages();
    m_pagesRoom = 0;
    return taken;
}

void CHTTPMsg::BodyOutOfPages(size_t n)
{
    std::string moved;
    moved.reserve(std::max(n, m_pages.size));
    moved.assign(m_pages.text, m_pages.size);
    platform::UnmapPages(m_pages.text, m_pages.spanBytes);
    m_pages = BodyPages();
    m_pagesRoom = 0;
    m_body = std::move(moved);
}

std::string CHTTPMsg::TakeBodyStorage()
{
    if (m_pages.text != nullptr)
        FreeBody();
    m_body.clear();
    return std::move(m_body);
}

void CHTTPMsg::AdoptBodyStorage(std::string storage)
{
    FreeBody();
    storage.clear();
    m_body = std::move(storage);
}

void CHTTPMsg::FreeBody()
{
    if (m_pages.text != nullptr)
        platform::UnmapPages(m_pages.text, m_pages.spanBytes);
    m_pages = BodyPages();
    m_pagesRoom = 0;
    m_body.clear();
    m_body.shrink_to_fit();
}

void CHTTPMsg::Assign(const CHTTPMsg& other)
{
    if (&other == this)
        return;
    ClearHeaders();
    m_isRequest = other.m_isRequest;
    m_chunked = other.m_chunked;
    m_hasLength = other.m_hasLength;
    m_requestLine.Assign(other.m_requestLine);
    m_statusLine.Assign(other.m_statusLine);
    m_errorStatus = other.m_errorStatus;
    for (int i = 0; i < 4; ++i)
        m_callerInt[i] = other.m_callerInt[i];
    m_bodySent = 0;
    m_contentType = other.m_contentType ? std::make_unique<CHTTPContentType>(*other.m_contentType) : nullptr;
    m_contentEncoding =
        other.m_contentEncoding ? std::make_unique<CHTTPContentEncoding>(*other.m_contentEncoding) : nullptr;
    FreeBody();
    m_body.assign(other.GetBody(), other.GetBodySize());
    m_bodyLength = other.m_bodyLength;
    m_chunkSize = other.m_chunkSize;
    m_receivedBytes = other.m_receivedBytes;
    for (const auto& header : other.m_headers) {
        auto copy = std::make_unique<CHTTPHeader>();
        copy->CopyFrom(*header);
        m_headers.push_back(std::move(copy));
    }
    m_ranges = other.m_ranges;
    m_reply.reset();
    if (other.m_reply) {
        m_reply = std::make_unique<CHTTPMsg>();
        m_reply->Assign(*other.m_reply);
    }
}

std::string CHTTPMsg::WriteHead()
{
    std::string head = m_isRequest ? m_requestLine.ToString() : m_statusLine.ToString();
    head += "\r\n";
    for (const auto& header : m_headers)
        head += header->ToString() + "\r\n";
    if (m_contentType)
        head += m_contentType->ToString() + "\r\n";
    if (m_contentEncoding)
        head += m_contentEncoding->ToString() + "\r\n";
    if (m_ranges.empty()) {
        head += "Content-Length: " + std::to_string(m_bodyLength) + "\r\n";
    } else {
        HTTPByteRange& r = m_ranges.front();
        if (r.last == -1 || (r.total >= 0 && r.last >= r.total))
            r.last = r.total - 1;
        head += "Content-Range: bytes " + std::to_string(r.first) + "-" + std::to_string(r.last) + "/" +
                std::to_string(r.total) + "\r\n";
        const long length = r.last - r.first + 1;
        head += "Content-Length: " + std::to_string(length) + "\r\n";
        m_bodyLength = length > 0 ? static_cast<size_t>(length) : 0;
    }
    return head + "\r\n";
}

int CHTTPMsg::SetRanges(const std::string& value)
{
    m_ranges.clear();
    if (value.empty())
        return 0;
    const char* text = value.c_str();
    const int length = static_cast<int>(value.size());
    int i = SkipLws(text, length);
    if (i + 5 > length || value.compare(i, 5, "bytes") != 0)
        return -1;
    i += 5;
    if (i < length && text[i] != ' ' && text[i] != '=' && text[i] != '\r' && text[i] != '\n')
        return -1;
    i += SkipLws(text + i, length - i);
    if (i >= length || text[i] != '=')
        return -1;
    ++i;
    for (;;) {
        const int n = ParseRange(text + i, length - i);
        if (n < 0)
            return -1;
        i += n;
        i += SkipLws(text + i, length - i);
        if (i >= length)
            return 0;
        if (text[i] != ',')
            return -1;
        ++i;
    }
}

int CHTTPMsg::ParseRange(const char* text, int length)
{
    int i = SkipLws(text, length);
    HTTPByteRange range;
    const long first = ReadNumber(text, length, i);
    range.first = first < 0 ? 0 : first;
    i += SkipLws(text + i, length - i);
    if (i >= length || text[i] != '-')
        return -1;
    ++i;
    i += SkipLws(text + i, length - i);
    range.last = ReadNumber(text, length, i);
    if (range.last < 0)
        return -1;
    range.total = -1;
    m_ranges.push_back(range);
    return i;
}

std::unique_ptr<CHTTPMsg> CreateResponseMsg(int code, const char* reason)
{
    auto msg = std::make_unique<CHTTPMsg>();
    msg->m_statusLine.m_code = code;
    if (reason != nullptr && *reason != '\0') {
        msg->m_statusLine.m_reason = reason;
    } else if (const char* text = GetResponseReason(code)) {
        msg->m_statusLine.m_reason = text;
    }
    return msg;
}

std::unique_ptr<CHTTPMsg> CreateStatusMsg(int code)
{
    auto msg = std::make_unique<CHTTPMsg>();
    msg->m_statusLine.m_code = code;
    return msg;
}

std::unique_ptr<CHTTPStatusLine> CreateStatusLine(int code, const char* reason)
{
    auto line = std::make_unique<CHTTPStatusLine>();
    line->m_code = code;
    if (reason != nullptr && *reason != '\0') {
        line->m_reason = reason;
    } else if (const char* text = GetResponseReason(code)) {
        line->m_reason = text;
    }
    return line;
}
