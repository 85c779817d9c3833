#include "Tavo/controls/grid/GridModel.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// atoi's reading (blanks, sign, digits) without its overflow: the value saturates.
long long ReadInteger(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (value < 100000000000000000LL)
            value = value * 10 + (*text - '0');
    }
    return negative ? -value : value;
}

// Running totals stop at the ends of the 64-bit range instead of wrapping into nonsense
// (signed overflow is undefined besides): a total that large shows its limit.
INT64 SaturatingAdd(INT64 a, INT64 b)
{
    INT64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? INT64_MIN : INT64_MAX;
}

INT64 SaturatingSub(INT64 a, INT64 b)
{
    INT64 difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > 0 ? INT64_MIN : INT64_MAX;
}

bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c != 0xFF;
}

// A running total as plain decimal text without redundant zeros ("" for 0). Totals move once
// per cell while a grid fills, so this works in place instead of through string copies.
void SetTotalText(std::string& total, INT64 value, int decimals)
{
    if (value == 0) {
        total.clear();
        return;
    }
    const UINT64 magnitude = value < 0 ? 0 - static_cast<UINT64>(value) : static_cast<UINT64>(value);
    char digits[24];
    const size_t length =
        static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const size_t places = static_cast<size_t>(decimals);
    char text[48];
    size_t n = 0;
    if (value < 0)
        text[n++] = '-';
    size_t fractionFrom = 0;
    if (length > places) {
        std::memcpy(text + n, digits, length - places);
        n += length - places;
        fractionFrom = length - places;
    } else {
        text[n++] = '0';
    }
    size_t fractionEnd = length;
    while (fractionEnd > fractionFrom && digits[fractionEnd - 1] == '0')
        --fractionEnd;
    if (fractionEnd > fractionFrom) {
        text[n++] = '.';
        for (size_t zeros = places > length ? places - length : 0; zeros > 0; --zeros)
            text[n++] = '0';
        std::memcpy(text + n, digits + fractionFrom, fractionEnd - fractionFrom);
        n += fractionEnd - fractionFrom;
    }
    total.assign(text, n);
}

} // namespace

CGridModel::~CGridModel()
{
    for (RowInfo* row : TakeAllRows())
        FreeRow(row);
    for (ColumnInfo* column : m_columns)
        delete column;
}

std::string CGridModel::CutNumber(const std::string& text, size_t limit)
{
    std::vector<char> buffer(text.begin(),
                             text.begin() + static_cast<std::ptrdiff_t>(std::min(limit, text.size())));
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return std::string(buffer.data());
}

// ---- columns ----

ColumnInfo* CGridModel::InsertColumn(int index)
{
    index = std::clamp(index, 0, ColumnCount());
    auto* column = new ColumnInfo;
    column->SetRowsBySlot(&m_bySlot);
    column->SpreadCells(m_columnsMade++);
    m_columns.insert(m_columns.begin() + index, column);
    for (int i = 0; i < ColumnCount(); ++i)
        m_columns[static_cast<size_t>(i)]->m_index = i;
    column->CoverSlots(m_slotCount);
    for (RowInfo* row : m_byId) {
        if (row == nullptr)
            continue;
        RowItem& cell = column->CellAt(row->m_cells.Slot());
        cell.m_id = m_nextCellId++;
    }
    return column;
}

BOOL CGridModel::DeleteColumn(int index)
{
    ColumnInfo* column = Column(index);
    if (column == nullptr)
        return FALSE;
    for (RowInfo* row : m_byId) {
        if (row != nullptr && column->CellAt(row->m_cells.Slot()).m_checked)
            --row->m_checkedCount;
    }
    NoteTickChange();
    m_columns.erase(m_columns.begin() + index);
    delete column;
    for (int i = 0; i < ColumnCount(); ++i)
        m_columns[static_cast<size_t>(i)]->m_index = i;
    return TRUE;
}

ColumnInfo* CGridModel::FindColumnByName(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        ColumnInfo* column = m_columns[i];
        if (column->m_item != nullptr && column->m_item->name == name)
            return column;
    }
    return nullptr;
}

// ---- rows ----

int CGridModel::TakeSlot()
{
    if (!m_freeSlots.empty()) {
        const int slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        return slot;
    }
    // A slot new to the columns gets its cells as the row is set up (see AllocateRow).
    return m_slotCount++;
}

void CGridModel::ReleaseSlot(int slot)
{
    if (--m_liveRows == 0) {
        m_freeSlots.clear();
        m_bySlot.clear();
        m_slotCount = 0;
        return;
    }
    m_freeSlots.push_back(slot);
}

RowInfo* CGridModel::AllocateRow(const NewCells& look)
{
    const int slot = TakeSlot();
    auto* row = new (m_rowPool.Allocate(sizeof(RowInfo))) RowInfo(&m_columns, slot);
    ++m_liveRows;
    if (static_cast<size_t>(slot) >= m_bySlot.size())
        m_bySlot.resize(static_cast<size_t>(slot) + 1);
    m_bySlot[static_cast<size_t>(slot)] = row;
    row->m_id = m_nextRowId++;
    m_byId.push_back(row);
    // A fill takes slots in order, one cell per column each: ask for the cells a few rows ahead
    // now, since a stream per column is more than the hardware follows by itself.
    constexpr size_t kAhead = 12;
    const ColumnInfo::CellPlace place = ColumnInfo::PlaceOf(slot);
    const bool ahead = place.offset + kAhead < (ColumnInfo::kFirstChunk << place.chunk);
    // Each cell is set up in this one pass, while its line is at hand.
    int cellId = m_nextCellId;
    for (ColumnInfo* column : m_columns) {
        RowItem& cell = column->CellToFill(slot, place);
        if (ahead)
            __builtin_prefetch(&cell + kAhead, 1);
        cell.m_id = cellId++;
        cell.m_bkColor = look.bkColor;
        if (column->m_item != nullptr)
            cell.m_textColor = column->m_item->text_color;
        if (column->m_index == 0)
            cell.m_isCheckBox = look.firstIsCheckBox ? 1 : 0;
        if ((column->m_kindFlags & GRID_KIND_CHECK) != 0)
            cell.m_isCheckBox = 1;
    }
    m_nextCellId = cellId;
    return row;
}

void CGridModel::IndexRow(RowInfo* row)
{
    if (row->m_id <= 0 || row->m_id >= m_nextRowId)
        return;
    if (row->m_id < m_idBase) {
        m_byId.insert(m_byId.begin(), static_cast<size_t>(m_idBase - row->m_id), nullptr);
        m_idBase = row->m_id;
    }
    const size_t slot = static_cast<size_t>(row->m_id - m_idBase);
    if (slot >= m_byId.size())
        m_byId.resize(slot + 1, nullptr);
    m_byId[slot] = row;
    FileRow(row);
}

void CGridModel::Unindex(RowInfo* row)
{
    UnfileRow(row);
    const int slot = row->m_id - m_idBase;
    if (slot >= 0 && slot < static_cast<int>(m_byId.size()))
        m_byId[static_cast<size_t>(slot)] = nullptr;
}

void CGridModel::LinkRow(RowInfo* row, int pos)
{
    // Before a shown head row no position is needed: rows put on top one after another cost
    // no pass over the chain.
    if (pos == 0 && !m_chain.empty() && m_chain.front()->m_visible) {
        LinkAfter(row, nullptr);
        return;
    }
    const int visible = VisibleCount();
    if (pos < 0 || pos >= visible) {
        // Appending keeps every position current: the common fill costs O(1).
        row->m_index = ChainSize();
        m_chain.push_back(row);
        ++m_shapeVersion;
        if (!m_positionsDirty) {
            if (row->m_visible) {
                row->m_visibleIndex = visible;
                m_visibleRows.push_back(row);
            }
            // Behind rows whose positions are all current, the new last row is current too.
            if (m_currentRows + 1 == m_chain.size()) {
                ++m_currentRows;
                m_currentVisible += row->m_visible ? 1 : 0;
            }
        }
        return;
    }
    if (pos == 0) {
        LinkAfter(row, nullptr);
        return;
    }
    // After the last row whose visible position is below pos, hidden rows after it included.
    RowInfo* before = VisibleRow(pos);
    const int at = ChainIndex(before);
    m_rowsMovedAside += ChainSize() - at;
    m_chain.insert(m_chain.begin() + at, row);
    InvalidatePositions();
}

void CGridModel::LinkAfter(RowInfo* row, RowInfo* after)
{
    const int at = after == nullptr ? 0 : ChainIndex(after) + 1;
    m_rowsMovedAside += ChainSize() - at;
    m_chain.insert(m_chain.begin() + at, row);
    InvalidatePositions();
}

void CGridModel::LinkRowsAt(const std::vector<RowInfo*>& rows, int pos)
{
    if (rows.empty())
        return;
    const int visible = VisibleCount();
    if (pos < 0 || pos >= visible) {
        for (RowInfo* row : rows)
            LinkRow(row, -1);
        return;
    }
    const int at = pos == 0 ? 0 : ChainIndex(VisibleRow(pos));
    m_rowsMovedAside += ChainSize() - at;
    m_chain.insert(m_chain.begin() + at, rows.begin(), rows.end());
    InvalidatePositions();
}

void CGridModel::UnlinkRow(RowInfo* row)
{
    const int at = ChainIndex(row);
    if (at < 0)
        return;
    const auto shownAt = static_cast<size_t>(row->m_visibleIndex);
    const bool listed = row->m_visible && shownAt < m_visibleRows.size() && m_visibleRows[shownAt] == row;
    if (row->m_visible && !listed) {
        // Its visibility changed unannounced: everything is counted again.
        m_chain.erase(m_chain.begin() + at);
        row->m_index = -1;
        InvalidatePositions();
        return;
    }
    // The rows before it keep their positions; those after it are set again when asked for, so
    // taking one row off a long list costs no pass over the rest.
    if (static_cast<size_t>(at) < m_currentRows) {
        int shownBefore = static_cast<int>(shownAt);
        if (!listed) {
            const RowInfo* previous = VisibleBefore(at);
            shownBefore = previous != nullptr ? previous->m_visibleIndex + 1 : 0;
        }
        m_currentRows = static_cast<size_t>(at);
        m_currentVisible = shownBefore;
    }
    if (listed)
        m_visibleRows.erase(m_visibleRows.begin() + static_cast<std::ptrdiff_t>(shownAt));
    m_chain.erase(m_chain.begin() + at);
    row->m_index = -1;
    ++m_shapeVersion;
}

void CGridModel::UnlinkRows(const std::vector<RowInfo*>& rows)
{
    if (rows.empty())
        return;
    UpdatePositions();
    for (RowInfo* row : rows) {
        if (ChainIndex(row) >= 0)
            row->m_index = -1;
    }
    ++m_chainPasses;
    std::erase_if(m_chain, [](const RowInfo* row) { return row->m_index < 0; });
    InvalidatePositions();
}

void CGridModel::FreeSubtree(RowInfo* row)
{
    for (RowInfo* child : row->m_children)
        FreeSubtree(child);
    Unindex(row);
    ForgetIconRect(row);
    // The slot's cells go back to their blank state for the next row that takes it.
    for (RowItem& cell : row->m_cells) {
        cell.DropExtras();
        cell = RowItem();
    }
    const int slot = row->m_cells.Slot();
    m_bySlot[static_cast<size_t>(slot)] = nullptr;
    row->~RowInfo();
    m_rowPool.Free(row, sizeof(RowInfo));
    ReleaseSlot(slot);
}

void CGridModel::DestroySubtree(RowInfo* row)
{
    for (RowInfo* child : row->m_children)
        DestroySubtree(child);
    ForgetIconRect(row);
    row->~RowInfo();
}

void CGridModel::ForgetIconRect(const RowInfo* row)
{
    if (!m_iconRects.empty())
        m_iconRects.erase(row);
}

RECT CGridModel::RowIconRect(const RowInfo* row) const
{
    const auto found = m_iconRects.find(row);
    return found != m_iconRects.end() ? found->second : RECT{};
}

void CGridModel::SetRowIconRect(const RowInfo* row, const RECT& rect)
{
    if (::IsRectEmpty(&rect))
        ForgetIconRect(row);
    else
        m_iconRects[row] = rect;
}

void CGridModel::FreeEveryRow(const std::vector<RowInfo*>& rows)
{
    for (RowInfo* row : rows)
        DestroySubtree(row);
    m_rowPool.FreeAll();
    // The cells are blanked a column at a time, in memory order, and the extras go wholesale.
    for (ColumnInfo* column : m_columns)
        column->BlankCells(m_slotCount);
    m_freeSlots.clear();
    m_bySlot.clear();
    m_slotCount = 0;
    m_liveRows = 0;
}

void CGridModel::FreeRow(RowInfo* row)
{
    if (row->m_parent != nullptr) {
        auto& siblings = row->m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), row), siblings.end());
    }
    FreeSubtree(row);
}

namespace
{

// Room for more elements; grown at least twofold, so that a list filled page by page, each page
// reserving its rows, still copies its elements a bounded number of times.
template <class Container> void ReserveMore(Container& container, size_t more)
{
    const size_t wanted = container.size() + more;
    if (wanted > container.capacity())
        container.reserve(std::max(wanted, 2 * container.size()));
}

} // namespace

void CGridModel::ReserveRows(size_t rows)
{
    ReserveMore(m_chain, rows);
    ReserveMore(m_byId, rows);
    ReserveMore(m_visibleRows, rows);
    const size_t wanted = m_byRecordId.size() + rows;
    if (wanted > m_byRecordId.bucket_count() * m_byRecordId.max_load_factor())
        m_byRecordId.reserve(std::max(wanted, 2 * m_byRecordId.size()));
}

std::vector<RowInfo*> CGridModel::TakeAllRows()
{
    std::vector<RowInfo*> rows;
    rows.swap(m_chain);
    // Tree rows off the chain (children of collapsed rows) go with their top-level ancestor.
    for (RowInfo* row : rows)
        row->m_index = -1;
    m_visibleRows.clear();
    m_positionsDirty = false;
    m_currentRows = 0;
    m_currentVisible = 0;
    std::vector<RowInfo*> top;
    top.reserve(rows.size());
    for (RowInfo* row : rows) {
        if (row->m_parent == nullptr)
            top.push_back(row);
    }
    m_byId.clear();
    m_idBase = m_nextRowId;
    m_byRecordId.clear();
    m_unfiled.clear();
    return top;
}

// ---- positions ----

void CGridModel::RebuildPositions() const
{
    ++m_chainPasses;
    m_visibleRows.clear();
    for (size_t i = 0; i < m_chain.size(); ++i) {
        RowInfo* row = m_chain[i];
        row->m_index = static_cast<int>(i);
        if (row->m_visible) {
            row->m_visibleIndex = static_cast<int>(m_visibleRows.size());
            m_visibleRows.push_back(row);
        }
    }
    m_positionsSet += static_cast<long long>(m_chain.size());
    m_positionsDirty = false;
    m_currentRows = m_chain.size();
    m_currentVisible = static_cast<int>(m_visibleRows.size());
}

void CGridModel::RefreshPositionsThrough(const RowInfo* row) const
{
    if (m_positionsDirty) {
        RebuildPositions();
        return;
    }
    // A row after the current ones reads its position too far on, never too early, so it is met
    // by the time the walk reaches the position it reads.
    size_t end = m_chain.size();
    if (row != nullptr && row->m_index >= 0)
        end = std::min(end, static_cast<size_t>(row->m_index) + 1);
    while (m_currentRows < end) {
        RowInfo* next = m_chain[m_currentRows];
        next->m_index = static_cast<int>(m_currentRows);
        if (next->m_visible)
            next->m_visibleIndex = m_currentVisible++;
        ++m_currentRows;
        ++m_positionsSet;
        if (next == row)
            return;
    }
}

void CGridModel::UpdatePositions() const
{
    if (m_positionsDirty || m_currentRows < m_chain.size())
        RefreshPositionsThrough(nullptr);
}

int CGridModel::ChainIndex(const RowInfo* row) const
{
    if (row == nullptr)
        return -1;
    if (m_positionsDirty)
        RebuildPositions();
    if (row->m_index < 0)
        return -1;
    // A row found where its position says has had no row taken off before it since it was
    // set, so both its positions hold (a row appended after a removal is such a row).
    const auto at = static_cast<size_t>(row->m_index);
    if (at >= m_chain.size() || m_chain[at] != row)
        RefreshPositionsThrough(row);
    if (row->m_index < 0 || row->m_index >= ChainSize() || m_chain[static_cast<size_t>(row->m_index)] != row)
        return -1;
    return row->m_index;
}

int CGridModel::VisibleCount() const
{
    if (m_positionsDirty)
        RebuildPositions();
    return static_cast<int>(m_visibleRows.size());
}

RowInfo* CGridModel::VisibleRow(int pos) const
{
    if (m_positionsDirty)
        RebuildPositions();
    return pos >= 0 && pos < static_cast<int>(m_visibleRows.size()) ? m_visibleRows[static_cast<size_t>(pos)]
                                                                    : nullptr;
}

int CGridModel::VisibleIndex(const RowInfo* row) const
{
    if (row == nullptr || !row->m_visible || ChainIndex(row) < 0)
        return -1;
    return row->m_visibleIndex;
}

RowInfo* CGridModel::VisibleBefore(int chainIndex) const
{
    for (int i = chainIndex - 1; i >= 0; --i) {
        if (m_chain[static_cast<size_t>(i)]->m_visible)
            return m_chain[static_cast<size_t>(i)];
    }
    return nullptr;
}

RowInfo* CGridModel::VisibleAfter(int chainIndex) const
{
    for (int i = chainIndex + 1; i < ChainSize(); ++i) {
        if (m_chain[static_cast<size_t>(i)]->m_visible)
            return m_chain[static_cast<size_t>(i)];
    }
    return nullptr;
}

// ---- tree ----

RowInfo* CGridModel::CollapseRow(RowInfo* row)
{
    const int at = ChainIndex(row);
    if (at < 0)
        return nullptr;
    if (row->m_children.empty() || !row->m_expanded)
        return ChainAt(at + 1);
    for (RowInfo* child : row->m_children) {
        if (child->m_expanded)
            CollapseRow(child);
    }
    row->m_expanded = 0;
    int end = at + 1;
    while (end < ChainSize() && m_chain[static_cast<size_t>(end)]->m_parent == row)
        ++end;
    m_chain.erase(m_chain.begin() + at + 1, m_chain.begin() + end);
    for (RowInfo* child : row->m_children)
        child->m_index = -1;
    InvalidatePositions();
    return ChainAt(at + 1);
}

void CGridModel::ExpandRow(RowInfo* row)
{
    const int at = ChainIndex(row);
    if (at < 0 || row->m_expanded || row->m_children.empty())
        return;
    row->m_expanded = 1;
    m_rowsMovedAside += ChainSize() - (at + 1);
    m_chain.insert(m_chain.begin() + at + 1, row->m_children.begin(), row->m_children.end());
    InvalidatePositions();
}

// ---- sorting ----

void CGridModel::Sort(int columnIndex, SortFamily family, bool descending)
{
    const size_t n = m_chain.size();
    // Each row's key is read from its cell once per pass, so that comparisons touch only this
    // vector: a text's first eight bytes, in an order where integers compare like the bytes
    // (unsigned, as GBK sorts), and where the rest lies for the few that share them.
    struct Keyed {
        RowInfo* row;
        const char* text;
        UINT64 head;
        double number;
    };
    std::vector<Keyed> keyed(n);
    for (size_t i = 0; i < n; ++i) {
        RowInfo* row = m_chain[i];
        const RowItem* cell = row->Cell(columnIndex);
        const char* text = cell != nullptr ? cell->Text().GetString() : "";
        Keyed key{row, text, 0, 0};
        if (family == SortFamily::Int) {
            key.number = static_cast<double>(ReadInteger(text));
        } else if (family == SortFamily::Float) {
            key.number = std::atof(text);
        } else {
            for (size_t b = 0; b < sizeof key.head && text[b] != '\0'; ++b)
                key.head |= static_cast<UINT64>(static_cast<unsigned char>(text[b])) << (56 - 8 * b);
        }
        keyed[i] = key;
    }
    if (family == SortFamily::Text) {
        // Equal heads without a NUL in them go on to the bytes after the first eight.
        auto compare = [](const Keyed& a, const Keyed& b) {
            if (a.head != b.head)
                return a.head < b.head ? -1 : 1;
            if ((a.head & 0xFF) == 0)
                return 0;
            return std::strcmp(a.text + 8, b.text + 8);
        };
        if (descending)
            std::stable_sort(keyed.begin(), keyed.end(),
                             [&](const Keyed& a, const Keyed& b) { return compare(a, b) > 0; });
        else
            std::stable_sort(keyed.begin(), keyed.end(),
                             [&](const Keyed& a, const Keyed& b) { return compare(a, b) < 0; });
    } else {
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const Keyed& a, const Keyed& b) {
            return descending ? a.number > b.number : a.number < b.number;
        });
    }
    for (size_t i = 0; i < n; ++i)
        m_chain[i] = keyed[i].row;
    InvalidatePositions();
}

// ---- totals ----

namespace
{

int TotalDecimals(TotalKind kind)
{
    return kind == TotalKind::Fixed8 ? 8 : kind == TotalKind::Fixed4 ? 4 : 0;
}

// A fill moves a total once per cell: its text is written once at the end of the batch.
void UpdateTotalText(ColumnInfo& column, bool textLater)
{
    if (textLater) {
        column.m_totalTextStale = true;
        return;
    }
    SetTotalText(column.m_total, column.m_totalValue, TotalDecimals(column.GetTotalKind()));
    column.m_totalTextStale = false;
}

} // namespace

bool CGridModel::AdjustTotal(ColumnInfo& column, const CString& newText, const CString& oldText,
                             bool textLater)
{
    switch (column.GetTotalKind()) {
    case TotalKind::Int: {
        const INT64 delta = SaturatingSub(ReadInteger(newText), ReadInteger(oldText));
        if (delta == 0 && !column.m_total.empty() && !column.m_totalTextStale)
            return false;
        column.m_totalValue = SaturatingAdd(column.m_totalValue, delta);
        UpdateTotalText(column, textLater);
        return true;
    }
    case TotalKind::Fixed8:
    case TotalKind::Fixed4: {
        const int decimals = TotalDecimals(column.GetTotalKind());
        // A new cell's text replaces none: one number to read, not two.
        const INT64 delta =
            SaturatingSub(ParseFixedPoint(newText.GetString(), decimals),
                          oldText.IsEmpty() ? 0 : ParseFixedPoint(oldText.GetString(), decimals));
        column.m_totalValue = SaturatingAdd(column.m_totalValue, delta);
        UpdateTotalText(column, textLater);
        return delta != 0;
    }
    default:
        return false;
    }
}

std::string CGridModel::TotalTextOf(const ColumnInfo& column)
{
    if (!column.m_totalTextStale)
        return column.m_total;
    std::string text;
    SetTotalText(text, column.m_totalValue, TotalDecimals(column.GetTotalKind()));
    return text;
}

void CGridModel::WriteStaleTotals()
{
    for (ColumnInfo* column : m_columns) {
        if (column->m_totalTextStale)
            UpdateTotalText(*column, false);
    }
}

void CGridModel::ClearTotals(bool skipFirstWithoutItem)
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        ColumnInfo* column = m_columns[i];
        if (i == 0 && skipFirstWithoutItem && column->m_item == nullptr)
            continue;
        column->m_total.clear();
        column->m_totalValue = 0;
    }
}

void CGridModel::AddRowToTotals(RowInfo& row)
{
    static const CString kNone;
    for (size_t i = 0; i < row.m_cells.size(); ++i) {
        const RowItem& cell = row.m_cells[i];
        if (!cell.Text().IsEmpty())
            AdjustTotal(row.m_cells.ColumnAt(i), cell.Text(), kNone);
    }
}

void CGridModel::RebuildTotals()
{
    static const CString kNone;
    ClearTotals(true);
    std::vector<int> summed;
    for (ColumnInfo* column : m_columns) {
        const TotalKind kind = column->GetTotalKind();
        if (kind == TotalKind::Int || kind == TotalKind::Fixed8 || kind == TotalKind::Fixed4)
            summed.push_back(column->m_index);
    }
    if (summed.empty())
        return;
    if (m_positionsDirty)
        RebuildPositions();
    for (RowInfo* row : m_visibleRows) {
        for (int index : summed) {
            RowItem* cell = row->Cell(index);
            if (cell != nullptr && !cell->Text().IsEmpty())
                AdjustTotal(*m_columns[static_cast<size_t>(index)], cell->Text(), kNone);
        }
    }
}

// ---- filtering ----

std::string CGridModel::FoldCase(const std::string& gbk)
{
    std::string folded(gbk);
    for (size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        if (IsLeadByte(c) && i + 1 < folded.size())
            ++i;
        else if (c >= 'a' && c <= 'z')
            folded[i] = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

bool CGridModel::ContainsFolded(const std::string& text, const std::string& foldedNeedle)
{
    if (foldedNeedle.empty())
        return true;
    if (text.size() < foldedNeedle.size())
        return false;
    const bool hasLetters =
        std::any_of(foldedNeedle.begin(), foldedNeedle.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // Without letters case plays no part: search the text as it is, and accept a hit only
    // where a character starts.
    const std::string folded = hasLetters ? FoldCase(text) : std::string();
    const std::string& haystack = hasLetters ? folded : text;
    size_t boundary = 0;
    for (size_t hit = haystack.find(foldedNeedle); hit != std::string::npos;
         hit = haystack.find(foldedNeedle, hit + 1)) {
        while (boundary < hit)
            boundary += IsLeadByte(static_cast<unsigned char>(haystack[boundary])) ? 2 : 1;
        if (boundary == hit)
            return true;
    }
    return false;
}
