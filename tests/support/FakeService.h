#pragma once
// A fake of the hosted service for tests: the HTTP test server on loopback answering with
// fixture data, and a checker that reads every request the way the service does (Base64
// "data" percent-decoded without turning "+" into a space, the MD5 "result" over the session
// id, the Base64 text and the account's password digest, the "jsessionid" cookie).

#include "tests/support/HttpTestServer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CAPPParamItem;

// One request as the service understood it.
struct FakeCall {
    std::string method;
    std::string path;
    std::string sessionId;                    // from "Cookie: jsessionid=", empty when none
    std::string dataBase64;                   // the "data" value, percent-decoded
    std::string result;                       // the "result" value
    std::string json;                         // the decoded parameter text
    std::map<std::string, std::string> query; // further query values, percent-decoded
    bool signatureOk = false;
    std::string userName; // the account that signed it
};

// Ways a reply can fail, as the tests ask for them.
enum class FakeFault {
    Unauthorized,  // {"code":"401"}
    Silent,        // the server never answers
    CutConnection, // the connection closes in the middle of the reply
    Malformed,     // a body that is not JSON
    Truncated,     // JSON cut off before its end, sized as such
    Huge,          // a body beyond what the client accepts
};

class FakeService
{
  public:
    FakeService();
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    [[nodiscard]] uint16_t Port() const { return m_server.Port(); }
    [[nodiscard]] HttpTestServer& Server() { return m_server; }

    // The sample accounts of the fixture "accounts.json": user name -> password.
    [[nodiscard]] const std::map<std::string, std::string>& Accounts() const { return m_accounts; }
    // The session id the service hands out at a good login.
    [[nodiscard]] static std::string SessionId() { return "fake-session-7f3a"; }

    // Queues the answer to the next request: the fixture of the path ("/api/login" reads
    // "api_login.json"), paged by offset and rows when it holds "items".
    void QueueFixture(const std::string& path, int offset = 0, int rows = 0);
    // Queues a JSON body as the next answer.
    void QueueJson(const std::string& json);
    void QueueFault(FakeFault fault);
    // The answer to every request that has no queued one.
    void SetDefaultJson(const std::string& json);

    // Every request received so far, read and checked as the service would.
    [[nodiscard]] std::vector<FakeCall> Calls() const;
    // Reads one recorded request; the signature is checked against the accounts.
    [[nodiscard]] FakeCall Read(const HttpRecorded& request) const;

    // The text of a fixture file.
    [[nodiscard]] static std::string FixtureText(const std::string& name);

  private:
    HttpTestServer m_server;
    std::map<std::string, std::string> m_accounts;
};
