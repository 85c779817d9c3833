#include "Tavo/admin/master/MasterListLayout.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kMasterLeft = 10;
constexpr int kMasterBarTop = 8;
constexpr int kMasterBarHeight = 32;
constexpr int kMasterCaptionRow = 28;
constexpr int kMasterListTop = kMasterBarTop + kMasterBarHeight + 12 + kMasterCaptionRow;
// Ticks in the sequence cells.

CControlItem* MasterQueryBar(CMyDialog& page)
{
    CControlItem* bar = page.FindItem(page.m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = page.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = RGB(255, 255, 255);
        page.AddItem(bar);
    }
    return bar;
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

int PlaceMasterButtons(CMyDialog& page, int x, int y, const MasterListButton* buttons, std::size_t count)
{
    const int first = x;
    int rowRight = x;
    int rowBottom = y;
    for (std::size_t n = 0; n < count; ++n) {
        const MasterListButton& button = buttons[n];
        if (button.right == nullptr || HasPermission(button.right)) {
            x += button.roomBefore;
            int w = 60;
            int h = 22;
            (void)page.MeasureButtonText("small_button", button.sizedBy, w, h, nullptr);
            if (button.padded)
                w = CMyDialog::PadTextWidth(w);
            w = std::max(w, 60) + button.extraWidth;
            h = std::max(h, 22);
            if (button.fixedWidth > 0)
                w = button.fixedWidth;
            CControlItem* item = page.FindItemById(button.id);
            if (item == nullptr)
                item = page.AddButtonItem("small_button", button.caption, button.id, x, y, w, h);
            item->name_rc.SetRect(x, y, x + w, y + h);
            if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
                item->window->MoveWindow(x, y, w, h, TRUE);
            page.MakeItemWindow(item);
            rowRight = std::max(rowRight, x + w);
            rowBottom = std::max(rowBottom, y + h);
            x += button.fixedAdvance > 0 ? button.fixedAdvance : w + kMasterButtonGap;
        }
        x += button.roomAfter;
    }
    // A long row on a narrow page keeps every command in sight: the layout tools give way.
    LiftLayoutToolsAboveRow(page, first, rowRight, y, rowBottom);
    return x;
}

CControlItem* LayoutMasterList(CRZMainClientSubDlg& page, const MasterListShape& shape)
{
    const int captionWidth = page.FitLabelWidth(shape.minCaption);
    const int valueWidth = page.FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable(shape.uiTable);

    CControlItem* bar = MasterQueryBar(page);
    const bool firstPass = bar->GetChildCount() == 0;
    int x = kMasterLeft;
    for (std::size_t n = 0; n < shape.fieldCount; ++n) {
        const MasterBarField& field = shape.fields[n];
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int width = field.wide ? valueWidth + valueWidth / 2 : valueWidth;
        const int caption = (field.halfCaption ? captionWidth / 2 : captionWidth) - field.captionLess;
        const int next =
            page.ApplyColumnDef(item, table, field.kind, x, kMasterBarTop, caption, width, kMasterBarHeight, true);
        if (field.caption != nullptr)
            item->displayname = field.caption;
        if (field.pickOnly && made)
            item->fmt |= kFmtReadOnly | kFmtCoded;
        if (field.options != nullptr && made) {
            item->table_name.Empty();
            item->fmt |= kFmtReadOnly | kFmtCoded;
            for (const char* const* option = field.options; option[0] != nullptr && option[1] != nullptr; option += 2)
                (void)item->AddItem(option[0], option[1], option[0], nullptr, nullptr, 0);
        }
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        x = next;
    }
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    if (firstPass)
        for (std::size_t n = 0; n < shape.fieldCount; ++n)
            if (CControlItem* item = bar->FindItemSz(shape.fields[n].name);
                item != nullptr && (shape.fields[n].options || shape.fields[n].pickOnly))
                item_windows::FillComboFromLookup(*item);
    if (shape.departmentCombo)
        if (CControlItem* department =
                page.AddDepartmentCombo(x, kMasterBarTop, captionWidth - shape.departmentCaptionLess, valueWidth,
                                        kMasterBarHeight, FALSE, FALSE))
            x = department->value_rc.right;
    page.AddQueryButtons(x + 8, kMasterBarTop, kMasterBarHeight);

    CControlItem* list = page.FindItem(shape.listName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = shape.listName;
        list->table_name = page.m_tableName;
        list->ui_table = shape.uiTable;
        list->displayname = shape.caption;
        list->fmt |= kFmtListCheckBoxes;
        list->grid_color = RGB(210, 210, 210);
        page.PlaceQueryItem(list, kMasterLeft, kMasterListTop);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.GetOrAddTableContainer(*list);
        page.AlignListColumns(list);
    }
    page.PlaceQueryItem(list, kMasterLeft, kMasterListTop);
    CSize captionSize;
    page.MeasureText(shape.caption, captionSize);
    list->name_rc.SetRect(kMasterLeft, kMasterListTop - kMasterCaptionRow,
                          kMasterLeft + static_cast<int>(captionSize.cx) + 24, kMasterListTop);
    page.AddLayoutButtons(list, true);
    // The button row starts 10 px right of the grid's left edge, right of the caption.
    const int top = kMasterListTop - kMasterCaptionRow + 3;
    if (shape.buttonCount > 0)
        (void)PlaceMasterButtons(page, list->name_rc.right + 10, top, shape.buttons, shape.buttonCount);
    page.AddExcelButtons(list, shape.excelKind, kMasterListTop - kMasterCaptionRow, 0, 1402, 1402,
                         shape.excelKind == 1 ? 0 : 1933, page.GetSafeHwnd() != nullptr);
    return list;
}
