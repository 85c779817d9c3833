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
    static constexpr size_t kMaxFileBytes = 64u << 20;
    // All parts of an .xlsx together, as unpacked.
    static constexpr size_t kMaxUnzippedBytes = 64u << 20;
    static constexpr size_t kMaxZipEntries = 10000;
    // A zip entry may expand at most this many times (plus a small allowance) before it counts
    // as a bomb; real sheets stay far below it.
    static constexpr size_t kMaxZipRatio = 100;
    static constexpr size_t kMaxCells = 2u << 20;
    static constexpr size_t kMaxSheets = 1024;
    static constexpr size_t kMaxStrings = 2u << 20;
    // What the model may hold of cells and texts together, as `WorkbookModel::heldBytes` counts
    // it: the sheet's contents, never what a file claims, decide what is held.
    static constexpr size_t kMaxHeldBytes = 96u << 20;
    // What one cell holds counted with its share of the table it sits in.
    static constexpr size_t kCellBytes = 64;
    // A spreadsheet cell holds at most this many characters; more is cut.
    static constexpr size_t kMaxCellText = 32767;
    // Room made in advance for a sheet's cells, whatever range the sheet claims.
    static constexpr size_t kReservedCells = 4096;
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
    // Index into the workbook's cell formats.
    int xf = 0;
    // Text: the index of its text among the workbook's texts, each held once however many
    // cells show it.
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
    // The texts that cells show, each kept once (the shared strings first).
    std::vector<std::u16string> sharedStrings;
    // What cells and texts hold, counted as they are added (see `WorkbookLimits`).
    size_t heldBytes = 0;

    // Counts `bytes` more as held; false, counting nothing, when that passes the budget.
    [[nodiscard]] bool Hold(size_t bytes);
    // Keeps a text (cut to what a cell holds) and gives its index; -1 over the budget.
    [[nodiscard]] int AddText(std::u16string text);

    // The format code that applies to a cell of that format index ("General" when unknown).
    [[nodiscard]] std::u16string FormatCode(int xf) const;
    // A text cell's text; empty for any other cell.
    [[nodiscard]] const std::u16string& TextOf(const WorkbookCell& cell) const;
};

} // namespace platform
