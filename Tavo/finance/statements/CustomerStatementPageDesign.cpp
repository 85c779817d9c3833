#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

constexpr int kStatementQueryX = 10;
constexpr int kStatementQueryY = 8;
constexpr int kStatementRowHeight = 32;
constexpr int kStatementCaptionY = kStatementQueryY + 45;
constexpr int kStatementListY = kStatementCaptionY + 28;
constexpr int kStatementItemGap = 6;
// 核销 and what follows it stand apart from the editing buttons.
constexpr int kWriteOffGap = 8;

struct StatementRowButton {
    CControlItem* item;
    int gapBefore;
    int least; // the width of its caption
};

// The buttons of the design the user holds a right to, made once.
std::vector<StatementRowButton> StatementButtonsOfUser(CRZFinanceOrderStatementSubDlg& page,
                                                       const std::vector<CustomerStatementButton>& buttons, int w,
                                                       int h, int top)
{
    std::vector<StatementRowButton> row;
    int gapBefore = 0;
    for (const CustomerStatementButton& button : buttons) {
        if (button.id == kCmdWriteOff)
            gapBefore = kWriteOffGap;
        if (button.right != nullptr && !HasPermission(button.right))
            continue;
        CControlItem* item = page.FindItemById(button.id);
        if (item == nullptr) {
            item = page.AddButtonItem("small_button", button.caption, button.id, 0, top, w, h);
            item->displayname = button.caption;
        }
        page.MakeItemWindow(item);
        int least = 0;
        int height = 0;
        page.MeasureButtonText("small_button", button.caption, least, height, nullptr);
        row.push_back({item, gapBefore, std::min(least, w)});
        gapBefore = 0;
    }
    return row;
}

// The widths that fit the row in room pixels with the given gap: the common width where it fits,
// else each button narrowed by one share of what it has over its caption; empty when even the
// captions do not fit.
std::vector<int> StatementRowWidths(const std::vector<StatementRowButton>& row, int w, int gap, int room)
{
    int natural = 0;
    int least = 0;
    for (const StatementRowButton& b : row) {
        natural += b.gapBefore + w + gap;
        least += b.gapBefore + b.least + gap;
    }
    std::vector<int> widths;
    if (natural <= room) {
        widths.assign(row.size(), w);
    } else if (least <= room) {
        const long long spare = room - least;
        const long long over = natural - least;
        for (const StatementRowButton& b : row)
            widths.push_back(b.least + static_cast<int>((w - b.least) * spare / over));
    }
    return widths;
}

bool IsStatementExcelButton(const CControlItem& item, const CControlItem& list)
{
    return item.table_name == list.name &&
           (item.alias == "export_excel" || item.alias == "import_excel" || item.alias == "import_temp");
}

// The left end of what the framework put at the right of the grid's caption row: the Excel
// group (with its "export the list only" box), and the layout buttons right of it.
int StatementExcelLeft(CMyDialog& page, const CControlItem& list, int right)
{
    for (CControlItem* item : page.GetItems()) {
        const bool excel = IsStatementExcelButton(*item, list) ||
                           (item->name == "export_list_only" && item->table_name == list.name);
        if (excel && item->visible != 0)
            right = std::min(right, static_cast<int>(item->name_rc.left));
    }
    return right;
}

} // namespace

// They keep their common width where the row has room left of the Excel buttons; on a narrow
// page they close up and narrow towards their captions, first to end clear of the Excel buttons,
// else to end clear of the layout buttons with the Excel buttons they would run into hidden.
void PlaceStatementButtons(CRZFinanceOrderStatementSubDlg& page, const CControlItem& list, int left, int width,
                           const std::vector<CustomerStatementButton>& buttons)
{
    int measured = 60;
    int h = 24;
    page.MeasureButtonText("small_button", "回单管理", measured, h, nullptr);
    const int w = width;
    const int top = kStatementCaptionY + (kStatementListY - kStatementCaptionY - h) / 2;
    const std::vector<StatementRowButton> row = StatementButtonsOfUser(page, buttons, w, h, top);
    int toolsLeft = list.value_rc.right;
    if (const CControlItem* tools = page.FindToolItem("adjust_ui", list.name); tools != nullptr && tools->visible != 0)
        toolsLeft = tools->name_rc.left;
    // Each Excel button is shown again first: a wider pass gives back what a narrower one hid.
    for (CControlItem* item : page.GetItems()) {
        if (IsStatementExcelButton(*item, list))
            page.ShowItemById(item->id, TRUE);
    }
    const int excelLeft = StatementExcelLeft(page, list, toolsLeft);
    int gap = kStatementItemGap;
    std::vector<int> widths = StatementRowWidths(row, w, gap, excelLeft - kStatementItemGap - left);
    if (widths.empty()) {
        gap = 4;
        widths = StatementRowWidths(row, w, gap, excelLeft - kStatementItemGap - left);
    }
    int end = excelLeft - kStatementItemGap;
    if (widths.empty()) {
        end = toolsLeft - kStatementItemGap;
        widths = StatementRowWidths(row, w, gap, end - left);
    }
    if (widths.empty()) {
        for (const StatementRowButton& b : row)
            widths.push_back(b.least);
    }
    int x = left;
    for (size_t i = 0; i < row.size(); ++i) {
        CControlItem* item = row[i].item;
        x += row[i].gapBefore;
        item->name_rc.SetRect(x, top, x + widths[i], top + h);
        item->value_rc = item->name_rc;
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, widths[i], h);
        const bool room = x + widths[i] <= end;
        item->visible = room ? 1 : 0;
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->ShowWindow(room ? SW_SHOW : SW_HIDE);
        x += widths[i] + gap;
    }
    // An Excel button the action buttons run into gives way.
    for (CControlItem* item : page.GetItems()) {
        if (IsStatementExcelButton(*item, list) && item->name_rc.left < x)
            page.ShowItemById(item->id, FALSE);
    }
}

void LayoutCustomerStatementPage(CRZFinanceOrderStatementSubDlg& page, const CustomerStatementPageDesign& design)
{
    page.TakeClientSizeAsRequested();
    const int L = page.FitLabelWidth(80);
    const int F = page.FitDateWidth(100);
    const int H = kStatementRowHeight;
    const int y = kStatementQueryY;
    const UITableDef* table = theTableContainer.FindUITable(design.queryUiTable);

    CControlItem* bar = ListQueryBar(page);
    int x = kStatementQueryX;
    x += page.AddDateRange(bar, "账单日期从", L, F, x, y, H, false);

    const bool firstPass = bar->FindItemSz("is_closed") == nullptr;
    // A field of the query-bar layout: made once, placed on every pass.
    const auto field = [&](const char* name, const char* kind, int captionWidth, int valueWidth) -> CControlItem* {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        x = page.ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, H, true);
        if (made && !bar->AddChild(item)) {
            delete item;
            return nullptr;
        }
        // The layout's column is applied again on every pass; the page's own captions and flags
        // go over it each time.
        return item;
    };
    for (const char* name : design.textFields) {
        if (CControlItem* text = field(name, "edit", L, F))
            ItemFaceColor(*text) = kPaletteFace;
    }
    if (design.numberField) {
        if (CControlItem* number = field("number", "edit", L / 2, F)) {
            number->displayname = "单号:";
            number->fmt |= kFmtFramed;
            number->namealign = kAlignRight;
            ItemFaceColor(*number) = kPaletteFace;
        }
    }
    if (CControlItem* customer = field("customer_name", "combo", L, F)) {
        customer->displayname = "客户名称:";
        customer->namealign = kAlignRight;
        customer->table_descr_item_name = design.customerDisplay;
        customer->fmt |= design.customerFmt;
        customer->fmt2 |= design.customerFmt2;
    }
    if (CControlItem* state = field("statement_state", "combo", L / 2, F / 2 + 16)) {
        state->displayname = "状态:";
        state->fmt |= kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed;
        state->default_value.Empty();
    }
    CControlItem* closed = bar->FindItemSz("is_closed");
    if (closed == nullptr) {
        closed = new CControlItem;
        closed->name = "is_closed";
        closed->type = "combo";
        closed->db_type = "bool";
        closed->displayname = "结清:";
        closed->fmt |= kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly | kFmtFramed;
        closed->length = 64;
        if (!bar->AddChild(closed)) {
            delete closed;
            closed = nullptr;
        }
    }
    if (closed != nullptr) {
        closed->name_rc.SetRect(x, y, x + L / 2, y + H);
        closed->value_rc.SetRect(x + L / 2, y, x + L / 2 + F / 2 + 16, y + H);
        x = closed->value_rc.right;
    }
    if (firstPass)
        page.StyleFormItems(bar);
    if (design.departmentCombo) {
        if (CControlItem* department = page.AddDepartmentCombo(x, y, L / 2, F, H, FALSE, FALSE))
            x = department->value_rc.right;
    }
    page.MakeItemWindow(bar);
    if (firstPass && closed != nullptr)
        CMyDialog::FillClosedFilterCombo(closed);
    page.AddQueryButtons(x + 8, y, H);

    CControlItem* list = page.FindItem(page.m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = page.m_mainListName;
        list->ui_table = design.queryUiTable;
        list->table_name = page.m_tableName;
        list->displayname = design.listCaption;
        list->fmt |= design.listFmt;
        list->namealign = kAlignLeft;
        page.PlaceQueryItem(list, kStatementQueryX, kStatementListY);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, kStatementQueryX, kStatementListY);
    page.AddLayoutButtons(list, true);
    page.AddExcelButtons(list, 1, kStatementListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                         page.GetSafeHwnd() != nullptr);
    int w = 60;
    int h = 24;
    page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    PlaceStatementButtons(page, *list, list->value_rc.left + 10, w, design.buttons);
}

void TakeCustomerStatementDesign(CRZFinanceOrderStatementSubDlg& page, const CustomerStatementPageDesign& design)
{
    page.m_tableName = design.table;
    page.m_mainListName = design.mainList;
    page.m_stateField = "statement_state";
    for (const ApiPathDef& path : design.paths)
        page.m_apiPaths[path.slot] = path.path;
    for (const CustomerStatementButton& button : design.buttons) {
        if (button.id == kCmdClose)
            page.m_closeRights[0] = button.right;
        else if (button.id == kCmdUnclose)
            page.m_closeRights[1] = button.right;
    }
}

void HearCustomerStatementEvents(CRZFinanceOrderStatementSubDlg& page, const CustomerStatementPageDesign& design)
{
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", page.GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent(design.tableEvent, page.GetDialogId());
    page.QueryCustomerNameCondition();
}
