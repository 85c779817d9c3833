#include "Tavo/admin/master/pickers/RZSelectCarrierDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

CRZSelectCarrierDlg::CRZSelectCarrierDlg(CWnd* pParentWnd)
    : CPartnerPickerDlg(pParentWnd, "承运商选择", "RZ_CARRIER", kList, "/api/queryRZCarrier")
{
}

std::unique_ptr<CMyDialog> CRZSelectCarrierDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto picker = MakeWithOpenArgs<CRZSelectCarrierDlg>(args);
    picker->m_multiSelect = args.mode == 1 ? 1 : 0;
    picker->m_resultTree = args.resultTree;
    return picker;
}

BOOL CRZSelectCarrierDlg::OnInitDialog()
{
    CPartnerPickerDlg::OnInitDialog();
    QueryPartners("is_virtual", "0");
    return TRUE;
}

void CRZSelectCarrierDlg::OnLayout()
{
    // The bottom buttons go into the band of the size asked for.
    UseRequestedSizeForLayout();
    LayoutPickerGrid(*this, kList, "承运商信息列表:", "ui_table_rz_carrier", m_multiSelect != 0);
}

void CRZSelectCarrierDlg::CollectSelection()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const auto keep = [this](const CRZTable& record) {
        auto* copy = new CRZTable;
        copy->CopyFrom(record);
        m_chosenRecords.AddTable(copy);
        AppendPickedItem(m_resultTree, record);
    };
    if (m_multiSelect != 0) {
        bool any = false;
        ForEachTickedRecord(*grid, [&](const CRZTable& record) {
            keep(record);
            any = true;
        });
        if (any)
            return;
    }
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (current == nullptr)
        return;
    if (m_multiSelect == 0) {
        m_chosenRecord.CopyFrom(*current);
        m_record.CopyFrom(*current);
    }
    keep(*current);
}
