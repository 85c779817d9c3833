#pragma once
// Decimal: a fixed-point number held as a 64-bit integer scaled by ten to the program-wide
// number of fractional digits (8 after start-up). Amounts and quantities are never binary
// floating point; only division goes through a double.

#include <string>

#include "platform/base/WinTypes.h"

// Sets the number of fractional digits of every Decimal (0 to 18); start-up calls it with 8
// before any Decimal exists.
void SetDecimalScale(int n);
// Shutdown: Decimal is unusable again until the next SetDecimalScale.
void FreeDecimalScale();
// When on (the default), ToString drops redundant zeros: 2.50 prints 2.5 and zero prints empty.
void SetDecimalTrimZeros(bool on);

class Decimal
{
  public:
    Decimal() = default;
    Decimal(const Decimal& other) = default;
    Decimal& operator=(const Decimal& other) = default;
    // The raw scaled value, not a whole number.
    Decimal(int raw) : m_value(raw) {}
    Decimal(INT64 raw) : m_value(raw) {}
    Decimal(int whole, int rawFraction);
    // Plain decimal text (12.5, -0.05); digits beyond the scale are cut. Text that is longer
    // than 63 characters or whose whole part does not fit gives 0.
    Decimal(const char* text);
    virtual ~Decimal() = default;

    bool operator==(const Decimal& other) const { return m_value == other.m_value; }
    bool NotEqual(const Decimal& other) const { return m_value != other.m_value; }
    bool operator<(const Decimal& other) const { return m_value < other.m_value; }
    bool operator<=(const Decimal& other) const { return m_value <= other.m_value; }
    bool operator>(const Decimal& other) const { return m_value > other.m_value; }
    bool operator>=(const Decimal& other) const { return m_value >= other.m_value; }

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator+=(const Decimal& other);
    Decimal operator-=(const Decimal& other);
    // The exact product cut to the scale.
    Decimal operator*(const Decimal& other) const;
    Decimal operator*=(const Decimal& other);
    // The quotient to six decimals; a zero divisor gives 0.
    Decimal operator/(const Decimal& other) const;
    Decimal operator/=(const Decimal& other);

    // Text with width decimals (0 <= width <= scale), rounded half up on the magnitude.
    std::string ToString(int width) const;
    // Integer part zero-padded to intWidth digits, never trimmed.
    std::string ToPaddedString(int intWidth, int width) const;
    double ToDouble() const;
    std::string ToIntegerText() const;

    INT64 GetRaw() const { return m_value; }

  private:
    // Whole part q and the fraction digits f rounded to width, carried into q.
    void SplitForWidth(int width, INT64* whole, INT64* fraction) const;

    INT64 m_value = 0;
};

std::string DivideTextBy100(const char* text);
std::string MultiplyTextBy100(const char* text);
// The product of two unsigned digit texts as a digit text; a zero product is the empty text.
std::string MultiplyDigitStrings(const std::string& a, const std::string& b);
