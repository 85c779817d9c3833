/*
 * Lets the user pick many counterparts for one billing period; the table name, which must be set
 * before OnInitDialog, decides the mode. BuildLayout looks that name up in kBatchModes, takes the
 * list names and the query path from the row it finds and creates the form and its lists.
 * OnInitDialog then sends the first candidate query, and later changes of the statement dates or
 * the department query again once m_ready is set. On OK, ValidateForm copies the form's values
 * into m_record and the ticked fees into m_chosenFees, where they stay after the dialog has
 * closed.
 */
#include "Tavo/finance/statements/RZFinanceBatchStatementDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/gdi/GdiBitmap.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <cstdio>

namespace
{

// One mode of the dialog: `table` is the key compared with m_tableName, `listUi` describes the
// columns of both picker lists and `periodUi` the fields of the period row.
struct BatchStatementMode {
    const char* table;
    const char* title;
    const char* candidates;
    const char* chosen;
    const char* listUi;
    const char* queryPath;
    const char* periodUi;
};

// Table names are unique here: BuildLayout scans to the end, so the later of two equal rows would
// win. The name in the customer bill row must stay the one IsCustomerBill() compares with, since
// that test alone switches on the bill format, the check and the fee list.
const BatchStatementMode kBatchModes[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", "批量创建客户对账单", "customer_list", "sel_customer_list",
     "ui_table_rz_customer", "/api/queryStatementConsignor", "ui_table_rz_shipping_order_statement"},
    {"RZ_TRANSFER_ORDER_STATEMENT", "批量创建承运商对账单", "carrier_list", "sel_carrier_list",
     "ui_table_rz_carrier", "/api/queryRZTransferOrderCarrier", "ui_table_rz_transfer_order_statement"},
    {"RZ_T_ORDER_STATEMENT", "批量创建客户对账单", "customer_list", "sel_customer_list",
     "ui_table_rz_customer", "/api/queryTOrderCustomer", "ui_table_rz_t_order_statement"},
    {"RZ_T_SUPPLIER_STATEMENT", "批量创建供应商对账单", "supplier_list", "sel_supplier_list",
     "ui_table_rz_supplier", "/api/queryTOrderSupplier", "ui_table_rz_t_supplier_statement"},
    {"RZ_CUSTOMER_BILL", "批量创建客户账单", "customer_list", "sel_customer_list", "ui_table_rz_customer",
     "/api/queryRZCustomer", "ui_customer_bill"},
};

// Pixels: the caption width and value width of a field on the period row, then the height of that
// row.
constexpr int kBatchLabel = 96;
constexpr int kBatchValue = 120;
constexpr int kBatchRow = 32;
// The same picture as the normal state of the add button in AddMoveButtons; its size is taken for
// all four move buttons.
constexpr UINT kBatchAddBitmap = 352;
// A combo flag: its value is the code of an option.

} // namespace

// "2024-02-15" gives "2024-02-01" and "2024-02-29". On false neither output is touched, so a
// caller's strings keep what they held.
bool MonthOfDate(const std::string& date, std::string& first, std::string& last)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // All three numbers must be present, but the day's value plays no part in the result; the
    // month is checked because DaysInMonth is asked about it.
    if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) != 3 || month < 1 || month > 12)
        return false;
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-01", year, month);
    first = text;
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, DaysInMonth(year, month));
    last = text;
    return true;
}

// m_buttonMargin[3] is the strip kept free at the bottom: PlacePickerLists subtracts it from the
// height, so it has to be set before BuildLayout runs.
CRZFinanceBatchStatementDlg::CRZFinanceBatchStatementDlg(CWnd* pParentWnd) : CSelectOrderDlg(209, pParentWnd)
{
    m_captionText.Empty();
    m_editNew = 1;
    m_buttonMargin[3] = 50;
}

// Runs before the base class's OnInitDialog. An unknown table name still gets the period, the
// department and the buttons, but no picker lists and no query path of its own.
void CRZFinanceBatchStatementDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1] + m_captionHeight + 10;
    // The 80 px are the gap for the move buttons; a customer bill gives up 360 px to make room for
    // the fee list too. With a width of 1200 and a margin of 10, each list is 550 px wide, or 410
    // px for a customer bill.
    const int listWidth = (m_requestedWidth - 2 * left - (IsCustomerBill() ? 360 : 80)) / 2;

    const BatchStatementMode* mode = nullptr;
    for (const BatchStatementMode& row : kBatchModes)
        if (m_tableName == row.table)
            mode = &row;
    // These names must be in place before PlacePickerLists, which creates the lists under them.
    if (mode != nullptr) {
        m_mainListName = mode->candidates;
        m_selectedListName = mode->chosen;
        m_listUiTable = mode->listUi;
        m_captionText = mode->title;
        m_apiPaths[kPathMainQuery] = mode->queryPath;
    }

    // The form carries the table's name because ValidateForm and OnInitDialog look its fields up
    // through m_tableName.
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);
    const int x = AddPeriodFields(
        *form, mode != nullptr ? theTableContainer.FindUITable(mode->periodUi) : nullptr, left, top);
    AddDepartmentChoice(*form, x, top);
    // Set whether or not the combo was added, so that CollectQueryParams finds a department for a
    // user who cannot choose one.
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    StyleFormItems(form);

    // The space under the period row also holds the lists' captions, which reach 20 px above
    // listTop.
    const int listTop = top + kBatchRow + 64;
    if (mode != nullptr)
        PlacePickerLists(left, listTop, listWidth);
    AddMoveButtons(left + listWidth, listTop + 40);
    AddOkCancelButtons(true);
}

int CRZFinanceBatchStatementDlg::AddPeriodFields(CControlItem& form, const UITableDef* periodUi, int left,
                                                 int top)
{
    const auto dateItem = [&](const char* name, const char* caption, int labelWidth, int x,
                              const std::string& value) {
        auto* item = new CControlItem;
        item->name = name;
        const int next =
            ApplyColumnDef(item, periodUi, "date", x, top, labelWidth, kBatchValue, kBatchRow, true);
        item->displayname = caption;
        item->value = value.c_str();
        item->default_value = value.c_str();
        // A refused child is still owned here, so it is deleted; returning the old x lets the next
        // field take its place.
        if (!form.AddChild(item)) {
            delete item;
            return x;
        }
        return next;
    };
    // Both stay empty if today's date cannot be split, and the period then starts blank; otherwise
    // it starts as the whole current month.
    std::string first;
    std::string last;
    (void)MonthOfDate(GetTodayString(), first, last);
    int x = left;
    x = dateItem(StartField(), "账单周期:", kBatchLabel, x, first);
    x = dateItem(EndField(), "至", 26, x, last);
    if (!IsCustomerBill())
        return x;
    x += 48;
    auto* format = new CControlItem;
    format->name = "bill_fmt";
    x = ApplyColumnDef(format, periodUi, "combo", x, top, kBatchLabel, kBatchValue, kBatchRow, true);
    if (format->db_type.IsEmpty())
        format->db_type = "string";
    // The configured format is the default, "OL" where none is configured; the user's choice is
    // read back in ValidateForm.
    const CString stored = GetConfigValue("bill_fmt");
    format->value = stored.IsEmpty() ? CString("OL") : stored;
    // Without a column of its own the combo still names itself and shows the format that will
    // be sent.
    if (format->displayname.IsEmpty())
        format->displayname = "账单格式:";
    if (format->GetChildCount() == 0) {
        (void)format->AddItem(format->value, format->value, format->value, nullptr, nullptr, 0);
        format->fmt |= kFmtCoded;
    }
    if (!form.AddChild(format))
        delete format;
    x += 20;
    // Caption and value share one rectangle of 96 * 3 = 288 px, as the box and its text are one
    // control.
    CControlItem* leave =
        form.AddItem("is_leave", "剩余未对(包含计费中的费用,用于清库)", "0", "bool", "check", 0);
    if (leave != nullptr) {
        leave->name_rc.SetRect(x, top, x + 96 * 3, top + kBatchRow);
        leave->value_rc = leave->name_rc;
        x += 96 * 3;
    }
    return x;
}

// The combo needs both more than one department and the top bit of the privilege mask; a null
// department list counts as none. Its options are filled in later by OnInitDialog.
void CRZFinanceBatchStatementDlg::AddDepartmentChoice(CControlItem& form, int x, int top)
{
    const CDialogEnvironment& session = DialogEnvironment();
    const CAPPParamItem* departments = session.GetDepartmentList();
    const bool manyDepartments = departments != nullptr && departments->children.size() > 1;
    if (!manyDepartments || (session.GetPrivilegeMask() & 0x80000000U) == 0)
        return;
    CControlItem* department =
        form.AddItem("department_id", "网点:", session.GetCurrentDepartmentId(), "string", "combo", 0);
    if (department != nullptr) {
        department->table_code_item_name = "id";
        department->table_descr_item_name = "name";
        department->name_rc.SetRect(x, top, x + 60, top + kBatchRow);
        department->value_rc.SetRect(x + 60, top, x + 60 + kBatchValue + 40, top + kBatchRow);
    }
}

void CRZFinanceBatchStatementDlg::PlacePickerLists(int left, int listTop, int listWidth)
{
    const int listBottom = m_requestedHeight - m_buttonMargin[3] - 32;
    // The caption takes the 20 px directly above the list, and the lists share one bottom edge.
    const auto placeList = [&](CControlItem* list, int listLeft, int width) {
        list->name_rc.SetRect(listLeft, listTop - 20, listLeft + width, listTop);
        list->value_rc.SetRect(listLeft, listTop, listLeft + width, listBottom);
    };
    CControlItem* source = MakePickerList(m_mainListName, "待选列表：", m_listUiTable, m_tableName,
                                          kFmtFramed | kFmtNumeric | kFmtOwnColumns, m_itemFrameColor);
    placeList(source, left, listWidth);
    AddPickerList(*this, source);
    CControlItem* chosen = MakePickerList(m_selectedListName, "已选列表:", m_listUiTable, m_tableName,
                                          kFmtFramed | kFmtNumeric | kFmtOwnColumns, m_itemFrameColor);
    placeList(chosen, left + listWidth + 80, listWidth);
    AddItem(chosen);
    CreateItem(chosen);
    AlignListColumns(chosen);
    if (IsCustomerBill()) {
        // Fees are chosen by ticking rather than by moving them to another list, hence the check
        // boxes that ValidateForm reads.
        CControlItem* fees =
            MakePickerList(kFeeList, "费用列表：", "ui_fee_name", "FEE_NAME",
                           kFmtFramed | kFmtListCheckBoxes | kFmtNumeric | kFmtOwnColumns, m_itemFrameColor);
        placeList(fees, left + 2 * listWidth + 80 + 20, 270);
        AddPickerList(*this, fees);
    }
}

// If the picture cannot be loaded the buttons are 32 by 32, which puts them (80 - 32) / 2 = 24 px
// into the gap and 64 px apart from top to top.
void CRZFinanceBatchStatementDlg::AddMoveButtons(int gapLeft, int firstTop)
{
    int pictureWidth = 32;
    int pictureHeight = 32;
    CBitmap addPicture;
    if (addPicture.LoadBitmap(kBatchAddBitmap)) {
        BITMAP info{};
        addPicture.GetBitmap(&info);
        pictureWidth = info.bmWidth;
        pictureHeight = info.bmHeight;
    }
    // Centred in the 80 px between the two lists.
    const int moveX = gapLeft + (80 - pictureWidth) / 2;
    const struct {
        int id;
        const char* name;
        UINT normal, hover, disabled;
    } moves[] = {{kCmdAdd, "add", 352, 353, 351},
                 {kCmdAddAll, "add_all", 776, 771, 775},
                 {kCmdRemove, "remove", 349, 350, 348},
                 {kCmdRemoveAll, "remove_all", 773, 774, 772}};
    int moveY = firstTop;
    for (const auto& move : moves) {
        CControlItem* button =
            AddButtonItem("button", "", move.id, moveX, moveY, pictureWidth, pictureHeight);
        button->name = move.name;
        button->button_image_cx = pictureWidth;
        button->button_image_cy = pictureHeight;
        // Slots 0 to 2 share the normal picture, 3 is the disabled one and 5 the hover one; slot 4
        // stays 0.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
        moveY += 32 + pictureHeight;
    }
}

BOOL CRZFinanceBatchStatementDlg::OnInitDialog()
{
    BuildLayout();
    CSelectOrderDlg::OnInitDialog();
    if (!m_captionText.IsEmpty())
        SetWindowText(m_captionText);
    // Found only if AddDepartmentChoice added the combo.
    if (CControlItem* department = FindItemIn(m_tableName, "department_id")) {
        FillDepartmentCombo(department);
        department->ShowValue(DialogEnvironment().GetCurrentDepartmentId());
    }
    OnQuery(0, 0);
    // Set after the first query, so that change notifications raised while the form is being
    // filled send no queries of their own.
    m_ready = true;
    if (IsCustomerBill())
        QueryFeeNamesByType(kFeeList, CString(), CString());
    return TRUE;
}

// Widths come from the list's rectangle, so the list must be placed first. The fee list, 270 px
// wide, gets two columns of 270 / 2 - 40 = 95 px; the others get one name column. A list without a
// known UI table gets no columns.
void CRZFinanceBatchStatementDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    const int width = list->value_rc.Width();
    const auto column = [&](const char* name, int columnWidth) {
        if (CControlItem* added = AddTableItem(list, table, name))
            added->name_rc.SetRect(0, 0, columnWidth, 0);
    };
    if (list->name == kFeeList) {
        column("fee_code", width / 2 - 40);
        column("fee_name", width / 2 - 40);
    } else {
        column("name", width - 70);
    }
}

int CRZFinanceBatchStatementDlg::CollectQueryParams(CAPPParamItem* params)
{
    // A period that cannot be read, or runs backwards, sends no query at all.
    if (!AddStatementDateParams(params))
        return 0;
    // Read from m_record and not from the combo, which not every user has; OnItemChanged keeps the
    // record in step.
    params->AddChild("department_id", m_record.GetValue("department_id").str());
    if (m_tableName == "RZ_TRANSFER_ORDER_STATEMENT")
        params->AddChild("is_reconciled", "0");
    return 1;
}

// A new period refreshes the candidates but leaves the chosen ones as they are, unlike a new
// department. The base class hears of the change in either case.
void CRZFinanceBatchStatementDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && m_ready &&
        (item->name == "statement_start_date" || item->name == "statement_date"))
        OnQuery(0, 0);
    CSelectOrderDlg::OnItemModified(code, id);
}

// The record takes the new department before OnQuery, because CollectQueryParams reads it from
// there. Changes of other items go to the base class.
void CRZFinanceBatchStatementDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "department_id") {
        CSelectOrderDlg::OnItemChanged(code, id);
        return;
    }
    // Counterparts belong to a branch: a new branch starts the choice again.
    m_record.SetValue("department_id", item->GetValue());
    // The grid and m_selectedRecords are emptied together: clearing the grid alone would leave
    // records of the former department chosen but no longer shown.
    if (CControlItem* chosen = FindItem(m_selectedListName); chosen != nullptr && chosen->window != nullptr)
        static_cast<CMyListCtrl*>(chosen->window)->DeleteAllItems();
    m_selectedRecords.Clear();
    if (m_ready)
        OnQuery(0, 0);
}

// Nothing is written to m_record until the period has passed, so a refused OK leaves the record as
// it was.
BOOL CRZFinanceBatchStatementDlg::ValidateForm()
{
    const CString start = GetItemValue(m_tableName, StartField());
    const CString end = GetItemValue(m_tableName, EndField());
    if (CompareDateStrings(start.str(), end.str()) != 0) {
        ShowWarning("账期范围有误！");
        return FALSE;
    }
    m_record.SetValue(StartField(), start);
    m_record.SetValue(EndField(), end);
    if (IsCustomerBill()) {
        // A missing or empty check counts as "0".
        m_record.SetValue("is_leave", GetItemValue(m_tableName, "is_leave") == "1" ? "1" : "0");
        // The format the combo shows is the one the bills are made in.
        m_record.SetValue("bill_fmt", GetItemValue(m_tableName, "bill_fmt"));
        m_chosenFees.clear();
        const CControlItem* fees = FindItem(kFeeList);
        auto* grid = fees != nullptr ? static_cast<CMyListCtrl*>(fees->window) : nullptr;
        // The loop goes by position, while the check and the text are asked for by row id, hence
        // GetRowId. Without a grid no fee is chosen, and a ticked row without a code is skipped.
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CString code = grid->GetItemTextByName(rowId, "fee_code");
            if (grid->GetCheck(rowId, 0) && !code.IsEmpty())
                m_chosenFees.push_back(code.str());
        }
    }
    return TRUE;
}

// A refused ValidateForm keeps the dialog open, yet the command still counts as handled. The move
// buttons' commands reach the base class through the default case.
int CRZFinanceBatchStatementDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdOk:
        if (ValidateForm())
            CDialog::OnOK();
        return 1;
    case kCmdCloseForm:
    case kCmdCancel:
        CDialog::OnCancel();
        return 1;
    default:
        return CSelectOrderDlg::OnCommandId(code, id);
    }
}
