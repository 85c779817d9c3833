#include "src/http/HTTPMessage.h"

#include "src/http/Content.h"
#include "src/http/GzipBody.h"
#include "src/http/HTTPStartLine.h"
#include "src/http/headers/HTTPAccept.h"
#include "src/http/headers/HTTPAcceptEncoding.h"
#include "src/http/headers/HTTPAcceptLanguage.h"
#include "src/http/headers/HTTPAllow.h"
#include "src/http/headers/HTTPAuthenticationInfo.h"
#include "src/http/headers/HTTPAuthorization.h"
#include "src/http/headers/HTTPCacheControl.h"
#include "src/http/headers/HTTPConnection.h"
#include "src/http/headers/HTTPContentEncoding.h"
#include "src/http/headers/HTTPContentLanguage.h"
#include "src/http/headers/HTTPContentLength.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPCookie.h"
#include "src/http/headers/HTTPDate.h"
#include "src/http/headers/HTTPFrom.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/http/headers/HTTPHost.h"
#include "src/http/headers/HTTPLocation.h"
#include "src/http/headers/HTTPMIMEVersion.h"
#include "src/http/headers/HTTPProxyAuthenticate.h"
#include "src/http/headers/HTTPProxyAuthorization.h"
#include "src/http/headers/HTTPServer.h"
#include "src/http/headers/HTTPSetCookie.h"
#include "src/http/headers/HTTPTransferEncoding.h"
#include "src/http/headers/HTTPWWWAuthenticate.h"
#include "src/http/headers/UserAgent.h"
#include "src/text/StrUtil.h"

#include <cstring>
#include <strings.h>

namespace
{

using ValueParser = int (*)(CHTTPMessage&, const char*, int);

// A single header: a repeated line is parsed again into the same object.
template <class T, std::unique_ptr<T> CHTTPMessage::*Slot>
int ParseSingleHeader(CHTTPMessage& message, const char* text, int length)
{
    std::unique_ptr<T>& slot = message.*Slot;
    if (!slot)
        slot = std::make_unique<T>();
    const int r = slot->Parse(text, length);
    if (r < 0)
        slot.reset();
    return r;
}

// A list header: one element per comma-separated value.
template <class T, std::vector<std::unique_ptr<T>> CHTTPMessage::*List>
int ParseListHeader(CHTTPMessage& message, const char* text, int length)
{
    int pos = 0;
    for (;;) {
        auto element = std::make_unique<T>();
        const int r = element->Parse(text + pos, length - pos);
        if (r < 0)
            return -1;
        pos += r;
        (message.*List).push_back(std::move(element));
        pos += SkipLws(text + pos, length - pos);
        if (pos >= length || text[pos] != ',')
            return pos;
        ++pos;
        pos += SkipLws(text + pos, length - pos);
    }
}

// Recognised by name, but no object is made for it.
int ParseNoHeader(CHTTPMessage&, const char*, int)
{
    return 0;
}

struct HeaderKind {
    const char* name;
    int code;
    ValueParser parse;
};

using M = CHTTPMessage;

// Compared in this order, case ignored; the first match decides.
constexpr HeaderKind kHeaderKinds[] = {
    {"Content-Length", 6, &ParseSingleHeader<CHTTPContentLength, &M::m_contentLength>},
    {"Content-Type", 7, &ParseSingleHeader<CHTTPContentType, &M::m_contentType>},
    {"Date", 8, &ParseSingleHeader<CHTTPDate, &M::m_date>},
    {"Content-Encoding", 9, &ParseSingleHeader<CHTTPContentEncoding, &M::m_contentEncoding>},
    {"Content-Transfer-Encoding", 0, &ParseNoHeader},
    {"Location", 15, &ParseSingleHeader<CHTTPLocation, &M::m_location>},
    {"Mime-Version", 16, &ParseSingleHeader<CHTTPMIMEVersion, &M::m_mimeVersion>},
    {"Accept-Encoding", 22, &ParseListHeader<CHTTPAcceptEncoding, &M::m_acceptEncoding>},
    {"Accept-Language", 23, &ParseListHeader<CHTTPAcceptLanguage, &M::m_acceptLanguage>},
    {"Allow", 24, &ParseListHeader<CHTTPAllow, &M::m_allow>},
    {"Content-Language", 25, &ParseListHeader<CHTTPContentLanguage, &M::m_contentLanguage>},
    {"Accept", 56, &ParseListHeader<CHTTPAccept, &M::m_accept>},
    {"Server", 65, &ParseSingleHeader<CHTTPServer, &M::m_server>},
    {"User-Agent", 67, &ParseSingleHeader<CUserAgent, &M::m_userAgent>},
    {"From", 68, &ParseSingleHeader<CHTTPFrom, &M::m_from>},
    {"Authentication-Info", 73, &ParseSingleHeader<CHTTPAuthenticationInfo, &M::m_authenticationInfo>},
    {"Authorization", 74, &ParseSingleHeader<CHTTPAuthorization, &M::m_authorization>},
    {"Proxy-Authenticate", 75, &ParseSingleHeader<CHTTPProxyAuthenticate, &M::m_proxyAuthenticate>},
    {"Proxy-Authorization", 76, &ParseSingleHeader<CHTTPProxyAuthorization, &M::m_proxyAuthorization>},
    {"Www-Authenticate", 77, &ParseSingleHeader<CHTTPWWWAuthenticate, &M::m_wwwAuthenticate>},
    {"Host", 78, &ParseSingleHeader<CHTTPHost, &M::m_host>},
    {"Cache-Control", 79, &ParseSingleHeader<CHTTPCacheControl, &M::m_cacheControl>},
    {"Cookie", 80, &ParseSingleHeader<CHTTPCookie, &M::m_cookie>},
    {"Set-Cookie", 81, &ParseSingleHeader<CHTTPSetCookie, &M::m_setCookie>},
    {"Connection", 82, &ParseSingleHeader<CHTTPConnection, &M::m_connection>},
    {"Transfer-Encoding", 83, &ParseSingleHeader<CHTTPTransferEncoding, &M::m_transferEncoding>},
};

constexpr int kOtherHeaderCode = 200;
constexpr std::uint32_t kRestOfText = 0xFFFFFFFFu;

bool IsLineEnd(const char* text, int pos, int end)
{
    return pos + 1 < end && text[pos] == '\r' && text[pos + 1] == '\n';
}

void AppendHeaderLine(std::string& out, const CHTTPHeader* header)
{
    if (header != nullptr)
        out += header->ToString() + "\r\n";
}

template <class T>
void AppendJoinedLine(std::string& out, const char* prefix, const std::vector<std::unique_ptr<T>>& list)
{
    if (list.empty())
        return;
    out += prefix;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i != 0)
            out += ',';
        out += list[i]->GetValue();
    }
    out += "\r\n";
}

template <class T>
void CopyList(std::vector<std::unique_ptr<T>>& to, const std::vector<std::unique_ptr<T>>& from)
{
    for (const auto& element : from)
        to.push_back(std::make_unique<T>(*element));
}

template <class T> void CopySingle(std::unique_ptr<T>& to, const std::unique_ptr<T>& from)
{
    if (from)
        to = std::make_unique<T>(*from);
}

template <class T> T* GetOrMake(std::unique_ptr<T>& slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return slot.get();
}

} // namespace

CHTTPMessage::CHTTPMessage() = default;

CHTTPMessage::CHTTPMessage(const CHTTPMessage& other)
{
    CopyFrom(other);
}

CHTTPMessage::~CHTTPMessage() = default;

void CHTTPMessage::Clear()
{
    m_requestLine.reset();
    m_statusLine.reset();
    m_accept.clear();
    m_acceptEncoding.clear();
    m_acceptLanguage.clear();
    m_allow.clear();
    m_authenticationInfo.reset();
    m_authorization.reset();
    m_cacheControl.reset();
    m_contentEncoding.reset();
    m_contentLanguage.clear();
    m_contentLength.reset();
    m_contentType.reset();
    m_date.reset();
    m_from.reset();
    m_location.reset();
    m_mimeVersion.reset();
    m_proxyAuthorization.reset();
    m_proxyAuthenticate.reset();
    m_server.reset();
    m_userAgent.reset();
    m_wwwAuthenticate.reset();
    m_host.reset();
    m_setCookie.reset();
    m_cookie.reset();
    m_transferEncoding.reset();
    m_connection.reset();
    m_body.reset();
    m_otherHeaders.clear();
}

void CHTTPMessage::CopyFrom(const CHTTPMessage& other)
{
    if (&other == this)
        return;
    Clear();
    CopySingle(m_requestLine, other.m_requestLine);
    CopySingle(m_statusLine, other.m_statusLine);
    CopySingle(m_contentEncoding, other.m_contentEncoding);
    CopyList(m_contentLanguage, other.m_contentLanguage);
    CopySingle(m_contentLength, other.m_contentLength);
    CopySingle(m_contentType, other.m_contentType);
    CopySingle(m_body, other.m_body);
    CopySingle(m_connection, other.m_connection);
    CopyList(m_accept, other.m_accept);
    CopySingle(m_authenticationInfo, other.m_authenticationInfo);
    CopyList(m_allow, other.m_allow);
    CopySingle(m_userAgent, other.m_userAgent);
    CopySingle(m_location, other.m_location);
    CopySingle(m_mimeVersion, other.m_mimeVersion);
    CopyList(m_acceptEncoding, other.m_acceptEncoding);
    CopyList(m_acceptLanguage, other.m_acceptLanguage);
    CopySingle(m_proxyAuthenticate, other.m_proxyAuthenticate);
    CopySingle(m_from, other.m_from);
    CopySingle(m_server, other.m_server);
    CopySingle(m_authorization, other.m_authorization);
    CopySingle(m_proxyAuthorization, other.m_proxyAuthorization);
    CopySingle(m_wwwAuthenticate, other.m_wwwAuthenticate);
    CopySingle(m_host, other.m_host);
    CopySingle(m_cacheControl, other.m_cacheControl);
    CopySingle(m_date, other.m_date);
    for (const auto& header : other.m_otherHeaders) {
        auto copy = std::make_unique<CHTTPHeader>();
        copy->CopyFrom(*header);
        m_otherHeaders.push_back(std::move(copy));
    }
}

int CHTTPMessage::ParseHeaderValue(const std::string& name, const char* text, int length)
{
    for (const HeaderKind& kind : kHeaderKinds) {
        if (strcasecmp(name.c_str(), kind.name) != 0)
            continue;
        const int r = kind.parse(*this, text, length);
        if (r < 0)
            m_parseError = kind.code;
        return r;
    }
    auto header = std::make_unique<CHTTPHeader>();
    const int r = header->Parse(text, length);
    if (r < 0) {
        m_parseError = kOtherHeaderCode;
        return -1;
    }
    header->SetName(name);
    m_otherHeaders.push_back(std::move(header));
    return r;
}

int CHTTPMessage::Parse(const char* text, int end)
{
    Clear();
    if (text == nullptr || end <= 0) {
        m_parseError = -1;
        return -1;
    }
    int pos = SkipLws(text, end);
    int r = 0;
    if ((end - pos >= 4 && std::memcmp(text + pos, "HTTP", 4) == 0) ||
        (end - pos >= 3 && std::memcmp(text + pos, "SIP", 3) == 0)) {
        m_statusLine = std::make_unique<CHTTPStatusLine>();
        r = m_statusLine->Parse(text + pos, end - pos);
        if (r <= 0) {
            m_parseError = 3;
            return -1;
        }
    } else {
        m_requestLine = std::make_unique<CHTTPRequestLine>(9);
        r = m_requestLine->Parse(text + pos, end - pos);
        if (r <= 0) {
            m_parseError = 2;
            return -1;
        }
    }
    pos += r;
    // After the start line and after each header line: its CR LF, then more text, in which a
    // second CR LF ends the head. A message may have no header line at all.
    bool headDone = false;
    auto endLine = [&]() {
        if (!IsLineEnd(text, pos, end)) {
            m_parseError = 1;
            return false;
        }
        pos += 2;
        if (pos >= end) {
            m_parseError = -1;
            return false;
        }
        headDone = IsLineEnd(text, pos, end);
        if (headDone)
            pos += 2;
        return true;
    };
    if (!endLine())
        return -1;
    while (!headDone) {
        std::string name;
        while (pos < end && text[pos] != ':' && static_cast<unsigned char>(text[pos]) >= 32 &&
               static_cast<unsigned char>(text[pos]) <= 126)
            name.push_back(text[pos++]);
        if (pos >= end) {
            m_parseError = -1;
            return -1;
        }
        pos += SkipLws(text + pos, end - pos);
        if (pos >= end || text[pos] != ':') {
            m_parseError = -1;
            return -1;
        }
        ++pos;
        pos += SkipLws(text + pos, end - pos);
        r = ParseHeaderValue(name, text + pos, end - pos);
        if (r < 0)
            return -1;
        pos += r;
        if (!endLine())
            return -1;
    }
    return ParseBody(text, pos, end);
}

int CHTTPMessage::ParseBody(const char* text, int head, int end)
{
    if (head == end || !m_contentLength || m_contentLength->m_length == 0)
        return head;
    const std::uint32_t length = m_contentLength->m_length;
    const auto available = static_cast<std::uint32_t>(end - head);
    if (length != kRestOfText && length != available)
        return head;
    m_body = std::make_unique<CContent>();
    if (m_contentEncoding) {
        if (m_contentEncoding->m_coding != "gzip") {
            m_parseError = 500;
            return -1;
        }
        std::string inflated;
        if (!InflateBody(text + head, available, kMaxInflated, inflated)) {
            m_parseError = 501;
            return -1;
        }
        m_body->Set(inflated.data(), static_cast<int>(inflated.size()));
    } else {
        m_body->Set(text + head, static_cast<int>(available));
    }
    return end;
}

std::string CHTTPMessage::ToString() const
{
    std::string out;
    if (m_requestLine)
        out = m_requestLine->ToString();
    else if (m_statusLine)
        out = m_statusLine->ToString();
    out += "\r\n";
    for (const CHTTPHeader* h : std::initializer_list<const CHTTPHeader*>{
             m_authorization.get(), m_proxyAuthorization.get(), m_proxyAuthenticate.get(),
             m_wwwAuthenticate.get(), m_host.get(), m_transferEncoding.get(), m_cookie.get(),
             m_setCookie.get(), m_userAgent.get(), m_cacheControl.get()})
        AppendHeaderLine(out, h);
    AppendJoinedLine(out, "Allow: ", m_allow);
    for (const CHTTPHeader* h : std::initializer_list<const CHTTPHeader*>{
             m_from.get(), m_date.get(), m_location.get(), m_mimeVersion.get()})
        AppendHeaderLine(out, h);
    AppendJoinedLine(out, "Accept: ", m_accept);
    for (const CHTTPHeader* h : std::initializer_list<const CHTTPHeader*>{m_authenticationInfo.get(),
                                                                          m_server.get(), m_connection.get()})
        AppendHeaderLine(out, h);
    for (const auto& h : m_otherHeaders)
        AppendHeaderLine(out, h.get());
    AppendHeaderLine(out, m_contentType.get());
    if (m_body) {
        const char* data = m_body->Data() != nullptr ? m_body->Data() : "";
        const auto length = static_cast<size_t>(m_body->Length());
        std::string packed;
        // A body too large to read back once inflated goes as it is, without the coding.
        const bool gzip = m_contentEncoding && m_contentEncoding->m_coding == "gzip" &&
                          length <= kMaxInflated && GzipBody(data, length, packed);
        if (gzip) {
            out += "Content-Encoding: gzip\r\n";
            data = packed.data();
        }
        const size_t written = gzip ? packed.size() : length;
        out += "Content-Length: " + std::to_string(written) + "\r\n\r\n";
        out.append(data, written);
        return out;
    }
    AppendHeaderLine(out, m_contentEncoding.get());
    if (m_contentLength)
        out += m_contentLength->ToString();
    else
        out += "Content-Length: 0";
    out += "\r\n\r\n";
    return out;
}

CHTTPAuthenticationInfo* CHTTPMessage::GetAuthenticationInfo()
{
    return GetOrMake(m_authenticationInfo);
}
CHTTPAuthorization* CHTTPMessage::GetAuthorization()
{
    return GetOrMake(m_authorization);
}
CHTTPCacheControl* CHTTPMessage::GetCacheControl()
{
    return GetOrMake(m_cacheControl);
}
CHTTPConnection* CHTTPMessage::GetConnection()
{
    return GetOrMake(m_connection);
}
CContent* CHTTPMessage::GetContent()
{
    return GetOrMake(m_body);
}
CHTTPContentLength* CHTTPMessage::GetContentLength()
{
    return GetOrMake(m_contentLength);
}
CHTTPContentType* CHTTPMessage::GetContentType()
{
    return GetOrMake(m_contentType);
}
CHTTPCookie* CHTTPMessage::GetCookie()
{
    return GetOrMake(m_cookie);
}
CHTTPFrom* CHTTPMessage::GetFrom()
{
    return GetOrMake(m_from);
}
CHTTPHost* CHTTPMessage::GetHost()
{
    return GetOrMake(m_host);
}
CHTTPLocation* CHTTPMessage::GetLocation()
{
    return GetOrMake(m_location);
}
CHTTPMIMEVersion* CHTTPMessage::GetMIMEVersion()
{
    return GetOrMake(m_mimeVersion);
}
CHTTPProxyAuthenticate* CHTTPMessage::GetProxyAuthenticate()
{
    return GetOrMake(m_proxyAuthenticate);
}
CHTTPProxyAuthorization* CHTTPMessage::GetProxyAuthorization()
{
    return GetOrMake(m_proxyAuthorization);
}
CHTTPServer* CHTTPMessage::GetServer()
{
    return GetOrMake(m_server);
}
CHTTPSetCookie* CHTTPMessage::GetSetCookie()
{
    return GetOrMake(m_setCookie);
}
CHTTPTransferEncoding* CHTTPMessage::GetTransferEncoding()
{
    return GetOrMake(m_transferEncoding);
}
CUserAgent* CHTTPMessage::GetUserAgent()
{
    return GetOrMake(m_userAgent);
}
CHTTPWWWAuthenticate* CHTTPMessage::GetWWWAuthenticate()
{
    return GetOrMake(m_wwwAuthenticate);
}

CHTTPDate* CHTTPMessage::GetDate()
{
    if (!m_date) {
        m_date = std::make_unique<CHTTPDate>();
        m_date->m_form = 1;
    }
    return m_date.get();
}
