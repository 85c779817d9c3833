#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"

#include <string>
#include <unordered_map>

namespace
{

constexpr const char* kAccountingPickerList = "ui_table_select_accounting_item_list";

} // namespace

CSelectAccountingItemDlg::CSelectAccountingItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "会计科目选择";
    m_captionStyle = 1;
    m_buttonMargin[3] = 50;
    m_tableName = "RZ_ACCOUNTING_ITEM";
    m_mainListName = kAccountingPickerList;
}

CSelectAccountingItemDlg::~CSelectAccountingItemDlg()
{
    // The grid's rows point at the records of the list's container: they go first.
    if (CMyListCtrl* grid = ListGridOf(FindItem(kAccountingPickerList)))
        grid->DeleteAllItems();
}

BOOL CSelectAccountingItemDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    CControlItem* list =
        MakePickerList(kAccountingPickerList, "会计科目列表:", "ui_table_rz_account_item", "",
                       kFmtListFilterRow | kFmtTreeRows | kFmtColumnList | kFmtFramed, m_itemFrameColor);
    list->name_rc.SetRect(left, top + 10, left + 100, top + 30);
    list->value_rc.SetRect(left, top + 30, m_requestedWidth - 2 * left,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddItem(list);
    CreateItem(list);

    DeleteListColumn(*list, "sequence");
    DeleteListColumn(*list, "account_set_name");
    if (CControlItem* seq = list->FindItemSz("seq"))
        seq->name_rc.right = seq->name_rc.left + 100;
    if (CControlItem* name = list->FindItemSz("name"))
        name->name_rc.right += name->name_rc.Width() / 2;
    item_windows::ApplyColumnWidths(*list);

    GetOrAddTableContainer(*list);
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    QueryItems();
    return TRUE;
}

void CSelectAccountingItemDlg::QueryItems()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("dir", "in|out");
    SendQuery("/api/queryRZAccountingItem", kAccountingPickerList, &params, 0, m_pageSize, kFlagQuiet);
}

void CSelectAccountingItemDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* container = list != nullptr ? FindTableContainer(list->name) : nullptr;
    if (grid == nullptr || container == nullptr || rows == nullptr)
        return;
    if (offset == 0) {
        m_checkedCount = 0;
        grid->BeginUpdate();
        grid->DeleteAllItems(1);
        grid->EndUpdate();
        container->Clear();
        m_waitingItems.clear();
    }
    // Placed items by code, the first of a code winning, as a search of the container would.
    std::unordered_map<std::string, CRZTable*> placed;
    for (CRZTable* record : container->Records())
        placed.emplace(record->GetValue("code").str(), record);

    std::vector<std::unique_ptr<CRZTable>> pending = std::move(m_waitingItems);
    m_waitingItems.clear();
    while (!rows->children.empty()) {
        std::unique_ptr<CAPPParamItem> row(rows->PopFirstChild());
        if (row->name != "item")
            continue;
        FormatRecord(row.get());
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get());
        pending.push_back(std::move(record));
    }

    grid->BeginUpdate();
    // Passes go on while one of them places an item, so a chain listed deepest first is
    // placed whatever its depth; what is left waits for the next chunk, and items whose
    // parent never comes are never shown.
    bool progress = true;
    while (progress && !pending.empty()) {
        progress = false;
        std::vector<std::unique_ptr<CRZTable>> deferred;
        for (auto& record : pending) {
            const CString parentCode = record->GetValue("parent_code");
            int rowId = 0;
            if (parentCode.IsEmpty()) {
                rowId = item_windows::InsertListRow(*list, record.get(), -1);
                if (rowId != 0)
                    FormatRow(grid, rowId, record.get());
            } else {
                const auto parent = placed.find(parentCode.str());
                if (parent == placed.end()) {
                    deferred.push_back(std::move(record));
                    continue;
                }
                const auto* parentRow = static_cast<const RowInfo*>(parent->second->m_treeRow);
                rowId = parentRow != nullptr ? grid->InsertChildItem(parentRow->m_id) : 0;
                if (rowId != 0)
                    item_windows::FillRowCells(*list, grid, rowId, record.get(), TRUE);
            }
            if (rowId == 0)
                continue; // the grid refused the row: the record goes with it
            record->m_treeRow = grid->FindRow(rowId);
            grid->SetItemData(rowId, record.get());
            placed.emplace(record->GetValue("code").str(), record.get());
            container->AddTable(record.release());
            progress = true;
        }
        pending = std::move(deferred);
    }
    m_waitingItems = std::move(pending);
    grid->EndUpdate();
}

void CSelectAccountingItemDlg::SetChoice(const CRZTable* record)
{
    item_code = record != nullptr ? record->GetValue("code") : CString();
    item_name = record != nullptr ? record->GetValue("name") : CString();
    item_dir = record != nullptr ? record->GetValue("dir") : CString();
}

void CSelectAccountingItemDlg::TakeChoiceAndClose()
{
    const CMyListCtrl* grid = ListGridOf(FindItem(kAccountingPickerList));
    if (grid != nullptr && grid->GetSelectedItem() != 0)
        SetChoice(grid->GetItemData(grid->GetSelectedItem()));
    CDialog::OnOK();
}

int CSelectAccountingItemDlg::OnCommandId(int code, int id)
{
    if (id != kCmdOk)
        return CRZBaseDlg::OnCommandId(code, id);
    // The choice closes the picker at once: no validation, no word to the parent.
    TakeChoiceAndClose();
    return 1;
}

void CSelectAccountingItemDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    const CMyListCtrl* grid = list != nullptr && list->type == ControlKind::List ? ListGridOf(list) : nullptr;
    if (grid == nullptr || grid->GetSelectedItem() == 0)
        return;
    SetChoice(grid->GetItemData(grid->GetSelectedItem()));
    CDialog::OnOK();
}

void CSelectAccountingItemDlg::UpdateButtons()
{
    const CMyListCtrl* grid = ListGridOf(FindItem(kAccountingPickerList));
    EnableItemById(kCmdOk, grid != nullptr && grid->GetSelectedItem() != 0 ? TRUE : FALSE);
}
