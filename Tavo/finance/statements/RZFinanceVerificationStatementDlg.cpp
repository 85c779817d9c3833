/*
 * Carries a write-off from the opener's inputs to one posted request. OnInitDialog builds the form
 * and asks for the statement; its first reply fills in the proposals and releases a save that was
 * waiting. SaveForm is the gate for every post, and m_statementLoaded, m_saveInFlight, m_saved and
 * m_rereadPending decide whether it sends, waits or rereads. OnSaveReply then notes whether the
 * service accepted the request, and OnSaveFinished uses that note to mark the form saved or to
 * read the statement again.
 */
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/StatementWriteOffTables.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

constexpr const char* kAmountTooLargeTip = "【核销金额】太大，输入可能有误";

} // namespace

CRZFinanceVerificationStatementDlg::CRZFinanceVerificationStatementDlg(CWnd* pParentWnd)
    : CWriteOffFormDlg(pParentWnd)
{
    // Starting values only: BuildForm replaces both paths with those of the statement's table, or
    // empties them when it refuses the mode.
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderStatement";
    m_apiPaths[kPathInsert] = "/api/verificationRZSOrderStatement";
    m_buttonMargin[3] = 50;
}

CRZFinanceVerificationStatementDlg::~CRZFinanceVerificationStatementDlg() = default;

void CRZFinanceVerificationStatementDlg::ForStatement(const CString& table, int mode,
                                                      const CRZTable& statement)
{
    m_tableName = table;
    m_mode = mode;
    // With this set, saving needs no pending change, OnItemModified reacts to input, and
    // OnQueryFinished fills in its proposals.
    m_editNew = 1;
    SetRecordId(statement.GetValue("id"));
    SetFieldValue("department_id", statement.GetValue("department_id"));
    SetDialogSize(500, 450);
}

void CRZFinanceVerificationStatementDlg::RunForStatement(CWnd* owner, const CString& table, int mode,
                                                         const CRZTable& statement)
{
    CRZFinanceVerificationStatementDlg writeOff(owner);
    writeOff.ForStatement(table, mode, statement);
    (void)writeOff.DoModal();
    if (writeOff.GetSafeHwnd())
        writeOff.DestroyWindow();
}

BOOL CRZFinanceVerificationStatementDlg::OnInitDialog()
{
    // The 500 x 450 the opener asks for, so that 保存 and 退出 land in the bottom band.
    UseRequestedSizeForLayout();
    // BuildForm also decides m_refused, which is tested below once the base has initialised.
    BuildForm();
    CWriteOffFormDlg::OnInitDialog();
    // A refused mode sends no query. The close is posted rather than done at once, so the
    // initialisation can return before the window goes.
    if (m_refused) {
        ShowWarning(kStatementNotSupportedText);
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    const bool closing = m_mode == kCmdClose;
    if (closing || m_mode == kCmdUnclose)
        EnableItem(m_tableName, "target", FALSE);
    EnableItem(m_tableName, "closed_remark", closing && (m_editNew || m_editModify) ? TRUE : FALSE);
    ReloadRecord("verification");
    // The item exists only on a fee form built while the journal is on; the other forms need no
    // account sets.
    if (FindItemIn(m_tableName, "account_set_id") != nullptr)
        (void)CWriteOffChecks::QueryAccountSets(*this);
    UpdateButtons();
    return TRUE;
}

void CRZFinanceVerificationStatementDlg::UpdateButtons()
{
    // Save is off while a request is running, after one has succeeded, and while a reread is
    // awaited. In each of these cases another post could write the same amount off twice.
    const bool open = !m_refused && !m_saveInFlight && !m_saved && !m_rereadPending;
    EnableItemById(kCmdSave, open && (m_editNew || m_pendingChanges > 0) ? TRUE : FALSE);
}

// Only a tip: the typed amount is neither changed nor rejected here.
void CRZFinanceVerificationStatementDlg::ShowAmountTipIfTooLarge(CControlItem* item)
{
    if (!IsAmountWithinOutstanding())
        ShowTipAtItem(item, kAmountTooLargeTip);
}

void CRZFinanceVerificationStatementDlg::OnItemSetFocus(int /*code*/, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && !m_writeOffItem.IsEmpty() && item->name == m_writeOffItem)
        ShowAmountTipIfTooLarge(item);
}

void CRZFinanceVerificationStatementDlg::OnItemModified(int code, int id)
{
    // Outside an editing state nothing happens, and the base handler is not called either.
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (!m_writeOffItem.IsEmpty() && item->name == m_writeOffItem) {
        ShowAmountTipIfTooLarge(item);
    } else if (item->name == "target") {
        (void)CWriteOffChecks::QueryFormAdvances(*this);
    } else if (item->name == "customer_name") {
        // This field goes straight to CMyDialog's handler and skips the one of CMyOrderDlg.
        CMyDialog::OnItemModified(code, id);
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

BOOL CRZFinanceVerificationStatementDlg::IsAmountWithinOutstanding()
{
    const CControlItem* writeOff =
        m_writeOffItem.IsEmpty() ? nullptr : FindItemIn(m_tableName, m_writeOffItem);
    const CControlItem* amount = m_amountItem.IsEmpty() ? nullptr : FindItemIn(m_tableName, m_amountItem);
    const CControlItem* writtenOff =
        m_writtenOffItem.IsEmpty() ? nullptr : FindItemIn(m_tableName, m_writtenOffItem);
    // If one of the three items is missing there is nothing to compare, and the amount counts as
    // within the open part.
    if (writeOff == nullptr || amount == nullptr || writtenOff == nullptr)
        return TRUE;
    // All three amounts are parsed with the same number of decimals, so that they are on one scale
    // when compared.
    const int decimals = CWriteOffChecks::FeeDecimals();
    return CWriteOffChecks::IsAmountWithinOutstanding(
        ParseFixedPoint(writeOff->GetValue().str(), decimals),
        ParseFixedPoint(amount->GetValue().str(), decimals),
        ParseFixedPoint(writtenOff->GetValue().str(), decimals));
}

void CRZFinanceVerificationStatementDlg::OnQueryFinished(int code, const char* tag)
{
    CWriteOffFormDlg::OnQueryFinished(code, tag);
    if (code != 0 || m_refused)
        return;
    // Several queries end in this method. A reply counts as the statement's own only when its tag
    // equals the table name.
    const bool statementReply = tag != nullptr && m_tableName == tag;
    // The proposals below are made once, from the statement's own first reply: a late
    // account-set or advance reply must never put back an amount or date the user changed.
    const bool firstLoad = statementReply && !m_statementLoaded;
    // Like firstLoad, this has to be read before the flags change below; afterwards a reread could
    // not be told from an ordinary reply, and the typed remark would be lost.
    const bool reread = statementReply && m_rereadPending;
    if (statementReply) {
        m_statementLoaded = true;
        m_rereadPending = false;
    }
    // For a line-by-line write-off the total handed over by the opener replaces the amount that
    // came with the statement.
    if (firstLoad && m_byDocument && FindItemIn(m_tableName, "nv_receivable") != nullptr)
        SetItemValue(m_tableName, "nv_receivable", m_initialAmount);
    if (m_editNew && statementReply) {
        SetItemValue(m_tableName, "s_remark", m_record.GetValue("remark"));
        // The statement's own remark is shown as s_remark, so remark belongs to the write-off. It
        // starts empty, and after a reread it gets back what the user had typed.
        SetItemValue(m_tableName, "remark", reread ? m_typedRemark : CString());
        if (firstLoad && !m_partyField.IsEmpty())
            SetItemValue(m_tableName, "target", m_record.GetValue(m_partyField));
    }
    // A closing date the statement already carries is kept; only an empty one gets a proposal.
    if (firstLoad && m_editNew && m_record.GetValue("closed_date").IsEmpty())
        SetItemValue(m_tableName, "closed_date", FormatDateOffset(0).c_str());
    // The record field is named after the form's fee type: a fee_type of "order_fee", for
    // instance, reads n_order_fee.
    if (firstLoad && m_editNew && m_tableName == "RZ_DRAYAGE_STATEMENT")
        SetItemValue(m_tableName, "nv_payable",
                     m_record.GetValue("n_" + GetItemValue(m_tableName, "fee_type")));
    // Closing and reopening act on the whole statement, never on a target.
    if (statementReply && (m_mode == kCmdClose || m_mode == kCmdUnclose))
        EnableItem(m_tableName, "target", FALSE);
    if (statementReply)
        UpdateButtons();
    if (firstLoad && m_saveOnceLoaded) {
        // Cleared before the call, so the waiting save goes out once. SaveForm does not put it off
        // again, because m_statementLoaded is set by now.
        m_saveOnceLoaded = false;
        SaveForm(0, m_saveOnceLoadedId);
    }
}

void CRZFinanceVerificationStatementDlg::SaveForm(int code, int id)
{
    // Repeated clicks end here while a request is on its way or after one has succeeded.
    if (m_refused || m_saveInFlight || m_saved)
        return;
    if (!m_statementLoaded) {
        // Before the statement's first reply the form knows no statement to send (a save then
        // went with an empty id): the save waits for it and goes then.
        m_saveOnceLoaded = true;
        m_saveOnceLoadedId = id;
        return;
    }
    if (m_rereadPending) {
        // The last outcome is still unknown: show the statement as it stands first.
        RereadStatement();
        return;
    }
    if (m_byDocument && m_documentGrid != nullptr) {
        SaveByDocument();
    } else {
        // The amount goes as we write it, or not at all.
        if (CControlItem* writeOff =
                m_writeOffItem.IsEmpty() ? nullptr : FindItemIn(m_tableName, m_writeOffItem)) {
            INT64 value = 0;
            CString written;
            const CString typed = writeOff->GetValue();
            // An empty amount is not judged here and goes on to the base class's save.
            if (!typed.IsEmpty()) {
                if (!CWriteOffChecks::NormaliseAmount(typed, CWriteOffChecks::FeeDecimals(), value,
                                                      written)) {
                    CString caption = writeOff->displayname;
                    caption.Remove(':');
                    ShowWarning("【" + caption + "】的内容不正确，请输入正确内容后再保存!");
                    return;
                }
                // The normalised text replaces the typed one, so the form shows what is sent.
                writeOff->SetValue(written);
            }
        }
        CWriteOffFormDlg::SaveForm(code, id);
    }
    // If m_saveInFlight is still false, nothing was sent, for instance after a warning or when no
    // line had an amount; the account set is then not remembered.
    if (m_saveInFlight && !m_accountSetKey.IsEmpty() && FindItemIn(m_tableName, "account_set_id") != nullptr)
        CWriteOffChecks::RememberAccountSet(m_accountSetKey, GetItemValue(m_tableName, "account_set_id"));
}

void CRZFinanceVerificationStatementDlg::SaveByDocument()
{
    const CString accountSet = GetItemValue(m_tableName, "account_set_id");
    const CString paymentType = GetItemValue(m_tableName, "payment_type");
    const CString warning = CWriteOffChecks::CheckAccountAndPayment(
        FindItemIn(m_tableName, "account_set_id") != nullptr, accountSet, paymentType);
    if (!warning.IsEmpty()) {
        ShowWarning(warning);
        return;
    }
    // These values are the same for each line and are repeated in every item; empty ones are left
    // out.
    const std::pair<const char*, CString> shared[] = {
        {"account_set_id", accountSet},
        {"receiver_name", GetItemValue(m_tableName, "receiver_name")},
        {"op_time", GetItemValue(m_tableName, "op_time")},
        {"remark", GetItemValue(m_tableName, "remark")},
        {"accounting_voucher", GetItemValue(m_tableName, "accounting_voucher")},
        {"payment_type", paymentType},
    };
    const int decimals = CWriteOffChecks::FeeDecimals();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const int count = m_documentGrid->GetItemCount();
    for (int pos = 0; pos < count; ++pos) {
        const int rowId = m_documentGrid->GetRowId(pos);
        const CRZTable* record = m_documentGrid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        INT64 amount = 0;
        CString written;
        // A cell that does not read as an amount is no write-off at all.
        if (!CWriteOffChecks::NormaliseAmount(m_documentGrid->GetItemTextByName(rowId, "c_amount"), decimals,
                                              amount, written) ||
            amount <= 0)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("bill_id", record->GetValue(m_documentIdField).str());
        for (const auto& [name, value] : shared) {
            if (!value.IsEmpty())
                item->AddChild(name, value.str());
        }
        // The line's type picks the fee: "increase" gives increase_fee, "decrease" gives
        // decrease_fee, and any other value, also an empty one, gives order_fee.
        const CString lineType = record->GetValue("ssi_type");
        item->AddChild("fee_type", lineType == "increase"   ? "increase_fee"
                                   : lineType == "decrease" ? "decrease_fee"
                                                            : "order_fee");
        item->AddChild("amount", written.str());
    }
    // Lines at zero or below were skipped above, so a grid without a positive amount posts
    // nothing.
    if (items->children.empty())
        return;
    PostSave(m_apiPaths[kPathInsert], m_tableName, &request, 0);
}

void CRZFinanceVerificationStatementDlg::OnSaveReply(CAPPParamItem* reply)
{
    // Kept for OnSaveFinished, which is not given the reply. A code of 0 alone does not count as
    // success there.
    m_lastSaveOk = ReplySucceeded(reply);
    CWriteOffFormDlg::OnSaveReply(reply);
}

void CRZFinanceVerificationStatementDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Cleared on either outcome. After a success m_saved keeps the form from posting again;
    // otherwise the reread takes over that role until the statement's reply is in.
    m_saveInFlight = false;
    if (code == 0 && m_lastSaveOk)
        m_saved = true;
    else
        RereadStatement();
    CWriteOffFormDlg::OnSaveFinished(code, tag, api);
}

void CRZFinanceVerificationStatementDlg::RereadStatement()
{
    // Without a positive id there is no statement to ask for, and no reread is marked as pending.
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    m_rereadPending = true;
    // Taken from the form before the reload, because OnQueryFinished puts it back over the reply.
    m_typedRemark = GetItemValue(m_tableName, "remark");
    ReloadRecord("verification");
    UpdateButtons();
}
