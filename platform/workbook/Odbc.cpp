/*
 * Offers an ODBC-style database connection whose result is a new Excel workbook. OpenEx parses the
 * connection string, checks the driver name against the installed list, creates the file and sets
 * up a COdbcExcelDriver; ExecuteSQL hands statements to that driver, and Close has it write the
 * workbook. Callers pass and receive GBK text, while parsing and messages here use UTF-8, so text
 * is converted at the border. The driver list can be replaced at run time and is shared under a
 * lock.
 */
#include "platform/workbook/Odbc.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/workbook/OdbcExcelDriver.h"

namespace
{

constexpr const char* kExcelDriverName = "Tavo Excel Driver (*.xls)";
constexpr const char* kManagerOrigin = "[Tavo][ODBC 驱动程序管理器]";
constexpr const char* kDriverOrigin = "[Tavo][Excel 驱动程序]";

std::mutex g_odbcDriversLock;
// Unset means the built-in list with the one Excel driver; a set but empty list means that no
// driver is installed.
std::optional<std::vector<std::string>> g_odbcDrivers;

// Returns a copy, so callers can go through the names without holding the lock.
std::vector<std::string> InstalledOdbcDrivers()
{
    std::lock_guard<std::mutex> lock(g_odbcDriversLock);
    if (g_odbcDrivers)
        return *g_odbcDrivers;
    return {kExcelDriverName};
}

// Bytes outside a to z stay as they are, so multi-byte UTF-8 characters come through whole.
std::string UpperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    }
    return text;
}

// "KEY=value;KEY={value};KEY=\"value\"": keys in upper case. A braced value may hold ";" and
// "}}" stands for "}" in it. False when a brace or quote is left open.
bool ParseConnectString(const std::string& text, std::map<std::string, std::string>& attributes)
{
    size_t at = 0;
    while (at < text.size()) {
        const size_t equals = text.find('=', at);
        if (equals == std::string::npos) {
            // Spaces and semicolons may trail the last pair; any other text without "=" makes the
            // whole string invalid.
            if (text.find_first_not_of(" ;", at) != std::string::npos)
                return false;
            break;
        }
        std::string key = text.substr(at, equals - at);
        key.erase(0, key.find_first_not_of(' '));
        key.erase(key.find_last_not_of(' ') + 1);
        std::string value;
        at = equals + 1;
        // A brace or quote counts just when it directly follows "=". In DRIVER={a;b};DBQ=x the
        // first value is a;b, and the semicolon inside does not end it.
        if (at < text.size() && (text[at] == '{' || text[at] == '"')) {
            const char close = text[at] == '{' ? '}' : '"';
            bool closed = false;
            for (++at; at < text.size(); ++at) {
                if (text[at] == close) {
                    // A doubled brace adds one and the value goes on: {a}}b} gives a}b. Quoted
                    // values have no such escape.
                    if (close == '}' && at + 1 < text.size() && text[at + 1] == '}') {
                        value += '}';
                        ++at;
                        continue;
                    }
                    closed = true;
                    ++at;
                    break;
                }
                value += text[at];
            }
            if (!closed)
                return false;
            // Whatever stands between the closing mark and the next semicolon is skipped.
            const size_t end = text.find(';', at);
            at = end == std::string::npos ? text.size() : end + 1;
        } else {
            const size_t end = text.find(';', at);
            value = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? text.size() : end + 1;
        }
        // When a key is repeated, the last value wins.
        attributes[UpperAscii(key)] = value;
    }
    return true;
}

// Returns FALSE in every case, so that callers can report and leave in one statement. The error
// object is optional; without one the details are dropped.
BOOL Fail(CDBException* error, const char* origin, const std::string& state, const std::string& message)
{
    if (error != nullptr) {
        error->m_strError = platform::Utf8ToGbkString(std::string(origin) + " " + message).c_str();
        error->m_strStateNativeOrigin =
            platform::Utf8ToGbkString("State:" + state + ",Native:0,Origin:" + origin).c_str();
    }
    return FALSE;
}

bool IsTrue(const std::string& value)
{
    const std::string upper = UpperAscii(value);
    return upper == "TRUE" || upper == "1" || upper == "YES";
}

} // namespace

// Fills the buffer with names that each end in a NUL, plus one more NUL to close the list. A name
// of 8 characters needs 8 + 2 = 10 bytes when it is the first. A name that does not fit is
// skipped, and a shorter one after it may still go in. With no names the list is a single NUL and
// the count is 1.
BOOL SQLGetInstalledDrivers(LPSTR buffer, WORD bufferSize, WORD* bytesOut)
{
    if (buffer == nullptr || bufferSize == 0)
        return FALSE;
    size_t used = 0;
    for (const std::string& name : InstalledOdbcDrivers()) {
        // Room for this name's NUL and the list's closing one.
        if (name.empty() || used + name.size() + 2 > bufferSize)
            continue;
        std::memcpy(buffer + used, name.c_str(), name.size() + 1);
        used += name.size() + 1;
    }
    buffer[used] = '\0';
    if (bytesOut != nullptr)
        *bytesOut = static_cast<WORD>(used + 1);
    return TRUE;
}

CDatabase::CDatabase() = default;

// Closing writes the workbook, but a failure cannot be reported from here; callers who need the
// result must call Close themselves.
CDatabase::~CDatabase()
{
    (void)Close();
}

BOOL CDatabase::IsOpen() const
{
    return m_driver != nullptr;
}

// The driver object is set in the last step, so a refusal on the way leaves the connection closed
// and OpenEx can be called again.
BOOL CDatabase::OpenEx(LPCTSTR connect, DWORD options, CDBException* error)
{
    if (m_driver)
        return Fail(error, kManagerOrigin, "08002", "连接已经打开");
    std::map<std::string, std::string> attributes;
    if (connect == nullptr || !ParseConnectString(platform::GbkToUtf8String(connect), attributes))
        return Fail(error, kManagerOrigin, "IM002", "连接字符串无效");
    // A missing DRIVER reads as an empty string, which the name check below refuses.
    const std::string driver = attributes["DRIVER"];
    bool installed = false;
    for (const std::string& name : InstalledOdbcDrivers())
        installed = installed || UpperAscii(platform::GbkToUtf8String(name)) == UpperAscii(driver);
    // Being in the list is not enough: this class can serve the Excel driver alone, so other
    // installed names are refused too.
    if (!installed || UpperAscii(driver) != UpperAscii(kExcelDriverName))
        return Fail(error, kManagerOrigin, "IM002", "未发现数据源名称并且未指定默认驱动程序: " + driver);

    // This driver makes new workbooks only; both names of the file must agree, so that a path
    // the string cannot carry whole is refused instead of writing somewhere else.
    const auto create = attributes.find("CREATE_DB");
    const auto dbq = attributes.find("DBQ");
    if (create == attributes.end() || create->second.empty())
        return Fail(error, kDriverOrigin, "HY000", "只能新建工作簿（需要 CREATE_DB）");
    if (dbq != attributes.end() && dbq->second != create->second)
        return Fail(error, kDriverOrigin, "HY000", "CREATE_DB 与 DBQ 指向不同的文件");
    // Opening with "wb" empties a file that already exists at this path, so the checks above have
    // to come first.
    const std::string path = platform::Utf8ToGbkString(create->second);
    // The file exists from the connection on, as it does with a spreadsheet driver.
    FILE* file = _tfopen(path.c_str(), "wb");
    if (file == nullptr)
        return Fail(error, kDriverOrigin, "HY000", "无法创建文件 " + create->second);
    std::fclose(file);

    const auto readOnly = attributes.find("READONLY");
    const bool isReadOnly =
        (options & openReadOnly) != 0 || (readOnly != attributes.end() && IsTrue(readOnly->second));
    const auto names = attributes.find("FIRSTROWHASNAMES");
    // Column names are expected in the first row unless the attribute is present with a value
    // other than TRUE, 1 or YES.
    const bool namesInFirstRow = names == attributes.end() || IsTrue(names->second);
    m_driver = std::make_unique<platform::COdbcExcelDriver>(path, isReadOnly, namesInFirstRow);
    return TRUE;
}

BOOL CDatabase::ExecuteSQL(LPCTSTR sql, CDBException* error)
{
    if (!m_driver)
        return Fail(error, kManagerOrigin, "08003", "连接未打开");
    platform::OdbcRefusal refusal;
    // A null statement is passed on as an empty one. A refusal leaves the connection open.
    if (!m_driver->Execute(sql ? sql : "", refusal))
        return Fail(error, kDriverOrigin, refusal.state, refusal.message);
    return TRUE;
}

BOOL CDatabase::Close(CDBException* error)
{
    if (!m_driver)
        return TRUE;
    // The driver is taken out of the member before writing, so the connection counts as closed
    // even when Write fails, and a second Close returns TRUE without writing again.
    const std::unique_ptr<platform::COdbcExcelDriver> driver = std::move(m_driver);
    platform::OdbcRefusal refusal;
    if (!driver->Write(refusal))
        return Fail(error, kDriverOrigin, refusal.state, refusal.message);
    return TRUE;
}

namespace platform
{

const char* ExcelOdbcDriverName()
{
    return kExcelDriverName;
}

namespace test
{

// Replaces the installed list with a copy of the names, which are read as GBK; null brings the
// built-in list back.
void SetOdbcDrivers(const std::vector<std::string>* names)
{
    std::lock_guard<std::mutex> lock(g_odbcDriversLock);
    if (names != nullptr)
        g_odbcDrivers = *names;
    else
        g_odbcDrivers.reset();
}

} // namespace test
} // namespace platform
