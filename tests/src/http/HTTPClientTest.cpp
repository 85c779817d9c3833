/*
 * Checks the HTTP client at two levels. Parser tests push reply text straight into the client
 * through ParserProbe, so they choose where the pieces break and can count the bytes moved. Wire
 * tests use the HTTPClientTest fixture, which queues replies on a local server, sends a request
 * and then looks at the result code, the stored reply and what the server received. Further tests
 * cover cookies and the masking of log text. The reply is read from GetIncoming(), and limits such
 * as m_largeBody or m_idleLimitRounds are set before the bytes or the request they govern.
 */
#include "src/http/HTTPClient.h"
#include "platform/system/SysTime.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/json/Json.h"
#include "src/params/ParamArenaBlocks.h"
#include "src/params/ParamItem.h"
#include "tests/support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Feeds bytes to the reply parser without a socket.
class ParserProbe : public CHTTPClient
{
  public:
    // Feeds text in pieces of the given size; the last parser result that was not kParseNeedMore.
    int Feed(const std::string& text, size_t piece)
    {
        // Stays 0 when the parser asks for more each time; callers compare that with
        // kParseNeedMore. The piece size must be above zero, or the loop below would not advance.
        int last = 0;
        for (size_t at = 0; at < text.size(); at += piece) {
            const std::string part = text.substr(at, piece);
            if (!AppendReceived(part.data(), part.size()))
                return -100;
            // One piece can carry the parser through several steps, so it is called until it wants
            // more bytes. An error or a finished message returns at once: later pieces are not
            // fed, while bytes already appended stay with the client for a further ParseResponse
            // call.
            for (;;) {
                const int r = ParseResponse();
                if (r == kParseNeedMore)
                    break;
                last = r;
                if (r == kParseError || r == kParseMessageDone)
                    return r;
            }
        }
        return last;
    }
    // Plays the part of the peer closing the connection, which is what ends a reply that states no
    // length.
    int Close() { return FinishAtClose(); }
};

std::string Body(const CHTTPMsg* msg)
{
    // Built from pointer and size, so a zero byte in the body does not cut the text short. A
    // missing message gives a visible marker, and the comparison fails instead of crashing.
    return msg == nullptr ? std::string("<none>") : std::string(msg->GetBody(), msg->GetBodySize());
}

// Two chunks of 3 and 2 bytes make up "hello". The trailer line after the zero chunk must be
// consumed without becoming part of the body.
const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nX-Tag: t\r\n\r\n"
                             "3\r\nhel\r\n2\r\nlo\r\n0\r\nTrailer: x\r\n\r\n";

TEST(HTTPClientParser, ChunkedReplyParsesTheSameInAnyPieces)
{
    // Piece size 1 puts a break between any two neighbouring bytes, inside chunk sizes and CRLF
    // pairs too; the last round delivers the whole reply at once. A new probe per round keeps
    // leftovers out of the next.
    for (size_t piece = 1; piece <= kChunked.size(); ++piece) {
        ParserProbe p;
        // Stops the test on failure, since the lines below dereference the incoming message.
        ASSERT_EQ(p.Feed(kChunked, piece), kParseMessageDone) << piece;
        EXPECT_EQ(Body(p.GetIncoming()), "hello") << piece;
        EXPECT_EQ(p.GetIncoming()->m_bodyLength, 5u);
        EXPECT_NE(p.GetIncoming()->FindHeader("x-tag"), nullptr);
    }
}

TEST(HTTPClientParser, RepliesAndErrors)
{
    struct Case {
        const char* name;
        std::string text;
        int result;       // parser result after all bytes
        int errorStatus;  // when the reply is rejected
        const char* body; // when the reply is complete
    };
    // 0x800000 is 8388608. The limit is exclusive: a body of exactly this length is already
    // refused.
    const std::string mib8 = std::to_string(0x800000);
    // Lengths are judged as soon as they are announced, so the oversized cases carry no body. The
    // chunk size 800000 is hexadecimal and meets the same 8388608 limit as the sized case. With
    // chunk size 2 and data "abc", the parser takes "ab" and then finds "c" where the line end has
    // to be.
    const Case cases[] = {
        {"sized", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", kParseMessageDone, 0, "hello"},
        {"empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", kParseMessageDone, 0, ""},
        {"upper-case name", "HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 2\r\n\r\nok", kParseMessageDone, 0, "ok"},
        {"second length ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 9\r\n\r\nok", 1, 0,
         "ok"},
        {"encoding after length ignored",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nTransfer-Encoding: gzip\r\n\r\nok", kParseMessageDone, 0,
         "ok"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", kParseMessageDone, 0, ""},
        {"length at the limit", "HTTP/1.1 200 OK\r\nContent-Length: " + mib8 + "\r\n\r\n", kParseError,
         kParseTooLong, nullptr},
        {"length over 30 MiB", "HTTP/1.1 200 OK\r\nContent-Length: 31457281\r\n\r\n", kParseError,
         kParseTooLong, nullptr},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", kParseError, kParseTooLong,
         nullptr},
        {"gzip coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", kParseError, kParseBadCoding,
         nullptr},
        {"capital Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n", kParseError,
         kParseBadCoding, nullptr},
        {"no colon", "HTTP/1.1 200 OK\r\nBroken header\r\n\r\n", kParseError, kParseBadSyntax, nullptr},
        {"bad start line", "HTTP/1.1 abc\r\n\r\n", kParseError, kParseBadSyntax, nullptr},
        {"chunk size not hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", kParseError,
         kParseBadSyntax, nullptr},
        {"chunk extension", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\n",
         kParseError, kParseBadSyntax, nullptr},
        {"chunk beyond limit", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n800000\r\n", kParseError,
         kParseTooLong, nullptr},
        {"chunk longer than its size",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", kParseError,
         kParseBadSyntax, nullptr},
        {"huge chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffff\r\n", kParseError,
         kParseTooLong, nullptr},
    };
    for (const Case& c : cases) {
        ParserProbe p;
        const int r = p.Feed(c.text, c.text.size());
        EXPECT_EQ(r, c.result) << c.name;
        // A rejected reply still leaves its message behind, and m_errorStatus there holds the
        // reason; the parser result alone says only that it failed.
        if (r == kParseError) {
            ASSERT_NE(p.GetIncoming(), nullptr) << c.name;
            EXPECT_EQ(p.GetIncoming()->m_errorStatus, c.errorStatus) << c.name;
        }
        // Null means the body is not looked at, while "" demands a complete reply with an empty
        // body.
        if (c.body != nullptr) {
            EXPECT_EQ(Body(p.GetIncoming()), c.body) << c.name;
        }
    }
}

TEST(HTTPClientParser, LargeBodyFlagRaisesTheLimit)
{
    ParserProbe p;
    // Must be set before the header is parsed, because that is when the length is checked. The
    // same length of 8388608 is refused without the flag; with it the parser goes on to wait for
    // the body.
    p.m_largeBody = 1;
    EXPECT_EQ(p.Feed("HTTP/1.1 200 OK\r\nContent-Length: 8388608\r\n\r\n", 64), kParseNeedMore);
    EXPECT_EQ(p.GetIncoming()->m_errorStatus, 0);
}

TEST(HTTPClientParser, BytesAfterAReplyStayForTheNextOne)
{
    ParserProbe p;
    const std::string two = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\naHTTP/1.1 201 OK\r\n"
                            "Content-Length: 1\r\n\r\nb";
    // Feed returns at the first finished message, although the second reply was appended with it.
    ASSERT_EQ(p.Feed(two, two.size()), kParseMessageDone);
    EXPECT_EQ(Body(p.GetIncoming()), "a");
    // No new bytes are given here: the second reply has to come wholly from what the client still
    // holds. It then takes the first one's place as the incoming message.
    ASSERT_EQ(p.ParseResponse(), kParseMessageDone);
    EXPECT_EQ(p.GetIncoming()->m_statusLine.m_code, 201);
    EXPECT_EQ(Body(p.GetIncoming()), "b");
}

TEST(HTTPClientParser, ReplyWithoutLengthRunsToTheClose)
{
    ParserProbe p;
    // With neither a length nor chunks, the parser cannot know that the body is over, so it keeps
    // asking for more however many bytes come.
    EXPECT_EQ(p.Feed("HTTP/1.1 200 OK\r\nX: y\r\n\r\nsome", 3), kParseNeedMore);
    EXPECT_EQ(p.Feed(" body", 2), kParseNeedMore);
    // Only the close completes the message, and the body length is known from then on: 4 bytes of
    // "some" and 5 of " body" make 9.
    ASSERT_EQ(p.Close(), kParseMessageDone);
    EXPECT_EQ(Body(p.GetIncoming()), "some body");
    EXPECT_EQ(p.GetIncoming()->m_bodyLength, 9u);
}

TEST(HTTPClientParser, HeadersAreStoredLowerCasedAndTyped)
{
    ParserProbe p;
    // Pieces of 7 bytes break header names and values apart, so storing them must not depend on a
    // line arriving whole.
    ASSERT_EQ(p.Feed("HTTP/1.1 200 OK\r\nX-Thing:  v v \r\nContent-Type: application/json;"
                     "charset=UTF-8\r\nContent-Length: 0\r\n\r\n",
                     7),
              kParseMessageDone);
    const CHTTPMsg* msg = p.GetIncoming();
    ASSERT_NE(msg->FindHeader("x-thing"), nullptr);
    // Blanks before the value are dropped, but the one after it is kept.
    EXPECT_EQ(msg->FindHeader("x-thing")->Value(), "v v ");
    ASSERT_NE(msg->FindContentType(), nullptr);
    EXPECT_EQ(msg->FindContentType()->m_subtype, "json");
    EXPECT_EQ(msg->FindContentType()->GetParam("charset"), "UTF-8");
}

TEST(HTTPClientParser, MasksCredentialsInLogText)
{
    // Header names match in any case and are written back as they came. Only the value is
    // replaced, and the line ends stay, so the log keeps its layout.
    EXPECT_EQ(MaskHeaderSecrets("GET / HTTP/1.1\r\ncookie: jsessionid=1\r\nAuthorization: B x\r\n"
                                "X: y\r\n"),
              "GET / HTTP/1.1\r\ncookie: ***\r\nAuthorization: ***\r\nX: y\r\n");
}

TEST(HTTPClientParser, MasksIdentityNumbersInLogText)
{
    // A member is masked when its name is idnumber or ends in _idnumber; "bidnumber" has no
    // underscore before that ending and is left alone. Quoted and bare numbers are both covered,
    // and the quotes remain. In 3301\"06 the escaped quote does not end the value, otherwise the
    // digits 06 would reach the log.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"receipt_signer":"Zhang","receipt_signer_idnumber":"330106199001011234","id":"1"})",
         R"({"receipt_signer":"Zhang","receipt_signer_idnumber":"***","id":"1"})"},
        {R"({"idnumber" : "33010619900101123X"})", R"({"idnumber" : "***"})"},
        {R"({"driver_idnumber":330106199001011234})", R"({"driver_idnumber":***})"},
        {R"({"idnumber":"3301\"06"})", R"({"idnumber":"***"})"},
        // A read that ends inside the number logs none of it.
        {R"({"co_pilot_idnumber":"3301061)", R"({"co_pilot_idnumber":"***)"},
        // Other members keep their values: a bid number, a member name only in a value.
        {R"({"bidnumber":"B-77","remark":"idnumber"})", R"({"bidnumber":"B-77","remark":"idnumber"})"},
        {R"({"idnumber")", R"({"idnumber")"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskIdentityNumbers(c.text), c.logged) << c.text;
}

TEST(HTTPClientCookies, SetReplacesValueAndPath)
{
    CHTTPClient client;
    client.SetCookie("sid", "1", "/");
    // Setting a known name overwrites the cookie in place. The path is replaced as well, not added
    // beside the old one, which is why exactly one parameter is left.
    client.SetCookie("sid", "2", "/api");
    ASSERT_NE(client.FindCookie("sid"), nullptr);
    EXPECT_EQ(client.FindCookie("sid")->Value(), "2");
    EXPECT_EQ(client.FindCookie("sid")->GetParam("path"), "/api");
    EXPECT_EQ(client.FindCookie("sid")->Params().size(), 1u);
    // Cookie names are case-sensitive, unlike header names.
    EXPECT_EQ(client.FindCookie("SID"), nullptr);
    client.RemoveCookie("sid");
    EXPECT_EQ(client.FindCookie("sid"), nullptr);
}

// Runs the client against a local server over a real connection. GoogleTest builds a new fixture
// for each test, so queued replies and recorded requests do not carry over.
class HTTPClientTest : public ::testing::Test
{
  protected:
    // Opens the address and sends a GET without a body. A failed Open gives -100, so that it is
    // not taken for a result of Request; otherwise the caller gets Request's own code and finds
    // the reply in the client.
    int Get(CHTTPClient& client, const std::string& path = "/api/x")
    {
        if (client.Open(server.Url(path)) != kHttpOk)
            return -100;
        return client.Request("GET", {}, "application/json", "", "");
    }

    // A test that queues nothing still gets a successful reply, as the connection reuse test
    // relies on.
    HttpTestServer server;
};

TEST_F(HTTPClientTest, WritesTheRequestByteForByte)
{
    server.Push(HttpReply::Sized(200, "{\"code\":\"0\"}"));
    CHTTPClient client;
    ASSERT_EQ(client.Open(server.Url("/api/query%20x?b=1+2&c=a/b")), kHttpOk);
    // The last argument is raw header text that brings its own CRLF; it is placed between the Host
    // and Connection lines.
    ASSERT_EQ(client.Request("POST", "p=1&q", "application/x-www-form-urlencoded", "",
                             "Cookie: jsessionid=abc\r\n"),
              kHttpOk);
    EXPECT_EQ(Body(client.GetIncoming()), "{\"code\":\"0\"}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The path's %20 and the plus sign pass through unchanged, while the slash in the query value
    // becomes %2F. The charset is appended to the content type given, and the length of 5 counts
    // the bytes of "p=1&q".
    EXPECT_EQ(requests[0].head, "POST /api/query%20x?b=1+2&c=a%2Fb HTTP/1.1\r\n"
                                "Host: 127.0.0.1:" +
                                    std::to_string(server.Port()) +
                                    "\r\n"
                                    "Cookie: jsessionid=abc\r\n"
                                    "Connection: keep-alive\r\n"
                                    "Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"
                                    "Content-length: 5\r\n\r\n");
    EXPECT_EQ(requests[0].body, "p=1&q");
}

TEST_F(HTTPClientTest, RepliesOverTheWire)
{
    const std::string body = "{\"code\":\"0\",\"data\":[1,2,3]}";
    struct Case {
        const char* name;
        HttpReply reply;
        int result;
    };
    // A close means different things here: it ends the close-delimited reply properly, but is a
    // failure for the sized one whose announced length has not been reached.
    const Case cases[] = {
        {"sized", HttpReply::Sized(200, body), kHttpOk},
        {"sized, one byte per packet", HttpReply::Sized(200, body).SplitEveryByte(), kHttpOk},
        {"chunked", HttpReply::Chunked(200, {body.substr(0, 5), body.substr(5)}), kHttpOk},
        {"chunked, one byte per packet",
         HttpReply::Chunked(200, {body.substr(0, 5), body.substr(5)}).SplitEveryByte(), kHttpOk},
        {"close-delimited", HttpReply::CloseDelimited(200, body), kHttpOk},
        {"close mid-body", HttpReply::Sized(200, body).CutAfter(45), kHttpFailed},
        {"malformed", HttpReply::Raw("HTTP/1.1 200 OK\r\nno colon\r\n\r\n"), kHttpFailed},
        {"oversized", HttpReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\n"), kHttpFailed},
    };
    for (const Case& c : cases) {
        // The reply is queued before the request goes out, so the server has it ready when it
        // answers.
        server.Push(c.reply);
        CHTTPClient client;
        EXPECT_EQ(Get(client), c.result) << c.name;
        if (c.result == kHttpOk) {
            EXPECT_EQ(Body(client.GetIncoming()), body) << c.name;
        }
        client.Close(true);
    }
}

TEST_F(HTTPClientTest, RepliesLongerThanOneReadArriveWhole)
{
    // Bytes that differ from place to place, so that a part put back in the wrong place shows.
    std::string body;
    // Consecutive numbers fill the body until it is at least 7 bytes longer than three receive
    // windows, so it cannot fit one read.
    for (size_t i = 0; body.size() < 3 * CHTTPClient::kReceiveWindow + 7; ++i)
        body += std::to_string(i) + ",";
    // Puts the first chunk over one window too, so a single chunk has to be put together from
    // several reads.
    const size_t cut = CHTTPClient::kReceiveWindow + 11;
    const std::pair<const char*, HttpReply> cases[] = {
        {"sized", HttpReply::Sized(200, body)},
        {"chunked", HttpReply::Chunked(200, {body.substr(0, cut), body.substr(cut)})},
        {"close-delimited", HttpReply::CloseDelimited(200, body)},
    };
    for (const auto& [name, reply] : cases) {
        server.Push(reply);
        CHTTPClient client;
        ASSERT_EQ(Get(client), kHttpOk) << name;
        EXPECT_EQ(Body(client.GetIncoming()), body) << name;
        client.Close(true);
    }
}

namespace
{

// 40,000 one-byte chunks: the parser's work is one pass over the text plus the bytes it moves
// to make room, and those must stay within the text's size, not grow with chunks times text.
std::vector<std::string> OneByteChunks(size_t count)
{
    std::vector<std::string> chunks;
    // The letters run through the alphabet and start again after 26, so a lost, doubled or swapped
    // chunk changes the joined text.
    for (size_t i = 0; i < count; ++i)
        chunks.emplace_back(1, static_cast<char>('a' + i % 26));
    return chunks;
}

std::string Joined(const std::vector<std::string>& parts)
{
    // Gives the body expected once the chunk framing is gone.
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return text;
}

} // namespace

TEST(HTTPClientParser, OneByteChunksMoveNoMoreThanTheTextOnce)
{
    const std::vector<std::string> chunks = OneByteChunks(40000);
    const std::string text = HttpReply::Chunked(200, chunks).Text();
    // The sizes cover the whole reply at once, a large read and a small one, since the bytes left
    // to move depend on how much is held at a time.
    for (const size_t piece : {text.size(), size_t{65536}, size_t{1000}}) {
        ParserProbe p;
        ASSERT_EQ(p.Feed(text, piece), kParseMessageDone) << piece;
        EXPECT_EQ(Body(p.GetIncoming()), Joined(chunks)) << piece;
        // Each chunk takes 6 bytes on the wire, such as "1", CRLF, "a", CRLF, so the text is about
        // 240,000 bytes long. Shifting the rest of it down after each of the 40,000 chunks would
        // move billions of bytes when it is fed whole.
        EXPECT_LE(p.BytesMoved(), text.size()) << piece;
    }
}

// Replies on one connection, long and short, chunked and sized: each body holds its own bytes
// alone, and a chunked reply no larger than one before it lands in the room that one had, so its
// bytes are copied once instead of moving each time the body outgrows its buffer.
TEST(HTTPClientParser, RepliesOnOneConnectionShareBodyRoomAndKeepOnlyTheirOwnBytes)
{
    // 64 chunks of 16384 bytes are 1 MiB, which stays below the default body limit.
    std::vector<std::string> chunks;
    for (int i = 0; i < 64; ++i)
        chunks.emplace_back(16384, static_cast<char>('a' + i % 26));
    const std::string longBody = Joined(chunks);
    struct Reply {
        const char* name;
        std::string text;
        std::string body;
    };
    // The order matters. The longest body comes first, to set the room; the short ones then show
    // that no old bytes remain behind them, and the repeat fills the same room again. The last is
    // one byte longer than the first.
    const Reply replies[] = {
        {"long chunked", HttpReply::Chunked(200, chunks).Text(), longBody},
        {"short chunked", HttpReply::Chunked(200, {"h", "i"}).Text(), "hi"},
        {"short sized", HttpReply::Sized(200, "abc").Text(), "abc"},
        {"empty sized", HttpReply::Sized(204, "").Text(), ""},
        {"long chunked again", HttpReply::Chunked(200, chunks).Text(), longBody},
        {"long sized", HttpReply::Sized(200, longBody + "z").Text(), longBody + "z"},
    };
    // One probe takes all the replies, as one connection would; a probe per reply would have no
    // earlier room to share.
    ParserProbe p;
    for (const Reply& reply : replies) {
        ASSERT_EQ(p.Feed(reply.text, 65536), kParseMessageDone) << reply.name;
        const std::string body = Body(p.GetIncoming());
        EXPECT_EQ(body.size(), reply.body.size()) << reply.name;
        // Compared as a plain truth value, so a failure does not print two bodies of a megabyte.
        EXPECT_TRUE(body == reply.body) << reply.name;
        // The room of the longest reply so far stays for the next one.
        EXPECT_GE(p.GetIncoming()->BodyCapacity(), longBody.size()) << reply.name;
    }
}

TEST_F(HTTPClientTest, OneByteChunksOverTheWireMoveNoMoreThanTheTextOnce)
{
    const std::vector<std::string> chunks = OneByteChunks(40000);
    const HttpReply reply = HttpReply::Chunked(200, chunks);
    server.Push(reply);
    CHTTPClient client;
    ASSERT_EQ(Get(client), kHttpOk);
    EXPECT_EQ(Body(client.GetIncoming()), Joined(chunks));
    // The same bound as in the parser test, but here the socket decides how many bytes each read
    // brings.
    EXPECT_LE(client.BytesMoved(), reply.Text().size());
}

TEST_F(HTTPClientTest, ChunkedReplySplitInEveryPlace)
{
    const HttpReply whole = HttpReply::Chunked(200, {"hel", "lo"});
    const size_t length = whole.Text().size();
    CHTTPClient client;
    // Covers each cut that leaves bytes on both sides; a cut at the full length would leave
    // nothing for the second part.
    for (size_t at = 1; at < length; ++at) {
        // The split is made on a copy, so each round starts from the unsplit reply.
        HttpReply split = whole;
        server.Push(split.SplitAt({at}, 3));
        ASSERT_EQ(Get(client), kHttpOk) << at;
        EXPECT_EQ(Body(client.GetIncoming()), "hello") << at;
        // The same client serves all rounds, so it has to be usable again after a close, with
        // nothing left from the reply before.
        client.Close(true);
    }
}

TEST_F(HTTPClientTest, PeerThatStallsTimesOut)
{
    server.Push(HttpReply::Silent());
    CHTTPClient client;
    // A small idle limit, set before the request, keeps the wait short. The result must be the
    // timeout code, not the general failure that a closed connection gives.
    client.m_idleLimitRounds = 3;
    EXPECT_EQ(Get(client), kHttpTimedOut);
}

TEST_F(HTTPClientTest, PeerThatStallsMidReplyTimesOut)
{
    // Part of the reply has arrived when the peer goes quiet. The timeout still applies, and the
    // partial reply is not reported as a success.
    server.Push(HttpReply::Sized(200, "0123456789").StallAfter(40));
    CHTTPClient client;
    client.m_idleLimitRounds = 3;
    EXPECT_EQ(Get(client), kHttpTimedOut);
}

TEST_F(HTTPClientTest, RefusedConnectionFails)
{
    CHTTPClient client;
    EXPECT_EQ(client.Open("http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) + "/x"),
              kHttpFailed);
    // A request after a failed Open has no connection to use and must report failure as well.
    EXPECT_EQ(client.Request("GET", {}, "text/plain", "", ""), kHttpFailed);
}

TEST_F(HTTPClientTest, OpenConnectionToTheSamePeerIsReused)
{
    CHTTPClient client;
    ASSERT_EQ(Get(client), kHttpOk);
    // Connecting again while the connection is open succeeds without making a second one, as the
    // count of 1 below shows.
    ASSERT_EQ(client.Connect(), kHttpOk);
    // The path given here takes the place of the one from Open. The request line is compared over
    // 11 characters, the length of "GET /again " with its closing blank.
    ASSERT_EQ(client.Request("GET", {}, "text/plain", "/again", ""), kHttpOk);
    EXPECT_EQ(server.ConnectionCount(), 1u);
    EXPECT_EQ(server.Requests().back().head.substr(0, 11), "GET /again ");
}

// A body sent after its head (SendMsg) must not wait for the peer to acknowledge the head.
TEST_F(HTTPClientTest, ConnectionSendsEachWriteAtOnce)
{
    CHTTPClient client;
    ASSERT_EQ(Get(client), kHttpOk);
    // Starts at 0, so a nonzero value afterwards can only come from the socket. The length goes in
    // as the room available and is required by getsockopt.
    int noDelay = 0;
    socklen_t length = sizeof(noDelay);
    ASSERT_EQ(::getsockopt(client.GetSocket(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0);
}

TEST_F(HTTPClientTest, RequestTooLongIsNotSent)
{
    CHTTPClient client;
    ASSERT_EQ(client.Open(server.Url("/big")), kHttpOk);
    // The body alone takes up all that the client may hold, so the request head pushes the total
    // over the limit.
    const std::string body(CHTTPClient::kMaxHeld, 'x');
    EXPECT_EQ(client.Request("POST", body, "text/plain", "", ""), kHttpTooLong);
    client.Close(true);
    // The refusal has to come before anything is written: the server must not have seen even the
    // head.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HTTPClientTest, SendMsgReportsACompleteMessage)
{
    server.Push(HttpReply::Sized(201, "made"));
    CHTTPClient client;
    ASSERT_EQ(client.Open(server.Url("/m")), kHttpOk);
    CHTTPMsg msg;
    msg.m_isRequest = 1;
    msg.m_requestLine.SetMethod(4);
    // The target is taken from the client, where Open stored it, so Open has to come first.
    msg.m_requestLine.m_uri.Assign(client.m_uri);
    msg.SetBody("abc", 3);
    // Success here is a code of its own, saying that a message arrived, not the kHttpOk that
    // Request returns. The reply is then read from the client as usual.
    EXPECT_EQ(client.SendMsg(msg), kSendMsgMessage);
    EXPECT_EQ(client.GetIncoming()->m_statusLine.m_code, 201);
    EXPECT_EQ(server.Requests().back().body, "abc");
}

} // namespace

namespace
{

// A reply head that never ends: the lines given, then silence.
HttpReply EndlessHead(const std::string& lines)
{
    // No blank line is added, so the head is never complete. The peer stalls after the last byte
    // instead of closing, which leaves the client's own cap as the reason to refuse.
    const std::string text = "HTTP/1.1 200 OK\r\n" + lines;
    return HttpReply::Raw(text).StallAfter(text.size());
}

std::string Repeat(const std::string& line, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += line;
    return text;
}

TEST_F(HTTPClientTest, HeaderBlockBeyondItsCapIsRefused)
{
    // The cap is approached from different sides: 5000 lines of 22 bytes are 110,000 bytes, four
    // long lines come to about 80,000, and the last case never reaches a line end, so a check made
    // only on finished lines would miss it.
    const std::pair<const char*, HttpReply> cases[] = {
        {"many short lines", EndlessHead(Repeat("X-Filler: 0123456789\r\n", 5000))},
        {"few long lines", EndlessHead(Repeat("X-Filler: " + std::string(20000, 'y') + "\r\n", 4))},
        {"one line without end", EndlessHead("X-Filler: " + std::string(100000, 'z'))},
    };
    for (const auto& [name, reply] : cases) {
        server.Push(reply);
        CHTTPClient client;
        // Limits the wait: if the cap did not act, the silence would end in a timeout and the
        // check for kHttpFailed would show it.
        client.m_idleLimitRounds = 20;
        EXPECT_EQ(Get(client), kHttpFailed) << name;
        ASSERT_NE(client.GetIncoming(), nullptr) << name;
        // kHttpFailed has several causes, so the stored status has to confirm that the head's size
        // was this one.
        EXPECT_EQ(client.GetIncoming()->m_errorStatus, kParseHeadTooLarge) << name;
        client.Close(true);
    }
}

TEST_F(HTTPClientTest, HeaderBlockJustBelowTheCapIsRead)
{
    // The filler stops three lines short of the maximum to leave room for the lines the reply has
    // besides it.
    const std::string lines = Repeat("X-Filler: 0123456789\r\n", CHTTPClient::kMaxHeaderLines - 3);
    server.Push(HttpReply::Sized(200, "ok", lines));
    CHTTPClient client;
    ASSERT_EQ(Get(client), kHttpOk);
    EXPECT_EQ(Body(client.GetIncoming()), "ok");
}

TEST_F(HTTPClientTest, TricklingPeerEndsOnTheRequestDeadline)
{
    // One byte every 20 ms never lets the idle limit run out; the overall deadline does. The
    // whole reply takes four times the deadline, so only the deadline can end it as timed out.
    server.Push(HttpReply::Sized(200, std::string(200, 'x')).SplitEveryByte(20));
    CHTTPClient client;
    // The unit is seconds: 200 body bytes at 20 ms each take 4 seconds, four times this deadline.
    client.m_requestTimeout = 1;
    EXPECT_EQ(Get(client), kHttpTimedOut);
}

TEST_F(HTTPClientTest, InterimRepliesAreSkippedToTheFinalOne)
{
    // The first interim reply is exactly 25 bytes long with its blank line, so the split falls
    // between it and the next. The client meets one interim reply alone and another together with
    // the final reply, and must pass over both.
    server.Push(HttpReply::Raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\nX: y\r\n\r\n"
                               "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")
                    .SplitAt({25}, 20));
    CHTTPClient client;
    ASSERT_EQ(Get(client), kHttpOk);
    EXPECT_EQ(client.GetIncoming()->m_statusLine.m_code, 200);
    EXPECT_EQ(Body(client.GetIncoming()), "ok");
}

} // namespace

namespace
{

// A large body goes into pages of its own while the reply trees' blocks kept with their pages
// could not hold its tree, so that the reader hands those pages to the tree; once they could,
// it goes to ordinary room, which the heap keeps for the next body. Either way it reads as sent.
TEST(HTTPClientParser, ALargeBodyTakesPagesOfItsOwnOnlyWhereTheKeptBlocksCouldNotHoldItsTree)
{
    {
        // A tree read and dropped leaves its blocks kept.
        std::string text = "[";
        // Builds a JSON array of more than 4 MiB; the closing bracket is added when it is parsed.
        for (int i = 0; text.size() < (4u << 20); ++i)
            text += (i > 0 ? ",\"" : "\"") + std::to_string(i) + " kept block text\"";
        CAPPParamItem tree;
        ASSERT_NE(ParseJsonText(&tree, (text + "]").c_str(), 0), nullptr);
    }
    // Measured after the scope above has ended, because the tree has to be destroyed before its
    // blocks count as kept.
    const size_t kept = ParamArenaKeptBytes();
    ASSERT_GE(kept, 4u << 20);
    // The sizes follow the measured amount, which depends on what ran before in this process. With
    // 4 MiB kept, a body of 2 MiB takes ordinary room and one of 3 MiB takes its own pages, so the
    // switch lies between them.
    const struct {
        const char* what;
        size_t bytes;
        bool inPages;
    } cases[] = {
        {"half the kept blocks", kept / 2, false},
        {"a megabyte more", kept / 2 + (1u << 20), true},
        {"under a megabyte", 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After the larger trees of other tests in this process the kept blocks may be more than
        // a body can be: there is then no body they could not hold.
        if (c.bytes >= CHTTPClient::kLargeBodyLimit)
            continue;
        std::string body(c.bytes, 'b');
        // A different last byte shows whether the end of the body is in its place.
        body.back() = 'e';
        ParserProbe p;
        // Needed because the sizes grow with the kept blocks and may pass the default body limit.
        p.m_largeBody = 1;
        ASSERT_EQ(p.Feed(HttpReply::Sized(200, body).Text(), 1 << 20), kParseMessageDone);
        // Checks where the body was put; the line after it checks that the contents are the same
        // either way.
        EXPECT_EQ(p.GetIncoming()->TakesBodyPages(), c.inPages);
        EXPECT_TRUE(Body(p.GetIncoming()) == body);
    }
}

} // namespace
