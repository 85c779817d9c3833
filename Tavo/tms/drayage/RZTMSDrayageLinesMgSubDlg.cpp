/*
 * Turns events and replies about runs into changes of a grid that holds their goods lines. Changes
 * and invalidations meet in one refresh step, which queries the run's lines again, while a
 * deletion removes the rows on the spot. Successful departure replies have their runs taken out
 * before the base class sees them. With m_rowsAreLines cleared, every handler passes straight to
 * the base class.
 */
#include "Tavo/tms/drayage/RZTMSDrayageLinesMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace
{
constexpr const char* kRunEvent = "rz_drayage_order";
// The run actions a line page posts: their replies carry runs.
constexpr const char* kRunReplyPaths[] = {"/api/departRZDrayageOrder", "/api/undepartRZDrayageOrder"};
} // namespace

void CRZTMSDrayageLinesMgSubDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    if (!m_rowsAreLines)
        return CRZTMSMainClientSubDlg::OnRecordChanged(eventName, row);
    RefreshEventRow(eventName, row);
}

void CRZTMSDrayageLinesMgSubDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    if (!m_rowsAreLines)
        return CRZTMSMainClientSubDlg::OnRecordInvalidated(eventName, row);
    RefreshEventRow(eventName, row);
}

void CRZTMSDrayageLinesMgSubDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    if (!m_rowsAreLines)
        return CRZTMSMainClientSubDlg::RefreshEventRow(eventName, row);
    // In line mode an event of another name ends here and does not reach the base class.
    if (eventName == kRunEvent)
        FetchRunLines(row);
}

void CRZTMSDrayageLinesMgSubDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    // Code 4 is the one run event handled here; other codes go on to the base class, even in line
    // mode.
    if (m_rowsAreLines && eventName == kRunEvent && code == 4)
        DropRunLines(params);
    else
        CRZTMSMainClientSubDlg::OnDataEvent(eventName, code, params);
}

void CRZTMSDrayageLinesMgSubDlg::OnSaveReply(CAPPParamItem* reply)
{
    if (!m_rowsAreLines)
        return CRZTMSMainClientSubDlg::OnSaveReply(reply);
    const std::string api = GetParamValue(reply, "api");
    const bool runReply =
        std::find(std::begin(kRunReplyPaths), std::end(kRunReplyPaths), api) != std::end(kRunReplyPaths);
    if (runReply && ReplySucceeded(reply)) {
        // A run's row must not be merged into the lines, where its id would name another line.
        std::unique_ptr<CAPPParamItem> runs(reply->FindChild("items"));
        if (runs != nullptr) {
            reply->DetachChild(runs.get());
            for (const auto& run : runs->children)
                FetchRunLines(run.get());
        }
    }
    // The base class still handles the rest of the reply, and the whole of it when the post failed
    // or was no run action.
    CRZTMSMainClientSubDlg::OnSaveReply(reply);
}

void CRZTMSDrayageLinesMgSubDlg::FetchRunLines(const CAPPParamItem* row)
{
    const std::string run = row != nullptr ? row->GetChildValue("id") : std::string();
    if (!IsPositiveIntString(run) || m_mainListName.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("drayage_order_id", run);
    // The words of the page's own list query, so that the lines come back as the list shows them.
    AddQueryType(&params);
    SendLookupQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize);
}

void CRZTMSDrayageLinesMgSubDlg::DropRunLines(const CAPPParamItem* params)
{
    const CAPPParamItem* items = params != nullptr ? params->FindChild("items") : nullptr;
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (items == nullptr || grid == nullptr)
        return;
    for (const auto& item : items->children) {
        const std::string run = item->GetChildValue("id");
        if (!IsPositiveIntString(run))
            continue;
        // Goes backwards so that a removal does not move the rows still to be checked; a run with
        // several lines loses them all in one pass.
        for (int pos = grid->GetItemCount() - 1; pos >= 0; --pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            if (record != nullptr &&
                CompareDigitStrings(record->GetValue("drayage_order_id").str(), run) == 0)
                DropGridRow(*grid, rowId, FindTableContainer(list->name));
        }
    }
    UpdateButtons();
}
