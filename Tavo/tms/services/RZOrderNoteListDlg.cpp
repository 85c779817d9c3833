#include "Tavo/tms/services/RZOrderNoteListDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/services/OrderNoteKinds.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kNoteListRowHeight = 140;
constexpr UINT kNoteListWrapLeft = kAlignBottom | kAlignMultiLine | kAlignLeft;
constexpr UINT kNoteListTimeLeft = kAlignMultiLine | kAlignLeft;

} // namespace

CRZOrderNoteListDlg::CRZOrderNoteListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "看板信息";
    m_mainListName = kNoteList;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    // Any note may go, invalidated or not.
    m_deleteInvalidOnly = false;
}

void CRZOrderNoteListDlg::ApplyNoteKind()
{
    const OrderNoteKind* kind = FindOrderNoteKind(m_tableName.str().c_str());
    if (kind == nullptr)
        return;
    TakeRecordPaths(*this,
                    {.query = kind->queryPath, .insert = kind->insertPath, .update = kind->updatePath});
    m_apiPaths[kPathDelete] = kind->deletePath;
    m_ownerField = kind->ownerField;
}

BOOL CRZOrderNoteListDlg::OnInitDialog()
{
    ApplyNoteKind();
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetRowHeight(kNoteListRowHeight);
    QueryNotes();
    UpdateButtons();
    return TRUE;
}

void CRZOrderNoteListDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 900, 700);
    AddButtonItem("small_button", "删除", kCmdDelete, left, top, 70, 24);

    auto* list = NewListItem(kNoteList, CString(), CString(), CString());
    // One column set serves both kinds: the two note tables have the same columns.
    list->ui_table = "ui_table_dispatch_note";
    list->table_name = m_tableName;
    list->fmt |= kFmtFramed;
    list->namealign = kAlignLeft;
    list->grid_color = kPaletteSteelBlueGridLine;
    list->name_rc.SetRect(left, top + 32, left, top + 32);
    list->value_rc.SetRect(left, top + 32, width - left, height - top - 32);
    AddItem(list);
    CreateItem(list);
    AlignListColumns(list);
    if (CControlItem* remark = list->FindItemSz("remark"))
        remark->valuealign = kNoteListWrapLeft;
    if (CControlItem* created = list->FindItemSz("created_time"))
        created->valuealign = kNoteListTimeLeft;
    GetOrAddTableContainer(*list);
}

void CRZOrderNoteListDlg::QueryNotes()
{
    if (m_ownerField.IsEmpty() || m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    const CString owner = m_record.GetValue(m_ownerField);
    if (owner.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild(m_ownerField.str(), owner.str());
    SendQuery(m_apiPaths[kPathMainQuery], kNoteList, &params, 0, GetPageSize(), 0);
}
