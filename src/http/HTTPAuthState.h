#pragma once

#include <mutex>
#include <string>

class CHTTPAuthenticationInfo;
class CHTTPMsg;
class CHTTPWWWAuthenticate;

// What a user agent knows for answering authentication challenges: the user's credentials and
// the last challenge. The work thread writes it from replies while the thread that queues a
// request reads it, so every member goes through one lock.
class CHTTPAuthState
{
  public:
    void SetCredentials(const std::string& username, const std::string& password, bool hashPassword);
    // A reply arrived: the one-time values of the last one no longer hold.
    void ForgetReplyValues();
    // origin is the scheme, host and port of the request that was answered: credentials are
    // given only to requests for that origin.
    void TakeChallenge(const CHTTPWWWAuthenticate& challenge, const std::string& origin);
    void TakeAuthenticationInfo(const CHTTPAuthenticationInfo& info, const std::string& origin);

    // A user name is known and the last challenge of origin can be answered: a nonce is known,
    // or the scheme is Basic, which has none.
    [[nodiscard]] bool CanAuthorize(const std::string& origin) const;
    [[nodiscard]] std::string Nonce() const;
    [[nodiscard]] std::string Scheme() const;
    [[nodiscard]] int NonceCount() const;

    // Adds Basic or Digest credentials for the last challenge to request, or nothing when the
    // challenge cannot be answered (another scheme, or no "auth"/"auth-int" among its qop values).
    void AddAuthorization(CHTTPMsg& request);

  private:
    mutable std::mutex m_lock;
    std::string m_scheme;
    std::string m_username;
    std::string m_password;
    bool m_hashPassword = true;
    std::string m_realm;
    std::string m_nonce;
    std::string m_opaque;
    std::string m_qop;
    std::string m_algorithm;
    int m_nonceCount = 0;
    std::string m_origin;
};
