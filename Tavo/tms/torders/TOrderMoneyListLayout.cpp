// The shared query bar of the T-order expense and income lists.

#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{

// Left edge shared by the query bar, the grid and its caption, so the three line up.
constexpr int kMoneyListX = 10;
constexpr int kMoneyListY = 8;
constexpr int kMoneyListRowHeight = 32;
// Blank strip between the query row and the caption row, in pixels.
constexpr int kMoneyListRowGap = 5;

// A query field made once; its place is set on every layout.
CControlItem* MoneyListField(CControlItem* bar, const char* name, const char* caption, const char* kind,
                             int length)
{
    // The name is looked up first, so laying the page out again finds the field made earlier
    // instead of adding a second one.
    CControlItem* item = bar->FindItemSz(name);
    if (item == nullptr)
        item = bar->AddItem(name, caption, "", "string", kind, length);
    return item;
}

} // namespace

// Places the query bar from left to right with x as the running edge, then the grid below it, and
// returns the grid's item. It can be called again on the same page: the two order fields are
// reused and get new rectangles.
CControlItem* PlaceTOrderMoneyList(CRZMainClientSubDlg& page, const TOrderMoneyListLayout& layout)
{
    CSize measured;
    const int Lc = page.FitLabelWidth(80);
    const int Ld = page.FitDateWidth(100);
    const int h = kMoneyListRowHeight;
    const int y = kMoneyListY;

    CControlItem* bar = ListQueryBar(page);
    // Must be read before "number" is added a few lines down; afterwards it would be false even on
    // the first layout, and the bar's items would go unstyled.
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    int x = kMoneyListX;
    // AddDateRange gives back a width, so it is added to x; AddProjectCombo takes x and gives back
    // the next edge, so that one is assigned.
    x += page.AddDateRange(bar, layout.dateCaption, Lc, Ld, x, y, h, false);
    x = page.AddProjectCombo(bar, x, y, h);
    CControlItem* number = MoneyListField(bar, "number", "订单单号:", "edit", 16);
    CControlItem* customer = MoneyListField(bar, "customer_name", "客户名称:", "combo", 32);
    if (number != nullptr) {
        number->name_rc.SetRect(x, y, x + Lc, y + h);
        number->value_rc.SetRect(x + Lc, y, x + Lc + Ld, y + h);
        // x moves on only when the field exists, so a field that could not be made leaves no hole
        // in the bar.
        x += Lc + Ld;
    }
    if (customer != nullptr) {
        customer->table_code_item_name = "name";
        customer->table_descr_item_name = "name";
        (void)page.GetOrAddTableContainer(*customer);
        // The customer box is half as wide again as a date box: with Ld at 100 it gets 150.
        const int width = Ld * 3 / 2;
        customer->name_rc.SetRect(x, y, x + Lc, y + h);
        customer->value_rc.SetRect(x + Lc, y, x + Lc + width, y + h);
        x += Lc + width;
    }
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    page.AddQueryButtons(x + 8, y, h);

    // The caption row fits between query bar and grid: 8 + 32 + 5 puts its top at 45, and the grid
    // starts kTOrderMoneyCaptionRow below that.
    const int listY = y + h + kMoneyListRowGap + kTOrderMoneyCaptionRow;
    CControlItem* list = PlaceTmsPageGrid(page,
                                          {layout.listName, layout.table, layout.uiTable, layout.listCaption,
                                           kFmtOwnColumns | kFmtListCheckBoxes},
                                          kMoneyListX, listY);
    page.MeasureText(layout.listCaption, measured);
    // The caption ends exactly where the grid begins; the 30 px are room beyond the measured text.
    list->name_rc.SetRect(kMoneyListX, listY - kTOrderMoneyCaptionRow, kMoneyListX + measured.cx + 30, listY);
    return list;
}

// Moves the list's Excel and layout buttons right as one group, so that the leftmost starts 8 px
// after x. Their spacing stays as it was, and a second call with the same x moves nothing.
void KeepTOrderCaptionToolsAfter(CRZMainClientSubDlg& page, const CControlItem& list, int x)
{
    std::vector<CControlItem*> tools;
    int left = INT_MAX;
    for (CControlItem* item : page.GetItems()) {
        // Items are matched by the list they belong to, so another list's buttons of the same name
        // stay put.
        if (item->table_name != list.name)
            continue;
        const bool excel = item->alias == "export_excel" || item->alias == "import_excel" || item->alias == "import_temp";
        const bool layout = item->name == "adjust_ui" || item->name == "lock_adjust_ui";
        if (!excel && !layout)
            continue;
        tools.push_back(item);
        left = std::min(left, static_cast<int>(item->name_rc.left));
    }
    // The empty case is settled first because left is still INT_MAX then. With x = 200 and left =
    // 150 the shift is 58; a group already at 208 or further right is not pulled back.
    const int shift = tools.empty() ? 0 : x + 8 - left;
    if (shift <= 0)
        return;
    for (CControlItem* item : tools)
        item->name_rc.OffsetRect(shift, 0);
}
