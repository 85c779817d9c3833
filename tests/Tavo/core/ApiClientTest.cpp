// The API client against the fake service on loopback: the wire form of each request kind,
// the signature, retries, the four workers and shutdown.

#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/core/ApiClientHarness.h"

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "src/http/HTTPClient.h"
#include "src/http/HTTPUA.h"
#include "src/http/ResultCodes.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

namespace
{

// The header lines that close the fixed part of both GET and POST heads. Content-length stays out
// because its value differs per request. The tests compare whole heads as text, so the order of
// the lines and the spelling of each name count.
const char* const kHeadTail = "Connection: keep-alive\r\n"
                              "Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n";

// Gives each test its own fake service, recorder and started client. Nothing is logged in yet, so
// a test that needs a session calls LogIn first, and that login is then request 0 at the server
// and the first post to the main window. Later counts in the tests include both.
class ApiClientTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The address, reply targets and window are set before the workers start, so no request
        // can run against unset ones.
        ConnectToFake(client, fake, targets);
        client.Start();
    }

    // Logs in as the sample user and takes the session id the service handed out, as the
    // login reply handler does.
    void LogIn()
    {
        fake.QueueFixture("/api/login");
        client.Login();
        // The count is compared with exactly 1, so LogIn suits only the start of a test: after an
        // earlier main reply the condition would hold before the new one had come. A failed ASSERT
        // here leaves LogIn alone, and the test body goes on.
        ASSERT_TRUE(WaitUntil([&] { return targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) == 1; }));
        // Popping the login reply also leaves the main queue empty, so the next PopMainReply in a
        // test yields the answer to that test's own request.
        std::unique_ptr<CAPPParamItem> reply = client.PopMainReply();
        ASSERT_TRUE(reply);
        // Requests made from here on carry this id in their Cookie line; the login itself goes out
        // without one.
        client.SetSessionId(reply->GetChildValue("jsessionid"));
        client.SetLoginState(kLoginDone);
    }

    // The HTTP client names the port beside the host, as HTTP/1.1 asks for a port other
    // than 80.
    std::string HostLine() const { return "Host: 127.0.0.1:" + std::to_string(fake.Port()) + "\r\n"; }

    // Gathers replies over several polls, because TakeReplies empties the dialog's list each time.
    // The caller owns the trees. On timeout it returns what has come so far, so callers check the
    // size before they index. Taking replies also registers the dialog in the recorder, so a test
    // must call OpenDialog before it sends, or an early reply could be turned away.
    std::vector<std::unique_ptr<CAPPParamItem>> WaitForDialogReplies(UINT dialog, size_t count)
    {
        std::vector<std::unique_ptr<CAPPParamItem>> replies;
        WaitUntil([&] {
            for (auto& reply : targets.TakeReplies(dialog))
                replies.push_back(std::move(reply));
            return replies.size() >= count;
        });
        return replies;
    }

    // The order of these members matters: they are destroyed in reverse, so the client goes first,
    // while the recorder it points to and the service it talks to still exist.
    FakeService fake;
    RecordingTargets targets;
    CRZAPIClient client;
};

TEST_F(ApiClientTest, LoginRequestIsSignedWithTheDigestAlone)
{
    LogIn();
    const std::vector<HttpRecorded> requests = fake.Server().Requests();
    // ASSERT rather than EXPECT, since the next lines index the list.
    ASSERT_EQ(requests.size(), 1u);
    // The login head has no Cookie line, as no session exists yet, and no paging parameters after
    // the signature.
    EXPECT_EQ(requests[0].head,
              std::string("GET /api/login?data=eyJ1c2VybmFtZSI6ImRlbW8iLCJleHBpcmVzIjoiNjAiLCJ1"
                          "c2VyX2FnZW50IjoidGF2b193aW5cLzE0OSJ9"
                          "&result=f846f88a1a71e4fc7c17e126b8446e4a HTTP/1.1\r\n") +
                  HostLine() + kHeadTail + "Content-length: 0\r\n\r\n");
    EXPECT_TRUE(fake.Read(requests[0]).signatureOk);
}

TEST_F(ApiClientTest, QueryGoesOutByteForByte)
{
    LogIn();
    CAPPParamItem params;
    params.AddChild("name", "/~/?~");
    // The identity's fields are dialog id, cmd, seq, API path, tag and flag. Dialog id 0 means the
    // main dialog, whose replies go to the queue that PopMainReply reads.
    client.Query({0, 0, 0, "/api/queryRegion", "get_region", 0}, &params, 0, 20);
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 2; }));

    // Index 1, because the login was request 0. In the address the '/' and '=' of the encoded data
    // are written %2F and %3D, while '+' stands as it is. Offset and rows appear again as plain
    // parameters after the signature.
    EXPECT_EQ(fake.Server().Requests()[1].head,
              std::string("GET /api/queryRegion?data=eyJuYW1lIjoiXC9+XC8%2FfiIsIm9mZnNldCI6IjAi"
                          "LCJyb3dzIjoiMjAifQ%3D%3D&result=def83fbe2ad68200d0c523cf98ecf71f"
                          "&offset=0&rows=20 HTTP/1.1\r\n") +
                  HostLine() + "Cookie: jsessionid=fake-session-7f3a\r\n" + kHeadTail +
                  "Content-length: 0\r\n\r\n");
    // The caller's tree keeps the paging members the client wrote into it.
    EXPECT_EQ(params.GetChildValue("offset"), "0");
    EXPECT_EQ(params.GetChildValue("rows"), "20");
}

TEST_F(ApiClientTest, PostGoesOutByteForByte)
{
    LogIn();
    CAPPParamItem params;
    params.AddChild("id", "5");
    params.AddChild("memo", "it's /~/?~.");
    client.Post({0, 0, 0, "/api/updateRZRemark", "save_remark", 0}, &params);
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 2; }));

    const HttpRecorded request = fake.Server().Requests()[1];
    // In a body the '/' of the encoded data stays bare, unlike in a query's address, while '=' is
    // still written %3D. Data and signature both travel in the body, so the request line holds the
    // path alone.
    const std::string body = "data=eyJpZCI6IjUiLCJtZW1vIjoiaXRcJ3MgXC9+XC8/fi4ifQ%3D%3D"
                             "&result=9da735ea75e37de974411ea5739bcfdb";
    EXPECT_EQ(request.head, "POST /api/updateRZRemark HTTP/1.1\r\n" + HostLine() +
                                "Cookie: jsessionid=fake-session-7f3a\r\n" + kHeadTail +
                                "Content-length: " + std::to_string(body.size()) + "\r\n\r\n");
    EXPECT_EQ(request.body, body);
}

TEST_F(ApiClientTest, OnlyTheLowerCaseMethodTextSendsAPost)
{
    // Enqueue takes the method as text and compares it with case: "POST" goes out as a GET, "post"
    // as a POST. The first request must reach the server before the second is queued, because with
    // several workers the order of arrival would otherwise be open.
    client.Enqueue({0, 0, 1, "", "upper", 0}, "POST", "/api/a", "x=1", "text/plain");
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 1; }));
    client.Enqueue({0, 0, 2, "", "lower", 0}, "post", "/api/b", "x=1", "text/plain");
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 2; }));
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // head begins with this request line.
    EXPECT_EQ(fake.Server().Requests()[0].head.rfind("GET /api/a HTTP/1.1\r\n", 0), 0u);
    EXPECT_EQ(fake.Server().Requests()[1].head.rfind("POST /api/b HTTP/1.1\r\n", 0), 0u);
}

TEST_F(ApiClientTest, FakeServiceChecksEverySignature)
{
    LogIn();
    CAPPParamItem params;
    params.AddChild("department_id", "7");
    client.Query({0, 0, 0, "/api/queryRegion", "get_region", 0}, &params, 0, 500);
    client.Post({0, 0, 0, "/api/insertRZSOrder", "upload_shipping_order", 0}, &params);
    // Three requests: the login, the query and the post. The last two may arrive in either order,
    // so the loop further down finds the post by its method and not by its index.
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 3; }));
    for (const FakeCall& call : fake.Calls()) {
        EXPECT_TRUE(call.signatureOk) << call.path;
        EXPECT_EQ(call.userName, "demo");
    }

    // A request whose data was changed on the way no longer matches its signature.
    HttpRecorded tampered;
    for (const HttpRecorded& request : fake.Server().Requests()) {
        if (request.head.rfind("POST", 0) == 0)
            tampered = request;
    }
    // Adding 5 steps over "data=" to the first encoded character, and adding 8 reaches the fourth,
    // which becomes Z. The result parameter keeps its old digest, so data and signature no longer
    // agree.
    tampered.body.replace(tampered.body.find("data=") + 5, 2, "ey");
    tampered.body.replace(tampered.body.find("data=") + 8, 1, "Z");
    EXPECT_FALSE(fake.Read(tampered).signatureOk);
}

TEST_F(ApiClientTest, SecondLoginWhilePendingSendsNothing)
{
    fake.QueueFixture("/api/login");
    client.Login();
    client.Login();
    ASSERT_TRUE(WaitUntil([&] { return targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) == 1; }));
    // An empty queue shows that the second Login left nothing waiting that could still go out
    // after the count below.
    ASSERT_TRUE(WaitUntil([&] { return client.QueuedCount() == 0; }));
    EXPECT_EQ(fake.Server().Requests().size(), 1u);
    // The arrival of the reply alone does not end the pending state. Whoever handles the reply
    // must set a new one, and until then further Login calls send nothing.
    EXPECT_EQ(client.GetLoginState(), kLoginPending);

    client.SetLoginState(kLoginNone); // the failed login reply settles the state
    client.Login();
    EXPECT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 2; }));
}

TEST_F(ApiClientTest, FourWorkersServeAThousandRequestsEachRoutedOnce)
{
    LogIn();
    constexpr UINT kDialogs = 9;
    constexpr UINT kRequests = 1000;
    for (UINT d = 1; d <= kDialogs; ++d)
        targets.OpenDialog(0x800000 + d);
    // Holds the login's own post, so that the difference at the end counts only posts for the
    // thousand requests.
    const size_t postsBefore = targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued);

    // Every tenth request is the main dialog's own; the others go to nine dialogs.
    auto receiverOf = [](UINT seq) { return seq % 10 == 0 ? 0u : 0x800000 + seq % 10; };
    // Numbers 1, 11, 21 and so on go to dialog 0x800001, while 10, 20 and 30 go to the main
    // dialog, which makes 100 requests for each of the ten receivers. The tree lives for one turn
    // of the loop, so the client can need it only during the call.
    for (UINT seq = 1; seq <= kRequests; ++seq) {
        CAPPParamItem params;
        params.AddChild("n", std::to_string(seq));
        client.Query({receiverOf(seq), 7, seq, "/api/queryRegion", "t" + std::to_string(seq), 0}, &params, 0,
                     10);
    }

    std::map<UINT, int> seen;
    // Each poll drains the nine dialogs and the main queue. The map's size counts distinct
    // numbers, so a reply delivered twice cannot stand in for a missing one; its own counter rises
    // to 2 instead and fails the check after the wait.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (UINT d = 1; d <= kDialogs; ++d) {
                for (auto& reply : targets.TakeReplies(0x800000 + d)) {
                    // The sequence number stamped on the reply tells which request it answers.
                    // From it the test works out the receiver and the tag again: 13 must turn up
                    // at 0x800003 with tag "t13".
                    const UINT seq = std::stoul(reply->GetChildValue("q_seq"));
                    EXPECT_EQ(receiverOf(seq), 0x800000 + d) << seq;
                    EXPECT_EQ(reply->GetChildValue("tag"), "t" + std::to_string(seq));
                    ++seen[seq];
                }
            }
            while (std::unique_ptr<CAPPParamItem> reply = client.PopMainReply()) {
                const UINT seq = std::stoul(reply->GetChildValue("q_seq"));
                EXPECT_EQ(receiverOf(seq), 0u) << seq;
                ++seen[seq];
            }
            return seen.size() == kRequests;
        },
        std::chrono::seconds(60)));
    for (const auto& [seq, count] : seen)
        EXPECT_EQ(count, 1) << seq;
    // One post for each main reply, so 1000 / 10 = 100. Replies handed to dialogs add none.
    EXPECT_EQ(targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) - postsBefore, kRequests / 10);
    for (const FakeCall& call : fake.Calls())
        EXPECT_TRUE(call.signatureOk);
}

TEST_F(ApiClientTest, ReplyToAClosedDialogIsDropped)
{
    LogIn();
    targets.OpenDialog(0x800001);
    targets.OpenDialog(0x800002);
    // Closed before the request is made, so the recorder refuses the reply. It returns false
    // without touching the tree, which therefore stays with the client.
    targets.CloseDialog(0x800002);
    CAPPParamItem params;
    client.Query({0x800002, 0, 1, "/api/queryRegion", "late", 0}, &params, 0, 10);
    client.Query({0x800001, 0, 2, "/api/queryRegion", "live", 0}, &params, 0, 10);
    const auto replies = WaitForDialogReplies(0x800001, 1);
    // The live reply may overtake the late one on another worker. Waiting for all three requests
    // and an empty queue gives the late one its chance to arrive before the totals are checked.
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 3; }));
    ASSERT_TRUE(WaitUntil([&] { return client.QueuedCount() == 0; }));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->GetChildValue("tag"), "live");
    // This total counts replies the recorder accepted and does not fall when they are taken, so it
    // would also show one delivered to the closed dialog.
    EXPECT_EQ(targets.DialogReplyCount(), 1u);
}

TEST_F(ApiClientTest, StopWithRequestsInFlightDoesNotWaitForTheirReplies)
{
    // The silent peer never answers and the deadline lies far beyond the test's own time limit,
    // so Stop returns only by giving the requests up.
    client.m_requestDeadlineSeconds = 3600;
    fake.Server().SetDefault(HttpReply::Silent());
    CAPPParamItem params;
    // Forty requests are more than the four workers can hold at once, so Stop meets both requests
    // in flight and requests still waiting.
    for (UINT seq = 1; seq <= 40; ++seq)
        client.Query({0x800001, 0, seq, "/api/queryRegion", "slow", 0}, &params, 0, 10);
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() >= 1; }));

    client.Stop();
    EXPECT_EQ(client.QueuedCount(), 0u);
    // A failed exchange is normally posted to the main window as well. No post at all shows that
    // requests given up by Stop are not reported as failures.
    EXPECT_EQ(targets.Posts().size(), 0u); // nothing was reported
}

TEST_F(ApiClientTest, UnauthorizedDialogReplyStartsOneNewLogin)
{
    LogIn();
    targets.OpenDialog(0x800001);
    fake.QueueFault(FakeFault::Unauthorized);
    CAPPParamItem params;
    client.Query({0x800001, 0, 1, "/api/queryRegion", "list", 0}, &params, 0, 10);
    const auto replies = WaitForDialogReplies(0x800001, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->GetChildValue("code"), "401"); // still delivered
    // No wait stands between the reply and these two checks, so they rely on the client having
    // reset the state and posted before the dialog gets its reply.
    EXPECT_EQ(client.GetLoginState(), kLoginNone);
    EXPECT_EQ(targets.CountPosts(WM_LOGIN_NOTIFY, kLoginAgain), 1u);

    // The main dialog reads the code of its own replies itself.
    fake.QueueFault(FakeFault::Unauthorized);
    // Set back to done so that a reset caused by the second reply would show. The state must still
    // be done afterwards, and the count of new-login posts must stay at 1.
    client.SetLoginState(kLoginDone);
    client.Query({0, 0, 2, "/api/queryRegion", "mine", 0}, &params, 0, 10);
    // The login reply was the first such post, so this reply makes two.
    ASSERT_TRUE(WaitUntil([&] { return targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) == 2; }));
    EXPECT_EQ(client.PopMainReply()->GetChildValue("code"), "401");
    EXPECT_EQ(client.GetLoginState(), kLoginDone);
    EXPECT_EQ(targets.CountPosts(WM_LOGIN_NOTIFY, kLoginAgain), 1u);
}

TEST_F(ApiClientTest, UnauthorizedStatusStartsANewLoginAsTheCodeDoes)
{
    LogIn();
    targets.OpenDialog(0x800001);
    // Neither body carries the code 401: one is no JSON at all, the other claims "0". The HTTP
    // status decides, and the reply gets code "401" along with the status in http_status.
    const char* const bodies[] = {"<html><body>401 Authorization Required</body></html>",
                                  R"({"code":"0","msg":"ok?"})"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // The pass before left the state at none, so each body starts again from a finished login.
        client.SetLoginState(kLoginDone);
        const size_t loginsBefore = targets.CountPosts(WM_LOGIN_NOTIFY, kLoginAgain);
        fake.Server().Push(HttpReply::Sized(401, body, "Content-Type: text/html\r\n"));
        CAPPParamItem params;
        client.Query({0x800001, 0, 1, "/api/queryRegion", "list", 0}, &params, 0, 10);
        const auto replies = WaitForDialogReplies(0x800001, 1);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0]->GetChildValue("code"), "401");
        EXPECT_EQ(replies[0]->GetChildValue("http_status"), "401");
        EXPECT_EQ(client.GetLoginState(), kLoginNone);
        EXPECT_EQ(targets.CountPosts(WM_LOGIN_NOTIFY, kLoginAgain), loginsBefore + 1);
    }
}

TEST_F(ApiClientTest, AttemptsShareOneDeadlineAgainstATricklingServer)
{
    // A byte every 400 ms keeps each exchange alive; only the request's own deadline ends it,
    // and no attempt follows once it has passed.
    LogIn();
    targets.OpenDialog(0x800001);
    // Shortened only after the login, which thus ran under the usual deadline.
    client.m_requestDeadlineSeconds = 2;
    // The body has 23 bytes, so at 400 ms each it needs about 9 seconds, far more than the 2
    // allowed.
    fake.Server().Push(HttpReply::Sized(200, R"({"code":"0","items":[]})").SplitEveryByte(400));
    CAPPParamItem params;
    client.Query({0x800001, 0, 1, "/api/queryRegion", "list", 0}, &params, 0, 10);
    const auto replies = WaitForDialogReplies(0x800001, 1);
    ASSERT_EQ(replies.size(), 1u);
    // A passed deadline has its own code and is not reported as the "-1" of a broken connection.
    EXPECT_EQ(replies[0]->GetChildValue("code"), std::to_string(kHttpTimedOut));
    EXPECT_EQ(fake.Server().Requests().size(), 2u); // the login and the one attempt
}

TEST_F(ApiClientTest, StampsOverwriteMembersTheServerSent)
{
    LogIn();
    // The service's tag, q_seq and cmd all clash with stamps the client adds, and all differ from
    // the values of the request below.
    fake.QueueJson(R"({"tag":"login","code":"0","q_seq":"99","cmd":"5","items":[]})");
    CAPPParamItem params;
    client.Query({0, 3, 12, "/api/queryRegion", "get_region", 4}, &params, 0, 10);
    ASSERT_TRUE(WaitUntil([&] { return targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) == 2; }));
    const std::unique_ptr<CAPPParamItem> reply = client.PopMainReply();
    ASSERT_TRUE(reply);
    std::vector<std::string> names;
    for (const auto& child : reply->children)
        names.push_back(child->name);
    // The clashing members lose their places and stand once each, among the five stamps at the
    // end. Members without a clash keep their order in front.
    EXPECT_EQ(names, (std::vector<std::string>{"code", "items", "tag", "api", "cmd", "mflag", "q_seq"}));
    EXPECT_EQ(reply->GetChildValue("tag"), "get_region");
    EXPECT_EQ(reply->GetChildValue("api"), "/api/queryRegion");
    EXPECT_EQ(reply->GetChildValue("cmd"), "3");
    EXPECT_EQ(reply->GetChildValue("mflag"), "4");
    EXPECT_EQ(reply->GetChildValue("q_seq"), "12");
}

TEST_F(ApiClientTest, RepliesBeforeTheMainWindowExistsAreAnnouncedLater)
{
    client.SetNotifyWindow(nullptr);
    fake.QueueFixture("/api/login");
    client.Login();
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return client.QueuedCount() == 0; }));
    EXPECT_EQ(targets.Posts().size(), 0u);

    client.SetNotifyWindow(kMainWindow);
    // No wait is needed: setting the window announces the reply that is already queued. That reply
    // was kept while there was no window, not lost.
    ASSERT_EQ(targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued), 1u);
    EXPECT_EQ(targets.Posts()[0].window, kMainWindow);
    const std::unique_ptr<CAPPParamItem> reply = client.PopMainReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetChildValue("tag"), "login");
}

TEST_F(ApiClientTest, HostThatDoesNotResolveFallsBackToTheAddress)
{
    client.m_host = ""; // resolves to nothing without asking any name server
    fake.QueueFixture("/api/login");
    client.Login();
    ASSERT_TRUE(WaitUntil([&] { return targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) == 1; }));
    // The Host line names the address the client fell back to, not the empty host name. The
    // leading line break makes sure that a whole header line is matched.
    EXPECT_NE(fake.Server().Requests()[0].head.find("\r\n" + HostLine()), std::string::npos);
    EXPECT_EQ(client.PopMainReply()->GetChildValue("code"), "0");
}

// How each failure reaches the receiver, and how often the request went out.
struct FailureCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    FakeFault fault;
    bool post;
    const char* code; // the reply's "code"; empty when the reply has none
    // Without the login, which the test subtracts.
    size_t requestsAtServer;
    bool networkError; // reported as a failed exchange, which the main window hears of too
};

class ApiClientFailureTest : public ApiClientTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(ApiClientFailureTest, ReportsOnceWithTheRightCode)
{
    const FailureCase& failure = GetParam();
    LogIn();
    targets.OpenDialog(0x800001);
    // One fault for every possible attempt, so that a retry meets the same fault and cannot
    // succeed by chance. Where only one attempt is made, the rest stay queued.
    for (int i = 0; i < CRZAPIClient::kMaxAttempts; ++i)
        fake.QueueFault(failure.fault);
    CAPPParamItem params;
    if (failure.post)
        client.Post({0x800001, 0, 1, "/api/insertRZSOrder", "upload", 0}, &params);
    else
        client.Query({0x800001, 0, 1, "/api/queryRegion", "list", 0}, &params, 0, 10);
    const auto replies = WaitForDialogReplies(0x800001, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->GetChildValue("code"), failure.code);
    EXPECT_EQ(replies[0]->GetChildValue("tag"), failure.post ? "upload" : "list");
    EXPECT_EQ(fake.Server().Requests().size() - 1, failure.requestsAtServer);
    // The login's post is taken off first. A failed exchange posts to the main window even though
    // the request belongs to a dialog, while a reply that arrived but could not be used goes to
    // the dialog alone.
    EXPECT_EQ(targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) - 1, failure.networkError ? 1u : 0u);
}

// A GET that is cut off goes out six times, a POST only once, since after a cut nobody can tell
// whether the service has already acted on it. A page in place of JSON and cut-short JSON are
// complete exchanges, so neither is retried nor counted as a network error.
INSTANTIATE_TEST_SUITE_P(
    Faults, ApiClientFailureTest,
    ::testing::Values(FailureCase{"GetCutIsRetriedSixTimes", FakeFault::CutConnection, false, "-1", 6, true},
                      FailureCase{"PostCutIsNeverSentTwice", FakeFault::CutConnection, true, "-1", 1, true},
                      FailureCase{"HugeReplyFails", FakeFault::Huge, false, "-1", 6, true},
                      FailureCase{"PageInsteadOfJsonFails", FakeFault::Malformed, false, "-1", 1, false},
                      FailureCase{"TruncatedJsonGivesNoCode", FakeFault::Truncated, false, "", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The workers' HTTP clients hold a reply of up to 8 MiB - 1 bytes (only the file downloads
// take larger bodies): a reply at the edge reaches its dialog whole; one byte more is refused on
// every attempt, and the dialog gets the network error alone, nothing of the body.
TEST_F(ApiClientTest, RepliesUpToTheHeldLimitArriveWholeAndLargerOnesAsANetworkError)
{
    LogIn();
    targets.OpenDialog(0x800001);
    const struct {
        const char* what;
        size_t bodyBytes;
        const char* code;
        size_t requestsAtServer;
    } edges[] = {
        {"8 MiB - 1", CHTTPClient::kMaxHeld, "0", 1},
        {"8 MiB", CHTTPClient::kMaxHeld + 1, "-1", CRZAPIClient::kMaxAttempts},
        {"10 MB", 10u * 1000 * 1000, "-1", CRZAPIClient::kMaxAttempts},
    };
    const std::string head = R"({"code":"0","blob":")";
    const std::string tail = R"("})";
    UINT seq = 0;
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.what);
        const size_t requestsBefore = fake.Server().Requests().size();
        // Sized so that the whole body, not just the blob, hits the edge. The frame takes 20 + 2
        // bytes, so a body of 8388607 bytes holds a blob of 8388585.
        const std::string blob(edge.bodyBytes - head.size() - tail.size(), 'x');
        // Exactly as many replies as attempts are expected, so none is left over to answer the
        // next edge's request.
        for (size_t i = 0; i < edge.requestsAtServer; ++i)
            fake.QueueJson(head + blob + tail);
        CAPPParamItem params;
        client.Query({0x800001, 0, ++seq, "/api/queryShippingOrder", "list", 0}, &params, 0, 10);
        const auto replies = WaitForDialogReplies(0x800001, 1);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0]->GetChildValue("code"), edge.code);
        EXPECT_EQ(replies[0]->GetChildValue("q_seq"), std::to_string(seq));
        if (std::string(edge.code) == "0") {
            const std::string got = replies[0]->GetChildValue("blob");
            EXPECT_EQ(got.size(), blob.size());
            EXPECT_TRUE(got == blob); // not printed: 8 MiB of text
        } else
            EXPECT_EQ(replies[0]->FindChild("blob"), nullptr);
        EXPECT_EQ(fake.Server().Requests().size() - requestsBefore, edge.requestsAtServer);
    }
}

TEST_F(ApiClientTest, ErrorPageInPlaceOfTheReplyNamesItsStatus)
{
    LogIn();
    targets.OpenDialog(0x800001);
    struct Page {
        int status;
        const char* body;
        std::string code;
        std::string msg;
    };
    // Builds the message the client puts in the reply, which differs from page to page only in the
    // status number.
    const auto named = [](int status) {
        return std::string(Utf8(u8"服务器应答不是服务的数据（HTTP ")) + std::to_string(status) + Utf8(u8"）");
    };
    // Status 401 is missing here because it has a rule of its own: it gives code "401" and starts
    // a new login. In the last row the service's own code "500" must give way to "-1".
    const Page pages[] = {
        {404, "<html><body><h1>404 Not Found</h1></body></html>", "-1", named(404)},
        {500, "<html><body><h1>500 Internal Server Error</h1></body></html>", "-1", named(500)},
        {502, "<html>\r\n<head><title>502 Bad Gateway</title></head></html>", "-1", named(502)},
        {503, "", "-1", named(503)},
        // Only a 2xx body is the service's reply: JSON under an error status is a page too.
        {500, R"({"code":"0","msg":"ok?"})", "-1", named(500)},
        {502, R"({"code":"500","msg":"busy"})", "-1", named(502)},
    };
    for (const Page& page : pages) {
        fake.Server().Push(HttpReply::Sized(page.status, page.body, "Content-Type: text/html\r\n"));
        CAPPParamItem params;
        client.Query({0x800001, 0, 1, "/api/queryRegion", "list", 0}, &params, 0, 10);
        const auto replies = WaitForDialogReplies(0x800001, 1);
        ASSERT_EQ(replies.size(), 1u) << page.status;
        EXPECT_EQ(replies[0]->GetChildValue("code"), page.code) << page.status;
        EXPECT_EQ(replies[0]->GetChildValue("msg"), page.msg) << page.status;
    }
    // A complete reply is never asked for again.
    EXPECT_EQ(fake.Server().Requests().size(), 1u + std::size(pages));
}

// A tree the JSON writer refuses (here a named member inside a list) is never sent: the dialog
// hears of it at once, with its own code.
TEST_F(ApiClientTest, ATreeThatCannotBeWrittenIsReportedAndNeverSent)
{
    LogIn();
    targets.OpenDialog(0x800001);
    CAPPParamItem params;
    params.AddArray("items")->AddChild("id", "1");
    client.Post({0x800001, 0, 1, "/api/insertRZSOrder", "upload", 0}, &params);
    // The caller learns of the refusal twice, from the return value and from a reply with the same
    // code.
    EXPECT_EQ(client.Query({0x800001, 0, 2, "/api/queryRegion", "list", 0}, &params, 0, 10), kApiTreeRefused);
    const auto replies = WaitForDialogReplies(0x800001, 2);
    ASSERT_EQ(replies.size(), 2u);
    for (const auto& reply : replies)
        EXPECT_EQ(reply->GetChildValue("code"), std::to_string(kApiTreeRefused));
    // The replies are expected in the order of the calls. That holds only because the refusal is
    // reported without passing through the four workers, which could finish in either order.
    EXPECT_EQ(replies[0]->GetChildValue("tag"), "upload");
    EXPECT_EQ(replies[1]->GetChildValue("tag"), "list");
    EXPECT_EQ(fake.Server().Requests().size(), 1u); // the login only
}

TEST(ApiClientRefusedTest, RefusedConnectionIsTriedSixTimesThenReported)
{
    // Declared before the client so that it outlives it, as in the fixture, which cannot serve
    // here because its client points at a service that answers.
    RecordingTargets targets;
    CRZAPIClient client;
    client.m_host = "127.0.0.1";
    client.m_port = HttpTestServer::RefusingPort();
    client.SetReplyTargets(&targets);
    client.SetNotifyWindow(kMainWindow);
    client.Start();
    CAPPParamItem params;
    client.Post({0, 0, 9, "/api/insertRZSOrder", "upload", 0}, &params);
    ASSERT_TRUE(WaitUntil([&] { return targets.CountPosts(WM_API_NOTIFY, kApiReplyQueued) == 1; }));
    // The post carries the result in lParam, so the main window can tell a failed exchange before
    // it pops the reply.
    EXPECT_EQ(targets.Posts()[0].lParam, -1);
    const std::unique_ptr<CAPPParamItem> reply = client.PopMainReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetChildValue("code"), "-1");
    EXPECT_EQ(reply->GetChildValue("q_seq"), "9");
    EXPECT_EQ(reply->children.size(), 6u); // "code" and the five stamps
}
TEST_F(ApiClientTest, DialogsReachTheClientThroughTheCoreEnvironment)
{
    LogIn();
    CCoreEnvironment environment;
    // The installed environment is global, and the new one lives on this test's stack, so the old
    // one is kept and put back at the end.
    CDialogEnvironment* const savedEnvironment = &DialogEnvironment();
    InstallDialogEnvironment(&environment);
    theApiClient = &client;
    targets.OpenDialog(0x800003);
    CAPPParamItem params;
    // 0 means that the request was queued, -1 that there was no client to queue it. Both entry
    // points reach the client through theApiClient.
    EXPECT_EQ(ApiQuery({0x800003, 1, 5, "/api/queryRegion", "list", 0}, &params, 40, 20), 0);
    EXPECT_EQ(ApiPost({0x800003, 2, 6, "/api/updateRZRemark", "save", 0}, &params), 0);
    const auto replies = WaitForDialogReplies(0x800003, 2);
    // Cleared only after both replies have come. The two calls at the end then run without a
    // client.
    theApiClient = nullptr;
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(params.GetChildValue("offset"), "40");
    // No client: nothing is queued.
    EXPECT_EQ(ApiQuery({0x800003, 1, 7, "/api/queryRegion", "list", 0}, &params, 0, 1), -1);
    EXPECT_EQ(ApiPost({0x800003, 2, 8, "/api/updateRZRemark", "save", 0}, &params), -1);
    InstallDialogEnvironment(savedEnvironment);
}

// What a dialog asks with comes back on the reply that answers it, whoever receives it.
TEST_F(ApiClientTest, RequestIdentityComesBackOnItsReply)
{
    LogIn();
    // The cases cover an identity of zeros, one with every field set, and one with a tag outside
    // ASCII and a negative flag, since the values travel as text and must be read back from it.
    // The cmd 7 also picks Post over Query below.
    const APPRequestIdentity cases[] = {
        {0, 0, 0, "/api/queryRegion", "get_region", 0},
        {0x800004, 1, 17, "/api/queryRZCustomer", "customers", 3},
        {0x800004, 7, 0, "/api/deleteRZCustomer", "删除", -1},
    };
    targets.OpenDialog(0x800004);
    for (const APPRequestIdentity& sent : cases) {
        CAPPParamItem params;
        if (sent.cmd == 7)
            client.Post(sent, &params);
        else
            client.Query(sent, &params, 0, 10);
        std::unique_ptr<CAPPParamItem> reply;
        if (sent.dialogId == 0) {
            // The condition itself pops and keeps the reply; an empty queue gives null, and the
            // wait goes on.
            ASSERT_TRUE(WaitUntil([&] { return (reply = client.PopMainReply()) != nullptr; }));
        } else {
            auto replies = WaitForDialogReplies(sent.dialogId, 1);
            ASSERT_EQ(replies.size(), 1u);
            reply = std::move(replies.front());
        }
        // The dialog id is not compared: it decides where the reply goes and is not among the five
        // stamps.
        const APPRequestIdentity back = APPRequestIdentity::FromReply(*reply);
        EXPECT_EQ(back.cmd, sent.cmd) << sent.tag;
        EXPECT_EQ(back.seq, sent.seq) << sent.tag;
        EXPECT_EQ(back.apiPath, sent.apiPath) << sent.tag;
        EXPECT_EQ(back.tag, sent.tag) << sent.tag;
        EXPECT_EQ(back.flag, sent.flag) << sent.tag;
    }
}

TEST(ApiClientDefaultTargetsTest, ReplyForAnUnregisteredDialogIsDroppedSafely)
{
    FakeService fake;
    CRZAPIClient client; // the program's own registry and window system
    client.m_host = "127.0.0.1";
    client.m_port = fake.Port();
    client.Start();
    CAPPParamItem params;
    client.Query({0x8FFFFF, 0, 1, "/api/queryRegion", "gone", 0}, &params, 0, 10);
    ASSERT_TRUE(WaitUntil([&] { return fake.Server().Requests().size() == 1; }));
    client.Stop();
    // A reply whose dialog is not registered must not end up in the main dialog's queue instead.
    EXPECT_FALSE(client.PopMainReply());
}

} // namespace

TEST_F(ApiClientTest, ReopenConnectionsOpensOnlyTheKeptAgentsThatAreClosed)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(fake.Port()) + "/api/heartBeat";
    auto closed = std::make_unique<CHTTPUA>();
    ASSERT_EQ(closed->Open(url), kStartOk);
    closed->Close(false);
    // State 0 means closed. The test first makes sure that the two agents really differ, or the
    // count of reopened ones would prove nothing.
    ASSERT_EQ(closed->GetState(), 0);
    auto open = std::make_unique<CHTTPUA>();
    ASSERT_EQ(open->Open(url), kStartOk);
    ASSERT_NE(open->GetState(), 0);
    // An agent that was never given an address cannot open.
    auto nowhere = std::make_unique<CHTTPUA>();
    // The client takes ownership under a number, and KeptConnection finds the agent again by it.
    client.KeepConnection(1, std::move(closed));
    client.KeepConnection(2, std::move(open));
    client.KeepConnection(3, std::move(nowhere));
    // Only agent 1 counts: agent 2 was open already, and agent 3 was tried without success.
    EXPECT_EQ(client.ReopenConnections(), 1);
    EXPECT_NE(client.KeptConnection(1)->GetState(), 0);
    EXPECT_NE(client.KeptConnection(2)->GetState(), 0);
    EXPECT_EQ(client.KeptConnection(3)->GetState(), 0);
    // Every one that is open again stays open: a second round opens none.
    EXPECT_EQ(client.ReopenConnections(), 0);
    client.Stop();
    // Stop also lets go of the kept agents, so pointers obtained from KeptConnection must not be
    // used after it.
    EXPECT_EQ(client.KeptConnection(1), nullptr);
}

// Replies of a megabyte or more are read from the pages their bodies came in: each reaches its
// dialog whole, record by record, and so do the small and large replies after them on the same
// workers.
TEST_F(ApiClientTest, LargeRepliesReachTheirDialogRecordByRecord)
{
    LogIn();
    targets.OpenDialog(0x800001);
    // The text names both the reply and the record, so data left over from an earlier reply or a
    // neighbouring record would not match. The quotes need escaping, and the Chinese characters
    // take several bytes each, so both can fall across a page boundary.
    const auto record = [](int reply, int i) {
        return std::to_string(reply) + "-" + std::to_string(i) + Utf8(u8" 上海市浦东新区 \"仓\"");
    };
    // A small reply follows a large one and large ones follow again, so a worker that kept
    // anything from an earlier body would show it.
    const struct {
        const char* what;
        int records;
    } replies[] = {{"1.5 MB", 24000}, {"small", 3}, {"1.2 MB", 20000}, {"1.5 MB again", 24000}};
    for (size_t r = 0; r < std::size(replies); ++r) {
        SCOPED_TRACE(replies[r].what);
        std::string json = R"({"code":"0","items":[)";
        for (int i = 0; i < replies[r].records; ++i) {
            CAPPParamItem item;
            item.AddChild("id", std::to_string(i));
            item.AddChild("consignee", record(static_cast<int>(r), i));
            std::string one;
            // Each record goes through the JSON writer, which escapes the quotes; only the frame
            // and the commas are added by hand.
            ASSERT_TRUE(WriteJsonText(item, one));
            json += (i > 0 ? "," : "") + one;
        }
        json += "]}";
        fake.QueueJson(json);
        CAPPParamItem params;
        client.Query({0x800001, 0, static_cast<UINT>(r + 1), "/api/queryShippingOrder", "list", 0}, &params,
                     0, 10);
        const auto got = WaitForDialogReplies(0x800001, 1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0]->GetChildValue("code"), "0");
        const CAPPParamItem* items = got[0]->FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), static_cast<size_t>(replies[r].records));
        for (int i = 0; i < replies[r].records; ++i) {
            const CAPPParamItem& item = *items->children[static_cast<size_t>(i)];
            // ASSERT stops at the first record that differs, where EXPECT could print thousands of
            // failures.
            ASSERT_EQ(item.GetChildValue("id"), std::to_string(i));
            ASSERT_EQ(item.GetChildValue("consignee"), record(static_cast<int>(r), i));
        }
    }
}
