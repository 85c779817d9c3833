#include "Tavo/finance/statements/CustomerStatementPageDesign.h"

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"
#include "Tavo/finance/statements/StatementListForm.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

// The grid's caption row under the query row, and the grid's top.
constexpr int kStatementCaptionY = kListPageBarTop + 45;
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
                                                       const std::vector<CustomerStatementButton>& buttons,
                                                       int w, int h, int top)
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
void PlaceStatementButtons(CRZFinanceOrderStatementSubDlg& page, const CControlItem& list, int left,
                           int width, const std::vector<CustomerStatementButton>& buttons)
{
    int measured = 60;
    int h = 24;
    page.MeasureButtonText("small_button", "回单管理", measured, h, nullptr);
    const int w = width;
    const int top = kStatementCaptionY + (kStatementListY - kStatementCaptionY - h) / 2;
    const std::vector<StatementRowButton> row = StatementButtonsOfUser(page, buttons, w, h, top);
    int toolsLeft = list.value_rc.right;
    if (const CControlItem* tools = page.FindToolItem("adjust_ui", list.name);
        tools != nullptr && tools->visible != 0)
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

namespace
{

// Creates (once) and places the query bar, the main list, the layout and Excel buttons and the
// button bar.
void LayoutCustomerStatementPage(CRZFinanceOrderStatementSubDlg& page,
                                 const CustomerStatementPageDesign& design)
{
    std::vector<QueryFieldDef> fields;
    for (const char* name : design.textFields)
        fields.push_back({.name = name, .onFace = true});
    if (design.numberField)
        fields.push_back({.name = "number",
                          .caption = "单号:",
                          .halfCaption = true,
                          .framed = true,
                          .rightCaption = true,
                          .onFace = true});
    fields.push_back({.name = "customer_name",
                      .caption = "客户名称:",
                      .kind = "combo",
                      .lookupShown = design.customerDisplay,
                      .rightCaption = true,
                      .flags = design.customerFmt,
                      .flags2 = design.customerFmt2});
    fields.push_back(StatementStateField("状态:"));
    fields.push_back(StatementClosedField());
    // The list keeps no caption: its commands start at its left edge.
    const ListPageDef def = StatementListDef({
        .table = design.table,
        .mainList = design.mainList,
        .uiTable = design.queryUiTable,
        .caption = design.listCaption,
        .queryFields = fields,
        .combos = {.branch = design.departmentCombo},
        .captionRow = {.captionless = true},
        .ticks = false,
        .listFlags = design.listFmt,
    });
    page.TakeClientSizeAsRequested();
    const CControlItem* list = LayoutListPage(page, def);
    int w = 60;
    int h = 24;
    page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    PlaceStatementButtons(page, *list, list->value_rc.left + 10, w, design.buttons);
}

void TakeCustomerStatementDesign(CRZFinanceOrderStatementSubDlg& page,
                                 const CustomerStatementPageDesign& design)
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

void HearCustomerStatementEvents(CRZFinanceOrderStatementSubDlg& page,
                                 const CustomerStatementPageDesign& design)
{
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", page.GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent(design.tableEvent, page.GetDialogId());
    page.QueryCustomerNameCondition();
}

} // namespace

CCustomerStatementPage::CCustomerStatementPage(CWnd* pParentWnd, const CustomerStatementPageDesign& design)
    : CRZFinanceOrderStatementSubDlg(pParentWnd), m_design(design)
{
    TakeCustomerStatementDesign(*this, design);
}

BOOL CCustomerStatementPage::OnInitDialog()
{
    CRZFinanceOrderStatementSubDlg::OnInitDialog();
    HearCustomerStatementEvents(*this, m_design);
    if (CControlItem* list = m_design.lockedList ? FindItem(m_design.mainList) : nullptr)
        item_windows::Enable(*list, FALSE);
    return TRUE;
}

void CCustomerStatementPage::OnLayout()
{
    LayoutCustomerStatementPage(*this, m_design);
    CRZFinanceOrderStatementSubDlg::OnLayout();
}
