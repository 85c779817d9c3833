// The cash receipt page: one query row, the read-only grid with its filter row, the action
// buttons by right and the receipt editor of a row.

#include "Tavo/finance/cash/RZCashMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/cash/CashReceiptButtons.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string_view>

namespace
{

constexpr int kCashX = 10;
constexpr int kCashY = 8;
constexpr int kCashRow = 30;
constexpr int kCashCaptionBand = 30;
// The grid's filter row and tick boxes in the sequence cells.
constexpr UINT kCashListFlags = kFmtListFilterRow | kFmtListCheckBoxes;
constexpr const char* kCashLayout = "ui_cash_s_order";

struct CashButton {
    int id;
    const char* caption;
    const char* right;
};

const CashButton kCashButtons[] = {
    {kCmdInvalidate, "作废", "rz_cash_invalid"},
    {kCmdDelete, "删除", "rz_cash_delete"},
    {kCmdNew, "交账", "rz_handover_insert"},
};

} // namespace

CRZCashMgSubDlg::CRZCashMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_CASH";
    m_mainListName = kList;
    m_stateField = "cash_status";
    m_apiPaths[kPathMainQuery] = "/api/queryRZCash";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZCash";
    m_apiPaths[kPathDelete] = "/api/deleteRZCash";
}

BOOL CRZCashMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetEditable(false);
    UpdateButtons();
    return TRUE;
}

void CRZCashMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    AddQueryBar(c, f, kCashRow);

    const int listY = kCashY + kCashRow + 7 + kCashCaptionBand;
    CControlItem* list = PlaceListItem(kList, kCashLayout, m_tableName, "费用表:", kCashListFlags, kCashX, listY);
    list->name_rc.SetRect(kCashX, listY - kCashCaptionBand, kCashX + 100, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddActionButtons(list);
    AddExcelButtons(list, 1, listY - kCashCaptionBand, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZCashMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const UITableDef* layout = theTableContainer.FindUITable(kCashLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    const int y = kCashY;
    int x = kCashX;
    x += AddDateRange(bar, "收款日期从:", c, f, x, y, h, false);
    const bool firstPass = bar->FindItemSz("consignor_name") == nullptr;
    const struct {
        const char* name;
        bool pickOnly;
        bool narrow;
    } fields[] = {
        {"consignor_name", false, false},
        {"fee_code", true, false},
        {"payment_type", true, false},
        {"cash_status", false, true},
    };
    for (const auto& field : fields) {
        const int width = field.narrow ? f / 2 + 16 : f;
        CControlItem* item = bar->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
            (void)ApplyColumnDef(item, layout, "combo", x, y, c, width, h, true);
            item->type = "combo";
            item->namealign = kAlignRight;
            // The constants' drop-downs start with an empty entry: no filter.
            if (std::string_view(field.name) != "consignor_name")
                item->fmt |= 0x8 | 0x2;
            if (field.pickOnly)
                item->fmt |= kFmtReadOnly;
        }
        item->name_rc.SetRect(x, y, x + c, y + h);
        item->value_rc.SetRect(x + c, y, x + c + width, y + h);
        x += c + width;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* consignor = bar->FindItemSz("consignor_name"); consignor != nullptr && firstPass)
        GetOrAddTableContainer(*consignor);
    AddQueryButtons(x + 8, y, h);
}

void CRZCashMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const CSize size = CaptionRowButtonSize(*this, false);
    const int top = list->name_rc.top + (list->name_rc.Height() - static_cast<int>(size.cy)) / 2;
    // After the list's caption, which the row would otherwise cover.
    int x = list->value_rc.left + 10 + 100;
    for (const CashButton& button : kCashButtons) {
        const CaptionRowButton placed{button.id, button.caption, button.right, button.id == kCmdNew ? 8 : 0};
        x = PlaceCaptionRowButtons(*this, x, top, size, 6, &placed, 1);
    }
}

void CRZCashMgSubDlg::UpdateButtons()
{
    UpdateCashReceiptButtons(*this);
    if (FindItemById(kCmdNew) != nullptr)
        EnableItemById(kCmdNew, TRUE);
}

void CRZCashMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == kList && list->window != nullptr)
        OpenCashReceipt(3);
}

int CRZCashMgSubDlg::OnCommandId(int code, int id)
{
    if (id != kCmdNew)
        return CRZMainClientSubDlg::OnCommandId(code, id);
    if (HasPermission("rz_handover_insert"))
        OpenHandoverDlg(1);
    return 1;
}
