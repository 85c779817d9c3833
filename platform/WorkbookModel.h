#pragma once
// The in-memory workbook that both file loaders fill and the automation stand-in reads: sheets
// with sparse cells, the active sheet, the date system and each cell format's number format.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform
{

// Bounds on what a workbook file may make us hold: a file from outside is never trusted.
struct WorkbookLimits
{
    static constexpr size_t kMaxFileBytes = 128u << 20;
    static constexpr size_t kMaxUnzippedBytes = 512u << 20;
    static constexpr size_t kMaxZipEntries = 10000;
    // A zip entry may expand at most this many times (plus a small allowance) before it counts
    // as a bomb; real sheets stay far below it.
    static constexpr size_t kMaxZipRatio = 200;
    static constexpr size_t kMaxCells = 8u << 20;
    static constexpr size_t kMaxSheets = 1024;
    static constexpr size_t kMaxStrings = 8u << 20;
    static constexpr int kMaxXlsRows = 65536;
    static constexpr int kMaxXlsColumns = 256;
    static constexpr int kMaxXlsxRows = 1048576;
    static constexpr int kMaxXlsxColumns = 16384;
};

// Why a workbook could not be read.
enum class WorkbookError
{
    None,
    CannotOpen,
    TooLarge,
    NotWorkbook,
    Damaged,
    Encrypted,
    OldFormat,
    OverLimit,
};

// The reason in the program's words (UTF-8), for the message that follows "读取Excel文件失败：".
const char* WorkbookErrorText(WorkbookError error);

struct WorkbookCell
{
    enum Kind : unsigned char { Blank, Number, Text, Bool, Error };
    Kind kind = Blank;
    // Number: the value; Bool: 0 or 1; Error: the error code of the .xls format.
    double number = 0;
    std::u16string text;
    // Index into the workbook's cell formats.
    int xf = 0;
    // A text of the workbook's shared strings is held there once: its index, with `text` empty.
    int sharedText = -1;
};

struct WorkbookSheet
{
    std::u16string name;
    // Row and column from 0; blank cells are kept when they carry a format, as they widen the
    // used range just as they do for the spreadsheet program.
    std::unordered_map<uint64_t, WorkbookCell> cells;
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = -1;
    int lastColumn = -1;

    static uint64_t Key(int row, int column)
    {
        return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(column);
    }
    [[nodiscard]] const WorkbookCell* Find(int row, int column) const;
    // Adds the cell and widens the used range; false once the workbook holds too many cells.
    [[nodiscard]] bool Put(int row, int column, WorkbookCell cell);
    [[nodiscard]] int UsedRows() const { return lastRow < firstRow ? 0 : lastRow - firstRow + 1; }
    [[nodiscard]] int UsedColumns() const { return lastColumn < firstColumn ? 0 : lastColumn - firstColumn + 1; }
};

struct WorkbookModel
{
    std::vector<WorkbookSheet> sheets;
    int activeSheet = 0;
    bool date1904 = false;
    // Number-format id of each cell format, and the workbook's own format codes by id.
    std::vector<int> xfFormats;
    std::map<int, std::u16string> formats;
    // Texts that many cells may show, each kept once.
    std::vector<std::u16string> sharedStrings;

    // The format code that applies to a cell of that format index ("General" when unknown).
    [[nodiscard]] std::u16string FormatCode(int xf) const;
    // A text cell's text, its own or the shared one it names.
    [[nodiscard]] const std::u16string& TextOf(const WorkbookCell& cell) const;
};

} // namespace platform
