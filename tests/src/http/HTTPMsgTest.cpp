#include "src/http/HTTPMsg.h"
#include "platform/system/PageRuns.h"
#include "src/http/Content.h"
#include "src/http/headers/HTTPAccept.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

int TextLen(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

TEST(HTTPMsg, ResponseFactoriesUseTheMessageReasonTable)
{
    EXPECT_EQ(CreateResponseMsg(404, nullptr)->m_statusLine.ToString(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(CreateResponseMsg(606, "")->m_statusLine.m_reason, "Not Acceptable");
    EXPECT_EQ(CreateResponseMsg(299, nullptr)->m_statusLine.ToString(), "HTTP/1.1 299");
    EXPECT_EQ(CreateResponseMsg(200, "Fine")->m_statusLine.m_reason, "Fine");
    EXPECT_EQ(CreateStatusMsg(500)->m_statusLine.m_reason, "");
    EXPECT_EQ(CreateStatusLine(504, nullptr)->m_reason, "Server Time-out");
}

TEST(HTTPMsg, RequestLineCases)
{
    struct Case {
        const char* text;
        bool ok;
        int methodId;
        const char* written;
    };
    const Case cases[] = {
        {"get /a HTTP/1.1\r\n", true, 2, "get /a HTTP/1.1"},
        {"Get /a HTTP/1.1\r\n", true, 2, "Get /a HTTP/1.1"},
        {"PATCH /a HTTP/1.1\r\n", true, 9, "PATCH /a HTTP/1.1"},
        {"OPTIONS * HTTP/1.1\r\n", true, 1, "OPTIONS * HTTP/1.1"},
        {"GET  /a HTTP/1.1\r\n", true, 2, "GET /a HTTP/1.1"},
        {"GET /a\r\n", false, 0, nullptr},
        {"GET\r\n", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        CHTTPRequestLine line;
        const int r = line.Parse(c.text, TextLen(c.text));
        EXPECT_EQ(r > 0, c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(line.m_methodId, c.methodId) << c.text;
        EXPECT_EQ(line.ToString(), c.written) << c.text;
        char buffer[64];
        EXPECT_EQ(line.WriteTo(buffer, sizeof(buffer)), static_cast<int>(strlen(c.written)));
        EXPECT_EQ(line.WriteTo(buffer, 4), -1);
    }
}

TEST(HTTPMsg, StatusLineCases)
{
    struct Case {
        const char* text;
        int code; // -1: rejected
        const char* reason;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\n", 200, "OK"},
        {"HTTP/1.1 204\r\n", 204, ""},
        {"HTTP/1.0 404 Not Found Here\r\n", 404, "Not Found Here"},
        {"HTTP/1.1 200 OK", -1, nullptr},
        {"HTTP/1.1 abc OK\r\n", -1, nullptr},
        {"HTTP 200 OK\r\n", -1, nullptr},
    };
    for (const Case& c : cases) {
        CHTTPStatusLine line;
        const int r = line.Parse(c.text, TextLen(c.text));
        if (c.code < 0) {
            EXPECT_EQ(r, -1) << c.text;
            continue;
        }
        EXPECT_EQ(r, TextLen(c.text) - 2) << c.text;
        EXPECT_EQ(line.m_code, c.code) << c.text;
        EXPECT_EQ(line.m_reason, c.reason) << c.text;
    }
}

TEST(HTTPMsg, HeadOfARequestIsWrittenExactly)
{
    CHTTPMsg msg;
    msg.m_isRequest = 1;
    msg.m_requestLine.SetMethod(4);
    const std::string url = "http://files1:8080/up%20load?a=1";
    ASSERT_GT(msg.m_requestLine.m_uri.Parse(url.c_str(), static_cast<int>(url.size())), 0);
    msg.AppendHeader(std::make_unique<CHTTPHost>("files1", 8080));
    auto accept = std::make_unique<CHTTPAccept>();
    accept->AddMediaRange("*", "*");
    msg.AppendHeader(std::move(accept));
    msg.AddHeader("Cookie", "sid=1");
    msg.GetContentType()->m_type = "image";
    msg.GetContentType()->m_subtype = "jpeg";
    msg.SetBody("abc", 3);
    EXPECT_EQ(msg.WriteHead(), "POST http://files1:8080/up%20load?a=1 HTTP/1.1\r\n"
                               "Host: files1:8080\r\n"
                               "Accept: */*\r\n"
                               "Cookie: sid=1\r\n"
                               "Content-Type: image/jpeg\r\n"
                               "Content-Length: 3\r\n"
                               "\r\n");
    CHTTPMsg empty;
    const std::string head = empty.WriteHead();
    EXPECT_EQ(head.substr(head.size() - 21), "Content-Length: 0\r\n\r\n");
}

TEST(HTTPMsg, RangesAreReadAndWritten)
{
    CHTTPMsg msg;
    msg.AddRange({500, -1, 1000});
    const std::string head = msg.WriteHead();
    EXPECT_NE(head.find("Content-Range: bytes 500-999/1000\r\nContent-Length: 500\r\n"), std::string::npos);
    EXPECT_EQ(msg.m_bodyLength, 500u);

    CHTTPMsg parsed;
    EXPECT_EQ(parsed.SetRanges("bytes = 0-99, 200 - 299"), 0);
    ASSERT_EQ(parsed.Ranges().size(), 2u);
    EXPECT_EQ(parsed.Ranges()[1].first, 200);
    EXPECT_EQ(parsed.Ranges()[1].last, 299);
    EXPECT_EQ(parsed.SetRanges("items=0-1"), -1);
    EXPECT_EQ(parsed.SetRanges("bytes=5-"), -1);
    EXPECT_EQ(parsed.SetRanges(""), 0);
}

TEST(HTTPMsg, AssignMakesADeepCopy)
{
    CHTTPMsg a;
    a.m_statusLine.m_code = 201;
    a.AddHeader("x-one", "1");
    a.GetContentType()->m_type = "text";
    a.SetBody("hello", 5);
    a.m_callerInt[2] = 7;
    a.m_tag = "tag";
    a.SetReply(CreateResponseMsg(200, nullptr));
    CHTTPMsg b;
    b.AddHeader("x-old", "0");
    b.Assign(a);
    a.AddHeader("x-two", "2");
    EXPECT_EQ(b.Headers().size(), 1u);
    EXPECT_EQ(b.FindHeader("x-one")->Value(), "1");
    EXPECT_EQ(b.FindHeader("X-ONE"), nullptr);
    std::vector<CHTTPHeader*> found;
    b.FindHeaders("X-ONE", found);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_STREQ(b.GetBody(), "hello");
    EXPECT_EQ(b.m_bodyLength, 5u);
    EXPECT_EQ(b.m_callerInt[2], 7);
    EXPECT_EQ(b.m_tag, "");
    ASSERT_NE(b.GetReply(), nullptr);
    EXPECT_NE(b.GetReply(), a.GetReply());
    EXPECT_EQ(b.FindContentType()->m_type, "text");
    b.RemoveHeaders("x-one");
    EXPECT_TRUE(b.Headers().empty());
}

TEST(Content, SetCopiesAndCompares)
{
    CContent a;
    a.Set("", 0);
    EXPECT_EQ(a.Length(), 0);
    ASSERT_NE(a.Data(), nullptr);
    EXPECT_EQ(a.ToString(), "");
    a.Set("ab\0cd", 5);
    EXPECT_EQ(a.ToString(), "ab");
    CContent b(a);
    EXPECT_FALSE(b.NotEquals(a));
    b.Set("ab\0ce", 5);
    EXPECT_TRUE(b.NotEquals(a));
    b.Clear();
    EXPECT_EQ(b.Length(), 0);
}

} // namespace

namespace
{

// A large body reserved in pages of its own keeps the bytes appended; handed over, it leaves
// the message without a body; grown past its room or copied, it reads the same from ordinary
// storage.
TEST(HTTPMsg, ALargeBodyInPagesReadsAsAppendedWhereverItGoes)
{
    std::string text;
    for (int i = 0; text.size() < (3u << 20); ++i)
        text += std::to_string(i) + ",";
    const std::string tail = "and more";

    CHTTPMsg msg;
    msg.ReserveBodyPages(text.size());
    ASSERT_TRUE(msg.TakesBodyPages());
    msg.AppendBody(text.data(), text.size() / 2);
    msg.AppendBody(text.data() + text.size() / 2, text.size() - text.size() / 2);
    EXPECT_EQ(std::string(msg.GetBody(), msg.GetBodySize()), text);
    EXPECT_EQ(msg.GetBody()[msg.GetBodySize()], '\0');

    CHTTPMsg copy;
    copy.Assign(msg);
    EXPECT_EQ(std::string(copy.GetBody(), copy.GetBodySize()), text);
    EXPECT_FALSE(copy.TakesBodyPages());

    // Past the room the body moves to ordinary storage with every byte.
    CHTTPMsg grown;
    grown.ReserveBodyPages(text.size());
    grown.AppendBody(text.data(), text.size());
    const std::string filler(grown.BodyCapacity() - grown.GetBodySize(), 'f');
    grown.AppendBody(filler.data(), filler.size());
    EXPECT_TRUE(grown.TakesBodyPages()); // the room is full, not passed
    grown.AppendBody(tail.data(), tail.size());
    EXPECT_FALSE(grown.TakesBodyPages());
    EXPECT_EQ(std::string(grown.GetBody(), grown.GetBodySize()), text + filler + tail);

    const CHTTPMsg::BodyPages pages = msg.TakeBodyPages();
    ASSERT_NE(pages.text, nullptr);
    EXPECT_EQ(std::string(pages.text, pages.size), text);
    EXPECT_GE(pages.spanBytes, text.size() + 1);
    EXPECT_FALSE(msg.TakesBodyPages());
    EXPECT_EQ(msg.GetBodySize(), 0u);
    EXPECT_STREQ(msg.GetBody(), "");
    platform::UnmapPages(pages.text, pages.spanBytes);

    // A small body keeps to ordinary storage.
    CHTTPMsg small;
    small.ReserveBodyPages(100);
    EXPECT_FALSE(small.TakesBodyPages());
}

} // namespace
