// The ODBC layer: the installer's list of drivers, the two statement forms the spreadsheet
// driver takes (and the texts it refuses), its refusals of connections and statements, and the
// workbook it writes, read back by an independent reader (python3-xlrd).

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/workbook/Odbc.h"
#include "platform/workbook/OdbcStatement.h"
#include "tests/platform/workbook/WorkbookFixtures.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

namespace
{

using fixtures::GbkAsUtf8;

// Brings a code page 936 literal to the UTF-16 form in which the parser returns names.
std::u16string U16(const char* gbk)
{
    return platform::GbkToUtf16String(gbk);
}

// The driver list of the installer as names.
std::vector<std::string> DriverNames(WORD bufferSize)
{
    // The fill is not zero, so a terminator that the call fails to write isn't there by accident.
    std::vector<char> buffer(bufferSize, 'x');
    WORD used = 0;
    EXPECT_TRUE(SQLGetInstalledDrivers(buffer.data(), bufferSize, &used));
    std::vector<std::string> names;
    // The names lie one after another, each ended by a NUL, and an empty name ends the list. The
    // step is the length of the name just added plus its NUL: after "SQL Server" `at` goes from 0
    // to 11.
    for (size_t at = 0; at < buffer.size() && buffer[at] != '\0'; at += names.back().size() + 1)
        names.emplace_back(buffer.data() + at);
    EXPECT_LE(used, bufferSize);
    return names;
}

// Replaces the installer's driver list while it lives, and withdraws the replacement even when an
// ASSERT leaves the test early. The destructor passes null and does not put back an earlier list,
// so scopes should not be nested.
struct OdbcDriversScope {
    explicit OdbcDriversScope(const std::vector<std::string>& names)
    {
        platform::test::SetOdbcDrivers(&names);
    }
    ~OdbcDriversScope() { platform::test::SetOdbcDrivers(nullptr); }
};

// CREATE_DB and DBQ name the same file. DBQ comes last and unquoted, so text added to the result
// changes that path alone; the case with two files relies on this. Another test replaces
// READONLY=FALSE by its exact spelling.
std::string Connect(const std::string& path)
{
    return std::string("DRIVER={") + platform::ExcelOdbcDriverName() +
           "};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"" + path + "\";DBQ=" + path;
}

} // namespace

TEST(OdbcStatement, TheTwoFormsAreReadWithTheirEscapes)
{
    platform::OdbcStatement s;
    std::string reason;
    // The parser is given UTF-8 here, while ExecuteSQL further down gets the code page 936
    // literals as they are. The text also mixes the case of its keywords, leaves out spaces and
    // ends in a semicolon, all of which must be accepted.
    ASSERT_TRUE(platform::ParseOdbcStatement(
        GbkAsUtf8("create table [sheet1] ([序号] TEXT, [单价]]（元）] text,[备注]Text);"), s, reason))
        << reason;
    EXPECT_EQ(s.kind, platform::OdbcStatement::kCreateTable);
    EXPECT_EQ(s.table, u"sheet1");
    ASSERT_EQ(s.columns.size(), 3U);
    // Inside brackets a doubled ] stands for one, and the first single ] ends the name.
    EXPECT_EQ(s.columns[1], U16("单价]（元）"));

    // The same `s` is used again, so the kind and the values checked below must come from this
    // second call.
    ASSERT_TRUE(platform::ParseOdbcStatement(
        GbkAsUtf8(
            "INSERT INTO [sheet1] ([序号], [单价]]（元）], [备注]) VALUES ('1', '', 'it''s; DROP [x]')"),
        s, reason))
        << reason;
    EXPECT_EQ(s.kind, platform::OdbcStatement::kInsert);
    ASSERT_EQ(s.values.size(), 3U);
    EXPECT_EQ(s.values[0], u"1");
    EXPECT_EQ(s.values[1], u"");
    // A doubled quote gives one quote, and the semicolon and brackets between the quotes are plain
    // data, not the start of another statement.
    EXPECT_EQ(s.values[2], u"it's; DROP [x]");
}

TEST(OdbcStatement, EveryOtherTextIsRefused)
{
    // Most rows are an accepted form with one thing wrong, so a parser that grows more lenient
    // fails on the row for that rule.
    const char* refused[] = {
        "DROP TABLE [sheet1]",
        "CREATE TABLE sheet1 ([a] TEXT)",                        // bare name
        "CREATE TABLE [sheet1] ([a] NUMBER)",                    // only text columns
        "CREATE TABLE [sheet1] ([a] TEXT",                       // not closed
        "CREATE TABLE [sheet1] ([a] TEXT); DROP TABLE [sheet1]", // a second statement
        "INSERT INTO [sheet1] VALUES ('1')",                     // no column list
        "INSERT INTO [sheet1] ([a], [b]) VALUES ('1')",          // counts differ
        "INSERT INTO [sheet1] ([a]) VALUES ('1'); DELETE FROM [sheet1]",
        "INSERT INTO [sheet1] ([a]) VALUES ('it's')", // quote not doubled
        "INSERT INTO [sheet1] ([a]) VALUES (1)",      // not a text
        "INSERT INTO [sheet1] ([a]) VALUES ('open",
        "INSERTINTO [sheet1] ([a]) VALUES ('1')",
        "",
    };
    for (const char* sql : refused) {
        platform::OdbcStatement s;
        std::string reason;
        EXPECT_FALSE(platform::ParseOdbcStatement(sql, s, reason)) << sql;
        // The reason must be filled in for every refusal, the empty text included.
        EXPECT_FALSE(reason.empty()) << sql;
    }
}

TEST(OdbcInstaller, ListsItsDriverAndLeavesOutNamesThatDoNotFit)
{
    const std::vector<std::string> names = DriverNames(2000);
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0], platform::ExcelOdbcDriverName());

    // The middle name is the long one, which shows whether the list skips a name that does not fit
    // or stops there.
    const std::vector<std::string> several = {"SQL Server", "A driver name too long to fit", "MySQL"};
    OdbcDriversScope scope(several);
    EXPECT_EQ(DriverNames(2000), several);
    // 11 bytes hold "SQL Server" and its NUL; the list still ends with an empty name.
    const std::vector<std::string> first = DriverNames(19);
    EXPECT_EQ(first, (std::vector<std::string>{"SQL Server", "MySQL"}));
    // One byte has room only for the NUL that ends the list. The call must still succeed, because
    // DriverNames expects that of every call.
    EXPECT_TRUE(DriverNames(1).empty());
    char none[4];
    // A missing buffer and a size of zero are failures, unlike a buffer that is merely too small
    // for any name.
    EXPECT_FALSE(SQLGetInstalledDrivers(nullptr, 10, nullptr));
    EXPECT_FALSE(SQLGetInstalledDrivers(none, 0, nullptr));
}

TEST(OdbcDatabase, ConnectionsTheDriverCannotServeAreRefusedWithoutAFile)
{
    TempDir dir;
    const std::string path = dir.File("book.xls");
    struct Case {
        const char* what;
        std::string connect;
        const char* state;
    };
    // IM002 is expected where no listed driver can be found from the text, including the brace
    // that is never closed. HY000 is expected where the driver is found but can't serve the
    // request.
    const Case cases[] = {
        {"unknown driver", "DRIVER={Other Driver};CREATE_DB=\"" + path + "\";DBQ=" + path, "IM002"},
        {"no new workbook", std::string("DRIVER={") + platform::ExcelOdbcDriverName() + "};DBQ=" + path,
         "HY000"},
        {"two files", Connect(path) + ".other", "HY000"},
        {"open brace", "DRIVER={Tavo Excel", "IM002"},
        {"missing folder", Connect(dir.File("missing/book.xls")), "HY000"},
    };
    for (const Case& c : cases) {
        // A new database and error for each case, so that no state or message from an earlier
        // refusal can satisfy the checks.
        CDatabase database;
        CDBException error;
        EXPECT_FALSE(database.OpenEx(c.connect.c_str(), CDatabase::noOdbcDialog, &error)) << c.what;
        EXPECT_FALSE(database.IsOpen()) << c.what;
        // Find returns -1 when the text is absent, so anything else means the state is there.
        EXPECT_NE(error.m_strStateNativeOrigin.Find(c.state), -1)
            << c.what << ": " << error.m_strStateNativeOrigin;
        EXPECT_FALSE(error.m_strError.IsEmpty()) << c.what;
        // Looks at the same book.xls after each case, since a refused connection must not have
        // created it on the way.
        EXPECT_FALSE(PathFileExists(path.c_str())) << c.what;
    }

    // A driver that the installer no longer lists is not connected to, even by its name.
    OdbcDriversScope scope({"excel"});
    CDatabase database;
    CDBException error;
    // The same connection string opens in the tests below; here only the replaced driver list
    // makes it fail.
    EXPECT_FALSE(database.OpenEx(Connect(path).c_str(), 0, &error));
    EXPECT_NE(error.m_strStateNativeOrigin.Find("IM002"), -1);
}

TEST(OdbcDatabase, RefusedStatementsChangeNothingAndTheRestAreWritten)
{
    TempDir dir;
    const std::string path = dir.File("book.xls");
    CDatabase database;
    CDBException error;
    ASSERT_TRUE(database.OpenEx(Connect(path).c_str(), CDatabase::noOdbcDialog, &error)) << error.m_strError;
    // The file is there as soon as the connection opens, before any table exists.
    EXPECT_TRUE(PathFileExists(path.c_str()));
    struct Case {
        std::string sql;
        bool accepted;
        const char* state;
    };
    // The statements run in order on one connection and build on each other. The insert into
    // [sheet2] is refused only because [Sheet2] is created further down. Table and column names
    // match whatever their case, so [SHEET1] is taken and [note] repeats [NOTE]. A value of 32767
    // characters is the longest accepted, and one more gives 22001.
    const Case cases[] = {
        {"CREATE TABLE [sheet1] ([名称] TEXT, [Note] TEXT, [数]]量] TEXT)", true, ""},
        {"CREATE TABLE [SHEET1] ([a] TEXT)", false, "42S01"},
        {"CREATE TABLE [dup] ([名称] TEXT, [名称] TEXT)", false, "42S21"},
        {"CREATE TABLE [dup2] ([note] TEXT, [NOTE] TEXT)", false, "42S21"},
        {"CREATE TABLE [a:b] ([a] TEXT)", false, "HY000"},
        {"INSERT INTO [sheet2] ([名称]) VALUES ('x')", false, "42S02"},
        {"INSERT INTO [sheet1] ([名字]) VALUES ('x')", false, "42S22"},
        {"INSERT INTO [sheet1] ([名称], [名称]) VALUES ('x', 'y')", false, "42000"},
        {"INSERT INTO [sheet1] ([名称]) VALUES ('" + std::string(32768, 'a') + "')", false, "22001"},
        {"DELETE FROM [sheet1]", false, "42000"},
        {"INSERT INTO [sheet1] ([名称], [Note], [数]]量]) VALUES ('上海华东''物流', 'a]b', '12.50')", true,
         ""},
        {"INSERT INTO [sheet1] ([数]]量], [名称]) VALUES ('3', '北京')", true, ""},
        {"CREATE TABLE [Sheet2] ([x] TEXT)", true, ""},
        {"INSERT INTO [sheet2] ([x]) VALUES ('" + std::string(32767, 'b') + "')", true, ""},
    };
    for (const Case& c : cases) {
        CDBException refusal;
        // ExecuteSQL returns a BOOL, and the comparison with FALSE turns it into the bool that
        // `accepted` is. Messages show only 80 characters because two of the statements carry over
        // 32000.
        EXPECT_EQ(database.ExecuteSQL(c.sql.c_str(), &refusal) != FALSE, c.accepted) << c.sql.substr(0, 80);
        if (!c.accepted) {
            EXPECT_NE(refusal.m_strStateNativeOrigin.Find(c.state), -1)
                << c.sql.substr(0, 80) << ": " << refusal.m_strStateNativeOrigin;
            EXPECT_FALSE(refusal.m_strError.IsEmpty());
        }
    }
    // The reader below opens the file by its path, so the connection is closed first to have the
    // workbook written.
    ASSERT_TRUE(database.Close(&error)) << error.m_strError;
    EXPECT_FALSE(database.IsOpen());
    // A closed connection refuses even a statement that would otherwise be valid.
    EXPECT_FALSE(database.ExecuteSQL("CREATE TABLE [t] ([a] TEXT)", &error));

    const std::string python = FindXlrdPython();
    // The skip comes after every check on the driver itself, so without the interpreter only the
    // reading back is lost.
    if (python.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); the workbook is not read back";
    std::vector<PeerSheet> sheets;
    std::string peerError;
    ASSERT_TRUE(ReadXlsWithPeer(python, path, sheets, peerError)) << peerError;
    // Only the two accepted tables became sheets; the refused [dup], [dup2] and [a:b] must leave
    // none behind.
    ASSERT_EQ(sheets.size(), 2U);
    EXPECT_EQ(sheets[0].name, "sheet1");
    EXPECT_EQ(sheets[1].name, "Sheet2");
    using Cell = std::pair<std::string, std::string>;
    // Row 0 holds the column names, and the accepted inserts follow without gaps for the refused
    // ones. Values stay texts, so 12.50 keeps its last zero. The second insert names its columns
    // in another order, and each value still lands under its own column.
    const std::map<std::pair<int, int>, Cell> expected = {
        {{0, 0}, {"text", GbkAsUtf8("名称")}},
        {{0, 1}, {"text", "Note"}},
        {{0, 2}, {"text", GbkAsUtf8("数]量")}},
        {{1, 0}, {"text", GbkAsUtf8("上海华东'物流")}},
        {{1, 1}, {"text", "a]b"}},
        {{1, 2}, {"text", "12.50"}},
        {{2, 0}, {"text", GbkAsUtf8("北京")}},
        {{2, 2}, {"text", "3"}},
    };
    EXPECT_EQ(sheets[0].cells, expected); // the unnamed Note of row 2 stays an empty cell
    // One heading and one value. The insert wrote [sheet2] and still reached the table created as
    // [Sheet2].
    ASSERT_EQ(sheets[1].cells.size(), 2U);
    EXPECT_EQ(sheets[1].cells.at({1, 0}).second, std::string(32767, 'b'));
}

TEST(OdbcDatabase, AReadOnlyConnectionChangesNothingAndAnEmptyOneLeavesNoFile)
{
    TempDir dir;
    const std::string path = dir.File("book.xls");
    {
        CDatabase database;
        CDBException error;
        std::string connect = Connect(path);
        // 14 is the length of READONLY=FALSE, so exactly that setting is replaced and the rest of
        // the string stays.
        connect.replace(connect.find("READONLY=FALSE"), 14, "READONLY=TRUE");
        ASSERT_TRUE(database.OpenEx(connect.c_str(), 0, &error)) << error.m_strError;
        // Opening succeeds in read-only mode; the refusal comes with the first statement that
        // would change something. The block then ends without a call to Close.
        EXPECT_FALSE(database.ExecuteSQL("CREATE TABLE [t] ([a] TEXT)", &error));
    }
    // This has to stand after the block, because the database must be destroyed before the check
    // that nothing remains at its path.
    EXPECT_FALSE(PathFileExists(path.c_str()));
}

TEST(OdbcDatabase, AFileThatCannotBeWrittenAtCloseIsReported)
{
    TempDir dir;
    const std::string folder = dir.File("gone");
    ASSERT_TRUE(CreateDirectory(folder.c_str(), nullptr));
    const std::string path = folder + "/book.xls";
    CDatabase database;
    CDBException error;
    ASSERT_TRUE(database.OpenEx(Connect(path).c_str(), 0, &error)) << error.m_strError;
    ASSERT_TRUE(database.ExecuteSQL("CREATE TABLE [t] ([a] TEXT)", &error));
    // Opening has already put a file in the folder, and RemoveDirectory takes only an empty
    // folder, so the file goes first. With the folder gone, Close has nowhere to write.
    ASSERT_TRUE(DeleteFile(path.c_str()));
    ASSERT_TRUE(RemoveDirectory(folder.c_str()));
    EXPECT_FALSE(database.Close(&error));
    // The message has to name the workbook, so that the user can tell which file was lost.
    EXPECT_NE(error.m_strError.Find("book.xls"), -1) << error.m_strError;
    EXPECT_FALSE(PathFileExists(path.c_str()));
}
