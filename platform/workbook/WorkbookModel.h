#pragma once
// The in-memory workbook that both file loaders fill and the automation stand-in reads: sheets
// with sparse cells, the active sheet, the date system and each cell format's number format.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform
{

// Bounds on what a workbook file may make us hold: a file from outside is never trusted.
struct WorkbookLimits {
    static constexpr size_t kMaxFileBytes = 64u << 20;
    // All parts of an .xlsx together, as unpacked.
    static constexpr size_t kMaxUnzippedBytes = 64u << 20;
    // The parts read piece by piece (sheets, their texts) together, as unpacked: they are never
    // held whole, but inflating and reading them takes time.
    static constexpr size_t kMaxStreamedBytes = 1u << 30;
    static constexpr size_t kMaxZipEntries = 10000;
    // A zip entry may expand at most this many times (plus a small allowance) before it counts
    // as a bomb; real sheets stay far below it.
    static constexpr size_t kMaxZipRatio = 100;
    // A hundred thousand rows of forty columns; more is refused before it is held.
    static constexpr size_t kMaxCells = 4u << 20;
    static constexpr size_t kMaxSheets = 1024;
    static constexpr size_t kMaxStrings = 2u << 20;
    // What the model may hold of cells and texts together, as `WorkbookModel::heldBytes` counts
    // it: the sheet's contents, never what a file claims, decide what is held.
    static constexpr size_t kMaxHeldBytes = 160u << 20;
    // What one cell holds in its sheet's blocks (its key and the cell).
    static constexpr size_t kCellBytes = 32;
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
enum class WorkbookError {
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

struct WorkbookCell {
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

// A sheet's cells in the order of their keys (row, then column), in blocks that grow as the
// sheet does: about 32 bytes a cell, with no table of buckets and no block moved as it grows.
// Cells come in that order from every file the spreadsheet program writes; a file that lists them
// otherwise is put in order once, by `Finish`.
class WorkbookCells
{
  public:
    struct Entry {
        uint64_t key;
        WorkbookCell cell;
    };

    class const_iterator
    {
      public:
        const_iterator(const WorkbookCells* cells, size_t block, size_t index)
            : m_cells(cells), m_block(block), m_index(index)
        {
        }
        std::pair<uint64_t, const WorkbookCell&> operator*() const
        {
            const Entry& entry = m_cells->m_blocks[m_block].entries[m_index];
            return {entry.key, entry.cell};
        }
        const_iterator& operator++()
        {
            if (++m_index == m_cells->m_blocks[m_block].size) {
                ++m_block;
                m_index = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator& other) const
        {
            return m_block == other.m_block && m_index == other.m_index;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

      private:
        const WorkbookCells* m_cells;
        size_t m_block;
        size_t m_index;
    };

    [[nodiscard]] size_t size() const { return m_size; }
    [[nodiscard]] bool empty() const { return m_size == 0; }
    // Cells the blocks have room for.
    [[nodiscard]] size_t capacity() const { return m_capacity; }
    [[nodiscard]] const_iterator begin() const { return {this, 0, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, m_blocks.size(), 0}; }

    [[nodiscard]] const WorkbookCell* Find(uint64_t key) const;
    // Adds the cell, or replaces the one of that key (at once when it comes in order, else in
    // `Finish`).
    void Put(uint64_t key, const WorkbookCell& cell);
    // Puts cells that came out of order in order, the last of each key kept.
    void Finish();

  private:
    struct Block {
        std::unique_ptr<Entry[]> entries;
        uint32_t size = 0;
        uint32_t room = 0;
    };
    // The largest block: large enough that the blocks' own list stays short, small enough that
    // the last block's unused room is little.
    static constexpr uint32_t kLargestBlock = 4096;

    std::vector<Block> m_blocks;
    size_t m_size = 0;
    size_t m_capacity = 0;
    bool m_ordered = true;
};

struct WorkbookSheet {
    std::u16string name;
    // Row and column from 0; blank cells are kept when they carry a format, as they widen the
    // used range just as they do for the spreadsheet program.
    WorkbookCells cells;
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
    // Ends loading the sheet: the cells are put in order for `Find`.
    void Finish() { cells.Finish(); }
    [[nodiscard]] int UsedRows() const { return lastRow < firstRow ? 0 : lastRow - firstRow + 1; }
    [[nodiscard]] int UsedColumns() const
    {
        return lastColumn < firstColumn ? 0 : lastColumn - firstColumn + 1;
    }
};

struct WorkbookModel {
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
