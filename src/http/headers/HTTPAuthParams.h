#pragma once
// The comma-separated name=value list that the authentication headers share, and the seven
// parameters of a Digest challenge.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "src/http/headers/HTTPHeaderText.h"

// How one header class reads its list.
struct AuthParamRules {
    enum SchemeMode { kNoScheme, kStoreScheme, kDropScheme };
    SchemeMode scheme = kNoScheme;
    bool schemeStopsAtComma = false;
    bool unquotedValues = false; // else every value must be quoted
    bool unquotedStopsAtNul = false;
    bool emptyNameEnds = false; // a list may end where a name is expected
};

// Reads "[scheme] name=value, name="value" ..." from text; every pair goes to store. Returns the
// position where the line end is expected, or -1 when a scheme, name or value runs to the end of
// the text, a '=' is missing, a value is unquoted where quotes are required or a ',' trails.
[[nodiscard]] int
ParseAuthParams(const char* text, int length, const AuthParamRules& rules, std::string* scheme,
                const std::function<void(const std::string&, std::string&&, bool quoted)>& store);

// The parameters of a Digest challenge (WWW-Authenticate and Proxy-Authenticate).
struct HTTPDigestChallenge {
    std::string realm;
    std::string domain;
    std::string nonce;
    std::string opaque;
    std::string stale;
    std::string algorithm;
    std::string qop;

    // Stores value under the field of that exact name; false when the name is none of the seven.
    bool Store(const std::string& name, std::string&& value);
    // Appends the non-empty fields in the order realm, domain, qop, nonce, algorithm, opaque, stale.
    void Write(std::string& out, bool& first) const;
    void Clear() { *this = HTTPDigestChallenge(); }
    [[nodiscard]] bool operator==(const HTTPDigestChallenge& other) const = default;
};

// A header class's parameter fields as a table of (name, member): read by name, written, copied,
// compared and cleared in table order.
template <class T> using AuthField = std::pair<const char*, std::string T::*>;

template <class T, size_t N>
bool StoreAuthField(T& object, const AuthField<T> (&table)[N], const std::string& name, std::string&& value)
{
    for (const auto& [fieldName, field] : table) {
        if (name == fieldName) {
            object.*field = std::move(value);
            return true;
        }
    }
    return false;
}

template <class T, size_t N> void CopyAuthFields(T& to, const T& from, const AuthField<T> (&table)[N])
{
    for (const auto& entry : table)
        to.*entry.second = from.*entry.second;
}

template <class T, size_t N>
[[nodiscard]] bool SameAuthFields(const T& a, const T& b, const AuthField<T> (&table)[N])
{
    for (const auto& entry : table) {
        if (a.*entry.second != b.*entry.second)
            return false;
    }
    return true;
}

template <class T, size_t N> void ClearAuthFields(T& object, const AuthField<T> (&table)[N])
{
    for (const auto& entry : table)
        (object.*entry.second).clear();
}

template <class T, size_t N>
void WriteAuthFields(std::string& out, const T& object, const AuthField<T> (&table)[N])
{
    bool first = true;
    for (const auto& entry : table)
        AppendQuotedParam(out, first, entry.first, object.*entry.second);
}
