// LayoutListPage: the query row, the list under its caption row, the tool buttons and the Excel
// buttons, each placed by a short routine from the page's measured plan.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/CaptionRowLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace
{

constexpr int kBarHeight = 32;
constexpr int kCaptionRow = 28;

bool IsExcelButtonOf(const CControlItem& item, const CControlItem& list)
{
    return (item.alias == "export_excel" || item.alias == "import_excel" || item.alias == "import_temp") &&
           item.table_name == list.name;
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

// The page's width as asked for, or as it stands; 0 before it has either.
int PageWidth(CMyDialog& page)
{
    if (page.m_requestedWidth > 0 || page.GetSafeHwnd() == nullptr)
        return page.m_requestedWidth;
    CRect client;
    page.GetClientRect(&client);
    return client.Width();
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

// The query bar form's measures: the row's place and height, the usual widths.
void MeasureQueryBar(CRZMainClientSubDlg& page, const ListPageDef& def, ListLayoutPlan& plan)
{
    const QueryBarForm& bar = def.bar;
    plan.left = bar.left;
    plan.top = bar.top;
    plan.barLeft = bar.left;
    if (def.band == nullptr)
        plan.rowHeight = bar.rowHeight > 0 ? bar.rowHeight : kBarHeight;
    else
        plan.rowHeight = def.band->barHeight > 0      ? def.band->barHeight
                         : page.m_queryItemHeight > 0 ? std::min(page.m_queryItemHeight, kBarHeight)
                                                      : kBarHeight;
    const bool measured = bar.captionMeasuredOn != nullptr;
    plan.captionWidth = measured ? MeasuredCaptionWidth(page, bar.captionMeasuredOn, bar.captionWidth)
                        : bar.pageFontWidths ? PageFontCaptionWidth(page, bar.captionWidth)
                                             : page.FitLabelWidth(bar.captionWidth);
    plan.valueWidth = measured             ? PageFontDateWidth(page)
                      : bar.pageFontWidths ? PageFontValueWidth(page)
                                           : page.FitDateWidth(100);
    plan.branchValueWidth = plan.valueWidth;
    if (def.timeKinds != nullptr)
        plan.timeKindWidth = QueryChoicesWidth(page, def.timeKinds, plan.captionWidth + bar.timeKindMore,
                                               bar.timeKindEntryRoom);
}

// The caption row's and the tool row's measures, or the caption band's.
void MeasureCaptionRow(CRZMainClientSubDlg& page, const ListPageDef& def, ListLayoutPlan& plan)
{
    const CaptionRowForm& row = def.captionRow;
    const CaptionBandForm* band = def.band;
    plan.listGap = band != nullptr ? band->listGap : row.listGap;
    plan.captionRowHeight = band != nullptr ? band->bandHeight : row.height > 0 ? row.height : kCaptionRow;
    if (band != nullptr) {
        plan.listCaptionWidth = row.bandWidth;
    } else if (row.width > 0) {
        plan.listCaptionWidth = row.width;
    } else if (!row.captionless) {
        CSize captionSize;
        page.MeasureText(def.caption, captionSize);
        plan.listCaptionWidth = static_cast<int>(captionSize.cx) + row.textRoom;
    }
    plan.tools = def.tools;
    plan.toolHeight = band != nullptr ? band->toolHeight : def.toolRow.height;
    plan.toolSpacing = def.toolRow.spacing > 0 ? def.toolRow.spacing : kToolButtonGap;
}

// The def's main list from left at top to the page's edges, made the first time with its
// window, its rows' store and its columns' widths; aligned, its columns take the page's alignment
// rather than their layout's.
CControlItem* PlaceMainList(CRZMainClientSubDlg& page, const ListPageDef& def, int left, int top,
                            bool aligned)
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
        if (def.ticks)
            list->fmt |= kFmtListCheckBoxes;
        if (def.ownColumns)
            list->fmt |= kFmtOwnColumns;
        if (def.paletteGridLines)
            list->grid_color = kPaletteGridLine;
        page.MarkMainList(*list);
        page.PlaceQueryItem(list, left, top);
        page.AddItem(list);
        page.MakeItemWindow(list);
        if (CMyListCtrl* grid = GridOfList(list))
            for (const ColumnWidthDef& width : def.columnRules.widths)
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
    const int left = def.bar.left;
    const int top = def.bar.top;
    (void)PlaceToolButtons(page, left, top, def.tools, def.toolRow.height,
                           def.toolRow.spacing > 0 ? def.toolRow.spacing : kToolButtonGap);
    int rowRight = left - def.toolRow.gap;
    int rowBottom = top;
    for (const ToolButtonDef& tool : def.tools)
        if (const CControlItem* button = ToolShown(tool) ? page.FindItemById(tool.id) : nullptr) {
            rowRight = std::max(rowRight, static_cast<int>(button->name_rc.right));
            rowBottom = std::max(rowBottom, static_cast<int>(button->name_rc.bottom));
        }
    const int listTop = top + (def.bar.rowHeight > 0 ? def.bar.rowHeight : kBarHeight);
    CControlItem* list = PlaceMainList(page, def, left, listTop, false);
    const int captionLeft = rowRight + def.toolRow.gap;
    list->name_rc.SetRect(captionLeft, top, captionLeft + def.captionRow.width,
                          std::max(rowBottom, listTop - 8));
    return list;
}

// The query row of a def's fields, laid by the plan; Place(compact, shrink) lays it as
// FitQueryRow asks: compact, each caption takes only its own text's room and the boxes other
// than the dates are shrink narrower.
class QueryRowLayout
{
  public:
    QueryRowLayout(CRZMainClientSubDlg& page, const ListPageDef& def, const ListLayoutPlan& plan)
        : m_page(page), m_def(def), m_plan(plan), m_bar(ListQueryBar(page)), m_rowTop(plan.top)
    {
        // A page whose columns come later (with a choice of its own) has no layout to take fields from.
        const char* fieldsTable = def.queryUITable != nullptr ? def.queryUITable : def.uiTable;
        m_table = fieldsTable != nullptr ? theTableContainer.FindUITable(fieldsTable) : nullptr;
        const int pageWidth = PageWidth(page);
        m_narrowPage = pageWidth > 0 && pageWidth < kNarrowPageWidth;
        m_firstPass = m_bar->GetChildCount() == 0;
        // The money pages' bar is the table that owns its fields.
        if (def.band != nullptr)
            m_bar->type = "table";
        if (m_firstPass)
            AddFixedQueryValues(*m_bar, def);
    }

    // Places the row's boxes; the x after the last.
    int Place(bool compact, int shrink);
    // The top of the row the fields have reached.
    [[nodiscard]] int RowTop() const { return m_rowTop; }
    [[nodiscard]] CControlItem& Bar() const { return *m_bar; }

  private:
    [[nodiscard]] int OwnCaption(const CString& caption) const
    {
        return static_cast<int>(m_page.MeasureQueryBarText(caption, true).cx) + 4;
    }
    [[nodiscard]] bool FirstLaying() const { return m_firstPass && !m_placed; }
    int PlaceDates(int x);
    int PlaceBranch(int at, bool compact, int shrink);
    int PlaceTimeKinds(int x);
    int PlaceField(const QueryFieldDef& field, int x, bool compact, int shrink);
    int PlaceSessionBox(const QueryFieldDef& field, int x);
    [[nodiscard]] std::pair<int, int> FieldWidths(const QueryFieldDef& field, bool compact, int shrink) const;
    [[nodiscard]] int EntriesWidth(const QueryFieldDef& field) const;
    void ApplyFieldLook(CControlItem& item, const QueryFieldDef& field, bool made) const;
    int PlaceAfterBranch(int x, bool compact, int shrink);
    void MakeBarWindows();

    CRZMainClientSubDlg& m_page;
    const ListPageDef& m_def;
    const ListLayoutPlan& m_plan;
    CControlItem* m_bar;
    const UITableDef* m_table = nullptr;
    bool m_narrowPage = false;
    bool m_firstPass = false;
    bool m_placed = false;
    int m_rowTop;
    std::vector<CControlItem*> m_afterBranch;
};

int QueryRowLayout::PlaceTimeKinds(int x)
{
    CControlItem* kinds = m_bar->FindItemSz("time_type");
    if (kinds == nullptr) {
        const char* chosen = m_plan.timeKindChosen != nullptr ? m_plan.timeKindChosen : m_def.timeKinds[0];
        kinds = m_bar->AddItem("time_type", "", chosen, "string", "combo", 32);
        kinds->fmt |= kFmtCoded;
        for (const char* const* kind = m_def.timeKinds; kind[0] != nullptr && kind[1] != nullptr; kind += 2)
            (void)kinds->AddItem(kind[0], kind[1], kind[0], "string", "", 32);
    }
    const int top = m_plan.top;
    const int right = x + m_plan.timeKindWidth;
    kinds->name_rc.SetRect(x, top, x, top + m_plan.rowHeight);
    kinds->value_rc.SetRect(x, top, right, top + m_plan.rowHeight);
    return right;
}

// The time kinds or the date range, and the project combo after them.
int QueryRowLayout::PlaceDates(int x)
{
    const ListLayoutPlan& plan = m_plan;
    const char* caption = m_def.dateCaption;
    if (m_def.timeKinds != nullptr) {
        x = PlaceTimeKinds(x);
        x += m_page.AddDateRange(m_bar, "", 0, plan.valueWidth, x, plan.top, plan.rowHeight, false);
    } else if (caption != nullptr && m_def.bar.captionMeasuredOn != nullptr) {
        x += m_page.AddDateRange(m_bar, caption, std::max(plan.captionWidth, OwnCaption(caption)),
                                 m_page.FitDateWidth(plan.valueWidth), plan.left, plan.top, plan.rowHeight,
                                 false);
    } else if (caption != nullptr) {
        x += m_page.AddDateRange(m_bar, caption, plan.captionWidth, plan.valueWidth, x, plan.top,
                                 plan.rowHeight, false);
    }
    if (m_def.timeKinds != nullptr || caption != nullptr)
        x += plan.dateRoomAfter;
    if (m_def.combos.project)
        x = m_page.AddProjectCombo(m_bar, x, plan.top, plan.rowHeight);
    return x;
}

int QueryRowLayout::PlaceBranch(int at, bool compact, int shrink)
{
    const QueryCombosDef& combos = m_def.combos;
    if (!combos.branch || (combos.noBranchInCentre && m_page.m_dcMode != 0))
        return at;
    const int usual = m_def.bar.branchHalfCaption ? m_plan.captionWidth / 2 : m_plan.captionWidth;
    const int caption = compact ? OwnCaption("网点:") : usual - m_def.bar.branchCaptionLess;
    const int value = compact ? std::max(60, m_plan.valueWidth - shrink) : m_plan.branchValueWidth;
    CControlItem* department =
        m_page.AddDepartmentCombo(at, m_rowTop, caption, value, m_plan.rowHeight,
                                  combos.allBranchesEntry ? TRUE : FALSE, combos.everyBranch ? TRUE : FALSE);
    return department != nullptr ? static_cast<int>(department->value_rc.right) : at;
}

// A box of the session's the page makes at the field's place (the branch or the station combo).
int QueryRowLayout::PlaceSessionBox(const QueryFieldDef& field, int x)
{
    const int caption = std::max(QueryFieldCaptionWidth(field, m_plan.captionWidth),
                                 field.caption != nullptr ? OwnCaption(field.caption) : 0);
    const int value = QueryFieldValueWidth(field, m_plan.valueWidth, m_plan.captionWidth);
    if (const CControlItem* box = field.box(m_page, x, m_rowTop, caption, value, m_plan.rowHeight))
        return box->value_rc.right;
    return x;
}

// The narrowest box that shows each entry the field's fill or its options give whole, in the
// bar's font; 0 for a field of neither.
int QueryRowLayout::EntriesWidth(const QueryFieldDef& field) const
{
    if (field.fill == nullptr)
        return field.options != nullptr ? QueryChoicesWidth(m_page, field.options, 0) : 0;
    CControlItem entries;
    field.fill(&entries);
    int widest = 0;
    for (const CControlItem* entry : entries.GetChildren())
        widest = std::max(widest, m_page.QueryComboWidth(entry->displayname));
    return widest;
}

// The field's caption and value widths; a combo of entries the page fills never narrower than
// they need, however the row is fitted.
std::pair<int, int> QueryRowLayout::FieldWidths(const QueryFieldDef& field, bool compact, int shrink) const
{
    const int entries = EntriesWidth(field);
    int width = std::max(entries, QueryFieldValueWidth(field, m_plan.valueWidth, m_plan.captionWidth));
    int caption = QueryFieldCaptionWidth(field, m_plan.captionWidth);
    const CControlItem* column = m_table != nullptr ? m_table->FindColumn(field.name) : nullptr;
    const CString shown = field.caption != nullptr ? CString(field.caption)
                          : column != nullptr      ? column->displayname + ":"
                                                   : "";
    if (field.captionFitsText && field.caption != nullptr)
        caption = std::max(caption, static_cast<int>(m_page.MeasureQueryBarText(field.caption, true).cx) +
                                        field.captionTextRoom);
    // However narrow its row's units, a caption shown beside its box keeps its whole text.
    if (caption > 0 && field.bareGap == 0 && !shown.IsEmpty())
        caption = std::max(caption, static_cast<int>(m_page.MeasureQueryBarText(shown, true).cx));
    if (compact) {
        width = std::max({60, entries, width - shrink});
        if (!shown.IsEmpty())
            caption = OwnCaption(shown);
    }
    return {caption, width};
}

// The field's alignment, colour, flags, look-up and entries; every pass, since the layout's
// column sets the item's flags anew each time.
void QueryRowLayout::ApplyFieldLook(CControlItem& item, const QueryFieldDef& field, bool made) const
{
    const CaptionBandForm* band = m_def.band;
    if (m_def.bar.rightCaptions || field.rightCaption || (band != nullptr && band->rightCaptions))
        item.namealign = kAlignRight;
    if ((band != nullptr && band->faceFields) || (field.onFace && made))
        ItemFaceColor(item) = kPaletteFace;
    const bool ownOptions = field.options != nullptr && !field.optionsWhenNone;
    if (field.pickOnly || field.constantType != nullptr || ownOptions)
        item.fmt |= kFmtReadOnly | kFmtCoded;
    if (field.emptyEntry)
        item.fmt |= kFmtComboEmptyEntry | kFmtCoded;
    if (field.readOnly)
        item.fmt |= kFmtReadOnly;
    if (field.framed)
        item.fmt |= kFmtFramed;
    item.fmt |= field.flags;
    item.fmt2 |= field.flags2;
    if (field.columnList != nullptr) {
        if (made)
            item.default_value = field.columnList;
        item.fmt |= kFmtColumnList;
    }
    const char* constants = field.constantType != nullptr ? field.constantType : field.constantLookup;
    if (constants != nullptr)
        SetConstantLookup(&item, constants, 0);
    if (field.lookupKey != nullptr)
        item.table_code_item_name = field.lookupKey;
    if (field.lookupShown != nullptr)
        item.table_descr_item_name = field.lookupShown;
    if (ownOptions) {
        item.table_name.Empty();
        // The entries' codes go as they are: 全部's empty code read as a flag would be "0".
        item.db_type = field.dbType != nullptr ? field.dbType : "string";
    }
    if (field.fill != nullptr && made)
        FillOwnEntries(item, field.fill);
    else if (field.fill != nullptr)
        KeepOwnEntries(item);
    if (field.selectFirst)
        item.fmt |= kFmtComboSelectFirst;
    if (field.options != nullptr && made && (ownOptions || item.GetChildCount() == 0))
        for (const char* const* option = field.options; option[0] != nullptr && option[1] != nullptr;
             option += 2)
            (void)item.AddItem(option[0], option[1], option[0], nullptr, nullptr, 0);
    if (field.lookup != nullptr)
        item.table_name = field.lookup;
}

// One field at x; the x after it, or x where the field waits for the branch combo or is dropped.
int QueryRowLayout::PlaceField(const QueryFieldDef& field, int x, bool compact, int shrink)
{
    if (field.box != nullptr)
        return PlaceSessionBox(field, x);
    CControlItem* item = m_bar->FindItemSz(field.name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = field.name;
        if (field.defaultValue != nullptr) {
            item->default_value = field.defaultValue;
            item->value = field.defaultValue;
        }
    }
    const auto [caption, width] = FieldWidths(field, compact, shrink);
    const int next = x + caption + width;
    const int height = m_plan.rowHeight;
    // The money pages take the layout's column once; the others every pass, which sets the
    // item's flags anew each time.
    if (field.ownField) {
        item->type = field.kind;
        item->db_type = field.dbType != nullptr ? field.dbType : "string";
    } else if (made || m_def.band == nullptr) {
        (void)ApplyQueryColumn(m_page, *item, !made, m_table, field.kind, x, m_rowTop, caption, width,
                               height);
    }
    if (field.length > 0) {
        item->db_type = field.dbType != nullptr ? field.dbType : "string";
        item->length = field.length;
    }
    if (m_def.bar.framed && made)
        item->fmt |= kFmtFramed;
    item->name_rc.SetRect(x, m_rowTop, x + caption, m_rowTop + height);
    item->value_rc.SetRect(x + caption, m_rowTop, next, m_rowTop + height);
    if (field.caption != nullptr)
        item->displayname = field.caption;
    ApplyFieldLook(*item, field, made);
    if (made && !m_bar->AddChild(item)) {
        delete item;
        return x;
    }
    if (field.afterBranch) {
        m_afterBranch.push_back(item);
        return x;
    }
    return next + (compact ? 0 : m_narrowPage ? field.narrowRoomAfter : field.roomAfter);
}

// The branch combo, and the fields that follow it moved after it; the x after them.
int QueryRowLayout::PlaceAfterBranch(int x, bool compact, int shrink)
{
    x = PlaceBranch(x, compact, shrink);
    for (CControlItem* item : m_afterBranch) {
        const int shift = x - static_cast<int>(item->name_rc.left);
        item->name_rc.OffsetRect(shift, 0);
        item->value_rc.OffsetRect(shift, 0);
        x = item->value_rc.right;
    }
    return x;
}

// The bar's windows the first time it is laid, and the entries its combos show from the start.
void QueryRowLayout::MakeBarWindows()
{
    if (!m_placed && !m_plan.barWindowsLast)
        m_page.MakeItemWindow(m_bar);
    if (!FirstLaying())
        return;
    // The time kinds show their caption from the start, not only once dropped.
    if (m_def.timeKinds != nullptr)
        if (CControlItem* kinds = m_bar->FindItemSz("time_type"))
            item_windows::FillComboFromLookup(*kinds);
    for (const QueryFieldDef& field : m_def.queryFields) {
        CControlItem* item = m_bar->FindItemSz(field.name);
        if (item == nullptr)
            continue;
        if ((field.options != nullptr && !field.optionsWhenNone) || field.pickOnly ||
            field.constantType != nullptr || field.fill != nullptr)
            item_windows::FillComboFromLookup(*item);
        if (field.lookupTable)
            m_page.GetOrAddTableContainer(*item);
        if (field.entriesOnce != nullptr)
            field.entriesOnce(item);
    }
}

int QueryRowLayout::Place(bool compact, int shrink)
{
    m_rowTop = m_plan.top;
    m_afterBranch.clear();
    int x = PlaceDates(m_plan.barLeft);
    if (FirstLaying() && m_def.bar.framed)
        for (CControlItem* item : m_bar->GetChildren())
            item->fmt |= kFmtFramed;
    for (const QueryFieldDef& field : m_def.queryFields) {
        if (field.notForCustomers && DialogEnvironment().GetUserType() == "custom")
            continue;
        if (field.nextRow && m_plan.rowPitch > 0) {
            x = m_plan.barLeft;
            m_rowTop += m_plan.rowPitch;
        }
        x = PlaceField(field, x, compact, shrink);
    }
    // The bar's own fields take its style and windows once; the branch combo keeps its own.
    if (FirstLaying()) {
        if (m_def.bar.heard)
            m_page.AdoptChildren(m_bar);
        if (!m_def.bar.plain)
            m_page.StyleFormItems(m_bar);
    }
    // The fields after the branch combo are placed before the bar's windows are made, so that
    // the first layout makes each box where it shows.
    const bool branchFirst = !m_afterBranch.empty();
    if (branchFirst)
        x = PlaceAfterBranch(x, compact, shrink);
    MakeBarWindows();
    m_placed = true;
    if (!branchFirst)
        x = PlaceBranch(x, compact, shrink);
    if (m_def.combos.warehouse)
        x = m_page.AddWarehouseCombo(x, m_plan.top, compact ? OwnCaption("仓库:") : m_plan.captionWidth / 2,
                                     compact ? std::max(60, m_plan.valueWidth - shrink) : m_plan.valueWidth,
                                     m_plan.rowHeight, FALSE);
    return x;
}

// The query row with 查询 and 清除, fitted to the page where the def asks.
FittedQueryRow LayOutQueryRow(CRZMainClientSubDlg& page, const ListPageDef& def, const ListLayoutPlan& plan,
                              QueryRowLayout& row)
{
    FittedQueryRow fitted;
    if (def.bar.fitToPage) {
        const int boxes = static_cast<int>(def.queryFields.size()) + (def.combos.branch ? 1 : 0) +
                          (def.combos.warehouse ? 1 : 0);
        fitted = FitQueryRow(
            page, boxes, plan.top, plan.rowHeight,
            [&row](bool compact, int shrink) { return row.Place(compact, shrink); }, 0, true);
    } else {
        fitted.end = row.Place(false, 0);
        page.AddQueryButtons(fitted.end + def.bar.buttonsGap, row.RowTop(), plan.rowHeight);
    }
    // The rows after the first move the list down as a wrapped row does.
    fitted.drop += row.RowTop() - plan.top;
    return fitted;
}

// The list under its caption row, the caption on the row.
void PlaceListAndCaption(CRZMainClientSubDlg& page, const ListPageDef& def, ListLayoutPlan& plan, int drop)
{
    plan.listTop = plan.top + drop + plan.rowHeight + plan.listGap + plan.captionRowHeight;
    plan.list = PlaceMainList(page, def, plan.left, plan.listTop, true);
    plan.captionTop = plan.listTop - plan.captionRowHeight;
    if (def.captionRow.captionless)
        plan.list->name_rc.SetRect(0, 0, 0, 0);
    else
        plan.list->name_rc.SetRect(plan.left, plan.captionTop, plan.left + plan.listCaptionWidth,
                                   plan.listTop);
}

// Where the tools' second line starts in the plan's tools, when the row is too long for one
// line; the list then moves down a caption row.
size_t SplitToolLines(CRZMainClientSubDlg& page, const ListPageDef& def, ListLayoutPlan& plan, int toolsStart)
{
    const auto second =
        std::find_if(plan.tools.begin(), plan.tools.end(), [&plan](const ToolButtonDef& tool) {
            return plan.secondLineFrom != 0 && tool.id == plan.secondLineFrom;
        });
    const int pageWidth = PageWidth(page);
    if (second == plan.tools.end() || pageWidth <= 0 ||
        ToolRowEnd(page, toolsStart, plan.tools, kToolButtonGap) <= pageWidth - plan.secondLineRoom)
        return plan.tools.size();
    plan.listTop += plan.captionRowHeight;
    page.PlaceQueryItem(plan.list, plan.left, plan.listTop);
    if (def.captionRow.captionless)
        plan.list->name_rc.SetRect(0, 0, 0, 0);
    return static_cast<size_t>(second - plan.tools.begin());
}

// The layout and Excel buttons of the list.
void PlaceListButtons(CRZMainClientSubDlg& page, const ListPageDef& def, const ListLayoutPlan& plan)
{
    if (plan.layoutTools)
        page.AddLayoutButtons(plan.list, true);
    const ExcelDef& excel = def.excel;
    const int kind =
        excel.importRight != nullptr && excel.kind == 3 && !HasPermission(excel.importRight) ? 1 : excel.kind;
    if (kind == 0)
        return;
    const CaptionRowForm& row = def.captionRow;
    page.AddExcelButtons(plan.list, kind, row.excelOnRow ? plan.listTop - row.excelLift : plan.captionTop,
                         row.excelAtListRight ? static_cast<int>(plan.list->value_rc.right) : 0,
                         kCmdExportWorkbook, kCmdExportWorkbook, kind == 1 ? 0 : kCmdImportWorkbook,
                         page.GetSafeHwnd() != nullptr);
}

// The tools' top on the caption row.
int ToolsTop(CRZMainClientSubDlg& page, const ListPageDef& def, const ListLayoutPlan& plan)
{
    if (def.toolRow.aboveList > 0)
        return ToolsTopAboveList(page, def, plan.listTop);
    const int toolHeight = std::max(static_cast<int>(CaptionRowButtonSize(page, false).cy), plan.toolHeight);
    const int top = def.band == nullptr && !def.toolRow.centred
                        ? plan.captionTop + def.toolRow.drop
                        : plan.captionTop + (plan.captionRowHeight - toolHeight) / 2;
    // The buttons grow with the font setting: where they would reach into the list they rise to
    // end above it, no higher than the query row's bottom.
    const bool anyShown = std::any_of(plan.tools.begin(), plan.tools.end(),
                                      [](const ToolButtonDef& tool) { return ToolShown(tool); });
    if (top + toolHeight <= plan.listTop || !anyShown)
        return top;
    return std::max(plan.captionTop - plan.listGap, plan.listTop - toolHeight);
}

// 只显选中, the layout tools where they come first and the tool buttons, from the caption on;
// the query row ended at rowEnd.
void PlaceToolRow(CRZMainClientSubDlg& page, const ListPageDef& def, ListLayoutPlan& plan, int rowEnd)
{
    const ToolRowForm& form = def.toolRow;
    const int toolsStart =
        (def.captionRow.captionless ? plan.list->value_rc.left : plan.list->name_rc.right) + form.gap;
    const size_t split = SplitToolLines(page, def, plan, toolsStart);
    PlaceListButtons(page, def, plan);
    int toolsX = toolsStart;
    plan.toolsTop = ToolsTop(page, def, plan);
    if (form.showSelectedCheck) {
        toolsX = page.AddShowSelectedOnlyCheck(form.checkAfterCaption ? toolsX : rowEnd,
                                               form.checkAtToolsTop ? plan.toolsTop : plan.captionTop + 2) +
                 plan.checkRoomAfter;
        page.MakeItemWindow(page.FindItem("show_select_only"));
    }
    if (form.layoutToolsFirst)
        toolsX = MoveLayoutToolsTo(page, *plan.list, toolsX);
    if (CMyListCtrl* grid = page.GetMainListControl(); grid != nullptr && def.uneditableGrid)
        grid->SetEditable(false);
    plan.toolsEnd = toolsX;
    if (plan.tools.empty() || def.ownToolRow)
        return;
    const int fitRight = plan.toolsFitList ? static_cast<int>(plan.list->value_rc.right) : 0;
    plan.toolsEnd = PlaceToolButtons(page, toolsX, plan.toolsTop, plan.tools.first(split), plan.toolHeight,
                                     plan.toolSpacing, fitRight);
    if (split < plan.tools.size())
        plan.toolsEnd =
            std::max(plan.toolsEnd, PlaceToolButtons(page, toolsStart, plan.toolsTop + plan.captionRowHeight,
                                                     plan.tools.subspan(split), plan.toolHeight,
                                                     plan.toolSpacing, fitRight));
}

} // namespace

int QueryChoicesWidth(CMyDialog& page, const char* const* choices, int least, int entryRoom)
{
    int width = least;
    for (const char* const* choice = choices; choice[0] != nullptr && choice[1] != nullptr; choice += 2) {
        width = std::max(width, page.QueryComboWidth(choice[1]));
        if (entryRoom > 0)
            width =
                std::max(width, static_cast<int>(page.MeasureQueryBarText(choice[1], true).cx) + entryRoom);
    }
    return width;
}

void MoveExcelButtonsPast(CMyDialog& page, const CControlItem& list, int left, bool layoutToolsToo)
{
    std::vector<CControlItem*> excel;
    int first = 0;
    for (CControlItem* item : page.GetItems()) {
        const bool isLayoutTool = item->name == "adjust_ui" || item->name == "lock_adjust_ui";
        if (!(IsExcelButtonOf(*item, list) ||
              (layoutToolsToo && isLayoutTool && item->table_name == list.name)))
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

void KeepExcelButtonsClearOfTools(CMyDialog& page, CControlItem& list, std::span<const ToolButtonDef> tools)
{
    // A tool closer than this to an Excel button reads as one of their group.
    constexpr int kReach = 8;
    const auto level = [](const CRect& a, const CRect& b) { return a.top < b.bottom && b.top < a.bottom; };
    CRect group;
    bool any = false;
    for (const CControlItem* item : page.GetItems()) {
        if (!IsExcelButtonOf(*item, list) || item->visible == 0 || item->name_rc.Width() <= 0)
            continue;
        group = any ? CRect(std::min(group.left, item->name_rc.left), std::min(group.top, item->name_rc.top),
                            std::max(group.right, item->name_rc.right),
                            std::max(group.bottom, item->name_rc.bottom))
                    : item->name_rc;
        any = true;
    }
    if (!any)
        return;
    // With the layout tools at the row's right end the row narrows and wraps its tools before them
    // and the Excel buttons once the page shows at its width (KeepCaptionRowOffTheLayoutTools).
    for (const char* name : {"adjust_ui", "lock_adjust_ui"})
        if (const CControlItem* tool = page.FindToolItem(name, list.name);
            tool != nullptr && tool->visible != 0 && level(tool->name_rc, group) &&
            tool->name_rc.left >= group.right)
            return;
    int rowEnd = 0;
    for (const ToolButtonDef& tool : tools) {
        const CControlItem* button = ToolShown(tool) ? page.FindItemById(tool.id) : nullptr;
        if (button == nullptr || button->visible == 0 || button->name_rc.Width() <= 0)
            continue;
        const CRect& at = button->name_rc;
        if (level(at, group) && at.left < group.right && group.left < at.right + kReach)
            rowEnd = std::max(rowEnd, static_cast<int>(at.right) + kReach);
    }
    if (rowEnd > 0)
        KeepExcelButtonsClearOfTheRow(page, list, rowEnd);
}

CControlItem* LayoutListPage(CRZMainClientSubDlg& page, const ListPageDef& def)
{
    if (def.layout == ListLayout::ToolRowAndList)
        return LayoutToolRowAndList(page, def);
    // The money pages are laid out for the size the frame gave them.
    if (def.band != nullptr)
        page.TakeClientSizeAsRequested();
    ListLayoutPlan plan;
    MeasureQueryBar(page, def, plan);
    MeasureCaptionRow(page, def, plan);
    page.AdjustLayout(plan);
    QueryRowLayout row(page, def, plan);
    const FittedQueryRow fitted = LayOutQueryRow(page, def, plan, row);
    PlaceListAndCaption(page, def, plan, fitted.drop);
    PlaceToolRow(page, def, plan, fitted.end);
    if (def.captionRow.excelClearOfTools)
        KeepExcelButtonsClearOfTheRow(page, *plan.list, plan.toolsEnd + 8);
    if (plan.barWindowsLast)
        page.MakeItemWindow(&row.Bar());
    page.AdjustPlacedLayout(plan);
    // Looked at where the page left its row; a page that places its own tools or Excel buttons
    // keeps them clear itself.
    if (!def.captionRow.excelClearOfTools && !def.ownToolRow && def.excel.kind != 0)
        KeepExcelButtonsClearOfTools(page, *plan.list, plan.tools);
    return plan.list;
}
