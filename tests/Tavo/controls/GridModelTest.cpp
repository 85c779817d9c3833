// The grid model's storage rules seen without a window: running totals texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "Tavo/controls/GridModel.h"
#include "Tavo/schema/ControlItem.h"
#include "src/FixedPoint.h"

namespace
{

// What a total shows: the general fixed-point text of the running value, "" for zero.
std::string ExpectedTotal(INT64 value, int decimals)
{
    return value == 0 ? std::string() : CGridModel::CutNumber(FixedToString(value, decimals), 30);
}

// Ties a column to a control item held in the same object. column keeps the address of this
// object's own item, so a copy would still refer to the source; both tests build it in place as a
// local.
struct TotalColumn {
    TotalColumn(const char* name, const char* kind)
    {
        item.name = name;
        item.db_type = kind;
        item.fmt = 0x10;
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
    // decimals is the scale expected for each kind of column: with 4, a running value of 5000
    // reads as 0.5.
    const Case cases[] = {{"amount", "money", 8}, {"freight_fee", "string", 4}, {"qty", "int", 0}};
    const char* steps[] = {"0.5",   "-0.5", "-0.00000001", "100",     "-100.25", "0.00010000",
                           "12.3",  "-99",  "1e5",         "abc",     "92233720368",
                           "-9.99", "0",    "0.00005",     "-0.00005"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TotalColumn total(c.name, c.kind);
        CString previous;
        for (const char* step : steps) {
            SCOPED_TRACE(step);
            // The expected text is built from the column's own running value, so this compares the
            // shown text with the number behind it after each step.
            CGridModel::AdjustTotal(total.column, step, previous);
            EXPECT_EQ(total.column.m_total, ExpectedTotal(total.column.m_totalValue, c.decimals));
            // AdjustTotal takes the new text first and the replaced text second. The loop acts
            // like one cell edited again and again, starting empty, so the order of the steps
            // matters.
            previous = step;
        }
    }
}

TEST(GridModelTest, RunningTotalsMatchAtTheEdgesOfTheRange)
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::vector<INT64> values = {1,
                                 -1,
                                 10,
                                 99999999,
                                 100000000,
                                 -100000000,
                                 std::numeric_limits<INT64>::max(),
                                 std::numeric_limits<INT64>::min()};
    // Shifting by 0 to 62 bits spreads the values over all magnitudes, from the full 64 bits down
    // to -2..1, with both signs.
    for (int i = 0; i < 2000; ++i)
        values.push_back(static_cast<INT64>(random()) >> (random() % 63));
    struct Kind {
        const char* name;
        const char* kind;
        int decimals;
        const char* unit;
    };
    const Kind kinds[] = {{"qty", "int", 0, "1"},
                          {"freight_fee", "string", 4, "0.0001"},
                          {"amount", "money", 8, "0.00000001"}};
    for (const Kind& k : kinds) {
        TotalColumn total(k.name, k.kind);
        for (const INT64 value : values) {
            // Set the running value, then move it one unit towards zero and back.
            total.column.m_totalValue = value;
            // Writing m_totalValue does not renew the text, so two adjustments that cancel out do
            // it. With 4 decimals, 10 goes to 9 by ("0", "0.0001") and back to 10 by ("0.0001",
            // "0"). Stepping towards zero first keeps the largest and smallest INT64 from
            // overflowing.
            const char* away = value > 0 ? "0" : k.unit;
            const char* towards = value > 0 ? k.unit : "0";
            CGridModel::AdjustTotal(total.column, away, towards);
            CGridModel::AdjustTotal(total.column, towards, away);
            ASSERT_EQ(total.column.m_total, ExpectedTotal(total.column.m_totalValue, k.decimals))
                << value << " with " << k.decimals << " decimals";
        }
    }
}
