// A user's list reply of 100 KB, 1 MB or 8 MB from a loopback peer into a grid, end to end: our HTTP client,
// JSON reader and grid (through the bulk row path, texts converted to GBK as replies are),
// beside libcurl, a JSON library (nlohmann/json, and RapidJSON's DOM where rapidjson-dev is
// installed) and a QTableView over a plain model doing the same in the same binary. Run with
// QT_QPA_PLATFORM=offscreen.
#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "bench/PageFaults.h"
#include "bench/UserReplyText.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/http/HTTPClient.h"
#include "src/json/Json.h"
#include "src/json/JsonPages.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/HttpTestServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>
#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
#define TAVO_BENCH_RAPIDJSON 1
#endif

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QTableView>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Memory freed by either side stays with the allocator, so that neither side faults its pages in
// again at the next reply only because the other's allocator kept them.
const bool kFreedMemoryKept = (mallopt(M_TRIM_THRESHOLD, 1 << 30), mallopt(M_MMAP_THRESHOLD, 1 << 30), true);

const auto& kFields = user_reply::kFields;
constexpr int kColumns = static_cast<int>(std::size(user_reply::kFields));

using user_reply::kReplyKilobytes;
using user_reply::ReplyText;

HttpTestServer& Server()
{
    static HttpTestServer* server = [] {
        auto* s = new HttpTestServer;
        static std::map<std::string, HttpReply> replies;
        for (const int kilobytes : kReplyKilobytes)
            replies.emplace(
                "/api/queryShippingOrder/" + std::to_string(kilobytes),
                HttpReply::Sized(200, ReplyText(kilobytes), "Content-Type: application/json\r\n"));
        s->SetResponder([](const HttpRecorded& request) -> std::optional<HttpReply> {
            const size_t from = request.head.find(' ') + 1;
            const auto found = replies.find(request.head.substr(from, request.head.find(' ', from) - from));
            if (found == replies.end())
                return std::nullopt;
            return found->second;
        });
        return s;
    }();
    return *server;
}

std::string UrlOf(const benchmark::State& state)
{
    return Server().Url("/api/queryShippingOrder/" + std::to_string(state.range(0)));
}

class GridSide
{
  public:
    GridSide()
    {
        platform::test::EnsureApplication();
        m_parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1600, 900), nullptr, 0);
        m_grid.Create(WS_VISIBLE, CRect(0, 0, 1600, 900), &m_parent, 100);
        m_grid.InsertColumn(0, nullptr, 0, 0, 0);
        for (const char* field : kFields)
            m_grid.SetColumnWidth(m_grid.InsertColumn(m_grid.GetColumnCount(), field, 0, 0, 0), 120);
    }
    ~GridSide()
    {
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
    }

    CMyListCtrl m_grid;

  private:
    CWnd m_parent;
};

// The peers' JSON libraries, each with its reply parsed whole into its DOM as it comes.
struct NlohmannJson {
    using Document = nlohmann::json;
    static bool Parse(const std::string& body, Document& reply)
    {
        reply = nlohmann::json::parse(body);
        return reply.contains("items");
    }
    struct Items {
        const nlohmann::json& array;
        size_t Size() const { return array.size(); }
        auto begin() const { return array.begin(); }
        auto end() const { return array.end(); }
        static std::string_view TextOf(const nlohmann::json& item, const char* field)
        {
            const auto found = item.find(field);
            if (found == item.end() || !found->is_string())
                return {};
            return *found->get_ptr<const std::string*>();
        }
    };
    static Items ItemsOf(const Document& reply) { return {reply.at("items")}; }
    static void Reset(Document& reply) { reply = nlohmann::json(); }
};

#ifdef TAVO_BENCH_RAPIDJSON
struct RapidJson {
    using Document = rapidjson::Document;
    static bool Parse(const std::string& body, Document& reply)
    {
        reply.Parse(body.data(), body.size());
        return !reply.HasParseError() && reply.HasMember("items");
    }
    struct Items {
        const rapidjson::Value& array;
        size_t Size() const { return array.Size(); }
        auto begin() const { return array.Begin(); }
        auto end() const { return array.End(); }
        static std::string_view TextOf(const rapidjson::Value& item, const char* field)
        {
            const auto found = item.FindMember(field);
            if (found == item.MemberEnd() || !found->value.IsString())
                return {};
            return {found->value.GetString(), found->value.GetStringLength()};
        }
    };
    static Items ItemsOf(const Document& reply) { return {reply["items"]}; }
    // The document and its allocator are kept from reply to reply, as our tree keeps its arena.
    static void Reset(Document& reply)
    {
        reply.SetNull();
        reply.GetAllocator().Clear();
    }
};
#endif

class PlainModel : public QAbstractTableModel
{
  public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    }
    // The items of a parsed reply, each field's text found in its item by the library's own
    // lookup.
    template <typename Items> void Fill(const Items& items)
    {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(items.Size());
        for (const auto& item : items) {
            std::vector<QString> cells;
            cells.reserve(kColumns);
            for (const char* field : kFields) {
                const std::string_view text = Items::TextOf(item, field);
                cells.push_back(text.data() != nullptr
                                    ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                    : QString());
            }
            m_rows.push_back(std::move(cells));
        }
        endResetModel();
    }

  private:
    std::vector<std::vector<QString>> m_rows;
};

// One reply into the grid: read, parsed into a tree, filled through the bulk row path and shown.
// The reply tree is kept, so that its teardown falls outside the timed region, as the Qt side's
// document does. A large body is read from its own pages, which the tree takes over, as the API
// client's workers read it.
bool ShowReply(CHTTPClient& client, const std::string& url, CMyListCtrl& grid,
               std::unique_ptr<CAPPParamItem>& reply)
{
    if (client.Open(url) != 0 || client.Request("GET", {}, "application/json", "", "") != 0)
        return false;
    reply = std::make_unique<CAPPParamItem>();
    CHTTPMsg* incoming = client.GetIncoming();
    if (incoming->TakesBodyPages()) {
        const CHTTPMsg::BodyPages pages = incoming->TakeBodyPages();
        if (!ParseJsonBodyPages(reply.get(), pages.text, pages.size, pages.spanBytes))
            return false;
    } else if (ParseJsonText(reply.get(), incoming->GetBody(), 0) == nullptr) {
        return false;
    }
    grid.BeginUpdate();
    grid.DeleteAllItems(1);
    CGridRowAppender appender(grid);
    const CAPPParamItem* items = reply->FindChild("items");
    for (const auto& item : items->children) {
        appender.AddRow();
        for (int c = 0; c < kColumns; ++c) {
            const CAPPParamItem* field = item->FindChild(kFields[c]);
            if (field != nullptr)
                appender.SetText(c + 1, CString(platform::Utf8ToGbkString(field->value)));
        }
    }
    grid.EndUpdate();
    platform::test::ProcessEvents();
    return true;
}

void BM_EndToEnd_Tavo(benchmark::State& state)
{
    LogThreshold = 0;
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static GridSide& side = *new GridSide;
    const std::string url = UrlOf(state);
    CHTTPClient client;
    // As the program's file downloads: the API workers hold a reply of at most 8 MiB - 1 bytes.
    client.m_largeBody = 1;
    std::unique_ptr<CAPPParamItem> reply;
    // One reply untimed first on both sides: the first use is what the cold benchmarks measure.
    (void)ShowReply(client, url, side.m_grid, reply);
    for (auto _ : state) {
        state.PauseTiming();
        reply.reset();
        state.ResumeTiming();
        if (!ShowReply(client, url, side.m_grid, reply)) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(side.m_grid.GetItemCount());
}

// A page opened for its first reply: a fresh grid, client and tree for every iteration, made
// and destroyed outside the timed region.
void BM_EndToEndCold_Tavo(benchmark::State& state)
{
    LogThreshold = 0;
    const std::string url = UrlOf(state);
    size_t rows = 0;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<GridSide>();
        auto client = std::make_unique<CHTTPClient>();
        client->m_largeBody = 1;
        std::unique_ptr<CAPPParamItem> reply;
        platform::test::ProcessEvents();
        state.ResumeTiming();
        const long faultsBefore = page_faults::Minor();
        if (!ShowReply(*client, url, side->m_grid, reply)) {
            state.SkipWithError("request failed");
            break;
        }
        faults += page_faults::Minor() - faultsBefore;
        state.PauseTiming();
        rows = static_cast<size_t>(side->m_grid.GetItemCount());
        reply.reset();
        client.reset();
        side.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The peer's page: a plain model under a table view.
struct QtPage {
    QtPage()
    {
        view.setModel(&model);
        view.resize(1600, 900);
        view.show();
    }
    // The application comes before the view, so that this side also runs on its own.
    bool application = (platform::test::EnsureApplication(), true);
    PlainModel model;
    QTableView view;
};

template <typename Json>
bool ShowReplyQt(CURL* curl, std::string& body, QtPage& page, typename Json::Document& reply)
{
    body.clear();
    if (curl_easy_perform(curl) != CURLE_OK || !Json::Parse(body, reply))
        return false;
    page.model.Fill(Json::ItemsOf(reply));
    // The view lays its rows out on a zero timer and is then painted at once, as the grid
    // paints when its update ends: one pass of the events alone would leave the paint undone.
    QCoreApplication::processEvents();
    page.view.repaint();
    return true;
}

CURL* OpenCurl(const std::string& url, std::string& body)
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    return curl;
}

// The reply's document is made and torn down outside the timed region on the peer's side too.
template <typename Json> void BM_EndToEnd_CurlQt(benchmark::State& state)
{
    static QtPage& page = *new QtPage; // kept to the end of the process, as above
    const std::string url = UrlOf(state);
    std::string body;
    CURL* curl = OpenCurl(url, body);
    auto reply = std::make_unique<typename Json::Document>();
    (void)ShowReplyQt<Json>(curl, body, page, *reply);
    for (auto _ : state) {
        state.PauseTiming();
        Json::Reset(*reply);
        state.ResumeTiming();
        if (!ShowReplyQt<Json>(curl, body, page, *reply)) {
            state.SkipWithError("request failed");
            break;
        }
    }
    curl_easy_cleanup(curl);
    state.counters["rows"] = static_cast<double>(page.model.rowCount());
}

template <typename Json> void BM_EndToEndCold_CurlQt(benchmark::State& state)
{
    const std::string url = UrlOf(state);
    size_t rows = 0;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<QtPage>();
        auto body = std::make_unique<std::string>();
        CURL* curl = OpenCurl(url, *body);
        auto reply = std::make_unique<typename Json::Document>();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const long faultsBefore = page_faults::Minor();
        const bool shown = ShowReplyQt<Json>(curl, *body, *page, *reply);
        faults += page_faults::Minor() - faultsBefore;
        state.PauseTiming();
        rows = static_cast<size_t>(page->model.rowCount());
        reply.reset();
        curl_easy_cleanup(curl);
        page.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

} // namespace

// Each size a user's query returns, in kilobytes of reply.
void ReplySizes(benchmark::internal::Benchmark* b)
{
    for (const int kilobytes : kReplyKilobytes)
        b->Arg(kilobytes);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EndToEnd_Tavo)->Apply(ReplySizes);
BENCHMARK_TEMPLATE(BM_EndToEnd_CurlQt, NlohmannJson)->Name("BM_EndToEnd_CurlNlohmannQt")->Apply(ReplySizes);
BENCHMARK(BM_EndToEndCold_Tavo)->Apply(ReplySizes)->Iterations(5);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, NlohmannJson)
    ->Name("BM_EndToEndCold_CurlNlohmannQt")
    ->Apply(ReplySizes)
    ->Iterations(5);
// The first reply of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_EndToEndCold_Tavo)->Name("BM_EndToEndFirst_Tavo")->Apply(ReplySizes)->Iterations(1);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, NlohmannJson)
    ->Name("BM_EndToEndFirst_CurlNlohmannQt")
    ->Apply(ReplySizes)
    ->Iterations(1);
#ifdef TAVO_BENCH_RAPIDJSON
BENCHMARK_TEMPLATE(BM_EndToEnd_CurlQt, RapidJson)->Name("BM_EndToEnd_CurlRapidJsonQt")->Apply(ReplySizes);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, RapidJson)
    ->Name("BM_EndToEndCold_CurlRapidJsonQt")
    ->Apply(ReplySizes)
    ->Iterations(5);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, RapidJson)
    ->Name("BM_EndToEndFirst_CurlRapidJsonQt")
    ->Apply(ReplySizes)
    ->Iterations(1);
#endif
