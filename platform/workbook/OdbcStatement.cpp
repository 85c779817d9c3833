/*
 * Parses two kinds of statement from left to right over UTF-8 bytes. ParseOdbcStatement picks the
 * kind by the first keyword and hands the reader on to ReadCreateTable or ReadInsert, which stop
 * at the first mismatch with a reason. A reader method that matches moves m_at past the token; one
 * that fails skips blanks at most, so another token can be tried at the same place. After a
 * failure the statement may be partly filled and must not be used.
 */
#include "platform/workbook/OdbcStatement.h"

#include "platform/base/CodePage.h"

namespace
{

// Holds a view, not a copy: the text must outlive the reader.
class OdbcStatementReader
{
  public:
    explicit OdbcStatementReader(std::string_view text) : m_text(text) {}

    void SkipBlanks()
    {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\r' || m_text[m_at] == '\n'))
            ++m_at;
    }
    // The keyword, in any case, standing alone.
    bool Keyword(std::string_view word)
    {
        SkipBlanks();
        // The subtraction cannot wrap, since m_at never passes the end of the text. The word must
        // be given in capitals, because only the input is folded.
        if (m_text.size() - m_at < word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = m_text[m_at + i];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            if (c != word[i])
                return false;
        }
        const size_t end = m_at + word.size();
        // A letter, digit or underscore right after the word means a longer word: "TABLE[" matches
        // TABLE, "TABLES" does not.
        if (end < m_text.size()) {
            const char next = m_text[end];
            if ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') ||
                (next >= '0' && next <= '9') || next == '_')
                return false;
        }
        m_at = end;
        return true;
    }
    // Takes the mark only when it comes next, so the list loops can use it both as a test for a
    // comma and as the step past it.
    bool Symbol(char c)
    {
        SkipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // A text between an opening and a closing mark, the closing mark written twice inside.
    bool Enclosed(char open, char close, std::u16string& out)
    {
        SkipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != open)
            return false;
        std::string text;
        for (size_t i = m_at + 1; i < m_text.size(); ++i) {
            if (m_text[i] != close) {
                text += m_text[i];
                continue;
            }
            // A doubled closing mark stands for one, and the extra step keeps its second half from
            // ending the text: [a]]b] gives a]b, and '' alone gives an empty text.
            if (i + 1 < m_text.size() && m_text[i + 1] == close) {
                text += close;
                ++i;
                continue;
            }
            // Position and result change only once the closing mark is found; an unclosed text
            // leaves both as they were.
            m_at = i + 1;
            out = platform::Utf8ToUtf16String(text);
            return true;
        }
        return false;
    }
    bool Name(std::u16string& out) { return Enclosed('[', ']', out); }
    bool Literal(std::u16string& out) { return Enclosed('\'', '\'', out); }
    // Accepts a single ";" with blanks around it; a second one counts as leftover text and fails.
    bool AtEnd()
    {
        (void)Symbol(';');
        SkipBlanks();
        return m_at == m_text.size();
    }

  private:
    std::string_view m_text;
    size_t m_at = 0;
};

bool ReadCreateTable(OdbcStatementReader& in, platform::OdbcStatement& statement, std::string& reason)
{
    if (!in.Keyword("TABLE") || !in.Name(statement.table)) {
        reason = "CREATE TABLE 后应为方括号中的表名";
        return false;
    }
    if (!in.Symbol('(')) {
        reason = "表名后应为列的定义";
        return false;
    }
    // The body runs before the comma test, so an empty list is refused, and so is a comma with no
    // column after it.
    do {
        std::u16string column;
        if (!in.Name(column)) {
            reason = "列名应写在方括号中";
            return false;
        }
        if (!in.Keyword("TEXT")) {
            reason = "列的类型只能是 TEXT";
            return false;
        }
        statement.columns.push_back(std::move(column));
    } while (in.Symbol(','));
    if (!in.Symbol(')') || !in.AtEnd()) {
        reason = "列的定义后应以 ) 结束语句";
        return false;
    }
    return true;
}

bool ReadInsert(OdbcStatementReader& in, platform::OdbcStatement& statement, std::string& reason)
{
    if (!in.Keyword("INTO") || !in.Name(statement.table)) {
        reason = "INSERT INTO 后应为方括号中的表名";
        return false;
    }
    if (!in.Symbol('(')) {
        reason = "表名后应为列名的列表";
        return false;
    }
    do {
        std::u16string column;
        if (!in.Name(column)) {
            reason = "列名应写在方括号中";
            return false;
        }
        statement.columns.push_back(std::move(column));
    } while (in.Symbol(','));
    if (!in.Symbol(')') || !in.Keyword("VALUES") || !in.Symbol('(')) {
        reason = "列名之后应为 VALUES (...)";
        return false;
    }
    do {
        std::u16string value;
        // Only quoted text is a value; a bare number or NULL ends here.
        if (!in.Literal(value)) {
            reason = "值应为单引号中的文字";
            return false;
        }
        statement.values.push_back(std::move(value));
    } while (in.Symbol(','));
    if (!in.Symbol(')') || !in.AtEnd()) {
        reason = "值的列表后应以 ) 结束语句";
        return false;
    }
    // The driver pairs values with columns by position, so it depends on equal counts.
    if (statement.values.size() != statement.columns.size()) {
        reason = "值的个数与列的个数不同";
        return false;
    }
    return true;
}

} // namespace

namespace platform
{

bool ParseOdbcStatement(std::string_view sql, OdbcStatement& statement, std::string& reason)
{
    // Clears what an earlier parse left, as the lists below are only appended to.
    statement = OdbcStatement();
    OdbcStatementReader in(sql);
    if (in.Keyword("CREATE")) {
        statement.kind = OdbcStatement::kCreateTable;
        return ReadCreateTable(in, statement, reason);
    }
    if (in.Keyword("INSERT")) {
        statement.kind = OdbcStatement::kInsert;
        return ReadInsert(in, statement, reason);
    }
    reason = "只能执行 CREATE TABLE 和 INSERT INTO 语句";
    return false;
}

} // namespace platform
