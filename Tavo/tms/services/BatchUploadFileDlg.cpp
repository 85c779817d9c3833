#include "Tavo/tms/services/BatchUploadFileDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/CaptionedItem.h"
#include "platform/system/Files.h"
#include "platform/system/FolderFiles.h"
#include "src/crypto/MD5Builder.h"
#include "src/crypto/RequestNonce.h"
#include "src/http/ResultCodes.h"
#include "src/json/Json.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include <cerrno>

namespace
{

constexpr const char* kBatchList = "upload_file_list";

std::string BatchMd5Hex(const std::string& text)
{
    CMD5Builder digest;
    digest.Append(text);
    return digest.HexDigest();
}

// A query value: every byte but the unreserved ones percent-encoded, "+" too, so that no value
// can change the address or decode to another text.
std::string BatchQueryValue(const std::string& value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// The end of the name, in any case.
bool BatchEndsWith(const std::string& text, const char* end)
{
    const size_t length = std::strlen(end);
    return text.size() >= length && strncasecmp(text.c_str() + text.size() - length, end, length) == 0;
}

std::string BatchTrim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

CString BatchUtf8(CString text)
{
    GbkToUtf8(text);
    return text;
}

CString BatchGbk(CString text)
{
    Utf8ToGbk(text);
    return text;
}

// "host:port" of an upload address, as the user would look for it.
std::string BatchHostOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Why a transfer did not start or did not end well, for the row of its file (GBK).
CString BatchFailureText(int code, const std::string& url)
{
    const char* cause = nullptr;
    switch (code) {
    case kStartNoHost:
        cause = "找不到服务器";
        break;
    case kStartRefused:
    case ECONNREFUSED:
        cause = "服务器拒绝连接";
        break;
    case kStartBadUrl:
        cause = "上传地址无效";
        break;
    case kStartBusy:
    case kStartNoSocket:
    case kTransferIoFailed:
        cause = "读取文件或发送失败";
        break;
    case kTransferTimedOut:
    case ETIMEDOUT:
        cause = "连接超时";
        break;
    case kTransferPeerClosed:
    case kTransferRecvFailed:
    case kConnectionLost:
        cause = "连接中断";
        break;
    default:
        break;
    }
    char text[160];
    if (cause != nullptr)
        std::snprintf(text, sizeof text, "上传失败：%s（%s）", cause, BatchHostOf(url).c_str());
    else if (code >= 100 && code < 600)
        std::snprintf(text, sizeof text, "上传失败：服务器返回 %d（%s）", code, BatchHostOf(url).c_str());
    else
        std::snprintf(text, sizeof text, "上传失败：错误 %d（%s）", code, BatchHostOf(url).c_str());
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CBatchUploadFileDlg, CRZBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(CBatchUploadFileDlg::kUploadMessage, OnUploadMessage)
END_MESSAGE_MAP()

CBatchUploadFileDlg::CBatchUploadFileDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "批量文件上传";
    m_mainListName = kBatchList;
    m_buttonMargin[3] = 50;
}

CBatchUploadFileDlg::~CBatchUploadFileDlg()
{
    // The hooks run on the agent's worker; it stops before the dialog part goes.
    Close(true);
}

void CBatchUploadFileDlg::SetRecordId(const char* id)
{
    m_orderId = id != nullptr ? id : "";
}

BOOL CBatchUploadFileDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ListFolderFiles();
    return TRUE;
}

void CBatchUploadFileDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1000, 700);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];

    auto* list = NewListItem(kBatchList, CString(), CString(), "上传图片列表:");
    list->name_rc.SetRect(left, top + 20, left + 200, top + 40);
    list->value_rc.SetRect(left, top + 40, width - left,
                           height - m_captionHeight - m_buttonMargin[2] - m_buttonMargin[3] - 22);
    const std::pair<const char*, const char*> columns[] = {{"file_name", "文件名"}, {"info", "上传结果"}};
    // The result column is wide enough for a failure and its cause.
    const int widths[] = {width - 2 * left - 480, 400};
    for (size_t i = 0; i < std::size(columns); ++i) {
        auto* column = new CControlItem;
        column->name = columns[i].first;
        column->displayname = columns[i].second;
        column->db_type = "string";
        column->name_rc.SetRect(0, 0, widths[i], 20);
        if (!list->AddChild(column))
            delete column;
    }
    AddPickerList(*this, list);

    if (m_splitMode != 0) {
        CControlItem* split = NewCaptionedItem("split_char", "运单编号的分隔符为:", "edit", "string");
        split->length = 4;
        split->value = BatchUtf8(GetConfigValue("split_char"));
        split->name_rc.SetRect(150, top + 16, 350, top + 38);
        split->value_rc.SetRect(350, top + 16, 430, top + 38);
        AddItem(split);
    }
    AddButtonItem("small_button", "开始上传", kCmdUploadPictures, 640, top + 16, 70, 22);
}

void CBatchUploadFileDlg::ListFolderFiles()
{
    CControlItem* list = FindItem(kBatchList);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    grid->DeleteAllItems();
    if (CRZTableContainer* records = FindTableContainer(kBatchList))
        records->Clear();
    m_files.clear();
    CString folder = m_folder;
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    grid->BeginUpdate();
    for (const platform::FolderFileEntry& file : platform::ListFolderFiles(folder.str())) {
        const std::string& name = file.name;
        if (!BatchEndsWith(name, ".jpg") && !BatchEndsWith(name, ".png") && !BatchEndsWith(name, ".pdf") &&
            !BatchEndsWith(name, ".jpeg"))
            continue;
        auto* record = new CRZTable;
        record->SetValue("file_name", BatchUtf8(name.c_str()));
        record->SetValue("info", "");
        // A name with no exact local form opens nothing: its row ends as unreadable.
        record->SetValue("path_name", file.exact ? BatchUtf8(folder + name.c_str()) : CString());
        const int rowId = AddRecordToList(record, list, -1);
        if (rowId == 0) {
            delete record;
            continue;
        }
        m_files.push_back({rowId, record});
    }
    grid->EndUpdate();
    m_nextFile = 0;
}

int CBatchUploadFileDlg::OnCommandId(int code, int id)
{
    if (id != kCmdUploadPictures)
        return CRZBaseDlg::OnCommandId(code, id);
    // A finished run is repeated from a fresh listing of the folder.
    if (m_nextFile >= m_files.size())
        ListFolderFiles();
    EnableItemById(kCmdUploadPictures, FALSE);
    SetTimer(kRunTimer, 1000, nullptr);
    return 1;
}

void CBatchUploadFileDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRunTimer && m_busy == 0)
        PostMessage(kUploadMessage, 0, 1);
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CBatchUploadFileDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "split_char") {
        (void)SetConfigValue("split_char", BatchGbk(item->GetValue()));
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

LRESULT CBatchUploadFileDlg::OnUploadMessage(WPARAM /*wParam*/, LPARAM lParam)
{
    switch (lParam) {
    case 1:
        RunSteps();
        break;
    case 2:
        ShowReply();
        PostMessage(kUploadMessage, 0, 1);
        break;
    case 3:
        if (m_currentRow != 0)
            SetRowStatus(ProgressText(m_done, m_total));
        break;
    default:
        break;
    }
    return 0;
}

void CBatchUploadFileDlg::RunSteps()
{
    m_busy = 1;
    while (!UploadNextFile()) {
        if (m_nextFile >= m_files.size()) {
            KillTimer(kRunTimer);
            m_busy = 0;
            // The run can be repeated, for the files that failed or were added meanwhile.
            EnableItemById(kCmdUploadPictures, TRUE);
            return;
        }
    }
}

void CBatchUploadFileDlg::ShowReply()
{
    CString text;
    {
        std::lock_guard<std::mutex> hold(m_replyLock);
        if (ReplySucceeded(&m_reply))
            text = "完成";
        else
            text = BatchGbk(m_reply.GetChildValue("msg").c_str());
    }
    SetRowStatus(text.IsEmpty() ? CString("上传失败") : text);
}

CString CBatchUploadFileDlg::ProgressText(long long done, long long total)
{
    const long long percent = total > 0 ? std::clamp(done * 100 / total, 0LL, 100LL) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(percent));
    return text;
}

void CBatchUploadFileDlg::SetRowStatus(const CString& text)
{
    if (m_currentRow == 0)
        return;
    CMyListCtrl* grid = ListGridOf(FindItem(kBatchList));
    CRZTable* record = grid != nullptr ? grid->GetItemData(m_currentRow) : nullptr;
    if (record == nullptr)
        return;
    record->SetValue("info", BatchUtf8(text));
    (void)grid->SetItemTextByName(m_currentRow, "info", text);
}

std::string CBatchUploadFileDlg::NumberOfFile(const std::string& fileName) const
{
    const CControlItem* item = FindItem("split_char");
    std::string split = item != nullptr ? item->GetValue().str() : std::string();
    if (split.empty())
        split = ".";
    size_t cut = fileName.rfind(split);
    if (cut == std::string::npos && split != ".")
        cut = fileName.rfind('.');
    return BatchTrim(cut == std::string::npos ? fileName : fileName.substr(0, cut));
}

std::string CBatchUploadFileDlg::SignedUploadUrl(const std::string& document, const std::string& key) const
{
    if (document.empty())
        return m_uploadUrl.str();
    const std::string site = theSession != nullptr ? theSession->departmentId.str() : std::string();
    const std::string user =
        theSession != nullptr ? GbkToUtf8String(theSession->userName.str()) : std::string();
    const std::string passwordDigest =
        BatchMd5Hex(theSession != nullptr ? theSession->password.str() : std::string());
    const std::string type = m_attachmentType.str();
    // The raw values are signed; the address carries them encoded.
    const std::string result = BatchMd5Hex(document + site + type + user + key + passwordDigest);
    std::string url = m_uploadUrl.str();
    url += (m_splitMode != 0 ? "?number=" : "?orderid=") + BatchQueryValue(document);
    url += "&site_id=" + BatchQueryValue(site);
    url += "&type=" + BatchQueryValue(type);
    url += "&username=" + BatchQueryValue(user);
    url += "&key=" + key;
    url += "&result=" + result;
    return url;
}

bool CBatchUploadFileDlg::UploadNextFile()
{
    Close(true);
    if (m_nextFile >= m_files.size())
        return false;
    const auto [rowId, record] = m_files[m_nextFile++];
    m_currentRow = rowId;
    std::string document = m_orderId.str();
    if (m_splitMode != 0) {
        document = NumberOfFile(record->GetValue("file_name").str());
        if (document.empty()) {
            SetRowStatus("缺少单号");
            return false;
        }
    }
    m_localPath = BatchGbk(record->GetValue("path_name"));
    const std::string path = m_localPath.str();
    m_contentSubtype = BatchEndsWith(path, ".jpg") || BatchEndsWith(path, ".jpeg") ? "jpg"
                       : BatchEndsWith(path, ".pdf")                               ? "pdf"
                                                                                   : "png";
    std::string key;
    MakeRequestNonce(key);
    const std::string url = SignedUploadUrl(document, key);
    FILE* file = m_localPath.IsEmpty() ? nullptr : _tfopen(m_localPath, "rb");
    long long size = -1;
    if (file != nullptr) {
        if (std::fseek(file, 0, SEEK_END) == 0)
            size = std::ftell(file);
        std::fclose(file);
    }
    if (size < 0 || size > kMaxUploadBytes) {
        SetRowStatus("打开文件失败");
        return false;
    }
    m_total = size;
    m_done = 0;
    {
        std::lock_guard<std::mutex> hold(m_replyLock);
        m_reply.Clear();
        m_replied = false;
    }
    SetRowStatus("正在上传");
    if (const int started = UploadFile(url, path, m_contentType.str(), m_contentSubtype.str(), false);
        started != 0) {
        // Not even started (no such host, refused at once): the row ends with why, and the run
        // goes on.
        SetRowStatus(BatchFailureText(started, m_uploadUrl.str()));
        return false;
    }
    return true;
}

void CBatchUploadFileDlg::OnSent(size_t bytesSent)
{
    m_done = static_cast<long long>(bytesSent);
    PostMessage(kUploadMessage, 0, 3);
}

void CBatchUploadFileDlg::OnProgress(size_t bytesReceived)
{
    m_done = static_cast<long long>(bytesReceived);
    PostMessage(kUploadMessage, 0, 3);
}

void CBatchUploadFileDlg::OnBodySize(size_t size)
{
    m_total = static_cast<long long>(size);
}

void CBatchUploadFileDlg::OnReply(int /*code*/, const char* data, size_t length)
{
    std::lock_guard<std::mutex> hold(m_replyLock);
    m_reply.Clear();
    m_replied = true;
    if (data == nullptr || length == 0 ||
        ParseJsonText(&m_reply, data, static_cast<int>(length)) == nullptr) {
        // A reply that says nothing readable still ends its row with why.
        m_reply.Clear();
        m_reply.AddChild("code", "-1");
        m_reply.AddChild("msg", GbkToUtf8String(std::string("上传失败：服务器的回复无法识别")));
    }
}

void CBatchUploadFileDlg::OnFinish(int code, const std::string& text)
{
    {
        std::lock_guard<std::mutex> hold(m_replyLock);
        if (code != 0 || !m_replied) {
            // A transfer that failed ends its row with the agent's text (the program's own).
            m_reply.Clear();
            m_reply.AddChild("code", std::to_string(code != 0 ? code : -1));
            // The agent's own text when it has one, else what the code says, so that a row
            // never ends in a bare failure.
            const std::string why = !text.empty() ? text
                                    : code != 0 ? std::string(BatchFailureText(code, m_uploadUrl.str()).str())
                                                : std::string("上传失败：服务器没有回复");
            m_reply.AddChild("msg", GbkToUtf8String(why));
        }
    }
    // Every transfer ends in exactly one reply step, which moves the run on.
    PostMessage(kUploadMessage, 0, 2);
}

void CBatchUploadFileDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    Close(true);
}
