/*
 * Runs the location type-ahead from typed text to filled combo list. MarkDue stores the latest
 * text, the dialog's timer clears the due mark and calls Send, and RowOfReply tells whether a
 * reply still counts. FillMoveLocationCombo then puts the codes into the open cell editor. The
 * pending text is one slot shared by all tags, while the sent numbers are kept per tag.
 */
#include "Tavo/wms/moves/MoveLocationLookup.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <cstdlib>

void CMoveLocationLookup::MarkDue(const CString& code, const char* tag, int rowId)
{
    m_code = code;
    m_tag = tag != nullptr ? tag : "";
    m_rowId = rowId;
    m_due = true;
}

CString CMoveLocationLookup::TakeCode()
{
    CString code = m_code;
    m_code.Empty();
    return code;
}

int CMoveLocationLookup::NextSequence(const std::string& tag)
{
    // One counter for every tag: a number is never reused, whichever tag it went under.
    Sent& sent = m_sent[tag];
    // Say one tag sends 1 and then 3 while another sends 2: reply 1 is stale, 2 and 3 both count.
    sent.sequence = ++m_lastSequence;
    sent.rowId = m_rowId;
    return sent.sequence;
}

int CMoveLocationLookup::RowOfReply(const std::string& tag, int sequence) const
{
    const auto found = m_sent.find(tag);
    if (found == m_sent.end() || found->second.sequence != sequence)
        return 0;
    // A form field's lookup has no row; it still counts.
    return found->second.rowId != 0 ? found->second.rowId : -1;
}

int CMoveLocationLookup::RowOfReply(const CAPPParamItem* reply) const
{
    // Text that is no number reads as 0, which matches nothing because sent numbers start at 1.
    return RowOfReply(GetParamValue(reply, "tag"), std::atoi(GetParamValue(reply, "q_seq").c_str()));
}

void CMoveLocationLookup::Send(CMyDialog& dialog, const char* path, CAPPParamItem& params)
{
    constexpr int kQuietWithoutBusy = 3;
    constexpr int kLookupRows = 200;
    // A page of 300 makes every reply of 200 rows the last one, so that it is finished at once.
    constexpr int kLookupPageSize = 300;
    if (!m_code.IsEmpty())
        params.AddChild("code", TakeCode().str());
    params.AddChild("department_id", dialog.m_record.GetValue("department_id").str());
    dialog.m_pageSize = kLookupPageSize;
    // A copy, so the tag text passed on does not depend on m_tag staying unchanged during the
    // call.
    const std::string tag = m_tag;
    (void)dialog.PostRequest(NextSequence(tag), path, tag.c_str(), kQuietWithoutBusy, &params, 0,
                             kLookupRows);
}

void FillMoveLocationCombo(CMyListCtrl& grid, int rowId, const char* column, CAPPParamItem* items)
{
    RowItem* editing = grid.GetEditCell();
    // The user may have moved to another cell since the lookup went out; that editor is left
    // alone.
    if (editing == nullptr || editing->Row() == nullptr || editing->Row()->m_id != rowId ||
        editing->Column() == nullptr || editing->Column()->Name() != column)
        return;
    CMyComboBox* combo = item_windows::LiveComboOf(editing->Column()->m_item);
    if (combo == nullptr)
        return;
    combo->ResetContent();
    if (items != nullptr) {
        for (const auto& child : items->children) {
            // The entry shows GBK text but carries the code as UTF-8.
            CString code(child->GetChildValue("code").c_str());
            Utf8ToGbk(code);
            (void)combo->AddItem(code, child->GetChildValue("code").c_str(), nullptr, FALSE);
        }
    }
    combo->ShowDropDown();
}
