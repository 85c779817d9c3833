#include "Tavo/framework/lists/ListPageDef.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/CaptionRowLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace
{

// True when the row's state is one of the states named, "|" between them.
bool StateNamed(const CRZTable& record, const CString& stateField, const char* states)
{
    const CString state =
        record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue(stateField);
    const std::string_view named(states);
    for (std::size_t start = 0; start <= named.size();) {
        const std::size_t end = std::min(named.find('|', start), named.size());
        if (state.str() == named.substr(start, end - start))
            return true;
        start = end + 1;
    }
    return false;
}

// What a tool of the acting rows asks of one of them.
bool ActingRowPasses(const CMyDialog& page, const ToolButtonDef& tool, const CRZTable& record)
{
    switch (tool.enable) {
    case ToolEnable::WhenActingField:
        return record.GetValue(tool.field) == tool.value;
    case ToolEnable::WhenActingFieldNot:
        return record.GetValue(tool.field) != tool.value;
    case ToolEnable::WhenActingState:
        return StateNamed(record, page.m_stateField, tool.value);
    case ToolEnable::WhenActingRule:
        return tool.rule != nullptr && tool.rule(&record);
    default:
        // WithActingRow: any acting row.
        return true;
    }
}

bool ToolEnabled(CMyDialog& page, const ToolButtonDef& tool)
{
    CControlItem* list = page.m_mainListName.IsEmpty() ? nullptr : page.FindItem(page.m_mainListName);
    const CRZTable* row = list != nullptr ? page.GetCurrentRecord(list) : nullptr;
    switch (tool.enable) {
    case ToolEnable::Always:
        return true;
    case ToolEnable::WithRow:
        return row != nullptr;
    case ToolEnable::WhenField:
        return row != nullptr && row->GetValue(tool.field) == tool.value;
    case ToolEnable::WhenActingField:
    case ToolEnable::WhenActingFieldNot:
    case ToolEnable::WhenActingState:
    case ToolEnable::WhenActingRule:
    case ToolEnable::WithActingRow: {
        bool passed = false;
        (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) {
            passed = passed || ActingRowPasses(page, tool, record);
        });
        return passed;
    }
    case ToolEnable::ByRule:
        return tool.rule != nullptr && tool.rule(row);
    case ToolEnable::WithGrid:
        return page.GetMainListControl() != nullptr;
    case ToolEnable::Never:
    case ToolEnable::ByBase:
        break;
    }
    return false;
}

bool ToolRightMissing(const ToolButtonDef& tool)
{
    return (tool.right != nullptr && !HasPermission(tool.right)) ||
           (tool.alsoRight != nullptr && !HasPermission(tool.alsoRight)) ||
           (tool.shownWhen != nullptr && !tool.shownWhen());
}

// A tool button's size as its row places it, padded where it asks and the row allows.
CSize ToolButtonSize(CMyDialog& page, const ToolButtonDef& tool, bool pad, int minHeight)
{
    int w = tool.minWidth;
    int h = 22;
    (void)page.MeasureButtonText("small_button", tool.sizedBy, w, h, nullptr);
    if (tool.padded && pad)
        w = CMyDialog::PadTextWidth(w);
    w = std::max(w, tool.minWidth);
    w += tool.extraWidth + (tool.fifthWider ? w / 5 : 0);
    if (tool.fixedWidth > 0)
        w = tool.fixedWidth;
    return CSize(w, std::max(h, minHeight));
}

int ToolAdvance(const ToolButtonDef& tool, int width, int spacing)
{
    return tool.fixedAdvance > 0 ? tool.fixedAdvance
                                 : width + (tool.spacingAfter != 0 ? tool.spacingAfter : spacing);
}

} // namespace

int ToolRowEnd(CMyDialog& page, int x, std::span<const ToolButtonDef> tools, int spacing)
{
    for (const ToolButtonDef& tool : tools) {
        if (!ToolRightMissing(tool))
            x += tool.gap +
                 ToolAdvance(tool, static_cast<int>(ToolButtonSize(page, tool, true, 0).cx), spacing);
        x += tool.roomAfter;
    }
    return x;
}

void LiftLayoutToolsAboveRow(CMyDialog& page, int left, int right, int top, int bottom)
{
    const auto isTool = [](const CControlItem& item) {
        return item.name == "adjust_ui" || item.name == "lock_adjust_ui";
    };
    std::vector<CString> covered;
    for (const CControlItem* tool : page.GetItems()) {
        const CRect& at = tool->name_rc;
        if (isTool(*tool) && at.top < bottom && at.bottom > top && at.left < right && at.right > left &&
            std::find(covered.begin(), covered.end(), tool->table_name) == covered.end())
            covered.push_back(tool->table_name);
    }
    for (const CString& list : covered) {
        int lifted = 0;
        bool found = false;
        for (const CControlItem* excel : page.GetItems())
            if (excel->alias == "export_excel" && excel->table_name == list) {
                lifted = excel->name_rc.top;
                found = true;
            }
        for (CControlItem* tool : page.GetItems()) {
            if (!isTool(*tool) || tool->table_name != list)
                continue;
            const CRect at = tool->name_rc;
            const int y = found ? lifted : at.top - at.Height() - 4;
            tool->name_rc = CRect(at.left, y, at.right, y + at.Height());
            if (tool->window != nullptr && tool->window->GetSafeHwnd() != nullptr)
                tool->window->MoveWindow(at.left, y, at.Width(), at.Height(), TRUE);
        }
    }
}

int PlaceToolButtons(CMyDialog& page, int x, int y, std::span<const ToolButtonDef> tools, int minHeight,
                     int spacing, int fitRight)
{
    const auto shown = [](const ToolButtonDef& tool) { return !ToolRightMissing(tool); };
    const auto sizeOf = [&page, minHeight](const ToolButtonDef& tool, bool pad) {
        return ToolButtonSize(page, tool, pad, minHeight);
    };
    const auto advance = [spacing](const ToolButtonDef& tool, int w) {
        return ToolAdvance(tool, w, spacing);
    };
    bool pad = true;
    if (fitRight > 0) {
        int right = x;
        for (int at = x; const ToolButtonDef& tool : tools) {
            if (shown(tool)) {
                at += tool.gap;
                const int w = sizeOf(tool, true).cx;
                right = at + w;
                at += advance(tool, w);
            }
            at += tool.roomAfter;
        }
        pad = right <= fitRight;
    }
    const int first = x;
    int rowRight = x;
    int rowBottom = y;
    for (const ToolButtonDef& tool : tools) {
        if (shown(tool)) {
            x += tool.gap;
            const CSize size = sizeOf(tool, pad);
            const int w = static_cast<int>(size.cx);
            const int h = static_cast<int>(size.cy);
            CControlItem* item = page.FindItemById(tool.id);
            if (item == nullptr)
                item = page.AddButtonItem(tool.style, tool.caption, tool.id, x, y, w, h);
            if (std::strcmp(tool.style, "small_button") != 0)
                item->name = tool.style;
            item->name_rc.SetRect(x, y, x + w, y + h);
            if (tool.rightAsValue && tool.right != nullptr)
                item->value = tool.right;
            if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
                item->window->MoveWindow(x, y, w, h, TRUE);
            page.MakeItemWindow(item);
            rowRight = std::max(rowRight, x + w);
            rowBottom = std::max(rowBottom, y + h);
            x += advance(tool, w);
        }
        x += tool.roomAfter;
    }
    // A long row on a narrow page keeps every command in sight: the layout tools give way.
    LiftLayoutToolsAboveRow(page, first, rowRight, y, rowBottom);
    return x;
}

bool ToolShown(const ToolButtonDef& tool)
{
    return !ToolRightMissing(tool);
}

bool ToolRefused(std::span<const ToolButtonDef> tools, int id)
{
    // A command may stand in several rows, one caption per business option: it is refused only
    // where none of them shows.
    bool listed = false;
    for (const ToolButtonDef& tool : tools)
        if (tool.id == id) {
            if (!ToolRightMissing(tool))
                return false;
            listed = true;
        }
    return listed;
}

void EnableToolButtons(CMyDialog& page, std::span<const ToolButtonDef> tools)
{
    for (const ToolButtonDef& tool : tools)
        if (tool.enable != ToolEnable::ByBase)
            page.EnableItemById(tool.id, ToolEnabled(page, tool) ? TRUE : FALSE);
}

bool TellWhyGreyedToolAt(CMyDialog& page, std::span<const ToolButtonDef> tools, POINT screen)
{
    for (const ToolButtonDef& tool : tools) {
        switch (tool.enable) {
        case ToolEnable::WithRow:
        case ToolEnable::WhenField:
        case ToolEnable::WhenActingField:
        case ToolEnable::WhenActingFieldNot:
        case ToolEnable::WhenActingState:
        case ToolEnable::WhenActingRule:
        case ToolEnable::WithActingRow:
            break;
        default:
            continue;
        }
        CControlItem* button = page.FindItemById(tool.id);
        CWnd* window = button != nullptr ? button->window : nullptr;
        if (window == nullptr || window->GetSafeHwnd() == nullptr || !window->IsWindowVisible() ||
            window->IsWindowEnabled())
            continue;
        CRect place;
        window->GetWindowRect(&place);
        if (!place.PtInRect(screen))
            continue;
        CControlItem* list = page.m_mainListName.IsEmpty() ? nullptr : page.FindItem(page.m_mainListName);
        int rows = 0;
        (void)ForEachActingRow(page, list, [&rows](const CRZTable&, bool) { ++rows; });
        CString text;
        if (rows == 0)
            text.Format("请选择需要%s的记录后再%s！", tool.caption, tool.caption);
        else
            text.Format("所选的记录都不能进行【%s】操作！", tool.caption);
        (void)page.ShowWarning(text);
        return true;
    }
    return false;
}

void CopyableColumns(CControlItem* list, std::span<const char* const> names)
{
    if (list == nullptr)
        return;
    for (const char* name : names)
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
}

void SetToolStates(CMyDialog& page, std::initializer_list<ToolState> states)
{
    for (const ToolState& state : states)
        if (page.FindItemById(state.id) != nullptr)
            page.EnableItemById(state.id, state.enabled ? TRUE : FALSE);
}

std::span<const char* const> ColumnsInPlaceOf(const char* const& column)
{
    static constexpr const char* kConsignorPlaces[] = {"consignor_province", "consignor_city",
                                                       "consignor_county"};
    static constexpr const char* kConsigneePlaces[] = {"consignee_province", "consignee_city",
                                                       "consignee_county"};
    const std::string_view name = column;
    if (name == "origin_station")
        return kConsignorPlaces;
    if (name == "dest_station")
        return kConsigneePlaces;
    return {&column, 1};
}

int QueryFieldCaptionWidth(const QueryFieldDef& field, int captionWidth)
{
    if (field.bareGap > 0)
        return field.bareGap;
    return (field.halfCaption ? captionWidth / 2 : captionWidth) - field.captionLess;
}

int QueryFieldValueWidth(const QueryFieldDef& field, int valueWidth, int captionWidth)
{
    int width = field.wide ? valueWidth + valueWidth / 2 : valueWidth;
    if (field.narrow)
        width = valueWidth / 2 + 16;
    if (field.captionMore)
        width = valueWidth + captionWidth;
    if (field.halfValue)
        width = valueWidth / 2;
    if (field.doubleValue)
        width = 2 * valueWidth;
    if (field.halfCaptionMore)
        width = valueWidth + captionWidth / 2;
    if (field.captionValue)
        width = captionWidth;
    return width + field.valueMore;
}

int ToolsTopAboveList(CMyDialog& page, const ListPageDef& def, int listTop)
{
    return listTop - def.toolRow.aboveList -
           std::max(static_cast<int>(CaptionRowButtonSize(page, false).cy), def.toolRow.height);
}

void TakeListPageNames(CMyDialog& page, const ListPageDef& def)
{
    page.m_tableName = def.table;
    page.m_mainListName = def.mainList;
    if (def.stateField != nullptr)
        page.m_stateField = def.stateField;
    for (const ApiPathDef& path : def.paths)
        page.m_apiPaths[path.slot] = path.path;
}

bool PaintRowByDef(const ListPageDef& def, CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    if (def.colors.rows.empty() && def.colors.cells.empty())
        return false;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return false;
    if (!def.colors.rows.empty()) {
        const CString state = def.stateField != nullptr ? record.GetValue(def.stateField) : CString();
        COLORREF text = kPaletteText;
        COLORREF background = 0;
        for (const RowColorDef& color : def.colors.rows)
            if (color.state == nullptr || state == color.state) {
                text = color.text;
                background = color.background;
            }
        grid.SetRowTextColor(rowId, text);
        grid.SetRowBkColor(rowId, background);
    }
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column == nullptr)
            continue;
        for (const CellColorDef& cell : def.colors.cells)
            if (column->Name() == cell.column) {
                grid.SetItemTextColor(rowId, index, kPaletteText);
                grid.SetItemBkColor(rowId, index, cell.background);
            }
    }
    return true;
}
