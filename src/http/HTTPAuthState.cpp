/*
 * Turns the last challenge of a server into the authorization header of later requests. Replies
 * feed the nonce, realm and other challenge values in, and the requesting side asks CanAuthorize
 * before it calls AddAuthorization, which reads them to build the header. Every public method
 * takes the lock once and calls no other locking method, since the mutex is not recursive.
 */
#include "src/http/HTTPAuthState.h"

#include "platform/system/SysTime.h"
#include "src/crypto/Base64.h"
#include "src/crypto/MD5.h"
#include "src/crypto/MD5Builder.h"
#include "src/crypto/OsRandom.h"
#include "src/http/HTTPDigest.h"
#include "src/http/HTTPMsg.h"
#include "src/http/headers/HTTPAuthenticationInfo.h"
#include "src/http/headers/HTTPAuthorization.h"
#include "src/http/headers/HTTPWWWAuthenticate.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <strings.h>

namespace
{

std::string Md5HexOf(const std::string& text)
{
    CMD5Builder builder;
    builder.Append(text);
    return builder.HexDigest();
}

// The client nonce: the hashed text of the time and a random number, which now comes from the
// operating system so that a peer cannot foresee it.
std::string MakeClientNonce()
{
    unsigned char bytes[4];
    FillOsRandom(bytes, sizeof bytes);
    // The mask clears the top bit, so the number is never negative: the bytes ff 00 00 01 give
    // 0x7f000001, which is 2130706433.
    const int random =
        static_cast<int>(((bytes[0] & 0x7fu) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]);
    const auto seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetWallClockTime()));
    char text[48];
    std::snprintf(text, sizeof text, "%ld,%d", static_cast<long>(seconds), random);
    return Md5HexOf(text);
}

// The first "auth" among the offered values, else "auth-int" when offered; pieces compare whole.
std::string ChooseQop(const std::string& offered)
{
    std::string chosen;
    size_t start = 0;
    for (;;) {
        const size_t comma = offered.find(',', start);
        const std::string piece =
            offered.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (piece == "auth")
            return piece;
        // "auth-int" is only remembered here, because a later "auth" still wins: "auth-int,auth"
        // gives "auth".
        if (piece == "auth-int")
            chosen = piece;
        if (comma == std::string::npos)
            return chosen;
        start = comma + 1;
    }
}

} // namespace

void CHTTPAuthState::SetCredentials(const std::string& username, const std::string& password,
                                    bool hashPassword)
{
    std::lock_guard guard(m_lock);
    m_username = username;
    m_password = password;
    m_hashPassword = hashPassword;
}

// Scheme, realm, algorithm and origin stay. A Digest state therefore cannot authorize again until
// a new nonce arrives, while a Basic one still can.
void CHTTPAuthState::ForgetReplyValues()
{
    std::lock_guard guard(m_lock);
    m_opaque.clear();
    m_nonce.clear();
    m_qop.clear();
}

// The values are replaced together under one lock, so that no request is signed with the nonce of
// one challenge and the realm of another.
void CHTTPAuthState::TakeChallenge(const CHTTPWWWAuthenticate& challenge, const std::string& origin)
{
    std::lock_guard guard(m_lock);
    m_origin = origin;
    m_nonce = challenge.m_challenge.nonce;
    m_realm = challenge.m_challenge.realm;
    m_scheme = challenge.m_scheme;
    m_opaque = challenge.m_challenge.opaque;
    m_qop = challenge.m_challenge.qop;
    m_algorithm = challenge.m_challenge.algorithm;
}

void CHTTPAuthState::TakeAuthenticationInfo(const CHTTPAuthenticationInfo& info, const std::string& origin)
{
    std::lock_guard guard(m_lock);
    // With no challenge taken yet, the first origin that sends this header becomes the one the
    // state belongs to; after that, values from other origins are ignored.
    if (m_origin.empty())
        m_origin = origin;
    if (origin != m_origin)
        return;
    m_nonce = info.m_nextnonce;
    m_qop = info.m_qop;
}

bool CHTTPAuthState::CanAuthorize(const std::string& origin) const
{
    std::lock_guard guard(m_lock);
    return !m_username.empty() && origin == m_origin && (!m_nonce.empty() || m_scheme == "Basic");
}

// Returns a copy, since the member may change as soon as the lock is released.
std::string CHTTPAuthState::Nonce() const
{
    std::lock_guard guard(m_lock);
    return m_nonce;
}

std::string CHTTPAuthState::Scheme() const
{
    std::lock_guard guard(m_lock);
    return m_scheme;
}

int CHTTPAuthState::NonceCount() const
{
    std::lock_guard guard(m_lock);
    return m_nonceCount;
}

void CHTTPAuthState::AddAuthorization(CHTTPMsg& request)
{
    std::lock_guard guard(m_lock);
    if (m_scheme == "Basic") {
        auto header = std::make_unique<CHTTPAuthorization>();
        header->SetName("authorization");
        header->m_scheme = "Basic";
        header->m_credentials = Base64Encode(m_username + ":" + m_password);
        request.AppendHeader(std::move(header));
        return;
    }
    // An empty scheme passes and is answered as Digest; the header then keeps the scheme it was
    // constructed with.
    if (!m_scheme.empty() && strcasecmp(m_scheme.c_str(), "Digest") != 0)
        return;
    const std::string method = request.m_requestLine.m_method;
    const std::string uri = request.m_requestLine.m_uri.ToString();
    // With m_hashPassword set, the digest is computed over the MD5 text of the password. The Basic
    // branch above sends the password as it was stored.
    const std::string password = m_hashPassword ? Md5HexOf(m_password) : m_password;
    std::string cnonce;
    std::string nc;
    // A challenge without qop is answered without a client nonce or count, and the count does not
    // advance.
    if (!m_qop.empty()) {
        cnonce = MakeClientNonce();
        char count[16];
        std::snprintf(count, sizeof count, "%x", static_cast<unsigned>(m_nonceCount));
        nc = count;
        ++m_nonceCount;
        // The choice replaces the offered list, so later requests under the same challenge start
        // from the single value.
        m_qop = ChooseQop(m_qop);
        if (m_qop.empty())
            return;
    }
    // "auth-int" covers the body the request really carries.
    char entity[33] = {};
    // For any other qop the entity digest stays empty; a filled one is 32 hex digits and the
    // closing 0.
    if (strcasecmp(m_qop.c_str(), "auth-int") == 0) {
        unsigned char digest[16];
        Md5Raw(reinterpret_cast<const unsigned char*>(request.GetBody()),
               static_cast<unsigned int>(request.GetBodySize()), digest);
        DigestToHex(digest, entity);
    }
    char ha1[33];
    DigestHA1(m_algorithm.c_str(), m_username.c_str(), m_realm.c_str(), password.c_str(), m_nonce.c_str(),
              cnonce.c_str(), ha1);
    char response[33];
    DigestResponse(ha1, m_nonce.c_str(), nc.c_str(), cnonce.c_str(), m_qop.c_str(), method.c_str(),
                   uri.c_str(), entity, response);
    // A request that already carries credentials, such as one sent again after a new challenge,
    // must not end up with two of these headers.
    request.RemoveHeaders("authorization");
    auto header = std::make_unique<CHTTPAuthorization>();
    header->SetName("authorization");
    if (!m_scheme.empty())
        header->m_scheme = m_scheme;
    if (!m_opaque.empty())
        header->AddParam("opaque", m_opaque, true);
    if (!m_algorithm.empty())
        header->AddParam("algorithm", m_algorithm, true);
    header->AddParam("username", m_username, true);
    header->AddParam("qop", m_qop, false);
    header->AddParam("nonce", m_nonce, true);
    header->AddParam("realm", m_realm, true);
    header->AddParam("response", response, true);
    header->AddParam("uri", uri, true);
    header->AddParam("cnonce", cnonce, true);
    header->AddParam("nc", nc, false);
    request.AppendHeader(std::move(header));
}
