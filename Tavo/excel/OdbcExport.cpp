/*
 * Writes tables of text into a workbook file by sending SQL to the installed Excel ODBC driver.
 * The three export functions gather column names and rows from a grid, a template or a service
 * tree, and WriteTableOdbc does the rest: it finds the driver, opens the database, creates the
 * table, inserts row by row and closes. Statements are built in code page 936, so UTF-8 tree
 * values are converted before they reach it. BuildExportTitleNode prepares the heading child that
 * the tree export reads, and InsertRowOdbc serves callers that hold their own open database.
 */
#include "Tavo/excel/OdbcExport.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/windows/MessageBoxApi.h"
#include "platform/windows/WinUser.h"
#include "platform/workbook/Odbc.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr WORD kDriverListBytes = 2000;

// The text between the marks, with the closing mark doubled inside. Texts are code page 936,
// whose second bytes may equal "]": a double-byte character is copied whole, never split.
std::string EnclosedSqlText(std::string_view gbk, char open, char close)
{
    // With brackets "a]b" becomes "[a]]b]", and with quotes "it's" becomes "'it''s'". Only the
    // closing mark needs doubling, as it alone could end the text early.
    std::string out(1, open);
    for (size_t i = 0; i < gbk.size(); ++i) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        // A lead byte that is the last byte of the text has no partner to copy and falls through
        // to the single-byte path, so nothing is read past the end.
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < gbk.size()) {
            out += gbk[i];
            out += gbk[++i];
            continue;
        }
        if (gbk[i] == close)
            out += close;
        out += gbk[i];
    }
    out += close;
    return out;
}

std::string SqlName(std::string_view gbk)
{
    return EnclosedSqlText(gbk, '[', ']');
}

std::string SqlLiteral(std::string_view gbk)
{
    return EnclosedSqlText(gbk, '\'', '\'');
}

std::string InsertStatement(const std::string& table, const std::string& columns,
                            const std::vector<std::string>& texts)
{
    // table and columns go in as they are and must already be enclosed; only the values are quoted
    // here. The texts must stand in the order of the column list.
    std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES (";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            sql += ", ";
        sql += SqlLiteral(texts[i]);
    }
    return sql + ")";
}

// A heading of a template item as a column name: blanks, commas and semicolons would end the
// name in the driver's statements, so they become "_".
std::string TemplateColumnName(std::string gbk)
{
    // Going byte by byte is sound here: the second byte of a code page 936 character is 0x40 or
    // above, while blank, comma and semicolon lie below that.
    for (char& c : gbk)
        if (c == ' ' || c == ',' || c == ';')
            c = '_';
    return gbk;
}

// The bracketed column names joined as a statement lists them.
std::string ColumnList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + SqlName(name);
    return list;
}

std::string CreateStatement(const std::string& table, const std::vector<std::string>& names)
{
    std::string create = "CREATE TABLE " + table + " (";
    // The names "No" and "Qty" give "[No] TEXT, [Qty] TEXT" between the parentheses.
    for (size_t i = 0; i < names.size(); ++i)
        create += (i > 0 ? ", " : "") + SqlName(names[i]) + " TEXT";
    return create + ")";
}

// The driver's refusal for the user; half a file would pass for a whole one, so it goes.
void ReportOdbcFailure(const char* path, const CDBException& error)
{
    (void)DeleteFile(path);
    theLog.Write(kLogError, "%s,%d\n odbc export failed: %s", "Excel", __LINE__,
                 error.m_strError.GetString());
    MessageBox(nullptr, error.m_strError, "提示", MB_ICONERROR | MB_TOPMOST);
}

void ReportNoDriver()
{
    MessageBox(nullptr, "没有安装Excel!\n请先安装Excel软件才能使用导出功能!", "提示",
               MB_ICONERROR | MB_TOPMOST);
}

// One table of text columns and its rows (code page 936) through the driver, the file closed
// at the end; the user is told of a refusal and no file is left. True when written whole.
bool WriteTableOdbc(const char* path, const char* sheetName, const std::vector<std::string>& names,
                    const std::vector<std::vector<std::string>>& rows)
{
    // Looked up before anything is opened, so a machine without the driver gets its own message
    // and the path is left untouched.
    const CString driver = FindExcelOdbcDriver();
    if (driver.IsEmpty()) {
        ReportNoDriver();
        return false;
    }
    CString connect;
    connect.Format("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%s\";DBQ=%s",
                   driver.GetString(), path, path);
    CDatabase database;
    CDBException error;
    bool written = false;
    if (database.OpenEx(connect, CDatabase::noOdbcDialog, &error)) {
        const std::string table = SqlName(sheetName ? sheetName : "");
        const std::string columns = ColumnList(names);
        // The table must exist before the first insert. After a refusal no further statement runs,
        // so error still describes the statement that failed.
        bool accepted = database.ExecuteSQL(CreateStatement(table, names).c_str(), &error);
        for (size_t r = 0; accepted && r < rows.size(); ++r)
            accepted = database.ExecuteSQL(InsertStatement(table, columns, rows[r]).c_str(), &error);
        // Close stands on the left of && so that it runs even after a refusal; the file is then no
        // longer held when ReportOdbcFailure deletes it. Passing null after a refusal keeps the
        // first error from being overwritten, while a failing close after accepted statements
        // counts as a failure of its own.
        written = database.Close(accepted ? &error : nullptr) && accepted;
    }
    if (!written)
        ReportOdbcFailure(path, error);
    return written;
}

std::string GbkOf(const std::string& utf8)
{
    return platform::Utf8ToGbkString(utf8);
}

} // namespace

CString FindExcelOdbcDriver()
{
    char names[kDriverListBytes] = {};
    WORD used = 0;
    if (!SQLGetInstalledDrivers(names, kDriverListBytes, &used))
        return CString();
    // Names end with a NUL and the list with an empty name; the buffer's end stops the walk as
    // well, whatever the installer left in it.
    size_t at = 0;
    // For "SQL Server", NUL, "Excel", NUL, NUL the first pass takes bytes 0 to 9 and moves to 11;
    // the second finds "Excel" and returns it. An empty list ends the walk at once.
    while (at < sizeof names && names[at] != '\0') {
        size_t end = at;
        while (end < sizeof names && names[end] != '\0')
            ++end;
        const std::string_view name(names + at, end - at);
        if (name.find("Excel") != std::string_view::npos)
            return CString(std::string(name).c_str());
        at = end + 1;
    }
    return CString();
}

bool ExportListToXlsOdbc(CMyListCtrl* grid, const char* path, const char* sheetName)
{
    if (grid == nullptr || grid->GetItemCount() <= 0) {
        MessageBox(nullptr, "没有数据，不能导出!", "提示", MB_ICONWARNING | MB_TOPMOST);
        return false;
    }
    const int columnCount = grid->GetColumnCount();
    std::vector<std::string> names;
    for (int c = 0; c < columnCount; ++c)
        names.push_back(grid->GetColumn(c)->m_caption);
    // Each row gets one text per column, in the order of names, which is what the insert statement
    // relies on.
    std::vector<std::vector<std::string>> rows;
    const int count = grid->GetItemCount();
    for (int pos = 0; pos < count; ++pos) {
        // The position in the list is turned into a row id first, because GetItemText is asked by
        // id.
        const int rowId = grid->GetRowId(pos);
        std::vector<std::string>& texts = rows.emplace_back();
        for (int c = 0; c < columnCount; ++c)
            texts.push_back(grid->GetItemText(rowId, c).str());
    }
    // The totals go in as one more ordinary row after the data.
    if (grid->m_showTotals) {
        std::vector<std::string>& totals = rows.emplace_back();
        for (int c = 0; c < columnCount; ++c)
            totals.push_back(grid->GetColumn(c)->m_total);
    }
    return WriteTableOdbc(path, sheetName, names, rows);
}

bool ExportTemplateHeadingsOdbc(const CAPPParamItem* items, const char* path)
{
    if (items == nullptr)
        return false;
    // Children with another name than "item" are skipped. No rows are passed on, so only the table
    // with its headings is created.
    std::vector<std::string> names;
    for (const auto& item : items->children)
        if (item->name == "item")
            names.push_back(TemplateColumnName(GbkOf(item->GetChildValue("out_name"))));
    return WriteTableOdbc(path, "sheet1", names, {});
}

bool ExportTreeToXlsOdbc(const CAPPParamItem* tree, const char* path, const char* sheetName)
{
    if (tree == nullptr || tree->children.empty()) {
        MessageBox(nullptr, "没有数据，不能导出!", "提示", MB_ICONWARNING | MB_TOPMOST);
        return false;
    }
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    for (const auto& child : tree->children) {
        if (child->name == "title") {
            // A later "title" replaces an earlier one instead of adding to its columns. Rows are
            // collected separately, so the title may stand anywhere among the children.
            names.clear();
            for (const auto& field : child->children)
                names.push_back(GbkOf(field->value));
        } else if (child->name == "item") {
            std::vector<std::string>& texts = rows.emplace_back();
            for (const auto& field : child->children)
                texts.push_back(GbkOf(field->value));
        }
    }
    return WriteTableOdbc(path, sheetName, names, rows);
}

void BuildExportTitleNode(CAPPParamItem* destination, const CAPPParamItem* row, const char* uiTableName)
{
    if (destination == nullptr || row == nullptr || uiTableName == nullptr)
        return;
    const UITableDef* table = theTableContainer.FindUITable(uiTableName);
    if (table == nullptr)
        return;
    auto title = std::make_unique<CAPPParamItem>();
    title->name = "title";
    // Walking the row's fields, not the table's columns, keeps the captions in the same order as
    // the values of the rows. A field without a column still gets an empty caption, so the later
    // ones do not shift.
    for (const auto& field : row->children) {
        const CControlItem* column = table->FindColumn(field->name);
        title->AddChild(field->name,
                        column != nullptr ? platform::GbkToUtf8String(column->displayname.str()) : "");
    }
    // release gives up ownership here; the title then belongs to the destination tree.
    destination->PrependChild(title.release());
}

bool InsertRowOdbc(CDatabase& database, const char* table, const char* columns, const CAPPParamItem* row,
                   CDBException* error)
{
    // A null argument returns false without filling error, so error tells something only when a
    // statement was really sent.
    if (row == nullptr || table == nullptr || columns == nullptr)
        return false;
    std::vector<std::string> texts;
    for (const auto& field : row->children)
        texts.push_back(GbkOf(field->value));
    // The table name is bracketed here but the column list is not, so the caller passes it
    // ready-made, as ColumnList would build it.
    return database.ExecuteSQL(InsertStatement(SqlName(table), columns, texts).c_str(), error) != FALSE;
}
