#pragma once
// The statements the in-process spreadsheet driver understands, and nothing else:
//   CREATE TABLE [t] ([c1] TEXT, [c2] TEXT, ...)
//   INSERT INTO [t] ([c1], [c2], ...) VALUES ('v1', 'v2', ...)
// Names are bracketed, with "]]" standing for a "]" inside; texts are quoted, with "''"
// standing for a quote inside. Keywords in any case; a closing ";" is allowed.

#include <string>
#include <string_view>
#include <vector>

namespace platform
{

struct OdbcStatement {
    enum Kind { kCreateTable, kInsert };
    Kind kind = kCreateTable;
    std::u16string table;
    std::vector<std::u16string> columns;
    std::vector<std::u16string> values; // inserts only, one per column
};

// Reads a statement (UTF-8); false, with what is wrong (UTF-8) in reason, for any other text.
[[nodiscard]] bool ParseOdbcStatement(std::string_view sql, OdbcStatement& statement, std::string& reason);

} // namespace platform
