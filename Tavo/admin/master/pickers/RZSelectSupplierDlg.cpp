#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <string>
#include <unordered_set>
#include <vector>

CRZSelectSupplierDlg::CRZSelectSupplierDlg(CWnd* pParentWnd)
    : CPartnerPickerDlg(pParentWnd, "选择供应商", "RZ_SUPPLIER", kList, "/api/queryRZSupplier")
{
}

std::unique_ptr<CMyDialog> CRZSelectSupplierDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto picker = MakeWithOpenArgs<CRZSelectSupplierDlg>(args);
    picker->m_serviceProvider = args.mode == 1 ? 1 : 0;
    picker->m_resultTree = args.resultTree;
    return picker;
}

BOOL CRZSelectSupplierDlg::OnInitDialog()
{
    if (m_serviceProvider != 0)
        m_captionText = "选择服务商";
    CPartnerPickerDlg::OnInitDialog();
    QueryPartners();
    return TRUE;
}

void CRZSelectSupplierDlg::OnLayout()
{
    // The bottom buttons go into the band of the size asked for.
    UseRequestedSizeForLayout();
    LayoutPickerGrid(*this, kList,
                     m_serviceProvider != 0 ? "服务商列表:" : "供应商列表:", "ui_table_rz_supplier",
                     m_serviceProvider != 0);
}

void CRZSelectSupplierDlg::OnQueryFinished(int code, const char* tag)
{
    CPartnerPickerDlg::OnQueryFinished(code, tag);
    CMyListCtrl* grid = GetMainListControl();
    CRZTableContainer* rows = FindTableContainer(kList);
    if (code != 0 || m_excluded == nullptr || grid == nullptr || rows == nullptr || std::string(tag) != kList)
        return;
    // One set of the related names, so that a long list is tested once per row.
    std::unordered_set<std::string> related;
    for (const CRZTable* record : m_excluded->Records())
        if (record != nullptr)
            related.insert(record->GetValue("supplier_name").str());
    std::vector<int> doomed;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record != nullptr && related.count(record->GetValue("name").str()) != 0)
            doomed.push_back(rowId);
    }
    // The row leaves the grid before its record is freed.
    for (int rowId : doomed) {
        CRZTable* record = grid->GetItemData(rowId);
        grid->SetItemData(rowId, nullptr);
        grid->DeleteItem(rowId);
        rows->RemoveTable(record);
    }
}

void CRZSelectSupplierDlg::CollectSelection()
{
    if (const CRZTable* current = GetCurrentRecord(FindItem(kList))) {
        m_chosenRecord.MergeFrom(*current);
        m_record.MergeFrom(*current);
    } else {
        m_chosenRecord.ClearValues();
    }
    m_chosenRecords.Clear();
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    ForEachTickedRecord(*grid, [this](const CRZTable& record) {
        auto* copy = new CRZTable;
        copy->CopyFrom(record);
        copy->SetValue("supplier_name", record.GetValue("name"));
        m_chosenRecords.AddTable(copy);
        AppendPickedItem(m_resultTree, *copy);
    });
}
