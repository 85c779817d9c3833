// The transport statement editors' save (one request at a time, an insert of unknown outcome
// never sent again) and their refresh on data events, which waits while input is unsaved.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

bool IsUnknownSaveOutcome(const CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    // The service always answers with a code; a transport failure reports a negative one.
    return code.empty() || code[0] == '-';
}

bool CRZFinanceFamilyStatementDlg::BuildSaveRequest(CAPPParamItem& params)
{
    const CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return false;
    CAPPParamItem* items = params.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* header = items->FindChild(m_tableName.str());
    if (header == nullptr)
        return false;
    header->name = "item";
    header->RemoveChildren(m_itemTable.str().c_str());
    // Every line of the record list in its order, also those the settlement filter hides.
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr || lines->Records().empty())
        return true;
    CAPPParamItem* list = header->AddChild(m_itemTable.str(), "");
    int seq = 0;
    for (const CRZTable* line : lines->Records()) {
        CAPPParamItem* item = list->AddObject("item");
        item->AddChild("id", line->GetValue("id").str());
        item->AddChild(m_type.sourceKey, line->GetValue(m_type.sourceKey).str());
        if (m_type.sendsLineType)
            item->AddChild("ssi_type", line->GetValue("ssi_type").str());
        item->AddChild("iseq", std::to_string(++seq));
    }
    return true;
}

void CRZFinanceFamilyStatementDlg::SaveForm(int /*code*/, int id)
{
    if (FindItem(m_tableName) == nullptr || !CheckRequiredFields())
        return;
    // A second 保存 while one is on its way, or after an insert whose outcome is unknown, sends
    // nothing: the first may have stored the statement.
    if (m_saveInFlight || m_insertUnknown)
        return;
    // Lines still arriving, or cut at the cap, would replace the statement's lines with part.
    if (!AreLinesComplete() || AreLinesCapped())
        return;
    CAPPParamItem params;
    if (!BuildSaveRequest(params))
        return;
    if (id != 0)
        EnableItemById(id, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    const bool update = IsPositiveIntString(GetItemValue(m_tableName, "id").str());
    m_saveInFlight = true;
    m_insertInFlight = !update;
    UpdateButtons();
    PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], m_tableName, &params, 0);
}

void CRZFinanceFamilyStatementDlg::OnSaveReply(CAPPParamItem* reply)
{
    m_lastSaveOk = ReplySucceeded(reply);
    m_lastSaveUnknown = IsUnknownSaveOutcome(reply);
    CRZFinanceStatementDlg::OnSaveReply(reply);
}

void CRZFinanceFamilyStatementDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (tag == nullptr || m_tableName != tag) {
        CRZFinanceStatementDlg::OnSaveFinished(code, tag, api);
        return;
    }
    const bool insert = m_insertInFlight;
    m_saveInFlight = false;
    m_insertInFlight = false;
    if (m_lastSaveOk) {
        CRZFinanceStatementDlg::OnSaveFinished(code, tag, api);
        UpdateCaption();
        ApplyPendingRefresh();
    } else if (m_lastSaveUnknown && insert) {
        m_insertUnknown = true;
        ShowWarning(kStatementInsertUnknownText);
        AskListToQueryAgain();
    } else if (m_lastSaveUnknown) {
        // The update may or may not have landed: the statement is read again before anything
        // else is sent.
        ReloadRecord("");
    }
    UpdateButtons();
}

void CRZFinanceFamilyStatementDlg::AskListToQueryAgain()
{
    if (m_ownerPage != nullptr && m_ownerPage->GetSafeHwnd() != nullptr)
        m_ownerPage->PostMessage(WM_COMMAND, kCmdQuery, 0);
}

void CRZFinanceFamilyStatementDlg::OnQueryFinished(int code, const char* tag)
{
    CRZFinanceStatementDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && m_tableName == tag)
        UpdateCaption();
    // An option ticked while the lines were on their way was counted over the lines there were
    // then: the totals shown, and saved, are counted again over all of them.
    if (code == 0 && tag != nullptr && m_itemTable == tag && m_editModify && AreLinesComplete())
        ComputeTotals();
}

bool CRZFinanceFamilyStatementDlg::HasUnsavedInput()
{
    if (m_editModify || m_adjusting)
        return true;
    const CControlItem* form = FindItem(m_tableName);
    return (form != nullptr && form->modified_count > 0) || m_dirtyLines;
}

void CRZFinanceFamilyStatementDlg::RecountDirtyLines()
{
    m_dirtyLines = false;
    if (const CRZTableContainer* lines = FindTableContainer(m_itemTable)) {
        for (const CRZTable* line : lines->Records()) {
            if (line->GetValue("is_dirty") == "1") {
                m_dirtyLines = true;
                break;
            }
        }
    }
}

void CRZFinanceFamilyStatementDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CRZFinanceStatementDlg::OnListRowChanged(listId, lParam);
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    const auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    const CRZTable* record = grid != nullptr ? grid->GetItemData(GridParamRowId(lParam)) : nullptr;
    if (record != nullptr && record->GetValue("is_dirty") == "1")
        m_dirtyLines = true;
}

void CRZFinanceFamilyStatementDlg::ApplyPendingRefresh()
{
    if (!m_refreshPending || HasUnsavedInput())
        return;
    m_refreshPending = false;
    ReloadRecord("");
}

void CRZFinanceFamilyStatementDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZFinanceFamilyStatementDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    RefreshEventRow(eventName, row);
}

void CRZFinanceFamilyStatementDlg::RefreshEventRow(const CString& /*eventName*/, CAPPParamItem* row)
{
    if (row == nullptr || (FindItem(m_tableName) == nullptr && FindItem(m_itemTable) == nullptr))
        return;
    const std::string statementId = m_record.GetValue("id").str();
    const std::string eventId = GetParamValue(row, "id");
    const bool own = CompareDigitStrings(statementId, eventId) == 0;
    const bool ofLine = !own && IsPositiveIntString(statementId) && IsPositiveIntString(eventId) &&
                        HasLineOfDocument(eventId);
    if (!own && !ofLine)
        return;
    // A refresh would put the server's header and lines over what the user typed.
    if (HasUnsavedInput() && IsPositiveIntString(statementId)) {
        m_refreshPending = true;
        return;
    }
    if (own) {
        ReloadRecord("");
    } else {
        ReloadRecord("all");
        PostMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
    }
}

namespace
{

// The key under which CompareDigitStrings finds two ids equal; false for a text with a non-digit.
bool DocumentKey(const std::string& id, std::string& key)
{
    for (const char c : id) {
        if (c < '0' || c > '9')
            return false;
    }
    const size_t first = id.find_first_not_of('0');
    key = first == std::string::npos ? std::string() : id.substr(first);
    return true;
}

} // namespace

bool CRZFinanceFamilyStatementDlg::HasLineOfDocument(const std::string& id)
{
    // Built once per set of lines, so that an event costs the same for 20 lines as for 20,000.
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    const size_t count = lines != nullptr ? lines->Records().size() : 0;
    if (m_indexedGeneration != m_linesGeneration || m_indexedCount != count) {
        m_documentIndex.clear();
        if (lines != nullptr) {
            std::string key;
            for (const CRZTable* line : lines->Records()) {
                if (DocumentKey(line->GetValue(m_type.DocumentKeyName()).str(), key))
                    ++m_documentIndex[key];
            }
            CountLinesVisited(static_cast<long long>(lines->Records().size()));
        }
        m_indexedGeneration = m_linesGeneration;
        m_indexedCount = count;
    }
    std::string key;
    return DocumentKey(id, key) && m_documentIndex.count(key) != 0;
}

void CRZFinanceFamilyStatementDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    CRZFinanceStatementDlg::FillListFromReply(list, rows, offset);
    LinesChanged();
}

void CRZFinanceFamilyStatementDlg::DeleteRecord(int code, int id)
{
    CRZFinanceStatementDlg::DeleteRecord(code, id);
    LinesChanged();
}

void CRZFinanceFamilyStatementDlg::OnDeleteFinished(int code, const char* tag)
{
    LinesChanged();
    CRZFinanceStatementDlg::OnDeleteFinished(code, tag);
}
