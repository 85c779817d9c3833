#include "Tavo/framework/pickers/SelectTableItemDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

CSelectTableItemDlg::CSelectTableItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择表字段";
    m_mainListName = kList;
    m_buttonMargin[3] = 50;
}

CSelectTableItemDlg::~CSelectTableItemDlg()
{
    // The grid's rows point at the records of the list's container: they go first.
    if (CMyListCtrl* grid = ListGridOf(FindItem(kList)))
        grid->DeleteAllItems();
}

BOOL CSelectTableItemDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    FillTableItems();
    UpdateCaption();
    return TRUE;
}

void CSelectTableItemDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = MakePickerList(kList, "表字段列表:", "ui_table_item", "",
                              kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtListCheckBoxes,
                              m_itemFrameColor);
        list->text_color = 0;
        (void)list->AddColumn("code", "代码", "string", 120, 0);
        (void)list->AddColumn("name", "名称", "string", width - 2 * margin - 304, 0);
        (void)list->AddColumn("type", "类型", "string", 80, 0);
        list->name_rc.SetRect(margin, 20, width - margin, 40);
        list->value_rc.SetRect(margin, 40, width - margin - 2,
                               m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(margin, 20, width - margin, 40);
    list->value_rc.SetRect(margin, 40, width - margin - 2,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddLayoutButtons(list, false);
    AddOkCancelButtons(true);
}

const char* CSelectTableItemDlg::ConditionKind(const CString& valueKind, const CString& lookupTable)
{
    if (lookupTable == "RZ_CONSTANT")
        return "C";
    if (valueKind == "string")
        return "S";
    if (valueKind == "date" || valueKind == "datetime")
        return "T";
    if (valueKind == "bool")
        return "B";
    return "N";
}

void CSelectTableItemDlg::FillTableItems()
{
    CControlItem* list = FindItem(kList);
    const CControlItem* table = theTableContainer.FindTable(m_tableName.str());
    if (list == nullptr || table == nullptr)
        return;
    for (const CControlItem* column : table->GetChildren()) {
        if (column->db_type == ValueKind::Id || column->displayname.IsEmpty())
            continue;
        auto* record = new CRZTable;
        record->SetValue("code", column->name);
        CString caption = column->displayname;
        GbkToUtf8(caption);
        record->SetValue("name", caption);
        record->SetValue("type", column->db_type);
        record->SetValue("table_name", column->table_name);
        if (AddRecordToList(record, list, -1) == 0)
            delete record;
    }
}

BOOL CSelectTableItemDlg::ValidateForm()
{
    CMyListCtrl* grid = ListGridOf(FindItem(kList));
    if (grid == nullptr)
        return TRUE;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* row = grid->GetItemData(rowId);
        if (row == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        auto* chosen = new CRZTable;
        chosen->SetValue("item_type", ConditionKind(row->GetValue("type"), row->GetValue("table_name")));
        chosen->SetValue("item_code", row->GetValue("code"));
        chosen->SetValue("item_name", row->GetValue("name"));
        m_result.AddTable(chosen);
        if (m_resultTree != nullptr) {
            CAPPParamItem* item = m_resultTree->AddObject("item");
            for (const char* field : {"item_type", "item_code", "item_name"})
                item->AddChild(field, chosen->GetValue(field).str());
        }
    }
    return TRUE;
}
