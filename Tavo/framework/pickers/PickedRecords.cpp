#include "Tavo/framework/pickers/PickedRecords.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <vector>

int TakePickedRecords(CMyDialog& owner, CSelectOrderDlg& picker, INT_PTR result, const char* formName,
                      const char* listName)
{
    std::vector<CRZTable*> chosen;
    if (result == IDOK)
        for (CRZTable* record : picker.m_selectedRecords.Records())
            chosen.push_back(record);
    // The picker's grid still points at the records it hands over.
    if (CMyListCtrl* pickedGrid = ListGridOf(picker.FindItem(picker.m_selectedListName)))
        pickedGrid->DeleteAllItems();
    for (CRZTable* record : chosen)
        picker.m_selectedRecords.DetachTable(record);
    if (picker.GetSafeHwnd() != nullptr)
        picker.DestroyWindow();

    // Looked up again: replies that came in while the picker ran may have rebuilt the form.
    CControlItem* list = owner.FindItemIn(formName, listName);
    CMyListCtrl* grid = ListGridOf(list);
    if (list == nullptr || grid == nullptr) {
        for (CRZTable* record : chosen)
            delete record;
        return 0;
    }
    if (chosen.empty())
        return 0;
    CRZTableContainer* container = owner.GetOrAddTableContainer(*list);
    int added = 0;
    grid->BeginUpdate();
    for (CRZTable* record : chosen) {
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        if (rowId == 0) {
            delete record;
            continue;
        }
        owner.FormatRow(grid, rowId, record);
        grid->SetItemData(rowId, record);
        container->AddTable(record);
        ++added;
    }
    grid->EndUpdate();
    list->SetModified(TRUE);
    grid->RenumberSequence();
    return added;
}
