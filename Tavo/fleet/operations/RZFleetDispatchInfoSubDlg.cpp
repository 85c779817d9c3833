#include "Tavo/fleet/operations/RZFleetDispatchInfoSubDlg.h"

#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <memory>
#include <vector>

CRZFleetDispatchInfoSubDlg::CRZFleetDispatchInfoSubDlg(CWnd* pParentWnd) : CMyDialog(kTemplate, pParentWnd)
{
    m_queryType = "fee|goods";
    m_apiPaths[kPathMainQuery] = "/api/queryDispatch";
    m_tableName = CRZFleetDispatchDlg::kTable;
    m_stateField = "dispatch_state";
}

BOOL CRZFleetDispatchInfoSubDlg::OnInitDialog()
{
    BuildForm();
    CMyDialog::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, FALSE);
    ReloadRecord("fee|goods");
    return TRUE;
}

void CRZFleetDispatchInfoSubDlg::OnQueryFinished(int code, const char* tag)
{
    CMyDialog::OnQueryFinished(code, tag);
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, FALSE);
}

void CRZFleetDispatchInfoSubDlg::BuildForm()
{
    CControlItem* root = nullptr;
    CControlItem* title = nullptr;
    {
        CRZFleetDispatchDlg builder(nullptr);
        builder.m_nextControlId = m_nextControlId;
        builder.SetDialogSize(m_requestedWidth, m_requestedHeight + 25);
        builder.m_buttonMargin[0] = 10;
        builder.m_buttonMargin[1] = m_buttonMargin[1];
        root = builder.BuildForm();
        // The builder gave the title line to itself; it comes here before the builder goes.
        title = builder.FindItem("title");
        if (title != nullptr)
            builder.RemoveItem(title);
        m_nextControlId = std::max(m_nextControlId, builder.m_nextControlId);
    }
    if (root == nullptr) {
        delete title;
        return;
    }
    root->type = "note";
    m_backgroundColor = root->bk_color;
    if (title != nullptr) {
        title->value = CRZFleetDispatchDlg::DefaultTitle();
        AddItem(title);
    }
    for (const char* name : {"consignor_name", "consignee_name"}) {
        if (CControlItem* party = root->FindItemSz(name))
            party->type = "edit";
    }
    std::vector<CControlItem*> tracks;
    for (CControlItem* child : root->GetChildren()) {
        if (child->name == "track_info")
            tracks.push_back(child);
    }
    for (CControlItem* track : tracks) {
        (void)root->RemoveChild(track);
        delete track;
    }
    AddItem(root);
    root->SetOwner(this);
    if (CControlItem* goods = root->FindItemSz(CRZFleetDispatchDlg::kGoodsList))
        GetOrAddTableContainer(*goods);
}
