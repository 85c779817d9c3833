#pragma once
// Statement text composed from program words, with every outside value carried as a bound parameter.

#include <string>
#include <string_view>
#include <vector>

class CString;

// One value bound to a "?" of a statement.
struct SqlValue {
    enum class Kind { Null, Int, Real, Text };

    Kind kind = Kind::Null;
    long long intValue = 0;
    double realValue = 0.0;
    std::string text;

    static SqlValue Null() { return {}; }
    static SqlValue Int(long long value);
    static SqlValue Real(double value);
    static SqlValue Text(std::string_view value);
    // A number written as text: an integer or a decimal when it reads as one whole, NULL when
    // empty, else the text itself.
    static SqlValue Number(std::string_view value);
};

class CSqlText
{
  public:
    CSqlText() = default;
    explicit CSqlText(std::string_view text) : m_text(text) {}

    // Appends program text: keywords, table and column names from definitions, fixed numbers.
    CSqlText& Add(std::string_view text);
    // Appends "?" and binds the value to it.
    CSqlText& Bind(SqlValue value);
    CSqlText& BindText(std::string_view value) { return Bind(SqlValue::Text(value)); }
    CSqlText& BindText(const CString& value);
    CSqlText& BindText(const std::string& value) { return Bind(SqlValue::Text(value)); }
    CSqlText& BindText(const char* value) { return Bind(SqlValue::Text(value)); }
    CSqlText& BindInt(long long value) { return Bind(SqlValue::Int(value)); }
    CSqlText& BindNumber(std::string_view value) { return Bind(SqlValue::Number(value)); }
    // Appends another composed piece with its values.
    CSqlText& Append(const CSqlText& other);

    bool IsEmpty() const { return m_text.empty(); }
    const std::string& Text() const { return m_text; }
    const std::vector<SqlValue>& Values() const { return m_values; }

  private:
    std::string m_text;
    std::vector<SqlValue> m_values;
};

// Conditions joined by a connector word, written only when at least one was added.
class CSqlConditions
{
  public:
    explicit CSqlConditions(std::string_view connector = " and ") : m_connector(connector) {}

    // Starts a new condition; the reference is valid until the next call.
    CSqlText& Next() { return m_items.emplace_back(); }
    // A condition that nothing satisfies: an invalid key narrows the statement to no row.
    void MatchNothing() { Next().Add("0=1"); }
    bool IsEmpty() const { return m_items.empty(); }
    // The conditions joined by the connector.
    void AppendJoined(CSqlText& sql) const;
    // " where " and the conditions, or nothing.
    void AppendWhere(CSqlText& sql) const;

  private:
    std::string m_connector;
    std::vector<CSqlText> m_items;
};

// True for a plain identifier: a letter or '_' followed by letters, digits or '_'.
bool IsSqlIdentifier(std::string_view name);
// The value as a LIKE pattern that matches it literally inside "%...%", for ESCAPE '\'.
std::string LikeContains(std::string_view value);
// ASCII letters lowered byte by byte, as SQLite's LOWER() does.
std::string AsciiLower(std::string_view value);
