#pragma once
// A loopback HTTP peer that asks for Basic or Digest credentials and checks each Authorization
// it receives with its own MD5 (libcrypto), the way a server of the agent would. Paths:
// "/hop/N" redirects (relative Location) N times, "/away" redirects to another origin,
// "/silent" never answers, "/cut" closes the connection unanswered; any other path answers 200.

#include "tests/support/HttpTestServer.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct ChallengeOptions {
    enum class Scheme { None, Basic, Digest };
    Scheme scheme = Scheme::Digest;
    std::string qop;       // offered qop list, empty for the RFC 2069 form
    std::string algorithm; // "", "MD5" or "md5-sess"; written unquoted and last, as servers do
    std::string opaque;
    bool newNonceEachChallenge = false;
    bool sendNextNonce = false;    // accepted replies carry Authentication-Info with a new nonce
    bool refuseEverything = false; // every request gets a challenge
    std::string realm = "tavo";
    std::string username = "user";
    std::string password = "secret";
    bool passwordHashed = true; // the password's hex MD5 stands in for it, as the agent's default
};

class ChallengeServer
{
  public:
    explicit ChallengeServer(ChallengeOptions options);

    [[nodiscard]] uint16_t Port() const { return m_server.Port(); }
    [[nodiscard]] std::string Url(const std::string& path) const { return m_server.Url(path); }
    void SetAwayUrl(const std::string& url);
    [[nodiscard]] std::vector<HttpRecorded> Requests() const { return m_server.Requests(); }
    [[nodiscard]] int Challenges() const { return m_challenges; }
    [[nodiscard]] int Accepted() const { return m_accepted; }
    // Why each presented Authorization was refused.
    [[nodiscard]] std::vector<std::string> Refusals() const;

    // The hex MD5 of text, computed by libcrypto.
    [[nodiscard]] static std::string Md5Hex(const std::string& text);

  private:
    HttpReply Answer(const HttpRecorded& request);
    HttpReply Challenge();
    // Empty when the Authorization is right, else the reason.
    std::string Check(const std::string& method, const std::string& target, const std::string& authorization,
                      const std::string& body);
    std::string NextNonce();

    ChallengeOptions m_options;
    HttpTestServer m_server;
    mutable std::mutex m_mutex;
    std::string m_nonce;
    std::string m_awayUrl;
    int m_nonceSerial = 0;
    std::vector<std::string> m_refusals;
    std::atomic<int> m_challenges{0};
    std::atomic<int> m_accepted{0};
};
