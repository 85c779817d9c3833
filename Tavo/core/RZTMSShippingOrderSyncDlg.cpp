#include "Tavo/core/RZTMSShippingOrderSyncDlg.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/Session.h"
#include "Tavo/core/StartupSync.h"
#include "Tavo/framework/APPRequestIdentity.h"
#include "Tavo/framework/ApiEntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageMap.h"
#include "src/Encoding.h"
#include "src/Log.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <memory>

namespace
{

constexpr int kListChunk = 500;
constexpr size_t kWaybillsPerRequest = 10;

const DialogTemplate& SyncTemplate()
{
    static const DialogTemplate tmpl = [] {
        DialogTemplate t;
        t.id = kShippingOrderSyncTemplateId;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        t.cx = 600;
        t.cy = 360;
        t.caption = "离线运单同步";
        return t;
    }();
    return tmpl;
}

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

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderSyncDlg, CMyDialog)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CRZTMSShippingOrderSyncDlg::CRZTMSShippingOrderSyncDlg() : CMyDialog(kShippingOrderSyncTemplateId, nullptr)
{
    RegisterDialogTemplate(SyncTemplate());
    m_tableName = "RZ_SHIPPING_ORDER";
    m_mainListName = "SYNC_RZ_SHIPPING_ORDER_LIST";
    m_pageSize = kListChunk;
}

CRZTMSShippingOrderSyncDlg::~CRZTMSShippingOrderSyncDlg() = default;

BOOL CRZTMSShippingOrderSyncDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    return TRUE;
}

void CRZTMSShippingOrderSyncDlg::LoadRows()
{
    m_rows.Clear();
    for (int offset = 0;; offset += kListChunk) {
        CAPPParamItem params;
        AddScope(params);
        params.AddChild("offset", std::to_string(offset));
        params.AddChild("rows", std::to_string(kListChunk));
        CAPPParamItem answer;
        if (theLogisticsDB.QueryLocalShippingOrders(&params, &answer) != 0)
            return;
        CAPPParamItem* items = answer.FindChild("items");
        const size_t count = items ? items->children.size() : 0;
        while (items && !items->children.empty())
            m_rows.AppendChild(items->PopFirstChild());
        if (count < static_cast<size_t>(kListChunk))
            return;
    }
}

void CRZTMSShippingOrderSyncDlg::StartUpload()
{
    LoadRows();
    if (m_autoUpload != 0 && !UploadNext())
        TellMainToGoOn();
}

bool CRZTMSShippingOrderSyncDlg::UploadNext()
{
    if (!m_stopText.IsEmpty() || !m_inFlight.empty())
        return false;
    CAPPParamItem query;
    AddScope(query);
    query.AddChild("is_new", "1");
    query.AddChild("offset", "0");
    query.AddChild("rows", "1");
    CAPPParamItem answer;
    (void)theLogisticsDB.QueryLocalShippingOrders(&query, &answer);
    CAPPParamItem* found = answer.FindChild("items");
    if (found == nullptr || found->children.empty())
        return false;

    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    while (!found->children.empty() && items->children.size() < kWaybillsPerRequest) {
        std::unique_ptr<CAPPParamItem> row(found->PopFirstChild());
        m_inFlight.insert(row->GetChildValue("id"));
        PrepareForUpload(*row);
        items->AppendChild(row.release());
    }
    if (ApiPost(RequestIdentity(kCmdSave, 0, "/api/insertRZSOrder", "upload_shipping_order", kFlagQuiet),
                &params) != 0) {
        m_inFlight.clear();
        return false;
    }
    return true;
}

void CRZTMSShippingOrderSyncDlg::RemoveRow(const std::string& id)
{
    for (auto it = m_rows.children.begin(); it != m_rows.children.end(); ++it) {
        if ((*it)->GetChildValue("id") == id) {
            m_rows.children.erase(it);
            return;
        }
    }
}

void CRZTMSShippingOrderSyncDlg::OnSaveReply(CAPPParamItem* reply)
{
    std::set<std::string> sent;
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
                row->SetChildValue("error_msg", message.str());
            CSqlText refuse("update RZ_SHIPPING_ORDER set is_new=2 where id=");
            refuse.BindNumber(iseq);
            (void)theLogisticsDB.Execute(refuse);
        }
    } else {
        // Nothing says what became of the waybill: it stays pending for the next login,
        // when the service recognises it by its local id if it did take it.
        m_stopText = ReplyFailureText(reply);
        if (m_stopText.IsEmpty())
            m_stopText = GetErrorText(501);
        m_statusText = m_stopText;
        Invalidate();
        return;
    }
    if (!UploadNext() && m_rows.children.empty())
        TellMainToGoOn();
}

void CRZTMSShippingOrderSyncDlg::TellMainToGoOn()
{
    if (theApiClient != nullptr)
        theApiClient->NotifyMain(WM_API_NOTIFY, kSyncPrepareMainUI, 0);
}

void CRZTMSShippingOrderSyncDlg::OnClose()
{
    TellMainToGoOn();
    CMyDialog::OnClose();
}
