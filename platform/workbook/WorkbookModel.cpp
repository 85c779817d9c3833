/*
 * Stores a workbook's cells, texts and formats within fixed budgets and looks them up again. A
 * sheet packs row and column into one key and keeps its cells in growing blocks; while keys arrive
 * in rising order a lookup is a binary search, otherwise it scans until Finish has sorted them.
 * Cells refer to texts by index. Putting a cell does not touch the byte budget, so a loader calls
 * Hold for it, whereas AddText counts its own text.
 */
#include "platform/workbook/WorkbookModel.h"

#include "platform/workbook/WorkbookFormat.h"

#include <algorithm>

namespace platform
{

const char* WorkbookErrorText(WorkbookError error)
{
    switch (error) {
    case WorkbookError::None:
        return "";
    case WorkbookError::CannotOpen:
        return "文件无法打开";
    case WorkbookError::TooLarge:
        return "文件过大";
    case WorkbookError::NotWorkbook:
        return "文件不是Excel工作簿";
    case WorkbookError::Damaged:
        return "文件已损坏";
    case WorkbookError::Encrypted:
        return "文件已加密";
    case WorkbookError::OldFormat:
        return "不支持此版本的Excel文件";
    case WorkbookError::OverLimit:
        return "工作簿内容超出读取上限";
    }
    return "";
}

// The held-bytes budget counts each cell as what it takes in its sheet's blocks.
static_assert(sizeof(WorkbookCells::Entry) <= WorkbookLimits::kCellBytes, "a cell is counted whole");

const WorkbookCell* WorkbookCells::Find(uint64_t key) const
{
    if (!m_ordered) {
        // Only while a sheet that lists its cells out of order is being read: the last put wins.
        for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block)
            for (uint32_t i = block->size; i-- > 0;)
                if (block->entries[i].key == key)
                    return &block->entries[i].cell;
        return nullptr;
    }
    // The last block whose first key is not above the key, then the key within it.
    const auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), key,
                                        [](uint64_t k, const Block& b) { return k < b.entries[0].key; });
    // No block starts at or below the key, which covers an empty store too.
    if (after == m_blocks.begin())
        return nullptr;
    const Block& block = *(after - 1);
    const Entry* first = block.entries.get();
    const Entry* last = first + block.size;
    const Entry* found =
        std::lower_bound(first, last, key, [](const Entry& e, uint64_t k) { return e.key < k; });
    return found != last && found->key == key ? &found->cell : nullptr;
}

void WorkbookCells::Put(uint64_t key, const WorkbookCell& cell)
{
    // Keys 5, 9, 9 keep the store ordered and leave two entries, the second 9 replacing the first.
    // A following 7 clears m_ordered, and from then on even equal keys are appended, to be settled
    // by Finish.
    if (m_ordered && m_size > 0) {
        Entry& lastEntry = m_blocks.back().entries[m_blocks.back().size - 1];
        if (key == lastEntry.key) {
            lastEntry.cell = cell;
            return;
        }
        m_ordered = key > lastEntry.key;
    }
    if (m_blocks.empty() || m_blocks.back().size == m_blocks.back().room) {
        // Blocks double up to the largest size, so a sheet of three cells holds room for 16.
        const uint32_t room = m_blocks.empty() ? 16 : std::min(kLargestBlock, m_blocks.back().room * 2);
        Block block;
        block.entries.reset(new Entry[room]);
        block.room = room;
        m_blocks.push_back(std::move(block));
        m_capacity += room;
    }
    Block& block = m_blocks.back();
    block.entries[block.size++] = Entry{key, cell};
    ++m_size;
}

void WorkbookCells::Finish()
{
    if (m_ordered)
        return;
    std::vector<Entry> all;
    all.reserve(m_size);
    for (const Block& block : m_blocks)
        all.insert(all.end(), block.entries.get(), block.entries.get() + block.size);
    // The sort must be stable: entries with equal keys stay in the order they were put, so the
    // last of a run is the newest.
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Emptied and marked ordered before refilling, so that the calls to Put below rebuild the
    // blocks as for a new sheet.
    m_blocks.clear();
    m_size = 0;
    m_capacity = 0;
    m_ordered = true;
    // Of cells that share a key, the last put is the one kept.
    for (size_t i = 0; i < all.size(); ++i)
        if (i + 1 == all.size() || all[i + 1].key != all[i].key)
            Put(all[i].key, all[i].cell);
}

const WorkbookCell* WorkbookSheet::Find(int row, int column) const
{
    return cells.Find(Key(row, column));
}

bool WorkbookSheet::Put(int row, int column, WorkbookCell cell)
{
    if (cells.size() >= WorkbookLimits::kMaxCells)
        return false;
    // A new sheet has lastRow -1 below firstRow 0, the mark of an empty range; the first cell then
    // sets all four bounds.
    if (lastRow < firstRow) {
        firstRow = lastRow = row;
        firstColumn = lastColumn = column;
    } else {
        firstRow = row < firstRow ? row : firstRow;
        lastRow = row > lastRow ? row : lastRow;
        firstColumn = column < firstColumn ? column : firstColumn;
        lastColumn = column > lastColumn ? column : lastColumn;
    }
    cells.Put(Key(row, column), cell);
    return true;
}

std::u16string WorkbookModel::FormatCode(int xf) const
{
    const int id =
        xf >= 0 && static_cast<size_t>(xf) < xfFormats.size() ? xfFormats[static_cast<size_t>(xf)] : 0;
    // The workbook's own code wins over a built-in one of the same id; a format index out of range
    // has become id 0.
    const auto own = formats.find(id);
    if (own != formats.end())
        return own->second;
    return BuiltInFormatCode(id);
}

const std::u16string& WorkbookModel::TextOf(const WorkbookCell& cell) const
{
    static const std::u16string none;
    if (cell.sharedText >= 0 && static_cast<size_t>(cell.sharedText) < sharedStrings.size())
        return sharedStrings[static_cast<size_t>(cell.sharedText)];
    return none;
}

bool WorkbookModel::Hold(size_t bytes)
{
    // Subtracting from the limit, not adding to heldBytes, keeps a huge count from wrapping round.
    // It relies on heldBytes staying within the limit, which holds because a refused count is not
    // added.
    if (bytes > WorkbookLimits::kMaxHeldBytes - heldBytes)
        return false;
    heldBytes += bytes;
    return true;
}

int WorkbookModel::AddText(std::u16string text)
{
    if (text.size() > WorkbookLimits::kMaxCellText) {
        text.resize(WorkbookLimits::kMaxCellText);
        text.shrink_to_fit();
    }
    // The number of texts is tested first, so a text refused for it takes nothing from the byte
    // budget. Capacity is charged, not length, which is why a cut text is shrunk before.
    if (sharedStrings.size() >= WorkbookLimits::kMaxStrings ||
        !Hold(sizeof(std::u16string) + text.capacity() * sizeof(char16_t)))
        return -1;
    sharedStrings.push_back(std::move(text));
    return static_cast<int>(sharedStrings.size() - 1);
}

} // namespace platform
