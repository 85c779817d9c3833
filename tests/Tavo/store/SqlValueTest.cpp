/*
 * Feeds a table of texts to SqlValue::Number and checks the resulting kind first, then the one
 * value field that belongs to that kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tavo/store/SqlText.h"

namespace
{

struct NumberCase {
    const char* text;
    SqlValue::Kind kind;
    // Compared only in Kind::Int rows, as real is only in Kind::Real rows; elsewhere the 0 is
    // filler.
    long long whole;
    double real;
};

// A number written as text binds as an integer, a decimal, NULL when empty, and as the text
// itself when it does not read as one whole number.
TEST(SqlValueNumber, ReadsWholeNumbersDecimalsAndKeepsTheRest)
{
    using Kind = SqlValue::Kind;
    // 9223372036854775807 is the largest signed 64-bit integer, so one more must turn Real, while
    // 1e999 is beyond a double's range and stays Text. In ASCII '/' and ':' sit right beside '0'
    // and '9', so "1/" and "1:" catch a digit test that is off by one.
    const NumberCase cases[] = {
        {"", Kind::Null, 0, 0},
        {"0", Kind::Int, 0, 0},
        {"7", Kind::Int, 7, 0},
        {"-42", Kind::Int, -42, 0},
        {"+42", Kind::Int, 42, 0},
        {"007", Kind::Int, 7, 0},
        {"999999999999999999", Kind::Int, 999999999999999999LL, 0},
        {"9223372036854775807", Kind::Int, 9223372036854775807LL, 0},
        {"-9223372036854775808", Kind::Int, -9223372036854775807LL - 1, 0},
        {"9223372036854775808", Kind::Real, 0, 9223372036854775808.0},
        {"1.5", Kind::Real, 0, 1.5},
        {"-0.25", Kind::Real, 0, -0.25},
        {"1e3", Kind::Real, 0, 1000.0},
        {"-", Kind::Text, 0, 0},
        {"+-5", Kind::Text, 0, 0},
        {"1.2.3", Kind::Text, 0, 0},
        {"12a", Kind::Text, 0, 0},
        {"1/", Kind::Text, 0, 0},
        {"1:", Kind::Text, 0, 0},
        {"-0", Kind::Int, 0, 0},
        {" 12", Kind::Text, 0, 0},
        {"1e999", Kind::Text, 0, 0},
    };
    for (const NumberCase& c : cases) {
        const SqlValue value = SqlValue::Number(c.text);
        // A failed EXPECT lets the loop go on, so the streamed text tells which row failed.
        EXPECT_EQ(value.kind, c.kind) << c.text;
        if (c.kind == Kind::Int) {
            EXPECT_EQ(value.intValue, c.whole) << c.text;
        }
        if (c.kind == Kind::Real) {
            EXPECT_DOUBLE_EQ(value.realValue, c.real) << c.text;
        }
        if (c.kind == Kind::Text) {
            EXPECT_EQ(value.text, c.text);
        }
    }
}

} // namespace
