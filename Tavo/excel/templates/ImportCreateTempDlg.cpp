/*
 * Edits one import or export template by moving fields between two lists, the candidates of a UI
 * table on the left and the chosen fields on the right. A row points to a record held by its
 * list's container; selecting, removing or reordering a field detaches that record and hands it to
 * PlaceRecord. Candidates are the fields the chosen list lacks, so that list must be filled first:
 * an existing template waits for its query, a new one starts at once. Records hold captions in
 * UTF-8 while the grids show GBK. Edits end with MarkItemsModified, then UpdateButtons.
 */
#include "Tavo/excel/templates/ImportCreateTempDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/TemplateHeadingsExport.h"
#include "Tavo/excel/templates/TemplateXmlFile.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/windows/FileDialog.h"
#include "src/params/ParamItem.h"

namespace
{

// Names both the left list item and its record container, so FindItem and FindTableContainer are
// called with the same string.
constexpr const char* kTeCandidateList = "TEMP_LEFT";
constexpr int kTeBarHeight = 40;
constexpr int kTeSelectButton = 3101;
constexpr int kTeRemoveButton = 3102;
constexpr int kTeUpButton = 3103;
constexpr int kTeDownButton = 3104;
constexpr UINT kTeOwnColumns = 0x100;
constexpr UINT kTeListFlags = 0x1010 | kTeOwnColumns;

// The import kinds whose candidates come from a UI table of their own.
constexpr std::pair<const char*, const char*> kTeKindTables[] = {
    {"temp_s_order", "ui_table_rz_shipping_order"},
    {"t_order", "ui_table_rz_t_order"},
    {"rz_order", "ui_table_rz_order"},
    {"quotaion", "QUOTATION_TEMP"},
    {"carrier_quotaion", "ui_carrier_quotation_temp"},
    {"journal", "ui_table_rz_journal"},
    {"wms_customer", "ui_table_rz_customer"},
    {"wms_goods", "ui_table_wms_goods"},
    {"wms_purhase_order", "ui_table_wms_purchase_order"},
    {"wms_sales_order", "ui_table_wms_sales_order"},
    {"wms_goods_stock", "ui_table_wms_goods_stock"},
    {"wms_location", "ui_table_wms_location"},
    {"transport_order", "ui_table_rz_transport_order"},
};

// Decides whether a template id belongs to a stored template. Empty text, a sign, a blank, "0" or
// "000" all give false, and the dialog then treats the template as new. The limit of 18 digits
// keeps the value within a 64-bit integer, so atoll cannot overflow.
bool TeIsPositiveWholeNumber(const CString& text)
{
    const std::string digits = text.str();
    if (digits.empty() || digits.size() > 18)
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return std::atoll(digits.c_str()) > 0;
}

// The whole file, or false when it cannot be read or is larger than a template file can be.
bool TeReadWholeFile(const CString& path, std::string& bytes)
{
    FILE* file = _tfopen(path, "rb");
    if (file == nullptr)
        return false;
    bytes.clear();
    char buffer[16384];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, read);
        // One byte past the limit is enough for the reader to refuse the file.
        if (bytes.size() > kTemplateFileLimit)
            break;
    }
    // The error state has to be read before fclose, after which the stream may not be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

} // namespace

// Sets the paths for an import template. The export flag is not known yet at this point, so
// OnInitDialog replaces the three paths when it is set.
CImportCreateTempDlg::CImportCreateTempDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "新建模版";
    m_tableName = "IMPORT_TEMP";
    m_apiPaths[kPathInsert] = "/api/insertTemp";
    m_apiPaths[kPathUpdate] = "/api/updateTemp";
    m_queryPath = "/api/queryTempItem";
    m_buttonMargin[3] = kTeBarHeight;
}

// Import and export templates keep the key and the heading under different field names. Code that
// reads or writes these fields goes through KeyField and HeadingField, so one set of list methods
// serves both kinds.
const char* CImportCreateTempDlg::KeyField() const
{
    return TemplateKeyField(m_exportFlag != 0);
}

const char* CImportCreateTempDlg::HeadingField() const
{
    return TemplateHeadingField(m_exportFlag != 0);
}

// The returned string is at once the name of the right list, its record container, the tag of its
// query and the node of the saved lines. These must stay equal, or replies and records no longer
// find their list.
const char* CImportCreateTempDlg::ItemsTable() const
{
    return m_exportFlag ? "EXP_TEMP_ITEM" : "IMPORT_TEMP_ITEM";
}

// Creates the form, both lists and the buttons from the requested size. It reads m_templateId,
// m_uiTableName, m_importKind and the export flag, so these must be settled before the call.
void CImportCreateTempDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1] + m_captionHeight;
    // The 160 is the 60 wide gap for the arrow buttons plus the 100 by which the right list is
    // wider. With a requested width of 800 and a margin of 10, width is 310: the left list spans
    // 10 to 320, the right one 380 to 790, which leaves the same margin of 10.
    const int width = (m_requestedWidth - 2 * left - 160) / 2;

    auto* form = new CControlItem;
    // FindItem(m_tableName) looks the form up by this name later, to fill it, to count changes and
    // to read the template name.
    form->name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);
    (void)form->AddItem("id", "", m_templateId, "id", nullptr, 0);
    (void)form->AddItem("department_id", "", m_record.GetValue("department_id"), "id", nullptr, 0);
    // An export template has no import kind; it takes its code from m_record instead, where an
    // import template has the fixed code "excel".
    if (!m_exportFlag)
        (void)form->AddItem("type", "", m_importKind, "string", nullptr, 0);
    (void)form->AddItem("code", "", m_exportFlag ? m_record.GetValue("code") : CString("excel"), "string",
                        nullptr, 0);
    if (CControlItem* name = form->AddItem("name", "模版名称:", "", "string", "edit", 32)) {
        const int label = SessionFontSize() == 2 ? 80 : 70;
        name->valuealign |= kAlignRequired;
        name->name_rc.SetRect(left, top + 10, left + label, top + 42);
        name->value_rc.SetRect(left + label, top + 10, left + label + 140, top + 42);
    }
    StyleFormItems(form);

    // The rows from top + 42 to top + 62 hold the list captions and, on the right, the three
    // command buttons.
    const int listTop = top + 62;
    const int listBottom = m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 4;
    CControlItem* candidates = MakePickerList(kTeCandidateList, "备选字段:", m_uiTableName.GetString(),
                                              ItemsTable(), kTeListFlags, m_itemFrameColor);
    candidates->name_rc.SetRect(left, top + 42, left + width, listTop);
    candidates->value_rc.SetRect(left, listTop, left + width, listBottom);
    AddPickerList(*this, candidates);
    const int itemsLeft = left + width + 60;
    CControlItem* items =
        MakePickerList(ItemsTable(), m_exportFlag ? "导出字段:" : "导入字段:", m_uiTableName.GetString(),
                       ItemsTable(), kTeListFlags, m_itemFrameColor);
    items->name_rc.SetRect(itemsLeft, top + 42, itemsLeft + 80, listTop);
    items->value_rc.SetRect(itemsLeft, listTop, itemsLeft + width + 100, listBottom);
    AddPickerList(*this, items);
    m_mainListName = ItemsTable();
    if (CMyListCtrl* grid = ListGridOf(items))
        grid->m_editTextColor = kPaletteTemplateHeadingText;
    // The key columns stay as narrow as they are laid out: the names beside them are what the
    // user reads, and a key column grown to its text would push them out of sight.
    for (CControlItem* list : {candidates, items}) {
        if (CMyListCtrl* grid = ListGridOf(list))
            for (int column = 0; column < grid->GetColumnCount(); ++column)
                if (ColumnInfo* info = grid->GetColumn(column); info != nullptr && info->m_item != nullptr)
                    info->m_sizedByUser = info->m_item->name == KeyField();
    }

    // Arrows drawn as text: they say which way a field goes, in any colour scheme.
    const struct {
        int id;
        const char* name;
        const char* arrow;
        int y;
    } moves[] = {
        {kTeSelectButton, "select", "→", listTop},
        {kTeRemoveButton, "remove", "←", listTop + 40},
        {kTeUpButton, "up", "↑", m_requestedHeight / 2 + 60},
        {kTeDownButton, "down", "↓", m_requestedHeight / 2 + 100},
    };
    for (const auto& move : moves) {
        // The buttons are 50 wide and start 5 after the left list, which centres them in the gap
        // of 60.
        CControlItem* button =
            AddButtonItem("small_button", move.arrow, move.id, left + width + 5, move.y, 50, 32);
        button->name = move.name;
    }
    // The commands share the caption row of the right list and begin where its 80 wide caption
    // ends. Two buttons of 60, each followed by a space of 7, give the offsets 67 and 134; the
    // height of 22 ends exactly at the top of the list.
    const int commandTop = top + 40;
    AddButtonItem("small_button", "导入", kCmdXmlImport, itemsLeft + 80, commandTop, 60, 22);
    AddButtonItem("small_button", "导出", kCmdExportWorkbook, itemsLeft + 80 + 67, commandTop, 60, 22);
    AddButtonItem("small_button", "导出EXCEL", kCmdHeadingSheet, itemsLeft + 80 + 134, commandTop, 80, 22);
    AddSaveExitButtons(true);
}

void CImportCreateTempDlg::OnLayout()
{
    // The items are built once, in OnInitDialog; the base places the bottom buttons.
    CRZBaseDlg::OnLayout();
}

// The order matters: paths, UI table and template id are settled first, then BuildForm uses them,
// and the lists are filled last, after the base has initialised the dialog.
BOOL CImportCreateTempDlg::OnInitDialog()
{
    if (m_exportFlag) {
        m_apiPaths[kPathInsert] = "/api/insertExpTemp";
        m_apiPaths[kPathUpdate] = "/api/updateExpTemp";
        m_queryPath = "/api/queryExpTempItem";
    }
    // A table name that is already set wins over the import kind. A kind not in the list leaves
    // the name as it is.
    if (m_uiTableName.IsEmpty()) {
        for (const auto& [kind, table] : kTeKindTables)
            if (m_importKind == kind)
                m_uiTableName = table;
    }
    m_templateId = m_templateRecord.GetValue("id");
    const bool existing = TeIsPositiveWholeNumber(m_templateId);
    if (existing)
        m_captionText = "修改模板";
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (existing) {
        if (CControlItem* form = FindItem(m_tableName)) {
            item_windows::SetValuesFromRecord(*form, &m_templateRecord);
            // Filling in the stored values must not count as an edit, or the save button would be
            // enabled before the user changed anything.
            form->ClearModified();
        }
        m_editModify = 1;
        CAPPParamItem params;
        params.AddChild(m_exportFlag ? "exp_temp_id" : "import_temp_id", m_templateId.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        // The tag is the name of the right list. OnQueryFinished recognises the reply by it and
        // fills the candidates then, because before that the chosen fields are unknown and would
        // be offered a second time.
        SendQuery(m_queryPath, ItemsTable(), &params, 0, GetPageSize(), kFlagQuiet);
    } else {
        // A new template has no chosen fields to wait for, so the left list can take the whole UI
        // table straight away.
        FillCandidates();
    }
    SetWindowText(m_captionText);
    UpdateButtons();
    return TRUE;
}

void CImportCreateTempDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    // Must stay the same formula as in BuildForm, since the column widths are fitted to the lists
    // laid out there.
    const int width = (m_requestedWidth - 2 * m_buttonMargin[0] - 160) / 2;
    if (list->name == kTeCandidateList) {
        (void)list->AddColumn(KeyField(), "字段编码", "string", 10, 0);
        (void)list->AddColumn("in_name", "字段名称", "string", width - 70, 0);
        return;
    }
    (void)list->AddColumn(KeyField(), "编码", "string", 10, 0);
    (void)list->AddColumn("in_name", "系统名称", "string", (width + 30) / 2, 64);
    // The heading is the one column made editable; OnListRowChanged copies back just this field.
    if (CControlItem* heading = list->AddColumn(HeadingField(), "表格名称", "string", (width + 30) / 2, 64))
        heading->type = "edit";
}

void CImportCreateTempDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // The base formats the row first, so the colours set below are the ones that remain.
    CRZBaseDlg::FormatRow(grid, rowId, record);
    if (grid == nullptr)
        return;
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (info == nullptr || info->m_item == nullptr)
            continue;
        const CString& name = info->m_item->name;
        // In an import template "name" is the key column, which keeps the grid's colours.
        if (name == "in_name") {
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, kPaletteTemplateSystemNameBack);
        } else if (name == HeadingField() && name != KeyField()) {
            grid->SetItemTextColor(rowId, column, kPaletteTemplateHeadingText);
            grid->SetItemBkColor(rowId, column, kPaletteTemplateHeadingBack);
        }
    }
}

void CImportCreateTempDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // Other replies, and a failed item query, do not touch the candidates. The buttons are
    // refreshed in any case.
    if (code == 0 && tag != nullptr && std::string(tag) == ItemsTable())
        FillCandidates();
    UpdateButtons();
}

// Rebuilds the left list from the UI table, leaving out the fields already in the right list. It
// can be repeated at any time, but headings kept in the old candidate records are lost, since new
// records are made.
void CImportCreateTempDlg::FillCandidates()
{
    const UITableDef* table = theTableContainer.FindUITable(m_uiTableName.str());
    CControlItem* candidates = FindItem(kTeCandidateList);
    CControlItem* items = FindItem(ItemsTable());
    CMyListCtrl* candidateGrid = ListGridOf(candidates);
    CMyListCtrl* itemsGrid = ListGridOf(items);
    // Without the table or one of the grids the method stops before it clears anything.
    if (table == nullptr || candidateGrid == nullptr || itemsGrid == nullptr)
        return;
    CRZTableContainer* container = FindTableContainer(kTeCandidateList);
    candidateGrid->BeginUpdate();
    // Rows go before the container is cleared, because they point to its records.
    candidateGrid->DeleteAllItems();
    if (container != nullptr)
        container->Clear();
    for (const CControlItem* column : table->columns) {
        // A column without a display name is not offered to the user.
        if (column->displayname.IsEmpty())
            continue;
        // The definition's caption is GBK. The record gets this UTF-8 form, the grid cell further
        // down the original.
        const std::string caption = platform::GbkToUtf8String(column->displayname.str());
        bool used = false;
        for (int pos = 0; pos < itemsGrid->GetItemCount() && !used; ++pos) {
            CRZTable* record = itemsGrid->GetRowRecord(pos);
            if (record == nullptr || record->GetValue(KeyField()) != column->name)
                continue;
            used = true;
            // An export template names its fields as the table names them today.
            if (m_exportFlag) {
                // Record and visible cell are updated together, each in its own encoding; this is
                // not marked as a change by the user.
                record->SetValue("in_name", CString(caption));
                itemsGrid->SetItemTextByName(itemsGrid->GetRowId(pos), "in_name", column->displayname);
            }
        }
        if (used)
            continue;
        auto* record = new CRZTable;
        record->SetValue(KeyField(), column->name);
        record->SetValue("type", column->db_type);
        record->SetValue("in_name", CString(caption));
        // A result of 0 means the list did not take the record, so it is still owned here and has
        // to be freed.
        if (AddRecordToList(record, candidates, candidateGrid->GetItemCount()) == 0)
            delete record;
    }
    candidateGrid->EndUpdate();
}

// Takes ownership of the record in every case: it ends up in the list's container or is deleted.
// After a result of 0 the caller must not use the pointer again. A negative position appends. The
// list itself must not be null, as its name is read before any check; callers test its grid first.
int CImportCreateTempDlg::PlaceRecord(CControlItem* list, CRZTable* record, int position)
{
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* container = FindTableContainer(list->name);
    if (grid == nullptr || container == nullptr) {
        delete record;
        return 0;
    }
    const int rowId =
        item_windows::InsertListRow(*list, record, position < 0 ? grid->GetItemCount() : position);
    if (rowId == 0) {
        delete record;
        return 0;
    }
    // The row's data pointer is how SelectField, RemoveField, MoveField and OnListRowChanged get
    // from a row id back to the record.
    grid->SetItemData(rowId, record);
    container->AddTable(record);
    return rowId;
}

// Flags the change but leaves the buttons alone, so callers follow it with UpdateButtons.
void CImportCreateTempDlg::MarkItemsModified()
{
    // Both lists show their rows again whole: a row that left one leaves no trace behind.
    for (const char* name : {kTeCandidateList, ItemsTable()})
        if (CMyListCtrl* grid = ListGridOf(FindItem(name)))
            grid->Invalidate(FALSE);
    if (CControlItem* items = FindItem(ItemsTable()))
        items->SetModified(TRUE);
    // The template form counts the change too: it decides whether 保存 may be pressed.
    if (CControlItem* form = FindItem(m_tableName))
        form->SetModified(TRUE);
}

// Moves the selected candidate to the right list. The record itself travels, not a copy, so a
// heading typed earlier is still there when a field is removed and selected again.
void CImportCreateTempDlg::SelectField()
{
    CControlItem* candidates = FindItem(kTeCandidateList);
    CControlItem* items = FindItem(ItemsTable());
    CMyListCtrl* candidateGrid = ListGridOf(candidates);
    CMyListCtrl* itemsGrid = ListGridOf(items);
    if (candidateGrid == nullptr || itemsGrid == nullptr)
        return;
    const int rowId = candidateGrid->GetSelectedItem();
    // Row id 0 stands for no selection. The record is fetched now because the row that leads to it
    // is deleted next.
    CRZTable* record = rowId != 0 ? candidateGrid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    candidateGrid->DeleteItem(rowId);
    // Detaching takes the record out of the container and keeps it alive for PlaceRecord; it must
    // not stay registered in both containers.
    if (CRZTableContainer* container = FindTableContainer(kTeCandidateList))
        container->DetachTable(record);
    // A field without a heading starts with its system name, which the user can then edit.
    if (record->GetValue(HeadingField()).IsEmpty())
        record->SetValue(HeadingField(), record->GetValue("in_name"));
    const int selected = itemsGrid->GetSelectedItem();
    // The field goes in at the index of the selected row, pushing that row down; with no selection
    // it is appended.
    const int position = selected != 0 ? itemsGrid->GetRowIndex(selected) : -1;
    (void)PlaceRecord(items, record, position);
    MarkItemsModified();
    UpdateButtons();
}

// The reverse of SelectField. The heading stays in the record, and the field returns at the index
// of the selected candidate or at the end.
void CImportCreateTempDlg::RemoveField()
{
    CControlItem* candidates = FindItem(kTeCandidateList);
    CControlItem* items = FindItem(ItemsTable());
    CMyListCtrl* candidateGrid = ListGridOf(candidates);
    CMyListCtrl* itemsGrid = ListGridOf(items);
    if (candidateGrid == nullptr || itemsGrid == nullptr)
        return;
    const int rowId = itemsGrid->GetSelectedItem();
    CRZTable* record = rowId != 0 ? itemsGrid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    itemsGrid->DeleteItem(rowId);
    if (CRZTableContainer* container = FindTableContainer(ItemsTable()))
        container->DetachTable(record);
    const int selected = candidateGrid->GetSelectedItem();
    const int position = selected != 0 ? candidateGrid->GetRowIndex(selected) : -1;
    (void)PlaceRecord(candidates, record, position);
    MarkItemsModified();
    UpdateButtons();
}

// Moves the selected field by removing its row and inserting it again. The target index needs no
// correction for the removed row: of five rows, moving index 2 by 1 leaves four, and inserting at
// 3 puts the field behind its old neighbour. Moving index 3 to 4 inserts at the end.
void CImportCreateTempDlg::MoveField(int delta)
{
    CControlItem* items = FindItem(ItemsTable());
    CMyListCtrl* grid = ListGridOf(items);
    if (grid == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    const int from = grid->GetRowIndex(rowId);
    const int to = from + delta;
    // The range is checked while the row is still in place, so a move past either end changes
    // nothing.
    if (to < 0 || to >= grid->GetItemCount())
        return;
    grid->BeginUpdate();
    grid->DeleteItem(rowId);
    if (CRZTableContainer* container = FindTableContainer(ItemsTable()))
        container->DetachTable(record);
    const int placed = PlaceRecord(items, record, to);
    // The update is ended before the result is tested, so the grid does not stay locked when the
    // insertion fails.
    grid->EndUpdate();
    if (placed == 0)
        return;
    MarkItemsModified();
    // Selection goes by index, since rowId belonged to the row that was deleted.
    grid->SetCurSel(to);
    if (!grid->IsItemVisible(to))
        grid->EnsureVisible(to);
    UpdateButtons();
}

// Copies an edited heading from the right list's grid into its record, converting GBK to UTF-8
// first so that the comparison is between like texts.
void CImportCreateTempDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGridOf(list);
    if (list == nullptr || grid == nullptr || list->name != ItemsTable())
        return;
    const int rowId = GridParamRowId(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (record == nullptr)
        return;
    const CString shown = grid->GetItemTextByName(rowId, HeadingField());
    const CString heading(platform::GbkToUtf8String(shown.str()));
    // An edit that leaves the text as it was does not mark the template as changed.
    if (heading == record->GetValue(HeadingField()))
        return;
    record->SetValue(HeadingField(), heading);
    MarkItemsModified();
    UpdateButtons();
}

void CImportCreateTempDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    // Both notifications may arrive for one edit: the second finds the record already equal and
    // returns.
    OnListRowChanged(listId, lParam);
}

// Returns a new node that the caller owns: the exports hold it in a unique_ptr, OnSaveItems
// appends it to the request. It is never null; when the list has no window yet, it is an empty
// list.
CAPPParamItem* CImportCreateTempDlg::CollectItems()
{
    auto* node = new CAPPParamItem;
    node->name = ItemsTable();
    node->type = "list";
    if (const CControlItem* items = FindItem(ItemsTable()); items != nullptr && items->window != nullptr)
        (void)ControlItemContext().CollectListRows(*items, node, FALSE);
    return node;
}

// Adds the chosen fields to the save request, below items/item. A request without that record is
// left as it is, and nothing is collected.
void CImportCreateTempDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* record = items != nullptr ? items->FindChild("item") : nullptr;
    if (record == nullptr)
        return;
    CAPPParamItem* lines = CollectItems();
    int seq = 0;
    // Numbers the lines from 1 in the order they were collected, so three fields are sent with
    // iseq 1, 2 and 3.
    for (const auto& line : lines->children)
        line->SetChildValue("iseq", std::to_string(++seq));
    record->AppendChild(lines);
}

void CImportCreateTempDlg::ExportXml()
{
    const std::unique_ptr<CAPPParamItem> items(CollectItems());
    // The editor's fields carry no data types of their own.
    for (const auto& row : items->children)
        for (const auto& field : row->children)
            field->type.clear();
    CFileDialog dialog(FALSE, "xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "模版文件(*.xml)|*.xml|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string text = WriteTemplateXml(*items);
    // Binary mode writes the text byte for byte, without turning line feeds into CR LF.
    FILE* file = _tfopen(dialog.GetPathName(), "w+b");
    if (file == nullptr)
        return;
    (void)std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Replaces the chosen fields by those of a template file. A file field is accepted when the UI
// table offers its key; its heading, name and type then come from the file.
void CImportCreateTempDlg::ImportXml()
{
    CFileDialog dialog(TRUE, ".xml", nullptr, OFN_HIDEREADONLY, "模版文件(*.xml)|*.xml|所有文件 (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string bytes;
    if (!TeReadWholeFile(dialog.GetPathName(), bytes)) {
        ShowWarning("模版文件导入失败：文件不能打开！");
        return;
    }
    std::vector<TemplateFileItem> read;
    CString error;
    // Nothing of the editor changes before the whole file is known to be a template.
    if (!ReadTemplateXml(bytes, m_exportFlag != 0, read, error)) {
        ShowWarning(error);
        return;
    }
    CControlItem* candidates = FindItem(kTeCandidateList);
    CControlItem* items = FindItem(ItemsTable());
    CMyListCtrl* candidateGrid = ListGridOf(candidates);
    CMyListCtrl* itemsGrid = ListGridOf(items);
    if (candidateGrid == nullptr || itemsGrid == nullptr)
        return;
    // The right list is emptied before FillCandidates runs, so that every named field of the table
    // is on offer for the matching below.
    itemsGrid->DeleteAllItems();
    if (CRZTableContainer* container = FindTableContainer(ItemsTable()))
        container->Clear();
    FillCandidates();
    itemsGrid->BeginUpdate();
    for (const TemplateFileItem& item : read) {
        int found = 0;
        for (int pos = 0; pos < candidateGrid->GetItemCount() && found == 0; ++pos) {
            const CRZTable* offered = candidateGrid->GetRowRecord(pos);
            if (offered != nullptr && offered->GetValue(KeyField()) == CString(item.key))
                found = candidateGrid->GetRowId(pos);
        }
        // Covers unknown keys and repeated ones alike, because a matched candidate is dropped from
        // the left list. A file with A, A, X against a table with A and B gives one A on the right
        // and leaves B on the left.
        if (found == 0)
            continue;
        DropGridRow(*candidateGrid, found, FindTableContainer(kTeCandidateList));
        auto* record = new CRZTable;
        record->SetValue(KeyField(), CString(item.key));
        record->SetValue("in_name", CString(item.inName));
        record->SetValue(HeadingField(), CString(item.heading));
        record->SetValue("type", CString(item.type));
        (void)PlaceRecord(items, record, -1);
        MarkItemsModified();
    }
    itemsGrid->EndUpdate();
    UpdateButtons();
}

void CImportCreateTempDlg::ExportHeadings()
{
    const std::unique_ptr<CAPPParamItem> items(CollectItems());
    // The form holds the template name in UTF-8; the file dialog is given GBK as its proposed file
    // name.
    const CString name = platform::Utf8ToGbkString(GetItemValue(m_tableName, "name").str());
    CFileDialog dialog(FALSE, "xls", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "模版文件(*.xls)|*.xls|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName().str();
    (void)ExportTemplateHeadings(items.get(), path.c_str());
}

// Returns 1 for the commands handled here and passes the rest on to the base. kCmdExportWorkbook
// writes the XML file in this dialog; the sheet with the headings belongs to kCmdHeadingSheet.
int CImportCreateTempDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kTeSelectButton:
        SelectField();
        return 1;
    case kTeRemoveButton:
        RemoveField();
        return 1;
    case kTeUpButton:
        MoveField(-1);
        return 1;
    case kTeDownButton:
        MoveField(1);
        return 1;
    case kCmdExportWorkbook:
        ExportXml();
        return 1;
    case kCmdXmlImport:
        ImportXml();
        return 1;
    case kCmdHeadingSheet:
        ExportHeadings();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// Activating a row moves it to the other list. Just the list is looked up here; the row is
// whichever one is selected in its grid.
void CImportCreateTempDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list == nullptr)
        return;
    if (list->name == kTeCandidateList)
        SelectField();
    else if (list->name == ItemsTable())
        RemoveField();
}

// The selection decides which arrow buttons are usable, so they are refreshed with it.
void CImportCreateTempDlg::OnListSelChanged(int /*code*/, int /*listId*/)
{
    UpdateButtons();
}

void CImportCreateTempDlg::UpdateButtons()
{
    EnableItemById(kCmdExit, TRUE);
    const CControlItem* form = FindItem(m_tableName);
    // The count is raised by MarkItemsModified as well as by edits of the form, so a change in the
    // lists alone is enough to allow saving.
    const bool changed = form != nullptr && form->modified_count > 0;
    EnableItemById(kCmdSave, m_newTemplate || changed ? TRUE : FALSE);
    CMyListCtrl* candidateGrid = ListGridOf(FindItem(kTeCandidateList));
    CMyListCtrl* itemsGrid = ListGridOf(FindItem(ItemsTable()));
    const int candidate = candidateGrid != nullptr ? candidateGrid->GetSelectedItem() : 0;
    const int item = itemsGrid != nullptr ? itemsGrid->GetSelectedItem() : 0;
    // A nonzero item implies that the grid exists, so it can be used here and in the last line
    // without another test.
    const int position = item != 0 ? itemsGrid->GetRowIndex(item) : -1;
    EnableItemById(kTeSelectButton, candidate != 0 ? TRUE : FALSE);
    EnableItemById(kTeRemoveButton, item != 0 ? TRUE : FALSE);
    // Up needs a row above and down a row below. Of three rows, index 0 allows down alone and
    // index 2 up alone; a single row allows neither.
    EnableItemById(kTeUpButton, item != 0 && position > 0 ? TRUE : FALSE);
    EnableItemById(kTeDownButton, item != 0 && position + 1 < itemsGrid->GetItemCount() ? TRUE : FALSE);
}
