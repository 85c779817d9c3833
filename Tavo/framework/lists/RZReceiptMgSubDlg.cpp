/*
 * Runs the steps of a receipt list: sign, hand in, send, receive, return and verify, with their
 * cancellations. OnCommandId finds a command in a table and calls DoAction or CancelAction; these
 * build an "items" request from the checked rows, or from the current row if none is checked, and
 * post it to a path chosen by step and receipt kind. Dialog answers travel in shared members, so
 * each action clears them first. Buttons, batch filter and row colours all depend on
 * receipt_state. Pictures go up through a camera window or a file upload.
 */
#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/UserSettings.h"
#include "Tavo/framework/dialog/services/FolderPicker.h"
#include "Tavo/framework/services/AttachmentFiles.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/system/Registry.h"
#include "platform/windows/Menu.h"
#include "platform/windows/MessageMap.h"
#include "platform/windows/WinApp.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <utility>

namespace
{

// Ties a step to the command ids that do and cancel it. A second id of 0 means the step has just
// one command.
struct ActionCommands {
    int action;
    int doIds[2];
    int cancelIds[2];
    // The batch dialog's kind, and the question before a batch cancel.
    int batchKind;
    const char* cancelQuestion;
};

// CancelAction takes its question from here, so a step missing from this table cannot be cancelled
// as a batch.
constexpr ActionCommands kReceiptCommands[] = {
    {CRZReceiptMgSubDlg::kSign,
     {kCmdSignReceipt, kCmdMenuSignReceipt},
     {kCmdUnsignReceipt, kCmdMenuUnsignReceipt},
     1,
     "您确认要进行批量【取消】回单【签收】吗？"},
    {CRZReceiptMgSubDlg::kReceive,
     {kCmdRecoverReceipt, kCmdMenuRecoverReceipt},
     {kCmdCancelRecoverReceipt, kCmdMenuCancelRecoverReceipt},
     2,
     "您确认要进行批量【取消】回单【收回】吗？"},
    {CRZReceiptMgSubDlg::kReturn, {1927, 0}, {1928, 0}, 3, "您确认要进行批量【取消】回单【返厂】吗？"},
    {CRZReceiptMgSubDlg::kSend, {1458, 0}, {1459, 0}, 4, "您确认要进行批量【取消】回单【发出】吗？"},
    {CRZReceiptMgSubDlg::kSignSend, {1386, 0}, {1387, 0}, 5, "您确认要进行批量【取消】回单【发出】吗？"},
    {CRZReceiptMgSubDlg::kHandIn,
     {kCmdHandInReceipt, kCmdMenuHandInReceipt},
     {kCmdCancelHandInReceipt, kCmdMenuCancelHandInReceipt},
     7,
     "您确认要进行批量【取消】回单【交回】吗？"},
};

// The paths of one action: do and cancel per receipt kind; the distribution-centre sign paths.
struct ActionPaths {
    int action;
    const char* kind;
    const char* doPath;
    const char* undoPath;
};

// A pair of step and kind without an entry has no path, and SendReceiptAction then posts nothing:
// step 3 has no "transfer" entry, for example.
constexpr ActionPaths kReceiptPaths[] = {
    {1, "rz_receipt", "/api/signedRZSOrderReceipt", "/api/unsignedRZSOrderReceipt"},
    {1, "disp_receipt", "/api/signedDispatchReceipt", "/api/unsignedDispatchReceipt"},
    {1, "transfer", "/api/signedRZTransferReceipt", "/api/unsignedRZTransferReceipt"},
    {1, "t_receipt", "/api/signedTReceipt", "/api/unsignedTReceipt"},
    {2, "rz_receipt", "/api/recvedRZSOrderReceipt", "/api/unrecvedRZSOrderReceipt"},
    {2, "disp_receipt", "/api/recvedDispatchReceipt", "/api/unrecvedDispatchReceipt"},
    {2, "transfer", "/api/recvedRZTransferReceipt", "/api/unrecvedRZTransferReceipt"},
    {2, "t_receipt", "/api/recvedTReceipt", "/api/unrecvedTReceipt"},
    {3, "rz_receipt", "/api/returnedRZSOrderReceipt", "/api/unreturnedRZSOrderReceipt"},
    {3, "disp_receipt", "/api/returnedDispatchReceipt", "/api/unreturnedDispatchReceipt"},
    {3, "t_receipt", "/api/returnedTReceipt", "/api/unreturnedTReceipt"},
    {4, "rz_receipt", "/api/sentDCSOrderReceipt", "/api/unsentDCSOrderReceipt"},
    {4, "disp_receipt", "/api/sentDispatchReceipt", "/api/unsentDispatchReceipt"},
    {5, "rz_receipt", "/api/signedSentRZSOrderReceipt", "/api/unsignedSentRZSOrderReceipt"},
    {5, "disp_receipt", "/api/signedSentDispatchReceipt", "/api/unsignedSentDispatchReceipt"},
    {7, "rz_receipt", "/api/handedReceipt", "/api/unhandedReceipt"},
    {7, "transfer", "/api/handedRZTransferReceipt", "/api/unhandedRZTransferReceipt"},
};

// Cell colours of the receipt columns by the step they belong to.
struct ReceiptColumnColor {
    const char* column;
    COLORREF color;
};

constexpr ReceiptColumnColor kReceiptColumnColors[] = {
    {"receipt_signer_idnumber", kPaletteSignedCell},  {"receipt_signer", kPaletteSignedCell},
    {"number_of_signed", kPaletteSignedCell},         {"is_agent", kPaletteSignedCell},
    {"receipt_sign_remark", kPaletteSignedCell},      {"receipt_sign_date", kPaletteSignedCell},
    {"receipt_recved_op_name", kPaletteReceivedCell}, {"number_of_recved", kPaletteReceivedCell},
    {"receipt_recved_remark", kPaletteReceivedCell},  {"receipt_recved_date", kPaletteReceivedCell},
    {"receipt_return_op_name", kPaletteReturnedCell}, {"number_of_returned", kPaletteReturnedCell},
    {"receipt_return_remark", kPaletteReturnedCell},  {"receipt_return_date", kPaletteReturnedCell},
    {"receipt_sent_op_name", kPaletteSentCell},       {"number_of_sent", kPaletteSentCell},
    {"receipt_sent_remark", kPaletteSentCell},        {"receipt_sent_date", kPaletteSentCell},
    {"receipt_state", kPaletteLemonChiffonStateCell}, {"receipt_count", kPaletteHoneydewCell},
};

struct ReceiptStateColor {
    const char* state;
    COLORREF color;
};

// The states "waiting" and "handin" have no entry; FormatRow passes row colour 0 for them.
constexpr ReceiptStateColor kReceiptStateColors[] = {{"sent", kPaletteWheatCell},
                                                     {"returned", kPaletteMistyRose2Cell},
                                                     {"recved", kPaletteLightPink3Cell},
                                                     {"signed", kPaletteLightBlueCell}};

constexpr const char* kReadOnlyNumberColumns[] = {"number",         "d_number",      "t_number",
                                                  "tf_number",      "po_number",     "order_number",
                                                  "carrier_number", "global_number", "customer_number"};

// The leading decimal digits of a text as a number; none count as 0.
long ReceiptLeadingNumber(const CString& text)
{
    return std::strtol(text.GetString(), nullptr, 10);
}

bool IsVerifiedReceipt(const CRZTable& record)
{
    // "1" counts as verified; "0", an empty value or text without leading digits does not.
    return ReceiptLeadingNumber(record.GetValue("is_receipt_verified")) != 0;
}

// The state for buttons and batches: an empty state is a waiting receipt.
CString ButtonState(const CRZTable& record)
{
    const CString state = record.GetValue("receipt_state");
    return state.IsEmpty() ? CString("waiting") : state;
}

void RegisterReceiptMenus()
{
    // The menus are registered on first use and once per process; later calls return at once.
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem rows;
        // Each menu is wrapped in one popup entry, which is why its users work on GetSubMenu(0).
        rows.flags = MF_POPUP;
        rows.text = "回单管理";
        rows.items = {{MF_STRING, kCmdMenuView, "查看", {}},
                      {MF_STRING, kCmdMenuTrackingPage, "查看跟踪信息", {}},
                      {MF_STRING, kCmdMenuUploadPicture, "回单上传", {}},
                      separator,
                      {MF_STRING, kCmdMenuAddNote, "添加看板", {}},
                      {MF_STRING, kCmdMenuViewNotes, "查看看板", {}},
                      separator,
                      {MF_STRING, kCmdMenuCustomerPickUp, "客户自提", {}},
                      {MF_STRING, kCmdMenuCancelCustomerPickUp, "取消自提", {}},
                      {MF_STRING, kCmdMenuPickUpInfo, "自提信息", {}},
                      separator,
                      {MF_STRING, kCmdMenuRowHandInReceipt, "回单交回", {}},
                      {MF_STRING, kCmdMenuRowCancelHandInReceipt, "取消交回", {}},
                      separator,
                      {MF_STRING, kCmdMenuStatementCollectFreight, "代收运费核销", {}},
                      {MF_STRING, kCmdMenuListWriteOffCollectionFee, "代收货款核销", {}}};
        RegisterMenuResource(CRZReceiptMgSubDlg::kRowMenu, {std::move(rows)});
        MenuResourceItem upload;
        upload.flags = MF_POPUP;
        upload.text = "回单上传";
        upload.items = {{MF_STRING, kCmdMenuUploadReceipt, "上传回单", {}},
                        {MF_STRING, kCmdMenuBatchUpload, "批量上传", {}}};
        RegisterMenuResource(CRZReceiptMgSubDlg::kUploadMenu, {std::move(upload)});
    });
}

} // namespace

BEGIN_MESSAGE_MAP(CRZReceiptMgSubDlg, CRZTMSMainClientSubDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZReceiptMgSubDlg::CRZReceiptMgSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZTMSMainClientSubDlg(pParentWnd, def)
{
    // This value does more than label uploads: ReceiptActionPath and VerifyReceipts choose their
    // request paths by it, so a page for another receipt kind has to change it.
    m_attachmentType = "rz_receipt";
    m_printType = "receipt_list";
}

CRZReceiptMgSubDlg::~CRZReceiptMgSubDlg() = default;

// The record belongs to the grid, so the pointer must not be kept across anything that may refill
// the grid, such as a modal dialog.
CRZTable* CRZReceiptMgSubDlg::CurrentReceipt() const
{
    return m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
}

CRZTable* CRZReceiptMgSubDlg::FindReceiptById(const CString& id) const
{
    CMyListCtrl* grid = GetMainListControl();
    // Refusing an id that is not a positive integer also keeps an empty id from matching a row
    // that has none.
    if (grid == nullptr || !IsPositiveIntString(id.str()))
        return nullptr;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record != nullptr && record->GetValue("id") == id)
            return record;
    }
    return nullptr;
}

void CRZReceiptMgSubDlg::OnDestroy()
{
    // The camera window is released after the base's cleanup: first its window, then the object.
    CRZTMSMainClientSubDlg::OnDestroy();
    if (m_scanner != nullptr && m_scanner->GetSafeHwnd() != nullptr)
        m_scanner->DestroyWindow();
    m_scanner.reset();
}

// Builds rz_query_type from m_queryType and from the columns the grid has, joined by "|". With
// m_queryType empty, a grid showing t_number and carrier_name gives "transport|transfer", or
// "dispatch|transfer" if the business kind is "IWD".
void CRZReceiptMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    CString words = m_queryType;
    const auto append = [&words](const char* word) {
        if (!words.IsEmpty())
            words += "|";
        words += word;
    };
    // The lambdas below dereference list without a test, so they may be called only inside the
    // null check further down.
    const CControlItem* list = FindItem(m_mainListName);
    const auto hasColumn = [list](const char* name) { return list->FindItemSz(name) != nullptr; };
    const auto hasAnyOf = [&hasColumn](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (hasColumn(name))
                return true;
        return false;
    };
    // Whether the grid shows a non-id column of the table's definition.
    const auto showsColumnOf = [list](const char* table) {
        // A local definition wins over the general one; if neither exists, the table adds no word.
        const CControlItem* definition = theTableContainer.FindLocalTable(table);
        if (definition == nullptr)
            definition = theTableContainer.FindTable(table);
        if (definition == nullptr)
            return false;
        for (const CControlItem* column : definition->GetChildren()) {
            // Id columns do not count: a grid that shows nothing but an id of that table does not
            // ask for its data.
            if (column->db_type != ValueKind::Id && list->FindItemSz(column->name.GetString()) != nullptr)
                return true;
        }
        return false;
    };
    if (list != nullptr) {
        if (m_tableName == "RZ_SHIPPING_ORDER" || m_tableName == "RZ_SHIPPING_ORDER_RECEIPT") {
            if (showsColumnOf("RZ_DISTRIBUTION_FEE"))
                append("distribution");
            if (showsColumnOf("RZ_SHIPPING_ORDER_FEE"))
                append("fee");
        }
        if (hasAnyOf({"t_number", "vehicle_number", "dest_station_name"}))
            append(DialogEnvironment().GetBusinessKind() == "IWD" ? "dispatch" : "transport");
        if (hasAnyOf({"tf_number", "carrier_name", "carrier_number"}))
            append("transfer");
        if (hasAnyOf({"d_number", "d_carrier_name", "d_driver_name", "d_vehicle_number", "d_dispatch_time"}))
            append("drayage");
    }
    // Without words the parameter is left out rather than sent empty.
    if (!words.IsEmpty())
        params->SetChildValue("rz_query_type", words.str());
}

CAPPParamItem* CRZReceiptMgSubDlg::AddReceiptActionItem(const CRZTable* record, int action, int /*undo*/,
                                                        CAPPParamItem* items)
{
    CAPPParamItem* item = items->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    // A count left empty falls back on the row's own: with number_of_receipt "3", an empty
    // number_of_op sends 3 and an entered "2" sends 2.
    item->AddChild("number_of_op",
                   (number_of_op.IsEmpty() ? record->GetValue("number_of_receipt") : number_of_op).str());
    item->AddChild("op_date", op_date.str());
    item->AddChild("receipt_signer", receipt_signer.str());
    item->AddChild("receipt_signer_idnumber", receipt_signer_idnumber.str());
    item->AddChild("remark", remark.str());
    // The receipt number goes out with signing only; the other steps leave the field out.
    if (action == kSign)
        item->AddChild("receipt_number", receipt_number.str());
    item->AddChild("id", record->GetValue("id").str());
    return item;
}

// Verifies the checked rows, or the current row if none is checked; undo other than 0 withdraws
// the verification. The state of the rows is not looked at here.
void CRZReceiptMgSubDlg::VerifyReceipts(int undo)
{
    if (m_mainListName.IsEmpty())
        return;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const auto add = [&](const CString& id) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id.str());
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    };
    if (grid->GetCheckedCount() > 0) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (!IsRowTicked(*grid, rowId))
                continue;
            const CRZTable* record = grid->GetItemData(rowId);
            const CString id = record != nullptr ? record->GetValue("id") : CString();
            // One row without a proper id drops the whole request.
            if (!IsPositiveIntString(id.str()))
                return;
            add(id);
        }
    } else {
        const CRZTable* record = CurrentReceipt();
        if (record == nullptr || !IsPositiveIntString(record->GetValue("id").str()))
            return;
        add(record->GetValue("id"));
    }
    // Checked rows that yield no item end here, so an empty list is never posted.
    if (items->children.empty())
        return;
    // The path stays null for kinds other than these two, and then nothing is sent.
    const char* path = nullptr;
    if (m_attachmentType == "rz_receipt")
        path = undo ? "/api/unverifyRZSOrderReceipt" : "/api/verifyRZSOrderReceipt";
    else if (m_attachmentType == "disp_receipt")
        path = undo ? "/api/unverifyDispatchReceipt" : "/api/verifyDispatchReceipt";
    if (path != nullptr)
        (void)PostSave(path, m_mainListName, &request, 0);
}

// These members outlive a single action, so a value left in them would go out with the next
// request. DoAction, CancelAction and SignCurrentReceipt call this before they take new input.
void CRZReceiptMgSubDlg::ClearActionInputs()
{
    receipt_number.Empty();
    remark.Empty();
    number_of_op.Empty();
    op_date.Empty();
    receipt_signer.Empty();
    receipt_signer_idnumber.Empty();
}

// Handles one receipt through the full dialog: the row's fields go in as arguments, the answers
// come back in a result record and are copied to the shared inputs, and one item is built from
// both.
void CRZReceiptMgSubDlg::SignCurrentReceipt(int action)
{
    // Every action sends only what its own dialog asked for: a signer's identity number never
    // goes out with a later action on other rows.
    ClearActionInputs();
    CRZTable* record = CurrentReceipt();
    if (record == nullptr)
        return;
    const CSize size = FitSizeToScreen(600, 560);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.mode = action;
    args.options = m_tableName == "RZ_TRANSFER_ORDER" ? 1U : 0U;
    for (const auto& [name, value] : record->Fields())
        args.SetField(name.c_str(), value);
    // A reply may refill the grid while the dialog is open: the row is found again by its id.
    const CString id = record->GetValue("id");
    record = nullptr;
    CRZTable result;
    if (OpenDialogModal("CReceiptSignedDlg", args, &result) != IDOK)
        return;
    // If the row has left the grid in the meantime, the answers are dropped and nothing is sent.
    record = FindReceiptById(id);
    if (record == nullptr)
        return;
    remark = result.GetValue("remark");
    op_date = result.GetValue("op_date");
    number_of_op = result.GetValue("number_of_op");
    receipt_number = result.GetValue("receipt_number");
    receipt_signer = result.GetValue("receipt_signer");
    receipt_signer_idnumber = result.GetValue("receipt_signer_idnumber");
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    CAPPParamItem* item = AddReceiptActionItem(record, action, 0, items);
    // The settlement fields join the item only when a transfer order is received and the user
    // holds the verification right; in other cases they are absent, not empty.
    if (m_tableName == "RZ_TRANSFER_ORDER" && action == kReceive &&
        HasPermission("rz_transfer_order_verification_new")) {
        for (const char* name : {"n_receipt_pay", "is_receipt_pay_closed", "n_collect_freight",
                                 "is_collect_freight_closed", "n_collection_fee", "is_collection_fee_closed"})
            item->AddChild(name, result.GetValue(name).str());
    }
    SendReceiptAction(action, 0, &request);
}

// Decides by state whether a batch may take the row. Outside dc mode a "signed" row may be handed
// in, sent, sign-sent or received, and its signing, sign-sending or receiving may be cancelled; in
// dc mode receiving drops out both ways.
bool CRZReceiptMgSubDlg::IsRowEligible(const CRZTable* record, int action, int undo) const
{
    if (record == nullptr)
        return false;
    const CString state = ButtonState(*record);
    const bool dc = m_dcMode != 0;
    // A waiting receipt accepts every step and has nothing to cancel. ButtonState has already
    // turned an empty state into "waiting".
    if (state == "waiting")
        return !undo;
    if (state == "signed") {
        if (!undo)
            return action == kHandIn || action == kSend || action == kSignSend || (!dc && action == kReceive);
        return action == kSign || action == kSignSend || (!dc && action == kReceive);
    }
    if (state == "handin") {
        if (!undo)
            return action == kSend || action == kSignSend || action == kReceive || action == kReturn;
        return dc && action == kHandIn;
    }
    if (state == "sent")
        return undo ? dc && (action == kSend || action == kSignSend) : action == kReceive;
    if (state == "recved")
        return undo ? action == kReceive : action == kReturn;
    if (state == "returned")
        return undo && action == kReturn;
    // A state not named above takes part in no batch.
    return false;
}

// Collects every eligible row into one request before anything is sent. Rows in the wrong state
// are left out silently: if two of five ticked rows qualify, two items go out.
void CRZReceiptMgSubDlg::RunBatchAction(int action, int undo)
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    if (grid->GetCheckedCount() == 0) {
        const CRZTable* record = CurrentReceipt();
        // A missing current row needs no test of its own, as IsRowEligible refuses null.
        if (IsRowEligible(record, action, undo))
            (void)AddReceiptActionItem(record, action, undo, items);
    } else {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (!IsRowTicked(*grid, rowId) || record == nullptr)
                continue;
            // One ticked row without a proper id drops the whole batch.
            if (!IsPositiveIntString(record->GetValue("id").str()))
                return;
            if (IsRowEligible(record, action, undo))
                (void)AddReceiptActionItem(record, action, undo, items);
        }
    }
    if (!items->children.empty())
        SendReceiptAction(action, undo, &request);
}

CString CRZReceiptMgSubDlg::ReceiptActionPath(int action, int undo) const
{
    // This test must come before the table, which also has an entry for signing "rz_receipt" and
    // would give the ordinary path. The other steps use the table in dc mode too.
    if (action == kSign && m_attachmentType == "rz_receipt" && m_dcMode != 0)
        return undo ? "/api/unsignedDCSOrderReceipt" : "/api/signedDCSOrderReceipt";
    for (const ActionPaths& paths : kReceiptPaths) {
        if (paths.action == action && m_attachmentType == paths.kind)
            return undo ? paths.undoPath : paths.doPath;
    }
    // The empty result tells SendReceiptAction to send nothing.
    return {};
}

void CRZReceiptMgSubDlg::SendReceiptAction(int action, int undo, CAPPParamItem* params)
{
    const CString path = ReceiptActionPath(action, undo);
    if (!path.IsEmpty())
        (void)PostSave(path, m_mainListName, params, 0);
}

// With no checked row the single-receipt dialog takes over. With checked rows a smaller dialog
// asks once, and its answers apply to the whole batch.
void CRZReceiptMgSubDlg::DoAction(int action)
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr || grid->GetCheckedCount() == 0) {
        SignCurrentReceipt(action);
        return;
    }
    const ActionCommands* commands = nullptr;
    for (const ActionCommands& entry : kReceiptCommands)
        if (entry.action == action)
            commands = &entry;
    const CSize size = FitSizeToScreen(400, 280);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    // A step without a table entry opens the dialog as kind 2.
    args.mode = commands != nullptr ? commands->batchKind : 2;
    CRZTable result;
    ClearActionInputs();
    if (OpenDialogModal("CReceiptBatchRecvDlg", args, &result) != IDOK)
        return;
    // The count and the signer are not taken from the batch dialog and stay cleared. Each item
    // then sends its own row's number_of_receipt as the count.
    remark = result.GetValue("remark");
    op_date = result.GetValue("op_date");
    if (action == kSign)
        receipt_number = result.GetValue("receipt_number");
    RunBatchAction(action, 0);
}

// Cancels with cleared inputs, so date, remark and signer go out empty. Checked rows are cancelled
// after a question; a single current row is cancelled without one here and without the state test
// of the batch.
void CRZReceiptMgSubDlg::CancelAction(int action)
{
    ClearActionInputs();
    CMyListCtrl* grid = GetMainListControl();
    if (grid != nullptr && grid->GetCheckedCount() > 0) {
        for (const ActionCommands& entry : kReceiptCommands) {
            // The step is compared first, so the question appears only for the matching entry and
            // not once per table line.
            if (entry.action == action && AskYesNo(entry.cancelQuestion) == 1)
                RunBatchAction(action, 1);
        }
        return;
    }
    const CRZTable* record = CurrentReceipt();
    if (record == nullptr)
        return;
    CAPPParamItem request;
    (void)AddReceiptActionItem(record, action, 1, request.AddArray("items"));
    SendReceiptAction(action, 1, &request);
}

bool CRZReceiptMgSubDlg::RowMenuRefuses(int id)
{
    // The entries the row menu grants by the user's rights and the current row; a key or a post
    // reaches them as the menu does, and the menu's answer stands.
    constexpr int kGradedEntries[] = {kCmdMenuCustomerPickUp, kCmdMenuCancelCustomerPickUp,
                                      kCmdMenuPickUpInfo, kCmdMenuRowHandInReceipt,
                                      kCmdMenuRowCancelHandInReceipt};
    if (std::find(std::begin(kGradedEntries), std::end(kGradedEntries), id) == std::end(kGradedEntries))
        return false;
    CMenu menu;
    // The menu is built but never shown: it serves as the one place where these entries are
    // granted. If it cannot be built, the command is refused.
    if (!BuildRowMenu(menu))
        return true;
    const UINT state = menu.GetSubMenu(0)->GetMenuState(static_cast<UINT>(id), MF_BYCOMMAND);
    menu.DestroyMenu();
    // GetMenuState returns -1 for an entry the menu does not have, which counts as refused just
    // like a grayed one.
    return state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED)) != 0;
}

// The order matters: the row menu's refusal comes first, then the table of steps, then the page's
// own commands, and what remains goes to the base. A refused command returns 1 as handled, so the
// base does not see it either.
int CRZReceiptMgSubDlg::OnCommandId(int code, int id)
{
    if (RowMenuRefuses(id))
        return 1;
    for (const ActionCommands& entry : kReceiptCommands) {
        // The test for 0 keeps an unused second id from matching a command with id 0.
        if (id == entry.doIds[0] || (entry.doIds[1] != 0 && id == entry.doIds[1])) {
            DoAction(entry.action);
            return 1;
        }
        if (id == entry.cancelIds[0] || (entry.cancelIds[1] != 0 && id == entry.cancelIds[1])) {
            CancelAction(entry.action);
            return 1;
        }
    }
    switch (id) {
    case kCmdVerifyReceipt:
    case kCmdUnverifyReceipt:
        VerifyReceipts(id == kCmdUnverifyReceipt ? 1 : 0);
        return 1;
    case kCmdUploadPictures:
        OpenReceiptUpload();
        return 1;
    case kCmdReceiptSource: {
        DialogOpenArgs args;
        args.owner = this;
        (void)OpenDialogModal("CSetReceiptSourceDlg", args);
        return 1;
    }
    case kCmdMenuUploadPicture:
    case kCmdMenuUploadReceipt:
        UploadPhotos(code, id);
        return 1;
    case kCmdMenuBatchUpload:
        BatchUploadFolder();
        return 1;
    case kCmdPrintList:
        PrintReceiptList();
        return 1;
    // A new query drops the checks as well, so that ticks made on the old rows do not carry over.
    // The command still goes on to the base, which does the rest.
    case kCmdClearChecks:
    case kCmdQuery:
        if (CMyListCtrl* grid = GetMainListControl())
            grid->UncheckColumn(0);
        if (const CControlItem* box = FindItem("show_select_only");
            box != nullptr && box->window != nullptr) {
            if (auto* check = dynamic_cast<CMyCheckBox*>(box->window))
                check->SetCheck(FALSE, FALSE);
        }
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

// Chooses the upload way by the user's "receipt_source" setting: any value but 0 opens the menu
// with the file uploads, while 0, also the starting value here, opens the document camera.
void CRZReceiptMgSubDlg::OpenReceiptUpload()
{
    DWORD source = 0;
    (void)ReadUserSettingDword("Settings", "receipt_source", source, 0);
    if (source != 0) {
        RegisterReceiptMenus();
        CMenu menu;
        if (!menu.LoadMenu(kUploadMenu))
            return;
        // The menu drops from the lower left corner of the upload button, in screen coordinates.
        // Without a button window it opens at the corner of the screen.
        CPoint at(0, 0);
        if (const CControlItem* button = FindItemById(kCmdUploadPictures);
            button != nullptr && button->window != nullptr) {
            CRect rect;
            button->window->GetWindowRect(&rect);
            at = CPoint(rect.left, rect.bottom);
        }
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
        menu.DestroyMenu();
        return;
    }
    // The document camera: one at a time, following the current row.
    if (m_scanner != nullptr && m_scanner->GetSafeHwnd() != nullptr)
        m_scanner->DestroyWindow();
    m_scanner.reset();
    const CSize size = FitSizeToScreen(960, 700);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    // Without a current row the camera still opens and gets just the attachment type;
    // OnItemChanged gives it a record once there is one.
    if (const CRZTable* record = CurrentReceipt()) {
        for (const auto& [name, value] : record->Fields())
            args.SetField(name.c_str(), value);
    }
    // Photos go up as the page's own attachments.
    args.SetField("attachment_type", m_attachmentType);
    // This window is not modal, so the member has to keep the object alive after the method
    // returns. It is released by OnDestroy or by the next opening.
    m_scanner = CreateDialogByName("CRZHighSpeedScannerDlg", args);
    if (m_scanner != nullptr && m_scanner->Create(447, this))
        m_scanner->ShowWindow(SW_SHOW);
}

// Uploads a chosen folder of jpg images through the batch dialog. It ends quietly if no folder is
// chosen or no upload address is available.
void CRZReceiptMgSubDlg::BatchUploadFolder()
{
    const CString folder = BrowseForFolder(this);
    if (folder.IsEmpty())
        return;
    const CString url = GetUploadFileAddress();
    if (url.IsEmpty())
        return;
    const CSize size = FitSizeToScreen(1000, 700);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("folder", folder);
    args.SetField("attachment_type", m_attachmentType);
    args.SetField("upload_url", url);
    args.SetField("file_kind", "image");
    args.SetField("file_ext", "jpg");
    (void)OpenDialogModal("CBatchUploadFileDlg", args);
}

// Adds one receipt to the totals. A verified one counts as considered and verified but under no
// state, so it does not enable the buttons of any step.
void CRZReceiptMgSubDlg::CountReceipt(const CRZTable& record, ReceiptCounts& counts)
{
    ++counts.considered;
    if (IsVerifiedReceipt(record)) {
        ++counts.verified;
        return;
    }
    const CString state = ButtonState(record);
    // Each comparison adds 0 or 1, so at most one of these totals grows per receipt.
    counts.waiting += state == "waiting";
    counts.signedRows += state == "signed";
    counts.handin += state == "handin";
    counts.sent += state == "sent";
    counts.recved += state == "recved";
    counts.returned += state == "returned";
}

CRZReceiptMgSubDlg::ReceiptCounts CRZReceiptMgSubDlg::CountTickedReceipts()
{
    ReceiptCounts counts;
    CMyListCtrl* grid = GetMainListControl();
    // The null test sits in the loop condition, so a page without a grid returns all zeros.
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (!IsRowTicked(*grid, rowId))
            continue;
        if (const CRZTable* record = grid->GetItemData(rowId))
            CountReceipt(*record, counts);
    }
    return counts;
}

void CRZReceiptMgSubDlg::UpdateButtons()
{
    // The base sets its buttons first; the rules below then have the last word on the receipt
    // buttons.
    CRZTMSMainClientSubDlg::UpdateButtons();
    CMyListCtrl* grid = GetMainListControl();
    ReceiptCounts counts;
    bool viewable = false;
    if (grid != nullptr && grid->GetCheckedCount() > 0) {
        counts = CountTickedReceipts();
        viewable = counts.considered > 0;
    } else if (const CRZTable* current = CurrentReceipt()) {
        CountReceipt(*current, counts);
        viewable = true;
    }
    // The names bind by position, not by name: they must keep the order in which ReceiptCounts
    // declares its members, or the rules below would read the wrong totals.
    const auto& [waiting, signedRows, handin, sent, recved, returned, verified, considered] = counts;
    const bool dc = m_dcMode != 0;
    // One fitting row is enough to enable a button; the batch filters the rest. With a waiting, a
    // signed and a verified row ticked, signing and its cancellation are both on, verifying is on
    // because 1 < 3, and so is withdrawing the verification. Signed rows can be sent directly in
    // dc mode and received directly outside it.
    const std::pair<int, bool> rules[] = {
        {kCmdSignReceipt, waiting > 0},
        {kCmdUnsignReceipt, signedRows > 0},
        {kCmdHandInReceipt, signedRows > 0},
        {kCmdCancelHandInReceipt, handin > 0},
        {kCmdSendReceipt, handin > 0 || (dc && signedRows > 0)},
        {kCmdCancelSendReceipt, sent > 0},
        {kCmdSignSendReceipt, waiting > 0 || (dc && signedRows > 0)},
        {kCmdCancelSignSendReceipt, sent > 0},
        {kCmdRecoverReceipt, sent > 0 || (!dc && signedRows > 0)},
        {kCmdCancelRecoverReceipt, recved > 0},
        {kCmdReturnReceipt, recved > 0 || handin > 0},
        {kCmdCancelReturnReceipt, returned > 0},
        {kCmdVerifyReceipt, verified < considered},
        {kCmdUnverifyReceipt, verified > 0},
    };
    for (const auto& [id, enabled] : rules)
        EnableItemById(id, enabled ? TRUE : FALSE);
    EnableItemById(kCmdView, viewable ? TRUE : FALSE);
    EnableItemById(kCmdUploadPictures, TRUE);
}

// Colours a row by priority: ticked first, then verified, then by state with single cells on top.
// The call below names CRZMainClientSubDlg and not the direct base, so any formatting
// CRZTMSMainClientSubDlg adds is passed over.
void CRZReceiptMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZMainClientSubDlg::FormatRow(grid, rowId, record);
    if (grid == nullptr || record == nullptr)
        return;
    // A receipt the service keeps without a state waits to be signed, as the buttons take it,
    // and its cell says so; the record keeps what the service sent.
    if (record->GetValue("receipt_state").IsEmpty() && grid->FindColumnByName("receipt_state") != nullptr) {
        // The constant's description is UTF-8 and has to become GBK before it goes into the cell.
        CString waiting = DialogEnvironment().GetConstantDescr("receipt_state", "waiting");
        Utf8ToGbk(waiting);
        grid->SetItemTextByName(rowId, "receipt_state", waiting);
    }
    // A ticked row returns here, so the tick colour is not covered by the colours of state or
    // column.
    if (IsRowTicked(*grid, rowId)) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
        return;
    }
    // With row colouring switched off, an unticked row skips this whole block and gets only what
    // ColorRowByState gives it.
    if (!DialogEnvironment().IsRowColoringOff()) {
        if (IsVerifiedReceipt(*record)) {
            grid->SetRowTextColor(rowId, kPaletteText);
            grid->SetRowBkColor(rowId, kPaletteGrey204RowBack);
            return;
        }
        COLORREF rowColor = 0;
        const CString state = record->GetValue("receipt_state");
        for (const ReceiptStateColor& entry : kReceiptStateColors)
            if (state == entry.state)
                rowColor = entry.color;
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, rowColor);
        // Cells are coloured after the row so that the colour of a step's columns shows over it.
        // The loop starts behind the sequence column, and columns not in the table keep the row
        // colour.
        for (int column = grid->GetSeqColumnIndex() + 1; column < grid->GetColumnCount(); ++column) {
            const CString name = grid->GetColumnName(column);
            for (const ReceiptColumnColor& entry : kReceiptColumnColors) {
                if (name == entry.column) {
                    grid->SetItemTextColor(rowId, column, kPaletteText);
                    grid->SetItemBkColor(rowId, column, entry.color);
                    break;
                }
            }
        }
    }
    (void)ColorRowByState(grid, rowId, record);
}

void CRZReceiptMgSubDlg::OnItemChanged(int code, int id)
{
    // An open camera window follows the selection, so new photos belong to the row now current. If
    // no row is current, it keeps the previous record.
    if (m_scanner != nullptr && m_scanner->GetSafeHwnd() != nullptr) {
        if (const CRZTable* record = CurrentReceipt())
            m_scanner->SetParentRecord(*record);
    }
    CRZTMSMainClientSubDlg::OnItemChanged(code, id);
}

// Loads the row menu and grants its entries by the user's rights and the current row. Both
// OnRightClick and RowMenuRefuses use it, so display and execution follow the same rules. After
// true the caller has to destroy the menu.
bool CRZReceiptMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterReceiptMenus();
    if (!menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    const CRZTable* record = CurrentReceipt();
    // Without a current row both texts are empty, which grays all five entries set below.
    const CString selfPick = record != nullptr ? record->GetValue("is_self_pick") : CString();
    const CString state = record != nullptr ? record->GetValue("receipt_state") : CString();
    const auto set = [popup](UINT id, bool enabled) {
        popup->EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    set(kCmdMenuCustomerPickUp, HasPermission("rz_customer_take") && state == "waiting");
    set(kCmdMenuCancelCustomerPickUp, HasPermission("rz_customer_untake") && selfPick == "1");
    set(kCmdMenuPickUpInfo, selfPick == "1");
    set(kCmdMenuRowHandInReceipt, HasPermission("receipt_handed") && state == "signed");
    set(kCmdMenuRowCancelHandInReceipt, HasPermission("receipt_unhanded") && state == "handin");
    // The two write-off entries exist in dc mode only; elsewhere they are removed, not grayed.
    if (m_dcMode != 0) {
        SetupCloseMenu(m_tableName, popup, kCmdMenuStatementCollectFreight, 0, 0, record, "collect", false);
        SetupCloseMenu(m_tableName, popup, kCmdMenuListWriteOffCollectionFee, 0, 0, record, "collection",
                       false);
    } else {
        RemoveMenuItems(popup, kCmdMenuStatementCollectFreight, kCmdMenuListWriteOffCollectionFee, 0);
    }
    return true;
}

void CRZReceiptMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    CMenu menu;
    if (!BuildRowMenu(menu))
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The chosen entry comes back to this window as a command, so OnCommandId tests it once more
    // against a freshly built menu.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

void CRZReceiptMgSubDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    // Code 0 is the success case: the states may have changed, so the buttons are worked out
    // again. On any other code they stay as they were.
    if (code == 0)
        UpdateButtons();
}

// Turns the number columns into read-only edit cells. The flag is added to fmt with OR, so the
// column's other format bits survive, and columns not in the name table are left alone.
void CRZReceiptMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        for (const char* name : kReadOnlyNumberColumns) {
            if (column->name == name) {
                column->type = "edit";
                column->fmt |= kFmtReadOnly;
                break;
            }
        }
    }
}
