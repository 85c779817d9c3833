#pragma once
// CGridModel: the storage of the data grid. Rows sit in a vector in display order with an index
// by row id; each row owns a slot, and every column keeps its cells by slot, so a row reaches
// its cells by column index and a column is read down the rows from one run of memory; the
// positions of the visible rows are rebuilt lazily, so long fills and filter passes stay linear,
// and after a row is taken off only the rows asked for afterwards have their positions set again.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/RowPool.h"

#include <unordered_map>
#include <vector>

enum class SortFamily { Int, Float, Text };

class CGridModel
{
  public:
    CGridModel() = default;
    ~CGridModel();
    CGridModel(const CGridModel&) = delete;
    CGridModel& operator=(const CGridModel&) = delete;

    // ---- columns ----
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    ColumnInfo* Column(int index) const
    {
        return index >= 0 && index < ColumnCount() ? m_columns[static_cast<size_t>(index)] : nullptr;
    }
    const std::vector<ColumnInfo*>& Columns() const { return m_columns; }
    // Inserts a column at the index (clamped) and gives every row a cell for it.
    ColumnInfo* InsertColumn(int index);
    // Removes the column and every row's cell of it; FALSE for an unknown index.
    BOOL DeleteColumn(int index);
    // The column whose definition item has the name; a first column without one is skipped.
    ColumnInfo* FindColumnByName(const char* name) const;

    // ---- rows ----
    // How the cells of a new row start: their background, and whether the first is a check box.
    // Every cell also takes its column's text colour, and a check column's cell is a check box.
    struct NewCells {
        COLORREF bkColor = 0;
        bool firstIsCheckBox = false;
    };
    // A new row with the next id and one cell per column (ids from the cell counter); not linked.
    RowInfo* AllocateRow(const NewCells& look);
    RowInfo* AllocateRow() { return AllocateRow(NewCells()); }
    RowInfo* FindRow(int rowId) const
    {
        const int slot = rowId - m_idBase;
        return rowId > 0 && slot >= 0 && slot < static_cast<int>(m_byId.size())
                   ? m_byId[static_cast<size_t>(slot)]
                   : nullptr;
    }
    // Room for this many more rows in the chain and the indexes, taken at once before a long
    // fill, so that none of them is grown and copied again and again as the rows come.
    void ReserveRows(size_t rows);
    // Links a row into the chain before the visible row at pos (-1 or past the end: append).
    void LinkRow(RowInfo* row, int pos);
    // Links a row into the chain right after another row of the chain (or at the head).
    void LinkAfter(RowInfo* row, RowInfo* after);
    // Links the rows, in their order, before the visible row at pos (-1 or past the end: append)
    // in one insert: the rows after them move aside once, not once per row.
    void LinkRowsAt(const std::vector<RowInfo*>& rows, int pos);
    // Takes a row (not its subtree) off the chain.
    void UnlinkRow(RowInfo* row);
    // Takes these rows off the chain in one pass over it.
    void UnlinkRows(const std::vector<RowInfo*>& rows);
    // Frees a row and its subtree; they leave the id index. The row must be off the chain.
    void FreeRow(RowInfo* row);
    // Where a tree row's expand icon was last drawn, in body coordinates; empty when it was not.
    RECT RowIconRect(const RowInfo* row) const;
    void SetRowIconRect(const RowInfo* row, const RECT& rect);
    // Enters a row kept across a reset in the id index again.
    void IndexRow(RowInfo* row);
    // Takes every row off the chain and the index, returning them in chain order.
    std::vector<RowInfo*> TakeAllRows();
    // Frees rows that TakeAllRows returned, with their subtrees, when they were every row held.
    void FreeEveryRow(const std::vector<RowInfo*>& rows);
    int NextRowId() const { return m_nextRowId; }
    int NextCellId() const { return m_nextCellId; }

    // ---- rows by their record's id ----
    // Gives the row its record (or none) and files the row under the record's positive "id",
    // so that a reply row finds its grid row without a pass over the grid.
    void SetRowData(RowInfo* row, CRZTable* record);
    // Files the row again under its record's id as it reads now (after the record was loaded
    // anew).
    void RefileRowData(RowInfo* row);
    // The row whose record has this id, or null. Rows whose record had no id when filed are
    // read again, and filed if they have one now; a filed row whose record's id changed since
    // is filed anew.
    RowInfo* FindRowByRecordId(long long id);
    // A row whose record has no id and this positive "iseq", or null.
    RowInfo* FindUnfiledRowBySeq(int seq);
    // Rows looked at by the two finds since creation; tests count work with it.
    [[nodiscard]] long long RecordLookupVisits() const { return m_recordLookupVisits; }

    // ---- chain and positions ----
    const std::vector<RowInfo*>& Chain() const { return m_chain; }
    int ChainSize() const { return static_cast<int>(m_chain.size()); }
    RowInfo* ChainAt(int index) const
    {
        return index >= 0 && index < ChainSize() ? m_chain[static_cast<size_t>(index)] : nullptr;
    }
    // Chain position of a row in the chain (its positions brought up to date); -1 off the chain.
    int ChainIndex(const RowInfo* row) const;
    int VisibleCount() const;
    RowInfo* VisibleRow(int pos) const;
    // The visible position of a visible row, -1 for a hidden one or one off the chain.
    int VisibleIndex(const RowInfo* row) const;
    // Call after any row's m_visible changed or rows moved.
    void InvalidatePositions()
    {
        m_positionsDirty = true;
        ++m_shapeVersion;
    }
    // Changes whenever rows come, go, move or change their visibility; callers that keep
    // something per visible row compare it to know when to build that again.
    [[nodiscard]] long long ShapeVersion() const { return m_shapeVersion; }
    // Call after any row's count of ticked cells changed.
    void NoteTickChange() { ++m_tickVersion; }
    // Changes whenever a row gains or loses a tick, by click or by program; callers that keep
    // something per ticked row compare it to know when to build that again.
    [[nodiscard]] long long TickVersion() const { return m_tickVersion; }
    // Makes m_index and m_visibleIndex of every chained row current.
    void UpdatePositions() const;
    // Walks over the whole chain since creation (position rebuilds and bulk unlinks); tests
    // count work with it.
    [[nodiscard]] long long ChainPasses() const { return m_chainPasses; }
    // Rows whose positions were set since creation; tests count work with it.
    [[nodiscard]] long long PositionsSet() const { return m_positionsSet; }
    // Rows of the chain moved aside for rows put before them, since creation; tests count work
    // with it.
    [[nodiscard]] long long RowsMovedAside() const { return m_rowsMovedAside; }
    // Nearest visible row before or after the chain position (excluded); null when none.
    RowInfo* VisibleBefore(int chainIndex) const;
    RowInfo* VisibleAfter(int chainIndex) const;

    // ---- tree ----
    // Unlinks the expanded row's descendants from the chain; returns the row that follows it.
    RowInfo* CollapseRow(RowInfo* row);
    // Links the row's direct children right after it.
    void ExpandRow(RowInfo* row);

    // ---- sorting ----
    // Stable sort of the whole chain by the column's texts.
    void Sort(int columnIndex, SortFamily family, bool descending);

    // ---- totals ----
    // Moves the column's local total by the change from oldText to newText. With textLater (a
    // batch of many cells) the total's text is written by WriteStaleTotals instead.
    static bool AdjustTotal(ColumnInfo& column, const CString& newText, const CString& oldText,
                            bool textLater = false);
    // The text of a column's total as its value now gives it.
    static std::string TotalTextOf(const ColumnInfo& column);
    // Writes the text of every total whose value moved with textLater.
    void WriteStaleTotals();
    void ClearTotals(bool skipFirstWithoutItem);
    // A number text cut to its first `limit` bytes, without redundant zeros (0 gives "").
    static std::string CutNumber(const std::string& text, size_t limit);
    // Adds every cell of a shown row to its column's total (no row-count columns).
    void AddRowToTotals(RowInfo& row);
    // Rebuilds every total from the visible rows.
    void RebuildTotals();

    // ---- filtering ----
    // Upper-cases ASCII letters of single-byte characters only; double-byte ones stay.
    static std::string FoldCase(const std::string& gbk);
    // True when the folded needle occurs in the text at a character boundary, ignoring case.
    static bool ContainsFolded(const std::string& text, const std::string& foldedNeedle);

  private:
    // Rebuilds the chain's list of visible rows and every position.
    void RebuildPositions() const;
    // Sets the positions from the first row not current on, through this row (to the chain's end
    // for null or a row off the chain).
    void RefreshPositionsThrough(const RowInfo* row) const;
    void FreeSubtree(RowInfo* row);
    // Destroys the row records of a subtree; their cells and their storage are left to the caller.
    void DestroySubtree(RowInfo* row);
    void Unindex(RowInfo* row);
    // The row's icon place leaves with it.
    void ForgetIconRect(const RowInfo* row);
    void FileRow(RowInfo* row);
    void UnfileRow(RowInfo* row);
    int TakeSlot();
    void ReleaseSlot(int slot);

    CRowPool m_rowPool; // first: it outlives every row
    std::vector<ColumnInfo*> m_columns;
    int m_columnsMade = 0;
    std::vector<RowInfo*> m_chain;
    // Row id -> row for ids from m_idBase on; a reset moves the base past every freed id, so
    // the index stays as long as the rows held, although ids are never reused.
    std::vector<RowInfo*> m_byId;
    int m_idBase = 1;
    // Rows holding a record: by the record's id, or, while it has none (or shares another
    // row's id), in the list of unfiled rows.
    std::unordered_map<long long, RowInfo*> m_byRecordId;
    // The tree rows' icon places, kept beside the rows (see RowIconRect).
    std::unordered_map<const RowInfo*, RECT> m_iconRects;
    std::vector<RowInfo*> m_unfiled;
    long long m_recordLookupVisits = 0;
    mutable std::vector<RowInfo*> m_visibleRows;
    mutable bool m_positionsDirty = false;
    // While the positions are not dirty, m_chain and m_visibleRows are exact, and so are the
    // positions of the first m_currentRows rows of the chain (m_currentVisible of them visible).
    // A row after them may read too far on, by the rows taken off before it since it was set:
    // nothing else moves rows without making the positions dirty.
    mutable size_t m_currentRows = 0;
    mutable int m_currentVisible = 0;
    mutable long long m_positionsSet = 0;
    long long m_shapeVersion = 0;
    long long m_tickVersion = 0;
    mutable long long m_chainPasses = 0;
    long long m_rowsMovedAside = 0;
    int m_nextRowId = 1;
    int m_nextCellId = 5000;
    // Row slots: every column has cells for slots below m_slotCount. Freed slots are reused;
    // once no row is left numbering starts again at 0, so a new fill reads in memory order.
    std::vector<int> m_freeSlots;
    // The row at each slot (null for a free one): a cell finds its row through it.
    std::vector<RowInfo*> m_bySlot;
    int m_slotCount = 0;
    int m_liveRows = 0;
};
