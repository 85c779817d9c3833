// A list page showing one reply of 100,000 rows by 30 columns beside a plain QTableView over a
// QAbstractTableModel, both from the same JSON text: the page parses it into its parameter tree,
// fills its grid through the list-page reply path (record formatting, row and fee-cell colours)
// and paints its first screen; Qt reads it with QJsonDocument, fills its model with the cells
// and their colours (grey rows, the page's fee and fixed column colours), and renders its first
// screen. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/SampleListPage.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kRows = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// The 30 columns of a waybill list: texts, flags and money columns that the page colours.
constexpr const char* kColumns[30] = {
    "number",        "customer_name",  "consignor_name", "consignee_name", "origin_station", "dest_station",
    "goods_name",    "package",        "quantity",       "weight",         "volume",         "prepay",
    "collect",       "monthly",        "owed",           "receipt_pay",    "c_collect",      "insurance",
    "other_fee",     "total_fee",      "department_name", "is_closed",     "is_verified",    "statement_state",
    "accept_date",   "consignee_phone", "remark",        "r_freight",      "rebate",         "order_type"};

std::string MakeReplyJson(int rows)
{
    std::string json;
    json.reserve(static_cast<size_t>(rows) * 700);
    json += R"({"code":"0","tag":"bench_list","cmd":"1","q_seq":"1","offset":"0","rows":")" +
            std::to_string(rows) + R"(","items":[)";
    char cell[96];
    for (int r = 0; r < rows; ++r) {
        json += r ? ",{" : "{";
        json += "\"id\":\"" + std::to_string(100000 + r) + "\"";
        json += std::string(",\"is_invalid\":\"") + (r % 53 == 0 ? "1" : "0") + "\"";
        for (int c = 0; c < 30; ++c) {
            const std::string name = kColumns[c];
            if (name == "is_closed")
                std::snprintf(cell, sizeof cell, "%d", r % 7 == 0);
            else if (name == "is_verified")
                std::snprintf(cell, sizeof cell, "%d", r % 3 == 0);
            else if (c >= 11 && c <= 19)
                std::snprintf(cell, sizeof cell, "%d.%02d", (r * 37 + c * 11) % 5000, (r + c) % 100);
            else if (name == "customer_name" || name == "consignee_name")
                std::snprintf(cell, sizeof cell, "客户%04d杭州", (r * 31 + c) % 9973);
            else
                std::snprintf(cell, sizeof cell, "R%dC%d", r % 1000, c);
            json += ",\"" + name + "\":\"" + cell + "\"";
        }
        json += "}";
    }
    json += R"(],"sum":{"total_rows":")" + std::to_string(rows) + R"("}})";
    return json;
}

// The reply of that many rows, made once.
const std::string& ReplyJson(int rows)
{
    static std::map<int, std::string> replies;
    auto found = replies.find(rows);
    if (found == replies.end())
        found = replies.emplace(rows, MakeReplyJson(rows)).first;
    return found->second;
}

// ---- the list page ----

class PageSide
{
  public:
    PageSide() : m_page(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)), kWidth, kHeight, kRows) {}
    void Show(const std::string& json)
    {
        m_reply = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(m_reply.get(), json.c_str(), static_cast<int>(json.size()));
        m_page.Fill(*m_reply);
    }
    // The reply tree goes here, outside the timed region, as the Qt side's document does.
    void Clear()
    {
        m_page.Clear();
        m_reply.reset();
    }

  private:
    sample_list::Page m_page;
    std::unique_ptr<CAPPParamItem> m_reply;
};

// ---- the Qt side ----

class PlainModel : public QAbstractTableModel
{
  public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 30; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        const Row& row = m_rows[static_cast<size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return row.cells[static_cast<size_t>(index.column())];
        if (role == Qt::BackgroundRole && row.background.isValid())
            return QBrush(row.background);
        if (role == Qt::BackgroundRole && m_columnColors[static_cast<size_t>(index.column())].isValid())
            return QBrush(m_columnColors[static_cast<size_t>(index.column())]);
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QVariant();
        return QString::fromLatin1(kColumns[section]);
    }
    void Fill(const QJsonArray& items)
    {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(static_cast<size_t>(items.size()));
        for (const QJsonValue& value : items) {
            const QJsonObject object = value.toObject();
            Row row;
            row.cells.reserve(30);
            for (const char* name : kColumns)
                row.cells.push_back(object.value(QLatin1String(name)).toString());
            // The same grey rows as the page: invalid and closed documents.
            if (object.value(QLatin1String("is_invalid")).toString() == QLatin1String("1"))
                row.background = QColor(250, 250, 250);
            else if (object.value(QLatin1String("is_closed")).toString() == QLatin1String("1"))
                row.background = QColor(204, 204, 204);
            m_rows.push_back(std::move(row));
        }
        endResetModel();
    }
    void Clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

  private:
    struct Row {
        std::vector<QString> cells;
        QColor background;
    };
    // The fee and fixed columns the page colours, with the page's colours.
    static std::vector<QColor> ColumnColors()
    {
        static const std::pair<const char*, QColor> kColored[] = {
            {"prepay", QColor(255, 184, 164)},      {"owed", QColor(250, 217, 228)},
            {"collect", QColor(224, 255, 234)},     {"receipt_pay", QColor(204, 204, 255)},
            {"monthly", QColor(200, 220, 225)},     {"rebate", QColor(255, 250, 200)},
            {"insurance", QColor(255, 250, 200)},   {"other_fee", QColor(255, 250, 200)},
            {"r_freight", QColor(220, 240, 255)},   {"c_collect", QColor(224, 255, 234)},
            {"statement_state", QColor(251, 160, 195)}, {"is_closed", QColor(135, 206, 250)},
            {"is_verified", QColor(220, 226, 241)}, {"department_name", QColor(220, 226, 241)},
            {"total_fee", QColor(155, 200, 150)},   {"order_type", QColor(255, 204, 204)}};
        std::vector<QColor> colors(30);
        for (size_t c = 0; c < colors.size(); ++c) {
            for (const auto& [name, color] : kColored) {
                if (std::strcmp(kColumns[c], name) == 0)
                    colors[c] = color;
            }
        }
        return colors;
    }
    std::vector<Row> m_rows;
    std::vector<QColor> m_columnColors = ColumnColors();
};

class QtSide
{
  public:
    QtSide()
    {
        m_view.setModel(&m_model);
        m_view.verticalHeader()->setDefaultSectionSize(24);
        m_view.verticalHeader()->hide();
        m_view.resize(kWidth, kHeight);
        for (int c = 0; c < 30; ++c)
            m_view.setColumnWidth(c, 90);
        m_view.show();
        QCoreApplication::processEvents();
    }
    void Show(const std::string& json)
    {
        m_document =
            QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())));
        m_model.Fill(m_document.object().value(QLatin1String("items")).toArray());
        QPainter painter(&m_image);
        m_view.render(&painter);
    }
    void Clear()
    {
        m_model.Clear();
        m_document = QJsonDocument();
    }

  private:
    // The application comes before the view, so that this side also runs on its own.
    bool m_application = (platform::test::EnsureApplication(), true);
    PlainModel m_model;
    QTableView m_view;
    QImage m_image{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};
    QJsonDocument m_document;
};

PageSide& Page()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static PageSide& side = *new PageSide;
    return side;
}

QtSide& Qt()
{
    static QtSide& side = *new QtSide; // kept to the end of the process, as above
    return side;
}

void BM_ListPageReply(benchmark::State& state)
{
    const std::string& json = ReplyJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Page().Clear();
        state.ResumeTiming();
        Page().Show(json);
    }
    Page().Clear();
}

void BM_QtTableReply(benchmark::State& state)
{
    const std::string& json = ReplyJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Qt().Clear();
        state.ResumeTiming();
        Qt().Show(json);
    }
    Qt().Clear();
}

// A page opened for the reply, as a user meets it: a fresh page (or view) for each iteration,
// made and destroyed outside the timed region.
template <class Side>
void ShowCold(benchmark::State& state)
{
    const std::string& json = ReplyJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<Side>();
        platform::test::ProcessEvents();
        state.ResumeTiming();
        side->Show(json);
        state.PauseTiming();
        side->Clear();
        side.reset();
        state.ResumeTiming();
    }
}

void BM_ListPageReplyCold(benchmark::State& state)
{
    ShowCold<PageSide>(state);
}

void BM_QtTableReplyCold(benchmark::State& state)
{
    ShowCold<QtSide>(state);
}

} // namespace

BENCHMARK(BM_ListPageReply)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtTableReply)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListPageReplyCold)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtTableReplyCold)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
// The first page of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_ListPageReplyCold)->Name("BM_ListPageReplyFirst")->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QtTableReplyCold)->Name("BM_QtTableReplyFirst")->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);
