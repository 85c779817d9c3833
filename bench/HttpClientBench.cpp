// Requests over loopback with our client and with libcurl against the same test peer: new
// connections for each request (the peer closes after each reply, as a server that does not
// keep connections would), and kept connections for small and large replies, chunked replies
// and POST bodies.
#include "src/http/HTTPClient.h"
#include "src/system/Log.h"
#include "tests/support/HttpTestServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr int kRequests = 10000;
constexpr int kLargeRequests = 300;
const std::string kReplyBody = "{\"code\":\"0\",\"msg\":\"ok\",\"data\":{\"rows\":[]}}";

// A JSON-looking body of about size bytes.
std::string Body(size_t size)
{
    std::string body = "{\"code\":\"0\",\"items\":[";
    while (body.size() + 40 < size)
        body += "{\"id\":\"12345\",\"name\":\"North\"},";
    body += "{\"id\":\"0\"}]}";
    return body;
}

const std::string& SmallBody()
{
    static const std::string body = Body(1024);
    return body;
}

const std::string& LargeBody()
{
    static const std::string body = Body(1024 * 1024);
    return body;
}

// The paths the peer answers: "/close" closes after the reply; "/small", "/large" and "/post"
// keep the connection; "/chunked" sends the large body in 16 KB chunks.
HttpTestServer& Server()
{
    static HttpTestServer* server = [] {
        auto* s = new HttpTestServer;
        s->SetResponder([](const HttpRecorded& request) -> std::optional<HttpReply> {
            const std::string line = request.head.substr(0, request.head.find('\r'));
            if (line.find(" /close ") != std::string::npos)
                return HttpReply::Sized(200, kReplyBody, "Content-Type: application/json\r\n").ThenClose();
            if (line.find(" /large ") != std::string::npos)
                return HttpReply::Sized(200, LargeBody(), "Content-Type: application/json\r\n");
            if (line.find(" /chunked ") != std::string::npos) {
                std::vector<std::string> chunks;
                for (size_t at = 0; at < LargeBody().size(); at += 16384)
                    chunks.push_back(LargeBody().substr(at, 16384));
                return HttpReply::Chunked(200, chunks);
            }
            return HttpReply::Sized(200, SmallBody(), "Content-Type: application/json\r\n");
        });
        return s;
    }();
    return *server;
}

struct Exchange {
    const char* path;
    bool post;
};

const Exchange kExchanges[] = {
    {"/close", false}, {"/small", false}, {"/large", false}, {"/chunked", false}, {"/post", true},
};

size_t ExpectedSize(const Exchange& exchange)
{
    const std::string path = exchange.path;
    if (path == "/close")
        return kReplyBody.size();
    return path == "/large" || path == "/chunked" ? LargeBody().size() : SmallBody().size();
}

void BM_TavoClient(benchmark::State& state)
{
    LogThreshold = 0; // the per-connect log line would measure the terminal, not the client
    const Exchange& exchange = kExchanges[state.range(0)];
    const bool closes = std::string(exchange.path) == "/close";
    const std::string url = Server().Url(exchange.path);
    const std::string postBody = exchange.post ? SmallBody() : std::string();
    CHTTPClient client;
    for (auto _ : state) {
        if (client.Open(url) != 0 ||
            client.Request(exchange.post ? "POST" : "GET", postBody, "application/json", "", "") != 0 ||
            client.GetIncoming()->GetBodySize() != ExpectedSize(exchange)) {
            state.SkipWithError("request failed");
            break;
        }
        if (closes)
            client.Close(true);
    }
    state.SetLabel(exchange.path);
}

size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void BM_Curl(benchmark::State& state)
{
    const Exchange& exchange = kExchanges[state.range(0)];
    const bool closes = std::string(exchange.path) == "/close";
    const std::string url = Server().Url(exchange.path);
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (closes) {
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    }
    curl_slist* headers = nullptr;
    if (exchange.post) {
        headers = curl_slist_append(headers, "Content-Type: application/json");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, SmallBody().c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(SmallBody().size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(curl) != CURLE_OK || body.size() != ExpectedSize(exchange)) {
            state.SkipWithError("request failed");
            break;
        }
    }
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    state.SetLabel(exchange.path);
}

// The argument is the index into kExchanges; the large replies take fewer requests.
void Exchanges(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_TavoClient)->Apply(Exchanges)->Arg(0)->Arg(1)->Arg(4)->Iterations(kRequests);
BENCHMARK(BM_Curl)->Apply(Exchanges)->Arg(0)->Arg(1)->Arg(4)->Iterations(kRequests);
BENCHMARK(BM_TavoClient)->Apply(Exchanges)->Arg(2)->Arg(3)->Iterations(kLargeRequests);
BENCHMARK(BM_Curl)->Apply(Exchanges)->Arg(2)->Arg(3)->Iterations(kLargeRequests);
