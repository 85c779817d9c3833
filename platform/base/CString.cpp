/*
 * Implements the string's operations on GBK bytes held in a std::string. Searches, case changes
 * and most trims walk forward from byte 0, asking GbkCharLength for each character's size, because
 * a byte seen alone cannot be told apart as a trail byte or an ASCII character. Slicing, inserting
 * and deleting work on plain byte positions instead and can cut a double-byte character in two.
 * The formatting members build their result in a separate string before storing it. Direct writes
 * go through GetBuffer and end with ReleaseBuffer, which settles the length.
 */
#include "platform/base/CString.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// Trail bytes overlap ASCII letters and signs such as '\' (0x5C) and '|' (0x7C), which is why a
// plain byte search would give false matches.
bool IsGbkTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when the single-byte character c is one of set (a set holds single-byte characters only).
bool InSet(const char* set, char c)
{
    // strchr also finds the set's own terminator, so a NUL byte must be ruled out first.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// glibc does not know the "%I64d" length of the Windows run-time; it is "%lld" there.
std::string PortableFormat(const char* format)
{
    std::string out(format);
    size_t pos = 0;
    while ((pos = out.find("I64", pos)) != std::string::npos) {
        size_t p = pos;
        // Steps back over flags, width and precision to find the '%': "%08I64d" becomes "%08lld",
        // while an "I64" in ordinary text is kept.
        while (p > 0 && std::strchr("0123456789.-+ #*", out[p - 1]) != nullptr)
            --p;
        if (p > 0 && out[p - 1] == '%')
            out.replace(pos, 3, "ll");
        else
            pos += 3;
    }
    return out;
}

std::string FormatToString(const char* format, va_list args)
{
    if (format == nullptr)
        return std::string();
    std::string portable;
    if (std::strstr(format, "I64") != nullptr) {
        portable = PortableFormat(format);
        format = portable.c_str();
    }
    // The first pass may already use up the argument list, so it runs on a copy and args stays
    // fresh for the second pass.
    char small[512];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (n < 0)
        return std::string();
    // n leaves out the terminator, so 511 bytes still fit here and 512 take the second pass.
    if (static_cast<size_t>(n) < sizeof(small))
        return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n), '\0');
    // The extra byte is the terminator, which lands on the string's own closing NUL.
    std::vsnprintf(big.data(), big.size() + 1, format, args);
    return big;
}

} // namespace

int GbkCharLength(const char* text, int len, int pos)
{
    // A lead byte at the very end, or one followed by an invalid trail byte (0x81 0x30), counts as
    // a single byte. Walks therefore advance on every step and never run past len.
    if (pos + 1 < len && IsGbkLeadByte(static_cast<unsigned char>(text[pos])) &&
        IsGbkTrailByte(static_cast<unsigned char>(text[pos + 1])))
        return 2;
    return 1;
}

// Null counts as empty text here, and likewise in assignment and appending.
CString::CString(const char* text)
{
    if (text != nullptr)
        m_str = text;
}

// Copies exactly length bytes, NUL bytes included, so text must really have that many.
CString::CString(const char* text, int length)
{
    if (text != nullptr && length > 0)
        m_str.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_str.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    if (text == nullptr)
        m_str.clear();
    else
        m_str = text;
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text != nullptr)
        m_str += text;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    return CString(a.m_str + b.m_str);
}

CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

// Counts bytes, not characters: Left(1) of a double-byte character returns its lead byte alone. A
// count beyond the end gives the whole string.
CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_str.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    // The full length is more than what follows first, but substr stops at the end.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= GetLength() || count == 0)
        return CString();
    return CString(m_str.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* charSet) const
{
    int len = GetLength();
    int i = 0;
    // A double-byte character ends the span, since a set holds single bytes only.
    while (i < len && GbkCharLength(m_str.data(), len, i) == 1 && InSet(charSet, m_str[i]))
        ++i;
    return Left(i);
}

CString CString::SpanExcluding(const char* charSet) const
{
    int len = GetLength();
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1 && InSet(charSet, m_str[i]))
            break;
        i += n;
    }
    return Left(i);
}

// Returns the next token and moves start past it; runs of delimiters yield no empty tokens. For
// "a,,b" with ",", start 0 gives "a" and start 2, then "b" and start 5, then an empty string and
// start -1. Callers should begin at 0 and pass start back unchanged, since the walk begins there
// and takes it for the start of a character.
CString CString::Tokenize(const char* tokens, int& start) const
{
    int len = GetLength();
    if (start < 0 || start >= len || tokens == nullptr) {
        start = -1;
        return CString();
    }
    int i = start;
    while (i < len && GbkCharLength(m_str.data(), len, i) == 1 && InSet(tokens, m_str[i]))
        ++i;
    if (i >= len) {
        start = -1;
        return CString();
    }
    int first = i;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1 && InSet(tokens, m_str[i]))
            break;
        i += n;
    }
    // Skips the one-byte delimiter. After the last token this is past the end but not negative, so
    // -1 comes only with the call that finds nothing.
    start = i + 1;
    return Mid(first, i - first);
}

int CString::Find(char ch, int start) const
{
    int len = GetLength();
    if (start < 0 || start >= len)
        return -1;
    // Walk from the beginning so that start positions inside a character are handled like Windows.
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (i >= start && n == 1 && m_str[i] == ch)
            return i;
        i += n;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    int len = GetLength();
    if (sub == nullptr || start < 0 || start > len)
        return -1;
    int subLen = static_cast<int>(std::strlen(sub));
    // Empty text is found at start itself, even when start equals the length.
    if (subLen == 0)
        return start <= len ? start : -1;
    int i = 0;
    while (i + subLen <= len) {
        // Compared only where a character starts, so a match cannot begin on a trail byte.
        if (i >= start && std::memcmp(m_str.data() + i, sub, static_cast<size_t>(subLen)) == 0)
            return i;
        i += GbkCharLength(m_str.data(), len, i);
    }
    return -1;
}

// Walks the whole string forward and keeps the last hit; going backward could not tell whether a
// byte is a trail byte.
int CString::ReverseFind(char ch) const
{
    int len = GetLength();
    int found = -1;
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1 && m_str[i] == ch)
            found = i;
        i += n;
    }
    return found;
}

int CString::FindOneOf(const char* charSet) const
{
    if (charSet == nullptr)
        return -1;
    int len = GetLength();
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        // Without the n == 1 test, a lead byte would be looked up in the set as if it were a
        // character.
        if (n == 1 && InSet(charSet, m_str[i]))
            return i;
        i += n;
    }
    return -1;
}

// Works in place, which is possible because the length does not change; n was taken before the
// byte is overwritten.
int CString::Replace(char oldCh, char newCh)
{
    int len = GetLength();
    int count = 0;
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1 && m_str[i] == oldCh) {
            m_str[i] = newCh;
            ++count;
        }
        i += n;
    }
    return count;
}

// Builds the result aside and continues after each match, so newText is not searched again and
// replacing "a" by "aa" ends. Matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba"
// and a count of 1. Both arguments may point into this string, as it stays untouched until the
// swap.
int CString::Replace(const char* oldText, const char* newText)
{
    if (oldText == nullptr || *oldText == '\0')
        return 0;
    if (newText == nullptr)
        newText = "";
    int oldLen = static_cast<int>(std::strlen(oldText));
    int len = GetLength();
    std::string out;
    int count = 0;
    int i = 0;
    while (i < len) {
        if (i + oldLen <= len && std::memcmp(m_str.data() + i, oldText, static_cast<size_t>(oldLen)) == 0) {
            out += newText;
            i += oldLen;
            ++count;
            continue;
        }
        int n = GbkCharLength(m_str.data(), len, i);
        out.append(m_str, static_cast<size_t>(i), static_cast<size_t>(n));
        i += n;
    }
    if (count > 0)
        m_str.swap(out);
    return count;
}

int CString::Remove(char ch)
{
    int len = GetLength();
    std::string out;
    out.reserve(m_str.size());
    int count = 0;
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1 && m_str[i] == ch)
            ++count;
        else
            out.append(m_str, static_cast<size_t>(i), static_cast<size_t>(n));
        i += n;
    }
    m_str.swap(out);
    return count;
}

// An index outside the string is moved to the nearest end. The result is the new length, not the
// position.
int CString::Insert(int index, char ch)
{
    if (index < 0)
        index = 0;
    if (index > GetLength())
        index = GetLength();
    m_str.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (index < 0)
        index = 0;
    if (index > GetLength())
        index = GetLength();
    if (text != nullptr)
        m_str.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // erase stops at the end of the string, so a count that is too large removes the rest.
    if (count > 0 && index < GetLength())
        m_str.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char target)
{
    return TrimRight(target).TrimLeft(target);
}
CString& CString::Trim(const char* targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    // Bytes are enough here: whitespace lies below both the lead and the trail range, so the loop
    // stops in front of a double-byte character.
    while (i < m_str.size() && IsSpace(m_str[i]))
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char target)
{
    size_t i = 0;
    // A target in the lead-byte range trims nothing, as it could be the first half of a character.
    while (i < m_str.size() && m_str[i] == target && !IsGbkLeadByte(static_cast<unsigned char>(target)))
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(const char* targets)
{
    if (targets == nullptr)
        return *this;
    int len = GetLength();
    int i = 0;
    while (i < len && GbkCharLength(m_str.data(), len, i) == 1 && InSet(targets, m_str[i]))
        ++i;
    m_str.erase(0, static_cast<size_t>(i));
    return *this;
}

namespace
{

// Trailing characters of text that satisfy keep==false are cut; the walk is forward so that the
// trail byte of a double-byte character is never taken for a single-byte one.
template <typename Pred> void TrimRightWhere(std::string& text, Pred trimmable)
{
    // end moves past each character that stays, so only the trimmable run after the last of them
    // is cut: "a b  " keeps 3 bytes. Text made up of trimmable characters alone becomes empty.
    int len = static_cast<int>(text.size());
    int end = 0;
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(text.data(), len, i);
        if (n == 2 || !trimmable(text[i]))
            end = i + n;
        i += n;
    }
    text.resize(static_cast<size_t>(end));
}

} // namespace

CString& CString::TrimRight()
{
    TrimRightWhere(m_str, IsSpace);
    return *this;
}

CString& CString::TrimRight(char target)
{
    TrimRightWhere(m_str, [target](char c) { return c == target; });
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    if (targets != nullptr)
        TrimRightWhere(m_str, [targets](char c) { return InSet(targets, c); });
    return *this;
}

// Changes ASCII letters only. A trail byte may equal 'a'..'z', and altering it would turn the
// character into another one.
CString& CString::MakeUpper()
{
    int len = GetLength();
    for (int i = 0; i < len;) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1)
            m_str[i] = AsciiUpper(m_str[i]);
        i += n;
    }
    return *this;
}

CString& CString::MakeLower()
{
    int len = GetLength();
    for (int i = 0; i < len;) {
        int n = GbkCharLength(m_str.data(), len, i);
        if (n == 1)
            m_str[i] = AsciiLower(m_str[i]);
        i += n;
    }
    return *this;
}

CString& CString::MakeReverse()
{
    int len = GetLength();
    std::string out(m_str.size(), '\0');
    int i = 0;
    while (i < len) {
        int n = GbkCharLength(m_str.data(), len, i);
        // Each character goes to its mirrored place with its own bytes in order: 'A' followed by a
        // double-byte character is copied to offset 2, the pair to offset 0.
        std::memcpy(out.data() + (len - i - n), m_str.data() + i, static_cast<size_t>(n));
        i += n;
    }
    m_str.swap(out);
    return *this;
}

// strcmp stops at the first NUL byte, whereas == between two CStrings compares the full contents.
// Null compares as empty text, and the result is reduced to -1, 0 or 1.
int CString::Compare(const char* other) const
{
    int r = std::strcmp(m_str.c_str(), other != nullptr ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Folds ASCII letters to lower case, so '_' (0x5F) sorts before them, although it follows the
// capitals in Compare.
int CString::CompareNoCase(const char* other) const
{
    const char* a = m_str.c_str();
    const char* b = other != nullptr ? other : "";
    int lenA = GetLength();
    int lenB = static_cast<int>(std::strlen(b));
    int i = 0;
    int j = 0;
    while (i < lenA && j < lenB) {
        int na = GbkCharLength(a, lenA, i);
        int nb = GbkCharLength(b, lenB, j);
        unsigned char ca = static_cast<unsigned char>(na == 1 ? AsciiLower(a[i]) : a[i]);
        unsigned char cb = static_cast<unsigned char>(nb == 1 ? AsciiLower(b[j]) : b[j]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Trail bytes are compared unfolded, since a difference of letter case there means a
        // different character.
        if (na == 2 && nb == 2 && a[i + 1] != b[j + 1])
            return static_cast<unsigned char>(a[i + 1]) < static_cast<unsigned char>(b[j + 1]) ? -1 : 1;
        // With equal first bytes, the shorter character sorts first. Past this test both walks
        // have the same step.
        if (na != nb)
            return na < nb ? -1 : 1;
        i += na;
        j += nb;
    }
    // All compared characters were equal, so the longer text is the greater one.
    if (i < lenA)
        return 1;
    if (j < lenB)
        return -1;
    return 0;
}

void CString::FormatV(const char* format, va_list args)
{
    // The text is complete before m_str is replaced, so the string may be one of its own
    // arguments.
    m_str = FormatToString(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    m_str += FormatToString(format, args);
}

// Reached through Format, which has already turned string arguments into char pointers; a CString
// object itself cannot go through the C variadic list.
void CString::FormatRaw(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormatRaw(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::Append(const char* text)
{
    if (text != nullptr)
        m_str += text;
}

void CString::Append(const char* text, int length)
{
    if (text != nullptr && length > 0)
        m_str.append(text, static_cast<size_t>(length));
}

char* CString::GetBuffer()
{
    return m_str.data();
}

// Grows the string itself, not just its capacity, so the bytes up to minLength may be written; it
// never shrinks. The added bytes are NUL and count in GetLength until ReleaseBuffer: "ab" with
// GetBuffer(10) has length 10, and after writing "hello" and its NUL, ReleaseBuffer() sets 5.
char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_str.resize(static_cast<size_t>(minLength));
    return m_str.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_str.resize(static_cast<size_t>(length < 0 ? 0 : length));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // The search for the terminator is bounded by the size, so a buffer filled to the last byte
    // keeps its whole length.
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_str.c_str(), m_str.size()));
    // Only shortens; a newLength above the current length changes nothing.
    if (newLength < GetLength())
        m_str.resize(static_cast<size_t>(newLength));
}

void CString::Truncate(int length)
{
    if (length >= 0 && length < GetLength())
        m_str.resize(static_cast<size_t>(length));
}
