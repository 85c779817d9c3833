#include "Tavo/wms/pallets/RZWMSPalletOpMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kPalletLeft = 4;
constexpr int kPalletBarTop = 4;
constexpr int kPalletBarHeight = 32;
constexpr int kPalletCaptionRow = 28;
constexpr int kPalletListTop = kPalletBarTop + kPalletBarHeight + 8 + kPalletCaptionRow;

struct PalletTool {
    int id;
    const char* caption;
    const char* right;
};

constexpr PalletTool kPalletTools[] = {
    {kCmdInvalidateEntry, "作废", "wms_pallet_op_invalid"},
    {kCmdDelete, "删除", "wms_pallet_op_delete"},
};

// The page's own columns; the layout's second 制单人 ("op") is left to a saved layout.
constexpr const char* kPalletColumns[] = {"op_date",  "warehouse_name", "order_number", "op_type",
                                          "quantity", "op_name",        "remark",       "created_time"};

const CommandRightRule kPalletCommandRights[] = {
    {{kCmdInvalidateEntry}, {"wms_pallet_op_invalid"}},
    {{kCmdDelete}, {"wms_pallet_op_delete"}},
};

// Makes the item's window, or moves the one it has to where the item now stands.
void MakePalletWindow(CMyDialog& page, CControlItem* item)
{
    if (item == nullptr || !page.GetSafeHwnd())
        return;
    if (item->window != nullptr) {
        if (item->type != "list" && item->type != "button" && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(item->value_rc.left, item->value_rc.top, item->value_rc.Width(),
                                     item->value_rc.Height(), TRUE);
        return;
    }
    if (item->type == "list")
        page.CreateItem(item);
    else
        ControlItemContext().CreateControls(*item, page, 0);
}

// The caption's width in the font the bar draws the item's caption with (once the item has its
// window), at least the width given.
int PalletCaptionWidth(CMyDialog& page, CControlItem* item, int atLeast)
{
    if (item == nullptr || item->window == nullptr)
        return atLeast;
    CSize drawn;
    page.MeasureItemCaption(item, drawn);
    return std::max(atLeast, static_cast<int>(drawn.cx) + 4);
}

} // namespace

CRZWMSPalletOpMgSubDlg::CRZWMSPalletOpMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_mainListName = kList;
    m_profileSection = "/wms/pallet_op_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSPalletOp";
    m_apiPaths[kPathInvalidate] = "/api/invalidWMSPalletOp";
    m_apiPaths[kPathDelete] = "/api/deleteWMSPalletOp";
    m_deleteInvalidOnly = false;
    m_buttonMargin[0] = kPalletLeft;
    m_buttonMargin[1] = 0;
}

BOOL CRZWMSPalletOpMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZWMSPalletOpMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUITable);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* name : kPalletColumns) {
        if (layout->FindColumn(name) != nullptr)
            (void)AddTableItem(list, layout, name);
    }
}

void CRZWMSPalletOpMgSubDlg::OnLayout()
{
    const int caption = FitLabelWidth(70);
    const int date = FitDateWidth(100);
    const UITableDef* layout = theTableContainer.FindUITable(kUITable);

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    const int dateCaption = PalletCaptionWidth(*this, bar->FindItemSz("rz_start_date"), caption);
    int x = kPalletLeft + AddDateRange(bar, "操作日期从:", dateCaption, date, kPalletLeft, kPalletBarTop,
                                       kPalletBarHeight, false);
    for (const char* name : {"rz_start_date", "rz_stop_date"})
        MakePalletWindow(*this, bar->FindItemSz(name));
    const struct {
        const char* name;
        int captionWidth;
        int valueWidth;
    } fields[] = {{"warehouse_name", caption, date + date / 2}, {"op_type", caption, date}};
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        x = ApplyColumnDef(item, layout, "combo", x, kPalletBarTop, field.captionWidth, field.valueWidth,
                           kPalletBarHeight, true);
        item->fmt |= kFmtReadOnly;
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        MakePalletWindow(*this, item);
    }
    if (CControlItem* warehouse = bar->FindItemSz("warehouse_name"); warehouse != nullptr) {
        // Chosen by the warehouse's id, shown by its name.
        warehouse->table_code_item_name = "id";
        warehouse->table_descr_item_name = "name";
        FillWarehouseCombo(warehouse);
    }
    // The number has no column of its own: a plain box without caption.
    CControlItem* number = bar->FindItemSz("number");
    if (number == nullptr) {
        number = bar->AddItem("number", "", "", "string", "edit", 32);
        if (number != nullptr)
            number->namealign = kAlignRight;
    }
    if (number != nullptr) {
        x += 8;
        number->name_rc.SetRect(x, kPalletBarTop, x, kPalletBarTop + kPalletBarHeight);
        number->value_rc.SetRect(x, kPalletBarTop, x + date, kPalletBarTop + kPalletBarHeight);
        MakePalletWindow(*this, number);
        x += date;
    }
    AddQueryButtons(x + 8, kPalletBarTop, kPalletBarHeight);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = "WMS_PALLET_OP";
        list->ui_table = kUITable;
        list->displayname = "托盘操作记录：";
        list->grid_color = kPaletteGridLine;
        // Page default columns, a tick box in every row.
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        PlaceQueryItem(list, kPalletLeft, kPalletListTop);
        AddItem(list);
        MakePalletWindow(*this, list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kPalletLeft, kPalletListTop);
    list->name_rc.SetRect(kPalletLeft, kPalletListTop - kPalletCaptionRow, kPalletLeft + 110, kPalletListTop);
    AddLayoutButtons(list, true);
    BuildToolbar(list);
    AddExcelButtons(list, 1, kPalletListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSPalletOpMgSubDlg::BuildToolbar(CControlItem* list)
{
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "作废", w, h, nullptr);
    w = std::max(w, 60);
    h = std::max(h, 22);
    int x = list->name_rc.right + 10;
    const int top = kPalletListTop - kPalletCaptionRow + (kPalletCaptionRow - h) / 2;
    for (const PalletTool& tool : kPalletTools) {
        if (!HasPermission(tool.right))
            continue;
        CControlItem* button = FindItemById(tool.id);
        if (button == nullptr)
            button = AddButtonItem("small_button", tool.caption, tool.id, x, top, w, h);
        if (button != nullptr) {
            button->name_rc.SetRect(x, top, x + w, top + h);
            if (button->window != nullptr && button->window->GetSafeHwnd() != nullptr)
                button->window->MoveWindow(x, top, w, h, TRUE);
            MakePalletWindow(*this, button);
        }
        x += w + 6;
    }
}

int CRZWMSPalletOpMgSubDlg::OnCommandId(int code, int id)
{
    if (!MayRunCommand(kPalletCommandRights, id))
        return 1;
    if (id == kCmdInvalidateEntry) {
        // The same rule as the button's, however the command arrives.
        const CRZTable* row = GetMainListControl() != nullptr ? GetCurrentRecord(FindItem(kList)) : nullptr;
        if (row == nullptr || !MayInvalidate(row->GetValue("op_type"), row->GetValue("is_invalid")))
            return 1;
        InvalidateCurrent(code, id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

bool CRZWMSPalletOpMgSubDlg::MayInvalidate(const CString& opType, const CString& invalid)
{
    return invalid != "1" && (opType == "3" || opType == "4" || opType == "5");
}

void CRZWMSPalletOpMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetMainListControl() != nullptr ? GetCurrentRecord(FindItem(kList)) : nullptr;
    if (row == nullptr) {
        EnableItemById(kCmdInvalidateEntry, FALSE);
        EnableItemById(kCmdDelete, FALSE);
        return;
    }
    const bool invalid = row->GetValue("is_invalid") == "1";
    EnableItemById(kCmdDelete, invalid ? TRUE : FALSE);
    EnableItemById(kCmdInvalidateEntry,
                   MayInvalidate(row->GetValue("op_type"), row->GetValue("is_invalid")) ? TRUE : FALSE);
}

void CRZWMSPalletOpMgSubDlg::OnListActivate(int /*code*/, int /*id*/) {}
