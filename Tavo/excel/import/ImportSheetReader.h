#pragma once
// The reading loop every import kind shares: the active sheet of the workbook, its header row
// mapped onto the template's columns by heading, and every data row turned into an "item" node
// of field values, handed to the kind's own row rules.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportColumn.h"

class CAPPParamItem;

struct ImportReadOptions {
    // The header ends before the empty heading that follows this many empty ones in a row.
    int emptyHeadingLimit = 3;
    // Duplicate fields: the left sheet column wins for every column (false), or only for columns
    // without a constant lookup (true).
    bool duplicatesOnlyForPlainColumns = false;
    // Runs the cell check on plain columns; `checkRow` narrows it to the rows it accepts.
    bool checkCells = false;
    std::function<bool(const CAPPParamItem& row)> checkRow;
    // Cell texts skipped like empty ones (UTF-8).
    std::vector<std::string> skippedTexts;
    // The kind's own rules for a cell of a mapped column, in place of the plain write:
    // heading and text in GBK, value in UTF-8; false ends reading as an abort (the rule has
    // left its message).
    std::function<bool(const ImportColumn& column, const std::string& heading, const std::string& textGbk,
                       const std::string& value, CAPPParamItem& row, int dataRow)>
        cellRule;
    // The columns `cellRule` is for; the others take the plain write. Unset: every column.
    std::function<bool(const ImportColumn& column)> ruleColumns;
    // A non-empty cell under a heading that maps to no template column, for kinds that recognise
    // such headings themselves (same arguments as `cellRule`, without a column); false aborts.
    std::function<bool(const std::string& heading, const std::string& textGbk, const std::string& value,
                       CAPPParamItem& row, int dataRow)>
        unmappedCell;
    // Reading ends after more than this many consecutive rows without fields (0: never).
    int emptyRowLimit = 0;
    // The empty rows are counted over the whole sheet, filled rows between them or not.
    bool emptyRowsAnywhere = false;
    // For the warning when a rule ends reading: rows it counted as too short before it did.
    int shortRowLimit = 10;
};

// The code stored for a cell of a constant column, from its shown description or its code;
// empty when the text is neither.
using ImportConstantLookup =
    std::function<std::string(const ImportColumn& column, const std::string& textUtf8)>;

// What the kind's rules do with a row just read.
enum class ImportRowVerdict {
    Keep,  // append it to the import tree
    Drop,  // leave it out
    Abort, // stop reading; the tree is emptied
    Taken, // the rule has taken the row over (filed it under a record of its own)
    End,   // leave it out and end reading, keeping what was read
};

using ImportRowRule = std::function<ImportRowVerdict(CAPPParamItem& row, int dataRow)>;

class ImportSheetReader
{
  public:
    // The stop flag, the progress value and the error text are the dialog's, shared with its
    // UI thread.
    ImportSheetReader(const std::vector<ImportColumn>& columns, std::atomic<bool>& stop,
                      std::atomic<int>& progress, CString& error);

    void SetConstantLookup(ImportConstantLookup lookup) { m_lookup = std::move(lookup); }
    [[nodiscard]] const ImportConstantLookup& ConstantLookup() const { return m_lookup; }
    // Reading was stopped (by the user, or by a cell that failed its rule).
    [[nodiscard]] bool Stopped() const { return m_stop; }
    // Ends reading as a failure after the row in hand (a rule that has taken the row over).
    void Stop() { m_stop = true; }
    // A warning of the last read for a whole import: rows left below where empty rows ended
    // reading (GBK); empty when there is none.
    [[nodiscard]] const CString& Notice() const { return m_notice; }
    // What the last read kept of the sheet's cells, counted as it read them (bytes).
    [[nodiscard]] size_t HeldBytes() const { return m_heldBytes; }
    // The cells' texts the last read kept, of those (bytes).
    [[nodiscard]] size_t TextBytes() const { return m_textBytes; }

    // Runs on the reading thread after each data row is taken, with its sheet row and the stop
    // flag (a stop raised from the dialog is notified on the flag): a test holds a read in the
    // middle with it, as long as it needs. None in the program; set while no read runs.
    using RowPause = std::function<void(long sheetRow, const std::atomic<bool>& stop)>;
    static void SetRowPauseForTests(RowPause pause);

    // What the rows of one read may hold of the sheet's cells, counted as the nodes and texts
    // they take, and of the cells' texts alone: past either the workbook is refused. A sheet of
    // 100,000 rows of 30 address-length texts stays well within both.
    static constexpr size_t kMaxHeldBytes = 1024u << 20;
    static constexpr size_t kMaxTextBytes = 256u << 20;
    // The most one field may take before the bound is checked: its node and name, the heap's
    // share, and a cell's text at its longest.
    static constexpr size_t kFieldBytes = 256;

    // Reads the workbook into `tree` (emptied, named `tableName`, typed "table"). All or
    // nothing: an unreadable workbook, a failed check, an aborting rule or a stop leaves the
    // tree empty, with the message (if any) in the error text. False when nothing may be imported.
    bool Read(LPCSTR path, const CString& tableName, CAPPParamItem& tree, const ImportReadOptions& options,
              const ImportRowRule& rule);

  private:
    const ImportColumn* FindColumn(const std::string& heading) const;
    bool Skipped(const std::string& value, const ImportReadOptions& options) const;

    const std::vector<ImportColumn>& m_columns;
    std::atomic<bool>& m_stop;
    std::atomic<int>& m_progress;
    CString& m_error;
    ImportConstantLookup m_lookup;
    CString m_notice;
    size_t m_heldBytes = 0;
    size_t m_textBytes = 0;
};
