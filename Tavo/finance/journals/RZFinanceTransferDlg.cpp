/*
 * Builds a modal form that moves money between two account sets and sends it as one insert
 * request. BuildForm lays out the rows through the Place functions, and OnInitDialog then asks for
 * the account sets of both combos. The paying side's fields have plain names and the receiving
 * side's carry the prefix "i_"; picks and combo changes use that prefix to reach the right side. A
 * save runs through PostSave, OnSaveReply and OnSaveFinished, which share m_saveGuard,
 * m_serviceRefused and m_sent, and UpdateButtons turns that state into the save button's.
 */
#include "Tavo/finance/journals/RZFinanceTransferDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/accountingitems/AccountingItemPick.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <string>
#include <string_view>

namespace
{

// Gives only the controls' height, 32 - 4 = 28. The row positions in the Place functions are
// literals, so a change here does not move the rows.
constexpr int kTransferRow = 32;
// What a field stands short of its row, so that rows keep apart.
constexpr int kTransferGap = 4;

// The form's top, and a side's caption and value widths, which every row of the form is measured by.
struct TransferMeasures {
    // Pixels from the dialog's top; the row offsets in the Place functions are added to it.
    int top;
    int captionWidth;
    int valueWidth;
};

// The cursor at the start of the form's row at rowY.
void StartRow(FormCursor& cursor, const TransferMeasures& measures, int rowY)
{
    // Both coordinates are set anew, because the previous row leaves x wherever its last item
    // ended. With top 10 and rowY 128 the row starts at y 138.
    cursor.x = cursor.left;
    cursor.y = measures.top + rowY;
}

// The bookkeeping date, then the amount with its payment type and date.
void PlaceTransferDates(FormCursor& cursor, const TransferMeasures& side)
{
    StartRow(cursor, side, 32);
    // Unlike the payment date below, this date can be edited; it merely starts as today. With a
    // value width of 273 the field is 182 - 19 = 163 wide.
    if (CControlItem* keep = cursor.Place({.name = "keep_date", .kind = "date", .fmt = kFmtFramed},
                                          side.captionWidth, 2 * side.valueWidth / 3 - side.valueWidth / 14))
        keep->value = GetTodayString().c_str();
    StartRow(cursor, side, 64);
    // The row's six widths add up to two captions and two values whatever the rounding, as each
    // V/3 taken off is given back. For caption 107 and value 273: 107 + 182, 91 + 107, 91 + 182,
    // together 760. Change one width and the right edge no longer meets that of the other rows.
    if (CControlItem* amount = cursor.Place({.name = "amount", .fmt = kFmtFramed}, side.captionWidth,
                                            side.valueWidth - side.valueWidth / 3))
        amount->value_color = kPaletteRequiredCaption;
    // The payment type is fixed to the code "transfer" and read-only, so the user cannot book the
    // transfer as another kind of payment.
    if (CControlItem* payment = cursor.Place(
            {.name = "payment_type", .kind = "combo", .fmt = kFmtFramed | kFmtReadOnly | kFmtCoded},
            side.valueWidth / 3, side.captionWidth))
        payment->value = "transfer";
    if (CControlItem* paid =
            cursor.Place({.name = "payment_date", .kind = "date", .fmt = kFmtFramed | kFmtReadOnly},
                         side.valueWidth / 3, side.valueWidth - side.valueWidth / 3))
        paid->value = GetTodayString().c_str();
}

// The paying and the receiving side: each its account set, its accounting item with 选择, and
// the item's direction.
void PlaceTransferSides(FormCursor& cursor, const TransferMeasures& measures)
{
    // Offsets are relative to the form's top. The prefix must stay in step with the names used in
    // BuildForm, ChooseSideItem and OnItemChanged, which find the fields by their text.
    const struct {
        int setY;
        int itemY;
        const char* prefix;
        const char* caption;
        int pickCommand;
    } sides[] = {{128, 160, "", "转出账套:", 1507}, {224, 256, "i_", "转入账套:", 1559}};
    for (const auto& side : sides) {
        const std::string prefix = side.prefix;
        const std::string setName = prefix + "account_set_name";
        const std::string itemName = prefix + "accounting_item_name";
        const std::string dirName = prefix + "accounting_dir";
        StartRow(cursor, measures, side.setY);
        // The item's name differs by side, but the column is the same, so one layout column
        // describes both sides' fields.
        if (CControlItem* set =
                cursor.Place({.name = setName.c_str(),
                              .kind = "combo",
                              .fmt = kFmtFramed | kFmtNotPrinted | kFmtReadOnly,
                              .column = "account_set_name"},
                             measures.captionWidth, measures.valueWidth - measures.valueWidth / 3)) {
            set->displayname = side.caption;
            // The chosen entry's code, not its shown name, is what OnItemChanged copies into the
            // side's hidden account set id.
            set->table_code_item_name = "account_set_id";
            set->table_descr_item_name = "name";
            set->value_color = kPaletteRequiredCaption;
        }
        // The code has no place on the form: ChooseSideItem fills it together with the visible
        // name and direction.
        cursor.form->AddItem((prefix + "accounting_item_code").c_str(), "", "", "string", "", 0)->fmt |=
            kFmtNotPrinted;
        StartRow(cursor, measures, side.itemY);
        if (CControlItem* item = cursor.Place({.name = itemName.c_str(),
                                               .fmt = kFmtFramed | kFmtReadOnly,
                                               .column = "accounting_item_name"},
                                              measures.captionWidth, measures.valueWidth)) {
            // The button lies inside the right end of the name's field: from right - 64 to right -
            // 4 is its width of 60, and from y + 4 to y + 28 its height of 24, ending level with
            // the 28 high field.
            CControlItem* select = MakeButtonItem("small_button", "选择", side.pickCommand, 0, 0, 60, 24);
            select->name = (prefix + "select").c_str();
            select->name_rc.SetRect(item->value_rc.right - 64, cursor.y + 4, item->value_rc.right - 4,
                                    cursor.y + 28);
            // The item owns the button only once AddChild accepts it; a refused one has no owner
            // and is deleted here.
            if (!item->AddChild(select))
                delete select;
        }
        (void)cursor.Place({.name = dirName.c_str(),
                            .fmt = kFmtFramed | kFmtReadOnly | kFmtCoded,
                            .column = "accounting_dir"},
                           measures.captionWidth, measures.valueWidth);
    }
}

// The abstract across the form, then who made and who verified the transfer.
void PlaceTransferNotes(FormCursor& cursor, const TransferMeasures& side)
{
    StartRow(cursor, side, 320);
    // The height of 92 covers three rows, from 320 to 412, so the next row at 432 stays clear of
    // it. Caption plus value again make two full sides.
    if (CControlItem* abstract = cursor.Place(
            {.name = "abstract", .fmt = kFmtFramed | kFmtTransparent, .height = 96 - kTransferGap},
            side.captionWidth, side.captionWidth + 2 * side.valueWidth)) {
        abstract->alt_bk_color = kPaletteWhiteItemAltBack;
        abstract->length = 255;
        abstract->namealign = kAlignTop | kAlignRight;
        abstract->valuealign = kAlignMultiLine | kAlignLeft;
    }
    StartRow(cursor, side, 432);
    // Half a caption plus 10 is enough for these short left-aligned captions: 107 / 2 + 10 = 63.
    // The user name stands in when the session has no employee name.
    if (CControlItem* op = cursor.Place({.name = "op_name", .fmt = kFmtReadOnly}, side.captionWidth / 2 + 10,
                                        side.valueWidth / 2)) {
        op->namealign = kAlignLeft;
        const CSession& session = SessionOrDefaults();
        op->value = session.employeeName.IsEmpty() ? session.userName : session.employeeName;
    }
    if (CControlItem* verifier = cursor.Place({.name = "verifier", .fmt = kFmtReadOnly},
                                              side.captionWidth / 2 + 10, side.valueWidth / 2))
        verifier->namealign = kAlignLeft;
}

} // namespace

// Only the insert path is set here, as MakeForOpener marks every transfer as new.
CRZFinanceTransferDlg::CRZFinanceTransferDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "内部转账";
    m_tableName = kTable;
    m_mainListName = "journal";
    m_apiPaths[kPathInsert] = "/api/transferRZJournal";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZFinanceTransferDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto transfer = MakeWithOpenArgs<CRZFinanceTransferDlg>(args);
    // Every transfer is a new one.
    transfer->m_editNew = 1;
    return transfer;
}

BOOL CRZFinanceTransferDlg::OnInitDialog()
{
    // A transfer without a department is booked in the session's, as a new voucher is.
    if (m_record.GetValue("department_id").IsEmpty())
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    // The form's items are added before the base's OnInitDialog, and the account sets are asked
    // for after it, when the combos they are meant for have been set up.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // Each combo is queried on its own, with its item name as the tag. A user with an account set
    // limit gets the user's own sets on both sides.
    for (const char* tag : {"account_set_name", "i_account_set_name"}) {
        if (theSession != nullptr && theSession->accountSetLimit)
            QueryUserAccountSets(tag);
        else
            QueryAccountSets(tag);
    }
    UpdateButtons();
    return TRUE;
}

void CRZFinanceTransferDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 800);
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    // For width 800 and margin 10, half is (800 - 20 - 20) / 2 = 380, the value 253 + 20 = 273 and
    // the caption 380 - 273 = 107. The caption takes the remainder, so a side is exactly half wide
    // despite the integer division.
    const int half = (width - 2 * margin - 20) / 2;
    const int sideValueWidth = 2 * half / 3 + 20;
    const int sideCaptionWidth = half - sideValueWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_journal");
    auto* form = NewFormItem(kTable, "table");
    AddDepartmentItem(form);
    // These ids have no visible field; OnItemChanged keeps them in step with the two combos.
    for (const char* hidden : {"account_set_id", "i_account_set_id"})
        form->AddItem(hidden, "", "", "id", "", 0)->fmt |= kFmtNotPrinted;

    FormCursor cursor{.dialog = this,
                      .form = form,
                      .layout = table,
                      .left = margin,
                      .rowHeight = kTransferRow - kTransferGap,
                      .captionAlign = kAlignRight};
    const TransferMeasures measures{top, sideCaptionWidth, sideValueWidth};
    PlaceTransferDates(cursor, measures);
    PlaceTransferSides(cursor, measures);
    PlaceTransferNotes(cursor, measures);
    AddItem(form);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

int CRZFinanceTransferDlg::OnCommandId(int code, int id)
{
    if (id == kCmdChooseAccountingItem || id == kCmdChooseOtherSide) {
        ChooseSideItem(id == kCmdChooseOtherSide);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

// The three fields of a side are written together, and only after the direction has been checked.
// A cancelled picker or an item of the wrong direction leaves the earlier choice as it was.
void CRZFinanceTransferDlg::ChooseSideItem(bool receiving)
{
    PickedAccountingItem picked;
    if (!PickAccountingItem(*this, GetItemValue(kTable, "department_id"), picked))
        return;
    if (picked.dir != (receiving ? "in" : "out")) {
        (void)ShowWarning("会计科目选择错误,记账方向有误!");
        return;
    }
    const std::string prefix = receiving ? "i_" : "";
    SetItemValue(kTable, (prefix + "accounting_item_code").c_str(), picked.code);
    SetItemValue(kTable, (prefix + "accounting_item_name").c_str(), picked.name);
    SetItemValue(kTable, (prefix + "accounting_dir").c_str(), picked.dir);
}

void CRZFinanceTransferDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    // Looking the name up in the form and comparing the pointers keeps out an item of the same
    // name that belongs elsewhere in the dialog.
    if (item != nullptr && FindItemIn(kTable, item->name.str().c_str()) == item) {
        const std::string_view name = item->name.str();
        if (name == "account_set_name" || name == "i_account_set_name") {
            CMyComboBox* box = item_windows::LiveComboOf(item);
            const int index = box != nullptr ? box->GetCurSel() : -1;
            const char* picked = index >= 0 ? box->GetItemCode(index) : nullptr;
            // No selection, or an entry with an empty code, writes "0", so that the id of an
            // earlier choice does not stay behind.
            SetItemValue(kTable, name == "account_set_name" ? "account_set_id" : "i_account_set_id",
                         picked != nullptr && *picked != '\0' ? CString(picked) : CString("0"));
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZFinanceTransferDlg::UpdateButtons()
{
    // The base goes first because it sets the buttons by its own rules; the lines below only ever
    // switch the save button off.
    CRZBaseDlg::UpdateButtons();
    // Money moves once: 保存 stays off while a transfer is out and after one went.
    if (m_saveGuard.InFlight() || m_sent)
        EnableItemById(kCmdSave, FALSE);
}

int CRZFinanceTransferDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    // The base's post is handed over as a callback, so it runs only if the guard calls it. The
    // callback captures the parameters by reference and must therefore be called before Send
    // returns.
    return m_saveGuard.Send(*this, m_tableName, tag, m_sent,
                            [&] { return CRZBaseDlg::PostSave(api, tag, params, flags); });
}

void CRZFinanceTransferDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service's own refusal names its reason: nothing was booked.
    m_serviceRefused = IsServiceRefusal(reply);
    CRZBaseDlg::OnSaveReply(reply);
}

void CRZFinanceTransferDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Tells whether this answer belongs to the guarded transfer; for any other save m_sent and
    // m_editNew stay untouched.
    const bool ours = m_saveGuard.Finish(m_tableName, tag);
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Booked, or of unknown outcome: the journal shows what the service did, and nothing more
    // goes from here. A refusal booked nothing and may be put right and sent again.
    if (ours && (code == 0 || !m_serviceRefused)) {
        m_sent = true;
        m_editNew = 0;
    }
    // The buttons are set again at the end, since m_sent may have changed after the base did its
    // part.
    UpdateButtons();
}
