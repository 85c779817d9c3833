#include "src/http/URI.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

int ParseText(CURI& uri, const std::string& text)
{
    return uri.Parse(text.c_str(), static_cast<int>(text.size()));
}

TEST(URI, ParsesEveryComponentAndWritesItBack)
{
    const std::string text = "http://ann:p%41ss@host:8080/a/./b/../c?x=1&y=%41#frag";
    CURI uri;
    EXPECT_EQ(ParseText(uri, text), static_cast<int>(text.size()));
    EXPECT_EQ(uri.m_scheme, "http");
    EXPECT_EQ(uri.m_user, "ann");
    EXPECT_EQ(uri.m_password, "p%41ss");
    EXPECT_EQ(uri.m_host, "host");
    EXPECT_EQ(uri.m_port, 8080);
    EXPECT_EQ(uri.m_path, "/a/c");
    ASSERT_EQ(uri.m_query.size(), 2u);
    EXPECT_EQ(uri.m_query[1].value, "A");
    EXPECT_EQ(uri.m_fragment, "frag");
    EXPECT_EQ(uri.ToString(), "http://ann:p%41ss@host:8080/a/c?x=1&y=A#frag");
}

TEST(URI, PathNormalisation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/a%41b", "/aAb"},   {"http://h/a/b/../c", "/a/c"}, {"http://h/a/b/..", "/a/b/.."},
        {"http://h/..", "/"},         {"http://h/.", "/"},           {"http://h/../x", "/x"},
        {"http://h/p;x=1", "/p;x=1"},
    };
    for (const auto& [text, path] : cases) {
        CURI uri;
        EXPECT_GT(ParseText(uri, text), 0) << text;
        EXPECT_EQ(uri.m_path, path) << text;
        EXPECT_TRUE(uri.m_params.empty()) << text;
    }
}

TEST(URI, WireFormKeepsEscapesBracketsAndPorts)
{
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        // The decoded path is escaped again, so a blank never reaches the request line.
        {"http://h/a%20b/c", "http://h/a%20b/c"},
        {"http://[::1]:8080/x", "http://[::1]:8080/x"},
        {"http://h:/x", "http://h/x"},
        {"http://h/a?b=c|d", "http://h/a?b=c|d"},
        {"http://h/a?q=a%20b%7e", "http://h/a?q=a%20b%7E"},
        {"sip:user@h1;transport=tcp?subject=x", "sip:user@h1;transport=tcp?subject=x"},
        {"tel:+86-10-1234;ext=5", "tel:"},
    };
    for (const Case& c : cases) {
        CURI uri;
        EXPECT_GT(ParseText(uri, c.text), 0) << c.text;
        EXPECT_EQ(uri.ToString(), c.written) << c.text;
    }
}

TEST(URI, RejectsMalformedInput)
{
    const char* cases[] = {
        "",                // nothing to read
        "http",            // the scheme runs to the end
        "http://",         // "//" at the very end
        "http://a b@h/",   // a blank cannot be in the user, but it ends the look-ahead
        "http://us%zz@h/", // malformed escape in the user
        "http://[::g]/",   // a bracketed host takes only hex digits and ':'
        "http://[::1/",    // no closing bracket
        "http://h/a%4",    // escape cut by the end of the path
        "http://h:65536/", // port beyond 16 bits
        "http://h/?a=%4",  // query escape past the end
    };
    for (const char* text : cases) {
        CURI uri;
        const int r = ParseText(uri, text);
        if (std::strcmp(text, "http://a b@h/") == 0) {
            EXPECT_GT(r, 0) << text;
            EXPECT_EQ(uri.m_host, "a");
        } else {
            EXPECT_LE(r, 0) << text;
        }
    }
}

TEST(URI, ReparseDoesNotGrowTheTail)
{
    CURI uri;
    EXPECT_GT(ParseText(uri, "http://h/a?b=c|d"), 0);
    EXPECT_GT(ParseText(uri, "http://h/a?b=c|d"), 0);
    EXPECT_EQ(uri.m_tail, "|d");
    CURI copy(uri);
    EXPECT_EQ(copy.m_tail, "");
    EXPECT_TRUE(copy.Equals(uri));
}

TEST(URI, SchemelessAndBaseUrl)
{
    CURI noScheme;
    EXPECT_GT(ParseText(noScheme, "abc.def/x"), 0);
    EXPECT_EQ(noScheme.m_scheme, "abc.def");
    EXPECT_EQ(noScheme.m_tail, "x");
    CURI slash;
    EXPECT_GT(ParseText(slash, "//h/p"), 0);
    EXPECT_EQ(slash.ToBaseUrl(), "rtsp://h/p");
    EXPECT_EQ(CURI().ToBaseUrl(), "rtsp");
}

TEST(URI, TelephoneNumbers)
{
    CURI uri;
    EXPECT_EQ(ParseText(uri, "tel:+86-10-1234;ext=5"), 16);
    ASSERT_NE(uri.m_globalNumber, nullptr);
    EXPECT_EQ(uri.m_globalNumber->number, "86-10-1234");
    ASSERT_EQ(uri.m_globalNumber->params.size(), 1u);
    EXPECT_EQ(uri.m_globalNumber->params[0].value, "5");
    CURI plus;
    EXPECT_EQ(ParseText(plus, "tel:+"), 1);
    EXPECT_EQ(plus.m_globalNumber, nullptr);
    CURI empty;
    EXPECT_LE(ParseText(empty, "tel:"), 0);
    CURI local;
    EXPECT_GT(ParseText(local, "tel:1234"), 0);
    ASSERT_NE(local.m_localNumber, nullptr);
    CURI copy(local);
    ASSERT_NE(copy.m_localNumber, nullptr);
    EXPECT_EQ(copy.m_localNumber->number, "1234");
}

TEST(URI, SipEquality)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"SIP:User@HOST", "sip:user@host", true},
        {"sip:a@h;ttl=1", "sip:a@h", false},
        {"sip:a@h;transport=TCP", "sip:a@h;transport=tcp", true},
        {"sip:a@h?x=1", "sip:a@h", false},
        {"http://h/a", "http://H/a", true},
        {"http://h/a", "http://h/A", false},
    };
    for (const Case& c : cases) {
        CURI a;
        CURI b;
        ASSERT_GT(ParseText(a, c.a), 0);
        ASSERT_GT(ParseText(b, c.b), 0);
        EXPECT_EQ(a.Equals(b), c.equal) << c.a << " vs " << c.b;
    }
}

TEST(URI, QueryTreeAndHelpers)
{
    CURI uri;
    ASSERT_GT(ParseText(uri, "http://h/p?a%2Bb=1%2C2&c"), 0);
    CAPPParamItem node;
    QueryToParamItem(uri, &node);
    ASSERT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[0]->name, "a+b");
    EXPECT_EQ(node.children[0]->value, "1,2");
    std::string t = "2025-08-01 10:00:00";
    ToIso8601Time(t);
    EXPECT_EQ(t, "2025-08-01T10:00:00.000+08:00");
    uri.AddParam("k", nullptr, false);
    EXPECT_NE(uri.FindParam("K"), nullptr);
    EXPECT_EQ(uri.FindParam(""), nullptr);
}

} // namespace
