#include "src/http/HTTPUA.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Sync.h"
#include "platform/system/SysTime.h"
#include "src/http/DownloadPartFiles.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// Temporary files of downloads left in a folder.
size_t LeftoverParts(const std::string& folder)
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".part")
            ++count;
    }
    return count;
}

std::string Pattern(size_t size)
{
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return data;
}

// Records every hook; hooks run on the worker thread.
class RecordingAgent : public CHTTPUA
{
  public:
    ~RecordingAgent() override { Close(true); }

    void OnSent(size_t bytes) override
    {
        Record(sent, bytes);
        std::lock_guard<std::mutex> lock(mutex);
        heldBody = std::max(heldBody, m_outgoing ? m_outgoing->GetBodySize() : size_t{0});
    }
    void OnProgress(size_t bytes) override { Record(progress, bytes); }
    void OnBodySize(size_t size) override { Record(sizes, size); }
    void OnReply(int code, const char* data, size_t length) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        replyCodes.push_back(code);
        replyBody.assign(data, length);
    }
    void OnFinish(int code, const std::string& text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        finishCode = code;
        finishText = text;
        finished = true;
        done.notify_all();
    }
    bool WaitFinished(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return done.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished; });
    }

    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int finishCode = -1;
    std::string finishText;
    std::vector<int> replyCodes;
    std::string replyBody;
    std::vector<size_t> sent, progress, sizes;
    size_t heldBody = 0; // the most body bytes the request held in memory while sending

  private:
    void Record(std::vector<size_t>& list, size_t value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        list.push_back(value);
    }
};

// A reply head of endless header lines: the count given, then silence.
HttpReply EndlessHead(size_t lines)
{
    std::string text = "HTTP/1.1 200 OK\r\n";
    for (size_t i = 0; i < lines; ++i)
        text += "X-Filler: 0123456789\r\n";
    return HttpReply::Raw(text).StallAfter(text.size());
}

class HTTPUATest : public ::testing::Test
{
  protected:
    HttpTestServer server;
    TempDir dir;
};

TEST_F(HTTPUATest, DownloadsTenMegabytesWithProgress)
{
    // Beyond the 8 MiB of a reply held in memory: a download streams into its file.
    const std::string data = Pattern(10 * 1000 * 1000);
    server.Push(HttpReply::Sized(200, data));
    RecordingAgent agent;
    ASSERT_EQ(agent.DownloadFile(server.Url("/files/big.bin"), dir.File("big.bin"), true), kStartOk);
    EXPECT_EQ(agent.finishCode, kTransferOk);
    EXPECT_EQ(agent.replyCodes, std::vector<int>{kTransferOk});
    EXPECT_TRUE(ReadFile(dir.File("big.bin")) == data);
    EXPECT_EQ(LeftoverParts(dir.Path()), 0u);
    EXPECT_EQ(agent.sizes, std::vector<size_t>{data.size()});
    ASSERT_FALSE(agent.progress.empty());
    EXPECT_GT(agent.progress.size(), 1u);
    EXPECT_EQ(agent.progress.back(), data.size());
    const std::string head = server.Requests().at(0).head;
    // Origin-form, as an ordinary web server expects from a client without a proxy.
    EXPECT_EQ(head, "GET /files/big.bin HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                        "\r\nAccept: */*\r\nContent-Length: 0\r\n\r\n");
}

TEST_F(HTTPUATest, UploadsTenMegabytesInParts)
{
    const std::string data = Pattern(10 * 1000 * 1000);
    WriteFile(dir.File("up.bin"), data);
    server.Push(HttpReply::Sized(200, "{\"code\":\"0\"}"));
    RecordingAgent agent;
    ASSERT_EQ(agent.UploadFile(server.Url("/upload"), dir.File("up.bin"), "image", "jpeg", true), kStartOk);
    EXPECT_EQ(agent.finishCode, kTransferOk);
    EXPECT_EQ(agent.replyBody, "{\"code\":\"0\"}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head.rfind("POST /upload HTTP/1.1\r\n", 0), 0u);
    EXPECT_TRUE(requests[0].body == data);
    EXPECT_NE(requests[0].head.find("Content-Type: image/jpeg\r\nContent-Length: 10000000\r\n"),
              std::string::npos);
    ASSERT_EQ(agent.sent.size(), 2u);
    EXPECT_EQ(agent.sent.back(), data.size());
    // The body went out of the file part by part; the request never held it.
    EXPECT_EQ(agent.heldBody, 0u);
}

TEST_F(HTTPUATest, UploadBeyondFourGigabytesAnnouncesItsWholeLength)
{
    // A sparse file: the size is real, the disk and the memory are not used.
    const std::string path = dir.File("huge.bin");
    WriteFile(path, "x");
    std::filesystem::resize_file(path, 5000000000ull);
    server.SetAnswerAfterHead(true);
    server.Push(HttpReply::Sized(413, "too large").ThenClose());
    RecordingAgent agent;
    EXPECT_EQ(agent.UploadFile(server.Url("/upload"), path, "application", "octet-stream", true), 413);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Length"), "5000000000");
    EXPECT_EQ(agent.heldBody, 0u);
}

TEST_F(HTTPUATest, UploadEndsWithAReplyThatCameBeforeTheBodyWasSent)
{
    // Servers answer once the head is in: a refusal closes with the body unread, a sink that
    // takes anything answers and reads on. Either answer is the upload's outcome.
    struct Case {
        int status;
        bool closes;
        int finish;
    };
    const Case cases[] = {{200, false, kTransferOk}, {413, true, 413}, {401, true, 401}, {405, false, 405}};
    WriteFile(dir.File("up.bin"), Pattern(12 * 1000 * 1000));
    server.SetAnswerAfterHead(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        HttpReply reply = HttpReply::Sized(c.status, "{\"code\":\"" + std::to_string(c.status) + "\"}");
        server.Push(c.closes ? reply.ThenClose() : reply);
        RecordingAgent agent;
        // A synchronous upload returns its end code.
        EXPECT_EQ(agent.UploadFile(server.Url("/upload"), dir.File("up.bin"), "image", "jpeg", true),
                  c.finish);
        EXPECT_EQ(agent.finishCode, c.finish);
        EXPECT_EQ(agent.replyCodes, std::vector<int>{c.finish});
        EXPECT_EQ(agent.replyBody, "{\"code\":\"" + std::to_string(c.status) + "\"}");
    }
}

TEST_F(HTTPUATest, UploadToASlowSinkGoesOnWhileDataFlows)
{
    // 10 MB into a sink that reads 2 MB a second: longer than the time-out, in two parts.
    // Data keeps flowing, so only the least rate may end it.
    const std::string data = Pattern(10 * 1000 * 1000);
    WriteFile(dir.File("up.bin"), data);
    server.SetBodyReadRate(2000 * 1000);
    server.Push(HttpReply::Sized(200, "{\"code\":\"0\"}"));
    RecordingAgent agent;
    agent.m_timeout = 2;
    // Socket buffers hand bytes on in bursts a few seconds apart at this rate.
    agent.m_rateWindow = 6;
    agent.m_minRate = 50 * 1000;
    ASSERT_EQ(agent.UploadFile(server.Url("/upload"), dir.File("up.bin"), "image", "jpeg", true), kStartOk);
    EXPECT_EQ(agent.finishCode, kTransferOk);
    EXPECT_EQ(agent.replyBody, "{\"code\":\"0\"}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].body == data);
}

TEST_F(HTTPUATest, UploadToASinkThatStopsReadingEndsByTheLeastRate)
{
    // The sink takes a byte a tenth of a second once the socket buffers are full.
    WriteFile(dir.File("up.bin"), Pattern(24 * 1000 * 1000));
    server.SetBodyReadRate(10);
    RecordingAgent agent;
    agent.m_timeout = 0;
    agent.m_rateWindow = 1;
    agent.m_minRate = 100 * 1000;
    EXPECT_EQ(agent.UploadFile(server.Url("/upload"), dir.File("up.bin"), "image", "jpeg", true),
              kTransferTimedOut);
    EXPECT_EQ(agent.finishCode, kTransferTimedOut);
    EXPECT_EQ(agent.finishText, "请求超时");
}

TEST_F(HTTPUATest, DownloadInOneByteChunksMovesNoMoreThanTheTextOnce)
{
    std::vector<std::string> chunks;
    for (size_t i = 0; i < 40000; ++i)
        chunks.emplace_back(1, static_cast<char>(i * 131 & 0xFF));
    const HttpReply reply = HttpReply::Chunked(200, chunks);
    server.Push(reply);
    RecordingAgent agent;
    ASSERT_EQ(agent.DownloadFile(server.Url("/files/chunks.bin"), dir.File("chunks.bin"), true), kStartOk);
    std::string joined;
    for (const std::string& chunk : chunks)
        joined += chunk;
    EXPECT_TRUE(ReadFile(dir.File("chunks.bin")) == joined);
    EXPECT_LE(agent.BytesMoved(), reply.Text().size());
}

TEST_F(HTTPUATest, PartsLeftByOtherProcessesAreRemoved)
{
    const std::string own = std::to_string(GetCurrentProcessId());
    const std::string other = std::to_string(GetCurrentProcessId() + 1);
    struct Case {
        std::string name;
        bool stays;
    };
    const Case cases[] = {
        {"tavo.vzip." + other + "-3.part", false},
        {"up.vzip." + other + "-12.part", false},
        {"tavo.vzip." + own + "-1.part", true}, // this process's download in flight
        {"notes.part", true},
        {"tavo.vzip", true},
        {"a.b-c.part", true},
        {"tavo.vzip." + other + "-.part", true},
    };
    for (const Case& c : cases)
        WriteFile(dir.File(c.name), "x");
    CHTTPUA::RemoveStaleParts(dir.Path());
    for (const Case& c : cases)
        EXPECT_EQ(Exists(dir.File(c.name)), c.stays) << c.name;
}

TEST_F(HTTPUATest, FailedDownloadsLeaveTheTargetAlone)
{
    struct Case {
        const char* name;
        HttpReply reply;
        int code;
    };
    const Case cases[] = {
        {"not found", HttpReply::Sized(404, "<html><body>404 Not Found</body></html>"), 404},
        {"redirect", HttpReply::Sized(302, "<a href=\"/x\">moved</a>", "Location: /x\r\n"), 302},
        {"endless header lines", EndlessHead(5000), kParseHeadTooLarge},
        {"cut mid-body", HttpReply::Sized(200, std::string(5000, 'x')).CutAfter(2000), kTransferPeerClosed},
        {"malformed", HttpReply::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n"), kParseBadCoding},
        {"beyond the download ceiling",
         HttpReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n"), kParseTooLong},
        {"closed before a reply", HttpReply::Raw("").ThenClose(), kTransferPeerClosed},
    };
    for (const Case& c : cases) {
        const std::string target = dir.File("keep.txt");
        WriteFile(target, "old content");
        server.Push(c.reply);
        RecordingAgent agent;
        // A synchronous call reports the failure itself, not only through the end code.
        EXPECT_EQ(agent.DownloadFile(server.Url("/f"), target, true), c.code) << c.name;
        EXPECT_EQ(agent.finishCode, c.code) << c.name;
        EXPECT_EQ(agent.GetLastErrorCode(), c.code) << c.name;
        EXPECT_EQ(ReadFile(target), "old content") << c.name;
        EXPECT_EQ(LeftoverParts(dir.Path()), 0u) << c.name;
    }
}

TEST_F(HTTPUATest, ChunkedAndCloseDelimitedDownloadsComplete)
{
    const HttpReply replies[] = {
        HttpReply::Chunked(200, {"abc", "defg"}),
        HttpReply::Chunked(200, {"abc", "defg"}).SplitEveryByte(),
        HttpReply::CloseDelimited(200, "abcdefg"),
    };
    for (const HttpReply& reply : replies) {
        server.Push(reply);
        RecordingAgent agent;
        ASSERT_EQ(agent.DownloadFile(server.Url("/c"), dir.File("c.txt"), true), kStartOk);
        EXPECT_EQ(agent.finishCode, kTransferOk);
        EXPECT_EQ(ReadFile(dir.File("c.txt")), "abcdefg");
    }
}

namespace
{
std::vector<std::string> thePartsMade;
std::vector<std::string> thePartsEnded;
void KeepPartMade(const std::string& part)
{
    thePartsMade.push_back(part);
}
void KeepPartEnded(const std::string& part)
{
    thePartsEnded.push_back(part);
}
} // namespace

TEST_F(HTTPUATest, EveryDownloadTellsThePathOfItsPartAsItIsMadeAndAsItEnds)
{
    thePartsMade.clear();
    thePartsEnded.clear();
    SetDownloadPartHooks(&KeepPartMade, &KeepPartEnded);
    std::filesystem::create_directories(dir.File("exports"));
    const std::string targets[] = {dir.File("a.txt"), dir.File("exports/b.txt")};
    server.Push(HttpReply::Sized(200, "abcdefg"));
    server.Push(HttpReply::Sized(404, "<html><body>404 Not Found</body></html>"));
    for (const std::string& target : targets) {
        RecordingAgent agent;
        (void)agent.DownloadFile(server.Url("/c"), target, true);
    }
    SetDownloadPartHooks(nullptr, nullptr);
    ASSERT_EQ(thePartsMade.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(thePartsMade[i].rfind(targets[i] + ".", 0), 0u) << thePartsMade[i];
        EXPECT_FALSE(Exists(thePartsMade[i])) << thePartsMade[i];
    }
    // The taken download and the refused one alike.
    EXPECT_EQ(thePartsEnded, thePartsMade);
}

TEST_F(HTTPUATest, StartFailuresTouchNothing)
{
    RecordingAgent agent;
    EXPECT_EQ(agent.DownloadFile(server.Url("/f"), dir.File("missing/dir/f.txt"), true), kStartBusy);
    EXPECT_EQ(agent.DownloadFile("http://[zz]/f", dir.File("f.txt"), true), kStartBadUrl);
    EXPECT_EQ(agent.UploadFile(server.Url("/u"), dir.File("absent.bin"), "a", "b", true), kStartBusy);
    EXPECT_FALSE(agent.finished);
    EXPECT_FALSE(Exists(dir.File("f.txt")));
}

TEST_F(HTTPUATest, RefusedConnectionIsAFailure)
{
    RecordingAgent agent;
    const std::string url = "http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) + "/f";
    const int r = agent.DownloadFile(url, dir.File("f.txt"), true);
    // Refused at once, or while the connect was under way: never reported as success.
    EXPECT_TRUE(r == kStartRefused || (r != kStartOk && r == agent.finishCode))
        << r << " " << agent.finishCode;
    EXPECT_FALSE(Exists(dir.File("f.txt")));
}

TEST_F(HTTPUATest, SilentStalledOrTricklingPeerEndsTheDownload)
{
    // The time-out bounds the wait for the first byte; after it the least rate must hold.
    const std::pair<const char*, HttpReply> cases[] = {
        {"silent", HttpReply::Silent()},
        {"stalled midway", HttpReply::Sized(200, std::string(100, 'x')).StallAfter(50)},
        {"one byte every 20 ms", HttpReply::Sized(200, std::string(150, 'x')).SplitEveryByte(20)},
    };
    for (const auto& [name, reply] : cases) {
        server.Push(reply);
        RecordingAgent agent;
        agent.m_timeout = 1;
        agent.m_minRate = 1000;
        agent.m_rateWindow = 1;
        EXPECT_EQ(agent.DownloadFile(server.Url("/s"), dir.File("s.txt"), true), kTransferTimedOut) << name;
        EXPECT_EQ(agent.finishCode, kTransferTimedOut) << name;
        EXPECT_EQ(agent.finishText, "请求超时") << name;
        EXPECT_FALSE(Exists(dir.File("s.txt"))) << name;
    }
}

// Expired, a transfer ends as one whose deadline passed; here it has none of its own, and the
// silent peer would hold it for good.
TEST_F(HTTPUATest, AnExpiredTransferEndsTimedOut)
{
    server.Push(HttpReply::Silent());
    RecordingAgent agent;
    agent.m_timeout = 0;
    ASSERT_EQ(agent.DownloadFile(server.Url("/held"), dir.File("held.txt"), false), kStartOk);
    const ULONGLONG until = GetTickCount64() + 20000;
    while (server.StalledCount() == 0 && GetTickCount64() < until)
        std::this_thread::yield();
    ASSERT_EQ(server.StalledCount(), 1U);
    agent.ExpireTransfer();
    ASSERT_TRUE(agent.WaitFinished(20));
    EXPECT_EQ(agent.finishCode, kTransferTimedOut);
    EXPECT_EQ(agent.finishText, "请求超时");
    EXPECT_FALSE(Exists(dir.File("held.txt")));
}

TEST_F(HTTPUATest, SteadyDownloadOutlastsTheTimeOut)
{
    const std::string data = Pattern(200000);
    server.Push(HttpReply::Sized(200, data).SplitAt({40000, 80000, 120000, 160000}, 300));
    RecordingAgent agent;
    agent.m_timeout = 1;
    agent.m_rateWindow = 1;
    EXPECT_EQ(agent.DownloadFile(server.Url("/steady"), dir.File("steady.bin"), true), kStartOk);
    EXPECT_TRUE(ReadFile(dir.File("steady.bin")) == data);
}

TEST_F(HTTPUATest, InterimRepliesAreSkippedToTheFinalOne)
{
    server.Push(HttpReply::Raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n"
                               "picture")
                    .SplitAt({25}, 20));
    RecordingAgent agent;
    EXPECT_EQ(agent.DownloadFile(server.Url("/p"), dir.File("p.jpg"), true), kStartOk);
    EXPECT_EQ(ReadFile(dir.File("p.jpg")), "picture");
}

TEST_F(HTTPUATest, DownloadBeyondItsCeilingFails)
{
    WriteFile(dir.File("c.bin"), "old content");
    server.Push(HttpReply::Sized(200, std::string(5000, 'x')));
    RecordingAgent agent;
    agent.m_maxDownloadBytes = 1000;
    EXPECT_EQ(agent.DownloadFile(server.Url("/c"), dir.File("c.bin"), true), kParseTooLong);
    EXPECT_EQ(ReadFile(dir.File("c.bin")), "old content");
}

TEST_F(HTTPUATest, TwoDownloadsOfOneTargetDoNotMix)
{
    // The first reply pauses, so both transfers have their files open before any byte comes.
    server.Push(HttpReply::Sized(200, std::string(5000, 'a')).SplitAt({100}, 300));
    server.Push(HttpReply::Sized(200, std::string(3000, 'b')));
    const std::string target = dir.File("same.jpg");
    RecordingAgent first;
    RecordingAgent second;
    ASSERT_EQ(first.DownloadFile(server.Url("/a"), target, false), kStartOk);
    ASSERT_EQ(second.DownloadFile(server.Url("/b"), target, false), kStartOk);
    ASSERT_TRUE(first.WaitFinished(10));
    ASSERT_TRUE(second.WaitFinished(10));
    EXPECT_EQ(first.finishCode, kTransferOk);
    EXPECT_EQ(second.finishCode, kTransferOk);
    const std::string content = ReadFile(target);
    EXPECT_TRUE(content == std::string(5000, 'a') || content == std::string(3000, 'b'))
        << content.substr(0, 8) << "..." << content.substr(content.size() - 8);
    EXPECT_EQ(LeftoverParts(dir.Path()), 0u);
}

TEST_F(HTTPUATest, FailedRenameIsAFailure)
{
    // A folder stands where the file should go: the rename fails and the folder stays.
    const std::string target = dir.File("taken");
    ASSERT_TRUE(CreateDirectory(target.c_str(), nullptr));
    WriteFile(target + "/old.txt", "old content");
    server.Push(HttpReply::Sized(200, "new content"));
    RecordingAgent agent;
    EXPECT_EQ(agent.DownloadFile(server.Url("/t"), target, true), kTransferIoFailed);
    EXPECT_EQ(agent.finishCode, kTransferIoFailed);
    EXPECT_EQ(ReadFile(target + "/old.txt"), "old content");
    EXPECT_EQ(LeftoverParts(dir.Path()), 0u);
}

TEST_F(HTTPUATest, BusyAgentRefusesAndCloseStopsTheWorker)
{
    server.Push(HttpReply::Silent());
    RecordingAgent agent;
    ASSERT_EQ(agent.DownloadFile(server.Url("/slow"), dir.File("a.txt"), false), kStartOk);
    WriteFile(dir.File("b.txt"), "untouched");
    EXPECT_EQ(agent.DownloadFile(server.Url("/other"), dir.File("b.txt"), false), kStartBusy);
    EXPECT_EQ(ReadFile(dir.File("b.txt")), "untouched");
    agent.Close(true);
    ASSERT_TRUE(agent.WaitFinished(5));
    EXPECT_EQ(agent.finishCode, kTransferOk);
    EXPECT_FALSE(Exists(dir.File("a.txt")));
}

struct QueueRecord {
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::pair<int, std::string>> replies;
};
QueueRecord* g_queueRecord = nullptr;

void OnQueuedReply(int, int caller1, int, int, const char*, const char*, int, int code, const char* body,
                   size_t length)
{
    std::lock_guard<std::mutex> lock(g_queueRecord->mutex);
    g_queueRecord->replies.emplace_back(caller1 * 1000 + code,
                                        body != nullptr ? std::string(body, length) : "");
    g_queueRecord->done.notify_all();
}

TEST_F(HTTPUATest, KeptOpenConnectionSendsQueuedMessagesInTurn)
{
    QueueRecord record;
    g_queueRecord = &record;
    server.Push(HttpReply::Sized(200, "first"));
    server.Push(HttpReply::Chunked(500, {"second"}));
    RecordingAgent agent;
    agent.m_replyCallback = &OnQueuedReply;
    agent.m_cookie = "jsessionid=s1";
    ASSERT_EQ(agent.Open(server.Url("/direct")), kStartOk);
    for (int i = 1; i <= 2; ++i) {
        auto msg = std::make_unique<CHTTPMsg>();
        msg->m_isRequest = 1;
        msg->m_requestLine.SetMethod(4);
        msg->m_requestLine.m_uri.Assign(agent.m_uri);
        msg->m_callerInt[0] = i;
        msg->SetBody("x", 1);
        agent.Enqueue(std::move(msg));
    }
    {
        std::unique_lock<std::mutex> lock(record.mutex);
        ASSERT_TRUE(
            record.done.wait_for(lock, std::chrono::seconds(10), [&] { return record.replies.size() >= 2; }));
    }
    agent.Close(true);
    g_queueRecord = nullptr;
    EXPECT_EQ(record.replies[0], std::make_pair(1000, std::string("first")));
    EXPECT_EQ(record.replies[1], std::make_pair(2500, std::string("second")));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].head.find("Cookie: jsessionid=s1\r\n"), std::string::npos);
    EXPECT_EQ(server.ConnectionCount(), 1u);
}

} // namespace

TEST_F(HTTPUATest, DownloadsIntoAFolderWithAChineseName)
{
    // Program paths are GBK; the file system sees them as UTF-8.
    const std::string folder = dir.Path() + "数据";
    ASSERT_TRUE(CreateDirectory(folder.c_str(), nullptr));
    server.Push(HttpReply::Sized(200, "picture"));
    RecordingAgent agent;
    const std::string target = folder + "/图片.jpg";
    ASSERT_EQ(agent.DownloadFile(server.Url("/p.jpg"), target, true), kStartOk);
    EXPECT_EQ(agent.finishCode, kTransferOk);
    EXPECT_EQ(ReadFile(dir.Path() + platform::GbkToUtf8String("数据/图片.jpg")), "picture");
}
