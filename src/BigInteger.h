#pragma once
// A signed integer of unlimited size in base 10^9, for exact decimal arithmetic on quantities:
// "12.5" read with scale 6 is 12500000 (millionths). Nothing overflows; divisions by powers of
// ten truncate toward zero. Zero is never negative.

#include <cstdint>
#include <string>
#include <vector>

class CBigInteger
{
  public:
    CBigInteger(int v = 0);
    // The value of a decimal text times 10^scale, digits beyond the scale cut off.
    CBigInteger(const std::string& text, int scale);
    CBigInteger(const CBigInteger&) = default;
    CBigInteger(CBigInteger&&) noexcept = default;
    CBigInteger& operator=(const CBigInteger&) = default;
    CBigInteger& operator=(CBigInteger&&) noexcept = default;

    // Replaces the value by a text of digits with an optional leading '-'.
    void Parse(const std::string& text);

    CBigInteger Multiply(const CBigInteger& other) const;
    // The sum of the two magnitudes with this value's sign.
    CBigInteger AddMagnitude(const CBigInteger& other) const;
    // The value divided by 10^n, truncated toward zero; n <= 0 gives a copy.
    CBigInteger ShiftRightDecimal(int n) const;
    // The value times 10^n; n <= 0 gives a copy.
    CBigInteger ShiftLeftDecimal(int n) const;
    std::string ToString() const;

    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_limbs.size() == 1 && m_limbs[0] == 0; }

  private:
    // No leading zero limb except a single 0, and zero not negative.
    void Normalize();

    std::vector<uint32_t> m_limbs{0}; // least significant first, each below 10^9
    bool m_negative = false;
};
