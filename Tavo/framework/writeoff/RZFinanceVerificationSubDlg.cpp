/*
 * Drives the write-off list pages: commands from buttons, menus and keys become a write-off
 * dialog, a batch dialog or a close/reopen request, and the page's table name decides which.
 * Toolbar commands are handled in OnCommandId; menu commands pass through it to the message map
 * built here, which calls OnWriteOffCommand. Closing and reopening gather the checked rows, or the
 * selected one, into a single request. Apart from the commands, the class adjusts the list query,
 * rewrites row values in FormatRecord and sets row colours in FormatRow.
 */
#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{

// These ids join the fee-kind table's ids in the message map, and IsDocumentCommand tells the two
// groups apart. A new document command must be added here for this map to route it to
// OnWriteOffCommand.
constexpr UINT kDocumentCommands[] = {kCmdMenuWriteOffClosed,         kCmdMenuWriteOffUnclosed,
                                      kCmdMenuCloseDeposit,           kCmdMenuUncloseDeposit,
                                      kCmdMenuCloseConsumableDeposit, kCmdMenuUncloseConsumableDeposit,
                                      kCmdMenuWriteOffRecords};

} // namespace

bool CRZFinanceVerificationSubDlg::IsDocumentCommand(UINT id)
{
    for (const UINT command : kDocumentCommands) {
        if (command == id)
            return true;
    }
    return false;
}

const AFX_MSGMAP* CRZFinanceVerificationSubDlg::GetMessageMap() const
{
    return GetThisMessageMap();
}

// One ON_COMMAND entry per write-off command, made from the fee-kind table; the entries of a
// subclass's own map are searched before these.
const AFX_MSGMAP* CRZFinanceVerificationSubDlg::GetThisMessageMap()
{
    // Built once, on the first call. The vector is static and must not change afterwards, because
    // messageMap keeps a raw pointer to its elements.
    static const std::vector<AFX_MSGMAP_ENTRY> entries = [] {
        std::vector<UINT> ids(std::begin(kDocumentCommands), std::end(kDocumentCommands));
        // Both iterators must belong to one container, so this relies on WriteOffCommandIds
        // returning a reference to the same one on each call.
        ids.insert(ids.end(), WriteOffCommandIds().begin(), WriteOffCommandIds().end());
        std::vector<AFX_MSGMAP_ENTRY> made;
        for (const UINT id : ids) {
            // First and last id are equal, so an entry matches exactly one command. The handler is
            // a plain function without captures and gets the id as an argument; its cast holds as
            // long as the map is used just for windows of this class or its subclasses.
            made.push_back({WM_COMMAND, CN_COMMAND, id, id, [](CWnd* w, UINT nID, WPARAM, LPARAM) -> LRESULT {
                                static_cast<CRZFinanceVerificationSubDlg*>(w)->OnWriteOffCommand(nID);
                                return TRUE;
                            }});
        }
        // The zero entry ends the table. The map receives no length, so a search that finds no
        // match would run past the vector without it.
        made.push_back({0, 0, 0, 0, nullptr});
        return made;
    }();
    // The first member links to the base class's map, which is searched when no entry here
    // matches.
    static const AFX_MSGMAP messageMap = {&CRZTMSMainClientSubDlg::GetThisMessageMap, entries.data()};
    return &messageMap;
}

CRZFinanceVerificationSubDlg::CRZFinanceVerificationSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd)
{
}

CRZFinanceVerificationSubDlg::CRZFinanceVerificationSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZTMSMainClientSubDlg(pParentWnd, def)
{
}

CRZFinanceVerificationSubDlg::~CRZFinanceVerificationSubDlg() = default;

BOOL CRZFinanceVerificationSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    // The bus skips subscribers whose dialog is gone, so the subscription is never withdrawn.
    if (!event_name.IsEmpty())
        (void)DialogEnvironment().SubscribeDataEvent(event_name, GetDialogId());
    return TRUE;
}

// Extends the words in m_queryType, joined by "|", according to the columns the main list shows.
// On a shipping-order page with m_queryType "fee", a driver_name column and a v_remark column, the
// result is "fee|transport|v_remark". Without words, rz_query_type is left untouched.
void CRZFinanceVerificationSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    std::string words = m_queryType.str();
    const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (list && m_tableName == "RZ_SHIPPING_ORDER") {
        auto append = [&words](const char* word) {
            if (!words.empty())
                words += "|";
            words += word;
        };
        if (list->FindItemSz("t_number") || list->FindItemSz("driver_name") ||
            list->FindItemSz("vehicle_number"))
            append("transport");
        if (list->FindItemSz("v_remark"))
            append("v_remark");
        // Set for a shipping-order list whichever columns it has, even when no query word was
        // added.
        params->SetChildValue("site_type", "origin");
    }
    if (!words.empty())
        params->SetChildValue("rz_query_type", words);
}

void CRZFinanceVerificationSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid)
        return;
    // The order matters: the base paints first, both colours are then set back to 0, and
    // ColorRowByState colours last. Resetting after that call would wipe the closing colours.
    CMyDialog::PaintRowState(grid, rowId, record);
    // The state colours stay out: the write-off pages colour by closing alone.
    grid->SetRowBkColor(rowId, 0);
    grid->SetRowTextColor(rowId, 0);
    (void)ColorRowByState(grid, rowId, record);
    MarkRowCounters(grid, rowId, record);
}

namespace
{

// Doubled commas of a voucher list go; one left at the end stays.
std::string TidyVoucher(std::string text)
{
    // Each pass shortens the text, so the loop ends. "a,,,b" becomes "a,,b" and then "a,b"; "a,,"
    // has its pair at the very end and loses both commas, giving "a", while "a," has no pair and
    // is kept.
    for (size_t pair = text.find(",,"); pair != std::string::npos; pair = text.find(",,")) {
        if (pair + 2 == text.size())
            text.erase(pair, 2);
        else
            text.erase(pair, 1);
    }
    // A text that is or shrinks to a lone comma lists no voucher and becomes empty.
    return text == "," ? std::string() : text;
}

} // namespace

// Rewrites values of a row in place; a null row is ignored.
void CRZFinanceVerificationSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (!row)
        return;
    const std::string orderType = row->GetChildValue("order_type");
    const std::string state = row->GetChildValue("wms_order_state");
    // Splits the shared states by direction: "waiting" with order type "in" becomes "waiting_in".
    // Formatting the same row again changes nothing, since "waiting_in" matches neither plain
    // state.
    if ((orderType == "in" || orderType == "out") && (state == "waiting" || state == "done"))
        row->SetChildValue("wms_order_state", state + "_" + orderType);
    // A row with an empty or zero rebate has nothing to settle, so its closed and paid marks are
    // blanked instead of showing as open. Both rebate and is_rebate_closed must be present before
    // either mark is touched.
    if (row->FindChild("rebate") && row->FindChild("is_rebate_closed")) {
        const std::string rebate = row->GetChildValue("rebate");
        if (rebate.empty() || ParseFixedPoint(rebate, 4) == 0) {
            row->SetChildValue("is_rebate_closed", "");
            if (row->FindChild("is_rebate_paid"))
                row->SetChildValue("is_rebate_paid", "");
        }
    }
    if (CAPPParamItem* voucher = row->FindChild("accounting_voucher"); voucher && !voucher->value.empty())
        voucher->SetValue(TidyVoucher(voucher->value));
}

// Changes from ids that belong to no item of this page are dropped. The call names CMyDialog, so
// any override in the classes between is skipped.
void CRZFinanceVerificationSubDlg::OnItemModified(int code, int id)
{
    if (FindItemById(id))
        CMyDialog::OnItemModified(code, id);
}

// Does nothing, so no base-class reaction to a finished save runs here unless a subclass supplies
// its own.
void CRZFinanceVerificationSubDlg::OnSaveFinished(int /*code*/, const char* /*tag*/, const char* /*api*/)
{
}

void CRZFinanceVerificationSubDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    // Dispatch bills and fleet dispatch orders share the event name; each page hears its own.
    if (m_tableName == "RZ_TMS_DISPATCH" && params && eventName == event_name) {
        // Only an event that names another table is dropped; one without a table_name still goes
        // to the base.
        if (const CAPPParamItem* table = params->FindChild("table_name");
            table && table->value != "RZ_TMS_DISPATCH")
            return;
    }
    CRZTMSMainClientSubDlg::OnDataEvent(eventName, code, params);
}

// Decides by table whether the user gets the row menu. Tables not listed below are open to
// everyone, so a new table that needs a right must get an entry. For drayage orders either of the
// two rights is enough.
bool CRZFinanceVerificationSubDlg::MayOpenRowMenu() const
{
    // This table has no row menu whatever the user's rights; OnCommandId opens its write-off
    // directly on "amount".
    if (m_tableName == "DISPATCH_EXPENSE")
        return false;
    static constexpr struct {
        const char* table;
        const char* right;
        const char* otherRight;
    } kRights[] = {{"RZ_SHIPPING_ORDER", "rz_shipping_order_verification_new", nullptr},
                   {"RZ_TRANSPORT_ORDER", "rz_transport_order_verification_new", nullptr},
                   {"RZ_TRANSFER_ORDER", "rz_transfer_order_verification_new", nullptr},
                   {"RZ_DRAYAGE_ORDER", "rz_drayage_order_verification_new",
                    "rz_drayage_order_relate_goods_verification_new"},
                   {"RZ_DISTRIBUTION_FEE", "rz_distribution_verification_new", nullptr},
                   {"WMS_ORDER", "wms_order_verification", nullptr}};
    for (const auto& entry : kRights) {
        if (m_tableName == entry.table)
            return HasPermission(entry.right) || (entry.otherRight && HasPermission(entry.otherRight));
    }
    return true;
}

void CRZFinanceVerificationSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    if (!MayOpenRowMenu())
        return;
    // BuildVerifyMenu takes screen coordinates, here from the cursor and in OnCommandId from the
    // button's window rectangle.
    POINT cursor{};
    GetCursorPos(&cursor);
    BuildVerifyMenu(CPoint(cursor.x, cursor.y));
}

// Returns 1 when the command ends here, even if it was refused or did nothing, and 0 to let it go
// on to the message map. Ids not listed in the switch get the base class's answer.
int CRZFinanceVerificationSubDlg::OnCommandId(int code, int id)
{
    // The write-off commands run here, before the list base checks a def's rights again: a
    // command comes from a key or a post as well as from the button the user may lack.
    if (const ListPageDef* def = Def(); def != nullptr && ToolRefused(def->tools, id))
        return 1;
    // Menu commands go on to the message map; 查看 is the transport base's.
    if (IsWriteOffMenuCommand(id))
        return 0;
    const bool transportOrders = m_tableName == "RZ_TRANSPORT_ORDER";
    switch (id) {
    case kCmdWriteOff:
        // Tables written off on a single amount go straight to the dialog for the current row. The
        // others first need a fee kind, so the menu opens at the lower left corner of the button;
        // if the button has no window, nothing happens.
        if (m_tableName == "WMS_ORDER")
            OpenVerificationDlg(CurrentRow(), "total_fee");
        else if (m_tableName == "RZ_TRANSPORT_EXPENSE" || m_tableName == "RZ_EXPENSE" ||
                 m_tableName == "DISPATCH_EXPENSE")
            OpenVerificationDlg(CurrentRow(), "amount");
        else if (const CControlItem* button = FindItemById(id); button && button->window) {
            CRect rect;
            button->window->GetWindowRect(&rect);
            BuildVerifyMenu(CPoint(rect.left, rect.bottom));
        }
        return 1;
    case kCmdSettle:
        if (CControlItem* list = MainListWithGrid()) {
            // Without check marks the current record opens in the write-off dialog on "closed";
            // with marks the checked rows are closed together. Reopening below has no such dialog
            // and goes to CloseSelectedDocuments in both cases.
            if (GridOfList(list)->GetCheckedCount() == 0)
                OpenVerificationDlg(GetCurrentRecord(list), "closed");
            else
                CloseSelectedDocuments(false, GridOfList(list));
        }
        return 1;
    case kCmdUnsettle:
        if (CControlItem* list = MainListWithGrid())
            CloseSelectedDocuments(true, GridOfList(list));
        return 1;
    case kCmdBatchWriteOff:
        // These tables have one kind of batch write-off, so the dialog opens at once with an empty
        // fee field and caption. Any other table offers the batch menu.
        if (m_tableName == "RZ_T_ORDER")
            OpenBatchVerification(kCmdBatchWriteOffOrderIncome, CString(), CString());
        else if (m_tableName == "RZ_T_ORDER_EXPENSE")
            OpenBatchVerification(kCmdBatchWriteOffDistributionFee, CString(), CString());
        else if (m_tableName == "RZ_TRANSPORT_EXPENSE" || m_tableName == "DISPATCH_EXPENSE")
            OpenBatchVerification(kCmdBatchWriteOffReimbursement, CString(), CString());
        else
            BuildBatchVerifyMenu();
        return 1;
    case kCmdWriteOffCollect:
        // Collect fees are handled for transport orders alone; on another table the command is
        // used up without effect.
        if (transportOrders)
            OpenVerificationDlg(CurrentRow(), "collect");
        return 1;
    case kCmdSettleCollect:
    case kCmdUnsettleCollect:
        // The flag is true for settling, the opposite sense of the reopen flag of
        // CloseSelectedDocuments.
        if (transportOrders)
            CloseFeeColumn("collect", id == kCmdSettleCollect);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

// Closes the documents, or reopens them when reopen is true, after asking the user. All of them
// travel in one request as children of "items".
void CRZFinanceVerificationSubDlg::CloseSelectedDocuments(bool reopen, CMyListCtrl* grid)
{
    if (!grid)
        return;
    // A page without its close path would post to nowhere.
    const CString& path = m_apiPaths[reopen ? kPathUnclose : kPathClose];
    if (path.IsEmpty())
        return;
    // Check marks take precedence: the selected row counts only when nothing is checked. A
    // selected id of 0 means no selection, and with neither there is nothing to ask about.
    const int checked = grid->GetCheckedCount();
    const CRZTable* current = grid->GetSelectedItem() ? grid->GetItemData(grid->GetSelectedItem()) : nullptr;
    if (checked == 0 && !current)
        return;
    CString question;
    // No check mark means the selected row alone, so the count shown is 1 for both 0 and 1 checked
    // rows, and 3 for three.
    question.Format("您确认要%s选中的%d单吗？", reopen ? "【取消结清】" : "【结清】",
                    checked > 1 ? checked : 1);
    CString remark;
    // Reopening needs a plain yes and sends an empty remark; closing asks for the remark in the
    // same prompt as the confirmation. Declining either one returns before anything is posted.
    if (reopen) {
        if (AskYesNo(question) != 1)
            return;
    } else {
        CInputNameDlg prompt(this);
        prompt.m_captionText = "结清备注";
        prompt.m_notice = question;
        prompt.m_label = "结清备注";
        prompt.m_lengthLimit = 128;
        prompt.SetDialogSize(400, 320);
        if (prompt.DoModal() != 1)
            return;
        remark = prompt.m_value;
    }
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    // Invalidated documents are neither closed nor reopened; the request still goes.
    auto add = [&](const CRZTable& record) {
        if (record.GetValue("is_invalid") != "1")
            (void)AddCloseItem(items, record, reopen, remark);
    };
    // current is not null here: the earlier return covers the case of no checked and no selected
    // row.
    if (checked == 0) {
        add(*current);
    } else {
        // pos is a place in the grid, not a row id. GetItemData and GetCheck take the id, so it is
        // looked up for each position.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record && grid->GetCheck(rowId, 0))
                add(*record);
        }
    }
    PostSave(path, m_mainListName, &params, 0);
}

// Picks the batch dialog by the page's table, passes it the command as its mode together with the
// fee column and caption, and reloads the page once it closes. A table without an entry opens
// nothing.
void CRZFinanceVerificationSubDlg::OpenBatchVerification(int code, const CString& feeField,
                                                         const CString& feeCaption)
{
    // The dialog names are strings that OpenDialogModal looks up at run time, so the compiler
    // can't notice a mismatch; renaming a dialog means changing its entry too.
    static constexpr struct {
        const char* table;
        const char* dialog;
    } kDialogs[] = {{"RZ_SHIPPING_ORDER", "CRZTMSFinanceShippingOrderBatchVerificationDlg"},
                    {"RZ_TRANSPORT_ORDER", "CRZTMSFinanceTransportOrderBatchVerificationDlg"},
                    {"RZ_TRANSFER_ORDER", "CRZTMSFinanceTransferOrderBatchVerificationDlg"},
                    {"RZ_DRAYAGE_ORDER", "CRZTMSFinanceDrayageOrderBatchVerificationDlg"},
                    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "CRZFinanceDrayageV1BatchVerificationDlg"},
                    {"RZ_DISTRIBUTION_FEE", "CRZTMSFinanceDistributionBatchVerificationDlg"},
                    {"DISPATCH", "CRZTMSFinanceDispatchBatchVerificationDlg"},
                    {"WMS_ORDER", "CRZFinanceWMSOrderPBatchVeificationDlg"},
                    {"RZ_T_ORDER", "CRZTMSFinanceTOrderBatchVerificationDlg"},
                    {"RZ_T_ORDER_EXPENSE", "CRZTMSFinanceTOrderExpenseBatchVerificationDlg"},
                    {"RZ_TRANSPORT_EXPENSE", "CRZTMSFinanceTransportExpenseBatchVerificationDlg"},
                    {"DISPATCH_EXPENSE", "CRZFinanceDispatchExpenseBatchVerificationDlg"}};
    const char* dialog = nullptr;
    for (const auto& entry : kDialogs) {
        if (m_tableName == entry.table)
            dialog = entry.dialog;
    }
    if (!dialog)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1400, 800);
    args.mode = code;
    args.SetField("fee_type", feeField);
    args.SetField("fee_name", feeCaption);
    if (m_tableName == "RZ_SHIPPING_ORDER") {
        // The department chosen in the page's query area carries over into the dialog; with none
        // chosen the field is not set.
        if (const CString department = GetItemValue(m_queryContainerName, "department_id");
            !department.IsEmpty())
            args.SetField("department_id", department);
    } else if (m_tableName == "RZ_TRANSFER_ORDER") {
        // The direction of a transfer page is known by the tab that hosts it. A parent that is no
        // CMyDialog gives tab 0, and out_type is set just for the outsource and self tabs.
        const auto* host = dynamic_cast<const CMyDialog*>(GetParent());
        const UINT tab = host ? host->GetDialogId() : 0;
        if (tab == kOutsourceTransferTab)
            args.SetField("out_type", "outsource");
        else if (tab == kSelfTransferTab)
            args.SetField("out_type", "self");
    } else if (m_tableName == "RZ_DISTRIBUTION_FEE") {
        // Distribution fees pass on the page's own m_dcMode, so that the dialog opens in the same
        // mode.
        args.dcMode = m_dcMode;
    }
    (void)OpenDialogModal(dialog, args);
    // The dialog's change event reaches no page beyond three documents, so the page that opened
    // it reads its rows again whatever was written off.
    if (GetSafeHwnd())
        Reload();
}
