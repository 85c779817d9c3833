#include "Tavo/schema/registry/TableContainer.h"

#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// The registry's table definitions as SQL text for a database of UI-table layouts. Only the
// compiled-in definitions are written, so doubling single quotes is the only escaping the
// values need; the statements assume a dialect in which a backslash is an ordinary character.

namespace
{

// The line end of every statement, once: the file is written as bytes.
constexpr const char* kLineEnd = "\r\n";

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string Utf8Caption(const CString& caption)
{
    return GbkToUtf8String(caption.str());
}

const char* InputType(const CString& kind)
{
    struct Kind {
        const char* kind;
        const char* code;
    };
    static const Kind kKinds[] = {
        {"edit", "i"}, {"search", "s"}, {"combo", "u"}, {"checkbox", "c"}, {"mcombo", "m"},
    };
    for (const Kind& k : kKinds) {
        if (kind == k.kind)
            return k.code;
    }
    return "";
}

std::string HeaderStatement(const std::string& uiName, const CControlItem* table)
{
    return "insert into RZ_UI(ui_type,ui_name,ui_desc,cols) values('tb'," + Quoted(uiName) + "," +
           Quoted(Utf8Caption(table->displayname)) + ",1);" + kLineEnd;
}

std::string ColumnStatement(const std::string& uiName, const CControlItem* column, int position)
{
    const bool constant = column->table_name == "RZ_CONSTANT";
    const CString& filter = column->table_type_item_value;
    const std::string alias =
        constant && !filter.IsEmpty() && filter != column->name ? filter.str() : std::string();
    const char* required = (column->fmt2 & kFmt2InputKey) != 0        ? "k"
                           : (column->fmt2 & kFmt2InputRequired) != 0 ? "r"
                                                                      : "n";
    // The preset list marks: in use, its width, a preset width keeps the column unsorted, and
    // the show style ("n" for a column that sets neither mark).
    const bool used = column->preset_column == 1;
    const bool sortable = column->has_preset_width == 0;
    const char* showStyle = column->preset_show_t != 0 ? "t" : column->preset_show_l != 0 ? "l" : "n";
    return "insert into RZ_UI_FIELD (ui_id,ui_field_name,ui_field_desc,data_type,width,m_width,"
           "iseq,used,is_constant,alias,show_style,is_sort,menu_name,is_input,input_type,"
           "input_required) values((select id from RZ_UI where ui_name=" +
           Quoted(uiName) + ")," + Quoted(column->name.str()) + "," +
           Quoted(Utf8Caption(column->displayname)) + "," + Quoted(column->db_type.str()) + "," +
           std::to_string(column->name_rc.right - column->name_rc.left) + "," +
           std::to_string(column->preset_width) + "," + std::to_string(position) + "," + (used ? "1" : "0") +
           "," + (constant ? "1" : "0") + "," + Quoted(alias) + "," + Quoted(showStyle) + "," +
           (sortable ? "1" : "0") + "," + Quoted(column->alias.str()) + "," +
           (column->type.IsEmpty() ? "0" : "1") + "," + Quoted(InputType(column->type)) + "," +
           Quoted(required) + ");" + kLineEnd;
}

// The file being written; it is removed unless Commit renames it into place.
class TempFile
{
  public:
    explicit TempFile(const std::string& target) : m_target(target), m_path(target + ".XXXXXX")
    {
        const int fd = mkstemp(m_path.data());
        m_created = fd >= 0;
        if (m_created && (m_file = fdopen(fd, "wb")) == nullptr)
            close(fd);
        if (m_file == nullptr)
            m_error = errno;
    }
    ~TempFile()
    {
        if (m_file != nullptr)
            std::fclose(m_file);
        if (m_created && !m_committed)
            unlink(m_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool Write(const std::string& text)
    {
        if (m_file != nullptr && m_error == 0 &&
            std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
            m_error = errno;
        return m_error == 0;
    }
    // Flushes, closes and renames; the target is replaced only by a complete file.
    bool Commit()
    {
        if (m_file == nullptr)
            return false;
        if (std::fflush(m_file) != 0 && m_error == 0)
            m_error = errno;
        if (std::fclose(m_file) != 0 && m_error == 0)
            m_error = errno;
        m_file = nullptr;
        if (m_error == 0 && std::rename(m_path.c_str(), m_target.c_str()) != 0)
            m_error = errno;
        m_committed = m_error == 0;
        return m_committed;
    }
    int Error() const { return m_error; }

  private:
    std::string m_target;
    std::string m_path;
    FILE* m_file = nullptr;
    int m_error = 0;
    bool m_created = false;
    bool m_committed = false;
};

} // namespace

bool CTableContainer::ExportUiSql(const std::string& path) const
{
    TempFile file(path);
    for (const CControlItem* table : m_tables) {
        const std::string uiName = table->ui_table.str();
        if (uiName.empty())
            continue;
        file.Write(HeaderStatement(uiName, table));
        int position = 1;
        for (const CControlItem* column : table->GetChildren())
            file.Write(ColumnStatement(uiName, column, position++));
        file.Write(kLineEnd);
    }
    if (file.Commit())
        return true;
    theLog.Write(kLogError, "export of UI tables to %s failed: %s", path.c_str(),
                 std::strerror(file.Error()));
    return false;
}
