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
    // Text bound from a caller's string that outlives the statement's run, not copied here.
    std::string_view borrowed;

    // The text's bytes, held or borrowed.
    [[nodiscard]] std::string_view Bytes() const
    {
        return borrowed.data() != nullptr ? borrowed : std::string_view(text);
    }

    static SqlValue Null() { return {}; }
    static SqlValue Int(long long value);
    static SqlValue Real(double value);
    static SqlValue Text(std::string_view value);
    // Text whose bytes stay where they are until the statement has run.
    static SqlValue BorrowedText(std::string_view value);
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
    CSqlText& Append(CSqlText&& other);
    // Appends a condition that the column's text contains the value, character by character as
    // GBK (see ContainsGbkText); with foldAsciiCase, ASCII letters match either case.
    CSqlText& AddContains(std::string_view column, std::string_view value, bool foldAsciiCase = false);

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
// Name of the SQL function, registered on every connection, behind AddContains.
inline constexpr const char* kContainsFunction = "gbk_contains";
// True when text holds part, both read as GBK: a match starts only where a character of text
// starts, so a trail byte never begins one, and wildcards mean nothing. With foldAsciiCase,
// single-byte ASCII letters match either case; bytes of double-byte characters are compared
// as they are. An empty part is contained in every text.
bool ContainsGbkText(std::string_view text, std::string_view part, bool foldAsciiCase);
