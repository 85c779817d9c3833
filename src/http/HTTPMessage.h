#pragma once

#include <memory>
#include <string>
#include <vector>

class CContent;
class CHTTPAccept;
class CHTTPAcceptEncoding;
class CHTTPAcceptLanguage;
class CHTTPAllow;
class CHTTPAuthenticationInfo;
class CHTTPAuthorization;
class CHTTPCacheControl;
class CHTTPConnection;
class CHTTPContentEncoding;
class CHTTPContentLanguage;
class CHTTPContentLength;
class CHTTPContentType;
class CHTTPCookie;
class CHTTPDate;
class CHTTPFrom;
class CHTTPHeader;
class CHTTPHost;
class CHTTPLocation;
class CHTTPMIMEVersion;
class CHTTPProxyAuthenticate;
class CHTTPProxyAuthorization;
class CHTTPRequestLine;
class CHTTPServer;
class CHTTPSetCookie;
class CHTTPStatusLine;
class CHTTPTransferEncoding;
class CHTTPWWWAuthenticate;
class CUserAgent;

// A whole HTTP or SIP message in typed form: start line, one object (or list) per known header
// kind, the other headers in order, and the body.
class CHTTPMessage
{
  public:
    // Body bytes are inflated into at most this many bytes.
    static constexpr size_t kMaxInflated = 0x40000;

    CHTTPMessage();
    CHTTPMessage(const CHTTPMessage& other);
    CHTTPMessage& operator=(const CHTTPMessage&) = delete;
    virtual ~CHTTPMessage();

    void Clear();
    // Copies every part except Set-Cookie, Cookie, Transfer-Encoding and the parse error code.
    void CopyFrom(const CHTTPMessage& other);
    // Parses a whole message of end bytes: the bytes taken, or -1 with m_parseError set.
    [[nodiscard]] int Parse(const char* text, int end);
    [[nodiscard]] std::string ToString() const;

    // Each returns the message's header of that kind, made empty first when there is none.
    CHTTPAuthenticationInfo* GetAuthenticationInfo();
    CHTTPAuthorization* GetAuthorization();
    CHTTPCacheControl* GetCacheControl();
    CHTTPConnection* GetConnection();
    CContent* GetContent();
    CHTTPContentLength* GetContentLength();
    CHTTPContentType* GetContentType();
    CHTTPCookie* GetCookie();
    CHTTPDate* GetDate();
    CHTTPFrom* GetFrom();
    CHTTPHost* GetHost();
    CHTTPLocation* GetLocation();
    CHTTPMIMEVersion* GetMIMEVersion();
    CHTTPProxyAuthenticate* GetProxyAuthenticate();
    CHTTPProxyAuthorization* GetProxyAuthorization();
    CHTTPServer* GetServer();
    CHTTPSetCookie* GetSetCookie();
    CHTTPTransferEncoding* GetTransferEncoding();
    CUserAgent* GetUserAgent();
    CHTTPWWWAuthenticate* GetWWWAuthenticate();

    int m_parseError = 0;
    std::unique_ptr<CHTTPRequestLine> m_requestLine;
    std::unique_ptr<CHTTPStatusLine> m_statusLine;
    std::vector<std::unique_ptr<CHTTPAccept>> m_accept;
    std::vector<std::unique_ptr<CHTTPAcceptEncoding>> m_acceptEncoding;
    std::vector<std::unique_ptr<CHTTPAcceptLanguage>> m_acceptLanguage;
    std::vector<std::unique_ptr<CHTTPAllow>> m_allow;
    std::unique_ptr<CHTTPAuthenticationInfo> m_authenticationInfo;
    std::unique_ptr<CHTTPAuthorization> m_authorization;
    std::unique_ptr<CHTTPCacheControl> m_cacheControl;
    std::unique_ptr<CHTTPContentEncoding> m_contentEncoding;
    std::vector<std::unique_ptr<CHTTPContentLanguage>> m_contentLanguage;
    std::unique_ptr<CHTTPContentLength> m_contentLength;
    std::unique_ptr<CHTTPContentType> m_contentType;
    std::unique_ptr<CHTTPDate> m_date;
    std::unique_ptr<CHTTPFrom> m_from;
    std::unique_ptr<CHTTPLocation> m_location;
    std::unique_ptr<CHTTPMIMEVersion> m_mimeVersion;
    std::unique_ptr<CHTTPProxyAuthorization> m_proxyAuthorization;
    std::unique_ptr<CHTTPProxyAuthenticate> m_proxyAuthenticate;
    std::unique_ptr<CHTTPServer> m_server;
    std::unique_ptr<CUserAgent> m_userAgent;
    std::unique_ptr<CHTTPWWWAuthenticate> m_wwwAuthenticate;
    std::unique_ptr<CHTTPHost> m_host;
    std::unique_ptr<CHTTPSetCookie> m_setCookie;
    std::unique_ptr<CHTTPCookie> m_cookie;
    std::unique_ptr<CHTTPTransferEncoding> m_transferEncoding;
    std::unique_ptr<CHTTPConnection> m_connection;
    std::unique_ptr<CContent> m_body;
    std::vector<std::unique_ptr<CHTTPHeader>> m_otherHeaders;

  private:
    // Reads one header value by the dispatch table; the bytes taken, or -1 with the code set.
    int ParseHeaderValue(const std::string& name, const char* text, int length);
    int ParseBody(const char* text, int head, int end);
};
