// The customer order editor's layout hook: the new-record defaults and the button bar with the two
// unit choices the first time, the order form on every call.

#include "Tavo/tms/orders/RZTMSOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/orders/OrderForm.h"
#include "Tavo/tms/orders/OrderSettings.h"
#include "platform/base/CodePage.h"

#include <string>

namespace
{

} // namespace

// The missing RZ_ORDER item marks the first pass. The new-record defaults must be in m_record
// before LayoutForm, because the form is built from that record. The button bar comes after
// LayoutForm, because it hangs the two unit boxes on the form item and leaves them out when that
// item is missing. Later passes only place the form again.
void CRZTMSOrderDlg::OnLayout()
{
    if (FindItem(kTable) == nullptr) {
        if (m_editNew)
            ApplyCreateDefaults();
        LayoutForm();
        AddButtonBar();
    } else {
        LayoutForm();
    }
    CRZBaseDlg::OnLayout();
}

void CRZTMSOrderDlg::LayoutForm()
{
    // The form gets the dialog height less 48 for the button bar and 32 for the caption: a dialog
    // 700 high leaves it 620.
    COrderForm form(*this, m_record, false, m_itemsCreated);
    (void)form.Layout(FormWidth(), DialogHeight() - kButtonBar - kCaptionBand);
}

void CRZTMSOrderDlg::RefreshUnitTexts()
{
    COrderForm::RefreshUnitTexts(*this);
}

void CRZTMSOrderDlg::BuildFeeColumns(CControlItem* total)
{
    BuildOrderFeeColumns(total);
}

void CRZTMSOrderDlg::AddButtonBar()
{
    const int formWidth = FormWidth();
    const int m = 10;
    // Centres the 30-high buttons in the 48-high bar, 9 below its upper edge: at a dialog height
    // of 700 the bar starts at 620 and the buttons at 629.
    const int top = DialogHeight() - kCaptionBand - kButtonBar + (kButtonBar - 30) / 2;
    const auto button = [&](const char* style, const char* caption, int id, int x, int width) {
        if (CControlItem* item = AddButtonItem(style, caption, id, x, top, width, 30))
            item->fmt |= kFmtUnscaled;
    };
    const bool canNew = HasPermission("rz_order_new");
    const bool canUpdate = HasPermission("rz_order_update");
    // x is the left edge of the next free place, and each group moves it on by the button width
    // plus a gap of 9. With all rights the buttons start at 19, 100, 189, 270, 351, 432 and 513;
    // without the right to create, 修改 moves up to 19.
    int x = m + 9;
    if (canNew) {
        button("new_button", "新建", kCmdNew, m + 9, 72);
        button("new_copy_button", "复制新建", kCmdCopyNew, m + 90, 80);
        x = m + 179;
    }
    if (canUpdate) {
        button("alter_button", "修改", kCmdModify, x, 72);
        x += 81;
    }
    if (canNew || canUpdate) {
        button("save_button", "保存", kCmdSave, x, 72);
        button("cancel_button", "取消", kCmdCancel, x + 81, 72);
        x += 162;
    }
    if (HasPermission("rz_order_invalid")) {
        button("invalid_button", "作废", kCmdInvalidateForm, x, 72);
        x += 81;
    }
    if (HasPermission("rz_order_translate"))
        button("direct_button", "转运单", kCmdTransfer, x, 72);
    button("exit_button", "退出", kCmdExit, formWidth - m - 90, 72);

    // The unit boxes are children of the form, so without it the bar ends with its buttons.
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int left;
        CString unit;
    } units[] = {{"weight_unit", "重量:", "weight", formWidth - 240,
                  theSession != nullptr ? theSession->unitOfWeight : CString()},
                 {"volume_unit", "体积:", "volume", formWidth - 140,
                  theSession != nullptr ? theSession->unitOfVolume : CString()}};
    for (const auto& unit : units) {
        // A box that is already there is kept, with the unit chosen in it.
        if (form->FindItemSz(unit.name) != nullptr)
            continue;
        CControlItem* item = NewCaptionedItem(unit.name, unit.caption, "combo", "string");
        SetConstantLookup(item, unit.kind, 0);
        // The combo keeps the unit's code: the record, the session and this machine hold codes.
        item->fmt |= kFmtCoded;
        item->value = unit.unit;
        // Value and default start equal; ApplyUnitChange later compares a remembered choice with
        // this default to set the modified mark.
        item->default_value = unit.unit;
        item->namealign = kAlignRight;
        item->name_rc.SetRect(unit.left, 2, unit.left + 40, 34);
        item->value_rc.SetRect(unit.left + 40, 2, unit.left + 100, 34);
        // The form owns the box once AddChild accepts it; a refused one is still ours to free.
        if (!form->AddChild(item))
            delete item;
    }
}
