/*
 * Runs the form of a tyre stock item and, in stock-in mode, the form that books a quantity of it.
 * The opener sets the mode first; OnInitDialog then swaps table name, caption and save paths
 * before BuildForm chooses its rows by them. Edits of price or quantity reach the amount
 * calculation through OnItemModified. A successful stock-in save sets m_stockInBooked, which from
 * then on keeps Save disabled and stops the recalculation.
 */
#include "Tavo/fleet/tyres/FleetTyreInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetRecordForm.h"
#include "Tavo/fleet/claims/FleetFeeAmount.h"
#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace
{

constexpr int kTyreInfoLeft = 10;
constexpr int kTyreInfoCaption = 70;
constexpr int kTyreInfoRow = 34;

} // namespace

// Skips leading spaces and tabs, reads an integer and ignores what follows it: " 12.7" gives 12,
// "-3" gives -3, and "abc" or an empty text gives 0.
INT64 TyreQuantityCount(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    INT64 count = 0;
    const auto [end, error] = std::from_chars(first, last, count);
    // from_chars reports an overflow without storing a value, so the limit is chosen here by the
    // sign of the text.
    if (error == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<INT64>::min() : std::numeric_limits<INT64>::max();
    return error == std::errc() ? count : 0;
}

// The quantity is cut to its whole part and written out again as plain digits before the
// multiplication. Quantity "3.9" and price "12.50" with two fee decimals make 3 * 12.50 = 37.50,
// so amount becomes 3750.
bool TyreStockInAmount(const std::string& quantity, const std::string& price, int feeDecimals, INT64& amount)
{
    const INT64 count = TyreQuantityCount(quantity);
    return FleetFeeAmount({std::to_string(count), 0}, {price, 2}, feeDecimals, amount);
}

CFleetTyreInfoDlg::CFleetTyreInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "轮胎信息", "TYRE_INFO", "/api/v1/Tyre/query", "/api/v1/Tyre/insert",
                           "/api/v1/Tyre/update");
}

std::unique_ptr<CMyDialog> CFleetTyreInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CFleetTyreInfoDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    dialog->m_stockInMode = (args.options & CRZFleetMainClientSubDlg::kTyreStockIn) != 0 ? 1 : 0;
    if (args.HasField("id"))
        dialog->SetRecordId(args.GetField("id"));
    return dialog;
}

BOOL CFleetTyreInfoDlg::OnInitDialog()
{
    // The constructor has set up the stock item's table and paths. They must be replaced before
    // BuildForm, which names the form after m_tableName; the later lookups of the form use the
    // same name. Insert and update share one path, as a stock-in is a single kind of posting.
    if (m_stockInMode) {
        m_captionText = "轮胎入库";
        m_tableName = "TYRE_IN_LIST";
        m_apiPaths[kPathInsert] = "/api/v1/Tyre/in";
        m_apiPaths[kPathUpdate] = "/api/v1/Tyre/in";
    }
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    ReloadRecord(CString());
    QuerySuppliers("supplier");
    UpdateButtons();
    return TRUE;
}

void CFleetTyreInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 340;
    // At the default width of 340 the value part gets 340 - 2 * 10 - 80 = 240.
    const int valueWidth = width - 2 * kTyreInfoLeft - 80;
    const UITableDef* table =
        theTableContainer.FindUITable(m_stockInMode ? "ui_table_tyre_in_list" : "ui_table_tyre_info");
    const CSession& session = SessionOrDefaults();
    CControlItem* form = NewFleetRecordForm(m_tableName, "de", m_record.GetValue("id"), session.departmentId);

    struct Row {
        const char* name;
        const char* kind;
        bool readOnly;
    };
    std::vector<Row> rows;
    if (m_stockInMode) {
        // In a stock-in the article's number, name, spec and tread are only shown, while supplier,
        // price and the booking's own fields can be filled in.
        rows = {{"number", "edit", true},         {"supplier", "combo", false}, {"name", "edit", true},
                {"spec", "edit", true},           {"tread", "edit", true},      {"price", "edit", false},
                {"quantity", "edit", false},      {"amount", "edit", false},    {"v_amount", "edit", false},
                {"need_invoice", "combo", false}, {"op_date", "date", false},   {"remark", "edit", false},
                {"op_name", "edit", true}};
    } else {
        // A new item gets its shelf state from a combo; for an existing one the state is shown as
        // read-only text.
        const bool fresh = m_editNew != 0;
        rows = {{"number", "edit", false},
                {"supplier", "combo", false},
                {"name", "edit", false},
                {"spec", "edit", false},
                {"tread", "edit", false},
                {"price", "edit", false},
                {"is_off_shelf", fresh ? "combo" : "edit", !fresh},
                {"op_name", "edit", true}};
    }
    int y = 10;
    for (const Row& row : rows) {
        const std::string_view name = row.name;
        auto* item = new CControlItem;
        item->name = row.name;
        (void)ApplyColumnDef(item, table, row.kind, kTyreInfoLeft, y, kTyreInfoCaption, valueWidth,
                             kTyreInfoRow - 4, true);
        y += kTyreInfoRow;
        UseFleetFormFaces(*item);
        // The two combos with fixed choices get the read-only flag although their rows do not ask
        // for it.
        if (row.readOnly || (name == "is_off_shelf" && item->type == ControlKind::Combo) ||
            name == "need_invoice")
            item->fmt |= kFmtReadOnly;
        if (name == "number") {
            item->valuealign |= kAlignRequired;
            item->value_color = kPaletteRequiredCaption;
        } else if (name == "is_off_shelf" && item->type == ControlKind::Combo) {
            // Emptied first, so that the list holds just these two entries whatever the column
            // definition put there. A new item starts with "0", on the shelf.
            item->RemoveAllChildren();
            item->AddItem("0", "上架", "0", nullptr, nullptr, 0);
            item->AddItem("1", "下架", "1", nullptr, nullptr, 0);
            item->value = "0";
        } else if (name == "need_invoice") {
            item->RemoveAllChildren();
            item->AddItem("0", "否", "0", nullptr, nullptr, 0);
            item->AddItem("1", "是", "1", nullptr, nullptr, 0);
        } else if (name == "op_date") {
            item->value = GetDateTimeAfter(0, 0).c_str();
        } else if (name == "op_name") {
            item->value = session.employeeName;
        } else if (name == "supplier") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        item->default_value = item->value;
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    if (CControlItem* supplier = form->FindItemSz("supplier"))
        GetOrAddTableContainer(*supplier);
    StyleFormItems(form);
    // The order of the tests matters: a stored and verified record takes the first branch even in
    // stock-in mode and so never gets the save pair. Save goes to a stock-in of a stored item and
    // to a new item without an id; what is left, such as a stored item opened for viewing, starts
    // with the edit pair.
    const bool stored = IsPositiveIntString(m_record.GetValue("id").str());
    if (stored && m_record.GetValue("is_verified") == "1")
        AddOkCancelButtons(false);
    else if ((stored && m_stockInMode) || (!stored && m_editNew))
        AddSaveExitButtons(false);
    else
        AddEditExitButtons(false, false);
}

void CFleetTyreInfoDlg::UpdateAmount()
{
    ShowFormAmount(*this, m_tableName, &TyreStockInAmount);
}

void CFleetTyreInfoDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // Comparing the item itself, not just its name, keeps out a field called price or quantity
    // that lies outside this form. The base handler below runs in every case.
    if ((m_editNew || m_editModify) && !m_stockInBooked && item != nullptr &&
        FindItemIn(m_tableName, item->name) == item && (item->name == "price" || item->name == "quantity"))
        UpdateAmount();
    CRZBaseDlg::OnItemModified(code, id);
}

void CFleetTyreInfoDlg::OnModify(int /*code*/, int /*id*/)
{
    // A stock-in is never reopened: a second save would book the quantity twice.
    if (m_stockInMode)
        return;
    EnableItemById(kCmdModify, FALSE);
    if (CControlItem* form = FindItem(m_tableName)) {
        item_windows::Enable(*form, TRUE);
        // Enabling the form opened every field, so the number is closed again: it can be entered
        // for a new item but not changed on an existing one.
        EnableRecordItem("number", FALSE);
    }
    // Clears the modified flags before UpdateButtons reads them, so Save stays off until the user
    // changes something.
    ResetItemStates();
    m_editNew = 0;
    m_editModify = 1;
    UpdateButtons();
}

void CFleetTyreInfoDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (code == 0 && m_stockInMode) {
        // The lock is set before the base handler runs, so whatever that refreshes already sees
        // the stock-in as booked. A failed save locks nothing here, and the entry can be posted
        // again.
        m_stockInBooked = true;
        m_editNew = 0;
        m_editModify = 0;
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    }
    CRZBaseDlg::OnSaveFinished(code, tag, api);
}

void CFleetTyreInfoDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(m_tableName);
    const bool changed = form != nullptr && (form->modified_count > 0 || form->modified != 0);
    // A change alone is not enough once the stock-in is booked. Modify is off while editing and
    // throughout stock-in mode, in line with OnModify, which ignores the command there.
    EnableItemById(kCmdSave, changed && !m_stockInBooked ? TRUE : FALSE);
    EnableItemById(kCmdModify, m_editModify || m_stockInMode ? FALSE : TRUE);
}
