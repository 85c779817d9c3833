#include "src/numbers/BigInteger.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace
{

constexpr uint32_t kBase = 1000000000u;
constexpr int kBaseDigits = 9;

uint32_t PowerOfTen(int n)
{
    uint32_t result = 1;
    for (int i = 0; i < n; ++i)
        result *= 10;
    return result;
}

// One group of up to nine characters read the way atoi reads it (blanks, a '+', digits, stopping
// at anything else); a group that is not a number counts as 0.
uint32_t ReadGroup(const std::string& group)
{
    size_t pos = 0;
    while (pos < group.size() && (group[pos] == ' ' || group[pos] == '\t'))
        ++pos;
    if (pos < group.size() && group[pos] == '+')
        ++pos;
    uint32_t value = 0;
    for (; pos < group.size() && group[pos] >= '0' && group[pos] <= '9'; ++pos)
        value = value * 10 + static_cast<uint32_t>(group[pos] - '0');
    return value;
}

} // namespace

CBigInteger::CBigInteger(int v)
{
    m_negative = v < 0;
    uint64_t magnitude =
        v < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
    m_limbs.clear();
    do {
        m_limbs.push_back(static_cast<uint32_t>(magnitude % kBase));
        magnitude /= kBase;
    } while (magnitude != 0);
    Normalize();
}

CBigInteger::CBigInteger(const std::string& text, int scale)
{
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction;
    if (scale > 0 && dot != std::string::npos) {
        fraction = text.substr(dot + 1, static_cast<size_t>(scale));
        size_t last = fraction.find_last_not_of('0');
        fraction.erase(last == std::string::npos ? 0 : last + 1);
    }
    // The sign is kept aside so that "-0.5" stays negative once its fraction is added.
    bool negative = !whole.empty() && whole[0] == '-';
    Parse(negative ? whole.substr(1) : whole);
    int remaining = scale;
    if (!fraction.empty()) {
        CBigInteger digits;
        digits.Parse(fraction);
        const int k = static_cast<int>(fraction.size());
        *this = ShiftLeftDecimal(k).AddMagnitude(digits);
        remaining = scale - k;
    }
    if (remaining > 0)
        *this = ShiftLeftDecimal(remaining);
    else if (remaining < 0)
        *this = ShiftRightDecimal(-remaining);
    m_negative = negative;
    Normalize();
}

void CBigInteger::Parse(const std::string& text)
{
    m_limbs.clear();
    m_negative = false;
    std::string digits = text;
    if (!digits.empty() && digits[0] == '-') {
        m_negative = true;
        digits.erase(0, 1);
    }
    for (size_t end = digits.size(); end > 0;) {
        size_t start = end > static_cast<size_t>(kBaseDigits) ? end - kBaseDigits : 0;
        m_limbs.push_back(ReadGroup(digits.substr(start, end - start)));
        end = start;
    }
    Normalize();
}

CBigInteger CBigInteger::Multiply(const CBigInteger& other) const
{
    CBigInteger result;
    result.m_limbs.assign(m_limbs.size() + other.m_limbs.size(), 0);
    for (size_t i = 0; i < m_limbs.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < other.m_limbs.size() || carry != 0; ++j) {
            uint64_t current = result.m_limbs[i + j] + carry;
            if (j < other.m_limbs.size())
                current += static_cast<uint64_t>(m_limbs[i]) * other.m_limbs[j];
            result.m_limbs[i + j] = static_cast<uint32_t>(current % kBase);
            carry = current / kBase;
        }
    }
    result.m_negative = m_negative != other.m_negative;
    result.Normalize();
    return result;
}

CBigInteger CBigInteger::AddMagnitude(const CBigInteger& other) const
{
    CBigInteger result;
    const size_t size = std::max(m_limbs.size(), other.m_limbs.size()) + 1;
    result.m_limbs.assign(size, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < size; ++i) {
        uint64_t sum = carry;
        if (i < m_limbs.size())
            sum += m_limbs[i];
        if (i < other.m_limbs.size())
            sum += other.m_limbs[i];
        result.m_limbs[i] = static_cast<uint32_t>(sum % kBase);
        carry = sum / kBase;
    }
    result.m_negative = m_negative;
    result.Normalize();
    return result;
}

CBigInteger CBigInteger::ShiftRightDecimal(int n) const
{
    if (n <= 0)
        return *this;
    const size_t dropped = static_cast<size_t>(n / kBaseDigits);
    if (dropped >= m_limbs.size())
        return CBigInteger();
    CBigInteger result = *this;
    result.m_limbs.erase(result.m_limbs.begin(), result.m_limbs.begin() + static_cast<long>(dropped));
    const uint32_t divisor = PowerOfTen(n % kBaseDigits);
    uint64_t remainder = 0;
    for (size_t i = result.m_limbs.size(); i > 0; --i) {
        uint64_t current = remainder * kBase + result.m_limbs[i - 1];
        result.m_limbs[i - 1] = static_cast<uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    result.Normalize();
    return result;
}

CBigInteger CBigInteger::ShiftLeftDecimal(int n) const
{
    CBigInteger result = *this;
    for (; n > 0; n -= kBaseDigits) {
        int step = n < kBaseDigits ? n : kBaseDigits;
        CBigInteger factor;
        factor.m_limbs[0] = PowerOfTen(step);
        bool negative = result.m_negative;
        result = result.Multiply(factor);
        result.m_negative = negative && !result.IsZero();
    }
    return result;
}

std::string CBigInteger::ToString() const
{
    std::string text = m_negative ? "-" : "";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%" PRIu32, m_limbs.back());
    text += buffer;
    for (size_t i = m_limbs.size() - 1; i > 0; --i) {
        std::snprintf(buffer, sizeof buffer, "%09" PRIu32, m_limbs[i - 1]);
        text += buffer;
    }
    return text;
}

bool CBigInteger::IsGreaterThan(int n) const
{
    const bool otherNegative = n < 0;
    if (m_negative != otherNegative)
        return otherNegative;
    const int magnitude = CompareMagnitude(CBigInteger(n));
    return m_negative ? magnitude < 0 : magnitude > 0;
}

void CBigInteger::Add(const CBigInteger& other)
{
    if (m_negative == other.m_negative) {
        *this = AddMagnitude(other);
        return;
    }
    if (CompareMagnitude(other) >= 0) {
        SubtractMagnitudes(*this, other);
    } else {
        SubtractMagnitudes(other, *this);
        m_negative = other.m_negative;
    }
    Normalize();
}

void CBigInteger::SubtractMagnitudes(const CBigInteger& a, const CBigInteger& b)
{
    // Built aside: either operand may be this value itself.
    std::vector<uint32_t> limbs(a.m_limbs.size(), 0);
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
        int64_t current = static_cast<int64_t>(a.m_limbs[i]) - borrow;
        if (i < b.m_limbs.size())
            current -= b.m_limbs[i];
        borrow = current < 0 ? 1 : 0;
        limbs[i] = static_cast<uint32_t>(current + borrow * static_cast<int64_t>(kBase));
    }
    m_limbs = std::move(limbs);
    Normalize();
}

std::string CBigInteger::ToDecimalText(int d) const
{
    std::string text = ToString();
    if (m_negative)
        text.erase(0, 1);
    if (d > 0 && static_cast<size_t>(d) >= text.size())
        text.insert(0, static_cast<size_t>(d) - text.size() + 1, '0');
    if (d <= 0)
        text += ".0";
    else
        text.insert(text.size() - static_cast<size_t>(d), ".");
    const size_t point = text.find('.');
    while (text.size() > point + 2 && text.back() == '0')
        text.pop_back();
    while (text.size() > 2 && text[0] == '0' && text[1] != '.')
        text.erase(0, 1);
    if (text == "0.0" || !m_negative)
        return text;
    return "-" + text;
}

int CBigInteger::CompareMagnitude(const CBigInteger& other) const
{
    if (m_limbs.size() != other.m_limbs.size())
        return m_limbs.size() < other.m_limbs.size() ? -1 : 1;
    for (size_t i = m_limbs.size(); i > 0; --i) {
        if (m_limbs[i - 1] != other.m_limbs[i - 1])
            return m_limbs[i - 1] < other.m_limbs[i - 1] ? -1 : 1;
    }
    return 0;
}

void CBigInteger::Normalize()
{
    while (m_limbs.size() > 1 && m_limbs.back() == 0)
        m_limbs.pop_back();
    if (m_limbs.empty())
        m_limbs.push_back(0);
    if (IsZero())
        m_negative = false;
}
