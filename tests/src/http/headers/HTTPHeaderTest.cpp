#include "src/http/headers/HTTPHeader.h"
#include "src/http/headers/HTTPAccept.h"
#include "src/http/headers/HTTPContentEncoding.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPGrammar.h"
#include "src/http/headers/HTTPHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

int Len(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

TEST(HTTPHeader, GenericParseSplitsValueAndParamsAndStopsAtLineEnd)
{
    CHTTPHeader h;
    const char* text = "text/plain; charset=UTF-8\r\n";
    EXPECT_EQ(h.Parse(text, Len(text)), Len(text) - 2);
    EXPECT_EQ(h.Value(), "text/plain");
    ASSERT_EQ(h.Params().size(), 1u);
    EXPECT_EQ(h.Params()[0].name, "charset");
    EXPECT_EQ(h.Params()[0].value, "UTF-8");
    EXPECT_FALSE(h.Params()[0].quoted);
}

TEST(HTTPHeader, GenericParseKeepsInnerAndTrailingBlanks)
{
    CHTTPHeader h;
    const char* text = " a b ;x\r\n";
    EXPECT_GT(h.Parse(text, Len(text)), 0);
    EXPECT_EQ(h.Value(), "a b ");
    EXPECT_EQ(h.GetParam("X"), "");
    EXPECT_TRUE(h.HasParam("x"));
}

TEST(HTTPHeader, ParamListEdgeCases)
{
    struct Case {
        const char* text;
        int result;
        size_t count;
        const char* firstValue;
        bool quoted;
    };
    const Case cases[] = {
        {";name", 5, 1, "", false},
        {"; =v", 4, 0, nullptr, false},
        {";a=\"x\\\"y\";b=2", 13, 2, "x\\\"y", true},
        {";a=\"open", -1, 0, nullptr, false},
        {"no params", 0, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        CHTTPHeader h;
        EXPECT_EQ(h.ParseParams(c.text, Len(c.text)), c.result) << c.text;
        if (c.result < 0)
            continue;
        ASSERT_EQ(h.Params().size(), c.count) << c.text;
        if (c.firstValue != nullptr) {
            EXPECT_EQ(h.Params()[0].value, c.firstValue) << c.text;
            EXPECT_EQ(h.Params()[0].quoted, c.quoted) << c.text;
        }
    }
}

TEST(HTTPHeader, ParamsTextWritesQuotedAndEmptyValues)
{
    CHTTPHeader h;
    EXPECT_FALSE(h.AddParam("", "v", false));
    h.AddParam("a", "1", false);
    h.AddParam("b", "", false);
    h.AddParam("c", "x y", true);
    EXPECT_EQ(h.ParamsText(), ";a=1;b;c=\"x y\"");
    h.SetName("X");
    h.SetValue("v");
    EXPECT_EQ(h.ToString(), "X: v;a=1;b;c=\"x y\"");
    EXPECT_TRUE(h.SetParam("A", "2"));
    EXPECT_FALSE(h.SetParam("zz", "2"));
    h.SetQ("0.5");
    h.SetQ("0.7");
    EXPECT_EQ(h.GetParam("q"), "0.7");
}

TEST(HTTPHeader, ParseQ)
{
    CHTTPHeader h;
    EXPECT_EQ(h.ParseQ("q=0.5", 5), 5);
    EXPECT_EQ(h.GetParam("q"), "0.5");
    CHTTPHeader none;
    EXPECT_EQ(none.ParseQ("q=x", 3), 2);
    EXPECT_FALSE(none.HasParam("q"));
    EXPECT_EQ(none.ParseQ("x=1", 3), -1);
}

TEST(HTTPHeader, CopyFromKeepsOldParamsInFront)
{
    CHTTPHeader a;
    a.AddParam("old", "1", false);
    CHTTPHeader b;
    b.SetName("N");
    b.SetValue("V");
    b.AddParam("new", "2", true);
    a.CopyFrom(b);
    a.CopyFrom(a);
    EXPECT_EQ(a.ToString(), "N: V;old=1;new=\"2\"");
}

TEST(HTTPGrammar, MethodAndReasonTables)
{
    EXPECT_EQ(GetMethodId("post"), 4);
    EXPECT_EQ(GetMethodId("PATCH"), 9);
    EXPECT_EQ(GetMethodId(nullptr), 9);
    EXPECT_EQ(GetMethodId(""), 0);
    EXPECT_STREQ(GetMethodName(9), "UNKNOWN");
    EXPECT_EQ(FindMethodName(9), nullptr);
    EXPECT_STREQ(GetReasonPhrase(415), "Unsupported Media Type");
    EXPECT_EQ(GetReasonPhrase(418), nullptr);
    EXPECT_TRUE(IsTextChar(' '));
    EXPECT_FALSE(IsTextChar('\x7f'));
    EXPECT_FALSE(IsTextChar('\x80'));
}

TEST(HTTPHost, WritesPortOnlyWhenSet)
{
    EXPECT_EQ(CHTTPHost("files1", 8080).ToString(), "Host: files1:8080");
    EXPECT_EQ(CHTTPHost("files1", 0).ToString(), "Host: files1");
    CHTTPHost h;
    EXPECT_EQ(h.Parse("[::1]:81\r\n", 10), 8);
    EXPECT_TRUE(h.m_ipv6);
    EXPECT_EQ(h.m_host, "::1");
    EXPECT_EQ(h.m_port, 81);
    EXPECT_EQ(h.ToString(), "Host: [::1]:81");
    EXPECT_EQ(h.Parse("h:70000\r\n", 9), -1);
}

TEST(HTTPAccept, ParsesAndWritesRanges)
{
    CHTTPAccept any;
    any.AddMediaRange("*", "*");
    EXPECT_EQ(any.ToString(), "Accept: */*");
    EXPECT_NE(any.FindMediaRange("*", "*"), nullptr);

    struct Case {
        const char* text;
        int length; // -1: the whole text
        int result;
        const char* value;
    };
    const Case cases[] = {
        {"text/html;q=0.9, */*\r\n", -1, 20, "text/html"},
        {"text/html,*/*\r\n", -1, 13, "text/html,*/*"},
        {"text/html, */*\r\n", -1, 14, "text/html,/*/*"},
        {"text/html,oops", -1, -1, nullptr},
    };
    for (const Case& c : cases) {
        CHTTPAccept a;
        const int n = a.Parse(c.text, c.length < 0 ? Len(c.text) : c.length);
        EXPECT_EQ(n, c.result) << c.text;
        if (c.value != nullptr) {
            EXPECT_EQ(a.GetValue(), c.value) << c.text;
        }
    }
    CHTTPAccept q;
    ASSERT_GT(q.Parse("text/html;q=0.9, */*\r\n", 22), 0);
    ASSERT_EQ(q.Ranges().size(), 1u);
    EXPECT_EQ(q.Ranges()[0]->m_params[0].value, "0.9, */*");
    CHTTPAccept copy(q);
    EXPECT_EQ(copy.GetValue(), "text/html");
}

TEST(HTTPContentType, ParseCases)
{
    CHTTPContentType t;
    const char* json = "application/json;charset=UTF-8\r\n";
    EXPECT_EQ(t.Parse(json, Len(json)), Len(json) - 2);
    EXPECT_EQ(t.m_type, "application");
    EXPECT_EQ(t.m_subtype, "json");
    EXPECT_EQ(t.GetParam("charset"), "UTF-8");
    EXPECT_EQ(t.ToString(), "Content-Type: application/json;charset=UTF-8");
    EXPECT_EQ(t.GetValue(), ";charset=UTF-8");

    CHTTPContentType only;
    EXPECT_EQ(only.Parse("text", 4), 4);
    EXPECT_EQ(only.m_subtype, "");
    CHTTPContentType bad;
    EXPECT_EQ(bad.Parse("text;x\r\n", 8), -1);
    CHTTPContentType blank;
    EXPECT_GT(blank.Parse("text /html\r\n", 12), 0);
    EXPECT_EQ(blank.m_type, "text ");
    CHTTPContentType copy(t);
    EXPECT_EQ(copy.ToString(), t.ToString());
}

TEST(HTTPContentEncoding, TakesWholeRestOfLine)
{
    CHTTPContentEncoding e;
    EXPECT_EQ(e.Parse("gzip\r\n", 6), 4);
    EXPECT_EQ(e.m_coding, "gzip");
    EXPECT_EQ(e.Parse("gzip, deflate\r\n", 15), 13);
    EXPECT_EQ(e.ToString(), "Content-Encoding: gzip, deflate");
    EXPECT_EQ(e.GetValue(), "gzip, deflate");
}

} // namespace
