#include "Tavo/tms/waybills/RZTMSShippingOrderSyncDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/Session.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"
#include "platform/windows/MessageMap.h"
#include "src/http/ResultCodes.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

constexpr int kSyncListChunk = 500;
constexpr const char* kSyncTitle = "离线运单同步";
constexpr int kSyncListCaptionHeight = 20;
constexpr const char* kUploadPath = "/api/insertRZSOrder";
constexpr const char* kUploadTag = "upload_shipping_order";
constexpr const char* kNumberPath = "/api/queryRZSOrder";
constexpr const char* kNumberTag = "upload_number_check";
// Rows of one number look-up: a number is one waybill, more is the service's own doubt.
constexpr int kNumberRows = 20;
// The waybill editor's size, as the waybill pages open it.
constexpr int kEditorWidth = 1024;
constexpr int kEditorHeight = 748;

// What the user reads on a row whose request went without an answer, and on the dialog when
// the local store refused a write.
constexpr const char* kUnknownOutcomeText = "上传结果未知，重新上传时先向服务器核对";
constexpr const char* kAskUserText = "上传结果未知且无单号，请核对后勾选并重新上传";
constexpr const char* kStoreFailedText = "本地数据库写入失败，上传已暂停";
constexpr const char* kStoreUnreadText = "本地数据库读取失败，上传已暂停";
constexpr const char* kNoItemsText = "服务器未返回运单结果，上传已暂停";
constexpr const char* kOpensAfterAnswerText = "正在等待上传结果，收到后即打开该运单";

// The grid's columns, in their order; a name the waybill list's layout lacks is left out.
constexpr const char* kSyncGridColumns[] = {
    "number",     "accept_date",  "origin_station",  "dest_station",   "consignor_name", "consignor_contact",
    "goods_name", "package_name", "piece",           "weight",         "volume",         "settlement_type",
    "total_fee",  "prepay",       "receipt_pay",     "collect",        "monthly",        "card",
    "rebate",     "freight",      "consignor_phone", "consignee_name", "remark",         "error_msg"};

std::string SessionCompany()
{
    return theSession ? theSession->companyId.str() : std::string();
}

std::string SessionDepartment()
{
    return theSession ? theSession->departmentId.str() : std::string();
}

// How the read of one local waybill went: a store that cannot be read stops the upload, where
// a waybill deleted meanwhile is only passed over.
enum class LocalRead { Read, Gone, StoreFailed };

// One local waybill as the local store lists it, with its goods lines.
LocalRead ReadLocalWaybill(const std::string& id, CAPPParamItem& row)
{
    CAPPParamItem query;
    query.AddChild("id", id);
    query.AddChild("offset", "0");
    query.AddChild("rows", "1");
    CAPPParamItem answer;
    if (theLogisticsDB.QueryLocalShippingOrders(&query, &answer) != 0)
        return LocalRead::StoreFailed;
    CAPPParamItem* items = answer.FindChild("items");
    if (items == nullptr || items->children.empty())
        return LocalRead::Gone;
    std::unique_ptr<CAPPParamItem> found(items->PopFirstChild());
    row.Clear();
    while (CAPPParamItem* child = found->PopFirstChild())
        row.AppendChild(child);
    return LocalRead::Read;
}

// A local waybill as the service takes it: "iseq" for its local id, "L" before its number,
// its goods lines with "iseq" and without the local link. False when its goods lines could not
// be read: the waybill would go up without them.
[[nodiscard]] bool PrepareForUpload(CAPPParamItem& row)
{
    const std::string id = row.GetChildValue("id");
    row.RenameChild("id", "iseq");
    const std::string number = row.GetChildValue("number");
    if (!number.empty())
        row.SetChildValue("number", "L" + number);
    if (row.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST") == nullptr &&
        theLogisticsDB.AttachLocalGoodsLists(CString(id), &row) != 0)
        return false;
    if (CAPPParamItem* lines = row.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST")) {
        for (const auto& line : lines->children) {
            line->RenameChild("id", "iseq");
            line->RemoveChildren("shipping_order_id");
        }
    }
    return true;
}

} // namespace

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderSyncDlg, CRZBaseDlg)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CRZTMSShippingOrderSyncDlg::CRZTMSShippingOrderSyncDlg()
    : CRZBaseDlg(kEmptyTemplate, nullptr), m_ledger(theLogisticsDB)
{
    m_captionText = kSyncTitle;
    m_tableName = "RZ_SHIPPING_ORDER";
    m_mainListName = "SYNC_RZ_SHIPPING_ORDER_LIST";
    m_pageSize = kSyncListChunk;
    m_buttonMargin[2] = 8;
}

CRZTMSShippingOrderSyncDlg::~CRZTMSShippingOrderSyncDlg() = default;

std::unique_ptr<CMyDialog> CRZTMSShippingOrderSyncDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSShippingOrderSyncDlg>();
    ApplyDialogOpenArgs(*dialog, args);
    dialog->m_autoUpload = args.mode == 1 ? 1 : 0;
    return dialog;
}

BOOL CRZTMSShippingOrderSyncDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_autoUpload != 0)
        StartUpload();
    return TRUE;
}

void CRZTMSShippingOrderSyncDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    // Item places are below the caption band.
    m_designRect.bottom -= m_captionHeight;
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = NewListItem(m_mainListName, m_tableName, "ui_table_rz_shipping_order", "运单列表:");
        // The dialog builds the columns itself; check boxes in the sequence cells tick the rows
        // to send again.
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        list->name_rc.SetRect(left, top, left + 100, top + kSyncListCaptionHeight);
        AddItem(list, 0);
        if (GetSafeHwnd())
            CreateItem(list);
    }
    StretchToClient(list, left, top + kSyncListCaptionHeight);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportPage, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    int w = 60;
    int h = 22;
    const int y = MeasureButtonText("small_button", "回单管理", w, h, list);
    const int x = left + 110;
    CControlItem* resend = FindItemById(kCmdResend);
    if (resend == nullptr) {
        resend = AddButtonItem("small_button", "重新上传", kCmdResend, x, y, w, h);
        if (GetSafeHwnd())
            CreateItem(resend);
    }
    resend->name_rc.SetRect(x, y, x + w, y + h);
    if (resend->window != nullptr && resend->window->GetSafeHwnd() != nullptr)
        resend->window->MoveWindow(x, y, w, h, TRUE);
    CRZBaseDlg::OnLayout();
}

void CRZTMSShippingOrderSyncDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    for (const char* column : kSyncGridColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSShippingOrderSyncDlg::LoadRows()
{
    CAPPParamItem rows;
    for (int offset = 0;; offset += kSyncListChunk) {
        CAPPParamItem params;
        params.AddChild("company_id", SessionCompany());
        params.AddChild("department_id", SessionDepartment());
        params.AddChild("offset", std::to_string(offset));
        params.AddChild("rows", std::to_string(kSyncListChunk));
        CAPPParamItem answer;
        if (theLogisticsDB.QueryLocalShippingOrders(&params, &answer) != 0)
            break;
        CAPPParamItem* items = answer.FindChild("items");
        const size_t count = items ? items->children.size() : 0;
        while (items && !items->children.empty()) {
            CAPPParamItem* row = items->PopFirstChild();
            // The grid numbers its rows itself; a listed number in the check cell would tick it.
            row->RemoveChildren("seq");
            rows.AppendChild(row);
        }
        if (count < static_cast<size_t>(kSyncListChunk))
            break;
    }
    FillListFromReply(FindItem(m_mainListName), &rows, 0);
    // Refused waybills show the service's message from the run that sent them.
    if (m_ledgerOpen) {
        for (const auto& [id, message] : m_ledger.KeptMessages()) {
            CString text(message);
            Utf8ToGbk(text);
            ShowRowMessage(id, text);
        }
    }
    for (const std::string& id : m_waitingForUser)
        ShowRowMessage(id, kAskUserText);
}

void CRZTMSShippingOrderSyncDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const std::string id = GetCurrentRowKey().str();
    // Only a waybill that waits for the user opens: one on its way, in doubt or about to go is
    // the upload's.
    if (!IsPositiveIntString(id) || !m_ledgerOpen || !m_ledger.IsRefused(id))
        return;
    if (!IsWaiting()) {
        OpenHeldWaybill(id);
        return;
    }
    // The grid is not refilled under an answer still to come: the waybill opens once it is in.
    m_openWhenAnswered = id;
    ShowBusyText(kOpensAfterAnswerText, 1);
}

bool CRZTMSShippingOrderSyncDlg::OpenAskedWaybillWhenFree()
{
    if (m_openWhenAnswered.empty() || IsWaiting())
        return false;
    // Out of the answer's handling: the editor runs its own loop.
    PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCmdMenuView);
    return true;
}

void CRZTMSShippingOrderSyncDlg::OpenHeldWaybill(const std::string& id)
{
    DialogOpenArgs args = FittedOpenArgs(*this, kEditorWidth, kEditorHeight);
    args.SetField("id", CString(id));
    args.options = CRZTMSShippingOrderDlg::kOpenLocalWaybill;
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
    // Saved, the editor released the waybill for the upload; closed unsaved, it still waits,
    // and the upload goes on with the others (it waited for the editor when opened late).
    if (!m_ledger.IsRefused(id)) {
        m_waitingForUser.erase(id);
        LoadRows();
    }
    GoOn();
}

void CRZTMSShippingOrderSyncDlg::StartUpload()
{
    m_ledgerOpen = m_ledger.Open();
    LoadRows();
    if (m_autoUpload == 0)
        return;
    if (!m_ledgerOpen) {
        Stop(kStoreFailedText);
        return;
    }
    // Waybills held back for review wait here for the user, even with nothing else to send.
    if (!UploadNext() && m_stopText.IsEmpty() && m_waitingForUser.empty() &&
        !m_ledger.HasHeldForReview(SessionCompany(), SessionDepartment()))
        TellMainToGoOn();
}

bool CRZTMSShippingOrderSyncDlg::UploadNext()
{
    if (!m_stopText.IsEmpty() || IsWaiting() || !m_ledgerOpen)
        return false;
    const std::string company = SessionCompany();
    const std::string department = SessionDepartment();
    // A waybill whose request went without an answer may be on the service already: it is
    // looked up by its number before anything else goes.
    for (const std::string& id : m_ledger.Marked(company, department)) {
        if (m_waitingForUser.count(id) != 0)
            continue;
        CAPPParamItem row;
        const LocalRead read = ReadLocalWaybill(id, row);
        if (read == LocalRead::StoreFailed || !PrepareForUpload(row)) {
            Stop(kStoreUnreadText);
            return false;
        }
        if (read == LocalRead::Gone)
            continue;
        if (m_ledger.SentAs(id, WaybillSent::Of(row)).number.empty()) {
            // One held back waits to be completed first; the question comes once it is.
            if (m_ledger.IsRefused(id))
                continue;
            m_waitingForUser.insert(id);
            ShowRowMessage(id, kAskUserText);
            continue;
        }
        return CheckMarkedWaybill(id, row);
    }
    // Taken in a write transaction: a copy of the program sharing the store never takes it too.
    bool storeFailed = false;
    const std::string next = m_ledger.ClaimNext(company, department, &storeFailed);
    if (storeFailed) {
        Stop(kStoreFailedText);
        return false;
    }
    return !next.empty() && SendWaybill(next);
}

bool CRZTMSShippingOrderSyncDlg::SendWaybill(const std::string& id)
{
    // The claim's mark is on disk before the request leaves: whatever becomes of the answer,
    // this waybill is never sent blind again. One that does not read is given back unsent.
    CAPPParamItem row;
    const LocalRead read = ReadLocalWaybill(id, row);
    if (read == LocalRead::Gone) {
        if (!m_ledger.Unmark(id))
            Stop(kStoreFailedText);
        return false;
    }
    if (read == LocalRead::StoreFailed || !PrepareForUpload(row)) {
        Stop(m_ledger.Unmark(id) ? kStoreUnreadText : kStoreFailedText);
        return false;
    }
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    auto* waybill = new CAPPParamItem;
    waybill->name = "item";
    while (CAPPParamItem* child = row.PopFirstChild())
        waybill->AppendChild(child);
    items->AppendChild(waybill);
    m_inFlight.insert(id);
    if (ApiPost(RequestIdentity(kRequestSave, 0, kUploadPath, kUploadTag, kFlagQuiet), &params) != 0) {
        m_inFlight.clear();
        Stop(ReplyErrorText(kHttpFailed));
        return false;
    }
    return true;
}

bool CRZTMSShippingOrderSyncDlg::CheckMarkedWaybill(const std::string& id, CAPPParamItem& row)
{
    m_checking = id;
    // The waybill as it went, not as the user may have completed it since.
    m_checkingSent = m_ledger.SentAs(id, WaybillSent::Of(row));
    m_checkingSent.number = "L" + m_checkingSent.number;
    CAPPParamItem params;
    params.AddChild("number", m_checkingSent.number);
    params.AddChild("strict", "1");
    params.AddChild("company_id", row.GetChildValue("company_id"));
    params.AddChild("department_id", row.GetChildValue("department_id"));
    if (ApiQuery(RequestIdentity(kRequestQuery, 0, kNumberPath, kNumberTag, kFlagQuiet), &params, 0,
                 kNumberRows) != 0) {
        m_checking.clear();
        Stop(ReplyErrorText(kHttpFailed));
        return false;
    }
    return true;
}

void CRZTMSShippingOrderSyncDlg::OnSaveReply(CAPPParamItem* reply)
{
    if (reply->GetChildValue("tag") == kUploadTag)
        OnUploadReply(reply);
}

void CRZTMSShippingOrderSyncDlg::OnQueryReply(CAPPParamItem* reply)
{
    if (reply->GetChildValue("tag") == kNumberTag)
        OnNumberReply(reply);
    else
        CRZBaseDlg::OnQueryReply(reply);
}

void CRZTMSShippingOrderSyncDlg::OnUploadReply(CAPPParamItem* reply)
{
    // Only the waybills of the request on its way may be settled, and only once.
    std::set<std::string> sent;
    sent.swap(m_inFlight);
    if (sent.empty())
        return;
    CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr) {
        // Nothing says what became of the waybill: its mark stays, and the next attempt asks
        // the service for it before it could go again.
        for (const std::string& id : sent)
            ShowRowMessage(id, kUnknownOutcomeText);
        CString text = ReplySucceeded(reply) ? CString(kNoItemsText) : ReplyFailureText(reply);
        Stop(text);
        return;
    }
    const bool accepted = ReplySucceeded(reply);
    CString message(reply->GetChildValue("msg"));
    Utf8ToGbk(message);
    while (CAPPParamItem* item = items->PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> owned(item);
        const std::string iseq = item->GetChildValue("iseq");
        if (!IsPositiveIntString(iseq) || sent.erase(iseq) == 0)
            continue;
        if (accepted ? !m_ledger.Accept(iseq) : !m_ledger.Refuse(iseq, reply->GetChildValue("msg"))) {
            ShowRowMessage(iseq, kUnknownOutcomeText);
            Stop(kStoreFailedText);
            return;
        }
        if (accepted)
            RemoveRow(iseq);
        else
            ShowRowMessage(iseq, message);
    }
    // A waybill the reply did not name keeps its mark and is looked up next.
    GoOn();
}

void CRZTMSShippingOrderSyncDlg::OnNumberReply(CAPPParamItem* reply)
{
    const std::string id = m_checking;
    m_checking.clear();
    if (id.empty())
        return;
    CAPPParamItem* items = reply->FindChild("items");
    if (!ReplySucceeded(reply) || items == nullptr) {
        ShowRowMessage(id, kUnknownOutcomeText);
        Stop(ReplySucceeded(reply) ? CString(kNoItemsText) : ReplyFailureText(reply));
        return;
    }
    bool onService = false;
    for (const auto& found : items->children) {
        onService = m_checkingSent.IsHeldAs(*found);
        if (onService)
            break;
    }
    if (onService ? !m_ledger.Accept(id) : !m_ledger.Unmark(id)) {
        Stop(kStoreFailedText);
        return;
    }
    if (onService)
        RemoveRow(id);
    else if (!m_ledger.IsRefused(id))
        ShowRowMessage(id, CString()); // a held waybill's row keeps saying what it lacks
    GoOn();
}

int CRZTMSShippingOrderSyncDlg::OnCommandId(int code, int id)
{
    if (id == kCmdResend) {
        ResendChecked();
        return 1;
    }
    if (id == kCmdMenuView) {
        // Posted once the answer was in; a second post finds nothing asked.
        if (m_openWhenAnswered.empty() || IsWaiting())
            return 1;
        std::string asked;
        asked.swap(m_openWhenAnswered);
        HideBusyPopup();
        // Given back for the upload meanwhile, it is the upload's again.
        if (m_ledger.IsRefused(asked))
            OpenHeldWaybill(asked);
        else
            GoOn();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZTMSShippingOrderSyncDlg::ResendChecked()
{
    // The ticked waybills are given back at once, even while an answer is still to come: none of
    // them is the one on its way, and that answer's handling goes on to them.
    if (!m_ledgerOpen)
        m_ledgerOpen = m_ledger.Open();
    CMyListCtrl* grid = GetMainListControl();
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (!IsRowTicked(*grid, rowId))
            continue;
        const std::string id = grid->GetItemKey(rowId);
        // A refused or held waybill goes again, looked up first when it is in doubt; one of
        // unknown outcome goes unlooked-up only when it has no number, on the user's say-so
        // (with a number it is looked up, never sent blind).
        const bool unanswerable = m_waitingForUser.count(id) != 0;
        if (!unanswerable && !m_ledger.IsRefused(id))
            continue;
        if (unanswerable ? !m_ledger.SendWithoutLookUp(id) : !m_ledger.Release(id)) {
            Stop(kStoreFailedText);
            return;
        }
        m_waitingForUser.erase(id);
        grid->SetItemTextByName(rowId, "error_msg", CString());
        grid->SetCheck(rowId, 0, 0);
    }
    m_stopText.Empty();
    GoOn();
}

void CRZTMSShippingOrderSyncDlg::GoOn()
{
    if (OpenAskedWaybillWhenFree() || UploadNext() || !m_stopText.IsEmpty())
        return;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr || grid->GetItemCount() == 0)
        TellMainToGoOn();
}

void CRZTMSShippingOrderSyncDlg::Stop(const CString& text)
{
    m_stopText = text;
    m_statusText = text;
    theLog.Write(kLogError, "%s,%d\n offline waybill upload stopped: %s", "Tavo", __LINE__, text.GetString());
    if (GetSafeHwnd() != nullptr)
        PostMessage(WM_MY_NOTIFY, NOTIFY_SHOW_STATUS, 0);
    // A stopped upload leaves the asked waybill to the user at once.
    (void)OpenAskedWaybillWhenFree();
}

int CRZTMSShippingOrderSyncDlg::GridRowOf(const std::string& id) const
{
    // The grid keeps each row's local id as its key; the dialog holds no records of its own.
    CMyListCtrl* grid = GetMainListControl();
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        if (const int rowId = grid->GetRowId(pos); grid->GetItemKey(rowId) == id)
            return rowId;
    }
    return 0;
}

void CRZTMSShippingOrderSyncDlg::RemoveRow(const std::string& id)
{
    const int rowId = GridRowOf(id);
    if (rowId == 0)
        return;
    CMyListCtrl* grid = GetMainListControl();
    grid->DeleteItem(rowId);
    // The sequence cells keep the numbers they were listed with: the rows below the one gone
    // move up a place, and so do their numbers.
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        grid->SetItemText(grid->GetRowId(pos), 0, CString(std::to_string(pos + 1)));
    grid->EndUpdate();
}

void CRZTMSShippingOrderSyncDlg::ShowRowMessage(const std::string& id, const CString& text)
{
    if (const int rowId = GridRowOf(id))
        GetMainListControl()->SetItemTextByName(rowId, "error_msg", text);
}

void CRZTMSShippingOrderSyncDlg::TellMainToGoOn()
{
    if (theApiClient != nullptr)
        theApiClient->NotifyMain(WM_API_NOTIFY, kSyncPrepareMainUI, 0);
}

void CRZTMSShippingOrderSyncDlg::CancelForm(int /*code*/, int /*id*/)
{
    // Ending the dialog quietly would leave the user with no window: the main one is hidden
    // until the upload reports back.
    PostMessage(WM_CLOSE);
}

void CRZTMSShippingOrderSyncDlg::OnClose()
{
    // A request still on its way keeps its mark: its waybill is looked up at the next upload.
    TellMainToGoOn();
    CRZBaseDlg::OnClose();
}
