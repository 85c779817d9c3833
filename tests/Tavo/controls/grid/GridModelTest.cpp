// The grid model's storage rules seen without a window: running totals texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Tavo/controls/grid/GridModel.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

namespace
{

// What a total shows: the general fixed-point text of the running value, "" for zero.
std::string ExpectedTotal(INT64 value, int decimals)
{
    return value == 0 ? std::string() : CGridModel::CutNumber(FixedToString(value, decimals), 30);
}

struct TotalColumn {
    TotalColumn(const char* name, const char* kind)
    {
        item.name = name;
        item.db_type = kind;
        item.fmt = kFmtNumeric;
        column.m_item = &item;
    }
    CControlItem item;
    ColumnInfo column;
};

} // namespace

TEST(GridModelTest, RunningTotalsReadLikeTheGeneralDecimalText)
{
    struct Case {
        const char* name;
        const char* kind;
        int decimals;
    };
    const Case cases[] = {{"amount", "money", 8}, {"freight_fee", "string", 4}, {"qty", "int", 0}};
    const char* steps[] = {"0.5", "-0.5", "-0.00000001", "100",   "-100.25", "0.00010000", "12.3",    "-99",
                           "1e5", "abc",  "92233720368", "-9.99", "0",       "0.00005",    "-0.00005"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TotalColumn total(c.name, c.kind);
        CString previous;
        for (const char* step : steps) {
            SCOPED_TRACE(step);
            CGridModel::AdjustTotal(total.column, step, previous);
            EXPECT_EQ(total.column.m_total, ExpectedTotal(total.column.m_totalValue, c.decimals));
            previous = step;
        }
    }
}

TEST(GridModelTest, RunningTotalsMatchAtTheEdgesOfTheRange)
{
    std::mt19937_64 random(7);
    std::vector<INT64> values = {1,
                                 -1,
                                 10,
                                 99999999,
                                 100000000,
                                 -100000000,
                                 std::numeric_limits<INT64>::max(),
                                 std::numeric_limits<INT64>::min()};
    for (int i = 0; i < 2000; ++i)
        values.push_back(static_cast<INT64>(random()) >> (random() % 63));
    struct Kind {
        const char* name;
        const char* kind;
        int decimals;
        const char* unit;
    };
    const Kind kinds[] = {
        {"qty", "int", 0, "1"}, {"freight_fee", "string", 4, "0.0001"}, {"amount", "money", 8, "0.00000001"}};
    for (const Kind& k : kinds) {
        TotalColumn total(k.name, k.kind);
        for (const INT64 value : values) {
            // Set the running value, then move it one unit towards zero and back.
            total.column.m_totalValue = value;
            const char* away = value > 0 ? "0" : k.unit;
            const char* towards = value > 0 ? k.unit : "0";
            CGridModel::AdjustTotal(total.column, away, towards);
            CGridModel::AdjustTotal(total.column, towards, away);
            ASSERT_EQ(total.column.m_total, ExpectedTotal(total.column.m_totalValue, k.decimals))
                << value << " with " << k.decimals << " decimals";
        }
    }
}

// A total pushed past the 64-bit range stops at its end instead of wrapping to the other sign.
TEST(GridModelTest, RunningTotalsStopAtTheEndsOfTheRange)
{
    constexpr INT64 kMax = std::numeric_limits<INT64>::max();
    constexpr INT64 kMin = std::numeric_limits<INT64>::min();
    struct Case {
        const char* kind;
        INT64 start;
        const char* newText;
        const char* oldText;
        INT64 expected;
    };
    const Case cases[] = {
        {"int", kMax - 1, "5", "", kMax},
        {"int", kMin + 1, "-5", "", kMin},
        {"int", 0, "999999999999999999", "-999999999999999999", 1999999999999999998},
        {"money", kMax - 10, "1", "", kMax},
        {"money", kMin, "-0.5", "", kMin},
        // Texts that read as the ends of the range: their difference is beyond it.
        {"money", 0, "92233720368.54775807", "-92233720368.54775808", kMax},
        {"money", 0, "-92233720368.54775808", "92233720368.54775807", kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.newText + " over " + c.oldText);
        TotalColumn total("total", c.kind);
        total.column.m_totalValue = c.start;
        CGridModel::AdjustTotal(total.column, c.newText, c.oldText);
        EXPECT_EQ(total.column.m_totalValue, c.expected);
        EXPECT_EQ(total.column.m_total, ExpectedTotal(c.expected, std::string(c.kind) == "int" ? 0 : 8));
    }
}

namespace
{

// A model with `columns` columns, as the grid builds it.
struct ModelWithColumns {
    explicit ModelWithColumns(int columns)
    {
        for (int c = 0; c < columns; ++c)
            model.InsertColumn(c);
    }
    RowInfo* AddRow()
    {
        RowInfo* row = model.AllocateRow();
        model.LinkRow(row, -1);
        return row;
    }
    void RemoveRow(RowInfo* row)
    {
        model.UnlinkRow(row);
        model.FreeRow(row);
    }
    CGridModel model;
};

std::string TextOf(RowInfo* row, int column)
{
    return row->Cell(column)->Text().str();
}

} // namespace

// Rows come and go in a long random run; every row keeps its own texts, and a row taking the
// place of a deleted one starts blank, without the rarely set fields of the one before.
TEST(GridModelTest, RowsKeepTheirCellsThroughDeletesAndReuse)
{
    ModelWithColumns grid(4);
    std::mt19937 random(11);
    std::vector<std::pair<RowInfo*, std::string>> live;
    int serial = 0;
    for (int step = 0; step < 3000; ++step) {
        if (live.empty() || random() % 3 != 0) {
            RowInfo* row = grid.AddRow();
            for (int c = 0; c < 4; ++c) {
                RowItem* cell = row->Cell(c);
                ASSERT_TRUE(cell->Text().IsEmpty());
                ASSERT_TRUE(cell->Value().IsEmpty());
                ASSERT_EQ(cell->Image(), -1);
                ASSERT_EQ(cell->Flags(), 0);
                ASSERT_EQ(cell->Row(), row);
                ASSERT_EQ(cell->Column(), grid.model.Column(c));
            }
            // Fields made now start blank, whatever the row before in this place kept.
            row->Cell(2)->SetDeadlineOffset(60);
            ASSERT_TRUE(row->Cell(2)->Value().IsEmpty());
            ASSERT_EQ(row->Cell(2)->Image(), -1);
            const std::string text = "r" + std::to_string(serial++);
            for (int c = 0; c < 4; ++c)
                row->Cell(c)->SetText((text + "c" + std::to_string(c)).c_str());
            row->Cell(2)->SetValue("code");
            row->Cell(3)->SetImage(4);
            row->Cell(1)->SetFlags(0x8);
            live.emplace_back(row, text);
        } else {
            const size_t victim = random() % live.size();
            grid.RemoveRow(live[victim].first);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
        }
    }
    ASSERT_EQ(grid.model.ChainSize(), static_cast<int>(live.size()));
    // The rarely set fields of deleted rows went with them.
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(grid.model.Column(c)->CellsWithExtras(), live.size());
    for (const auto& [row, text] : live) {
        EXPECT_EQ(grid.model.FindRow(row->m_id), row);
        EXPECT_EQ(TextOf(row, 0), text + "c0");
        EXPECT_EQ(TextOf(row, 3), text + "c3");
        EXPECT_EQ(row->Cell(2)->Value(), CString("code"));
        EXPECT_EQ(row->Cell(3)->Image(), 4);
        EXPECT_EQ(row->Cell(1)->Flags(), 0x8);
    }
}

// A column added or removed while rows exist leaves the other cells where they were, and
// pointers to them stay good.
TEST(GridModelTest, ColumnsComeAndGoUnderExistingRows)
{
    ModelWithColumns grid(2);
    std::vector<RowInfo*> rows;
    for (int r = 0; r < 40; ++r) {
        rows.push_back(grid.AddRow());
        rows.back()->Cell(0)->SetText(("a" + std::to_string(r)).c_str());
        rows.back()->Cell(1)->SetText(("b" + std::to_string(r)).c_str());
    }
    RowItem* held = rows[17]->Cell(1);
    rows[17]->Cell(1)->m_checked = 1;
    rows[17]->m_checkedCount = 1;
    ColumnInfo* added = grid.model.InsertColumn(1);
    EXPECT_EQ(rows[17]->Cell(2), held);
    for (int r = 0; r < 40; ++r) {
        EXPECT_EQ(TextOf(rows[static_cast<size_t>(r)], 0), "a" + std::to_string(r));
        EXPECT_TRUE(rows[static_cast<size_t>(r)]->Cell(1)->Text().IsEmpty());
        EXPECT_EQ(rows[static_cast<size_t>(r)]->Cell(1)->Column(), added);
        EXPECT_EQ(rows[static_cast<size_t>(r)]->Cell(1)->Row(), rows[static_cast<size_t>(r)]);
        EXPECT_EQ(TextOf(rows[static_cast<size_t>(r)], 2), "b" + std::to_string(r));
    }
    EXPECT_NE(rows[0]->Cell(1)->m_id, rows[1]->Cell(1)->m_id);
    // Removing the ticked column takes its tick out of the row's count.
    EXPECT_TRUE(grid.model.DeleteColumn(2));
    EXPECT_EQ(rows[17]->m_checkedCount, 0);
    EXPECT_EQ(rows[17]->m_cells.size(), 2u);
    EXPECT_EQ(TextOf(rows[17], 0), "a17");
}

// A long grid: every row's cells are its own, across the boundaries of the runs the cells are
// kept in, and the cells of one row sit at different lines of a memory page, so that writing a
// row does not make its own cells push each other out of the cache.
TEST(GridModelTest, LongGridsKeepEachRowsCellsApart)
{
    constexpr int kColumns = 30;
    constexpr int kRows = 5000;
    ModelWithColumns grid(kColumns);
    std::vector<RowInfo*> rows;
    for (int r = 0; r < kRows; ++r) {
        rows.push_back(grid.AddRow());
        for (int c = 0; c < kColumns; ++c)
            rows.back()->Cell(c)->SetText(std::to_string(r * kColumns + c).c_str());
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const RowItem* cell = rows[static_cast<size_t>(r)]->Cell(c);
            ASSERT_EQ(cell->Text().str(), std::to_string(r * kColumns + c)) << r << "," << c;
            ASSERT_EQ(cell->Row(), rows[static_cast<size_t>(r)]) << r << "," << c;
        }
    }
    for (const int r : {1500, 2500, kRows - 1}) {
        std::set<uintptr_t> lines;
        for (int c = 0; c < kColumns; ++c)
            lines.insert(reinterpret_cast<uintptr_t>(rows[static_cast<size_t>(r)]->Cell(c)) % 4096 / 64);
        EXPECT_EQ(lines.size(), static_cast<size_t>(kColumns)) << r;
    }
}

// Grids that live at the same time, and a grid made where one was freed: every cell answers
// with its own grid's row, column and kept values, however the grids' runs of cells lie.
TEST(GridModelTest, CellsOfGridsAliveAtOnceAnswerForTheirOwnGrid)
{
    constexpr int kRows = 1200; // past the first runs, into runs spread over a page
    auto fill = [](ModelWithColumns& grid, const std::string& tag, std::vector<RowInfo*>& rows) {
        RowInfo* row = grid.AddRow();
        const std::string n = std::to_string(rows.size());
        row->Cell(0)->SetText((tag + n).c_str());
        row->Cell(1)->SetValue((tag + "code" + n).c_str());
        row->Cell(1)->SetText("shown");
        row->Cell(2)->SetImage(static_cast<int>(rows.size() % 7));
        rows.push_back(row);
    };
    auto check = [](ModelWithColumns& grid, const std::string& tag, const std::vector<RowInfo*>& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(rows[r]->Cell(c)->Row(), rows[r]) << tag << r << "," << c;
                ASSERT_EQ(rows[r]->Cell(c)->Column(), grid.model.Column(c)) << tag << r << "," << c;
            }
            ASSERT_EQ(TextOf(rows[r], 0), tag + std::to_string(r));
            ASSERT_EQ(rows[r]->Cell(1)->Value().str(), tag + "code" + std::to_string(r));
            ASSERT_EQ(rows[r]->Cell(2)->Image(), static_cast<int>(r % 7));
        }
    };
    ModelWithColumns kept(3);
    std::vector<RowInfo*> keptRows;
    {
        ModelWithColumns gone(3);
        std::vector<RowInfo*> goneRows;
        for (int r = 0; r < kRows; ++r) {
            fill(kept, "k", keptRows);
            fill(gone, "g", goneRows);
        }
        check(gone, "g", goneRows);
    }
    ModelWithColumns later(3);
    std::vector<RowInfo*> laterRows;
    for (int r = 0; r < kRows; ++r)
        fill(later, "l", laterRows);
    check(kept, "k", keptRows);
    check(later, "l", laterRows);
    // A cell whose row went finds no row; its column stays.
    RowItem* orphan = keptRows[5]->Cell(1);
    kept.RemoveRow(keptRows[5]);
    EXPECT_EQ(orphan->Row(), nullptr);
    EXPECT_EQ(orphan->Column(), kept.model.Column(1));
}

// Emptying the model and filling it again gives fresh rows with new ids and blank cells.
TEST(GridModelTest, RefillAfterEmptyingStartsBlank)
{
    ModelWithColumns grid(3);
    for (int r = 0; r < 100; ++r)
        grid.AddRow()->Cell(2)->SetText("old");
    for (RowInfo* row : grid.model.TakeAllRows())
        grid.model.FreeRow(row);
    EXPECT_EQ(grid.model.ChainSize(), 0);
    for (int r = 0; r < 100; ++r) {
        RowInfo* row = grid.AddRow();
        EXPECT_GT(row->m_id, 100);
        EXPECT_TRUE(row->Cell(2)->Text().IsEmpty());
    }
    EXPECT_EQ(grid.model.VisibleCount(), 100);
}

// A fill makes one cell per row and column, however far the last run of cells reaches past it;
// a grid emptied and filled again reuses them, and a column added later covers the rows held.
TEST(GridModelTest, FillsMakeCellsOnlyForTheirRows)
{
    struct Step {
        int rows;
        size_t made; // cells made per column after the fill
    };
    // 70 rows end inside the third run (16 + 32 + 64 cells); 3 rows after them need no more.
    const Step steps[] = {{70, 70}, {3, 70}, {71, 71}, {1000, 1000}, {10, 1000}};
    ModelWithColumns grid(3);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rows);
        grid.model.FreeEveryRow(grid.model.TakeAllRows());
        for (int r = 0; r < step.rows; ++r)
            grid.AddRow()->Cell(1)->SetText(("t" + std::to_string(r)).c_str());
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.model.Column(c)->CellsMade(), step.made);
        EXPECT_EQ(TextOf(grid.model.ChainAt(step.rows - 1), 1), "t" + std::to_string(step.rows - 1));
        EXPECT_TRUE(grid.model.ChainAt(step.rows - 1)->Cell(2)->Text().IsEmpty());
    }
    ColumnInfo* added = grid.model.InsertColumn(3);
    EXPECT_EQ(added->CellsMade(), 10u);
    RowInfo* next = grid.AddRow();
    EXPECT_EQ(added->CellsMade(), 11u);
    EXPECT_EQ(next->Cell(3)->Row(), next);
    EXPECT_TRUE(next->Cell(0)->Text().IsEmpty());
}

// Texts sort by their bytes as unsigned (GBK order), equal keys keep their order, and texts that
// share long beginnings or end early are told apart.
TEST(GridModelTest, TextSortOrdersByUnsignedBytesAndKeepsTies)
{
    const char* texts[] = {"\xB1\xB1\xBE\xA9\xCA\xD0\xBA\xA3\xB5\xED\xC7\xF8",
                           "\xB1\xB1\xBE\xA9\xCA\xD0\xBA\xA3",
                           "abcdefgh",
                           "abcdefghi",
                           "abcdefgh",
                           "",
                           "abcdefgg\xFE",
                           "Z",
                           "\xB1\xB1\xBE\xA9\xCA\xD0\xBA\xA3\xB5\xED\xC7\xF7",
                           "abc",
                           ""};
    constexpr size_t kCount = sizeof texts / sizeof texts[0];
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending);
        ModelWithColumns grid(2);
        std::vector<std::pair<std::string, int>> expected;
        for (size_t i = 0; i < kCount; ++i) {
            RowInfo* row = grid.AddRow();
            row->Cell(0)->SetText(std::to_string(i).c_str());
            row->Cell(1)->SetText(texts[i]);
            expected.emplace_back(texts[i], static_cast<int>(i));
        }
        std::stable_sort(expected.begin(), expected.end(), [descending](const auto& a, const auto& b) {
            const int c = std::strcmp(a.first.c_str(), b.first.c_str());
            return descending ? c > 0 : c < 0;
        });
        grid.model.Sort(1, SortFamily::Text, descending);
        for (size_t i = 0; i < kCount; ++i) {
            EXPECT_EQ(TextOf(grid.model.ChainAt(static_cast<int>(i)), 1), expected[i].first) << i;
            EXPECT_EQ(TextOf(grid.model.ChainAt(static_cast<int>(i)), 0), std::to_string(expected[i].second))
                << i;
        }
    }
}
