// The data grid and a plain QTableView over a QAbstractTableModel doing the same work on the
// same texts: fill 30 columns in one batch, empty the list, read every row by position, sort by a
// money column and a text column, filter by text, paint one 1600 x 900 screen and scroll one row
// 1,000 times, and commit 1,000 in-place cell edits.
// Run with QT_QPA_PLATFORM=offscreen. Literals here are UTF-8 and converted for the grid.

#include <benchmark/benchmark.h>

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/controls/Edit.h"
#include "platform/testing/TestSeams.h"

namespace
{

constexpr int kColumns = 30;
constexpr int kMoneyColumn = 3;
constexpr int kTextColumn = 5;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// The texts of a list page as the sample data has them: waybill numbers, times, money, company
// and contact names, phone numbers, goods and states, and ten address columns of 24 to 60 GBK
// bytes. The same cell texts go to both sides as bytes, the way a reply hands them over: GBK for
// the grid, UTF-8 for Qt, which makes its QStrings from them while it fills. Rows repeat a sample
// of kSampleRows, except the money and name columns, which sort and filter by their own texts.
constexpr int kSampleRows = 1000;

const char* const kProvinces[] = {"浙江省杭州市", "广东省深圳市", "江苏省苏州市", "上海市",
                                  "北京市",       "四川省成都市", "湖北省武汉市", "山东省青岛市"};
const char* const kDistricts[] = {"西湖区", "南山区", "工业园区", "浦东新区",      "朝阳区",
                                  "武侯区", "江汉区", "黄岛区",   "经济技术开发区"};
const char* const kStreets[] = {"文三路", "科技园南路",   "星湖街",   "张江高科技园区碧波路",
                                "建国路", "人民南路四段", "解放大道", "长江中路"};
const char* const kBuildings[] = {"", "华星科技大厦", "", "国际物流中心", "金融港", "", "创业大厦"};
const char* const kCompanies[] = {"华东物流有限公司", "深圳市顺达快运有限公司", "杭州恒通货运代理有限公司",
                                  "成都天府商贸",     "武汉长江仓储有限公司",   "青岛海港国际货运"};
const char* const kPeople[] = {"张伟", "李秀英", "王芳", "欧阳建国", "刘洋", "陈静"};
const char* const kGoods[] = {"电子配件", "服装鞋帽", "五金工具", "日用百货", "机械设备零件"};
const char* const kStates[] = {"已签收", "运输中", "现付", "到付", "送货", "自提"};

template <size_t N> const char* Pick(const char* const (&list)[N], int key)
{
    return list[static_cast<size_t>(key) % N];
}

std::string CellText(int row, int column)
{
    char buffer[160];
    const int key = row * 31 + column * 7;
    if (column == kMoneyColumn) {
        const int cents = (row * 7919 + 13) % 10000000;
        std::snprintf(buffer, sizeof buffer, "%d.%02d", cents / 100, cents % 100);
    } else if (column == kTextColumn) {
        std::snprintf(buffer, sizeof buffer, "客户%04d北京", (row * 31) % 9973);
    } else if (column == 1) {
        std::snprintf(buffer, sizeof buffer, "YD2024%08d", row);
    } else if (column == 2) {
        std::snprintf(buffer, sizeof buffer, "2024-%02d-%02d %02d:%02d:%02d", row % 12 + 1, row % 28 + 1,
                      row % 24, row % 60, key % 60);
    } else if (column == 4) {
        std::snprintf(buffer, sizeof buffer, "%s", Pick(kCompanies, key));
    } else if (column >= 6 && column <= 15) {
        const char* building = Pick(kBuildings, key / 3);
        if (*building != '\0')
            std::snprintf(buffer, sizeof buffer, "%s%s%s%d号%s%d楼%d室", Pick(kProvinces, key),
                          Pick(kDistricts, key / 5), Pick(kStreets, key / 7), key % 400 + 1, building,
                          key % 30 + 1, key % 20 + 101);
        else
            std::snprintf(buffer, sizeof buffer, "%s%s%s%d号", Pick(kProvinces, key),
                          Pick(kDistricts, key / 5), Pick(kStreets, key / 7), key % 400 + 1);
    } else if (column == 16 || column == 17) {
        std::snprintf(buffer, sizeof buffer, "13%d%08d", 5 + column % 4, (row * 7919 + column) % 100000000);
    } else if (column >= 18 && column <= 21) {
        std::snprintf(buffer, sizeof buffer, "%d.%02d", key % 3000, key % 100);
    } else if (column == 22) {
        std::snprintf(buffer, sizeof buffer, "%d", key % 200 + 1);
    } else if (column == 23) {
        std::snprintf(buffer, sizeof buffer, "%d.%03d", key % 5000, key % 1000);
    } else if (column == 24 || column == 25) {
        std::snprintf(buffer, sizeof buffer, "%s", Pick(kPeople, key));
    } else if (column == 26) {
        std::snprintf(buffer, sizeof buffer, "%s", Pick(kGoods, key));
    } else {
        std::snprintf(buffer, sizeof buffer, "%s", Pick(kStates, key));
    }
    return platform::Utf8ToGbkString(buffer);
}

class Texts
{
  public:
    explicit Texts(int rows) : m_rows(rows)
    {
        const int sample = std::min(rows, kSampleRows);
        m_gbk.resize(static_cast<size_t>(sample));
        m_utf8.resize(static_cast<size_t>(sample));
        for (int r = 0; r < sample; ++r) {
            for (int c = 0; c < kColumns; ++c)
                Keep(m_gbk[static_cast<size_t>(r)], m_utf8[static_cast<size_t>(r)], CellText(r, c));
        }
        for (const int c : {kMoneyColumn, kTextColumn}) {
            for (int r = 0; r < rows; ++r)
                Keep(m_ownGbk[c == kTextColumn], m_ownUtf8[c == kTextColumn], CellText(r, c));
        }
    }
    int Rows() const { return m_rows; }
    const CString& Gbk(int row, int column) const
    {
        if (column == kMoneyColumn || column == kTextColumn)
            return m_ownGbk[column == kTextColumn][static_cast<size_t>(row)];
        return m_gbk[static_cast<size_t>(row % kSampleRows)][static_cast<size_t>(column)];
    }
    const std::string& Utf8(int row, int column) const
    {
        if (column == kMoneyColumn || column == kTextColumn)
            return m_ownUtf8[column == kTextColumn][static_cast<size_t>(row)];
        return m_utf8[static_cast<size_t>(row % kSampleRows)][static_cast<size_t>(column)];
    }

  private:
    static void Keep(std::vector<CString>& gbk, std::vector<std::string>& utf8, const std::string& text)
    {
        gbk.emplace_back(text);
        utf8.push_back(platform::GbkToUtf8String(text));
    }

    int m_rows;
    std::vector<std::vector<CString>> m_gbk;
    std::vector<std::vector<std::string>> m_utf8;
    std::vector<CString> m_ownGbk[2];
    std::vector<std::string> m_ownUtf8[2];
};

const Texts& TextsFor(int rows)
{
    static std::vector<std::unique_ptr<Texts>> cache;
    for (const auto& texts : cache) {
        if (texts->Rows() == rows)
            return *texts;
    }
    cache.push_back(std::make_unique<Texts>(rows));
    return *cache.back();
}

// ---- the grid side ----

class GridSide
{
  public:
    GridSide()
    {
        platform::test::EnsureApplication();
        m_parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr,
                          0);
        m_grid.m_style = 0x20000000 | 0x40000;
        m_grid.m_showTotals = 1;
        m_grid.Create(WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_parent, 100);
        for (int c = 0; c < kColumns; ++c) {
            auto item = std::make_unique<CControlItem>();
            item->name.Format("c%d", c);
            item->db_type = c == kMoneyColumn ? "money" : "string";
            item->fmt = c == kMoneyColumn ? 0x10 : 0;
            item->id = 2500 + c;
            const int index = m_grid.InsertColumn(c, item->name, 0, 0, 0);
            if (c > 0)
                m_grid.GetColumn(index)->m_item = item.get();
            m_grid.SetColumnWidth(index, c == 0 ? 50 : 90);
            m_items.push_back(std::move(item));
        }
        auto* filter = new CControlItem;
        filter->name = "c5";
        filter->type = "edit";
        filter->id = 3000;
        m_grid.GetColumn(kTextColumn)->m_filterItem = filter;
    }
    ~GridSide()
    {
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
    }

    // Through the bulk path a reply fill takes.
    void Fill(const Texts& texts)
    {
        m_grid.BeginUpdate();
        CGridRowAppender rows(m_grid);
        for (int r = 0; r < texts.Rows(); ++r) {
            rows.AddRow();
            for (int c = 1; c < kColumns; ++c)
                rows.SetText(c, texts.Gbk(r, c));
        }
        m_grid.EndUpdate();
    }
    // One cell at a time, as code that edits a few rows does.
    void FillByCell(const Texts& texts)
    {
        m_grid.BeginUpdate();
        for (int r = 0; r < texts.Rows(); ++r) {
            const int id = m_grid.InsertItem(-1, nullptr);
            for (int c = 1; c < kColumns; ++c)
                m_grid.SetItemText(id, c, texts.Gbk(r, c));
        }
        m_grid.EndUpdate();
    }
    void Clear() { m_grid.DeleteAllItems(1); }

    CMyListCtrl m_grid;

  private:
    CWnd m_parent;
    std::vector<std::unique_ptr<CControlItem>> m_items;
};

GridSide& Grid()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static GridSide& side = *new GridSide;
    return side;
}

// Rows held by each side between benchmarks (-1: unknown).
int g_gridRows = -1;
int g_qtRows = -1;

void GridLoaded(int rows)
{
    if (g_gridRows == rows)
        return;
    Grid().Clear();
    Grid().Fill(TextsFor(rows));
    g_gridRows = rows;
}

// ---- the Qt side ----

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
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid())
            return QVariant();
        return m_rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags base = QAbstractTableModel::flags(index);
        return index.column() == kMoneyColumn ? base | Qt::ItemIsEditable : base;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        m_rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())] = value.toString();
        emit dataChanged(index, index, {Qt::DisplayRole});
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QVariant();
        return QStringLiteral("c%1").arg(section);
    }
    // Money by its number, other columns by their text.
    void sort(int column, Qt::SortOrder order) override
    {
        emit layoutAboutToBeChanged();
        std::vector<size_t> positions(m_rows.size());
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] = i;
        const auto col = static_cast<size_t>(column);
        const bool descending = order == Qt::DescendingOrder;
        if (column == kMoneyColumn) {
            std::vector<double> keys(m_rows.size());
            for (size_t i = 0; i < m_rows.size(); ++i)
                keys[i] = m_rows[i][col].toDouble();
            std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
                return descending ? keys[a] > keys[b] : keys[a] < keys[b];
            });
        } else {
            std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
                const int c = QString::compare(m_rows[a][col], m_rows[b][col]);
                return descending ? c > 0 : c < 0;
            });
        }
        std::vector<std::vector<QString>> sorted;
        sorted.reserve(m_rows.size());
        for (size_t position : positions)
            sorted.push_back(std::move(m_rows[position]));
        m_rows.swap(sorted);
        emit layoutChanged();
    }
    void Fill(const Texts& texts)
    {
        beginInsertRows(QModelIndex(), 0, texts.Rows() - 1);
        m_rows.reserve(static_cast<size_t>(texts.Rows()));
        for (int r = 0; r < texts.Rows(); ++r) {
            std::vector<QString> cells;
            cells.reserve(kColumns);
            // The first column is the grid's sequence column, which no text fills.
            cells.emplace_back();
            for (int c = 1; c < kColumns; ++c) {
                const std::string& text = texts.Utf8(r, c);
                cells.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            }
            m_rows.push_back(std::move(cells));
        }
        endInsertRows();
    }
    void Clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

  private:
    std::vector<std::vector<QString>> m_rows;
};

class QtSide
{
  public:
    QtSide()
    {
        m_proxy.setFilterKeyColumn(kTextColumn);
        m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        // The view shows the plain model; only filtering puts the proxy between them (a proxy
        // attached to the model would follow every fill and clear).
        m_view.setModel(&m_model);
        m_view.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10));
        m_view.verticalHeader()->setDefaultSectionSize(24);
        m_view.verticalHeader()->hide();
        m_view.resize(kWidth, kHeight);
        for (int c = 0; c < kColumns; ++c)
            m_view.setColumnWidth(c, c == 0 ? 50 : 90);
        m_view.show();
        QCoreApplication::processEvents();
    }

    // The application comes before the view, so that this side also runs on its own.
    bool m_application = (platform::test::EnsureApplication(), true);
    PlainModel m_model;
    QSortFilterProxyModel m_proxy;
    QTableView m_view;
};

// Shows what a fill or a clear changed: the view lays its rows out on a zero timer that the
// events run, and is then painted at once, as the grid paints when its update ends. (One pass
// of the events alone leaves the paint to a later pass, which a fresh view never reaches.)
void ShowQtChanges(QTableView& view)
{
    QCoreApplication::processEvents();
    view.repaint();
}

QtSide& Qt()
{
    static QtSide& side = *new QtSide; // kept to the end of the process, as above
    return side;
}

void QtLoaded(int rows)
{
    if (g_qtRows == rows)
        return;
    Qt().m_model.Clear();
    Qt().m_model.Fill(TextsFor(rows));
    g_qtRows = rows;
}

// ---- benchmarks ----

void FillGrid(benchmark::State& state, void (GridSide::*fill)(const Texts&))
{
    const Texts& texts = TextsFor(static_cast<int>(state.range(0)));
    g_gridRows = -1;
    // One untimed fill first on both sides, so that neither pays for fresh pages.
    Grid().Clear();
    (Grid().*fill)(texts);
    for (auto _ : state) {
        state.PauseTiming();
        Grid().Clear();
        platform::test::ProcessEvents(); // the emptied screen is shown before the time runs
        state.ResumeTiming();
        (Grid().*fill)(texts);
        // The fill is seen once its first screen is painted: the grid paints it as the fill
        // ends, Qt when its events run, so the events are timed on both sides.
        platform::test::ProcessEvents();
    }
    Grid().Clear();
    g_gridRows = 0;
}

// Into a grid made for the fill, as a page opened once meets it: fresh memory, no cells made.
// Making and destroying the page is outside the timed region, on both sides.
void BM_GridFillCold(benchmark::State& state)
{
    const Texts& texts = TextsFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<GridSide>();
        platform::test::ProcessEvents();
        state.ResumeTiming();
        side->Fill(texts);
        platform::test::ProcessEvents();
        state.PauseTiming();
        side.reset();
        state.ResumeTiming();
    }
}

void BM_QtFillCold(benchmark::State& state)
{
    const Texts& texts = TextsFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto side = std::make_unique<QtSide>();
        state.ResumeTiming();
        side->m_model.Fill(texts);
        ShowQtChanges(side->m_view);
        state.PauseTiming();
        side.reset();
        state.ResumeTiming();
    }
}

void BM_GridFill(benchmark::State& state)
{
    FillGrid(state, &GridSide::Fill);
}

void BM_GridFillByCell(benchmark::State& state)
{
    FillGrid(state, &GridSide::FillByCell);
}

void BM_QtFill(benchmark::State& state)
{
    const Texts& texts = TextsFor(static_cast<int>(state.range(0)));
    g_qtRows = -1;
    Qt().m_model.Clear();
    Qt().m_model.Fill(texts);
    for (auto _ : state) {
        state.PauseTiming();
        Qt().m_model.Clear();
        ShowQtChanges(Qt().m_view); // as on the grid's side
        state.ResumeTiming();
        Qt().m_model.Fill(texts);
        ShowQtChanges(Qt().m_view);
    }
    Qt().m_model.Clear();
    g_qtRows = 0;
}

// Emptying a full list before it is filled again.
void BM_GridClear(benchmark::State& state)
{
    const Texts& texts = TextsFor(static_cast<int>(state.range(0)));
    Grid().Clear();
    for (auto _ : state) {
        state.PauseTiming();
        Grid().Fill(texts);
        state.ResumeTiming();
        Grid().Clear();
    }
    g_gridRows = 0;
}

void BM_QtClear(benchmark::State& state)
{
    const Texts& texts = TextsFor(static_cast<int>(state.range(0)));
    Qt().m_model.Clear();
    for (auto _ : state) {
        state.PauseTiming();
        Qt().m_model.Fill(texts);
        ShowQtChanges(Qt().m_view);
        state.ResumeTiming();
        Qt().m_model.Clear();
        ShowQtChanges(Qt().m_view);
    }
    g_qtRows = 0;
}

void BM_GridIterate(benchmark::State& state)
{
    GridLoaded(static_cast<int>(state.range(0)));
    CMyListCtrl& grid = Grid().m_grid;
    for (auto _ : state) {
        size_t total = 0;
        const int count = grid.GetItemCount();
        for (int pos = 0; pos < count; ++pos)
            total += static_cast<size_t>(grid.GetItemText(grid.GetRowId(pos), kTextColumn).GetLength());
        benchmark::DoNotOptimize(total);
    }
}

void BM_QtIterate(benchmark::State& state)
{
    QtLoaded(static_cast<int>(state.range(0)));
    QAbstractItemModel& model = Qt().m_model;
    for (auto _ : state) {
        size_t total = 0;
        const int count = model.rowCount();
        for (int pos = 0; pos < count; ++pos)
            total += static_cast<size_t>(model.index(pos, kTextColumn).data().toString().size());
        benchmark::DoNotOptimize(total);
    }
}

// Each side sorts by its own rule for the column: the grid by its value kind, the model by the
// numbers (the proxy's default would compare the texts). What a sort posts is handled inside.
void SortGrid(benchmark::State& state, int column)
{
    GridLoaded(static_cast<int>(state.range(0)));
    CMyListCtrl& grid = Grid().m_grid;
    for (auto _ : state) {
        grid.SortByColumn(grid.GetColumn(column));
        platform::test::ProcessEvents();
    }
}

void SortQt(benchmark::State& state, int column)
{
    QtLoaded(static_cast<int>(state.range(0)));
    bool descending = true;
    for (auto _ : state) {
        Qt().m_model.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        descending = !descending;
        QCoreApplication::processEvents();
    }
}

void BM_GridSortMoney(benchmark::State& state)
{
    SortGrid(state, kMoneyColumn);
}

void BM_QtSortMoney(benchmark::State& state)
{
    SortQt(state, kMoneyColumn);
}

// Texts with Chinese characters: the grid collates GBK bytes, Qt compares its strings.
void BM_GridSortText(benchmark::State& state)
{
    SortGrid(state, kTextColumn);
}

void BM_QtSortText(benchmark::State& state)
{
    SortQt(state, kTextColumn);
}

// Both sides filter rows in the order they were filled, whatever an earlier sort left.
void BM_GridFilterText(benchmark::State& state)
{
    g_gridRows = -1;
    GridLoaded(static_cast<int>(state.range(0)));
    CMyListCtrl& grid = Grid().m_grid;
    CControlItem* filter = grid.GetColumn(kTextColumn)->m_filterItem;
    const char* needles[] = {"0042", "12"};
    int i = 0;
    for (auto _ : state) {
        filter->value = needles[i++ % 2];
        grid.ApplyFilter(3000);
    }
    filter->value.Empty();
    grid.ApplyFilter(3000);
}

void BM_QtFilterText(benchmark::State& state)
{
    g_qtRows = -1;
    QtLoaded(static_cast<int>(state.range(0)));
    QSortFilterProxyModel& proxy = Qt().m_proxy;
    proxy.setSourceModel(&Qt().m_model);
    Qt().m_view.setModel(&proxy);
    const QString needles[] = {QStringLiteral("0042"), QStringLiteral("12")};
    int i = 0;
    for (auto _ : state) {
        proxy.setFilterFixedString(needles[i++ % 2]);
        QCoreApplication::processEvents();
    }
    proxy.setFilterFixedString(QString());
    Qt().m_view.setModel(&Qt().m_model);
    proxy.setSourceModel(nullptr);
}

void BM_GridPaintScreen(benchmark::State& state)
{
    GridLoaded(4000);
    for (auto _ : state)
        Grid().m_grid.Redraw();
}

void BM_QtPaintScreen(benchmark::State& state)
{
    QtLoaded(4000);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        Qt().m_view.render(&painter);
    }
}

void BM_GridScroll1000(benchmark::State& state)
{
    GridLoaded(4000);
    CMyListCtrl& grid = Grid().m_grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid.EnsureVisible(0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            grid.ScrollDownOneRow();
    }
}

void BM_QtScroll1000(benchmark::State& state)
{
    QtLoaded(4000);
    QScrollBar* bar = Qt().m_view.verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // Qt scrolls its own way: the view moves what it showed and paints the row that came in.
        for (int i = 1; i <= 1000; ++i) {
            bar->setValue(i);
            QCoreApplication::processEvents();
        }
    }
}

// Each side opens the money cell of a row, takes new text in its editor and closes the cell,
// which writes the text back; the grid also keeps its column total and tells its parent.
constexpr int kEdits = 1000;

CString EditedMoney(int k)
{
    return CString(std::to_string(k % 9000) + "." + std::to_string(k % 100 / 10) + std::to_string(k % 10));
}

void BM_GridEditCommit(benchmark::State& state)
{
    GridLoaded(4000);
    CMyListCtrl& grid = Grid().m_grid;
    CControlItem* item = grid.GetColumn(kMoneyColumn)->m_item;
    CEdit editor;
    editor.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 90, 22), &grid, static_cast<UINT>(item->id));
    item->type = "edit";
    item->window = &editor;
    grid.SetEditable(true);
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEdits; ++i, ++k) {
            grid.SetCurSel(k % 40);
            grid.EditFirstCell();
            editor.SetWindowText(EditedMoney(k));
            platform::test::ProcessEvents();
            grid.EndEdit(grid.GetEditCell());
        }
        platform::test::ProcessEvents();
    }
    grid.SetEditable(false);
    item->window = nullptr;
    item->type = "";
    editor.DestroyWindow();
    state.SetItemsProcessed(state.iterations() * kEdits);
}

void BM_QtEditCommit(benchmark::State& state)
{
    QtLoaded(4000);
    QTableView& view = Qt().m_view;
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEdits; ++i, ++k) {
            const QModelIndex index = Qt().m_model.index(k % 40, kMoneyColumn);
            view.setCurrentIndex(index);
            view.edit(index);
            auto* editor = view.viewport()->findChild<QLineEdit*>();
            if (editor == nullptr) {
                state.SkipWithError("no editor");
                return;
            }
            editor->setText(QString::fromStdString(EditedMoney(k).str()));
            QCoreApplication::processEvents();
            QKeyEvent enter(QEvent::KeyPress, ::Qt::Key_Return, ::Qt::NoModifier);
            QCoreApplication::sendEvent(editor, &enter);
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kEdits);
}

} // namespace

// Fills grow to 1,000,000 rows; run each side in a process of its own there (a filter per
// side), or both hold their largest fill at once.
BENCHMARK(BM_GridFill)
    ->Arg(4000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFill)->Arg(4000)->Arg(100000)->Arg(200000)->Arg(400000)->Arg(1000000)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_GridFillCold)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFillCold)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The first fill of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_GridFillCold)
    ->Name("BM_GridFillFirst")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFillCold)->Name("BM_QtFillFirst")->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFillByCell)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridClear)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtClear)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridIterate)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtIterate)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSortMoney)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtSortMoney)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSortText)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtSortText)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFilterText)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFilterText)->Arg(4000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPaintScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPaintScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScroll1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtScroll1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridEditCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtEditCommit)->Unit(benchmark::kMillisecond);
