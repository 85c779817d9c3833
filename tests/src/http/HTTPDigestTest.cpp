#include "src/http/HTTPDigest.h"
#include "src/http/HTTPAuthState.h"
#include "src/http/HTTPMsg.h"
#include "src/http/headers/HTTPAuthenticationInfo.h"
#include "src/http/headers/HTTPAuthorization.h"
#include "src/http/headers/HTTPWWWAuthenticate.h"
#include "tests/support/ChallengeServer.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstring>
#include <string>

namespace
{

// MD5 as libcrypto computes it, for checking ours.
std::string Md5Hex(const std::string& text)
{
    return ChallengeServer::Md5Hex(text);
}

std::string Md5Raw(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

const std::string kOrigin = "http://h.example:80";

TEST(HTTPDigest, HexFormIsLowerCaseWithTerminator)
{
    unsigned char digest[16];
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(i);
    digest[15] = 0xab;
    char out[34];
    out[33] = 'x';
    DigestToHex(digest, out);
    EXPECT_STREQ(out, "000102030405060708090a0b0c0d0eab");
    EXPECT_EQ(out[33], 'x');
}

TEST(HTTPDigest, HA1AndResponseMatchAnIndependentMd5)
{
    char ha1[33];
    DigestHA1("", "u", "r", "p", "n", "c", ha1);
    EXPECT_EQ(std::string(ha1), Md5Hex("u:r:p"));
    DigestHA1("MD5-SESS", "u", "r", "p", "n", "c", ha1);
    EXPECT_EQ(std::string(ha1), Md5Hex(Md5Raw("u:r:p") + ":n:c"));

    const std::string h = Md5Hex("u:r:p");
    char response[33];
    DigestResponse(h.c_str(), "n", "1", "c", "", "GET", "/x", "", response);
    EXPECT_EQ(std::string(response), Md5Hex(h + ":n:" + Md5Hex("GET:/x")));
    DigestResponse(h.c_str(), "n", "0", "c", "auth", "GET", "/x", "", response);
    EXPECT_EQ(std::string(response), Md5Hex(h + ":n:0:c:auth:" + Md5Hex("GET:/x")));
    char padded[33];
    DigestResponse(h.c_str(), "n", "00000000", "c", "auth", "GET", "/x", "", padded);
    EXPECT_STRNE(response, padded);
    const std::string body = Md5Hex("payload");
    DigestResponse(h.c_str(), "n", "0", "c", "auth-int", "POST", "/x", body.c_str(), response);
    EXPECT_EQ(std::string(response), Md5Hex(h + ":n:0:c:auth-int:" + Md5Hex("POST:/x:" + body)));
}

void MakeRequest(CHTTPMsg& request, const char* body = "")
{
    request.m_isRequest = 1;
    request.m_requestLine.SetMethod(4);
    const std::string url = "http://h.example/x";
    EXPECT_GT(request.m_requestLine.m_uri.Parse(url.c_str(), static_cast<int>(url.size())), 0);
    if (*body != '\0')
        request.SetBody(body, std::strlen(body));
}

void Challenge(CHTTPAuthState& state, const std::string& value)
{
    CHTTPWWWAuthenticate challenge;
    const std::string line = value + "\r\n";
    ASSERT_GT(challenge.Parse(line.c_str(), static_cast<int>(line.size())), 0);
    state.TakeChallenge(challenge, kOrigin);
}

std::string AuthorizationLine(const CHTTPMsg& request)
{
    std::string line;
    for (const auto& h : request.Headers()) {
        if (h->Name() == "authorization")
            line = h->ToString();
    }
    return line;
}

TEST(HTTPDigest, QopChoiceAndWhatThePeerSees)
{
    struct Case {
        const char* qop;
        const char* chosen; // nullptr: no header
    };
    const Case cases[] = {
        {"auth-int,auth", "auth"}, {"auth-int", "auth-int"}, {"AUTH", nullptr}, {"auth ", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qop);
        CHTTPAuthState state;
        state.SetCredentials("u", "p", true);
        Challenge(state,
                  std::string("Digest realm=\"r\", nonce=\"n\", opaque=\"o\", algorithm=\"MD5\", qop=\"") +
                      c.qop + "\"");
        ASSERT_TRUE(state.CanAuthorize(kOrigin));
        EXPECT_FALSE(state.CanAuthorize("http://other:80"));
        CHTTPMsg request;
        MakeRequest(request, "payload");
        state.AddAuthorization(request);
        EXPECT_EQ(state.NonceCount(), 1);
        const std::string line = AuthorizationLine(request);
        if (c.chosen == nullptr) {
            EXPECT_EQ(line, "");
            continue;
        }
        const auto* header = dynamic_cast<const CHTTPAuthorization*>(request.FindHeader("authorization"));
        ASSERT_NE(header, nullptr);
        const std::string cnonce = header->GetParam("cnonce");
        ASSERT_EQ(cnonce.size(), 32u);
        const std::string ha1 = Md5Hex("u:r:" + Md5Hex("p"));
        std::string a2 = "POST:http://h.example/x";
        if (std::string(c.chosen) == "auth-int")
            a2 += ":" + Md5Hex("payload");
        const std::string response = Md5Hex(ha1 + ":n:0:" + cnonce + ":" + c.chosen + ":" + Md5Hex(a2));
        EXPECT_EQ(line, "Authorization: Digest opaque=\"o\",algorithm=\"MD5\",username=\"u\",qop=" +
                            std::string(c.chosen) + ",nonce=\"n\",realm=\"r\",response=\"" + response +
                            "\",uri=\"http://h.example/x\",cnonce=\"" + cnonce + "\",nc=0");
    }
}

TEST(HTTPDigest, NonceCountGrowsAndClientNoncesDiffer)
{
    CHTTPAuthState state;
    state.SetCredentials("u", "p", true);
    Challenge(state, "Digest realm=\"r\", nonce=\"n\", qop=\"auth\"");
    CHTTPMsg first;
    MakeRequest(first);
    state.AddAuthorization(first);
    Challenge(state, "Digest realm=\"r\", nonce=\"n\", qop=\"auth\"");
    CHTTPMsg second;
    MakeRequest(second);
    state.AddAuthorization(second);
    const std::string a = AuthorizationLine(first);
    const std::string b = AuthorizationLine(second);
    EXPECT_NE(a.find(",nc=0"), std::string::npos);
    EXPECT_NE(b.find(",nc=1"), std::string::npos);
    EXPECT_NE(a.substr(a.find("cnonce")), b.substr(b.find("cnonce")));
}

TEST(HTTPDigest, BasicOtherSchemesAndNonceFromInfo)
{
    CHTTPAuthState basic;
    basic.SetCredentials("u", "p", true);
    Challenge(basic, "Basic realm=\"r\"");
    EXPECT_TRUE(basic.CanAuthorize(kOrigin)) << "Basic has no nonce";
    CHTTPMsg request;
    MakeRequest(request);
    basic.AddAuthorization(request);
    EXPECT_EQ(AuthorizationLine(request), "Authorization: Basic dTpw");

    CHTTPAuthState other;
    other.SetCredentials("u", "p", true);
    Challenge(other, "Negotiate realm=\"r\", nonce=\"n\"");
    CHTTPMsg none;
    MakeRequest(none);
    other.AddAuthorization(none);
    EXPECT_EQ(AuthorizationLine(none), "");

    CHTTPAuthState info;
    info.SetCredentials("u", "p", false);
    CHTTPAuthenticationInfo parsed;
    const std::string text = "nextnonce=\"m\"\r\n";
    ASSERT_GT(parsed.Parse(text.c_str(), static_cast<int>(text.size())), 0);
    info.TakeAuthenticationInfo(parsed, kOrigin);
    CHTTPMsg plain;
    MakeRequest(plain);
    info.AddAuthorization(plain);
    const std::string ha1 = Md5Hex("u::p");
    EXPECT_EQ(AuthorizationLine(plain), "Authorization: Digest username=\"u\",nonce=\"m\",response=\"" +
                                            Md5Hex(ha1 + ":m:" + Md5Hex("POST:http://h.example/x")) +
                                            "\",uri=\"http://h.example/x\"");
}

} // namespace
