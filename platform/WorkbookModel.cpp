/*
 * Stores and looks up the parts of a loaded workbook within fixed limits. A cell carries only
 * indexes: its text is resolved through the shared texts and its number format through the format
 * tables, and an index out of range gets a fallback instead of an error. Texts are charged to one
 * byte budget as they are added, and a refused addition leaves the model as it was.
 */
#include "platform/WorkbookModel.h"

#include "platform/WorkbookFormat.h"

namespace platform
{

const char* WorkbookErrorText(WorkbookError error)
{
    switch (error) {
    case WorkbookError::None: return "";
    case WorkbookError::CannotOpen: return "文件无法打开";
    case WorkbookError::TooLarge: return "文件过大";
    case WorkbookError::NotWorkbook: return "文件不是Excel工作簿";
    case WorkbookError::Damaged: return "文件已损坏";
    case WorkbookError::Encrypted: return "文件已加密";
    case WorkbookError::OldFormat: return "不支持此版本的Excel文件";
    case WorkbookError::OverLimit: return "工作簿内容超出读取上限";
    }
    return "";
}

const WorkbookCell* WorkbookSheet::Find(int row, int column) const
{
    const auto it = cells.find(Key(row, column));
    return it == cells.end() ? nullptr : &it->second;
}

bool WorkbookSheet::Put(int row, int column, WorkbookCell cell)
{
    // Tested before the key is looked up, so a full sheet refuses even a cell that would replace
    // an existing one.
    if (cells.size() >= WorkbookLimits::kMaxCells)
        return false;
    // last below first marks a sheet with no cells (0 and -1 at the start); the first cell then
    // sets all four bounds, so the range need not begin at row 0.
    if (lastRow < firstRow) {
        firstRow = lastRow = row;
        firstColumn = lastColumn = column;
    } else {
        firstRow = row < firstRow ? row : firstRow;
        lastRow = row > lastRow ? row : lastRow;
        firstColumn = column < firstColumn ? column : firstColumn;
        lastColumn = column > lastColumn ? column : lastColumn;
    }
    cells.insert_or_assign(Key(row, column), std::move(cell));
    return true;
}

std::u16string WorkbookModel::FormatCode(int xf) const
{
    // An unknown xf falls back to format id 0. The workbook's own code for an id wins over the
    // built-in one.
    const int id = xf >= 0 && static_cast<size_t>(xf) < xfFormats.size() ? xfFormats[static_cast<size_t>(xf)] : 0;
    const auto own = formats.find(id);
    if (own != formats.end())
        return own->second;
    return BuiltInFormatCode(id);
}

const std::u16string& WorkbookModel::TextOf(const WorkbookCell& cell) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::u16string none;
    if (cell.sharedText >= 0 && static_cast<size_t>(cell.sharedText) < sharedStrings.size())
        return sharedStrings[static_cast<size_t>(cell.sharedText)];
    return none;
}

bool WorkbookModel::Hold(size_t bytes)
{
    // Compared by subtraction, since heldBytes + bytes could wrap around; this needs heldBytes to
    // stay within the limit, which adding through here ensures.
    if (bytes > WorkbookLimits::kMaxHeldBytes - heldBytes)
        return false;
    heldBytes += bytes;
    return true;
}

int WorkbookModel::AddText(std::u16string text)
{
    // The capacity is what gets charged below, so a cut text first gives back its spare room.
    if (text.size() > WorkbookLimits::kMaxCellText) {
        text.resize(WorkbookLimits::kMaxCellText);
        text.shrink_to_fit();
    }
    // The count is tested first, so a text refused for it is not charged to the budget.
    if (sharedStrings.size() >= WorkbookLimits::kMaxStrings ||
        !Hold(sizeof(std::u16string) + text.capacity() * sizeof(char16_t)))
        return -1;
    sharedStrings.push_back(std::move(text));
    return static_cast<int>(sharedStrings.size() - 1);
}

} // namespace platform
