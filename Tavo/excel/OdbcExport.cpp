#include "Tavo/excel/OdbcExport.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/MessageBoxApi.h"
#include "platform/Odbc.h"
#include "platform/WinUser.h"
#include "src/Log.h"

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
    std::string out(1, open);
    for (size_t i = 0; i < gbk.size(); ++i) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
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
    std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES (";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            sql += ", ";
        sql += SqlLiteral(texts[i]);
    }
    return sql + ")";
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
    const CString driver = FindExcelOdbcDriver();
    if (driver.IsEmpty()) {
        MessageBox(nullptr, "没有安装Excel!\n请先安装Excel软件才能使用导出功能!", "提示", MB_ICONERROR | MB_TOPMOST);
        return false;
    }
    CString connect;
    connect.Format("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%s\";DBQ=%s",
                   driver.GetString(), path, path);

    CDatabase database;
    CDBException error;
    bool written = false;
    if (database.OpenEx(connect, CDatabase::noOdbcDialog, &error)) {
        const int columnCount = grid->GetColumnCount();
        const std::string table = SqlName(sheetName ? sheetName : "");
        std::string columns;
        std::string create = "CREATE TABLE " + table + " (";
        for (int c = 0; c < columnCount; ++c) {
            const std::string name = SqlName(grid->GetColumn(c)->m_caption);
            columns += (c > 0 ? ", " : "") + name;
            create += (c > 0 ? ", " : "") + name + " TEXT";
        }
        create += ")";
        bool accepted = database.ExecuteSQL(create.c_str(), &error);
        std::vector<std::string> texts(static_cast<size_t>(columnCount));
        const int rows = grid->GetItemCount();
        for (int pos = 0; accepted && pos < rows; ++pos) {
            const int rowId = grid->GetRowId(pos);
            for (int c = 0; c < columnCount; ++c)
                texts[static_cast<size_t>(c)] = grid->GetItemText(rowId, c).str();
            accepted = database.ExecuteSQL(InsertStatement(table, columns, texts).c_str(), &error);
        }
        if (accepted && grid->m_showTotals) {
            for (int c = 0; c < columnCount; ++c)
                texts[static_cast<size_t>(c)] = grid->GetColumn(c)->m_total;
            accepted = database.ExecuteSQL(InsertStatement(table, columns, texts).c_str(), &error);
        }
        // Closing writes the file: its failure is the export's failure too.
        written = database.Close(accepted ? &error : nullptr) && accepted;
    }
    if (!written) {
        // Half a list would pass for the whole one: what the driver wrote before it refused goes.
        (void)DeleteFile(path);
        theLog.Write(1, "%s,%d\n odbc export failed: %s", "Excel", __LINE__, error.m_strError.GetString());
        MessageBox(nullptr, error.m_strError, "提示", MB_ICONERROR | MB_TOPMOST);
    }
    return written;
}
