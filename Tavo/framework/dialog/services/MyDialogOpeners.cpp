// The dialogs the base opens for the record at hand: damage entry, rate editors, photo upload,
// a document's change log and a waybill's equipment. All go through the dialog factory, so the
// framework includes none of their headers.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/services/FolderPicker.h"
#include "Tavo/framework/services/AttachmentFiles.h"
#include "Tavo/framework/services/InvoiceOpeners.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <vector>

namespace
{

// The values of the damage entry, in the order its setters take them.
constexpr const char* kDamageFields[] = {"order_id",     "order_number",  "dispatch_time",
                                         "carrier_name", "carrier_phone", "shipping_order_id"};

// Pairs the two lists by position: names[i] is read from the record and stored under
// kDamageFields[i], so a list starting with "id" puts the record's id into order_id. A shorter
// braced list still compiles and leaves null pointers at its end, so callers must spell out all
// six.
void SetDamageValues(DialogOpenArgs& args, const CRZTable& record, const char* const (&names)[6])
{
    for (int i = 0; i < 6; ++i)
        args.SetField(kDamageFields[i], record.GetValue(names[i]));
}

// The order type handed for a table whose values come from the dialog's record and the
// current row; null when the table has none (the task table sets none).
const char* DamageOrderType(const CString& table, const CRZTable& record)
{
    if (table == "RZ_TRANSPORT_ORDER")
        return "transport_order";
    if (table == "RZ_TMS_DISPATCH")
        return "tms_dispatch";
    if (table == "RZ_DRAYAGE_ORDER") {
        const CString type = record.GetValue("transport_type");
        // Both pickup kinds count as a pickup order; every other value, an empty one too, becomes
        // a delivery order.
        return type == "pickup" || type == "pickup_2" ? "pickup_order" : "delivery_order";
    }
    return nullptr;
}

// The damage button of a form and its menu resource (货损登记, 查看货损).
constexpr UINT kDamageMenu = 497;

void RegisterDamageMenu()
{
    // The initialiser of a static local runs on the first call and not again, so the resource is
    // registered once however often the menu is shown.
    static const bool registered = [] {
        // The two commands sit inside one popup because ShowDamageMenu tracks GetSubMenu(0);
        // placed at the top level they would leave it no submenu to show.
        MenuResourceItem popup{MF_POPUP,
                               0,
                               "damage",
                               {{MF_STRING, kCmdMenuRegisterGoodsDamage, "货损登记", {}},
                                {MF_STRING, kCmdMenuDamageList, "查看货损", {}}}};
        RegisterMenuResource(kDamageMenu, {popup});
        return true;
    }();
    (void)registered;
}

// The menu under the left end of the dialog's damage button, its commands to the dialog; nothing
// without the button's window.
void ShowDamageMenu(CMyDialog& dialog)
{
    const CControlItem* button = dialog.FindItemById(kCmdDamageMenu);
    if (button == nullptr || button->window == nullptr || button->window->GetSafeHwnd() == nullptr)
        return;
    RegisterDamageMenu();
    CMenu menu;
    if (!menu.LoadMenu(kDamageMenu) || menu.GetSubMenu(0) == nullptr)
        return;
    CRect rect;
    // GetWindowRect gives screen coordinates and TrackPopupMenu takes them, so nothing is
    // converted. The dialog is the owner that receives the chosen command; OnServiceCommand
    // answers both ids.
    button->window->GetWindowRect(&rect);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, rect.left, rect.bottom, &dialog);
}

// The tables RegisterDamage serves only with a current row in the main list. RZ_TRANSFER_ORDER is
// left out because its values come from the dialog's record alone and it is handled before this
// test.
bool IsRowDamageTable(const CString& table)
{
    return table == "RZ_SHIPPING_ORDER" || table == "RZ_TRANSPORT_ORDER" || table == "RZ_TMS_DISPATCH" ||
           table == "RZ_DRAYAGE_ORDER" || table == "RZ_TRANSPORT_RELATE_ORDER" || table == "RZ_T_ORDER_TASK";
}

} // namespace

// Opens a new damage entry. A transfer order is filled from the dialog's record, a waybill from
// the current row plus the environment's department, and the other tables from record and row
// together. An unlisted table or a missing row ends the call with no dialog.
void CMyDialog::RegisterDamage(int /*code*/, int /*id*/)
{
    DialogOpenArgs args;
    args.owner = this;
    args.newRecord = true;
    args.width = 400;
    args.height = 500;
    if (m_tableName == "RZ_TRANSFER_ORDER") {
        args.SetField("order_type", "transfer_order");
        SetDamageValues(
            args, m_record,
            {"id", "number", "dispatch_time", "carrier_name", "carrier_phone", "shipping_order_id"});
    } else {
        if (!IsRowDamageTable(m_tableName))
            return;
        CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
        const CRZTable* row = ListGridOf(list) ? GetCurrentRecord(list) : nullptr;
        if (!row)
            return;
        if (m_tableName == "RZ_SHIPPING_ORDER") {
            args.SetField("order_type", "shipping_order");
            args.SetField("order_id", row->GetValue("id"));
            args.SetField("order_number", row->GetValue("number"));
            args.SetField("dispatch_time", row->GetValue("accept_date"));
            args.SetField("carrier_name", DialogEnvironment().GetDepartmentShortName());
            args.SetField("carrier_phone", DialogEnvironment().GetDepartmentMobile());
            args.SetField("shipping_order_id", row->GetValue("id"));
        } else {
            // These values fill all six slots, with the record's own id in shipping_order_id; the
            // next call sets that field from the row instead, so the two must stay in this order.
            SetDamageValues(args, m_record,
                            {"id", "number", "dispatch_time", "driver_name", "driver_phone", "id"});
            args.SetField("shipping_order_id", row->GetValue("shipping_order_id"));
            if (m_tableName == "RZ_TRANSPORT_RELATE_ORDER") {
                args.SetField("order_type", "transport");
                // Here the row replaces all six values set above: order_id comes from
                // order_expense_id, and the row's order_id becomes the shipping_order_id.
                SetDamageValues(
                    args, *row,
                    {"order_expense_id", "t_number", "disp_time", "supplier", "driver_phone", "order_id"});
            } else if (const char* type = DamageOrderType(m_tableName, m_record)) {
                args.SetField("order_type", type);
            }
        }
    }
    (void)OpenDialogModal("CRZDamagedInfoDlg", args);
}

// Mode 1 starts a new rate from the dialog's record; any other mode opens the rate of the selected
// row and does nothing without one. The mode itself is passed on to the editor unchanged.
void CMyDialog::OpenRateEditor(int mode)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = ListGridOf(list);
    const CRZTable* row =
        grid && grid->GetSelectedItem() != 0 ? grid->GetItemData(grid->GetSelectedItem()) : nullptr;
    // One setting picks both the dialog class and its height: "w3" gives CRZWMSRateDlg at 680, any
    // other value CRZWMSRateOldDlg at 640.
    const bool newer = DialogEnvironment().GetWmsOrderUi() == "w3";
    DialogOpenArgs args;
    args.owner = this;
    args.width = 1000;
    args.height = newer ? 680 : 640;
    if (mode == 1) {
        args.newRecord = true;
        for (const char* name : {"t", "relate_id", "customer_id", "customer_name"})
            args.SetField(name, m_record.GetValue(name));
        args.SetField("warehouse_id", DialogEnvironment().GetCurrentWarehouseId());
        args.SetField("warehouse_name", DialogEnvironment().GetCurrentWarehouseName());
    } else {
        if (!row)
            return;
        args.SetField("id", row->GetValue("id"));
    }
    args.mode = mode;
    (void)OpenDialogModal(newer ? "CRZWMSRateDlg" : "CRZWMSRateOldDlg", args);
}

// Hands a folder of photos to the batch upload for the selected row. The row is checked before the
// folder is asked for, so the user does not pick one for a record that has no saved id.
void CMyDialog::UploadRowPhotos()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = ListGridOf(list);
    if (!grid || grid->GetSelectedItem() == 0)
        return;
    const CRZTable* row = grid->GetItemData(grid->GetSelectedItem());
    if (!row)
        return;
    // Read before BrowseForFolder, and the row pointer is not used after it, so the upload does
    // not depend on the grid staying unchanged while the user chooses.
    const CString orderId = row->GetValue("id");
    if (!IsPositiveIntString(orderId.str()))
        return;
    const CString folder = BrowseForFolder(this);
    if (folder.IsEmpty())
        return;

    const CString address = GetUploadFileAddress();
    if (address.IsEmpty())
        return;

    const CSize size = FitSizeToScreen(1000, 700);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("folder", folder);
    args.SetField("order_id", orderId);
    args.SetField("attachment_type", m_attachmentType);
    args.SetField("note", "");
    args.SetField("upload_url", address);
    args.SetField("file_kind", "image");
    args.SetField("file_ext", "jpg");
    (void)OpenDialogModal("CBatchUploadFileDlg", args);
}

void CMyDialog::OpenChangeLog(const CString& table, const CString& documentId, const CString& departmentId)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 800;
    args.height = 600;
    args.SetField("table", table);
    args.SetField("id", documentId);
    args.SetField("department_id", departmentId);
    (void)OpenDialogModal("COrderUpdateInfoDlg", args);
}

void CMyDialog::OpenEquipmentList(const CString& shippingOrderId)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 1000;
    args.height = 600;
    args.SetField("shipping_order_id", shippingOrderId);
    (void)OpenDialogModal("CEquipmentUsedListDlg", args);
}

// Mode 1 makes a new invoice for the document at hand; every other mode opens the existing invoice
// of the current row by its id and needs nothing more.
void CMyDialog::OpenInvoiceDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 500;
    args.height = 600;
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (mode != 1) {
        // The list's current row (where the cursor is), as Enter and a double click leave it.
        const CRZTable* row = ListGridOf(list) ? GetCurrentRecord(list) : nullptr;
        if (!row)
            return;
        args.SetField("id", row->GetValue("id"));
        (void)OpenDialogModal("CRZInvoiceDlg", args);
        return;
    }
    const char* orderType = InvoiceOrderTypeOfTable(m_tableName);
    if (*orderType == '\0') {
        ShowWarning("没有对应的单据类型");
        return;
    }
    args.SetField("order_type", orderType);
    // The dialog's own record comes first if it has a saved id; otherwise the list's current row
    // is the document. The test after it catches a missing row and a row without a saved id.
    const CRZTable* source = &m_record;
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        source = ListGridOf(list) ? GetCurrentRecord(list) : nullptr;
    if (!source || !IsPositiveIntString(source->GetValue("id").str()))
        return;
    args.SetField("customer_id", source->GetValue("customer_id"));
    args.SetField("customer_name", source->GetValue("customer_name"));
    args.SetField("order_id", source->GetValue("id"));
    // The bill's number shows from the start; the service keeps it with the invoice.
    if (const CString billNumber = InvoiceBillNumberOf(m_tableName, *source); !billNumber.IsEmpty())
        args.SetField("bill_no", billNumber);
    args.newRecord = true;
    (void)OpenDialogModal("CRZInvoiceDlg", args);
}

namespace
{

// The documents an invoice is made for: the kind it names them by and the field holding the
// document's own number, which the invoice shows as its 账单单号.
struct InvoicedDocument {
    const char* table;
    const char* orderType;
    const char* numberField;
};

// The one place that decides which tables can be invoiced: both invoice openers and the bill
// number look here, so a row added to this table reaches all of them.
constexpr InvoicedDocument kInvoicedDocuments[] = {
    {"RZ_CUSTOMER_BILL", "CBL", "order_number"},
    {"RZ_SHIPPING_ORDER_STATEMENT", "SST", "number"},
};

const InvoicedDocument* InvoicedDocumentOf(const CString& tableName)
{
    for (const InvoicedDocument& document : kInvoicedDocuments)
        if (tableName == document.table)
            return &document;
    return nullptr;
}

} // namespace

// Gives an empty string, not null, for other tables, which is why callers can test the first
// character directly.
const char* InvoiceOrderTypeOfTable(const CString& tableName)
{
    const InvoicedDocument* document = InvoicedDocumentOf(tableName);
    return document != nullptr ? document->orderType : "";
}

// Reads the field named for the table, e.g. order_number for RZ_CUSTOMER_BILL; other tables give
// an empty string, and OpenInvoiceDlg then sends no bill_no.
CString InvoiceBillNumberOf(const CString& tableName, const CRZTable& document)
{
    const InvoicedDocument* kind = InvoicedDocumentOf(tableName);
    return kind != nullptr ? document.GetValue(kind->numberField) : CString();
}

// Opens CRZInvoiceMgDlg for one document; unlike OpenInvoiceDlg it returns without a warning when
// the table has no order type.
void CMyDialog::OpenInvoiceDialog(int /*code*/, int /*id*/)
{
    const char* orderType = InvoiceOrderTypeOfTable(m_tableName);
    if (*orderType == '\0')
        return;
    CString orderId = m_record.GetValue("id");
    if (!IsPositiveIntString(orderId.str())) {
        CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
        const CRZTable* row = ListGridOf(list) ? GetCurrentRecord(list) : nullptr;
        orderId = row != nullptr ? row->GetValue("id") : CString();
    }
    // Covers both ways of getting the id: a missing row left it empty, and a row that was not
    // saved has no positive one.
    if (!IsPositiveIntString(orderId.str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 680);
    args.SetField("order_id", orderId);
    args.SetField("order_type", orderType);
    (void)OpenDialogModal("CRZInvoiceMgDlg", args);
}

// Finds the order whose damages are listed, from the record if the dialog has an item named after
// its table and from the selected row otherwise. The dialog gets its id and order type; a waybill
// goes by shipping_order_id alone.
void CMyDialog::OpenDamageList()
{
    CString id;
    CString transportType;
    if (!m_tableName.IsEmpty() && FindItem(m_tableName)) {
        id = m_record.GetValue("id");
        transportType = m_record.GetValue("transport_type");
    } else {
        CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
        CMyListCtrl* grid = ListGridOf(list);
        const CRZTable* row =
            grid && grid->GetSelectedItem() != 0 ? grid->GetItemData(grid->GetSelectedItem()) : nullptr;
        if (!row)
            return;
        // Rows of this table are looked up by order_expense_id, the same value RegisterDamage
        // hands over as order_id, so entry and list name the order alike.
        const bool expense = m_tableName == "RZ_TRANSPORT_RELATE_ORDER";
        id = row->GetValue(expense ? "order_expense_id" : "id");
        transportType = expense ? CString("transport") : row->GetValue("transport_type");
    }
    if (!IsPositiveIntString(id.str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    if (m_tableName == "RZ_SHIPPING_ORDER") {
        args.SetField("shipping_order_id", id);
    } else {
        // DamageOrderType reads transport_type from a record, but here the value may come from a
        // row, so a temporary record carries it. For RZ_DRAYAGE_ORDER, "pickup_2" gives
        // pickup_order.
        CRZTable typed;
        typed.SetValue("transport_type", transportType);
        const char* orderType = m_tableName == "RZ_TRANSFER_ORDER" ? "transfer_order"
                                : m_tableName == "RZ_TRANSPORT_RELATE_ORDER"
                                    ? "transport"
                                    : DamageOrderType(m_tableName, typed);
        if (!orderType)
            return;
        args.SetField("order_id", id);
        args.SetField("order_type", orderType);
    }
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZDamagedListDlg", args);
}

// Drops the rows left empty: those with no saved id and no text in an "edit" or "combo" column. A
// saved row stays even if its cells are empty.
void CMyDialog::RemoveBlankRows()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = ListGridOf(list);
    if (!grid || grid->GetItemCount() == 0)
        return;
    // The row ids are collected first and dropped afterwards, because removing rows inside the
    // loop would shift the positions it counts and skip some.
    std::vector<int> blank;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record && IsPositiveIntString(record->GetValue("id").str()))
            continue;
        bool filled = false;
        for (int column = 0; column < grid->GetColumnCount() && !filled; ++column) {
            // Text in other kinds of column does not count, so a row with text just there is still
            // blank. The loop ends at the first filled cell.
            const CString& kind = grid->GetColumn(column)->EditorKind();
            filled = (kind == "edit" || kind == "combo") && !grid->GetItemText(rowId, column).IsEmpty();
        }
        if (!filled)
            blank.push_back(rowId);
    }
    CRZTableContainer* container = FindTableContainer(list->name);
    for (const int rowId : blank)
        DropGridRow(*grid, rowId, container);
}

// Returns 1 for a command handled here and -1 for any other, so the caller can tell the two apart.
// Buttons and menu entries for the same task share a case.
int CMyDialog::OnServiceCommand(int code, int id)
{
    switch (id) {
    case kCmdRegisterDamage:
    case kCmdMenuRegisterDamage:
    case kCmdMenuRegisterGoodsDamage:
        RegisterDamage(code, id);
        return 1;
    case kCmdMenuUploadRowPhotos:
        UploadRowPhotos();
        return 1;
    case kCmdDamageList:
    case kCmdMenuDamageList:
        OpenDamageList();
        return 1;
    case kCmdDamageMenu:
        ShowDamageMenu(*this);
        return 1;
    case kCmdMenuAdjustLayout:
        OnAdjustLayoutMenu();
        return 1;
    case kCmdMenuApplyLayoutToUsers:
        OnApplyLayoutToUsers();
        return 1;
    default:
        return -1;
    }
}
