// The rows-and-fees editors' row work and form pieces: replies by tag, rows taken from the stock
// picker, a row's freight from its price, the header sums from the grid columns, the row state
// buttons, and the title band, unseen fields, styling, rows grid and row buttons of the form.

#include "Tavo/tms/dispatch/RZTMSRowsFeeEditorDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/dispatch/LineButtonSize.h"
#include "Tavo/tms/dispatch/LineFreight.h"
#include "Tavo/tms/goodspicker/PickStowedGoods.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A reply is recognised by its tag: the grid's name, the header form's name or kShareHolder; other
// tags do nothing. The two names are the ones given to the constructor, so the queries must be
// sent under them.
void CRZTMSRowsFeeEditorDlg::OnQueryFinished(int code, const char* tag)
{
    // Replies with an error leave the form as it is.
    if (code != 0 || tag == nullptr)
        return;
    const CString name = tag;
    // Only a new record takes its header fees from the loaded rows; a stored one keeps the fees it
    // was read with.
    if (name == m_rowsList) {
        if (m_editNew)
            SumRowFeesToHeader();
    } else if (name == m_headerTable) {
        UpdateCaption();
        UpdateButtons();
    } else if (name == kShareHolder && Editable()) {
        // Sharing works by the share types, so the fees are opened or closed by type before they
        // are shared out.
        ApplyFeeShareTypes();
        ShareAllFees();
    }
}

// Cancelling gives an empty vector, so callers need no separate check for it.
std::vector<std::unique_ptr<CRZTable>> CRZTMSRowsFeeEditorDlg::PickStockRows(int mode, const char* extraField)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 900);
    args.mode = mode;
    args.SetField("department_id", m_record.GetValue("department_id"));
    if (extraField != nullptr)
        args.SetField(extraField, m_record.GetValue(extraField));
    // Rows already on the record are refused by the picker.
    return PickStowedGoods(args, FindTableContainer(m_rowsList))
        .value_or(std::vector<std::unique_ptr<CRZTable>>());
}

// Takes over the picked rows. Without a grid they are dropped and 0 is returned, before edit mode
// is entered.
int CRZTMSRowsFeeEditorDlg::AddPickedRows(std::vector<std::unique_ptr<CRZTable>> picked)
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return 0;
    // Has to come before the rows are added and the fees shared, since both count as edits of the
    // record. It doesn't look at the number of rows picked.
    if (!Editable())
        OnModify(0, kCmdModify);
    int added = 0;
    grid->BeginUpdate();
    // A row that AddPickedRow refuses, such as one without its key, is not counted; the others
    // still go in.
    for (auto& row : picked)
        added += AddPickedRow(std::move(row)) ? 1 : 0;
    grid->EndUpdate();
    if (added > 0) {
        grid->SetCurSel(0);
        grid->EditFirstCell();
        grid->SetFocus();
    }
    // Sums come first, then shares, so that sharing starts from header fees that already include
    // the new rows.
    SumRowFeesToHeader();
    ShareAllFees();
    return added;
}

// A cancelled picker passes on an empty list: no row is added, but AddPickedRows still enters edit
// mode and recalculates.
void CRZTMSRowsFeeEditorDlg::OnAdd(int /*code*/, int /*id*/)
{
    (void)AddPickedRows(PickStockRows(m_shape.pickerMode, m_shape.pickerExtraField));
}

// m_changeLock and m_sharing hold back the reaction while the code itself is writing cells, which
// would otherwise set off another round of sums and shares. The null test matters too: an unknown
// id and a missing grid would both be null and compare equal.
bool CRZTMSRowsFeeEditorDlg::ReactsToRowChange(WPARAM listId) const
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    return m_changeLock == 0 && !m_sharing && list != nullptr && list == RowsList() && Editable();
}

// True means either written or nothing to do; only an overflow gives false. An edit of r_freight
// itself returns true at once, so a freight typed by hand stays.
bool CRZTMSRowsFeeEditorDlg::WriteFreightFromPrice(int rowId, const CString& editedColumn)
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr || (editedColumn != "r_price" && editedColumn != "r_price_type") ||
        grid->FindColumnByName("r_price") == nullptr || grid->FindColumnByName("r_price_type") == nullptr)
        return true;
    INT64 freight = 0;
    // A product past 64 bits writes nothing.
    if (!LineFreightFromPrice(*grid, rowId, GetFeeDecimals(), freight)) {
        ShowWarning(kAmountOverflowMessage);
        return false;
    }
    // WriteRowCell does not tell the grid, so the cell is marked as modified by hand. Without an
    // r_freight column only the marking is skipped.
    WriteRowCell(rowId, "r_freight", FormatFixed(freight));
    if (const ColumnInfo* freightColumn = grid->FindColumnByName("r_freight"))
        grid->SetCellModified(rowId, freightColumn->m_index, 1);
    return true;
}

// With no field, grid or column there is nothing to show, which counts as success. An empty row
// list writes a zero total.
bool CRZTMSRowsFeeEditorDlg::SumColumnIntoField(const char* field, const char* cell,
                                                const std::vector<int>& rows)
{
    CMyListCtrl* grid = RowsGrid();
    CControlItem* item = FormField(field);
    if (grid == nullptr || item == nullptr || grid->FindColumnByName(cell) == nullptr)
        return true;
    INT64 sum = 0;
    bool fits = true;
    // Once an addition overflows, fits stays false and no further row is added; the field then
    // keeps its former text.
    for (const int rowId : rows)
        fits = fits && FixedCheckedAdd(sum, ParseFee(grid->GetItemTextByName(rowId, cell)), sum);
    if (!fits) {
        ShowWarning(kAmountOverflowMessage);
        return false;
    }
    const CString text = FormatFixed(sum);
    // An unchanged total leaves the field untouched.
    if (item->GetValue() != text)
        item->SetValue(text);
    return true;
}

// With no current row every one of these buttons is disabled. A row in "working" enables
// kCmdReject and kCmdConfirmArrival and disables the other two; one in "arrived" enables
// kCmdCancelArrival alone. The result may be null.
const CRZTable* CRZTMSRowsFeeEditorDlg::EnableRowStateButtons(const char* rowStateField)
{
    CMyListCtrl* grid = RowsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    // A nonzero rowId implies a grid, so the pointer needs no second test.
    const CRZTable* row = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CString state = row != nullptr ? row->GetValue(rowStateField) : CString();
    const struct {
        int id;
        const char* state;
    } needs[] = {{kCmdReject, "working"},
                 {kCmdUnreject, "rejected"},
                 {kCmdConfirmArrival, "working"},
                 {kCmdCancelArrival, "arrived"}};
    for (const auto& button : needs) {
        if (FindItemById(button.id) != nullptr)
            EnableItemById(button.id, row != nullptr && state == button.state ? TRUE : FALSE);
    }
    return row;
}

void CRZTMSRowsFeeEditorDlg::LoadRunLookups(const char* from, const char* to)
{
    for (const char* place : {from, to})
        FillAddressBookCombo(place, "dispatch", place, nullptr, CString(), kFlagQuiet);
    QueryVehicleTypes("vehicle_type", FALSE);
    if (DialogEnvironment().GetOrderFormOptions().dispatchType == "driver")
        QueryVehicleDrivers("dispatch", "driver_name");
    else
        QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "dispatch", "0", "");
}

// The caller receives a newly allocated item and has to place it in a form. Its name "title" is
// what StyleFormFields looks for to leave its look alone.
CControlItem* CRZTMSRowsFeeEditorDlg::MakeTitleBand(const CRect& rect)
{
    auto* title = new CControlItem;
    title->name = "title";
    title->type = "text";
    title->db_type = "string";
    title->name_rc = rect;
    title->value_rc = rect;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->namealign = kAlignCenter;
    // The department's name stands in for an empty title; without a session only the fixed part is
    // shown.
    CString department = theSession != nullptr ? theSession->departmentTitle : CString();
    if (department.IsEmpty() && theSession != nullptr)
        department = theSession->departmentName;
    title->displayname = CString(platform::Utf8ToGbkString(department.str()).c_str()) + "【派车单】";
    return title;
}

void CRZTMSRowsFeeEditorDlg::AddHiddenFields(CControlItem& form,
                                             std::initializer_list<const char*> names) const
{
    for (const char* hidden : names) {
        CControlItem* item =
            form.AddItem(hidden, "", "", std::string(hidden) == "id" ? "id" : "string", "", 32);
        item->default_value = m_record.GetValue(hidden);
        item->value = item->default_value;
    }
}

// Reaches only the children present at the call, so it belongs after the form's fields are added.
void CRZTMSRowsFeeEditorDlg::StyleFormFields(CControlItem& form, COLORREF back)
{
    for (CControlItem* field : form.GetChildren()) {
        if (field->name == "title" || field->type.IsEmpty())
            continue;
        field->bk_color = back;
        field->fmt |= kFmtTransparent;
        field->text_color = kPaletteMediumBlueText;
    }
}

CControlItem* CRZTMSRowsFeeEditorDlg::AddRowsGridItem(const char* uiTable, const CRect& rect)
{
    CControlItem* rows = NewListItem(m_rowsList, m_rowsList, uiTable, "");
    rows->fmt = kFmtNumeric | kFmtOwnColumns | kFmtFramed;
    rows->grid_color = kPaletteGrey153GridLine;
    // The caption's rectangle has no height, which leaves the whole of rect to the grid.
    rows->name_rc.SetRect(rect.left, rect.top, rect.right, rect.top);
    rows->value_rc = rect;
    rows->value_font_name = "微软雅黑";
    rows->text_color = kPaletteMediumBlueText;
    AddItem(rows);
    CreateItem(rows);
    AddLayoutButtons(rows, true);
    (void)GetOrAddTableContainer(*rows);
    return rows;
}

// Lays out nine slots with gaps of 8, ending flush with the grid's right edge. With w = 80 and
// right = 1200, x starts at 1200 - 720 - 64 = 416.
void CRZTMSRowsFeeEditorDlg::AddRowButtons(const CControlItem& list)
{
    const auto [w, h] = LineButtonSize(*this);
    const int right = list.value_rc.right;
    const int y = list.value_rc.bottom + 4;
    int x = right - 9 * w - 64;
    for (const RowsEditorShape::RowButton& button : m_shape.rowButtons) {
        const bool shown = HasPermission(button.right);
        // A button that already exists is not made again but still takes its slot, so a repeated
        // call keeps the layout.
        if (shown && FindItemById(button.id) == nullptr)
            (void)AddButtonItem("small_button", button.caption, button.id, x, y, w, h);
        if (shown || button.keepsPlaceWhenHidden)
            x += w + 8;
    }
    // The last three slots start here: 1200 - 240 - 16 = 944, which is also 416 + 6 * 88. More
    // than six row buttons holding a place would therefore run into them.
    x = AddDamageButtons(right - 3 * w - 16, y, w, h);
    if (FindItemById(kCmdSendSms) == nullptr)
        AddButtonItem("small_button", "短信通知", kCmdSendSms, x, y, w, h)->name = "send_sms";
}
