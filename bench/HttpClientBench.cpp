// 10,000 sequential requests, each over a new loopback connection, with our client and with
// libcurl against the same test peer. The peer closes after each reply, as a server that
// does not keep connections would.
#include "src/HTTPClient.h"
#include "src/Log.h"
#include "tests/support/HttpTestServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

namespace
{

constexpr int kRequests = 10000;
const std::string kReplyBody = "{\"code\":\"0\",\"msg\":\"ok\",\"data\":{\"rows\":[]}}";

HttpTestServer& Server()
{
    static HttpTestServer* server = [] {
        auto* s = new HttpTestServer;
        s->SetDefault(HttpReply::Sized(200, kReplyBody, "Content-Type: application/json\r\n").ThenClose());
        return s;
    }();
    return *server;
}

void BM_TavoClient(benchmark::State& state)
{
    LogThreshold = 0; // the per-connect log line would measure the terminal, not the client
    const std::string url = Server().Url("/api/queryRZCustomer");
    CHTTPClient client;
    for (auto _ : state) {
        if (client.Open(url) != 0 || client.Request("GET", {}, "application/json", "", "") != 0 ||
            client.GetIncoming()->GetBodySize() != kReplyBody.size()) {
            state.SkipWithError("request failed");
            break;
        }
        client.Close(true);
    }
}

size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void BM_Curl(benchmark::State& state)
{
    const std::string url = Server().Url("/api/queryRZCustomer");
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(curl) != CURLE_OK || body.size() != kReplyBody.size()) {
            state.SkipWithError("request failed");
            break;
        }
    }
    curl_easy_cleanup(curl);
}

} // namespace

BENCHMARK(BM_TavoClient)->Iterations(kRequests)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Curl)->Iterations(kRequests)->Unit(benchmark::kMicrosecond)->UseRealTime();
