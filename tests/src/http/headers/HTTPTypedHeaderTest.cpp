#include "src/http/HTTPStartLine.h"
#include "src/http/headers/HTTPAcceptCharset.h"
#include "src/http/headers/HTTPAcceptEncoding.h"
#include "src/http/headers/HTTPAcceptLanguage.h"
#include "src/http/headers/HTTPAcceptRange.h"
#include "src/http/headers/HTTPAge.h"
#include "src/http/headers/HTTPAllow.h"
#include "src/http/headers/HTTPCacheControl.h"
#include "src/http/headers/HTTPConnection.h"
#include "src/http/headers/HTTPContentBase.h"
#include "src/http/headers/HTTPContentLanguage.h"
#include "src/http/headers/HTTPContentLength.h"
#include "src/http/headers/HTTPContentMD5.h"
#include "src/http/headers/HTTPContentRange.h"
#include "src/http/headers/HTTPCookie.h"
#include "src/http/headers/HTTPDate.h"
#include "src/http/headers/HTTPETag.h"
#include "src/http/headers/HTTPExpect.h"
#include "src/http/headers/HTTPFrom.h"
#include "src/http/headers/HTTPLocation.h"
#include "src/http/headers/HTTPMIMEVersion.h"
#include "src/http/headers/HTTPServer.h"
#include "src/http/headers/HTTPSetCookie.h"
#include "src/http/headers/HTTPTextField.h"
#include "src/http/headers/HTTPTransferEncoding.h"
#include "src/http/headers/UserAgent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

int HeaderLen(const std::string& text)
{
    return static_cast<int>(text.size());
}

// One header class given a value: the result of Parse and the line ToString writes back.
struct HeaderCase {
    const char* label;
    std::function<std::unique_ptr<CHTTPHeader>()> make;
    std::string value;
    int result;
    const char* line; // nullptr: not checked (failed parse)
};

template <class T> std::function<std::unique_ptr<CHTTPHeader>()> Make()
{
    return [] { return std::make_unique<T>(); };
}

template <size_t N> void CheckHeaderCases(const HeaderCase (&cases)[N])
{
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto header = c.make();
        EXPECT_EQ(header->Parse(c.value.data(), HeaderLen(c.value)), c.result);
        if (c.line != nullptr) {
            EXPECT_EQ(header->ToString(), c.line);
        }
    }
}

TEST(HTTPTypedHeader, SingleValueHeadersParseAndWriteBack)
{
    const HeaderCase cases[] = {
        {"charset with weight", Make<CHTTPAcceptCharset>(), "utf-8;q=0.7\r\n", 11,
         "Accept-Charset: utf-8;q=0.7"},
        {"charset other param", Make<CHTTPAcceptCharset>(), "utf-8;level=1\r\n", -1, nullptr},
        {"charset ';' at end", Make<CHTTPAcceptCharset>(), "utf-8;", -1, nullptr},
        {"charset list is one text", Make<CHTTPAcceptCharset>(), "iso-8859-5, unicode-1-1\r\n", 23,
         "Accept-Charset: iso-8859-5, unicode-1-1"},
        {"encoding", Make<CHTTPAcceptEncoding>(), "gzip;q=1.0\r\n", 10, "Accept-Encoding: gzip;q=1.0"},
        {"language weight", Make<CHTTPAcceptLanguage>(), "zh-CN;q=0.8\r\n", 11,
         "Accept-Language: zh-CN;q=0.8"},
        {"language underscore ends", Make<CHTTPAcceptLanguage>(), "en_US\r\n", 2, "Accept-Language: en"},
        {"ranges", Make<CHTTPAcceptRange>(), "bytes\r\n", 5, "Accept-Ranges: bytes"},
        {"age", Make<CHTTPAge>(), "3600\r\n", 4, "Age: 3600"},
        {"allow first only", Make<CHTTPAllow>(), "GET, HEAD\r\n", 3, "Allow: GET"},
        {"connection whole line", Make<CHTTPConnection>(), "keep-alive, Upgrade\r\n", 19,
         "Connection: keep-alive, Upgrade"},
        {"transfer coding", Make<CHTTPTransferEncoding>(), "chunked\r\n", 7, "Transfer-Encoding: chunked"},
        {"length", Make<CHTTPContentLength>(), "1234\r\n", 4, "Content-Length: 1234"},
        {"length leading blank", Make<CHTTPContentLength>(), " 12\r\n", 0, "Content-Length: 0"},
        {"length saturates", Make<CHTTPContentLength>(), "99999999999\r\n", 11, "Content-Length: 4294967295"},
        {"mime", Make<CHTTPMIMEVersion>(), "1.0\r\n", 3, "MIME-Version: 1.0"},
        {"from", Make<CHTTPFrom>(), " a b@c.d\r\n", 8, "From: a b@c.d"},
        {"from without line end", Make<CHTTPFrom>(), "a@b", -1, nullptr},
        {"agent drops blanks", Make<CUserAgent>(), "agent/5.0 (OS 10.0; x)\r\n", 22,
         "User-Agent: agent/5.0(OS10.0;x)"},
        {"server one product", Make<CHTTPServer>(), "srv/2.4 (Unix)\r\n", 14, "Server: srv/2.4 (Unix)"},
        {"server comment first", Make<CHTTPServer>(), "(internal) srv\r\n", 14, "Server: (internal) srv"},
        {"server nested comment", Make<CHTTPServer>(), "(a (b) c)\r\n", 9, "Server: (a (b) c)"},
        {"server open comment", Make<CHTTPServer>(), "(internal\r\n", -1, nullptr},
        {"server comment at end", Make<CHTTPServer>(), "(internal", -1, nullptr},
        {"server stray byte ends", Make<CHTTPServer>(),
         "a\x01"
         "b\r\n",
         1, "Server: a"},
        {"language tag", Make<CHTTPContentLanguage>(), "en-US-x\r\n", 7, "Content-Language: en-US-x"},
        {"language tag comma ends", Make<CHTTPContentLanguage>(), "de, en\r\n", 2, "Content-Language: de"},
        {"location", Make<CHTTPLocation>(), "http://h.example:8080/a/b?x=1\r\n", 29,
         "Location: http://h.example:8080/a/b?x=1"},
        {"location empty", Make<CHTTPLocation>(), "\r\n", -1, nullptr},
        {"content base", Make<CHTTPContentBase>(), "http://h.example/\r\n", 17,
         "Content-Base: http://h.example/"},
    };
    CheckHeaderCases(cases);
}

TEST(HTTPTypedHeader, StructuredHeadersParseAndWriteBack)
{
    const HeaderCase cases[] = {
        {"date rfc1123", Make<CHTTPDate>(), "Sun, 06 Nov 1994 08:49:37 GMT\r\n", 29,
         "Date: Sun, 06 Nov 1994 08:49:37 GMT"},
        {"date rfc850", Make<CHTTPDate>(), "Sunday, 06-Nov-94 08:49:37 GMT\r\n", 30,
         "Date: Sunday, 06-Nov-94 08:49:37 GMT"},
        {"date asctime", Make<CHTTPDate>(), "Sun Nov  6 08:49:37 1994\r\n", 24,
         "Date: Sun Nov  6 08:49:37 1994"},
        {"date day zero", Make<CHTTPDate>(), "Sun, 00 Nov 1994 08:49:37 GMT\r\n", -1, nullptr},
        {"date no blank after seconds", Make<CHTTPDate>(), "Sun, 06 Nov 1994 8:49:37GMT\r\n", -1, nullptr},
        {"date cut in the zone", Make<CHTTPDate>(), "Sun, 06 Nov 1994 08:49:37 GM", -1, nullptr},
        {"date cut in a word", Make<CHTTPDate>(), "Sunday", -1, nullptr},
        {"cache max-age", Make<CHTTPCacheControl>(), "max-age=3600\r\n", 12, "Cache-Control: max-age=3600"},
        {"cache bare at line end", Make<CHTTPCacheControl>(), "no-cache\r\n", 8, "Cache-Control: "},
        {"cache bare at length end", Make<CHTTPCacheControl>(), "no-cache", 8, "Cache-Control: no-cache"},
        {"cache quoted", Make<CHTTPCacheControl>(), "private=\"a, b\"\r\n", 14,
         "Cache-Control: private=\"a, b\""},
        {"cache open quote", Make<CHTTPCacheControl>(), "private=\"a\r\n", -1, nullptr},
        {"cookie pairs at ';'", Make<CHTTPCookie>(), "a=1; b=2\r\n", 8, "Cookie: a=1;b=2"},
        {"cookie pairs at ','", Make<CHTTPCookie>(), "a=1,b=\"x y\"\r\n", 11, "Cookie: a=1;b=\"x y\""},
        {"cookie open quote", Make<CHTTPCookie>(), "a=\"x\r\n", -1, nullptr},
        {"set-cookie", Make<CHTTPSetCookie>(), "id=7; path=/\r\n", 12, "Set-Cookie: id=7;path=/"},
        {"range", Make<CHTTPContentRange>(), "bytes 0-99/1000\r\n", 15, "Content-Range: bytes 0-99/1000"},
        {"range unknown", Make<CHTTPContentRange>(), "bytes */1000\r\n", 12, "Content-Range: bytes */1000"},
        {"length unknown", Make<CHTTPContentRange>(), "bytes 0-99/*\r\n", 12, "Content-Range: bytes 0-99/*"},
        {"range ends in digits", Make<CHTTPContentRange>(), "bytes 0-99/1000", -1, nullptr},
        {"range without unit", Make<CHTTPContentRange>(), "0-99/1000\r\n", -1, nullptr},
        {"range without slash", Make<CHTTPContentRange>(), "bytes 0-99 1000\r\n", -1, nullptr},
        {"expect", Make<CHTTPExpect>(), "100-continue\r\n", 12, "Expect: 100-continue"},
        {"expect value params", Make<CHTTPExpect>(), "a=\"b c\";x=1\r\n", 11, "Expect: a=\"b c\";x=1"},
    };
    CheckHeaderCases(cases);
}

TEST(HTTPTypedHeader, DateFieldsOfTheThreeForms)
{
    struct Case {
        const char* text;
        int form, weekday, day, month, year;
    };
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT\r\n", 1, 6, 6, 10, 1994},
        {"Sunday, 06-Nov-94 08:49:37 GMT\r\n", 2, 6, 6, 10, 94},
        {"Sun Nov  6 08:49:37 1994\r\n", 3, 6, 6, 10, 1994},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CHTTPDate date;
        ASSERT_GT(date.Parse(c.text, HeaderLen(c.text)), 0);
        EXPECT_EQ(date.m_form, c.form);
        EXPECT_EQ(date.m_weekday, c.weekday);
        EXPECT_EQ(date.m_day, c.day);
        EXPECT_EQ(date.m_month, c.month);
        EXPECT_EQ(date.m_year, c.year);
        EXPECT_EQ(date.m_hour, 8);
        EXPECT_EQ(date.m_minute, 49);
        EXPECT_EQ(date.m_second, 37);
        // Every form reads back what it writes.
        CHTTPDate again;
        const std::string written = date.GetValue() + "\r\n";
        ASSERT_GT(again.Parse(written.data(), HeaderLen(written)), 0) << written;
        EXPECT_EQ(again.GetValue(), date.GetValue());
    }
}

TEST(HTTPTypedHeader, RepeatedLinesAppendOrStartAfresh)
{
    CHTTPAcceptLanguage language;
    ASSERT_EQ(language.Parse("en", 2), 2);
    ASSERT_EQ(language.Parse("-GB", 3), 3);
    EXPECT_EQ(language.m_range, "en-GB");

    CHTTPCookie cookie;
    ASSERT_GT(cookie.Parse("a=1\r\n", 5), 0);
    ASSERT_GT(cookie.Parse("b=2\r\n", 5), 0);
    EXPECT_EQ(cookie.GetValue(), "a=1;b=2");

    CHTTPServer server;
    ASSERT_GT(server.Parse("x\r\n", 3), 0);
    ASSERT_GT(server.Parse("y\r\n", 3), 0);
    EXPECT_EQ(server.ToString(), "Server: y");
}

TEST(HTTPTypedHeader, CopiesKeepWhatEachClassCopies)
{
    CHTTPAcceptCharset charset("utf-8", "0.5");
    EXPECT_EQ(CHTTPAcceptCharset(charset).ToString(), "Accept-Charset: utf-8;q=0.5");
    CHTTPAcceptEncoding encoding;
    encoding.Set("gzip", "");
    EXPECT_EQ(CHTTPAcceptEncoding(encoding).ToString(), "Accept-Encoding: gzip");

    CHTTPCacheControl cache;
    cache.AddDirective("max-age", "5", false);
    EXPECT_FALSE(cache.AddDirective("", "x", false));
    CHTTPCacheControl copy(cache);
    EXPECT_TRUE(copy.HasDirective("MAX-AGE"));
    EXPECT_EQ(copy.GetDirective("Max-Age"), "5");
    EXPECT_FALSE(copy.HasDirective(""));

    CHTTPCookie a;
    ASSERT_GT(a.Parse("x=1\r\n", 5), 0);
    CHTTPCookie b;
    ASSERT_GT(b.Parse("y=2\r\n", 5), 0);
    b = a;
    EXPECT_EQ(b.GetValue(), "y=2;x=1");

    CHTTPLocation location;
    ASSERT_GT(location.Parse("http://h/a\r\n", 12), 0);
    CHTTPLocation same(location);
    EXPECT_TRUE(same == location);
    EXPECT_EQ(CUserAgent("x"), CUserAgent("x"));
}

TEST(HTTPTypedHeader, EntityTagDigestAndText)
{
    CHTTPETag tag;
    EXPECT_EQ(tag.Parse("W/\"abc\"\r\n", 9), 7);
    EXPECT_TRUE(tag.m_weak);
    EXPECT_EQ(tag.m_tag, "abc");
    EXPECT_EQ(tag.Parse("\"open", 5), -1);

    CHTTPContentMD5 md5;
    EXPECT_EQ(md5.Parse("Q2hl+/c=\r\n", 10), 8);
    EXPECT_EQ(md5.m_digest, "Q2hl+/c=");

    CHTTPTextField field;
    EXPECT_EQ(field.Parse("any text\r\n", 10), 8);
    EXPECT_EQ(field.m_text, "any text");

    CHTTPContentRange r1;
    CHTTPContentRange r2;
    ASSERT_GT(r1.Parse("bytes 1-2/3\r\n", 13), 0);
    r2 = r1;
    EXPECT_TRUE(r1 == r2);
}

} // namespace

namespace
{

// Two objects read from the same text compare equal, from texts that differ in one field they
// do not, and != says the opposite of == every time.
template <class T> void ExpectEquality(const char* label, const std::string& a, const std::string& b)
{
    SCOPED_TRACE(label);
    T first, same, other;
    ASSERT_GT(first.Parse(a.data(), HeaderLen(a)), 0);
    ASSERT_GT(same.Parse(a.data(), HeaderLen(a)), 0);
    ASSERT_GT(other.Parse(b.data(), HeaderLen(b)), 0);
    EXPECT_TRUE(first == same);
    EXPECT_FALSE(first != same);
    EXPECT_TRUE(first == first);
    EXPECT_FALSE(first == other);
    EXPECT_TRUE(first != other);
    const T copy(first);
    EXPECT_TRUE(copy == first);
}

} // namespace

TEST(HTTPTypedHeader, HeadersAndStartLinesCompareByWhatTheyHold)
{
    ExpectEquality<CHTTPServer>("server", "srv/2.4 (Unix)\r\n", "srv/2.4 (Linux)\r\n");
    ExpectEquality<CHTTPDate>("date", "Sun, 06 Nov 1994 08:49:37 GMT\r\n",
                              "Sun, 06 Nov 1994 08:49:38 GMT\r\n");
    ExpectEquality<CHTTPCacheControl>("cache", "max-age=3600\r\n", "max-age=60\r\n");
    ExpectEquality<CHTTPCookie>("cookie", "a=1; b=2\r\n", "a=1; b=3\r\n");
    ExpectEquality<CHTTPSetCookie>("set-cookie", "id=7; path=/\r\n", "id=8; path=/\r\n");
    ExpectEquality<CHTTPExpect>("expect", "100-continue\r\n", "102-continue\r\n");
    ExpectEquality<CHTTPETag>("etag weak", "W/\"abc\"", "\"abc\"");
    ExpectEquality<CHTTPContentMD5>("digest", "Q2hlY2s=", "Q2hlY2t=");
    ExpectEquality<CHTTPTextField>("text", "hello", "hellp");
    ExpectEquality<CHTTPConnection>("connection", "keep-alive\r\n", "close\r\n");
    ExpectEquality<CHTTPAllow>("allow", "GET\r\n", "PUT\r\n");
    ExpectEquality<CHTTPAge>("age", "3600\r\n", "3601\r\n");
    ExpectEquality<CHTTPContentRange>("range", "bytes 0-99/1000\r\n", "bytes 0-99/*\r\n");
    ExpectEquality<CHTTPLocation>("location", "http://h.example/a\r\n", "http://h.example/b\r\n");
    ExpectEquality<CUserAgent>("agent", "agent/5.0\r\n", "agent/5.1\r\n");
    ExpectEquality<CHTTPRequestLine>("request line", "GET http://h.example/a HTTP/1.1\r\n",
                                     "PUT http://h.example/a HTTP/1.1\r\n");
    ExpectEquality<CHTTPStatusLine>("status line", "HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 Fine\r\n");
    // A cookie and a set-cookie of the same pairs are different headers.
    CHTTPCookie cookie;
    CHTTPSetCookie setCookie;
    const std::string pairs = "a=1\r\n";
    ASSERT_GT(cookie.Parse(pairs.data(), HeaderLen(pairs)), 0);
    ASSERT_GT(setCookie.Parse(pairs.data(), HeaderLen(pairs)), 0);
    EXPECT_FALSE(cookie == setCookie);
}
