// The list-page base: construction, the first query, layout, paging hooks, the right click and
// the bookkeeping of the modeless editors a page opens from its rows.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/querybar/QueryRowOnPage.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/windows/WholeClientPaint.h"
#include "src/text/StrUtil.h"

#include <span>

// The page background picture (130 x 130).
static constexpr UINT kListPageBackground = 463;

CRZMainClientSubDlg::CRZMainClientSubDlg(CWnd* pParentWnd)
    : CMyDialog(kTemplate, pParentWnd), m_pageBar(nullptr)
{
    RegisterFormTemplate(kEditorTemplate);
    // Paging is on unless a page definition turns it off in the other constructor.
    m_pagingMode = 1;
    m_buttonMargin[2] = 0;
    m_backgroundBitmap.reset();
    auto picture = std::make_unique<CBitmap>();
    // Without the picture the page keeps the plain background.
    if (picture->LoadBitmap(kListPageBackground))
        m_backgroundBitmap = std::move(picture);
}

// The plain constructor runs first, so its defaults stand wherever the definition holds a null
// string. Paging, deleteInvalidOnly and the margins have no such unset state and are taken as they
// are.
CRZMainClientSubDlg::CRZMainClientSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainClientSubDlg(pParentWnd)
{
    // Only the address is kept, and later layout and column calls read through it, so the
    // definition must outlive the page.
    m_def = &def;
    TakeListPageNames(*this, def);
    if (def.profileSection != nullptr)
        m_profileSection = def.profileSection;
    if (def.excel.importKind != nullptr)
        m_importKind = def.excel.importKind;
    if (def.excel.importUITable != nullptr)
        m_importUITable = def.excel.importUITable;
    m_pagingMode = def.paged ? 1 : 0;
    m_deleteInvalidOnly = def.deleteInvalidOnly;
    if (def.queryType != nullptr)
        m_queryType = def.queryType;
    m_buttonMargin[0] = def.margins.side;
    m_buttonMargin[1] = def.margins.top;
    m_buttonMargin[2] = def.margins.bottom;
    m_buttonMargin[3] = def.margins.buttonRow;
}

CRZMainClientSubDlg::~CRZMainClientSubDlg()
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.DestroyWindow();
    // Editors still open are released with the page. Each leaves the list and loses its
    // m_ownerPage before DeleteWhenIdle, so it no longer points at a page being destroyed.
    for (std::list<CMyDialog*>& editors : m_editors) {
        while (!editors.empty()) {
            CMyDialog* editor = editors.front();
            editors.pop_front();
            editor->m_ownerPage = nullptr;
            editor->DeleteWhenIdle();
        }
    }
}

// Sets the page up in a fixed order: query path, base dialog, page bar, department filter, first
// query, then the extras a definition asks for. The steps before the query are those it may depend
// on.
BOOL CRZMainClientSubDlg::OnInitDialog()
{
    // The path is replaced before the base initialisation and before the automatic query, so
    // neither can run with the old one.
    if (m_def != nullptr && m_def->centreQueryPath != nullptr && m_dcMode != 0)
        m_apiPaths[kPathMainQuery] = m_def->centreQueryPath;
    CMyDialog::OnInitDialog();
    // The page's background fills its client at every erase (CMyDialog::OnEraseBkgnd): a change
    // on it repaints the page alone, not the frame and tabs under it. Its own bars stay
    // see-through where they lie over other items.
    platform::SetPaintsWholeClient(m_hWnd);
    // Once the bar has a window, GetPageSize answers from it instead of m_pageSize. Creating it
    // here puts that in force before the first query. If creation fails, the page goes on without
    // a bar.
    if (m_pagingMode) {
        m_pageBar.m_owner = this;
        if (m_pageBar.Create(CRZPaginationSubDlg::kTemplate, this)) {
            m_pageBar.ShowWindow(SW_SHOW);
            RecalcLayout();
        }
    }
    // The combo is filled before its value is shown, and both happen before the automatic query,
    // so the current department is already selected by then.
    CControlItem* department = FindItemIn(m_queryContainerName, "department_id");
    if (department && department->window && department->window->GetSafeHwnd() &&
        department->type == ControlKind::Combo) {
        FillDepartmentCombo(department);
        department->ShowValue(DialogEnvironment().GetCurrentDepartmentId());
    }
    if (m_autoQuery)
        OnQuery(0, 0);
    // Without a definition the setup ends here; the final RecalcLayout and UpdateButtons belong to
    // defined pages.
    if (m_def == nullptr)
        return TRUE;
    for (const char* event : m_def->events)
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl(); grid != nullptr && m_def->flatGrid) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    // LayoutListPage does this too; a page laying itself out has it here.
    if (CMyListCtrl* grid = GetMainListControl(); grid != nullptr && m_def->uneditableGrid)
        grid->SetEditable(false);
    if (CControlItem* list = FindItem(m_mainListName); list != nullptr && m_def->readOnlyList)
        item_windows::Enable(*list, FALSE);
    // These condition lists are requested after the automatic query, unlike the department combo.
    if (m_def->lookups.customers)
        QueryCustomerNameCondition();
    if (m_def->lookups.suppliers)
        QuerySupplierNameCondition();
    if (m_def->lookups.consignors)
        QueryConsignorNameCondition();
    if (m_def->lookups.carriers)
        QueryCarrierNameCondition();
    if (m_def->lookups.destStations)
        FillDestStationCombo();
    if (m_def->lookups.projectUsers && DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    if (m_def->lookups.feeTypes)
        QueryFeeItems("fee_type", CString(), CString());
    if (m_def->lookups.claimants)
        QueryEmployeesByPosition(CString(), "claimant", false);
    if (m_def->lookups.vehicles)
        QueryVehicleNumberCondition();
    if (m_def->lookups.lineVehicles)
        QueryVehicles("vehicle_number", "line", CString(), CString());
    if (m_def->lookups.drivers)
        QueryDriverNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZMainClientSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = m_def != nullptr ? theTableContainer.FindUITable(m_def->uiTable) : nullptr;
    // A page without a definition has no layout, so this test also covers the uses of m_def below.
    // Lists other than the main one get no columns here.
    if (list == nullptr || layout == nullptr || list->name != m_mainListName)
        return;
    // The every rule takes uncaptioned columns too. The captioned rule counts only when the
    // definition names no columns itself; otherwise its own names win.
    if (m_def->columnRules.every || (m_def->columnRules.captioned && m_def->columns.empty())) {
        for (const CControlItem* column : layout->columns)
            if (m_def->columnRules.every || !column->displayname.IsEmpty())
                (void)AddTableItem(list, layout, column->name.GetString());
        return;
    }
    // A name the registry's table does not define adds no column.
    const bool places =
        m_def->columnRules.placesForStations != nullptr && m_def->columnRules.placesForStations();
    // When the page works with places, a column is replaced by the names ColumnsInPlaceOf gives
    // for it. Otherwise a span of one lets the same inner loop add the column itself.
    for (const char* const& column : m_def->columns)
        for (const char* name : places ? ColumnsInPlaceOf(column) : std::span(&column, 1))
            (void)AddTableItem(list, layout, name);
}

void CRZMainClientSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (m_def == nullptr || list == nullptr)
        return;
    // The copyable columns apply to whichever list is passed in, while the text columns below
    // concern the main list alone.
    CopyableColumns(list, m_def->columnRules.copyable);
    if (list->name == m_mainListName)
        for (const char* name : m_def->columnRules.text)
            if (CControlItem* column = list->FindItemSz(name))
                column->db_type = "string";
}

void CRZMainClientSubDlg::OnLayout()
{
    if (m_def != nullptr && m_def->layout != ListLayout::Own)
        (void)LayoutListPage(*this, *m_def);
    // Layout can run before the bar is made, and a page without paging never makes one.
    if (!m_pageBar.GetSafeHwnd() || !GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // The bar takes the full width along the bottom edge: in a client 600 high with a bar of 30,
    // it starts at 570.
    m_pageBar.MoveWindow(client.left, client.bottom - m_pageBarHeight, client.Width(), m_pageBarHeight, TRUE);
}

void CRZMainClientSubDlg::OnQueryRowLaid()
{
    // A def that fits its query row has laid it, and what stands under it, already.
    if (m_def == nullptr || !m_def->bar.fitToPage) {
        // The row is settled first, because the lists are then placed under it.
        KeepQueryRowOnThePage(*this);
        KeepListsUnderTheQueryRow(*this);
    }
    WidenRecordBoxesIntoTheRow(*this);
}

// Stretches an item from (x, y) to the page's right and bottom margins and clears its caption
// rectangle. A caller that wants a caption must set name_rc afterwards.
void CRZMainClientSubDlg::PlaceQueryItem(CControlItem* item, int x, int y)
{
    if (!item)
        return;
    // The strip is reserved only while the bar has a window, so a list reaches the bottom margin
    // when there is no bar.
    const int barHeight = m_pagingMode && m_pageBar.GetSafeHwnd() ? m_pageBarHeight : 0;
    // A page fills its tab: its layout area is its client area once the window exists.
    CRect area = m_designRect;
    if (GetSafeHwnd())
        GetClientRect(&area);
    item->name_rc.SetRect(0, 0, 0, 0);
    // Right and bottom are measured from the area, not from x and y. In an area of 1000 by 600
    // with side margin 8, bottom margin 6 and bar height 30, they are 988 and 564.
    item->value_rc.SetRect(x, y, area.Width() - m_buttonMargin[0] - 4,
                           area.Height() - barHeight - m_buttonMargin[2]);
}

// Names, flags and columns are settled only when the list is first made; later calls just place it
// again. With layoutAlignment true, the AlignListColumns step is left out.
CControlItem* CRZMainClientSubDlg::PlaceListItem(const CString& name, const CString& uiTable,
                                                 const CString& tableName, const CString& caption, UINT flags,
                                                 int x, int y, bool layoutAlignment)
{
    CControlItem* list = FindItem(name);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = name;
        list->ui_table = uiTable;
        list->table_name = tableName;
        list->displayname = caption;
        list->fmt |= flags;
        PlaceQueryItem(list, x, y);
        AddItem(list);
        MakeItemWindow(list);
        if (!layoutAlignment)
            AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, x, y);
    return list;
}

int CRZMainClientSubDlg::GetPageSize()
{
    return m_pageBar.GetSafeHwnd() ? m_pageBar.GetPageSize() : m_pageSize;
}

void CRZMainClientSubDlg::ShowPageOffset(int offset)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.ShowPageOffset(offset);
}

void CRZMainClientSubDlg::SetTotalRows(int total)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.SetTotalRows(total);
}

void CRZMainClientSubDlg::ChangeTotalRows(int delta)
{
    // The base class takes the change whether or not a bar exists; the bar only follows it.
    CMyDialog::ChangeTotalRows(delta);
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.ChangeTotalRows(delta);
}

void CRZMainClientSubDlg::SetPageRowCount(int rows)
{
    if (m_pageBar.GetSafeHwnd())
        m_pageBar.SetPageRowCount(rows);
}

void CRZMainClientSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    // The menu opens where the cursor is when this handler runs, in screen coordinates, since the
    // arguments carry no position.
    POINT point{};
    ::GetCursorPos(&point);
    ShowContextMenu(point.x, point.y);
}

void CRZMainClientSubDlg::OnClickOnFace(POINT screen)
{
    if (m_def != nullptr)
        (void)TellWhyGreyedToolAt(*this, m_def->tools, screen);
}

// ---- modeless editors ----

bool CRZMainClientSubDlg::HasUnsavedInput(CMyDialog* editor)
{
    return editor->IsRecordDirty() != 0 || editor->m_pendingChanges > 0;
}

void CRZMainClientSubDlg::RaiseEditor(CMyDialog* editor)
{
    if (!editor->GetSafeHwnd())
        return;
    // SW_RESTORE brings back a minimised editor, which BringWindowToTop alone would not do.
    editor->ShowWindow(SW_RESTORE);
    editor->BringWindowToTop();
}

// True means the caller must leave the editor alone. An editor without a window or without unsaved
// input gives false and no question is asked.
bool CRZMainClientSubDlg::KeepsUnsavedEditor(CMyDialog* editor)
{
    if (!editor->GetSafeHwnd() || !HasUnsavedInput(editor))
        return false;
    // The editor comes forward first, so the user sees the document the question is about. Any
    // answer but 1 keeps it.
    RaiseEditor(editor);
    return AskYesNo("该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？") != 1;
}

CMyDialog* CRZMainClientSubDlg::FindEditorOfRecord(EditorKind kind, const CString& id) const
{
    // Only saved records match: an unsaved editor is never taken for another document.
    if (!IsPositiveIntString(id.str()))
        return nullptr;
    for (CMyDialog* editor : m_editors[kind]) {
        if (CompareDigitStrings(editor->m_record.GetValue("id").str(), id.str()) == 0)
            return editor;
    }
    return nullptr;
}

// Takes the editor out of its list before letting it go. This erases a list node, so a caller
// walking the same list must have stepped past it already or leave the loop at once.
void CRZMainClientSubDlg::RetireEditor(EditorKind kind, CMyDialog* editor)
{
    m_editors[kind].remove(editor);
    editor->m_ownerPage = nullptr;
    editor->DeleteWhenIdle();
}

// Ownership passes from the unique_ptr to the page's list, and ends through RetireEditor or the
// page's destructor.
void CRZMainClientSubDlg::ShowModelessEditor(EditorKind kind, std::unique_ptr<CMyDialog> editor,
                                             bool closeOldest)
{
    CMyDialog* shown = editor.release();
    // The editor is listed and given its owner before Create, so a failed creation can be undone
    // by the same RetireEditor call as a normal close.
    m_editors[kind].push_back(shown);
    shown->m_ownerPage = this;
    if (!shown->Create(kEditorTemplate, this)) {
        RetireEditor(kind, shown);
        return;
    }
    shown->ShowWindow(SW_SHOW);
    shown->BringWindowToTop();
    // The count includes the editor just added. New ones go to the back, so the front is the
    // oldest, and at most one is asked to close per call.
    if (!closeOldest || m_editors[kind].size() <= kMaxOpenEditors)
        return;
    CMyDialog* oldest = m_editors[kind].front();
    // The oldest goes through its own close path, which tells this page when it is gone; one
    // holding unsaved input stays open rather than lose it.
    if (oldest->GetSafeHwnd() && !HasUnsavedInput(oldest))
        oldest->PostMessage(WM_CLOSE);
}

void CRZMainClientSubDlg::OnEditorClosed(WPARAM dialogId, LPARAM /*confirmed*/)
{
    for (int kind = 0; kind < kEditorKindCount; ++kind) {
        std::list<CMyDialog*>& editors = m_editors[kind];
        for (CMyDialog* editor : editors) {
            if (editor->GetDialogId() == static_cast<UINT>(dialogId)) {
                RetireEditor(static_cast<EditorKind>(kind), editor);
                // RetireEditor has erased the node this loop stands on, so going on would use an
                // invalid iterator.
                break;
            }
        }
    }
}

// Mode 1 opens a blank dispatch, or returns to one already open. Any other mode opens the record
// of the main list's current row.
void CRZMainClientSubDlg::OpenFleetDispatchDlg(int mode)
{
    const bool tall = DialogEnvironment().GetDispatchUi() == "d1";
    const CSize size = FitSizeToScreen(1100, tall ? 740 : 720);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    std::list<CMyDialog*>& editors = m_editors[kFleetDispatchEditors];
    if (mode == 1) {
        for (auto it = editors.begin(); it != editors.end();) {
            // The iterator moves on before the body runs, because RetireEditor may erase the node
            // of this editor.
            CMyDialog* editor = *it++;
            // Editors of saved records are passed over. The first unsaved one with a window is
            // raised instead of opening a second; one without a window is dropped and the search
            // goes on.
            if (IsPositiveIntString(editor->m_record.GetValue("id").str()))
                continue;
            if (editor->GetSafeHwnd()) {
                RaiseEditor(editor);
                return;
            }
            RetireEditor(kFleetDispatchEditors, editor);
        }
        args.newRecord = true;
        if (auto editor = CreateDialogByName("CRZFleetDispatchDlg", args))
            ShowModelessEditor(kFleetDispatchEditors, std::move(editor), true);
        return;
    }
    if (m_mainListName.IsEmpty())
        return;
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (!row)
        return;
    const CString id = row->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    if (CMyDialog* open = FindEditorOfRecord(kFleetDispatchEditors, id)) {
        // If the user keeps the unsaved input, nothing is reopened. Otherwise the old editor is
        // retired and a fresh one takes its place, so a record does not end up in two editors.
        if (KeepsUnsavedEditor(open))
            return;
        RetireEditor(kFleetDispatchEditors, open);
    }
    auto editor = CreateDialogByName("CRZFleetDispatchDlg", args);
    if (!editor)
        return;
    editor->SetRecordId(id);
    // The API workers touch the request memory too; the copy is taken under its lock.
    if (CopyRememberedParams(m_mainListName, &editor->m_browseParams))
        editor->m_browsePosition = GetCurrentRowPlace(FindItem(m_mainListName));
    ShowModelessEditor(kFleetDispatchEditors, std::move(editor), true);
}
