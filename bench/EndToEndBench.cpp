// A list reply of 100 KB, 1 MB or 8 MB from a loopback peer into a grid, end to end: our HTTP client,
// JSON reader and grid (through the bulk row path, texts converted to GBK as replies are),
// beside libcurl, a JSON library (RapidJSON's DOM, and nlohmann/json, each where its files are
// installed) and a QTableView over a plain model doing the same in the same binary. Two shapes of
// reply: the user's flat list (BM_EndToEnd_*) and a nested one with longer texts and many bare
// numbers (BM_EndToEndNested_*). Run with QT_QPA_PLATFORM=offscreen.
#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "bench/NestedReplyText.h"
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
#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define TAVO_BENCH_NLOHMANN 1
#endif
#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
#include <rapidjson/internal/dtoa.h>
#include <rapidjson/internal/itoa.h>
#define TAVO_BENCH_RAPIDJSON 1
#endif

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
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

constexpr int kColumns = static_cast<int>(std::size(user_reply::kFields));
static_assert(std::size(nested_reply::kColumns) == std::size(user_reply::kFields));

using user_reply::kReplyKilobytes;

// A shape of reply: its text, and where each column's value lies in a record, as the names of
// the members that lead to it.
struct ReplyShape {
    const char* const* headers;
    const std::string& (*text)(int kilobytes);
    std::vector<std::vector<std::string>> paths;
};

std::vector<std::vector<std::string>> PathsOf(const char* const* columns)
{
    std::vector<std::vector<std::string>> paths;
    for (int c = 0; c < kColumns; ++c) {
        std::vector<std::string> names;
        const std::string column = columns[c];
        for (size_t from = 0;;) {
            const size_t dot = column.find('.', from);
            names.push_back(column.substr(from, dot - from));
            if (dot == std::string::npos)
                break;
            from = dot + 1;
        }
        paths.push_back(std::move(names));
    }
    return paths;
}

// 0: the user's flat list; 1: the nested one.
const ReplyShape& ShapeOf(int64_t shape)
{
    static const ReplyShape kShapes[] = {
        {user_reply::kFields, &user_reply::ReplyText, PathsOf(user_reply::kFields)},
        {nested_reply::kColumns, &nested_reply::NestedReplyText, PathsOf(nested_reply::kColumns)}};
    return kShapes[shape];
}

std::string PathOf(int kilobytes, int shape)
{
    return "/api/queryShippingOrder/" + std::to_string(shape) + "/" + std::to_string(kilobytes);
}

HttpTestServer& Server()
{
    static HttpTestServer* server = [] {
        auto* s = new HttpTestServer;
        static std::map<std::string, HttpReply> replies;
        for (const int shape : {0, 1})
            for (const int kilobytes : kReplyKilobytes)
                replies.emplace(PathOf(kilobytes, shape),
                                HttpReply::Sized(200, ShapeOf(shape).text(kilobytes),
                                                 "Content-Type: application/json\r\n"));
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
    return Server().Url(PathOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

class GridSide
{
  public:
    explicit GridSide(const ReplyShape& shape)
    {
        platform::test::EnsureApplication();
        m_parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1600, 900), nullptr, 0);
        m_grid.Create(WS_VISIBLE, CRect(0, 0, 1600, 900), &m_parent, 100);
        m_grid.InsertColumn(0, nullptr, 0, 0, 0);
        for (int c = 0; c < kColumns; ++c)
            m_grid.SetColumnWidth(m_grid.InsertColumn(m_grid.GetColumnCount(), shape.headers[c], 0, 0, 0),
                                  120);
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

using Path = std::vector<std::string>;

// The peers' JSON libraries, each with its reply parsed whole into its DOM as it comes. A cell
// shows a string as it is and a number as the library writes it.
#ifdef TAVO_BENCH_NLOHMANN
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
        static QString CellOf(const nlohmann::json& item, const Path& path)
        {
            const nlohmann::json* value = &item;
            for (const std::string& name : path) {
                const auto found = value->find(name);
                if (found == value->end())
                    return {};
                value = &*found;
            }
            if (value->is_string()) {
                const std::string& text = *value->get_ptr<const std::string*>();
                return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            }
            return value->is_number() ? QString::fromStdString(value->dump()) : QString();
        }
    };
    static Items ItemsOf(const Document& reply) { return {reply.at("items")}; }
    static void Reset(Document& reply) { reply = nlohmann::json(); }
};
#endif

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
        static QString CellOf(const rapidjson::Value& item, const Path& path)
        {
            const rapidjson::Value* value = &item;
            for (const std::string& name : path) {
                if (!value->IsObject())
                    return {};
                const auto found = value->FindMember(name.c_str());
                if (found == value->MemberEnd())
                    return {};
                value = &found->value;
            }
            if (value->IsString())
                return QString::fromUtf8(value->GetString(),
                                         static_cast<qsizetype>(value->GetStringLength()));
            char number[32];
            const char* end = nullptr;
            if (value->IsInt64())
                end = rapidjson::internal::i64toa(value->GetInt64(), number);
            else if (value->IsNumber())
                end = rapidjson::internal::dtoa(value->GetDouble(), number);
            return end != nullptr ? QString::fromLatin1(number, static_cast<qsizetype>(end - number))
                                  : QString();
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
    // The columns are named as the grid's are.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || m_headers == nullptr || section < 0 ||
            section >= kColumns)
            return QVariant();
        return QString::fromUtf8(m_headers[section]);
    }
    // The items of a parsed reply, each field's text found in its item by the library's own
    // lookup.
    template <typename Items> void Fill(const Items& items, const ReplyShape& shape)
    {
        const std::vector<Path>& paths = shape.paths;
        beginResetModel();
        m_headers = shape.headers;
        m_rows.clear();
        m_rows.reserve(items.Size());
        for (const auto& item : items) {
            std::vector<QString> cells;
            cells.reserve(kColumns);
            for (const Path& path : paths)
                cells.push_back(Items::CellOf(item, path));
            m_rows.push_back(std::move(cells));
        }
        endResetModel();
    }

  private:
    std::vector<std::vector<QString>> m_rows;
    const char* const* m_headers = nullptr;
};

// One reply into the grid: read, parsed into a tree, filled through the bulk row path and shown.
// The reply tree is kept, so that its teardown falls outside the timed region, as the Qt side's
// document does. A large body is read from its own pages, which the tree takes over, as the API
// client's workers read it.
bool ShowReply(CHTTPClient& client, const std::string& url, const ReplyShape& shape, CMyListCtrl& grid,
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
            const CAPPParamItem* field = item.get();
            for (const std::string& name : shape.paths[static_cast<size_t>(c)])
                if (field != nullptr)
                    field = field->FindChild(name);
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
    const ReplyShape& shape = ShapeOf(state.range(1));
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static GridSide* sides[2] = {};
    if (sides[state.range(1)] == nullptr)
        sides[state.range(1)] = new GridSide(shape);
    GridSide& side = *sides[state.range(1)];
    const std::string url = UrlOf(state);
    CHTTPClient client;
    // As the program's file downloads: the API workers hold a reply of at most 8 MiB - 1 bytes.
    client.m_largeBody = 1;
    std::unique_ptr<CAPPParamItem> reply;
    // One reply untimed first on both sides: the first use is what the cold benchmarks measure.
    (void)ShowReply(client, url, shape, side.m_grid, reply);
    for (auto _ : state) {
        state.PauseTiming();
        reply.reset();
        state.ResumeTiming();
        if (!ShowReply(client, url, shape, side.m_grid, reply)) {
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
    const ReplyShape& shape = ShapeOf(state.range(1));
    const std::string url = UrlOf(state);
    size_t rows = 0;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<GridSide>(shape);
        auto client = std::make_unique<CHTTPClient>();
        client->m_largeBody = 1;
        std::unique_ptr<CAPPParamItem> reply;
        platform::test::ProcessEvents();
        state.ResumeTiming();
        const long faultsBefore = page_faults::Minor();
        if (!ShowReply(*client, url, shape, side->m_grid, reply)) {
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

// The peer's page: a plain model under a table view, showing the screen the grid shows: rows of
// the grid's height without numbers beside them, named columns, each as wide as its widest shown
// text up to the grid's limit, fitted at the page's first reply and kept for its later ones (a
// reset model gives its columns their default width back).
struct QtPage {
    static constexpr int kRowHeight = 24;
    static constexpr int kFitWidthLimit = 360;

    QtPage()
    {
        view.setModel(&model);
        view.verticalHeader()->hide();
        view.verticalHeader()->setMinimumSectionSize(kRowHeight);
        view.verticalHeader()->setDefaultSectionSize(kRowHeight);
        view.horizontalHeader()->setResizeContentsPrecision(0);
        view.resize(1600, 900);
        view.show();
    }
    void SizeColumns()
    {
        if (widths.empty()) {
            view.resizeColumnsToContents();
            for (int c = 0; c < kColumns; ++c)
                widths.push_back(std::min(view.columnWidth(c), kFitWidthLimit));
        }
        for (int c = 0; c < kColumns; ++c)
            view.setColumnWidth(c, widths[static_cast<size_t>(c)]);
    }
    // The application comes before the view, so that this side also runs on its own.
    bool application = (platform::test::EnsureApplication(), true);
    PlainModel model;
    QTableView view;
    std::vector<int> widths;
};

template <typename Json>
bool ShowReplyQt(CURL* curl, std::string& body, const ReplyShape& shape, QtPage& page,
                 typename Json::Document& reply)
{
    body.clear();
    if (curl_easy_perform(curl) != CURLE_OK || !Json::Parse(body, reply))
        return false;
    page.model.Fill(Json::ItemsOf(reply), shape);
    page.SizeColumns();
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
    const ReplyShape& shape = ShapeOf(state.range(1));
    // Kept to the end of the process, as above: a page of its own for each shape's columns.
    static QtPage* pages[2] = {};
    if (pages[state.range(1)] == nullptr)
        pages[state.range(1)] = new QtPage;
    QtPage& page = *pages[state.range(1)];
    const std::string url = UrlOf(state);
    std::string body;
    CURL* curl = OpenCurl(url, body);
    auto reply = std::make_unique<typename Json::Document>();
    (void)ShowReplyQt<Json>(curl, body, shape, page, *reply);
    for (auto _ : state) {
        state.PauseTiming();
        Json::Reset(*reply);
        state.ResumeTiming();
        if (!ShowReplyQt<Json>(curl, body, shape, page, *reply)) {
            state.SkipWithError("request failed");
            break;
        }
    }
    curl_easy_cleanup(curl);
    state.counters["rows"] = static_cast<double>(page.model.rowCount());
}

template <typename Json> void BM_EndToEndCold_CurlQt(benchmark::State& state)
{
    const ReplyShape& shape = ShapeOf(state.range(1));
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
        const bool shown = ShowReplyQt<Json>(curl, *body, shape, *page, *reply);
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

// Each size a user's query returns, in kilobytes of reply, of the user's flat list.
void ReplySizes(benchmark::internal::Benchmark* b)
{
    for (const int kilobytes : kReplyKilobytes)
        b->Args({kilobytes, 0});
    b->Unit(benchmark::kMillisecond);
}

// The same sizes of the nested reply.
void NestedSizes(benchmark::internal::Benchmark* b)
{
    for (const int kilobytes : kReplyKilobytes)
        b->Args({kilobytes, 1});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EndToEnd_Tavo)->Apply(ReplySizes);
BENCHMARK(BM_EndToEnd_Tavo)->Name("BM_EndToEndNested_Tavo")->Apply(NestedSizes);
BENCHMARK(BM_EndToEndCold_Tavo)->Apply(ReplySizes)->Iterations(5);
// The first reply of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_EndToEndCold_Tavo)->Name("BM_EndToEndFirst_Tavo")->Apply(ReplySizes)->Iterations(1);
#ifdef TAVO_BENCH_NLOHMANN
BENCHMARK_TEMPLATE(BM_EndToEnd_CurlQt, NlohmannJson)->Name("BM_EndToEnd_CurlNlohmannQt")->Apply(ReplySizes);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, NlohmannJson)
    ->Name("BM_EndToEndCold_CurlNlohmannQt")
    ->Apply(ReplySizes)
    ->Iterations(5);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, NlohmannJson)
    ->Name("BM_EndToEndFirst_CurlNlohmannQt")
    ->Apply(ReplySizes)
    ->Iterations(1);
#endif
#ifdef TAVO_BENCH_RAPIDJSON
BENCHMARK_TEMPLATE(BM_EndToEnd_CurlQt, RapidJson)->Name("BM_EndToEnd_CurlRapidJsonQt")->Apply(ReplySizes);
BENCHMARK_TEMPLATE(BM_EndToEnd_CurlQt, RapidJson)
    ->Name("BM_EndToEndNested_CurlRapidJsonQt")
    ->Apply(NestedSizes);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, RapidJson)
    ->Name("BM_EndToEndCold_CurlRapidJsonQt")
    ->Apply(ReplySizes)
    ->Iterations(5);
BENCHMARK_TEMPLATE(BM_EndToEndCold_CurlQt, RapidJson)
    ->Name("BM_EndToEndFirst_CurlRapidJsonQt")
    ->Apply(ReplySizes)
    ->Iterations(1);
#endif
