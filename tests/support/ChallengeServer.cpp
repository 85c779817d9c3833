/*
 * Plays the server side of HTTP authentication and works out each expected credential from its
 * options. The responder installed by the constructor hands a request to Answer, which splits the
 * request line, runs Check and then returns either a Challenge or a reply chosen by path. The
 * current nonce links the steps: a Digest challenge announces it, Check demands it back, and
 * Answer replaces it once a Digest request is accepted. Answer holds the mutex meanwhile, so the
 * private helpers it calls must not lock it again.
 */
#include "tests/support/ChallengeServer.h"

#include <openssl/evp.h>

#include <map>
#include <strings.h>

namespace
{

// The high half comes first and a byte always gives two digits, so 0x0f becomes "0f". The digits
// must stay lower case, because hex digests are hashed again as text and compared byte for byte.
std::string HexOf(const unsigned char* bytes, unsigned length)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 15]);
    }
    return out;
}

std::string Md5Raw(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    // Built with the length, since a raw digest may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

// name=value and name="value" pairs separated by commas.
std::map<std::string, std::string> ReadParams(const std::string& text)
{
    std::map<std::string, std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ','))
            ++pos;
        const size_t eq = text.find('=', pos);
        if (eq == std::string::npos)
            break;
        const std::string name = text.substr(pos, eq - pos);
        pos = eq + 1;
        std::string value;
        if (pos < text.size() && text[pos] == '"') {
            const size_t close = text.find('"', pos + 1);
            // Without a closing quote, close is npos and the count exceeds what is left, so substr
            // takes the rest of the text. A comma between quotes stays in the value.
            value = text.substr(pos + 1, close - pos - 1);
            pos = close == std::string::npos ? text.size() : close + 1;
        } else {
            const size_t comma = text.find(',', pos);
            value = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            pos = comma == std::string::npos ? text.size() : comma;
        }
        out[name] = value;
    }
    return out;
}

std::string Base64Of(const std::string& bytes)
{
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends: 11 bytes need 16 + 1. The returned count leaves the NUL out, so
    // resize drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace

std::string ChallengeServer::Md5Hex(const std::string& text)
{
    const std::string raw = Md5Raw(text);
    return HexOf(reinterpret_cast<const unsigned char*>(raw.data()), static_cast<unsigned>(raw.size()));
}

ChallengeServer::ChallengeServer(ChallengeOptions options) : m_options(std::move(options))
{
    m_nonce = NextNonce();
    m_server.SetResponder(
        [this](const HttpRecorded& request) { return std::optional<HttpReply>(Answer(request)); });
}

void ChallengeServer::SetAwayUrl(const std::string& url)
{
    std::lock_guard guard(m_mutex);
    m_awayUrl = url;
}

std::vector<std::string> ChallengeServer::Refusals() const
{
    std::lock_guard guard(m_mutex);
    return m_refusals;
}

std::string ChallengeServer::NextNonce()
{
    // Counting up gives a repeatable series: the first nonce is the digest of "nonce-1".
    return Md5Hex("nonce-" + std::to_string(++m_nonceSerial));
}

HttpReply ChallengeServer::Challenge()
{
    ++m_challenges;
    // Renewed before the header is built, so the client sees the new nonce; credentials made for
    // an earlier challenge are then refused as stale.
    if (m_options.newNonceEachChallenge)
        m_nonce = NextNonce();
    if (m_options.scheme == ChallengeOptions::Scheme::Basic)
        return HttpReply::Sized(401, "", "WWW-Authenticate: Basic realm=\"" + m_options.realm + "\"\r\n");
    std::string value = "Digest realm=\"" + m_options.realm + "\", nonce=\"" + m_nonce + "\"";
    if (!m_options.qop.empty())
        value += ", qop=\"" + m_options.qop + "\"";
    if (!m_options.opaque.empty())
        value += ", opaque=\"" + m_options.opaque + "\"";
    if (!m_options.algorithm.empty())
        value += ", algorithm=" + m_options.algorithm;
    return HttpReply::Sized(401, "", "WWW-Authenticate: " + value + "\r\n");
}

std::string ChallengeServer::Check(const std::string& method, const std::string& target,
                                   const std::string& authorization, const std::string& body)
{
    if (authorization.empty())
        return "no credentials";
    if (m_options.scheme == ChallengeOptions::Scheme::Basic) {
        const std::string expected = "Basic " + Base64Of(m_options.username + ":" + m_options.password);
        return authorization == expected ? std::string() : "basic mismatch: " + authorization;
    }
    if (authorization.rfind("Digest ", 0) != 0)
        return "not digest: " + authorization;
    // Not const, because operator[] adds an empty value for a field that was not sent: a missing
    // opaque passes when none was offered, while a missing nonce is refused.
    auto p = ReadParams(authorization.substr(7));
    if (p["username"] != m_options.username || p["realm"] != m_options.realm)
        return "user or realm";
    if (p["nonce"] != m_nonce)
        return "stale nonce";
    if (p["uri"] != target)
        return "uri " + p["uri"] + " for " + target;
    if (p["opaque"] != m_options.opaque)
        return "opaque";
    const std::string password = m_options.passwordHashed ? Md5Hex(m_options.password) : m_options.password;
    std::string ha1 = Md5Hex(m_options.username + ":" + m_options.realm + ":" + password);
    // The session form hashes the inner digest as its raw bytes, not as hex, and ties in nonce and
    // cnonce.
    if (strcasecmp(m_options.algorithm.c_str(), "md5-sess") == 0)
        ha1 = Md5Hex(Md5Raw(m_options.username + ":" + m_options.realm + ":" + password) + ":" + p["nonce"] +
                     ":" + p["cnonce"]);
    const std::string qop = p["qop"];
    std::string a2 = method + ":" + target;
    if (qop == "auth-int")
        a2 += ":" + Md5Hex(body);
    const std::string ha2 = Md5Hex(a2);
    std::string expected;
    // An answer without qop is checked in the older form when the options offer none; ignoring an
    // offered qop is a refusal.
    if (qop.empty()) {
        if (!m_options.qop.empty())
            return "qop missing";
        expected = Md5Hex(ha1 + ":" + p["nonce"] + ":" + ha2);
    } else {
        if (m_options.qop.find(qop) == std::string::npos || p["cnonce"].size() != 32 || p["nc"].empty())
            return "qop, cnonce or nc";
        expected = Md5Hex(ha1 + ":" + p["nonce"] + ":" + p["nc"] + ":" + p["cnonce"] + ":" + qop + ":" + ha2);
    }
    return p["response"] == expected ? std::string() : "response";
}

HttpReply ChallengeServer::Answer(const HttpRecorded& request)
{
    const size_t sp1 = request.head.find(' ');
    const size_t sp2 = request.head.find(' ', sp1 + 1);
    const std::string method = request.head.substr(0, sp1);
    const std::string target = request.head.substr(sp1 + 1, sp2 - sp1 - 1);
    // An absolute target loses its scheme and host here, and one with no slash after the host
    // means "/". Check still gets the full target, which the uri field must equal.
    const size_t scheme = target.find("://");
    const size_t pathStart = scheme == std::string::npos ? 0 : target.find('/', scheme + 3);
    const std::string path = pathStart == std::string::npos ? "/" : target.substr(pathStart);

    std::lock_guard guard(m_mutex);
    // These two paths come before the credentials check, so they touch neither the counters nor
    // the nonce.
    if (path == "/silent")
        return HttpReply::Silent();
    if (path == "/cut")
        return HttpReply::Raw("HTTP/1.1 200 OK\r\n").CutAfter(0);
    std::string extra;
    if (m_options.scheme != ChallengeOptions::Scheme::None) {
        const std::string refusal =
            m_options.refuseEverything ? std::string("refusing")
                                       : Check(method, target, request.Header("Authorization"), request.body);
        // A request without any credentials is recorded as well, as "no credentials".
        if (!refusal.empty()) {
            m_refusals.push_back(refusal);
            return Challenge();
        }
        ++m_accepted;
        if (m_options.sendNextNonce) {
            m_nonce = NextNonce();
            extra = "Authentication-Info: nextnonce=\"" + m_nonce + "\", qop=\"" + m_options.qop + "\"\r\n";
        } else if (m_options.scheme == ChallengeOptions::Scheme::Digest) {
            // Without a next nonce the agent forgets the old one; a new challenge brings another.
            m_nonce = NextNonce();
        }
    }
    // "/hop/2" leads to "/hop/1" and then "/hop/0", which falls through to the 200 below. When a
    // scheme is set, each step has its credentials checked anew. What follows the prefix must
    // start with a number, or std::stoi throws.
    if (path.rfind("/hop/", 0) == 0) {
        const int left = std::stoi(path.substr(5));
        if (left > 0)
            return HttpReply::Sized(302, "", extra + "Location: /hop/" + std::to_string(left - 1) + "\r\n");
    }
    if (path == "/away")
        return HttpReply::Sized(302, "", extra + "Location: " + m_awayUrl + "\r\n");
    return HttpReply::Sized(200, "ok:" + path, extra);
}
