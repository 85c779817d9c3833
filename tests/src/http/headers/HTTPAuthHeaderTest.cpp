#include "src/http/headers/HTTPAuthenticationInfo.h"
#include "src/http/headers/HTTPAuthorization.h"
#include "src/http/headers/HTTPProxyAuthenticate.h"
#include "src/http/headers/HTTPProxyAuthorization.h"
#include "src/http/headers/HTTPWWWAuthenticate.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

int AuthLen(const std::string& text)
{
    return static_cast<int>(text.size());
}

TEST(HTTPAuthHeader, ChallengeReadsQuotedAndUnquotedValues)
{
    const std::string text = "Digest realm=\"a b\", qop=\"auth,auth-int\", algorithm=MD5\r\n";
    CHTTPWWWAuthenticate h;
    EXPECT_EQ(h.Parse(text.data(), AuthLen(text)), AuthLen(text) - 2);
    EXPECT_EQ(h.m_scheme, "Digest");
    EXPECT_EQ(h.m_challenge.realm, "a b");
    EXPECT_EQ(h.m_challenge.qop, "auth,auth-int");
    EXPECT_EQ(h.m_challenge.algorithm, "MD5");
    EXPECT_EQ(h.ToString(), "WWW-Authenticate: Digest realm=\"a b\",qop=\"auth,auth-int\",algorithm=\"MD5\"");

    // A copy takes the parameters but not the scheme.
    CHTTPWWWAuthenticate copy(h);
    EXPECT_TRUE(copy == h);
    EXPECT_EQ(copy.m_scheme, "");
}

TEST(HTTPAuthHeader, ParameterListFailures)
{
    struct Case {
        const char* label;
        std::string text;
        int result;
    };
    const Case cases[] = {
        {"scheme alone", "Digest\r\n", -1},
        {"trailing comma", "Digest realm=\"r\",\r\n", -1},
        {"missing =", "Digest realm \"r\"\r\n", -1},
        {"open quote", "Digest realm=\"r\r\n", -1},
        {"unquoted value at the text end", "Digest algorithm=MD5", -1},
        {"scheme at the text end", "Digest", -1},
        {"leading blank dropped", "Digest realm=\" r \"\r\n", 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CHTTPWWWAuthenticate h;
        EXPECT_EQ(h.Parse(c.text.data(), AuthLen(c.text)), c.result);
    }
    CHTTPWWWAuthenticate h;
    const std::string text = "Digest realm=\" r \", Realm=\"x\"\r\n";
    ASSERT_GT(h.Parse(text.data(), AuthLen(text)), 0);
    EXPECT_EQ(h.m_challenge.realm, "r ");
}

TEST(HTTPAuthHeader, ChallengeWritesOnlyItsSetFields)
{
    CHTTPWWWAuthenticate h;
    EXPECT_EQ(h.ToString(), "WWW-Authenticate: Digest ");
    h.m_challenge.algorithm = "MD5";
    EXPECT_EQ(h.ToString(), "WWW-Authenticate: Digest algorithm=\"MD5\"");
    h.m_challenge.algorithm.clear();
    h.m_challenge.domain = "/d";
    EXPECT_EQ(h.ToString(), "WWW-Authenticate: Digest domain=\"/d\"");
}

TEST(HTTPAuthHeader, ProxyChallengeNeedsQuotesAndKeepsLastExtension)
{
    CHTTPProxyAuthenticate h;
    const std::string unquoted = "Digest algorithm=MD5\r\n";
    EXPECT_EQ(h.Parse(unquoted.data(), AuthLen(unquoted)), -1);
    const std::string text = "Digest realm=\"r\", foo=\"1\", bar=\"2\"\r\n";
    EXPECT_EQ(h.Parse(text.data(), AuthLen(text)), AuthLen(text) - 2);
    EXPECT_EQ(h.m_challenge.realm, "r");
    EXPECT_EQ(h.m_extensionName, "bar");
    EXPECT_EQ(h.m_extensionValue, "2");
    EXPECT_EQ(h.ToString(), "Proxy-Authenticate: Digest realm=\"r\",bar=\"2\"");
    EXPECT_TRUE(CHTTPProxyAuthenticate(h) == h);
}

TEST(HTTPAuthHeader, ProxyCredentialsRoundTrip)
{
    CHTTPProxyAuthorization h;
    const std::string text = "Digest username=\"u\", uri=\"/x\", nc=\"1\", response=\"abc\"\r\n";
    ASSERT_EQ(h.Parse(text.data(), AuthLen(text)), AuthLen(text) - 2);
    EXPECT_EQ(h.ToString(),
              "Proxy-Authorization: Digest username=\"u\",uri=\"/x\",nc=\"1\",response=\"abc\"");
    CHTTPProxyAuthorization copy(h);
    EXPECT_TRUE(copy == h);
    const std::string comma = "Digest,username=\"u\"\r\n";
    // The scheme stops at ',', which then begins an unknown name.
    EXPECT_EQ(h.Parse(comma.data(), AuthLen(comma)), AuthLen(comma) - 2);
    EXPECT_EQ(h.m_username, "");
}

TEST(HTTPAuthHeader, AuthenticationInfoQuotesEverythingOnOutput)
{
    CHTTPAuthenticationInfo h;
    const std::string text = "qop=auth, nc=0000000a\r\n";
    ASSERT_EQ(h.Parse(text.data(), AuthLen(text)), AuthLen(text) - 2);
    EXPECT_EQ(h.m_qop, "auth");
    EXPECT_EQ(h.m_nc, "0000000a");
    h.m_nextnonce = "n2";
    EXPECT_EQ(h.ToString(), "Authentication-Info: nextnonce=\"n2\",qop=\"auth\",nc=\"0000000a\"");
    EXPECT_TRUE(CHTTPAuthenticationInfo(h) == h);
}

TEST(HTTPAuthHeader, AuthorizationBasicAndDigest)
{
    CHTTPAuthorization basic;
    const std::string b = "Basic dTpw\r\n";
    EXPECT_EQ(basic.Parse(b.data(), AuthLen(b)), 10);
    EXPECT_EQ(basic.m_scheme, "Basic");
    EXPECT_EQ(basic.m_credentials, "dTpw");
    EXPECT_TRUE(basic.Params().empty());
    EXPECT_EQ(basic.ToString(), "Authorization: Basic dTpw");
    CHTTPAuthorization basicCopy;
    basicCopy = basic;
    EXPECT_EQ(basicCopy.ToString(), "Authorization: Basic dTpw");

    CHTTPAuthorization digest;
    const std::string d = "Digest username=\"u\", uri=\"/x\", qop=auth, nc=1\r\n";
    EXPECT_EQ(digest.Parse(d.data(), AuthLen(d)), AuthLen(d) - 2);
    ASSERT_EQ(digest.Params().size(), 4u);
    EXPECT_TRUE(digest.Params()[0].quoted);
    EXPECT_FALSE(digest.Params()[2].quoted);
    EXPECT_EQ(digest.ToString(), "Authorization: Digest username=\"u\",uri=\"/x\",qop=auth,nc=1");

    CHTTPAuthorization bare;
    EXPECT_EQ(bare.Parse("Digest\r\n", 8), 6);
    EXPECT_TRUE(bare.Params().empty());
    EXPECT_EQ(bare.Parse("Digest", 6), 6);

    CHTTPAuthorization emptyQop;
    emptyQop.AddParam("username", "u", true);
    emptyQop.AddParam("qop", "", false);
    emptyQop.AddParam("nc", "0", false);
    EXPECT_EQ(emptyQop.ToString(), "Authorization: Digest username=\"u\",nc=0");

    CHTTPAuthorization open;
    const std::string o = "Digest username=\"u\r\n";
    EXPECT_EQ(open.Parse(o.data(), AuthLen(o)), -1);
}

} // namespace
