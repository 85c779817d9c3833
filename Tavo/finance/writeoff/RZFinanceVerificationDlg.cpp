/*
 * Runs one write-off from opening to closing. OnInitDialog builds the form and asks for the
 * document, OnQueryFinished fills the form from the reply, SaveForm starts the save, and
 * OnSaveItems, OnSaveReply and OnSaveFinished complete the request and judge its outcome. These
 * steps share a few flags: m_documentLoaded and m_rereadPending hold saving back until the
 * document has been read, while m_saveInFlight and m_saved stop a second post. UpdateButtons turns
 * the flags into the state of the save button, so it has to be called after they change.
 */
#include "Tavo/finance/writeoff/RZFinanceVerificationDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/writeoff/DocumentWriteOffTables.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kDocAmountTip = "【核销金额】太大，输入可能有误";

} // namespace

// These are starting values. For a known document table UseDocumentPaths replaces the table name,
// the query type and the three paths while the form is built.
CRZFinanceVerificationDlg::CRZFinanceVerificationDlg(CWnd* pParentWnd) : CWriteOffFormDlg(pParentWnd)
{
    m_tableName = kWriteOffBlock;
    m_queryType = "fee|finance";
    m_keyColumn = "bill_number";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderStatement";
    m_apiPaths[kPathInsert] = "/api/verificationRZSOrderStatement";
    m_apiPaths[kPathUpdate] = "/api/verificationRZSOrderStatement";
    m_buttonMargin[3] = 50;
}

CRZFinanceVerificationDlg::~CRZFinanceVerificationDlg() = default;

BOOL CRZFinanceVerificationDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    // BuildForm settles m_known and m_tableName and may rename m_feeKind, so the code below that
    // makes item names from the fee kind has to come after it.
    BuildForm();
    CWriteOffFormDlg::OnInitDialog();
    if (!m_known) {
        // An empty form would read as a write-off that does nothing.
        ShowWarning(kNotSupportedText);
        // The message is queued, so the dialog closes only after this initialisation has returned.
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    EnableItem(m_tableName, (m_feeKind + "_closed_remark").str().c_str(), FALSE);
    // When closing, the document block itself holds the editable remark and date, so its fields
    // stay enabled. In the other modes the block only shows the document.
    if (!IsClosing()) {
        if (CControlItem* document = FindItem(m_documentTable))
            for (CControlItem* child : document->GetChildren())
                EnableItem(m_documentTable, child->name.str().c_str(), FALSE);
    }
    // QueryDocument takes the department from m_record, so it has to be set before the query goes
    // out.
    m_record.SetValue("department_id", m_departmentId);
    SetItemValue(m_tableName, "department_id", m_departmentId);
    QueryDocument();
    if (FindItemIn(m_tableName, "account_set_id") != nullptr)
        (void)CWriteOffChecks::QueryAccountSets(*this);
    if (CControlItem* amount = FindItemIn(m_tableName, "amount");
        amount != nullptr && amount->window != nullptr)
        amount->window->SetFocus();
    UpdateButtons();
    return TRUE;
}

// Used at the opening and again for a re-read. The query carries m_documentTable as its name, and
// OnQueryFinished compares the tag of a reply with that same name.
void CRZFinanceVerificationDlg::QueryDocument()
{
    // Only a whole positive id is ever asked for.
    if (!IsPositiveIntString(m_documentId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", m_documentId.str());
    params.AddChild("rz_query_type", m_queryType.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], m_documentTable, &params, 0, 1, kFlagQuiet);
}

bool CRZFinanceVerificationDlg::DocumentDue() const
{
    // An id that is not a positive whole number is never queried, so no reply would ever end the
    // wait. Such a document therefore counts as not due.
    return IsPositiveIntString(m_documentId.str()) && !m_documentLoaded;
}

void CRZFinanceVerificationDlg::UpdateButtons()
{
    // Until the document is in, a booking would go without what it fills (the counterpart).
    const bool open = m_known && !m_saveInFlight && !m_saved && !m_rereadPending && !DocumentDue();
    EnableItemById(kCmdSave, open ? TRUE : FALSE);
}

// This only warns; the amount stays as typed.
void CRZFinanceVerificationDlg::ShowAmountTipIfTooLarge(CControlItem* item)
{
    if (!IsAmountWithinOutstanding())
        ShowTipAtItem(item, kDocAmountTip);
}

void CRZFinanceVerificationDlg::OnItemSetFocus(int /*code*/, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "amount")
        ShowAmountTipIfTooLarge(item);
}

void CRZFinanceVerificationDlg::OnItemModified(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // The closing box is handled completely here, including its modified mark, and does not reach
    // the base handler.
    if (item->name == "is_" + m_feeKind + "_closed") {
        const CString value = item->GetValue();
        const CString remark = m_feeKind + "_closed_remark";
        CControlItem* notice = FindItem("notice");
        auto say = [notice](const std::string& gbk) {
            if (notice != nullptr) {
                notice->SetValue(platform::GbkToUtf8String(gbk).c_str());
                notice->RefreshControl();
            }
        };
        // The box counts as modified only while it differs from its default. With a default of
        // "1", unticking gives "0" and marks it; ticking it again clears the mark.
        if (value == item->default_value) {
            item->SetModified(FALSE);
            say("");
        } else {
            item->SetModified(TRUE);
            const bool ticked = value == "1";
            // For this table the notice tells the user that closing the fee also closes it on all
            // the dispatch orders in the same statement.
            if (ticked && m_documentTable == "DISPATCH")
                say(std::string("选择【结清】，会同时把该对账单里所有的【") + "派车单】" +
                    "的【费用结清】状态都设置为【结清】状态！");
            else if (!ticked)
                say("");
            EnableItem(m_tableName, remark.str().c_str(), ticked ? TRUE : FALSE);
        }
        return;
    }
    // Both cases go on to the base handler afterwards. A new target calls for its advance payments
    // to be queried again.
    if (item->name == "amount")
        ShowAmountTipIfTooLarge(item);
    else if (item->name == "target")
        (void)CWriteOffChecks::QueryFormAdvances(*this);
    CMyOrderDlg::OnItemModified(code, id);
}

CString CRZFinanceVerificationDlg::DocumentValue(const CString& field) const
{
    // The value as the service sent it; the read-only edits may show less of a long figure.
    const CControlItem* item = FindItemIn(m_documentTable, field);
    // A missing field gives the same empty text as a field without a value, and ProposeOutstanding
    // counts both as zero.
    return item != nullptr ? CString(item->value).Trim() : CString();
}

// Compares scaled integers, so no binary rounding enters. With two decimals, a fee of 100.00 with
// 30.00 written off is 10000 and 3000, leaving 7000 open; an amount of 80.00 is 8000 and gives
// FALSE.
BOOL CRZFinanceVerificationDlg::IsAmountWithinOutstanding()
{
    const int decimals = CWriteOffChecks::FeeDecimals();
    const INT64 fee = ParseFixedPoint(DocumentValue(m_feeKind).str(), decimals);
    const INT64 writtenOff = ParseFixedPoint(DocumentValue("v_" + m_feeKind).str(), decimals);
    const INT64 amount = ParseFixedPoint(GetItemValue(m_tableName, "amount").str(), decimals);
    return CWriteOffChecks::IsAmountWithinOutstanding(amount, fee, writtenOff);
}

void CRZFinanceVerificationDlg::ProposeOutstanding()
{
    // The amount box exists only in the write-off block, so closing and reopening a whole document
    // propose nothing.
    if (FindItemIn(m_tableName, "amount") == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    INT64 fee = 0;
    INT64 writtenOff = 0;
    const CString feeText = DocumentValue(m_feeKind);
    const CString writtenText = DocumentValue("v_" + m_feeKind);
    // A document amount that does not read proposes nothing rather than a wrong figure.
    if ((!feeText.IsEmpty() && !ParseFixedPointChecked(feeText.str().c_str(), decimals, fee)) ||
        (!writtenText.IsEmpty() &&
         !ParseFixedPointChecked(writtenText.str().c_str(), decimals, writtenOff))) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    INT64 outstanding = 0;
    // Two amounts that each fit can still have a difference that does not, as when a very large
    // fee meets a large negative written-off sum. The built-in reports this instead of wrapping.
    if (__builtin_sub_overflow(fee, writtenOff, &outstanding)) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    // An amount the user typed before the document came stays as typed (the framework's fill rule).
    SetItemValue(m_tableName, "amount", CString(FixedPlacesText(outstanding, decimals).c_str()));
    if (CControlItem* amount = FindItemIn(m_tableName, "amount"))
        item_entries::FocusUnlessInAnotherBox(*amount, *this);
}

void CRZFinanceVerificationDlg::OnQueryFinished(int code, const char* tag)
{
    CWriteOffFormDlg::OnQueryFinished(code, tag);
    // The fee's closing remark opens only once its box was changed, whatever a reply enabled.
    if (const CControlItem* box = FindItemIn(m_tableName, "is_" + m_feeKind + "_closed"))
        EnableItem(m_tableName, (m_feeKind + "_closed_remark").str().c_str(),
                   box->modified != 0 && box->GetValue() == "1" ? TRUE : FALSE);
    // Replies to other queries stop here. A failed document reply stops here too and leaves both
    // flags as they were, so saving stays closed.
    if (code != 0 || tag == nullptr || m_documentTable != tag)
        return;
    // Read before the flag is set. The date, site, remark and target are filled on the first load
    // only, so a re-read does not replace what the user has entered since.
    const bool firstLoad = !m_documentLoaded;
    m_documentLoaded = true;
    m_rereadPending = false;
    // What is still open is proposed again after a re-read: it may have been booked meanwhile.
    ProposeOutstanding();
    if (firstLoad && IsClosing())
        SetItemValue(m_tableName, "closed_date", FormatDateOffset(0).c_str());
    if (firstLoad && m_editNew && FindItem(kWriteOffBlock) != nullptr) {
        SetItemValue(kWriteOffBlock, "site_id", GetItemValue(m_documentTable, "site_id"));
        SetItemValue(kWriteOffBlock, "remark", "");
        if (!m_counterpartField.IsEmpty())
            SetItemValue(kWriteOffBlock, "target", GetItemValue(m_documentTable, m_counterpartField));
        // The card number replaces the empty remark set just above, so the order of these lines
        // matters.
        if (m_feeKind == "oil_card")
            SetItemValue(kWriteOffBlock, "remark", GetItemValue(m_documentTable, "oil_card_number"));
        // For this table the claimant takes precedence over the counterpart set above.
        if (m_documentTable == "DISPATCH_EXPENSE")
            SetItemValue(kWriteOffBlock, "target", GetItemValue(m_documentTable, "claimant"));
    }
    UpdateButtons();
}

void CRZFinanceVerificationDlg::SaveForm(int code, int id)
{
    if (!m_known || m_tableName.IsEmpty() || FindItem(m_tableName) == nullptr)
        return;
    // The flags are checked here as well, so the rule does not depend on the button being
    // disabled.
    if (m_saveInFlight || m_saved || DocumentDue())
        return;
    if (m_rereadPending) {
        // The last outcome is still unknown: show the document as it stands first.
        QueryDocument();
        return;
    }
    // Closing and reopening have no amount box and skip this step.
    if (const CControlItem* amount = FindItemIn(m_tableName, "amount")) {
        // The amount goes as we write it, or not at all.
        INT64 value = 0;
        CString written;
        if (!CWriteOffChecks::NormaliseAmount(amount->GetValue(), CWriteOffChecks::FeeDecimals(), value,
                                              written)) {
            ShowWarning("【核销金额】的内容不正确，请输入正确内容后再保存!");
            return;
        }
        // At the precision the form shows and reads its amounts.
        m_sentAmount = ControlItemContext().PadFeeDecimals(*this, amount->FormatEditText(written)).Trim();
    }
    // OnSaveItems reads m_sentAmount while the request is put together. It is emptied straight
    // afterwards so that it cannot slip into a later request.
    CWriteOffFormDlg::SaveForm(code, id);
    m_sentAmount.Empty();
    // The flag was clear on entry, so finding it set means the base class did start a save. Only
    // then is the chosen account set remembered for this kind of document.
    if (m_saveInFlight && !m_accountSetKey.IsEmpty() && FindItemIn(m_tableName, "account_set_id") != nullptr)
        CWriteOffChecks::RememberAccountSet(m_accountSetKey, GetItemValue(m_tableName, "account_set_id"));
}

// Adjusts the first entry of the request, adding the fee kind and the document id. The amount is
// replaced only where the entry already has one, and the department goes along only when it is a
// positive id.
void CRZFinanceVerificationDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    if (items == nullptr || items->children.empty())
        return;
    CAPPParamItem* item = items->children.front().get();
    item->name = "item";
    item->SetChildValue("fee_type", m_feeKind.str());
    item->SetChildValue("bill_id", m_documentId.str());
    if (!m_sentAmount.IsEmpty()) {
        if (CAPPParamItem* amount = item->FindChild("amount"))
            amount->SetValue(m_sentAmount.str());
    }
    if (IsPositiveIntString(m_departmentId.str()))
        item->SetChildValue("department_id", m_departmentId.str());
}

// Records the two verdicts OnSaveFinished acts on, so it has to run first. A refusal needs a code
// above zero and a message: "1001" with a message can be one, but an empty code reads as 0 and
// leaves the outcome unknown.
void CRZFinanceVerificationDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    m_lastSaveOk = ReplySucceeded(reply);
    m_serviceRefused = !m_lastSaveOk && std::atoi(code.c_str()) > 0 && reply != nullptr &&
                       reply->FindChild("msg") != nullptr;
    CWriteOffFormDlg::OnSaveReply(reply);
}

void CRZFinanceVerificationDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Worked out before the flag is cleared on the next line; afterwards it could never be true.
    const bool ours = tag != nullptr && m_tableName == tag && m_saveInFlight;
    m_saveInFlight = false;
    CWriteOffFormDlg::OnSaveFinished(code, tag, api);
    if (!ours)
        return;
    // Both the transport code and the service's own answer must report success.
    if (code == 0 && m_lastSaveOk) {
        m_saved = true;
        const CString event = DocumentWriteOffEvent(m_documentTable, m_dcMode != 0);
        // The event depends on the table and the mode; an empty name means there is nothing to
        // publish. The document id travels as items, item, id.
        if (!event.IsEmpty()) {
            CAPPParamItem params;
            params.AddChild("items", "")->AddChild("item", "")->AddChild("id", m_documentId.str());
            (void)DialogEnvironment().PublishDataEvent(event, 2, GetDialogId(), &params);
        }
        UpdateButtons();
        PostMessage(WM_CLOSE);
        return;
    }
    // The service's own refusal booked nothing: the form stays as typed. Any other outcome may
    // have booked it: the document is read again before anything more is sent.
    if (!m_serviceRefused) {
        // Set before the query, so that the document's reply is what clears it.
        m_rereadPending = true;
        QueryDocument();
    }
    UpdateButtons();
}
