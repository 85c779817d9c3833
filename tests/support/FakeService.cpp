#include "tests/support/FakeService.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceWaybillChain.h"
#include "tests/support/SeededBooks.h"

#include "src/crypto/Base64.h"
#include "src/crypto/MD5Builder.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{

std::string Md5Hex(const std::string& text)
{
    CMD5Builder builder;
    builder.Append(text);
    return builder.HexDigest();
}

// Splits "a=1&b=2" into percent-decoded values; "+" stays "+", as the service reads it.
std::map<std::string, std::string> ParseForm(const std::string& text)
{
    std::map<std::string, std::string> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (!pair.empty()) {
            const std::string name = pair.substr(0, equals);
            const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
            values.emplace(UrlDecode(name), UrlDecode(value));
        }
        start = end + 1;
    }
    return values;
}

} // namespace

HttpReply FakeJsonReply(const std::string& json)
{
    return HttpReply::Sized(200, json, "Content-Type: application/json;charset=UTF-8\r\n");
}

FakeService::FakeService(const std::string& storeFile)
    : m_records(storeFile.empty() ? NewSeededBooks() : std::make_shared<FakeRecordStore>(storeFile))
{
    // A kept store (the demo's) takes the samples it does not hold yet, every waybill a page may
    // look up among them, so that its lists change only when a record is made.
    if (!storeFile.empty()) {
        SeedBooks(*m_records);
        HoldEditorSamples(*m_records);
    }
    SetDefaultJson(R"({"code":"0","msg":"ok"})");
    if (m_delay.On())
        m_server.SetAnswerDelay([this](const HttpRecorded& request) {
            // "GET /api/x?data=... HTTP/1.1": the path between the first space and the query.
            const size_t start = request.head.find(' ') + 1;
            const size_t end = request.head.find_first_of("? ", start);
            return m_delay.Next(request.head.substr(start, end - start));
        });
}

FakeService::~FakeService()
{
    // A held answer would keep its connection's thread from ending.
    ReleaseAnswers();
    // The serving thread answers from the books declared after the server: it ends before they go.
    m_server.Stop();
    if (m_delay.On() && ::testing::Test::HasFailure())
        std::fprintf(stderr, "The stand-in answered late: %s replays its waits.\n", m_delay.Replay().c_str());
}

std::string FakeService::FixtureText(const std::string& name)
{
    std::ifstream file(std::string(TAVO_FIXTURES_DIR) + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void FakeService::QueueFixture(const std::string& path, int offset, int rows)
{
    std::string name = path.substr(path.find_first_not_of('/'));
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    QueueJson(PagedFixture(name + ".json", offset, rows));
}

std::string FakeService::PagedFixture(const std::string& name, int offset, int rows,
                                      const FixtureFilter& filter)
{
    const std::string text = FixtureText(name);
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    if (CAPPParamItem* items = reply.FindChild("items")) {
        // One page, as the service pages lists.
        CAPPParamItem::ItemList all;
        all.swap(items->children);
        for (const auto& [field, wanted] : filter) {
            if (!wanted.empty())
                erase_if(all, [&](const auto& item) { return item->GetChildValue(field) != wanted; });
        }
        const size_t first = static_cast<size_t>(offset < 0 ? 0 : offset);
        const size_t count = rows > 0 ? static_cast<size_t>(rows) : all.size();
        for (size_t i = first; i < all.size() && i < first + count; ++i)
            items->children.push_back(std::move(all[i]));
        reply.SetChildValue("offset", std::to_string(first));
        reply.SetChildValue("rows", std::to_string(items->children.size()));
    }
    return reply.ToJson();
}

void FakeService::QueueJson(const std::string& json)
{
    m_server.Push(FakeJsonReply(json));
}

void FakeService::QueueFault(FakeFault fault)
{
    m_server.Push(FakeFaultReply(fault));
}

HttpReply FakeFaultReply(FakeFault fault)
{
    switch (fault) {
    case FakeFault::Unauthorized:
        return FakeJsonReply(R"({"code":"401","msg":"session expired"})");
    case FakeFault::Silent:
        return HttpReply::Silent();
    case FakeFault::CutConnection:
        return FakeJsonReply(R"({"code":"0","items":[{"id":"1"},{"id":"2"}]})").CutAfter(60);
    case FakeFault::Malformed:
        return FakeJsonReply("<html><body>502 Bad Gateway</body></html>");
    case FakeFault::Truncated:
        return FakeJsonReply(R"({"code":"0","items":[{"id":"1","name":"a)");
    case FakeFault::Huge:
        return FakeJsonReply(R"({"code":"0","blob":")" + std::string(9u << 20, 'x') + R"("})");
    case FakeFault::GatewayPage:
        return HttpReply::Sized(502, "<html><body><h1>502 Bad Gateway</h1></body></html>",
                                "Content-Type: text/html\r\n");
    case FakeFault::NoItems:
        return FakeJsonReply(R"({"code":"0","msg":"ok"})");
    case FakeFault::ServiceError:
        break;
    }
    return FakeJsonReply(R"({"code":"500","msg":"internal error"})");
}

void FakeService::SetDefaultJson(const std::string& json)
{
    m_server.SetDefault(FakeJsonReply(json));
}

std::vector<FakeCall> FakeService::Calls() const
{
    const std::vector<HttpRecorded> requests = m_server.Requests();
    std::vector<FakeCall> calls;
    if (requests.empty())
        return calls;
    // Waits poll this many times a second: each request is taken apart once (again only when its
    // body came after its head), and the accounts are read once a call, as they stand now.
    const std::vector<FakeRecordStore::Record> accounts = SignInAccounts(*m_records);
    std::lock_guard<std::mutex> lock(m_readMutex);
    m_readRequests.resize(requests.size());
    calls.reserve(requests.size());
    for (size_t index = 0; index < requests.size(); ++index) {
        ReadRequest& read = m_readRequests[index];
        const HttpRecorded& request = requests[index];
        if (!read.taken || read.headSize != request.head.size() || read.bodySize != request.body.size()) {
            read.call = Unsigned(request);
            read.headSize = request.head.size();
            read.bodySize = request.body.size();
            read.taken = true;
        }
        calls.push_back(read.call);
        Sign(calls.back(), accounts);
    }
    return calls;
}

size_t FakeService::CallCount() const
{
    return m_server.RequestCount();
}

std::vector<FakeCall> FakeService::CallsTo(const std::string& path) const
{
    std::vector<FakeCall> calls = Calls();
    std::erase_if(calls, [&path](const FakeCall& call) { return call.path != path; });
    return calls;
}

FakeCall FakeService::Read(const HttpRecorded& request) const
{
    FakeCall call = Unsigned(request);
    Sign(call, SignInAccounts(*m_records));
    return call;
}

FakeCall FakeService::Unsigned(const HttpRecorded& request)
{
    FakeCall call;
    const std::string& head = request.head;
    const size_t space = head.find(' ');
    call.method = head.substr(0, space);
    const size_t targetEnd = head.find(' ', space + 1);
    const std::string target = head.substr(space + 1, targetEnd - space - 1);
    const size_t question = target.find('?');
    call.path = target.substr(0, question);
    const std::string cookie = request.Header("Cookie");
    if (cookie.rfind("jsessionid=", 0) == 0)
        call.sessionId = cookie.substr(11);

    // A file upload carries its file as the body and its values in the address.
    const bool inAddress = call.method != "POST" || call.path == "/api/uploadfile";
    const std::string form =
        !inAddress ? request.body : (question == std::string::npos ? "" : target.substr(question + 1));
    call.query = ParseForm(form);
    if (call.method == "POST" && call.path == "/api/uploadfile")
        call.fileBytes = request.body;
    call.dataBase64 = call.query["data"];
    call.result = call.query["result"];
    call.query.erase("data");
    call.query.erase("result");
    call.json = Base64Decode(call.dataBase64);
    return call;
}

void FakeService::Sign(FakeCall& call, const std::vector<FakeRecordStore::Record>& accounts)
{
    // The service signs a login with the named account, everything else with the session's.
    const bool login = call.path == "/api/login";
    std::string named;
    if (login) {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        named = params.GetChildValue("username");
    }
    // A login names its account; any other request is its session's account's, as accounts
    // sharing a password sign alike. Each is checked against the digest its account record holds.
    for (const FakeRecordStore::Record& account : accounts) {
        const std::string& user = account.at("username");
        if (login ? user != named : call.sessionId != SessionId(user))
            continue;
        const std::string signedText =
            (login ? "" : call.sessionId) + call.dataBase64 + account.at("password");
        if (Md5Hex(signedText) == call.result) {
            call.signatureOk = true;
            call.userName = user;
            break;
        }
    }
    // A session the service no longer knows (expired) is still signed by its holder: the
    // signature is good, the request belongs to nobody and is answered as unauthorized.
    const auto knownSession = [&] {
        for (const FakeRecordStore::Record& account : accounts)
            if (call.sessionId == SessionId(account.at("username")))
                return true;
        return false;
    };
    if (!login && !call.signatureOk && !knownSession())
        for (const FakeRecordStore::Record& account : accounts)
            if (Md5Hex(call.sessionId + call.dataBase64 + account.at("password")) == call.result) {
                call.signatureOk = true;
                break;
            }
}
