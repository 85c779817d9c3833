#include "src/http/HTTPMessage.h"
#include "src/http/Content.h"
#include "src/http/HTTPStartLine.h"
#include "src/http/headers/HTTPAccept.h"
#include "src/http/headers/HTTPAcceptLanguage.h"
#include "src/http/headers/HTTPAllow.h"
#include "src/http/headers/HTTPAuthorization.h"
#include "src/http/headers/HTTPContentEncoding.h"
#include "src/http/headers/HTTPContentLength.h"
#include "src/http/headers/HTTPCookie.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/http/headers/HTTPHost.h"
#include "src/http/headers/HTTPSetCookie.h"
#include "src/http/headers/HTTPTransferEncoding.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{

int MessageLen(const std::string& text)
{
    return static_cast<int>(text.size());
}

std::string BodyOf(const CHTTPMessage& m)
{
    return m.m_body ? std::string(m.m_body->Data(), static_cast<size_t>(m.m_body->Length())) : std::string();
}

// Messages whose written form is their own text: every typed header kind, HTTP and SIP.
TEST(HTTPMessage, MessagesReadAndWriteBackUnchanged)
{
    const std::string cases[] = {
        "HTTP/1.1 200 OK\r\n"
        "WWW-Authenticate: Digest realm=\"r\",qop=\"auth\",nonce=\"n\"\r\n"
        "Set-Cookie: id=7;path=/\r\n"
        "Cache-Control: max-age=5\r\n"
        "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
        "Location: http://h.example/x\r\n"
        "MIME-Version: 1.0\r\n"
        "Authentication-Info: nextnonce=\"m\"\r\n"
        "Server: srv/2 (x)\r\n"
        "Connection: close\r\n"
        "X-Trace: 1\r\n"
        "Content-Type: text/plain\r\n"
        "Content-Length: 5\r\n\r\nhello",
        "GET http://h.example/a HTTP/1.1\r\n"
        "Authorization: Digest username=\"u\",uri=\"/a\"\r\n"
        "Proxy-Authorization: Digest username=\"p\"\r\n"
        "Proxy-Authenticate: Digest realm=\"q\"\r\n"
        "Host: h.example\r\n"
        "Transfer-Encoding: chunked\r\n"
        "Cookie: a=1;b=2\r\n"
        "User-Agent: agent/1\r\n"
        "Allow: GET,HEAD\r\n"
        "From: me@h.example\r\n"
        "Accept: a/b,c/d\r\n"
        "Content-Length: 0\r\n\r\n",
        "INVITE sip:bob@b.example SIP/2.0\r\nFrom: alice@a.example\r\nContent-Length: 0\r\n\r\n",
        "SIP/2.0 180 Ringing\r\nServer: pbx\r\nContent-Length: 0\r\n\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        CHTTPMessage m;
        ASSERT_EQ(m.Parse(text.data(), MessageLen(text)), MessageLen(text)) << m.m_parseError;
        EXPECT_EQ(m.ToString(), text);
        CHTTPMessage copy(m);
        CHTTPMessage again;
        const std::string written = copy.ToString();
        EXPECT_EQ(again.Parse(written.data(), MessageLen(written)), MessageLen(written));
    }
}

TEST(HTTPMessage, BodyIsTakenOnlyWhenItsLengthIsThere)
{
    const std::string whole = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    CHTTPMessage m;
    EXPECT_EQ(m.Parse(whole.data(), MessageLen(whole)), MessageLen(whole));
    EXPECT_EQ(BodyOf(m), "hello");
    const std::string cut = whole.substr(0, whole.size() - 1);
    EXPECT_EQ(m.Parse(cut.data(), MessageLen(cut)), MessageLen(cut) - 4);
    EXPECT_FALSE(m.m_body);
    const std::string rest = "HTTP/1.1 200 OK\r\nContent-Length: 4294967295\r\n\r\nabc";
    EXPECT_EQ(m.Parse(rest.data(), MessageLen(rest)), MessageLen(rest));
    EXPECT_EQ(BodyOf(m), "abc");
    const std::string bare = "HTTP/1.1 204 No Content\r\n\r\n";
    EXPECT_EQ(m.Parse(bare.data(), MessageLen(bare)), MessageLen(bare));
    EXPECT_EQ(m.ToString(), "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
}

TEST(HTTPMessage, BinaryBodiesAreNotCutAtZeroBytes)
{
    const std::string body("a\0b\0c", 5);
    const std::string text = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n" + body;
    CHTTPMessage m;
    ASSERT_EQ(m.Parse(text.data(), MessageLen(text)), MessageLen(text));
    EXPECT_EQ(BodyOf(m), body);
    EXPECT_EQ(m.ToString(), text);
}

TEST(HTTPMessage, ListsSinglesAndOtherHeaders)
{
    const std::string text = "POST /x HTTP/1.1\r\nAllow: GET, HEAD\r\nHost: a\r\nHost: b:81\r\n"
                             "Accept-Language: en, zh\r\nHost : x\r\nX-Trace: 1;p=2\r\n\r\n";
    CHTTPMessage m;
    ASSERT_EQ(m.Parse(text.data(), MessageLen(text)), MessageLen(text));
    ASSERT_EQ(m.m_allow.size(), 2u);
    EXPECT_EQ(m.m_allow[1]->m_method, "HEAD");
    EXPECT_EQ(m.m_host->m_host, "b");
    EXPECT_EQ(m.m_acceptLanguage.size(), 2u);
    ASSERT_EQ(m.m_otherHeaders.size(), 2u);
    EXPECT_EQ(m.m_otherHeaders[0]->Name(), "Host ");
    const std::string out = m.ToString();
    EXPECT_NE(out.find("Allow: GET,HEAD\r\n"), std::string::npos);
    EXPECT_EQ(out.find("Accept-Language"), std::string::npos);
    EXPECT_NE(out.find("X-Trace: 1;p=2\r\n"), std::string::npos);
}

TEST(HTTPMessage, CopyLeavesOutCookiesAndTransferCoding)
{
    const std::string text = "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nCookie: b=2\r\n"
                             "Transfer-Encoding: chunked\r\nAuthorization: Basic dTpw\r\n\r\n";
    CHTTPMessage m;
    ASSERT_EQ(m.Parse(text.data(), MessageLen(text)), MessageLen(text));
    CHTTPMessage copy(m);
    EXPECT_FALSE(copy.m_setCookie);
    EXPECT_FALSE(copy.m_cookie);
    EXPECT_FALSE(copy.m_transferEncoding);
    ASSERT_TRUE(copy.m_authorization);
    EXPECT_EQ(copy.m_authorization->m_credentials, "dTpw");
}

TEST(HTTPMessage, ErrorCodes)
{
    struct Case {
        std::string text;
        int code;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK", 3},
        {"HTTP/1.1 200 OK\r\n", -1},
        {"HTTP/x 200 OK\r\n\r\n", 3},
        {"GET\r\n\r\n", 2},
        {"HTTP/1.1 200 OK\r\nHost", -1},
        {"HTTP/1.1 200 OK\r\nHost x\r\n\r\n", -1},
        {"HTTP/1.1 200 OK\r\nHost: a\r\n", -1},
        {"HTTP/1.1 200 OK\r\nHost: a b\r\n\r\n", 1},
        {"HTTP/1.1 200 OK\r\nContent-Transfer-Encoding: x\r\n\r\n", 1},
        {"HTTP/1.1 200 OK\r\nDate: Sun, 00 Nov 1994 08:49:37 GMT\r\n\r\n", 8},
        {"HTTP/1.1 200 OK\r\nLocation: \r\n\r\n", 15},
        {"HTTP/1.1 200 OK\r\nAccept-Encoding: gzip;x=1\r\n\r\n", 22},
        {"HTTP/1.1 200 OK\r\nAccept-Language: en;x=1\r\n\r\n", 23},
        {"HTTP/1.1 200 OK\r\nServer: (a\r\n\r\n", 65},
        {"HTTP/1.1 200 OK\r\nFrom: a", 68},
        {"HTTP/1.1 200 OK\r\nAuthentication-Info: qop\r\n\r\n", 73},
        {"HTTP/1.1 200 OK\r\nAuthorization: Digest a=\"b\r\n\r\n", 74},
        {"HTTP/1.1 200 OK\r\nProxy-Authenticate: Digest a=b\r\n\r\n", 75},
        {"HTTP/1.1 200 OK\r\nProxy-Authorization: Digest a=b\r\n\r\n", 76},
        {"HTTP/1.1 200 OK\r\nWWW-Authenticate: Digest\r\n\r\n", 77},
        {"HTTP/1.1 200 OK\r\nCache-Control: a=\"b\r\n\r\n", 79},
        {"HTTP/1.1 200 OK\r\nCookie: a=\"b\r\n\r\n", 80},
        {"HTTP/1.1 200 OK\r\nSet-Cookie: a=\"b\r\n\r\n", 81},
        {"HTTP/1.1 200 OK\r\nX-A: v;p=\"q\r\n\r\n", 200},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 3\r\n\r\nabc", 500},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CHTTPMessage m;
        EXPECT_EQ(m.Parse(c.text.data(), MessageLen(c.text)), -1);
        EXPECT_EQ(m.m_parseError, c.code);
    }
}

std::string ReadBodyFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PlainBody()
{
    std::string body;
    for (int i = 0; i < 50; ++i)
        body += "hello gzip body\n";
    for (int i = 0; i < 256; ++i)
        body.push_back(static_cast<char>(i));
    return body;
}

TEST(HTTPMessage, GzipBodyOfAnotherWriterIsInflated)
{
    // Made by python3's gzip module.
    const std::string packed = ReadBodyFile(std::string(TAVO_FIXTURES_DIR) + "message_body.gz");
    ASSERT_FALSE(packed.empty());
    const std::string text =
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) +
        "\r\n\r\n" + packed;
    CHTTPMessage m;
    ASSERT_EQ(m.Parse(text.data(), MessageLen(text)), MessageLen(text)) << m.m_parseError;
    EXPECT_EQ(BodyOf(m), PlainBody());
}

TEST(HTTPMessage, OurGzipBodyIsReadByZlibsGzipReader)
{
    CHTTPMessage m;
    m.m_statusLine = std::make_unique<CHTTPStatusLine>();
    m.m_statusLine->m_code = 200;
    m.m_contentEncoding = std::make_unique<CHTTPContentEncoding>();
    m.m_contentEncoding->m_coding = "gzip";
    const std::string plain = PlainBody();
    m.GetContent()->Set(plain.data(), MessageLen(plain));
    const std::string text = m.ToString();
    const size_t blank = text.find("\r\n\r\n");
    ASSERT_NE(blank, std::string::npos);
    const std::string packed = text.substr(blank + 4);
    EXPECT_NE(text.find("Content-Length: " + std::to_string(packed.size()) + "\r\n"), std::string::npos);

    TempDir dir;
    const std::string path = dir.File("/body.gz");
    std::ofstream(path, std::ios::binary).write(packed.data(), static_cast<std::streamsize>(packed.size()));
    gzFile file = gzopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string inflated(plain.size() + 16, '\0');
    const int n = gzread(file, inflated.data(), static_cast<unsigned>(inflated.size()));
    gzclose(file);
    inflated.resize(n > 0 ? static_cast<size_t>(n) : 0);
    EXPECT_EQ(inflated, plain);

    CHTTPMessage again;
    ASSERT_EQ(again.Parse(text.data(), MessageLen(text)), MessageLen(text));
    EXPECT_EQ(BodyOf(again), plain);
}

TEST(HTTPMessage, InflatedBodyBeyondTheCapIsRefused)
{
    const std::string big(CHTTPMessage::kMaxInflated + 1, 'x');
    uLongf size = compressBound(static_cast<uLong>(big.size()));
    std::string packed(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                       reinterpret_cast<const Bytef*>(big.data()), static_cast<uLong>(big.size())),
              Z_OK);
    packed.resize(size);
    const std::string text =
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) +
        "\r\n\r\n" + packed;
    CHTTPMessage m;
    EXPECT_EQ(m.Parse(text.data(), MessageLen(text)), -1);
    EXPECT_EQ(m.m_parseError, 501);
    // zlib data just inside the cap is read as well.
    const std::string fits(CHTTPMessage::kMaxInflated, 'y');
    size = compressBound(static_cast<uLong>(fits.size()));
    packed.assign(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                       reinterpret_cast<const Bytef*>(fits.data()), static_cast<uLong>(fits.size())),
              Z_OK);
    packed.resize(size);
    const std::string ok =
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) +
        "\r\n\r\n" + packed;
    EXPECT_EQ(m.Parse(ok.data(), MessageLen(ok)), MessageLen(ok));
    EXPECT_EQ(BodyOf(m), fits);
}

} // namespace
