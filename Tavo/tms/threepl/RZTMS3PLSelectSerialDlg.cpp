/*
 * Builds a list of contract part numbers, queries it in chunks and returns the rows that were
 * given a box or piece count. Earlier choices are put onto the rows once, when the query finishes,
 * fails or reaches the row cap, and m_carried guards that single pass. While the user types,
 * quantities live in the grid's cells, and the row colour derived from them marks a row as chosen.
 * ValidateForm finally copies the cells into the records, moves the chosen ones to m_result and
 * adds the earlier choices an incomplete list could not show.
 */
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/threepl/SerialQuantities.h"
#include "src/params/ParamItem.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace
{

// Its own columns and the grid's filter row, no check boxes.
constexpr UINT kSerialListFormat = kFmtListFilterRow | kFmtOwnColumns;
// Size of the first request only; OnQueryReply judges the replies by m_pageSize and
// m_autoLoadLimit.
constexpr int kSerialFirstRows = 100;

} // namespace

CRZTMS3PLSelectSerialDlg::CRZTMS3PLSelectSerialDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "添加零件信息", kTable, kList, "/api/queryCarrierContractItemSerial");
    m_captionStyle = 1;
    m_buttonMargin[0] = 20;
    m_buttonMargin[3] = 50;
}

BOOL CRZTMS3PLSelectSerialDlg::OnInitDialog()
{
    // The items are added before the base's OnInitDialog runs, and the query goes out last, when
    // the list its reply belongs to is already there.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Every key goes, empty ones too, and the business form is always that of parts.
    CAPPParamItem params;
    params.AddChild("od_type", "ltll");
    const struct {
        const char* name;
        const CString& value;
    } keys[] = {{"project_name", m_projectName},
                {"project_type", m_projectType},
                {"supplier", m_supplier},
                {"carrier_name", m_carrierName},
                {"factory", m_factory}};
    // The opener hands in the form's values, which are already the service's UTF-8.
    for (const auto& key : keys)
        params.AddChild(key.name, key.value.str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kSerialFirstRows, 1);
    return TRUE;
}

void CRZTMS3PLSelectSerialDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // A second call finds the list and stops here, so no item is added twice.
    if (FindItem(kList) != nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 640, 500);
    const int m = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    auto* conditions = new CControlItem;
    conditions->name = "OUT_CONDITION";
    conditions->type = "table";
    conditions->db_type = "table";
    AddItem(conditions);
    auto* shown = new CControlItem;
    shown->name = "show_pickup";
    shown->displayname = "显示已选";
    shown->type = "checkbox";
    shown->fmt |= kFmtTransparent;
    shown->db_type = "bool";
    // Starts unticked; OnItemModified takes only "1" as ticked.
    shown->value = "0";
    shown->default_value = "0";
    shown->name_rc.SetRect(m, top + 8, m + 100, top + 30);
    AddItem(shown);
    CControlItem* list =
        MakePickerList(kList, "", "ui_table_rz_carrier_contract_item", kTable, kSerialListFormat, 0);
    // Top and bottom are equal, so the caption has no height and the grid starts directly below
    // the check box line.
    list->name_rc.SetRect(m, top + 30, width - m, top + 30);
    list->value_rc.SetRect(m, top + 30, width - m, height - m_buttonMargin[3]);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

// Columns the list already has keep their caption and kind; only a missing one is added. Width and
// the edit or read-only setting are then applied to both sorts, so the table below decides which
// cells can be typed in.
void CRZTMS3PLSelectSerialDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const int width = RequestedWidthOr(*this, 640);
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int width;
        bool edited;
    } columns[] = {{"serial", "零件号", "string", width - 2 * m_buttonMargin[0] - 400, false},
                   {"factory", "厂区", "string", 80, false},
                   {"package_piece", "单包件数", "int", 60, false},
                   {"cases", "箱数", "int", 80, true},
                   {"pieces", "总件数", "int", 80, true}};
    for (const auto& column : columns) {
        CControlItem* item = list->FindItemSz(column.name);
        if (item == nullptr)
            item = list->AddColumn(column.name, column.caption, column.kind, column.width,
                                   column.edited ? 12 : 0);
        if (item == nullptr)
            continue;
        item->name_rc = CRect(0, 0, column.width, 0);
        if (column.edited)
            item->type = "edit";
        else
            item->fmt |= kFmtReadOnly;
    }
}

void CRZTMS3PLSelectSerialDlg::OnQueryReply(CAPPParamItem* reply)
{
    // A null reply or one with another tag leaves offset and rows at 0 and ok false, so it only
    // passes through to the base. The values are read before the base handles the reply.
    const bool ours = reply != nullptr && reply->GetChildValue("tag") == kList;
    const int offset = ours ? std::atoi(reply->GetChildValue("offset").c_str()) : 0;
    const int rows = ours ? std::atoi(reply->GetChildValue("rows").c_str()) : 0;
    const bool ok = ours && ReplySucceeded(reply);
    CRZBaseDlg::OnQueryReply(reply);
    // At the row cap no further chunk is asked for and the query counts as never finished:
    // the choices are carried over what did arrive.
    if (ok && rows >= m_pageSize && offset + rows >= m_autoLoadLimit && !m_carried) {
        m_listIncomplete = true;
        CarryEarlierChoices();
        ShowWarning("零件信息超过可列出的条数，未列出的已选零件保留不变。");
    }
}

void CRZTMS3PLSelectSerialDlg::OnQueryFinished(int code, const char* tag)
{
    // Once the choices are carried, a later finish must not carry them again: it would overwrite
    // quantities the user has typed since.
    if (tag == nullptr || std::string(tag) != kList || m_carried)
        return;
    if (code != 0) {
        // The rows that did arrive show their earlier choices; the choices they cannot show stay
        // as they were (ValidateForm), or a failed later chunk would drop those of the first.
        m_listIncomplete = true;
        CarryEarlierChoices();
        if (m_earlier != nullptr && !m_earlier->Records().empty())
            ShowWarning("零件信息查询失败，已选的零件保留不变。");
        return;
    }
    CarryEarlierChoices();
}

void CRZTMS3PLSelectSerialDlg::CarryEarlierChoices()
{
    // Set even when there is nothing to carry, so the callers' tests hold in that case too.
    m_carried = true;
    CMyListCtrl* grid = GetMainListControl();
    if (m_earlier == nullptr || grid == nullptr)
        return;
    // The first row of each part number, found in one pass over the rows.
    std::unordered_map<std::string, int> rowOfSerial;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        // Rows without a record stay out of the map, which is why the record looked up below needs
        // no null test. emplace ignores a number it already holds, so the first row wins.
        if (const CRZTable* record = grid->GetItemData(rowId))
            (void)rowOfSerial.emplace(record->GetValue("serial").str(), rowId);
    }
    for (const CRZTable* earlier : m_earlier->Records()) {
        const auto found = rowOfSerial.find(earlier->GetValue("serial").str());
        if (found == rowOfSerial.end())
            continue;
        CRZTable* record = grid->GetItemData(found->second);
        // Both the record and the cell are set: FormatRow and ValidateForm read the cells, so a
        // value in the record alone would neither paint the row nor count as chosen.
        for (const char* field : {"pieces", "cases"}) {
            const CString value = earlier->GetValue(field);
            record->SetValue(field, value);
            (void)grid->SetItemTextByName(found->second, field, value);
        }
        // Has to follow the two cell updates, as the colour is worked out from the cell texts.
        FormatRow(grid, found->second, record);
        grid->RepaintRow(grid->FindRow(found->second));
    }
}

void CRZTMS3PLSelectSerialDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GetMainListControl();
    if (list != nullptr && grid != nullptr && list->id == static_cast<int>(listId)) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        const CString name = column != nullptr ? column->Name() : CString();
        CRZTable* record = grid->GetItemData(rowId);
        // Only a change of the boxes works out the pieces; typing pieces leaves the boxes alone,
        // so a loose piece count can be entered. When no result comes back, the old pieces stay
        // and the user is warned.
        if (name == "cases" && record != nullptr) {
            const std::optional<CString> pieces =
                PiecesForCases(grid->GetItemTextByName(rowId, "cases"), record->GetValue("package_piece"));
            if (pieces)
                (void)grid->SetItemTextByName(rowId, "pieces", *pieces);
            else
                ShowWarning(kAmountOverflowMessage);
        }
        // Either quantity can turn the row into a chosen one or back, so the colour is renewed
        // after the pieces have been updated.
        if (name == "cases" || name == "pieces") {
            FormatRow(grid, rowId, record);
            grid->RepaintRow(grid->FindRow(rowId));
        }
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZTMS3PLSelectSerialDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr)
        return;
    const std::optional<int> boxes = LeadingCount(grid->GetItemTextByName(rowId, "cases"));
    const std::optional<int> pieces = LeadingCount(grid->GetItemTextByName(rowId, "pieces"));
    // A cell that yields no count is taken as 1, which paints the row as chosen: 0 boxes and 5
    // pieces give 5, 0 and 0 give 0 and the base's look. The sum is formed as long long because
    // two large int counts could overflow an int.
    const long long sum = static_cast<long long>(boxes.value_or(1)) + pieces.value_or(1);
    if (sum < 1) {
        CRZBaseDlg::FormatRow(grid, rowId, record);
        return;
    }
    grid->SetRowBkColor(rowId, kPaletteCheckedRow);
    grid->SetRowTextColor(rowId, kPaletteText);
}

void CRZTMS3PLSelectSerialDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "show_pickup") {
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->ClearFilters();
        // The filter compares the background colour, so it shows exactly the rows FormatRow
        // painted; a change of that colour has to be made in both places.
        grid->SetRowFilter(item->GetValue() == "1" ? kPaletteCheckedRow : 0);
    }
}

// Returns TRUE on every path, also with nothing chosen; m_result is then empty.
BOOL CRZTMS3PLSelectSerialDlg::ValidateForm()
{
    m_result.Clear();
    CMyListCtrl* grid = GetMainListControl();
    CRZTableContainer* own = FindTableContainer(kList);
    if (grid == nullptr)
        return TRUE;
    std::unordered_set<std::string> listed;
    // Every row of the list, shown through the filters or not: a typed quantity is a choice.
    for (int pos = 0; pos < grid->Model().ChainSize(); ++pos) {
        RowInfo* row = grid->Model().ChainAt(pos);
        CRZTable* record = row != nullptr ? grid->GetItemData(row->m_id) : nullptr;
        if (record == nullptr)
            continue;
        // Noted before the quantity test on purpose: a listed part whose quantity was cleared
        // counts as seen, so its earlier choice is dropped and not brought back below.
        listed.insert(record->GetValue("serial").str());
        const CString cases = grid->GetItemTextByName(row->m_id, "cases");
        const CString pieces = grid->GetItemTextByName(row->m_id, "pieces");
        if (!IsChosenQuantity(cases, pieces))
            continue;
        record->SetValue("pieces", pieces);
        record->SetValue("cases", cases);
        // The record is taken out of the list's container before it joins m_result, so that it
        // does not belong to two containers.
        if (own != nullptr)
            own->DetachTable(record);
        m_result.AddTable(record);
    }
    // Choices the list could not show are the order's still.
    if (m_listIncomplete && m_earlier != nullptr) {
        // If the earlier choices were A and C, the list stopped before C and the user cleared A,
        // then only C is added here. After a complete list this step is skipped, and a part the
        // contract no longer lists falls away.
        for (const CRZTable* earlier : m_earlier->Records()) {
            if (listed.count(earlier->GetValue("serial").str()) != 0)
                continue;
            // m_earlier belongs to the opener and is const, so m_result gets a copy of its own.
            auto* copy = new CRZTable;
            copy->CopyFrom(*earlier);
            m_result.AddTable(copy);
        }
    }
    return TRUE;
}
