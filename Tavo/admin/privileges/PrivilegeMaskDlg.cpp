#include "Tavo/admin/privileges/PrivilegeMaskDlg.h"

#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <string>

void CPrivilegeMaskDlg::PlaceBox(CControlItem& form, const PrivilegeMaskBox& box, int x, int y, int w,
                                 int height)
{
    if (CControlItem* item = form.AddItem(box.key, box.caption, "0", "bool", "checkbox", 0)) {
        item->fmt |= kFmtTransparent;
        item->name_rc.SetRect(x, y, x + w, y + height);
    }
}

void CPrivilegeMaskDlg::OnQueryData(CAPPParamItem* reply)
{
    if (GetParamValue(reply, "tag") != m_tableName) {
        CRZBaseDlg::OnQueryData(reply);
        return;
    }
    const CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    const CAPPParamItem* row =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (row == nullptr)
        return;
    m_loadedMask = PrivilegeMaskFromText(row->GetChildValue("privileges"));
    ForEachBox([&](const PrivilegeMaskBox& box) {
        SetItemValue(m_tableName, box.key, (m_loadedMask & box.bit) != 0 ? "1" : "0");
    });
    ShowRead(*row);
}

void CPrivilegeMaskDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (tag != nullptr && m_tableName == tag && code == 0)
        m_loaded = true;
    UpdateButtons();
}

void CPrivilegeMaskDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (!m_loaded)
        EnableItemById(kCmdSave, FALSE);
}

UINT CPrivilegeMaskDlg::MaskOverBoxes(UINT kept) const
{
    UINT mask = kept;
    const CControlItem* form = FindItem(m_tableName);
    ForEachBox([&](const PrivilegeMaskBox& box) {
        if (form == nullptr || form->FindItemSz(box.key) == nullptr)
            return;
        mask &= ~box.bit;
        if (GetItemValue(m_tableName, box.key) == "1")
            mask |= box.bit;
    });
    return mask;
}

void CPrivilegeMaskDlg::SaveForm(int /*code*/, int /*id*/)
{
    if (!m_loaded)
        return;
    CAPPParamItem request;
    FillSave(*request.AddChild("items", "")->AddObject("item"));
    (void)PostSave(m_apiPaths[kPathUpdate], m_tableName, &request, 0);
}
