#pragma once
// The multibyte string of the program: bytes in code page 936 (GBK), with the ATL CString interface.
// Lengths and indexes count bytes. Searching, case changes and trimming step over double-byte
// characters whole, so a trail byte never matches an ASCII character.

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/WinTypes.h"

class CString;

// Arguments of the printf-style members: strings pass as their text, scalars as themselves, and
// anything else is refused at compile time instead of being read as garbage.
inline const char* TavoFormatArg(const CString& s);
inline const char* TavoFormatArg(const std::string& s)
{
    return s.c_str();
}
template <typename T> inline T TavoFormatArg(T value)
{
    static_assert(std::is_scalar_v<T>, "only strings and scalars can be formatted");
    return value;
}

// True for a byte that starts a double-byte GBK character.
inline bool IsGbkLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}
// Length in bytes (1 or 2) of the character that starts at text[pos] of a text of len bytes.
int GbkCharLength(const char* text, int len, int pos);

class CString
{
  public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    explicit CString(std::string_view text) : m_str(text) {}
    CString(const std::string& text) : m_str(text) {}
    CString(std::string&& text) : m_str(std::move(text)) {}
    // Texts that read both as a std::string and as a view (the parameter tree's): taken as a view,
    // which the two conversions would otherwise make ambiguous. Explicit, as the view's is.
    template <typename Text>
    requires(std::is_class_v<Text> && !std::is_same_v<Text, std::string> &&
             !std::is_same_v<Text, std::string_view> &&
             std::is_convertible_v<const Text&, std::string_view> &&
             std::is_convertible_v<const Text&, std::string>) explicit CString(const Text& text)
        : m_str(static_cast<std::string_view>(text))
    {
    }
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const char* GetString() const { return m_str.c_str(); }
    operator const char*() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    char GetAt(int index) const { return m_str[static_cast<size_t>(index)]; }
    void SetAt(int index, char ch) { m_str[static_cast<size_t>(index)] = ch; }
    template <typename I, typename = std::enable_if_t<std::is_integral_v<I>>> char operator[](I index) const
    {
        return m_str[static_cast<size_t>(index)];
    }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    CString Tokenize(const char* tokens, int& start) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // The string resource nID from the resource table; FALSE, unchanged, when it is missing.
    BOOL LoadString(UINT nID);

    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;
    int Collate(const char* other) const { return Compare(other); }

    template <typename... Args> void Format(const char* format, const Args&... args)
    {
        FormatRaw(format, TavoFormatArg(args)...);
    }
    template <typename... Args> void AppendFormat(const char* format, const Args&... args)
    {
        AppendFormatRaw(format, TavoFormatArg(args)...);
    }
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);

    void Append(const char* text);
    void Append(const char* text, int length);
    void Append(const CString& text) { m_str += text.m_str; }
    void AppendChar(char ch) { m_str += ch; }

    // The buffer stays valid until the next change of the string; ReleaseBuffer sets the length
    // (from the terminator when it is -1).
    char* GetBuffer();
    char* GetBuffer(int minLength);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
    void Preallocate(int length) { m_str.reserve(static_cast<size_t>(length < 0 ? 0 : length)); }
    void Truncate(int length);

    CString& operator+=(const CString& text)
    {
        m_str += text.m_str;
        return *this;
    }
    CString& operator+=(const char* text);
    CString& operator+=(char ch)
    {
        m_str += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

  private:
    void FormatRaw(const char* format, ...);
    void AppendFormatRaw(const char* format, ...);

    std::string m_str;
};

inline const char* TavoFormatArg(const CString& s)
{
    return s.GetString();
}

inline bool operator==(const CString& a, const CString& b)
{
    return a.str() == b.str();
}
inline bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}
inline bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
inline bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}
inline bool operator!=(const char* a, const CString& b)
{
    return !(b == a);
}
inline bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(const CString& a, const char* b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(const char* a, const CString& b)
{
    return b.Compare(a) > 0;
}
inline bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(const CString& a, const char* b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(const char* a, const CString& b)
{
    return b.Compare(a) < 0;
}
inline bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
inline bool operator<=(const CString& a, const char* b)
{
    return a.Compare(b) <= 0;
}
inline bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
inline bool operator>=(const CString& a, const char* b)
{
    return a.Compare(b) >= 0;
}

typedef CString CStringA;

template <> struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
