/*
 * Lets the user pick one goods item from a paged, filtered list and type the quantity to produce.
 * Construction sets the table, query path and margins; initialization lays out the items, then
 * sends the first query. OK is the one command handled here: it checks the selected row and the
 * typed quantity, and writes number, name and quantity into m_record.
 * CRZMESProductionPlanMgSubDlg::NewPlan starts a plan from those same three fields.
 */
#include "Tavo/pss/mes/RZMESSelectPlanGoodsDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace
{

// Filter row, paged.
constexpr UINT kPlanGoodsListFormat = kFmtListFilterRow | kFmtServerTotals | kFmtOwnColumns;
constexpr int kQuantityRowHeight = 36;
// The plan's quantities carry six decimals.
constexpr int kPickedPlanQuantityDecimals = 6;

} // namespace

CRZMESSelectPlanGoodsDlg::CRZMESSelectPlanGoodsDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "选择生产商品", "WMS_GOODS", kList, "/api/queryWMSGoods");
    m_pagingMode = 1;
    m_fillColor = kPaletteGrey224Fill;
    // BuildForm reads the first two margins as the left and top edge of its items, and
    // BuildListColumns takes the first off both sides, so they must be set before either runs.
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZMESSelectPlanGoodsDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto picker = MakeWithOpenArgs<CRZMESSelectPlanGoodsDlg>(args);
    // Width and height fall back separately: an opener passing 900 and 0 gets 900 by 600.
    picker->SetDialogSize(args.width > 0 ? args.width : 800, args.height > 0 ? args.height : 600);
    return picker;
}

BOOL CRZMESSelectPlanGoodsDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* list = FindItem(kList); list && list->window)
        list->window->SetFocus();
    OnQuery(0, 0);
    // FALSE tells Windows that the focus was set here, so the dialog manager does not move it to
    // the first control.
    return FALSE;
}

void CRZMESSelectPlanGoodsDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // A list already present means the form is built; a second call must not add the items twice.
    if (FindItem(kList) != nullptr)
        return;
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    // The quantity stands above the goods, where the goods pickers keep their own conditions.
    auto* quantity = new CControlItem;
    quantity->name = kQuantity;
    quantity->displayname = "生产数量:";
    quantity->type = "edit";
    quantity->db_type = "string";
    quantity->length = 16;
    quantity->text_color = kPaletteRequiredCaption;
    quantity->name_rc.SetRect(margin, top, margin + 70, top + kQuantityRowHeight);
    quantity->value_rc.SetRect(margin + 70, top, margin + 250, top + kQuantityRowHeight);
    AddItem(quantity);
    CControlItem* list =
        MakePickerList(kList, "货品列表：", "ui_table_wms_goods", "WMS_GOODS", kPlanGoodsListFormat, 0);
    // The 36 matches the quantity row's height. With a requested size of 800 by 600 the caption
    // spans 46 to 66 and the rows 66 to 468, leaving 132 below.
    list->name_rc.SetRect(margin, top + 36, m_requestedWidth - margin, top + 56);
    list->value_rc.SetRect(margin, top + 56, m_requestedWidth - margin, m_requestedHeight - 132);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

void CRZMESSelectPlanGoodsDlg::BuildListColumns(CControlItem* list)
{
    AddGoodsPickerColumns(*this, list, m_requestedWidth - 2 * m_buttonMargin[0]);
}

void CRZMESSelectPlanGoodsDlg::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr)
        params->SetChildValue("rz_query_type", "select");
}

// Returns the quantity in one normal form, or an empty string when it is refused, which TakeChoice
// relies on.
CString CRZMESSelectPlanGoodsDlg::PlanQuantityText(const CString& typed)
{
    CString text = typed;
    text.Trim();
    if (!IsDecimalText(text.GetString()))
        return {};
    const std::string digits = text.str();
    // Extra decimals are refused, not rounded, and trailing zeros count: "2.50" passes,
    // "2.5000000" has seven and fails.
    const size_t dot = digits.find('.');
    if (dot != std::string::npos &&
        digits.size() - dot - 1 > static_cast<size_t>(kPickedPlanQuantityDecimals))
        return {};
    INT64 value = 0;
    // The value is scaled by a million, so "2.50" becomes 2500000; overflow, zero and negative
    // numbers end here.
    if (!ParseFixedPointChecked(digits.c_str(), kPickedPlanQuantityDecimals, value) || value <= 0)
        return {};
    std::string shown = FixedToString(value, kPickedPlanQuantityDecimals);
    std::vector<char> buffer(shown.begin(), shown.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return CString(buffer.data());
}

bool CRZMESSelectPlanGoodsDlg::TakeChoice()
{
    const CRZTable* goods = GetCurrentRecord(FindItem(kList));
    if (goods == nullptr || goods->GetValue("number").IsEmpty()) {
        (void)ShowWarning(kNoGoods);
        return false;
    }
    const CControlItem* typed = FindItem(kQuantity);
    const CString quantity = PlanQuantityText(typed != nullptr ? typed->GetValue() : CString());
    if (quantity.IsEmpty()) {
        (void)ShowWarning(kBadQuantity);
        return false;
    }
    // Written only after both checks pass, so a refused choice leaves m_record as it was.
    m_record.SetValue("number", goods->GetValue("number"));
    m_record.SetValue("name", goods->GetValue("name"));
    m_record.SetValue("quantity", quantity);
    return true;
}

// Activating a goods row moves the focus to the quantity instead of closing the dialog.
void CRZMESSelectPlanGoodsDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    CControlItem* quantity = FindItem(kQuantity);
    if (list != nullptr && list->name == kList && quantity != nullptr && quantity->window != nullptr)
        quantity->window->SetFocus();
}

int CRZMESSelectPlanGoodsDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk) {
        if (TakeChoice())
            CDialog::OnOK();
        // Handled even when the choice is refused: the dialog stays open and the base class never
        // sees this OK.
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
