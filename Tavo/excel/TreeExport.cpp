/*
 * Turns parameter trees and form items into .xls sheets. Each export function makes its own
 * CSheetWriter and saves it as its last step, so an early return saves nothing. The tree export
 * gathers its parts first, then fills one sheet per part, looking values up by field name; the row
 * export copies values by position; the form export sets captions over blank cells.
 */
#include "Tavo/excel/TreeExport.h"

#include "Tavo/excel/SheetWriter.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <string>
#include <vector>

namespace
{

// Number texts longer than this are cut before their zeros go.
constexpr size_t kNumberTextLimit = 24;
constexpr int kBlankEntryRows = 3;

std::string NumberText(std::string text)
{
    if (text.size() > kNumberTextLimit)
        text.resize(kNumberTextLimit);
    TrimNumberZeros(text.data());
    // The trim shortens the text inside its buffer, which the string does not notice, so its size
    // is set again from the terminator.
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

bool IsSheetPart(const CAPPParamItem& part)
{
    return part.FindChild("sheet_name") != nullptr && part.FindChild("items") != nullptr;
}

// Conversions of the format: only "%s" (twice at most) and "%%" may stand in it.
bool AsksForTwoTextsAtMost(const char* format)
{
    int texts = 0;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%')
            continue;
        // A '%' that ends the format puts at on the terminator, which is not 's', so the function
        // returns before the loop can step past the end. "%5s" fails at the '5', and a third "%s"
        // makes texts 3.
        ++at;
        if (*at == '%')
            continue;
        if (*at != 's' || ++texts > 2)
            return false;
    }
    return true;
}

} // namespace

bool ExportTreeToXls(const CAPPParamItem* tree, const CControlItem* columns, const char* path)
{
    if (tree == nullptr || columns == nullptr)
        return false;
    // Gathered before the workbook is made, since that takes its number of sheets when
    // constructed; the pointers stay the tree's.
    std::vector<const CAPPParamItem*> parts;
    for (const auto& child : tree->children)
        if (IsSheetPart(*child))
            parts.push_back(child.get());
    if (parts.empty())
        return false;
    CSheetWriter book(static_cast<int>(parts.size()));
    const std::vector<CControlItem*>& fields = columns->GetChildren();
    for (size_t index = 0; index < parts.size(); ++index) {
        const CAPPParamItem& part = *parts[index];
        // The tree's texts are the service's (UTF-8); the sheet takes the program's code page.
        const std::string sheetName = platform::Utf8ToGbkString(part.GetChildValue("sheet_name"));
        if (!book.UseSheet(static_cast<int>(index), sheetName.c_str()))
            return false;
        for (size_t c = 0; c < fields.size(); ++c)
            book.SetGbkText(0, static_cast<int>(c), fields[c]->displayname.str());
        // Starts again at 1 for each part; it is both the sheet row under the captions and the
        // number an empty "seq" shows.
        int row = 1;
        for (const auto& item : part.FindChild("items")->children) {
            for (size_t c = 0; c < fields.size(); ++c) {
                const CControlItem& field = *fields[c];
                const std::string value = item->GetChildValue(field.name.str());
                std::string text;
                if (field.name == "seq" && value.empty())
                    text = std::to_string(row);
                else
                    text = field.GetDisplayText(CString(value.c_str())).str();
                if (field.db_type == ValueKind::Float || field.db_type == ValueKind::Int)
                    text = NumberText(text);
                book.SetGbkText(row, static_cast<int>(c), text);
            }
            ++row;
        }
    }
    return book.Save(path);
}

bool ExportRowsToXls(const CAPPParamItem* header, const CAPPParamItem* rows, const char* path,
                     const char* sheetName)
{
    CSheetWriter sheet(sheetName);
    if (!sheet.HasSheet() || header == nullptr)
        return false;
    int column = 0;
    for (const auto& heading : header->children)
        sheet.SetUtf8Text(0, column++, heading->DisplayText());
    int line = 1;
    // Without rows the sheet still gets its headings and is saved. Values go by position, not by
    // name: a row that lacks its second field shows the third in column 1.
    for (size_t r = 0; rows != nullptr && r < rows->children.size(); ++r, ++line) {
        column = 0;
        for (const auto& field : rows->children[r]->children)
            sheet.SetUtf8Text(line, column++, field->value);
    }
    return sheet.Save(path);
}

bool ExportFormItemsSheet(const CControlItem* form, const char* path, const char* sheetName)
{
    CSheetWriter sheet(sheetName);
    if (!sheet.HasSheet() || form == nullptr)
        return false;
    int column = 0;
    for (const CControlItem* child : form->GetChildren()) {
        sheet.SetGbkText(0, column, child->displayname.str());
        for (int row = 1; row <= kBlankEntryRows; ++row)
            sheet.SetGbkText(row, column, std::string());
        ++column;
    }
    return sheet.Save(path);
}

void LogExportEntry(int level, const char* format, const char* first, const char* second)
{
    if (format == nullptr)
        return;
    if (!AsksForTwoTextsAtMost(format)) {
        theLog.Write(level, "%s", format);
        return;
    }
    // Null texts become empty ones, and a format with one "%s" leaves the second text unused.
    theLog.Write(level, format, first != nullptr ? first : "", second != nullptr ? second : ""); // NOLINT
}
