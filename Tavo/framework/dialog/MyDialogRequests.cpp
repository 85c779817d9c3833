// The dialog's requests to the service by tag, each list query remembered for its later pages, and
// the replies the API workers hand back, queued until the UI thread drains them through OnReply.

#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/dialog/SharedLookups.h"
#include "Tavo/framework/dialog/SmsVocabulary.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/system/Log.h"

#include <cstdlib>
#include <string>

namespace
{

// Offline, only the waybill list has a local answer; other queries get this code quietly.
constexpr const char* kOfflineCode = "503";

// The one query the local waybill store can answer: the list of waybills and its records one by one.
constexpr const char* kLocalWaybillQuery = "/api/queryRZSOrder";

// A query by "serial" looks up the goods of one consignment; the local store cannot narrow by it
// and would answer with every local waybill.
bool RequestsAnswerLocally(const CString& tableName, const char* api, const CAPPParamItem* params)
{
    if (tableName != kWaybillTable || api == nullptr || std::string(api) != kLocalWaybillQuery)
        return false;
    return params == nullptr || params->FindChild("serial") == nullptr;
}

} // namespace

APPRequestIdentity CMyDialog::RequestIdentity(UINT cmd, UINT seq, const char* api, const char* tag,
                                              int flags) const
{
    APPRequestIdentity identity;
    identity.dialogId = m_dialogId;
    identity.cmd = cmd;
    identity.seq = seq;
    identity.apiPath = api ? api : "";
    identity.tag = tag ? tag : "";
    identity.flag = flags;
    return identity;
}

int CMyDialog::PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params,
                           int offset, int rows)
{
    theLog.Write(kLogInfo, "%s:%d dialogid=%u,api=%s", "Tavo", __LINE__, m_dialogId, api ? api : "");
    return ApiQuery(RequestIdentity(kRequestQuery, static_cast<UINT>(seq), api, tag, flags), params, offset,
                    rows);
}

bool CMyDialog::KeepsRecordsLocally() const
{
    return SessionIsOffline();
}

void CMyDialog::AnswerOffline(const char* api, const char* tag, CAPPParamItem* params)
{
    ++m_querySeq;
    CAPPParamItem reply;
    if (RequestsAnswerLocally(m_tableName, api, params)) {
        const int result = theLogisticsDB.QueryLocalShippingOrders(params, &reply);
        reply.SetChildValue("code", result == 0 ? "0" : "500");
    } else {
        reply.SetChildValue("code", kOfflineCode);
        reply.SetChildValue("mflag", std::to_string(kFlagQuiet));
    }
    reply.SetChildValue("q_seq", std::to_string(m_querySeq));
    reply.SetChildValue("tag", tag ? tag : "");
    OnQueryReply(&reply);
}

int CMyDialog::SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows,
                         int flags)
{
    m_pageCount = 0;
    m_pageIndex = 0;
    m_totalRows = 0;
    const std::string key = tag ? tag : "";
    {
        CLockGuard guard(m_requestLock);
        m_lastRequests.erase(key);
    }
    auto remembered = std::make_unique<CAPPParamItem>();
    remembered->AddChild("tag", key);
    remembered->AddChild("api", api ? api : "");
    CAPPParamItem* copy = remembered->AddObject("params");
    if (params) {
        copy->CopyFrom(params);
        copy->name = "params";
    }
    {
        CLockGuard guard(m_requestLock);
        m_lastRequests[key] = std::move(remembered);
    }
    if (KeepsRecordsLocally()) {
        if (params) {
            params->SetChildValue("offset", std::to_string(offset));
            params->SetChildValue("rows", std::to_string(rows));
        }
        AnswerOffline(api, tag, params);
        return 0;
    }
    int seq = 0;
    const bool mainList = !m_mainListName.IsEmpty() && key == m_mainListName.str();
    if (mainList)
        seq = ++m_querySeq;
    else if (key == kSmsContentItem)
        seq = ++m_smsQuerySeq;
    else if (auto latest = m_latestQueryOf.find(key); latest != m_latestQueryOf.end())
        seq = ++latest->second;
    const int sent = PostRequest(seq, api, tag, flags, params, offset, rows);
    if (mainList && sent == 0)
        ShowListWaiting();
    return sent;
}

void CMyDialog::ShowListWaiting()
{
    // A picker asks for its list as it opens, before it shows: a grid meant to show (its own
    // style) gets the sign, which then shows with the picker.
    CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName));
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || (grid->GetStyle() & WS_VISIBLE) == 0)
        return;
    grid->ShowWaitingSign(GetFont());
}

void CMyDialog::EndListWaiting()
{
    if (CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName));
        grid != nullptr && grid->GetSafeHwnd() != nullptr)
        grid->EndWaitingSign();
}

void CMyDialog::SupersedeOlderQueries(const char* tag)
{
    (void)m_latestQueryOf.try_emplace(tag != nullptr ? tag : "", 0);
}

void CMyDialog::RequeryPage(int seq, const char* tag, int offset, int rows)
{
    CLockGuard guard(m_requestLock);
    auto found = m_lastRequests.find(tag ? tag : "");
    if (found == m_lastRequests.end())
        return;
    CAPPParamItem* remembered = found->second.get();
    CAPPParamItem* params = remembered->FindChild("params");
    if (!params)
        return;
    const std::string api = GetParamValue(remembered, "api");
    if (KeepsRecordsLocally()) {
        params->SetChildValue("offset", std::to_string(offset));
        params->SetChildValue("rows", std::to_string(rows));
        AnswerOffline(api.c_str(), tag, params);
        return;
    }
    PostRequest(seq, api.c_str(), tag, kFlagQuiet, params, offset, rows);
}

int CMyDialog::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const int result = ApiPost(RequestIdentity(kRequestSave, 0, api, tag, flags), params);
    // Nothing went out (no path, no client): no busy box waits for an answer.
    if (result < 0)
        return result;
    // The entries went out with the save: what the page shows after it (a re-read, the next new
    // record) is the page's again.
    if (CControlItem* saved = FindItem(tag != nullptr ? tag : ""))
        item_entries::Forget(*saved);
    else
        for (CControlItem* item : m_items)
            item_entries::Forget(*item);
    if ((flags & kFlagQuiet) == 0)
        ShowSavingPopup();
    return result;
}

int CMyDialog::PostDelete(const char* api, const char* tag, CAPPParamItem* params)
{
    const int result = ApiPost(RequestIdentity(kRequestDelete, 0, api, tag, 0), params);
    if (result < 0)
        return result;
    ShowDeletingPopup();
    return result;
}

BOOL CMyDialog::PostReply(CAPPParamItem* reply)
{
    {
        CLockGuard guard(m_replyLock);
        m_replies.emplace_back(reply);
    }
    return ::PostMessage(m_hWnd, WM_MY_NOTIFY, NOTIFY_REPLIES, 0);
}

size_t CMyDialog::PendingReplyCount()
{
    CLockGuard guard(m_replyLock);
    return m_replies.size();
}

const CAPPParamItem* CMyDialog::FindRememberedRequest(const char* tag)
{
    CLockGuard guard(m_requestLock);
    auto found = m_lastRequests.find(tag ? tag : "");
    return found == m_lastRequests.end() ? nullptr : found->second.get();
}

bool CMyDialog::CopyRememberedParams(const char* tag, CAPPParamItem* out)
{
    CLockGuard guard(m_requestLock);
    auto found = m_lastRequests.find(tag ? tag : "");
    const CAPPParamItem* params =
        found == m_lastRequests.end() ? nullptr : found->second->FindChild("params");
    if (!params)
        return false;
    out->CopyFrom(params);
    return true;
}

void CMyDialog::DrainReplies()
{
    CMyDialog::HandlerScope scope(*this);
    // What a reply writes into the form is a fill: it never replaces what the user entered.
    item_entries::ReplyFillScope fill;
    for (;;) {
        std::unique_ptr<CAPPParamItem> reply;
        {
            CLockGuard guard(m_replyLock);
            if (m_replies.empty())
                return;
            reply = std::move(m_replies.front());
            m_replies.pop_front();
        }
        OnReply(reply.get());
        // A handler that destroyed the window leaves the rest to be freed with the dialog.
        if (!m_hWnd)
            return;
    }
}

int CMyDialog::OnReply(CAPPParamItem* reply)
{
    // The wait is over, even one whose popup has not had its turn yet; a notice (the tip of an
    // earlier save) keeps its second on screen.
    m_replyAwaited = false;
    StopWaitTimer();
    CloseWaitingPopup();
    switch (APPRequestIdentity::FromReply(*reply).cmd) {
    case kRequestQuery:
        ShareLookupAnswer(*this, *reply);
        OnQueryReply(reply);
        break;
    case kRequestSave:
        // Before the handler, which editors override and which may save again.
        OnSaveAnswered(*reply);
        OnSaveReply(reply);
        break;
    case kRequestUserUITables:
        OnUserUITablesReply(reply);
        break;
    case kRequestLayoutSave:
        OnLayoutSavedReply(reply);
        break;
    case kRequestDelete:
        OnDeleteReply(reply);
        break;
    case kRequestHistory:
        OnHistoryReply(reply);
        break;
    case kRequestLookup:
        OnLookupReply(reply);
        break;
    case kRequestUserUITableVersion:
        OnUserUITableVersionReply(reply);
        break;
    case kRequestUITableVersion:
        OnUITableVersionReply(reply);
        break;
    case kRequestUITables:
        OnUITablesReply(reply);
        break;
    default:
        break;
    }
    // Another answer came first: the form still waits for its record, and says so again.
    if (m_recordQueryOut && m_hWnd != nullptr)
        ShowQueryingPopup();
    return 1;
}

void CMyDialog::StopWaitTimer()
{
    if (!m_waitTimerRunning)
        return;
    m_waitTimerRunning = false;
    KillTimer(kBusyTimer);
}

CString CMyDialog::GetErrorText(int code)
{
    struct Entry {
        int code;
        const char* text;
    };
    static const Entry kTexts[] = {
        {400, "语法错误"},
        {401, "用户名或密码错误"},
        {403, "权限不够，无权访问"},
        {404, "该用户不存在"},
        {405, "不支持该请求"},
        {406, "不可访问"},
        {407, "代理需要认证"},
        {408, "请求超时，请检查网络是否正常"},
        {409, "冲突"},
        {410, "该内容不存在"},
        {411, "消息内容长度错误"},
        {415, "该条记录已被锁定，不能更新，请确认该条记录是否已经被作废或删除！"},
        {416, "无法创建记录，外部数据源错误！"},
        {417, "该单据已经被关闭，不能更改"},
        {418, "该单据已经被作废"},
        {421, "该操作被拒绝"},
        {431, "该运单为到货状态，不能做该操作，请【取消到货】后再操作！"},
        {440, "有约束性控制，操作无法完成! 可能该货物已经提货或到站并已经送货或中转，需要把提货、"
              "送货或中转取消"},
        {450, "商品编码错误"},
        {460, "没有选择货位"},
        {461, "货位编号错误，没有该货位"},
        {462, "该库位库存不足"},
        {480, "该单号或内容已经存在！"},
        {481, "该车已有货物到货，不能作废！"},
        {482, "条件限制，不允许核销！"},
        {483, "条件限制，不允许修改！"},
        {484, "条件限制，不允许作废！"},
        {500, "服务器内部错误"},
        {501, "该功能未实现"},
        {502, "网关故障"},
        {503, "服务器忙，稍后再试"},
        {504, "网关超时，请稍后再试"},
        {800, "服务器地址错误"},
        {801, "服务器域名解析错误"},
        {802, "创建网络套接字错误"},
        {803, "发送请求失败，请检查网络是否联网"},
        {804, "网络错误，请检查网络"},
    };
    if (code < 200)
        return {};
    if (code < 300)
        return "操作成功";
    if (code < 400)
        return "从定向";
    for (const Entry& entry : kTexts) {
        if (entry.code == code)
            return entry.text;
    }
    return code <= 500 ? "请求错误" : "服务器端错误";
}

void CMyDialog::ForgetAllRequests()
{
    CLockGuard guard(m_requestLock);
    m_lastRequests.clear();
}
