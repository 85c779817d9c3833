// The form writer: a form's fields, its list and its footer fields into one .xls sheet.

#include "Tavo/excel/ListExport.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/SheetWriter.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kTitleOffset = 5;
constexpr int kFooterPairsPerRow = 4;
// Longer number texts are beyond what a sheet number holds exactly; they go in as texts, whole.
constexpr size_t kLongestNumberText = 16;

// A list cell: "float" and "int" columns as numbers when their text is one, else the text.
void SetListCell(CSheetWriter& sheet, int row, int column, const ColumnInfo* info, const std::string& text)
{
    const CString& kind = info ? info->ValueKind() : CString();
    if (kind != "float" && kind != "int") {
        sheet.SetGbkText(row, column, text);
        return;
    }
    std::string trimmed = text;
    TrimNumberZeros(trimmed.data());
    trimmed.resize(std::char_traits<char>::length(trimmed.c_str()));
    if (trimmed.empty() || trimmed.size() > kLongestNumberText) {
        sheet.SetGbkText(row, column, trimmed.empty() ? std::string() : text);
        return;
    }
    char* end = nullptr;
    errno = 0;
    if (kind == "float") {
        const double number = std::strtod(trimmed.c_str(), &end);
        if (*end == '\0' && errno == 0) {
            sheet.SetNumber(row, column, number);
            return;
        }
    } else {
        const long long number = std::strtoll(trimmed.c_str(), &end, 10);
        if (*end == '\0' && errno == 0) {
            sheet.SetInteger(row, column, number);
            return;
        }
    }
    // Not a number after all: the text as shown rather than a made-up 0.
    sheet.SetGbkText(row, column, text);
}

void SetField(CSheetWriter& sheet, int row, int column, const CControlItem* field)
{
    sheet.SetGbkText(row, column, field->displayname.str());
    sheet.SetUtf8Text(row, column + 1, field->GetValue().str());
}

const CControlItem* FindChildNamed(const CControlItem* form, const char* name)
{
    for (const CControlItem* child : form->GetChildren()) {
        if (child->name == name)
            return child;
    }
    return nullptr;
}

} // namespace

bool ExportFormToXls(CControlItem* form, CMyListCtrl* grid, const char* path, const char* sheetName,
                     std::string* cutNotice)
{
    if (cutNotice != nullptr)
        cutNotice->clear();
    CSheetWriter sheet(sheetName);
    if (!sheet.HasSheet() || form == nullptr)
        return false;

    // The form's fields, line by line as they stand on the form, up to its list.
    int line = 0;
    int cursor = 0;
    int lastFieldLine = -1;
    bool first = true;
    int previousTop = 0;
    for (const CControlItem* child : form->GetChildren()) {
        if (child->type == ControlKind::List)
            break;
        if (!first && child->name_rc.top != previousTop) {
            ++line;
            cursor = 0;
        }
        first = false;
        previousTop = child->name_rc.top;
        if (child->name == "title") {
            SetField(sheet, line, cursor + kTitleOffset, child);
            lastFieldLine = line;
            ++line;
            cursor = 0;
        } else if (!child->displayname.IsEmpty() &&
                   (child->type == ControlKind::Edit || !child->db_type.IsEmpty())) {
            SetField(sheet, line, cursor, child);
            cursor += 2;
            lastFieldLine = line;
        }
    }

    // The list: headings, rows, totals.
    const int heading = lastFieldLine == line ? line + 1 : line;
    int next = heading;
    const int rows = grid ? grid->GetItemCount() : 0;
    if (rows > 0) {
        const int columns = grid->GetColumnCount();
        for (int c = 0; c < columns; ++c)
            sheet.SetGbkText(heading, c, grid->GetColumn(c)->m_caption);
        for (int pos = 0; pos < rows; ++pos) {
            const int rowId = grid->GetRowId(pos);
            for (int c = 0; c < columns; ++c)
                SetListCell(sheet, heading + 1 + pos, c, grid->GetColumn(c),
                            grid->GetItemText(rowId, c).str());
        }
        next = heading + 1 + rows;
        if (grid->m_showTotals) {
            for (int c = 0; c < columns; ++c)
                SetListCell(sheet, next, c, grid->GetColumn(c), grid->GetColumn(c)->m_total);
            ++next;
        }
    }

    // The footer: four caption-value pairs a row.
    if (const CControlItem* footer = FindChildNamed(form, "bottom_bar")) {
        int written = 0;
        for (const CControlItem* field : footer->GetChildren()) {
            if (field->type != ControlKind::Edit)
                continue;
            SetField(sheet, next + written / kFooterPairsPerRow, 2 * (written % kFooterPairsPerRow), field);
            ++written;
        }
    }
    if (!sheet.Save(path))
        return false;
    if (cutNotice != nullptr)
        *cutNotice = sheet.CutCellsNotice();
    return true;
}
