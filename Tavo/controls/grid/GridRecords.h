#pragma once
// The records of the data grid: a column (ColumnInfo), a cell (RowItem), a row (RowInfo) and a
// header band over adjacent columns (ColumnGroup).

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

class CControlItem;
class CRZTable;
class ColumnInfo;
class RowInfo;

inline constexpr int GRID_KIND_CHECK = 0x20;
inline constexpr int GRID_KIND_SEQUENCE = 0x4000;
inline constexpr int GRID_HEADER_LEFT = 0x10000000;
inline constexpr int GRID_HEADER_RIGHT = 0x20000000;
inline constexpr int GRID_HEADER_CENTER = 0x40000000;
inline constexpr int GRID_HEADER_CHECK = 0x800000;
inline constexpr int GRID_ROW_GREYED = 0x8;
// The row was made while replies were handed out: the service's, never a line the user is making.
inline constexpr int GRID_ROW_FROM_REPLY = 0x10;
// The user added the row (添加商品, a line past the last): a line of their own, kept through a
// reply's refill until it is saved, typed into or not.
inline constexpr int GRID_ROW_USERS_LINE = 0x40;

// A header band over adjacent columns; owned by the grid.
struct ColumnGroup {
    int m_count = 0;
    ColumnInfo* m_firstColumn = nullptr;
    RECT m_rect{};
    CString m_caption;
    CString m_name;
};

// The rarely set fields of a cell. They live beside the cells of the cell's column, at the
// cell's place, so that a cell record stays small and long grids fill and read at memory
// speed.
struct CellExtras {
    CString value;
    RECT rect{};
    int flags = 0;
    int image = -1;
    int deadlineOffset = 0;
};

// One cell. It lives in its column's runs at its row's slot and keeps no pointer to either: a
// long fill writes each cell's memory, and 48 bytes a cell make a quarter fewer pages than 64.
class RowItem
{
  public:
    int m_id = 0;
    COLORREF m_bkColor = 0;
    COLORREF m_textColor = 0;
    signed char m_editState = 0;
    signed char m_checked = 0;
    signed char m_isCheckBox = 0;
    signed char m_hideCheck : 4 = 0;

  private:
    // Most cells show their value unchanged; those keep it as their text, not beside the cell.
    bool m_valueIsText : 1 = false;
    // Most Chinese cells show their UTF-8 value in GBK: the value is worked out from the text
    // when first asked for, and kept beside the cell from then on.
    bool m_valueIsTextInUtf8 : 1 = false;
    // The column holds extras for this cell: cells without them never look there.
    bool m_hasExtras : 1 = false;
    // The user typed or chose into the cell since the page last wrote it: a late fill leaves it.
    bool m_entered : 1 = false;
    CString m_text;

  public:
    // The row and the column the cell belongs to, found from where it lives: a lookup, so code
    // that walks many cells takes the column from the grid instead. The row is null for a cell
    // of a slot no row holds.
    RowInfo* Row() const;
    ColumnInfo* Column() const;

    // What the user entered into the cell stays there, however late a reply comes to write it
    // (Tavo/controls/LateFill.h).
    [[nodiscard]] bool Entered() const { return m_entered; }
    void SetEntered(bool entered)
    {
        if (entered && !m_entered)
            NoteEnteredInColumn();
        m_entered = entered;
    }

    // The shown text. Changing it leaves Value() as it was.
    const CString& Text() const { return m_text; }
    void SetText(const CString& text);
    void SetText(CString&& text);
    // Shows the value as it is: the text is the value, and nothing is kept beside the cell.
    void ShowValue(CString&& value);
    // Shows a value as its GBK text, which must convert back to exactly that value: nothing is
    // kept beside the cell until the value is asked for.
    void ShowValueInGbk(CString&& gbkText);

    // The stored value behind the shown text (combo codes); empty when none.
    const CString& Value() const;
    void SetValue(const CString& value);
    // Where the check box or image was last drawn (on screen x, body y); empty before.
    RECT Rect() const;
    void SetRect(const RECT& rect);
    // 0x8 no due-date check; bit 31 red frame.
    int Flags() const;
    void SetFlags(int flags);
    // Image list index, -1 for none.
    int Image() const;
    void SetImage(int image);
    // Seconds added to a due date before it counts as late.
    int DeadlineOffset() const;
    void SetDeadlineOffset(int seconds);
    // Forgets the fields above; the cell is going.
    void DropExtras();
    bool HasExtras() const { return m_hasExtras; }

  private:
    struct Home {
        ColumnInfo* column = nullptr;
        size_t chunk = 0;
        size_t offset = 0;
    };
    // The column and the place in its runs this cell lives at (see CellRuns in the source).
    Home FindHome() const;
    const CellExtras* FindExtras() const;
    CellExtras& Extras();
    // Counts a cell newly entered into its column's m_enteredCells.
    void NoteEnteredInColumn();
    // Before the text changes: a value that was the text is kept beside the cell.
    void KeepValueApart();
    // A value read from the text is kept beside the cell; the text may change after this.
    void KeepUtf8ValueApart();
};

// The cells of one row, by column index. The cells themselves live in their columns (see
// ColumnInfo::CellAt); this view reaches them through the row's slot.
class RowCells
{
  public:
    class iterator
    {
      public:
        using value_type = RowItem;
        using difference_type = std::ptrdiff_t;
        iterator(const RowCells* cells, size_t index) : m_cells(cells), m_index(index) {}
        RowItem& operator*() const { return (*m_cells)[m_index]; }
        RowItem* operator->() const { return &(*m_cells)[m_index]; }
        iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_index == other.m_index; }

      private:
        const RowCells* m_cells;
        size_t m_index;
    };

    RowCells(const std::vector<ColumnInfo*>* columns, int slot);
    size_t size() const { return m_columns->size(); }
    bool empty() const { return m_columns->empty(); }
    RowItem& operator[](size_t index) const;
    // The column of the cell at `index`.
    ColumnInfo& ColumnAt(size_t index) const { return *(*m_columns)[index]; }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }
    int Slot() const { return m_slot; }
    // Where the slot's cells sit in their columns' runs (see ColumnInfo::CellAt).
    size_t Chunk() const { return m_chunk; }
    size_t Offset() const { return m_offset; }

  private:
    const std::vector<ColumnInfo*>* m_columns;
    int m_slot;
    // Where the slot's cells sit in every column, worked out once for the row.
    unsigned m_chunk;
    unsigned m_offset;
};

// One row. Its cells sit in the grid's columns at the row's slot; the chain order lives in the
// model, and so does where a tree row's expand icon was drawn, which only tree rows have, so
// that every row of a long fill writes fewer pages.
class RowInfo
{
  public:
    RowInfo(const std::vector<ColumnInfo*>* columns, int slot) : m_cells(columns, slot) {}

    int m_id = 0;
    int m_visibleIndex = 0;
    int m_index = -1;
    int m_checkedCount = 0;
    int m_editable = 1;
    int m_expanded = 0;
    int m_visible = 1;
    int m_flags = 0;
    // Where the model files the row by its record's id (see CGridModel::SetRowData): the id
    // filed under, or the row's place among the rows whose record had no id.
    int m_unfiledAt = -1;
    std::string m_key;
    long long m_filedId = 0;
    CRZTable* m_data = nullptr;
    RowInfo* m_parent = nullptr;
    std::vector<RowInfo*> m_children; // tree mode; owned
    RowCells m_cells;

    RowItem* Cell(int columnIndex)
    {
        return columnIndex >= 0 && columnIndex < static_cast<int>(m_cells.size())
                   ? &m_cells[static_cast<size_t>(columnIndex)]
                   : nullptr;
    }
    int Depth() const;
};

// How a column takes part in the local totals.
enum class TotalKind { None, Int, Fixed8, Fixed4, RowCount };

// One column.
class ColumnInfo
{
  public:
    ColumnInfo() = default;
    virtual ~ColumnInfo();
    ColumnInfo(const ColumnInfo&) = delete;
    ColumnInfo& operator=(const ColumnInfo&) = delete;

    // One more row shows the text in this column (empty texts are not counted).
    void AddValue(const CString& text);
    // One row fewer shows it; the text leaves the set at a count of 0.
    void RemoveValue(const CString& text);
    // Fills the set of an "RZ_CONSTANT" column from the session's constants, else empties it.
    void LoadConstantValues();
    // The distinct texts in ascending byte order.
    std::vector<std::string> SortedValues() const;
    // The distinct texts with the number of rows showing each.
    const std::unordered_map<std::string, int>& Values() const;
    bool HasValues() const { return !m_values.empty() || !m_addedValues.empty(); }
    void ClearValues();

    // Name, value kind and editor kind of the definition item (empty without one).
    const CString& Name() const;
    const CString& ValueKind() const;
    const CString& EditorKind() const;
    TotalKind GetTotalKind() const;
    int Width() const { return m_rect.right - m_rect.left; }

    CControlItem* m_item = nullptr;
    int m_index = -1;
    std::string m_caption;
    std::string m_total;
    // The total's value moved in a batch and m_total is not yet its text (GridModel::AdjustTotal).
    bool m_totalTextStale = false;
    std::string m_serverTotal;
    int m_valuesDirty = 1;
    INT64 m_totalValue = 0;
    INT64 m_serverTotalValue = 0;
    RECT m_rect{};
    int m_sortAsc = 1;
    int m_headerChecked = 0;
    int m_kindFlags = 0;
    int m_headerFlags = 0;
    int m_cellFlags = 0;
    int m_checkedCount = 0;
    // Cells of the column entered by the user since it was last blanked or its entries were
    // forgotten (some may have been written over since): none, and a refill looks for no entry.
    int m_enteredCells = 0;
    // The width the widest text painted in it asks for (0: every text fitted), and whether the
    // user set the width by dragging, which the grid then keeps.
    int m_fitWidth = 0;
    bool m_sizedByUser = false;
    ColumnGroup* m_group = nullptr;
    CControlItem* m_filterItem = nullptr; // owned
    std::string m_filterValue;            // the filter text last applied (GBK)
    // The rarely set fields of the cell at a place of this column's runs (see CellExtras): those
    // of a cell that has none are blank. MakeExtras counts the cell in, DropExtras blanks its
    // fields and counts it out.
    CellExtras& ExtrasAt(size_t chunk, size_t offset) { return m_extrasChunks[chunk][offset]; }
    CellExtras& MakeExtras(size_t chunk, size_t offset);
    void DropExtras(size_t chunk, size_t offset);
    // How many of this column's cells have extras.
    size_t CellsWithExtras() const { return m_extrasCount; }

    // Cells are kept in chunks that double in size: they never move, and a column read down the
    // rows of a fill walks one run of memory.
    struct CellPlace {
        size_t chunk;
        size_t offset;
    };

    // This column's cell of the row slot; the slot must be covered (see CoverSlots).
    RowItem& CellAt(int slot)
    {
        const CellPlace place = PlaceOf(slot);
        return CellAt(place.chunk, place.offset);
    }
    RowItem& CellAt(size_t chunk, size_t offset) { return m_cellChunks[chunk].cells[offset]; }
    // This column's cell of a row slot about to be filled: a slot new to the column gets its cell
    // made here, where the fill writes it next, so a fresh grid writes each cell's memory once.
    // Slots are new in order: every slot below this one is covered.
    RowItem& CellToFill(int slot, const CellPlace& place)
    {
        if (static_cast<size_t>(slot) >= m_cellsMade) {
            // The next slot of a run already taken, as every row of a fill but a run's first:
            // its cell is made in place, without the walk CoverSlots takes.
            if (static_cast<size_t>(slot) == m_cellsMade && place.chunk < m_cellChunks.size()) {
                ++m_cellsMade;
                return *::new (static_cast<void*>(m_cellChunks[place.chunk].cells + place.offset)) RowItem();
            }
            CoverSlots(slot + 1);
        }
        if (static_cast<size_t>(slot) >= m_staleFrom && static_cast<size_t>(slot) < m_staleTo)
            BlankCell(static_cast<size_t>(slot), place);
        return CellAt(place.chunk, place.offset);
    }
    // Sets where this column's large runs of cells start within a memory page, from the order in
    // which the grid made its columns. Call before any cells are made.
    void SpreadCells(int order);
    // Makes cells for every slot below `count`.
    void CoverSlots(int count);
    // The row holding a slot, null for a free one; the grid keeps this table (see SetRowsBySlot).
    RowInfo* RowAtSlot(size_t slot) const
    {
        return m_rowsBySlot != nullptr && slot < m_rowsBySlot->size() ? (*m_rowsBySlot)[slot] : nullptr;
    }
    void SetRowsBySlot(const std::vector<RowInfo*>* rows) { m_rowsBySlot = rows; }
    static size_t FirstSlotOf(size_t chunk) { return kFirstChunk * ((size_t{1} << chunk) - 1); }
    // How many slots have cells made: the most rows the column has held at once, not more.
    size_t CellsMade() const { return m_cellsMade; }
    // Every cell below `count` goes back to its blank state, and every extra goes: the grid is
    // emptied. Each cell is blanked as a row takes its slot again (see CellToFill), so an
    // emptying walks no cell and a refill blanks only the cells it writes.
    void BlankCells(int count);

    static constexpr size_t kFirstChunk = 16;
    static CellPlace PlaceOf(int slot)
    {
        const size_t units = static_cast<size_t>(slot) / kFirstChunk + 1;
        const size_t chunk = static_cast<size_t>(std::bit_width(units)) - 1;
        return {chunk, static_cast<size_t>(slot) - kFirstChunk * ((size_t{1} << chunk) - 1)};
    }

  private:
    TotalKind WorkOutTotalKind() const;
    // Destroys the made cells and gives their storage back.
    void FreeCells();
    // Enters the texts added since the set was last read.
    void CountAddedValues() const;

    // The set is read only when its menu opens, so the texts a fill adds are kept in a plain
    // run of bytes (length, then text) and counted on the next read.
    mutable std::unordered_map<std::string, int> m_values;
    mutable std::string m_addedValues;
    static constexpr size_t kAddedValuesLimit = size_t{4} << 20;

    // A large run starts at its column's own line of a memory page. Otherwise runs the system
    // hands out page by page would all start at one offset, the cells of a row (one per column)
    // would compete for the same few cache sets, and a fill writing rows would keep losing them.
    // A chunk's storage is taken raw and its cells are made only as slots come into use: a
    // chunk is up to twice the rows a fill needs, and memory never written is never paged in.
    struct CellChunk {
        void* block = nullptr;
        RowItem* cells = nullptr;
    };
    static constexpr size_t kSpreadChunk = 1024; // cells; smaller runs sit where the heap puts them
    static constexpr size_t kPageBytes = 4096;
    static constexpr size_t kLineBytes = 64;
    static constexpr size_t kLinesPerPage = kPageBytes / kLineBytes;
    std::vector<CellChunk> m_cellChunks;
    // The extras of each run of cells, made when a cell of the run first needs them: a column
    // whose every cell keeps a value apart fills them in order, without a lookup per cell.
    std::vector<std::unique_ptr<CellExtras[]>> m_extrasChunks;
    size_t m_extrasCount = 0;
    size_t m_cellsMade = 0; // slots below this have their cell made
    // The slots that may hold the cell (and extras) of a row freed with the grid's emptying:
    // they are taken again in order from the first, each blanked as it is.
    size_t m_staleFrom = 0;
    size_t m_staleTo = 0;
    void BlankCell(size_t slot, const CellPlace& place);
    size_t m_cellLine = 0; // where in a page this column's large runs start
    const std::vector<RowInfo*>* m_rowsBySlot = nullptr;

    // The totals rule of the definition item, worked out once per item.
    mutable const CControlItem* m_kindItem = nullptr;
    mutable TotalKind m_kind = TotalKind::None;
};

inline RowCells::RowCells(const std::vector<ColumnInfo*>* columns, int slot)
    : m_columns(columns), m_slot(slot)
{
    const ColumnInfo::CellPlace place = ColumnInfo::PlaceOf(slot);
    m_chunk = static_cast<unsigned>(place.chunk);
    m_offset = static_cast<unsigned>(place.offset);
}

inline RowItem& RowCells::operator[](size_t index) const
{
    return (*m_columns)[index]->CellAt(m_chunk, m_offset);
}
