// 10,000 signed queries through the started API client to the fake service on loopback, each
// counted from the call until its reply reaches the dialog, with the log at its running
// threshold. The client's own share is the latency less the bare round trip of bench_http.

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/ReplyTargets.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/FakeService.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace
{

constexpr int kQueries = 10000;

// Counts the announcements; the replies themselves wait in the main-dialog list.
class CountingTargets : public CReplyTargets
{
  public:
    bool PostReplyToDialog(UINT, CAPPParamItem*) override { return false; }
    void PostToWindow(HWND, UINT, WPARAM, LPARAM) override { ++posts; }
    std::atomic<int> posts{0};
};

// A typical list query of a page.
void FillParams(CAPPParamItem& params, int i)
{
    params.AddChild("department_id", "7");
    params.AddChild("rz_query_type", "super");
    params.AddChild("keyword", "query-" + std::to_string(i));
}

const char* const kReplyBody =
    R"({"code":"0","msg":"ok","offset":"0","rows":"2","items":[{"id":"1","name":"North"},)"
    R"({"id":"2","name":"South"}]})";

void Configure(CRZAPIClient& client, CountingTargets& targets, uint16_t port)
{
    LogThreshold = 1; // as after start-up: requests are not traced

    client.m_host = "127.0.0.1";
    client.m_port = port;
    client.m_passwordDigest = "0123456789abcdef0123456789abcdef";
    client.SetSessionId(FakeService::SessionId());
    client.SetReplyTargets(&targets);
    client.SetNotifyWindow(reinterpret_cast<HWND>(0x5150));
}

// The whole round trip: queued, signed, sent over loopback, answered, parsed and routed.
void BM_SignedQueryRoundTrip(benchmark::State& state)
{
    FakeService fake;
    fake.SetDefaultJson(kReplyBody);
    for (auto _ : state) {
        CountingTargets targets;
        CRZAPIClient client;
        Configure(client, targets, fake.Port());
        client.Start();
        for (int i = 0; i < kQueries; ++i) {
            CAPPParamItem params;
            FillParams(params, i);
            client.Query({0, 0, static_cast<UINT>(i), "/api/queryRegion", "get_region", 0}, &params, 0, 20);
        }
        while (targets.posts.load() < kQueries)
            std::this_thread::yield();
        while (client.PopMainReply()) {
        }
        client.Stop();
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_SignedQueryRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One request at a time: the round trip a single request takes.
void BM_SignedQueryLatency(benchmark::State& state)
{
    FakeService fake;
    fake.SetDefaultJson(kReplyBody);
    CountingTargets targets;
    CRZAPIClient client;
    Configure(client, targets, fake.Port());
    client.Start();
    int i = 0;
    for (auto _ : state) {
        CAPPParamItem params;
        FillParams(params, i);
        client.Query({0, 0, static_cast<UINT>(i), "/api/queryRegion", "get_region", 0}, &params, 0, 20);
        ++i;
        while (targets.posts.load() < i)
            std::this_thread::yield();
        benchmark::DoNotOptimize(client.PopMainReply());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignedQueryLatency)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(kQueries);

} // namespace
