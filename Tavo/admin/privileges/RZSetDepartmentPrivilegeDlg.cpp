#include "Tavo/admin/privileges/RZSetDepartmentPrivilegeDlg.h"

#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

// In the order of the form: six boxes towards the destination branch, then two towards the
// origin branch.
const PrivilegeMaskBox kDestinationBoxes[] = {
    {"shipping_order_consignor_info", "让看运单发货人信息", 0x2},
    {"shipping_order_fee", "让看运单费用信息", 0x1},
    {"shipping_order_delivery_fee", "让看运单送货费", 0x8},
    {"shipping_order_update", "让改运单", 0x10000000},
    {"transport_order_fee", "让看大车费用信息", 0x4},
    {"transfer_order_fee", "让看中转费用信息", 0x20000},
    {"drayage_order_fee", "让看短驳费用信息(本站点货物的提送货费)", 0x10000},
};
const PrivilegeMaskBox kOriginBoxes[] = {
    {"not_view_distribution_fee", "不让看实际分流费", 0x20},
    {"not_sync_distribution_fee", "不同步实际分流费", 0x10},
};
constexpr const char* kUpdateKey = "shipping_order_update";
const char* const kCoupledKeys[] = {"shipping_order_consignor_info", "shipping_order_fee",
                                    "shipping_order_delivery_fee"};
constexpr int kGrantRow = 34;
constexpr int kGrantBoxInset = 6;
constexpr int kGrantMargin = 20;
constexpr UINT kGrantReadOnlyEdit = kFmtReadOnly | kFmtFramed;

} // namespace

CRZSetDepartmentPrivilegeDlg::CRZSetDepartmentPrivilegeDlg(CWnd* pParentWnd)
    : CPrivilegeMaskDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "网点权限设置";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryDepartmentPrivileges";
    m_apiPaths[kPathUpdate] = "/api/updateDepartmentPrivileges";
    m_buttonMargin[0] = kGrantMargin;
    m_buttonMargin[3] = 50;
    m_editNew = 1;
}

BOOL CRZSetDepartmentPrivilegeDlg::OnInitDialog()
{
    BuildLayout();
    CPrivilegeMaskDlg::OnInitDialog();
    const CString destId = m_record.GetValue("dest_id");
    if (!destId.IsEmpty()) {
        // The grant shown is the one saved: both name the record's branch.
        CAPPParamItem params;
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("dest_id", destId.str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, 1);
    }
    UpdateButtons();
    return TRUE;
}

void CRZSetDepartmentPrivilegeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    if (FindItem(kTable) != nullptr)
        return;
    const int width = RequestedWidthOr(*this, 400);
    const int margin = kGrantMargin;
    const int top = m_buttonMargin[1];
    auto* form = NewFormItem(kTable, "table");
    if (CControlItem* name = form->AddItem("dest_name", "网点名称：", "", "string", "edit", 64)) {
        name->fmt |= kGrantReadOnlyEdit;
        name->name_rc.SetRect(margin, top, margin + 70, top + kGrantRow);
        name->value_rc.SetRect(margin + 70, top, margin + 250, top + kGrantRow);
    }
    const auto title = [&](const char* name, const char* caption, int y) {
        if (CControlItem* bar = form->AddItem(name, caption, "", "", "group", 0))
            bar->value_rc.SetRect(margin, y, width - 2 * margin, y + 24);
    };
    const auto box = [&](const PrivilegeMaskBox& grant, int y) {
        if (CControlItem* item = form->AddItem(grant.key, grant.caption, "0", "bool", "checkbox", 0)) {
            item->fmt |= kFmtTransparent;
            // As tall as its text, centred in its row: a whole row would reach into the caption
            // of the frame under the last box, which stands on the frame's top line.
            item->name_rc.SetRect(margin + 40, y + kGrantBoxInset, margin + 40 + 250,
                                  y + kGrantRow - kGrantBoxInset);
        }
    };
    title("to_dest_station", "针对目的网点", top + kGrantRow);
    int y = top + 2 * kGrantRow;
    for (const PrivilegeMaskBox& grant : kDestinationBoxes) {
        box(grant, y);
        y += kGrantRow;
    }
    title("to_origin_station", "针对发货网点", top + 9 * kGrantRow);
    y = top + 10 * kGrantRow;
    for (const PrivilegeMaskBox& grant : kOriginBoxes) {
        box(grant, y);
        y += kGrantRow;
    }
    AddItem(form);
    AddSaveExitButtons(false);
}

void CRZSetDepartmentPrivilegeDlg::ForEachBox(const std::function<void(const PrivilegeMaskBox&)>& each) const
{
    for (const PrivilegeMaskBox& box : kDestinationBoxes)
        each(box);
    for (const PrivilegeMaskBox& box : kOriginBoxes)
        each(box);
}

void CRZSetDepartmentPrivilegeDlg::ShowRead(const CAPPParamItem& row)
{
    m_updateShown = (m_loadedMask & 0x10000000u) != 0 ? "1" : "0";
    SetItemValue(kTable, "dest_name", CString(row.GetChildValue("dest_name").c_str()));
}

void CRZSetDepartmentPrivilegeDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->window == nullptr)
        return;
    if (item->name == kUpdateKey) {
        const CString shown = item->GetValue() == "1" ? CString("1") : CString("0");
        if (shown != m_updateShown) {
            m_updateShown = shown;
            for (const char* key : kCoupledKeys)
                SetItemValue(kTable, key, shown);
        }
    }
    CPrivilegeMaskDlg::OnItemModified(code, id);
}

UINT CRZSetDepartmentPrivilegeDlg::MaskFromForm() const
{
    // Every box is always on the form: a bit without one is not this form's to send.
    return MaskOverBoxes(0);
}

void CRZSetDepartmentPrivilegeDlg::FillSave(CAPPParamItem& item)
{
    item.AddChild("dest_id", m_record.GetValue("dest_id").str());
    item.AddChild("department_id", m_record.GetValue("department_id").str());
    item.AddChild("privileges", PrivilegeTextFromMask(MaskFromForm()));
}
