// The form of the statement write-off: paths and titles by statement table and mode, then the
// items of the close, reopen or fee write-off form in their fixed order.

#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/StatementWriteOffTables.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr UINT kEditable = 0x1000;
constexpr int kStatementFormRowHeight = 32;
constexpr int kLeft = 20;

// One caption/value pair of a form row.
struct Slot {
    int x;
    int y;
    int captionWidth;
    // An absolute x, not a width: with x 20, captionWidth 73 and valueRight 240 the value spans 93
    // to 240.
    int valueRight;
};

CControlItem* AddField(CControlItem* form, const char* name, const char* caption, const char* dbType,
                       const char* kind, int length, const Slot& slot, UINT fmt)
{
    CControlItem* item = form->AddItem(name, caption, nullptr, dbType, kind, length);
    if (item == nullptr)
        return nullptr;
    // The item is 4 shorter than its row, which keeps neighbouring rows apart: at y 42 it ends at
    // 70, and the next row starts at 74.
    item->name_rc.SetRect(slot.x, slot.y, slot.x + slot.captionWidth, slot.y + kStatementFormRowHeight - 4);
    item->value_rc.SetRect(slot.x + slot.captionWidth, slot.y, slot.valueRight,
                           slot.y + kStatementFormRowHeight - 4);
    // Added to the flags AddItem has set, not put in their place.
    item->fmt |= fmt;
    return item;
}

// A value without a control: it travels with the form and is never drawn.
CControlItem* AddHidden(CControlItem* form, const char* name, const char* dbType, const CString& value)
{
    CControlItem* item = form->AddItem(name, nullptr, nullptr, dbType, nullptr, 0);
    if (item != nullptr) {
        item->value = value;
        item->default_value = value;
    }
    return item;
}

} // namespace

// Decides first whether the table can take the mode, and only then sets paths and adds items. A
// refused form gets no items at all, just a caption and empty paths.
void CRZFinanceVerificationStatementDlg::BuildForm()
{
    const StatementWriteOffTable* row = FindStatementWriteOffTable(m_tableName);
    m_refused = !IsStatementModeSupported(row, m_mode, m_byDocument != 0);
    const StatementFee fee = StatementFeeOfMode(m_mode, m_tableName);
    const bool closing = m_mode == kCmdClose;
    const bool reopening = m_mode == kCmdUnclose;
    StatementAmountRow amounts;
    // Only a fee write-off has an amount row. Closing and reopening leave amounts empty and are
    // not refused for it.
    if (row != nullptr && !closing && !reopening) {
        amounts = StatementAmountRowOf(*row, m_mode, fee);
        // A distribution statement without a fee of the mode would post nameless values.
        if (amounts.writeOffName.IsEmpty())
            m_refused = true;
    }
    if (m_refused) {
        // Nothing may go to another table's paths.
        m_apiPaths[kPathMainQuery].Empty();
        m_apiPaths[kPathInsert].Empty();
        m_apiPaths[kPathUpdate].Empty();
        m_captionText = kStatementNotSupportedText;
        return;
    }

    // The row is dereferenced from here on, which relies on the refusal above having caught a
    // table without one.
    UseStatementPaths(*row, fee.name);
    const CString label = row->label;

    // At a width of 500, half is 220, caption 73, right 240 and end 460, so there are two equal
    // columns from x 20 with 40 left over at the right edge.
    const int width = RequestedWidthOr(*this, 500);
    const int half = (width - 60) / 2;
    const int caption = half / 3;
    const int right = kLeft + half;
    const int end = kLeft + 2 * half;

    CString notice;
    if (closing)
        notice = "对账单【整单】结清";
    else if (reopening)
        notice = "对账单【取消】结清";
    else
        notice = label + fee.name + (m_byDocument ? "按单费用核销" : "核销");
    CControlItem* title = AddTextItem(10, 10, caption * 7, kStatementFormRowHeight, "notice", notice);
    title->value_color = kPaletteRequiredCaption;
    title->name_font_size = 12;

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);

    AddHidden(form, "is_closed", "bool", "0");
    AddHidden(form, "debit_id", "id", "");
    // Three rows of 32 from y 42 end at 138, the y at which BuildFeeRows starts on its own. A
    // change to this start or to the number of rows has to be made there too.
    int y = AddStatementParties(*row, form, 42, caption, half);

    // A distribution statement gets a department item on each of the three forms; for a fee
    // write-off BuildFeeRows adds it.
    const bool distribution = row->group == StatementGroup::Distribution;
    if (closing) {
        AddField(form, "closed_remark", "结清备注:", "string", "edit", 255, {kLeft, y, caption, end},
                 kEditable);
        y += kStatementFormRowHeight;
        CControlItem* date =
            AddField(form, "closed_date", "结清日期:", "datetime", "date", 0, {kLeft, y, caption, right}, 0);
        // The form's own proposal. When the statement arrives without a closing date,
        // OnQueryFinished sets the item again.
        date->default_value = FormatDateTimeOffset(0).c_str();
        date->value = date->default_value;
        if (distribution)
            AddDepartmentItem(form);
    } else if (reopening) {
        if (distribution)
            AddDepartmentItem(form);
    } else {
        BuildFeeRows(*row, form, kLeft, half, caption, kStatementFormRowHeight);
    }
    AddSaveExitButtons(false);
    // Comes last, when all items of the form have been added.
    StyleFormItems(form);
}

void CRZFinanceVerificationStatementDlg::UseStatementPaths(const StatementWriteOffTable& row,
                                                           const CString& feeName)
{
    const bool closing = m_mode == kCmdClose;
    const bool reopening = m_mode == kCmdUnclose;
    // The field of a statement line whose value SaveByDocument sends as bill_id.
    m_documentIdField = row.documentIdField;
    m_apiPaths[kPathMainQuery] = row.queryPath;
    m_apiPaths[kPathInsert] = m_byDocument ? row.byDocumentPath : row.writeOffPath;
    // In a line-by-line write-off only the customer bill table gets an update path here; for other
    // tables this step leaves it as it was. Going through std::string compares the text of the
    // name, not a pointer.
    if (!m_byDocument || std::string(row.table) == "RZ_CUSTOMER_BILL")
        m_apiPaths[kPathUpdate] = row.writeOffPath;
    // Has to follow the general assignment above, because closing and reopening replace the update
    // path with their own.
    if (closing)
        m_apiPaths[kPathUpdate] = row.closePath;
    else if (reopening)
        m_apiPaths[kPathUpdate] = row.unclosePath;

    const CString label = row.label;
    if (closing)
        m_captionText = label + "整单结清";
    else if (reopening)
        m_captionText = label + "取消结清";
    else
        m_captionText = label + feeName + "核销";
}

int CRZFinanceVerificationStatementDlg::AddStatementParties(const StatementWriteOffTable& row,
                                                            CControlItem* form, int y, int caption, int half)
{
    const bool closing = m_mode == kCmdClose;
    const bool reopening = m_mode == kCmdUnclose;
    const int right = kLeft + half;
    const int end = kLeft + 2 * half;
    CControlItem* target =
        AddField(form, "target", "记账对象:", "string", "edit", 0, {kLeft, y, caption, right}, 0);
    target->value_color = kPaletteMarkedCaption;
    // Advances belong to a fee write-off only; when closing or reopening, the right half of this
    // row stays empty.
    if (!closing && !reopening) {
        CControlItem* advances =
            AddField(form, "rest_amount", "预付款:", "string", "combo", 0, {right, y, caption, end}, 0x40200);
        // The combo shows the field rest of an advance and uses its id as the code. The container
        // for its rows is made sure of below.
        advances->table_descr_item_name = "rest";
        advances->table_code_item_name = "id";
        advances->value_color = kPaletteEmphasisCaption;
        advances->name_font_size = 12;
        advances->name_font_weight = 800;
        GetOrAddTableContainer(*advances);
    }
    y += kStatementFormRowHeight;
    // The customer bill has its number and day under other field names, so the two item names
    // depend on the table.
    const bool bill = m_tableName == "RZ_CUSTOMER_BILL";
    AddField(form, bill ? "order_number" : "number", "单号:", "string", "edit", 0, {kLeft, y, caption, right},
             kFmtReadOnly);
    AddField(form, bill ? "end_date" : "statement_date", "账单日:", "string", "edit", 0,
             {right, y, caption, end}, kFmtReadOnly);
    y += kStatementFormRowHeight;
    const StatementPartyItem party = StatementPartyOf(row);
    // OnQueryFinished uses this name to copy the party from the loaded record into target.
    m_partyField = party.name;
    AddField(form, party.name, party.caption, "string", "edit", 64, {kLeft, y, caption, right}, kFmtReadOnly);
    const std::string table = row.table;
    // For these three tables the right half of the party row shows the vehicle; for the others it
    // shows the statement's remark, under the name s_remark because remark is the write-off's own
    // item.
    const bool vehicle = table == "RZ_TRANSPORT_ORDER_STATEMENT" || table == "RZ_DRAYAGE_ORDER_STATEMENT" ||
                         table == "RZ_DRAYAGE_STATEMENT";
    AddField(form, vehicle ? "vehicle_number" : "s_remark", vehicle ? "车牌:" : "备注:", "string", "edit",
             255, {right, y, caption, end}, kFmtReadOnly);
    AddHidden(form, "id", "id", "");
    AddHidden(form, "statement_state", "string", "");
    y += kStatementFormRowHeight;
    return y;
}

void CRZFinanceVerificationStatementDlg::BuildFeeRows(const StatementWriteOffTable& row, CControlItem* form,
                                                      int x, int half, int caption, int rowHeight)
{
    const StatementAmountRow amounts =
        StatementAmountRowOf(row, m_mode, StatementFeeOfMode(m_mode, m_tableName));
    const bool distribution = row.group == StatementGroup::Distribution;
    const int right = x + half;
    const int end = x + 2 * half;
    // Directly below the three rows of AddStatementParties, which run from 42 to 138.
    int y = 138;
    // Without a fee type no fee_type item is made. A distribution statement adds its own below,
    // after the amounts, and puts the value into the record as well.
    if (!distribution && !amounts.feeType.IsEmpty())
        AddHidden(form, "fee_type", "string", amounts.feeType);
    AddField(form, amounts.amountName, amounts.amountCaption, "money", "edit", 0, {x, y, caption, right},
             kFmtReadOnly);
    AddField(form, amounts.writtenOffName, amounts.writtenOffCaption, "money", "edit", 0,
             {right, y, caption, end}, kFmtReadOnly);
    if (distribution) {
        AddHidden(form, "fee_type", "string", amounts.feeType);
        m_record.SetValue("fee_type", amounts.feeType);
        AddDepartmentItem(form);
    }
    // Through these three names the tip, the comparison with the open part and SaveForm find their
    // items. On a closing or reopening form they are not set here, and those checks are skipped
    // when they are empty.
    m_amountItem = amounts.amountName;
    m_writtenOffItem = amounts.writtenOffName;
    m_writeOffItem = amounts.writeOffName;

    y = 180;
    CControlItem* writeOff = AddField(form, amounts.writeOffName, amounts.writeOffCaption, "money", "edit",
                                      12, {x, y, caption, right}, m_byDocument ? 0x1200 : kEditable);
    // Empty unless the opener filled it, as it does for a line-by-line write-off with the total of
    // the c_amount column.
    writeOff->default_value = m_initialAmount;
    writeOff->value = m_initialAmount;
    CControlItem* payment =
        AddField(form, "payment_type", "支付方式:", "string", "combo", 0, {right, y, caption, end}, 0x1202);
    SetConstantLookup(payment, "payment_type", 0);
    payment->value_color = kPaletteRequiredCaption;

    y += rowHeight;
    AddField(form, "accounting_voucher", "会计凭证:", "string", "edit", 64, {x, y, caption, right},
             kEditable);
    CControlItem* receiver =
        AddField(form, "receiver_name", "经手人:", "string", "edit", 16, {right, y, caption, end}, kEditable);
    // The current user is proposed as the handler, and the field stays editable.
    receiver->default_value = CWriteOffChecks::UserDisplayName();
    receiver->value = receiver->default_value;

    y += rowHeight;
    CControlItem* date =
        AddField(form, "op_time", "核销日期:", "datetime", "date", 0, {x, y, caption, right}, 0);
    date->default_value = FormatDateTimeOffset(0).c_str();
    date->value = date->default_value;
    // Whether this item exists is how the rest of the dialog knows that an account set is wanted:
    // OnInitDialog, SaveForm and SaveByDocument look for it instead of asking about the journal
    // again.
    if (CWriteOffChecks::IsJournalOn()) {
        CControlItem* accountSet =
            AddField(form, "account_set_id", "选择帐套:", "id", "combo", 0, {right, y, caption, end}, 0x120a);
        CWriteOffChecks::UseAccountSetLookup(*accountSet);
        // The key comes from the table name. SaveForm stores the choice under the same key once a
        // request is on its way, and the next form reads it back here.
        m_accountSetKey = CWriteOffChecks::AccountSetKey(m_tableName);
        const CString remembered = CWriteOffChecks::RememberedAccountSet(m_accountSetKey);
        accountSet->default_value = remembered;
        accountSet->value = remembered;
        m_record.SetValue("account_set_id", remembered);
    }

    y += rowHeight;
    // Runs across both columns, from x 20 to 460 at a width of 500. It is the item that a reread
    // fills again with the typed text.
    AddField(form, "remark", "核销备注:", "string", "edit", 255, {x, y, caption, end}, kEditable);
}
