/*
 * Lists the department's offline waybills and sends the pending ones in a chain of requests and
 * replies. StartUpload fills m_rows and the grid, UploadNext notes the ids in m_inFlight and posts
 * them, and OnSaveReply settles those ids in the local database before calling UploadNext again.
 * The database decides what goes next, not the grid: a waybill leaves the chain once it is marked
 * uploaded or set to is_new=2. A text in m_stopText ends the chain for good, as nothing here
 * clears it. The main window is told to go on when no work is left or the dialog closes.
 */
#include "Tavo/core/RZTMSShippingOrderSyncDlg.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/Session.h"
#include "Tavo/core/StartupSync.h"
#include "Tavo/framework/APPRequestIdentity.h"
#include "Tavo/framework/ApiEntryPoints.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "platform/MessageMap.h"
#include "src/Encoding.h"
#include "src/Log.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <memory>

namespace
{

constexpr int kListChunk = 500;
// An upper bound for one request; the pending query in UploadNext itself asks for a single row.
constexpr size_t kWaybillsPerRequest = 10;

constexpr const char* kTitle = "离线运单同步";
constexpr int kListCaptionHeight = 20;

// The grid's columns, in their order; a name the waybill list's layout lacks is left out.
constexpr const char* kGridColumns[] = {
    "number",     "accept_date",  "origin_station",  "dest_station",   "consignor_name", "consignor_contact",
    "goods_name", "package_name", "piece",           "weight",         "volume",         "settlement_type",
    "total_fee",  "prepay",       "receipt_pay",     "collect",        "monthly",        "card",
    "rebate",     "freight",      "consignor_phone", "consignee_name", "remark",         "error_msg"};

// The filter of the list and of the pending query: the session's company and department.
void AddScope(CAPPParamItem& params)
{
    params.AddChild("company_id", theSession ? theSession->companyId.str() : std::string());
    params.AddChild("department_id", theSession ? theSession->departmentId.str() : std::string());
}

// A local waybill as the service takes it: "iseq" for its local id, "L" before its number,
// its goods lines with "iseq" and without the local link.
void PrepareForUpload(CAPPParamItem& row)
{
    // The id is read before the rename, because the goods lines are looked up by it and "id" no
    // longer exists afterwards. A waybill with id 17 and number 2024001 leaves here with iseq 17
    // and number L2024001; an empty number stays empty instead of becoming a bare "L".
    const std::string id = row.GetChildValue("id");
    row.RenameChild("id", "iseq");
    const std::string number = row.GetChildValue("number");
    if (!number.empty())
        row.SetChildValue("number", "L" + number);
    (void)theLogisticsDB.AttachLocalGoodsLists(CString(id), &row);
    if (CAPPParamItem* lines = row.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST")) {
        for (const auto& line : lines->children) {
            line->RenameChild("id", "iseq");
            line->RemoveChildren("shipping_order_id");
        }
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderSyncDlg, CRZBaseDlg)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CRZTMSShippingOrderSyncDlg::CRZTMSShippingOrderSyncDlg() : CRZBaseDlg(kShippingOrderSyncTemplateId, nullptr)
{
    m_captionText = kTitle;
    m_tableName = "RZ_SHIPPING_ORDER";
    m_mainListName = "SYNC_RZ_SHIPPING_ORDER_LIST";
    m_pageSize = kListChunk;
    m_buttonMargin[2] = 8;
}

CRZTMSShippingOrderSyncDlg::~CRZTMSShippingOrderSyncDlg() = default;

BOOL CRZTMSShippingOrderSyncDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    return TRUE;
}

void CRZTMSShippingOrderSyncDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    // Item places are below the caption band.
    m_designRect.bottom -= m_captionHeight;
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    // Layout can run more than once: the list item is made and added on the first pass only, later
    // passes just place it again.
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_mainListName;
        list->table_name = m_tableName;
        list->ui_table = "ui_table_rz_shipping_order";
        list->displayname = "运单列表:";
        // The dialog builds the columns itself.
        list->fmt |= 0x100;
        list->name_rc.SetRect(left, top, left + 100, top + kListCaptionHeight);
        AddItem(list, 0);
        // A control is created here only if the dialog already has its window; the same test is
        // passed to AddExcelButtons below.
        if (GetSafeHwnd())
            CreateItem(list);
    }
    // The buttons are placed from the list's value_rc, so the list gets its place first. With a
    // top margin of 10 the caption takes 10 to 30 and the grid starts at 30.
    StretchToClient(list, left, top + kListCaptionHeight);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, 1949, 1402, 1933, GetSafeHwnd() != nullptr);
    CRZBaseDlg::OnLayout();
}

void CRZTMSShippingOrderSyncDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    // "error_msg" has to stay among the columns, since ShowRefusal writes the service's message
    // into the cell of that name.
    for (const char* column : kGridColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSShippingOrderSyncDlg::LoadRows()
{
    // Starting from an empty tree keeps a repeated call from listing waybills twice. Pages are
    // read until one comes back short: 1200 waybills arrive as 500, 500 and 200, while exactly 500
    // cost a second query that returns none. A failed query ends the loop but keeps the pages
    // already read.
    m_rows.Clear();
    for (int offset = 0;; offset += kListChunk) {
        CAPPParamItem params;
        AddScope(params);
        params.AddChild("offset", std::to_string(offset));
        params.AddChild("rows", std::to_string(kListChunk));
        CAPPParamItem answer;
        if (theLogisticsDB.QueryLocalShippingOrders(&params, &answer) != 0)
            break;
        CAPPParamItem* items = answer.FindChild("items");
        // Counted before the loop below moves the nodes into m_rows and leaves the page empty.
        const size_t count = items ? items->children.size() : 0;
        while (items && !items->children.empty())
            m_rows.AppendChild(items->PopFirstChild());
        if (count < static_cast<size_t>(kListChunk))
            break;
    }
    FillListFromReply(FindItem(m_mainListName), &m_rows, 0);
}

void CRZTMSShippingOrderSyncDlg::StartUpload()
{
    // With m_autoUpload at 0 the waybills are only listed, and the main window hears nothing until
    // the dialog closes. A false from UploadNext also covers a request that could not be posted,
    // so the start-up is not held up by it.
    LoadRows();
    if (m_autoUpload != 0 && !UploadNext())
        TellMainToGoOn();
}

bool CRZTMSShippingOrderSyncDlg::UploadNext()
{
    // One request at a time: the waybill on its way is still pending in the database, so the query
    // below could return it again.
    if (!m_stopText.IsEmpty() || !m_inFlight.empty())
        return false;
    CAPPParamItem query;
    AddScope(query);
    query.AddChild("is_new", "1");
    query.AddChild("offset", "0");
    query.AddChild("rows", "1");
    CAPPParamItem answer;
    (void)theLogisticsDB.QueryLocalShippingOrders(&query, &answer);
    // A failed query leaves no items and so counts as nothing pending.
    CAPPParamItem* found = answer.FindChild("items");
    if (found == nullptr || found->children.empty())
        return false;

    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    while (!found->children.empty() && items->children.size() < kWaybillsPerRequest) {
        std::unique_ptr<CAPPParamItem> row(found->PopFirstChild());
        // Must come before PrepareForUpload, which renames "id" to "iseq"; the reply is matched
        // against these ids.
        m_inFlight.insert(row->GetChildValue("id"));
        PrepareForUpload(*row);
        items->AppendChild(row.release());
    }
    if (ApiPost(RequestIdentity(kCmdSave, 0, "/api/insertRZSOrder", "upload_shipping_order", kFlagQuiet),
                &params) != 0) {
        // No reply will come for these ids, and left in the set they would block each later
        // UploadNext. The waybill itself stays pending.
        m_inFlight.clear();
        return false;
    }
    return true;
}

// Returns the grid's row id, not the position. 0 means no grid or no such waybill, and the callers
// test for it as false.
int CRZTMSShippingOrderSyncDlg::GridRowOf(const std::string& id) const
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        if (const int rowId = grid->GetRowId(pos); grid->GetItemKey(rowId) == id)
            return rowId;
    }
    return 0;
}

void CRZTMSShippingOrderSyncDlg::RemoveRow(const std::string& id)
{
    if (const int rowId = GridRowOf(id))
        GetMainListControl()->DeleteItem(rowId);
    for (auto it = m_rows.children.begin(); it != m_rows.children.end(); ++it) {
        if ((*it)->GetChildValue("id") == id) {
            m_rows.children.erase(it);
            // The erase has invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

void CRZTMSShippingOrderSyncDlg::ShowRefusal(CAPPParamItem& row, const CString& message)
{
    // Kept in m_rows as well as in the grid, so GetRows reports the refusal even if no grid row is
    // found. The message must already be in GBK.
    row.SetChildValue("error_msg", message.str());
    if (const int rowId = GridRowOf(row.GetChildValue("id")))
        GetMainListControl()->SetItemTextByName(rowId, "error_msg", message);
}

void CRZTMSShippingOrderSyncDlg::OnSaveReply(CAPPParamItem* reply)
{
    std::set<std::string> sent;
    // Emptying m_inFlight first lets UploadNext at the end send again, while sent keeps the ids
    // this reply may settle.
    sent.swap(m_inFlight);
    CAPPParamItem* items = reply->FindChild("items");
    if (ReplySucceeded(reply) && items != nullptr) {
        while (CAPPParamItem* item = items->PopFirstChild()) {
            std::unique_ptr<CAPPParamItem> owned(item);
            const std::string iseq = item->GetChildValue("iseq");
            // Only a waybill of this request is marked; each mark is on disk before the next
            // waybill goes, so that no waybill is sent twice.
            if (!IsPositiveIntString(iseq) || sent.count(iseq) == 0)
                continue;
            // If the mark fails, the waybill is still pending and the next query would pick it
            // again, so the chain stops here.
            if (!theLogisticsDB.MarkLocalShippingOrderUploaded(CString(iseq))) {
                m_stopText = GetErrorText(500);
                m_statusText = m_stopText;
                theLog.Write(1, "%s,%d\n waybill %s taken but not marked", "Tavo", __LINE__, iseq.c_str());
                return;
            }
            RemoveRow(iseq);
        }
    } else if (items != nullptr) {
        CString message(reply->GetChildValue("msg"));
        Utf8ToGbk(message);
        while (CAPPParamItem* item = items->PopFirstChild()) {
            std::unique_ptr<CAPPParamItem> owned(item);
            const std::string iseq = item->GetChildValue("iseq");
            if (!IsPositiveIntString(iseq) || sent.count(iseq) == 0)
                continue;
            if (CAPPParamItem* row = m_rows.FindChildById(iseq))
                ShowRefusal(*row, message);
            // The value 2 takes the waybill out of the is_new=1 query, so UploadNext moves on to
            // another one; the row stays listed with its message.
            CSqlText refuse("update RZ_SHIPPING_ORDER set is_new=2 where id=");
            refuse.BindNumber(iseq);
            (void)theLogisticsDB.Execute(refuse);
        }
    } else {
        // Nothing says what became of the waybill: it stays pending for the next login,
        // when the service recognises it by its local id if it did take it.
        m_stopText = ReplyFailureText(reply);
        // The text must not stay empty, because UploadNext recognises a stopped upload by it.
        if (m_stopText.IsEmpty())
            m_stopText = GetErrorText(501);
        m_statusText = m_stopText;
        Invalidate();
        return;
    }
    // The main window goes on by itself only when no row is left. If three waybills were sent and
    // one was refused, its row keeps the dialog open for reading until the user closes it.
    if (!UploadNext() && m_rows.children.empty())
        TellMainToGoOn();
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
    // Cancel and Esc come through here too, by way of the WM_CLOSE that CancelForm posts. After a
    // refusal or a stop this is what lets the start-up continue, as OnSaveReply then sends no
    // notice.
    TellMainToGoOn();
    CRZBaseDlg::OnClose();
}
