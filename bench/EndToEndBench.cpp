// A list reply of about 10 MB from a loopback peer into a grid, end to end: our HTTP client,
// JSON reader and grid (through the bulk row path, texts converted to GBK as replies are),
// beside libcurl, nlohmann/json and a QTableView over a plain model doing the same in the same
// binary. Run with QT_QPA_PLATFORM=offscreen.
#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/CodePage.h"
#include "platform/TestSeams.h"
#include "src/HTTPClient.h"
#include "src/Json.h"
#include "src/Log.h"
#include "src/ParamItem.h"
#include "tests/support/HttpTestServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QTableView>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

const char* const kFields[] = {"id", "order_no", "consignor", "consignee", "goods_name", "pieces",
                               "weight", "fee", "created_time", "state"};
constexpr int kColumns = static_cast<int>(std::size(kFields));

const std::string& ReplyText()
{
    static const std::string text = [] {
        std::string s = R"({"code":"0","msg":"","offset":0,"items":[)";
        for (int i = 0; s.size() < 10 * 1024 * 1024; ++i) {
            char record[512];
            std::snprintf(record, sizeof record,
                          R"(%s{"id":"%d","order_no":"SO2024%08d","consignor":"%s","consignee":"%s %d",)"
                          R"("goods_name":"%s","pieces":"%d","weight":"%d.%03d","fee":"%d.50",)"
                          R"("created_time":"2024-03-%02d 10:%02d:00","state":"waiting"})",
                          i > 0 ? "," : "", i, i, reinterpret_cast<const char*>(u8"上海市浦东新区"),
                          reinterpret_cast<const char*>(u8"北京仓"), i % 97,
                          reinterpret_cast<const char*>(u8"电子配件"), i % 50, i % 1000, i % 1000, i * 3,
                          i % 28 + 1, i % 60);
            s += record;
        }
        return s + "]}";
    }();
    return text;
}

HttpTestServer& Server()
{
    static HttpTestServer* server = [] {
        auto* s = new HttpTestServer;
        s->SetDefault(HttpReply::Sized(200, ReplyText(), "Content-Type: application/json\r\n"));
        return s;
    }();
    return *server;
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
    void Fill(const nlohmann::json& items)
    {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(items.size());
        for (const auto& item : items) {
            std::vector<QString> cells;
            cells.reserve(kColumns);
            for (const char* field : kFields) {
                const auto found = item.find(field);
                const std::string* text = found != item.end() && found->is_string()
                                              ? found->get_ptr<const std::string*>()
                                              : nullptr;
                cells.push_back(text != nullptr
                                    ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()))
                                    : QString());
            }
            m_rows.push_back(std::move(cells));
        }
        endResetModel();
    }

  private:
    std::vector<std::vector<QString>> m_rows;
};

void BM_EndToEnd_Tavo(benchmark::State& state)
{
    LogThreshold = 0;
    static GridSide side;
    const std::string url = Server().Url("/api/queryShippingOrder");
    CHTTPClient client;
    client.m_largeBody = 1; // as the program's agent for list downloads
    size_t rows = 0;
    for (auto _ : state) {
        if (client.Open(url) != 0 || client.Request("GET", {}, "application/json", "", "") != 0) {
            state.SkipWithError("request failed");
            break;
        }
        CAPPParamItem reply;
        if (ParseJsonText(&reply, client.GetIncoming()->GetBody(), 0) == nullptr) {
            state.SkipWithError("reply rejected");
            break;
        }
        CMyListCtrl& grid = side.m_grid;
        grid.BeginUpdate();
        grid.DeleteAllItems(1);
        CGridRowAppender appender(grid);
        const CAPPParamItem* items = reply.FindChild("items");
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
        rows = static_cast<size_t>(grid.GetItemCount());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void BM_EndToEnd_CurlNlohmannQt(benchmark::State& state)
{
    platform::test::EnsureApplication();
    static PlainModel model;
    static QTableView view;
    view.setModel(&model);
    view.resize(1600, 900);
    view.show();
    const std::string url = Server().Url("/api/queryShippingOrder");
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    size_t rows = 0;
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(curl) != CURLE_OK) {
            state.SkipWithError("request failed");
            break;
        }
        const nlohmann::json reply = nlohmann::json::parse(body);
        model.Fill(reply.at("items"));
        QCoreApplication::processEvents();
        rows = static_cast<size_t>(model.rowCount());
    }
    curl_easy_cleanup(curl);
    state.counters["rows"] = static_cast<double>(rows);
}

} // namespace

BENCHMARK(BM_EndToEnd_Tavo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EndToEnd_CurlNlohmannQt)->Unit(benchmark::kMillisecond)->UseRealTime();
