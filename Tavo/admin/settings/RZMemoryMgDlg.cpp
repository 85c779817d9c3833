#include "Tavo/admin/settings/RZMemoryMgDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/admin/settings/MemoryKinds.h"
#include "Tavo/admin/settings/MemoryListRows.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kMemoryBarHeight = 32;
constexpr int kMemoryButtonStrip = 32;
constexpr int kMemoryListGap = 8;
constexpr UINT kMemoryKindFlags = kFmtCoded | kFmtReadOnly | kFmtFramed;
constexpr UINT kMemoryListFlags = kFmtListFilterRow | kFmtFramed | kFmtListCheckBoxes;

CMyListCtrl* MemoryGrid(const CControlItem* list)
{
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

} // namespace

CRZMemoryMgDlg::CRZMemoryMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "记忆维护", "MEMORY_INFO", kList, "/api/queryMemory", "/api/deleteMemory");
    m_profileSection = "/pub/memory_mg";
    m_pageSize = 100;
    m_pagingMode = 1;
    m_pageBarHeight = 32;
    m_buttonMargin[2] = 4;
    m_deleteInvalidOnly = false;
}

std::unique_ptr<CMyDialog> CRZMemoryMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZMemoryMgDlg>(args);
    if (args.HasField("table_name"))
        dialog->SetTableName(args.GetField("table_name"));
    return dialog;
}

BOOL CRZMemoryMgDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* kind = FindItemIn(m_queryContainerName, kKind))
        ApplyMemoryKind(kind->GetValue());
    UpdateButtons();
    RecalcLayout();
    // Nothing is asked yet: the user picks a kind and presses 查询.
    return TRUE;
}

void CRZMemoryMgDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int captionWidth = FitLabelWidth(80);
    const int valueWidth = FitDateWidth(140);

    CControlItem* bar = FindItem(m_queryContainerName);
    const bool made = bar == nullptr;
    if (made) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        auto* table = new CControlItem;
        table->name = "table_name";
        table->db_type = "string";
        if (!bar->AddChild(table))
            delete table;
        CControlItem* kind = NewTextItem(kKind, "combo", "记忆类型:");
        kind->fmt |= kMemoryKindFlags;
        kind->namealign = kAlignRight;
        kind->length = 32;
        for (const MemoryKind& entry : MemoryKindsOf(m_tableName.GetString()))
            (void)kind->AddItem(entry.code, entry.caption, entry.code, nullptr, nullptr, 0);
        // The first kind is shown from the start, without a change to react to.
        if (!MemoryKindsOf(m_tableName.GetString()).empty())
            kind->value = MemoryKindsOf(m_tableName.GetString()).front().code;
        if (!bar->AddChild(kind))
            delete kind;
        AddItem(bar);
    }
    if (CControlItem* table = bar->FindItemSz("table_name"))
        table->value = m_tableName;
    if (CControlItem* kind = bar->FindItemSz(kKind)) {
        kind->name_rc.SetRect(left, top, left + captionWidth, top + kMemoryBarHeight);
        kind->value_rc.SetRect(left + captionWidth, top, left + captionWidth + valueWidth,
                               top + kMemoryBarHeight);
    }
    if (made)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (made) {
        if (CControlItem* kind = bar->FindItemSz(kKind))
            item_windows::FillComboFromLookup(*kind);
    }
    AddQueryButtons(left + captionWidth + valueWidth + 8, top, kMemoryBarHeight);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = NewRecordList(kList, "记忆信息列表:", m_tableName, nullptr, kMemoryListFlags);
        PlaceList(list, left, top + kMemoryBarHeight + kMemoryListGap);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    PlaceList(list, left, top + kMemoryBarHeight + kMemoryListGap);
    AddLayoutButtons(list, true);

    if (HasPermission("memory_delete"))
        (void)PlaceMemoryDeleteButton(*this, *list, kMemoryButtonStrip);
}

void CRZMemoryMgDlg::PlaceList(CControlItem* list, int x, int y)
{
    if (list == nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 1000, 720);
    list->name_rc.SetRect(0, 0, 0, 0);
    list->value_rc.SetRect(x, y, width - m_buttonMargin[0],
                           height - m_pageBarHeight - m_buttonMargin[2] - m_captionHeight -
                               kMemoryButtonStrip);
}

void CRZMemoryMgDlg::OnLayout()
{
    // The page bar runs along the bottom, inside the side margins, under the 删除 strip.
    if (!m_pageBar.GetSafeHwnd() || !GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int top = client.bottom - m_buttonMargin[2] - m_pageBarHeight;
    MoveWindowOnMonitor(&m_pageBar, client.left + m_buttonMargin[0], top,
                        client.Width() - 2 * m_buttonMargin[0], m_pageBarHeight, TRUE);
}

const MemoryKind* CRZMemoryMgDlg::CurrentKind() const
{
    const CControlItem* kind = FindItemIn(m_queryContainerName, kKind);
    return kind != nullptr ? FindMemoryKind(m_tableName.GetString(), kind->GetValue().GetString()) : nullptr;
}

void CRZMemoryMgDlg::ApplyMemoryKind(const CString& code)
{
    const MemoryKind* kind = FindMemoryKind(m_tableName.GetString(), code.GetString());
    if (kind == nullptr)
        return;
    RebuildListColumns(kind->uiTable);
}

void CRZMemoryMgDlg::RebuildListColumns(const char* uiTable)
{
    if (CControlItem* list = FindItem(kList))
        RebuildMemoryListColumns(*this, *list, uiTable);
}

void CRZMemoryMgDlg::OnQuery(int code, int id)
{
    const CControlItem* kind = FindItemIn(m_queryContainerName, kKind);
    if (m_tableName.IsEmpty() || kind == nullptr || kind->GetValue().IsEmpty())
        return;
    CRZBaseDlg::OnQuery(code, id);
}

void CRZMemoryMgDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == kKind)
        ApplyMemoryKind(item->GetValue());
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZMemoryMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    EnableItemById(kCmdDelete, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}

void CRZMemoryMgDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    if (m_apiPaths[kPathDelete].IsEmpty() || m_mainListName.IsEmpty())
        return;
    CMyListCtrl* grid = MemoryGrid(FindItem(kList));
    const MemoryKind* kind = CurrentKind();
    if (grid == nullptr || kind == nullptr)
        return;
    const std::vector<const CRZTable*> rows = MemoryRowsToDelete(*grid);
    if (rows.empty())
        return;
    CAPPParamItem request;
    AddMemoryDeleteItems(request, rows, m_tableName, kind->code);
    std::vector<LocalForget> forgets;
    if (kind->localHistory != nullptr && m_tableName == "RZ_SHIPPING_ORDER")
        for (const CRZTable* row : rows)
            forgets.push_back({kind->localHistory, row->GetValue("id").str(), row->GetValue("name").str()});
    if (AskYesNo(MemoryDeleteQuestion(rows.size())) != 1)
        return;
    m_localForgets = std::move(forgets);
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &request);
}

void CRZMemoryMgDlg::OnDeleteReply(CAPPParamItem* reply)
{
    const bool agreed = ReplySucceeded(reply) && GetParamValue(reply, "tag") == kList;
    // The local copies go only when the service has forgotten the rows too.
    std::vector<LocalForget> forgets;
    forgets.swap(m_localForgets);
    if (agreed && !forgets.empty())
        (void)ForgetLocally(forgets);
    CRZBaseDlg::OnDeleteReply(reply);
}

bool CRZMemoryMgDlg::ForgetLocally(const std::vector<LocalForget>& rows)
{
    CStoreTransaction unit(theLogisticsDB);
    if (!unit.IsOpen())
        return false;
    for (const LocalForget& row : rows) {
        // A row without a positive id names nothing: with neither id nor name the delete would
        // empty the whole history.
        if (!IsPositiveIntString(row.id))
            continue;
        if (!theLogisticsDB.DeleteHistoryRows(row.history.c_str(), CString(row.id.c_str()),
                                              CString(row.name.c_str())))
            return false;
    }
    return unit.Commit();
}
