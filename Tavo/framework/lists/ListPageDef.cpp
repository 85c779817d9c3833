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

constexpr int kBarHeight = 32;
constexpr int kCaptionRow = 28;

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

// The x after the row of the tools the user may use from x, each with its room after.
int ToolRowEnd(CMyDialog& page, int x, std::span<const ToolButtonDef> tools, int spacing)
{
    for (const ToolButtonDef& tool : tools) {
        if (!ToolRightMissing(tool))
            x += tool.gap + ToolAdvance(tool, static_cast<int>(ToolButtonSize(page, tool, true, 0).cx), spacing);
        x += tool.roomAfter;
    }
    return x;
}

} // namespace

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
    const auto advance = [spacing](const ToolButtonDef& tool, int w) { return ToolAdvance(tool, w, spacing); };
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

namespace
{

// The measures of a layout: the query row, the list's caption row and the room between them.
struct ListPageForm {
    int barHeight;
    int listGap;
    int captionRow;
};

ListPageForm FormOf(const CRZMainClientSubDlg& page, const ListPageDef& def)
{
    if (def.band == nullptr) {
        const int barHeight = def.barUnderItemHeight > 0 ? page.m_queryItemHeight - def.barUnderItemHeight
                              : def.barHeight > 0        ? def.barHeight
                                                         : kBarHeight;
        return {barHeight, def.listGap, def.captionRow > 0 ? def.captionRow : kCaptionRow};
    }
    const int barHeight = def.band->barHeight > 0      ? def.band->barHeight
                          : page.m_queryItemHeight > 0 ? std::min(page.m_queryItemHeight, kBarHeight)
                                                       : kBarHeight;
    return {barHeight, def.band->listGap, def.band->bandHeight};
}

// A combo of entries of the page's own, chosen by code whatever lookup the layout gives the
// column: every pass, since the layout's column sets the item's kind and flags anew each time.
void KeepOwnEntries(CControlItem& item)
{
    item.db_type = "string";
    item.table_name.Empty();
    item.fmt = (item.fmt & ~(kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
}

void FillOwnEntries(CControlItem& item, void (*fill)(CControlItem* combo))
{
    KeepOwnEntries(item);
    item.RemoveAllChildren();
    fill(&item);
}

// 调整界面 and 锁定界面 from x on their row, kToolButtonGap apart; the x after them.
int MoveLayoutToolsTo(CMyDialog& page, const CControlItem& list, int x)
{
    for (const char* name : {"adjust_ui", "lock_adjust_ui"})
        if (CControlItem* tool = page.FindToolItem(name, list.name)) {
            const CRect at = tool->name_rc;
            tool->name_rc = CRect(x, at.top, x + at.Width(), at.bottom);
            x += at.Width() + kToolButtonGap;
        }
    return x;
}

// The time-kind drop-down at x; the x after it.
int PlaceTimeKinds(CMyDialog& page, CControlItem& bar, const ListPageDef& def, int x, int captionWidth, int height)
{
    CControlItem* kinds = bar.FindItemSz("time_type");
    if (kinds == nullptr) {
        kinds = bar.AddItem("time_type", "", def.timeKindChosen != nullptr ? def.timeKindChosen : def.timeKinds[0],
                            "string", "combo", 32);
        kinds->fmt |= kFmtCoded;
        for (const char* const* kind = def.timeKinds; kind[0] != nullptr && kind[1] != nullptr; kind += 2)
            (void)kinds->AddItem(kind[0], kind[1], kind[0], "string", "", 32);
    }
    int width = captionWidth + def.timeKindMore;
    if (def.timeKindEntryRoom > 0)
        for (const char* const* kind = def.timeKinds; kind[0] != nullptr && kind[1] != nullptr; kind += 2) {
            CSize measured;
            if (def.timeKindsInBarFont)
                measured = page.MeasureQueryBarText(kind[1], true);
            else
                page.MeasureText(kind[1], measured);
            width = std::max(width, static_cast<int>(measured.cx) + def.timeKindEntryRoom);
        }
    const int right = x + width;
    kinds->name_rc.SetRect(x, def.barTop, x, def.barTop + height);
    kinds->value_rc.SetRect(x, def.barTop, right, def.barTop + height);
    return right;
}

// The list's Excel buttons (and its layout tools too, when asked), as one group, moved right so
// that the first starts at left; those already right of it stay.
void MoveExcelButtonsPast(CMyDialog& page, const CControlItem& list, int left, bool layoutToolsToo = false)
{
    std::vector<CControlItem*> excel;
    int first = 0;
    for (CControlItem* item : page.GetItems()) {
        const bool isExcel =
            item->alias == "export_excel" || item->alias == "import_excel" || item->alias == "import_temp";
        const bool isLayoutTool = item->name == "adjust_ui" || item->name == "lock_adjust_ui";
        if (!(isExcel || (layoutToolsToo && isLayoutTool)) || item->table_name != list.name)
            continue;
        first = excel.empty() ? static_cast<int>(item->name_rc.left)
                              : std::min(first, static_cast<int>(item->name_rc.left));
        excel.push_back(item);
    }
    if (excel.empty() || first >= left)
        return;
    for (CControlItem* item : excel)
        item->name_rc.OffsetRect(left - first, 0);
}

// The usual widths as the page's own font measures them (pageFontWidths).
int PageFontCaptionWidth(CMyDialog& page, int least)
{
    CSize measured;
    page.MeasureText("对账日期从:", measured);
    return std::max(least, CMyDialog::PadTextWidth(static_cast<int>(measured.cx)) + 4);
}

// A date and 24 px in the page's own font, at least 100.
int PageFontDateWidth(CMyDialog& page)
{
    CSize measured;
    page.MeasureTextExact("2017-07-21", measured);
    return std::max(100, static_cast<int>(measured.cx) + 24);
}

int PageFontValueWidth(CMyDialog& page)
{
    // A larger font needs a wider box for the whole date.
    return page.FitDateWidth(PageFontDateWidth(page));
}

// The usual caption width as the write-off lists measure it (captionMeasuredOn).
int MeasuredCaptionWidth(CMyDialog& page, const char* text, int least)
{
    CSize measured;
    page.MeasureText(text, measured);
    return std::max(least, static_cast<int>(measured.cx) + 4);
}

void AddFixedQueryValues(CControlItem& bar, const ListPageDef& def)
{
    for (const FixedQueryDef& fixed : def.fixedQuery) {
        if (bar.FindItemSz(fixed.name) != nullptr)
            continue;
        CControlItem* item = bar.AddItem(fixed.name, "", "", "string", "", 0);
        item->value = fixed.value;
        item->fmt |= kFmtNotPrinted;
    }
}

} // namespace

std::span<const char* const> ColumnsInPlaceOf(const char* const& column)
{
    static constexpr const char* kConsignorPlaces[] = {"consignor_province", "consignor_city", "consignor_county"};
    static constexpr const char* kConsigneePlaces[] = {"consignee_province", "consignee_city", "consignee_county"};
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
    return listTop - def.toolsAboveList -
           std::max(static_cast<int>(CaptionRowButtonSize(page, false).cy), def.toolHeight);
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

namespace
{

// The def's main list from left at top to the page's edges, made the first time with its
// window, its rows' store and its columns' widths; aligned, its columns take the page's alignment
// rather than their layout's.
CControlItem* PlaceMainList(CRZMainClientSubDlg& page, const ListPageDef& def, int left, int top, bool aligned)
{
    CControlItem* list = page.FindItem(def.mainList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = def.mainList;
        list->table_name = def.listTable != nullptr ? CString(def.listTable) : page.m_tableName;
        list->ui_table = def.uiTable;
        list->displayname = def.caption;
        list->fmt |= def.listFlags;
        list->fmt2 |= def.listFlags2;
        if (def.ticks)
            list->fmt |= kFmtListCheckBoxes;
        if (def.ownColumns)
            list->fmt |= kFmtOwnColumns;
        if (def.paletteGridLines)
            list->grid_color = kPaletteGridLine;
        page.PlaceQueryItem(list, left, top);
        page.AddItem(list);
        page.MakeItemWindow(list);
        if (CMyListCtrl* grid = GridOfList(list))
            for (const ColumnWidthDef& width : def.columnWidths)
                if (const ColumnInfo* column = grid->FindColumnByName(width.column))
                    grid->SetColumnWidth(column->m_index, width.width);
        page.GetOrAddTableContainer(*list);
        if (aligned)
            page.AlignListColumns(list);
    }
    page.PlaceQueryItem(list, left, top);
    return list;
}

CControlItem* LayoutToolRowAndList(CRZMainClientSubDlg& page, const ListPageDef& def)
{
    const int left = def.listLeft;
    const int top = def.barTop;
    (void)PlaceToolButtons(page, left, top, def.tools, def.toolHeight,
                           def.toolSpacing > 0 ? def.toolSpacing : kToolButtonGap);
    int rowRight = left - def.toolsGap;
    int rowBottom = top;
    for (const ToolButtonDef& tool : def.tools)
        if (const CControlItem* button = ToolShown(tool) ? page.FindItemById(tool.id) : nullptr) {
            rowRight = std::max(rowRight, static_cast<int>(button->name_rc.right));
            rowBottom = std::max(rowBottom, static_cast<int>(button->name_rc.bottom));
        }
    const int listTop = top + FormOf(page, def).barHeight;
    CControlItem* list = PlaceMainList(page, def, left, listTop, false);
    const int captionLeft = rowRight + def.toolsGap;
    list->name_rc.SetRect(captionLeft, top, captionLeft + def.captionWidth, std::max(rowBottom, listTop - 8));
    return list;
}

} // namespace

CControlItem* LayoutListPage(CRZMainClientSubDlg& page, const ListPageDef& def)
{
    if (def.layout == ListLayout::ToolRowAndList)
        return LayoutToolRowAndList(page, def);
    const CaptionBandForm* band = def.band;
    const int left = def.listLeft;
    const int top = def.barTop;
    const ListPageForm form = FormOf(page, def);
    // The money pages are laid out for the size the frame gave them.
    if (band != nullptr)
        page.TakeClientSizeAsRequested();
    const bool measuredWidths = def.captionMeasuredOn != nullptr;
    const int captionWidth = measuredWidths ? MeasuredCaptionWidth(page, def.captionMeasuredOn, def.minCaption)
                             : def.pageFontWidths ? PageFontCaptionWidth(page, def.minCaption)
                                                  : page.FitLabelWidth(def.minCaption);
    const int valueWidth = measuredWidths        ? PageFontDateWidth(page)
                           : def.pageFontWidths ? PageFontValueWidth(page)
                                                : page.FitDateWidth(100);
    // A page whose columns come later (with a choice of its own) has no layout to take fields from.
    const char* fieldsTable = def.queryUITable != nullptr ? def.queryUITable : def.uiTable;
    const UITableDef* table = fieldsTable != nullptr ? theTableContainer.FindUITable(fieldsTable) : nullptr;
    int pageWidth = page.m_requestedWidth;
    if (pageWidth <= 0 && page.GetSafeHwnd() != nullptr) {
        CRect client;
        page.GetClientRect(&client);
        pageWidth = client.Width();
    }
    const bool narrowPage = pageWidth > 0 && pageWidth < kNarrowPageWidth;

    CControlItem* bar = ListQueryBar(page);
    const bool firstPass = bar->GetChildCount() == 0;
    // The money pages' bar is the table that owns its fields.
    if (band != nullptr)
        bar->type = "table";
    if (firstPass)
        AddFixedQueryValues(*bar, def);
    // The row from the left; compact, each caption takes only its own text's room and the boxes
    // other than the dates are `shrink` narrower (a row fitted to the page lays it so).
    bool placed = false;
    // The top of the row the fields have reached.
    int rowTop = top;
    const auto placeRow = [&](bool compact, int shrink) {
        rowTop = top;
        const auto ownCaption = [&page](const CString& caption) {
            return static_cast<int>(page.MeasureQueryBarText(caption, true).cx) + 4;
        };
        int x = left + def.barIndent;
        if (def.timeKinds != nullptr) {
            x = PlaceTimeKinds(page, *bar, def, x, captionWidth, form.barHeight);
            x += page.AddDateRange(bar, "", 0, valueWidth, x, top, form.barHeight, false);
        } else if (def.dateCaption != nullptr && measuredWidths) {
            x += page.AddDateRange(bar, def.dateCaption, std::max(captionWidth, ownCaption(def.dateCaption)),
                                   page.FitDateWidth(valueWidth), left, top, form.barHeight, false);
        } else if (def.dateCaption != nullptr)
            x += page.AddDateRange(bar, def.dateCaption, captionWidth, valueWidth, x, top, form.barHeight, false);
        if (def.timeKinds != nullptr || def.dateCaption != nullptr)
            x += def.dateRoomAfter;
        if (def.projectCombo)
            x = page.AddProjectCombo(bar, x, top, form.barHeight);
        if (firstPass && !placed && def.framedBar)
            for (CControlItem* item : bar->GetChildren())
                item->fmt |= kFmtFramed;
        const auto placeBranch = [&](int at) {
            if (!def.departmentCombo || (def.noBranchInCentre && page.m_dcMode != 0))
                return at;
            const int departmentCaption =
                compact ? ownCaption("网点:")
                        : (def.departmentHalfCaption ? captionWidth / 2 : captionWidth) - def.departmentCaptionLess;
            const BOOL allEntry = def.departmentAllEntry ? TRUE : FALSE;
            CControlItem* department = page.AddDepartmentCombo(
                at, rowTop, departmentCaption,
                compact ? std::max(60, valueWidth - shrink) : valueWidth + def.departmentValueMore,
                form.barHeight, allEntry, def.departmentAll ? TRUE : FALSE);
            return department != nullptr ? static_cast<int>(department->value_rc.right) : at;
        };
        std::vector<CControlItem*> afterBranch;
        for (const QueryFieldDef& field : def.queryFields) {
            if (field.notForCustomers && DialogEnvironment().GetUserType() == "custom")
                continue;
            if (field.nextRow && def.queryRowPitch > 0) {
                x = left + def.barIndent;
                rowTop += def.queryRowPitch;
            }
            if (field.box != nullptr) {
                const int caption = std::max(QueryFieldCaptionWidth(field, captionWidth),
                                             field.caption != nullptr ? ownCaption(field.caption) : 0);
                if (const CControlItem* box = field.box(page, x, rowTop, caption,
                                                        QueryFieldValueWidth(field, valueWidth, captionWidth),
                                                        form.barHeight))
                    x = box->value_rc.right;
                continue;
            }
            CControlItem* item = bar->FindItemSz(field.name);
            const bool made = item == nullptr;
            if (made) {
                item = new CControlItem;
                item->name = field.name;
                if (field.defaultValue != nullptr) {
                    item->default_value = field.defaultValue;
                    item->value = field.defaultValue;
                }
            }
            int width = QueryFieldValueWidth(field, valueWidth, captionWidth);
            int caption = QueryFieldCaptionWidth(field, captionWidth);
            if (field.captionFitsText && field.caption != nullptr)
                caption =
                    std::max(caption, static_cast<int>(page.MeasureQueryBarText(field.caption, true).cx) +
                                          field.captionTextRoom);
            if (compact) {
                width = std::max(60, width - shrink);
                const CControlItem* column = table != nullptr ? table->FindColumn(field.name) : nullptr;
                if (field.caption != nullptr)
                    caption = ownCaption(field.caption);
                else if (column != nullptr)
                    caption = ownCaption(column->displayname + ":");
            }
            const int next = x + caption + width;
            // The money pages take the layout's column once; the others every pass, which sets
            // the item's flags anew each time.
            if (field.ownField) {
                item->type = field.kind;
                item->db_type = field.dbType != nullptr ? field.dbType : "string";
            } else if (made || band == nullptr) {
                (void)ApplyQueryColumn(page, *item, !made, table, field.kind, x, rowTop, caption, width,
                                       form.barHeight);
            }
            if (field.length > 0) {
                item->db_type = field.dbType != nullptr ? field.dbType : "string";
                item->length = field.length;
            }
            if (def.framedBar && made)
                item->fmt |= kFmtFramed;
            item->name_rc.SetRect(x, rowTop, x + caption, rowTop + form.barHeight);
            item->value_rc.SetRect(x + caption, rowTop, next, rowTop + form.barHeight);
            if (field.caption != nullptr)
                item->displayname = field.caption;
            if (def.rightCaptions || field.rightCaption || (band != nullptr && band->rightCaptions))
                item->namealign = kAlignRight;
            if ((band != nullptr && band->faceFields) || (field.onFace && made))
                ItemFaceColor(*item) = kPaletteFace;
            // Every pass: the layout's column sets the item's flags anew each time.
            const bool ownOptions = field.options != nullptr && !field.optionsWhenNone;
            if (field.pickOnly || field.constantType != nullptr || ownOptions)
                item->fmt |= kFmtReadOnly | kFmtCoded;
            if (field.emptyEntry)
                item->fmt |= kFmtComboEmptyEntry | kFmtCoded;
            if (field.readOnly)
                item->fmt |= kFmtReadOnly;
            if (field.framed)
                item->fmt |= kFmtFramed;
            item->fmt |= field.flags;
            item->fmt2 |= field.flags2;
            if (field.columnList != nullptr) {
                if (made)
                    item->default_value = field.columnList;
                item->fmt |= kFmtColumnList;
            }
            const char* constants = field.constantType != nullptr ? field.constantType : field.constantLookup;
            if (constants != nullptr)
                SetConstantLookup(item, constants, 0);
            if (field.lookupKey != nullptr)
                item->table_code_item_name = field.lookupKey;
            if (field.lookupShown != nullptr)
                item->table_descr_item_name = field.lookupShown;
            if (ownOptions) {
                item->table_name.Empty();
                // The entries' codes go as they are: 全部's empty code read as a flag would be "0".
                item->db_type = field.dbType != nullptr ? field.dbType : "string";
            }
            if (field.fill != nullptr && made)
                FillOwnEntries(*item, field.fill);
            else if (field.fill != nullptr)
                KeepOwnEntries(*item);
            if (field.selectFirst)
                item->fmt |= kFmtComboSelectFirst;
            if (field.options != nullptr && made && (ownOptions || item->GetChildCount() == 0)) {
                for (const char* const* option = field.options; option[0] != nullptr && option[1] != nullptr;
                     option += 2)
                    (void)item->AddItem(option[0], option[1], option[0], nullptr, nullptr, 0);
            }
            if (field.lookup != nullptr)
                item->table_name = field.lookup;
            if (made && !bar->AddChild(item)) {
                delete item;
                continue;
            }
            if (field.afterBranch) {
                afterBranch.push_back(item);
                continue;
            }
            x = next + (compact ? 0 : narrowPage ? field.narrowRoomAfter : field.roomAfter);
        }
        // The bar's own fields take its style and windows once; the branch combo keeps its own.
        if (firstPass && !placed) {
            if (def.heardBar)
                page.AdoptChildren(bar);
            if (!def.plainBar)
                page.StyleFormItems(bar);
        }
        // The fields after the branch combo are placed before the bar's windows are made, so that
        // the first layout makes each box where it shows.
        if (!afterBranch.empty()) {
            x = placeBranch(x);
            for (CControlItem* item : afterBranch) {
                const int shift = x - static_cast<int>(item->name_rc.left);
                item->name_rc.OffsetRect(shift, 0);
                item->value_rc.OffsetRect(shift, 0);
                x = item->value_rc.right;
            }
        }
        if (!placed && !def.barWindowsLast)
            page.MakeItemWindow(bar);
        // The time kinds show their caption from the start, not only once dropped.
        if (firstPass && !placed && def.timeKinds != nullptr)
            if (CControlItem* kinds = bar->FindItemSz("time_type"))
                item_windows::FillComboFromLookup(*kinds);
        if (firstPass && !placed)
            for (const QueryFieldDef& field : def.queryFields) {
                CControlItem* item = bar->FindItemSz(field.name);
                if (item == nullptr)
                    continue;
                if ((field.options != nullptr && !field.optionsWhenNone) || field.pickOnly ||
                    field.constantType != nullptr || field.fill != nullptr)
                    item_windows::FillComboFromLookup(*item);
                if (field.lookupTable)
                    page.GetOrAddTableContainer(*item);
                if (field.entriesOnce != nullptr)
                    field.entriesOnce(item);
            }
        placed = true;
        if (afterBranch.empty())
            x = placeBranch(x);
        if (def.warehouseCombo)
            x = page.AddWarehouseCombo(x, top, compact ? ownCaption("仓库:") : captionWidth / 2,
                                       compact ? std::max(60, valueWidth - shrink) : valueWidth, form.barHeight,
                                       FALSE);
        return x;
    };
    FittedQueryRow row;
    if (def.fitQueryRow) {
        const int boxes = static_cast<int>(def.queryFields.size()) + (def.departmentCombo ? 1 : 0) +
                          (def.warehouseCombo ? 1 : 0);
        row = FitQueryRow(page, boxes, top, form.barHeight, placeRow, 0, true);
    } else {
        row.end = placeRow(false, 0);
        page.AddQueryButtons(row.end + def.queryButtonsGap, rowTop, form.barHeight);
    }
    const int x = row.end;
    // The rows after the first move the list down as a wrapped row does.
    row.drop += rowTop - top;
    int listTop = top + row.drop + form.barHeight + form.listGap + form.captionRow;
    if (def.listTopFollowsFont) {
        CSize line;
        page.MeasureTextExact("对账日期从:", line);
        const int lineHeight = static_cast<int>(line.cy) + 4;
        listTop = top + row.drop + std::max(form.barHeight + form.listGap, lineHeight) +
                  std::max(form.captionRow, lineHeight);
    }

    CControlItem* list = PlaceMainList(page, def, left, listTop, true);
    const int captionTop = listTop - form.captionRow;
    if (def.captionless) {
        list->name_rc.SetRect(0, 0, 0, 0);
    } else if (band != nullptr) {
        list->name_rc.SetRect(left, captionTop, left + def.captionBand, listTop);
    } else if (def.captionUnshown) {
        list->name_rc.SetRect(left, captionTop, left, listTop);
    } else if (def.captionWidth > 0) {
        list->name_rc.SetRect(left, captionTop, left + def.captionWidth, listTop);
    } else {
        CSize captionSize;
        page.MeasureText(def.caption, captionSize);
        list->name_rc.SetRect(left, captionTop,
                              left + static_cast<int>(captionSize.cx) + def.captionTextRoom, listTop);
    }
    // The button row starts right of the caption, on the caption row.
    const int toolsStart = (def.captionless ? list->value_rc.left : list->name_rc.right) + def.toolsGap;
    // A row too long for one line takes a second one under the caption's; the list moves down.
    const auto secondLine = std::find_if(def.tools.begin(), def.tools.end(), [&def](const ToolButtonDef& tool) {
        return def.secondToolLineFrom != 0 && tool.id == def.secondToolLineFrom;
    });
    const bool twoToolLines =
        secondLine != def.tools.end() && pageWidth > 0 &&
        ToolRowEnd(page, toolsStart, def.tools, kToolButtonGap) > pageWidth - def.secondToolLineRoom;
    if (twoToolLines) {
        listTop += form.captionRow;
        page.PlaceQueryItem(list, left, listTop);
        if (def.captionless)
            list->name_rc.SetRect(0, 0, 0, 0);
    }
    if (def.layoutTools)
        page.AddLayoutButtons(list, true);
    const int excelKind = def.importRight != nullptr && def.excelKind == 3 && !HasPermission(def.importRight)
                              ? 1
                              : def.excelKind;
    if (excelKind != 0)
        page.AddExcelButtons(list, excelKind, def.excelOnCaptionRow ? listTop - def.excelLift : captionTop,
                             def.excelAtListRight ? static_cast<int>(list->value_rc.right) : 0,
                             kCmdExportWorkbook, kCmdExportWorkbook,
                             excelKind == 1 ? 0 : kCmdImportWorkbook, page.GetSafeHwnd() != nullptr);
    int toolsX = toolsStart;
    int toolsTop = captionTop + def.toolsDrop;
    if (band != nullptr || def.centredTools) {
        const int toolHeight = std::max(static_cast<int>(CaptionRowButtonSize(page, false).cy),
                                        band != nullptr ? band->toolHeight : def.toolHeight);
        toolsTop = captionTop + (form.captionRow - toolHeight) / 2;
    }
    if (def.toolsAboveList > 0)
        toolsTop = ToolsTopAboveList(page, def, listTop);
    if (def.showSelectedCheck && def.checkAfterTools == 0) {
        toolsX = page.AddShowSelectedOnlyCheck(def.checkAfterCaption ? toolsX : x,
                                               def.checkAtToolsTop ? toolsTop : captionTop + 2) +
                 def.checkRoomAfter;
        page.MakeItemWindow(page.FindItem("show_select_only"));
    }
    if (def.layoutToolsFirst)
        toolsX = MoveLayoutToolsTo(page, *list, toolsX);
    if (CMyListCtrl* grid = page.GetMainListControl(); grid != nullptr && def.uneditableGrid)
        grid->SetEditable(false);
    int toolsEnd = toolsX;
    if (!def.tools.empty() && !def.ownToolRow) {
        std::span<const ToolButtonDef> tools = def.tools;
        std::vector<ToolButtonDef> widened;
        if (def.firstToolFifthWider) {
            widened.assign(def.tools.begin(), def.tools.end());
            if (const auto first = std::find_if(widened.begin(), widened.end(), ToolShown); first != widened.end())
                first->fifthWider = true;
            tools = widened;
        }
        const int minHeight = band != nullptr ? band->toolHeight : def.toolHeight;
        int spacing = def.toolSpacing > 0 ? def.toolSpacing : kToolButtonGap;
        if (def.eighthToolSpacing)
            spacing = std::max(4, static_cast<int>(CaptionRowButtonSize(page, false).cx) / 8);
        const int fitRight = def.toolsFitList ? static_cast<int>(list->value_rc.right) : 0;
        const auto split = static_cast<size_t>(twoToolLines ? secondLine - def.tools.begin() : tools.size());
        toolsEnd = PlaceToolButtons(page, toolsX, toolsTop, tools.first(split), minHeight, spacing, fitRight);
        if (twoToolLines)
            toolsEnd = std::max(toolsEnd, PlaceToolButtons(page, toolsStart, toolsTop + form.captionRow,
                                                           tools.subspan(split), minHeight, spacing, fitRight));
    }
    if (def.showSelectedCheck && def.checkAfterTools > 0) {
        (void)page.AddShowSelectedOnlyCheck(toolsEnd + def.checkAfterTools,
                                            def.checkAtToolsTop ? toolsTop : captionTop + 2);
        page.MakeItemWindow(page.FindItem("show_select_only"));
    }
    if (def.excelClearOfTools)
        KeepExcelButtonsClearOfTheRow(page, *list, toolsEnd + 8);
    if (def.excelAfterTools || def.captionToolsAfterTools)
        MoveExcelButtonsPast(page, *list, toolsEnd + 8, def.captionToolsAfterTools);
    if (def.barWindowsLast)
        page.MakeItemWindow(bar);
    return list;
}

bool PaintRowByDef(const ListPageDef& def, CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    if (def.rowColors.empty() && def.cellColors.empty())
        return false;
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return false;
    if (!def.rowColors.empty()) {
        const CString state = def.stateField != nullptr ? record.GetValue(def.stateField) : CString();
        COLORREF text = kPaletteText;
        COLORREF background = 0;
        for (const RowColorDef& color : def.rowColors)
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
        for (const CellColorDef& cell : def.cellColors)
            if (column->Name() == cell.column) {
                grid.SetItemTextColor(rowId, index, kPaletteText);
                grid.SetItemBkColor(rowId, index, cell.background);
            }
    }
    return true;
}
