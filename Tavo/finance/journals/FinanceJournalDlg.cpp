/*
 * Edits, shows and prints one journal voucher. BuildForm lays out the fields for screen or paper
 * from m_record, in a design space of 2100 x 1300. On screen, change notices keep dependent fields
 * in step: the chosen account set gives its id, the accounting item decides whether the fuel card
 * shows, and counterparty and payment type decide which prepayments are listed and what debit_id
 * holds. Saves go through m_saveGuard. When one ends without a clear answer, m_outcomeUnknown
 * blocks the next until the record has been read again or a new voucher is started.
 */
#include "Tavo/finance/journals/FinanceJournalDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/accountingitems/AccountingItemPick.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string_view>

namespace
{

// These are design units, not pixels. A caption and value make up a column: 290 + 335 = 625, so
// the column at 120 ends at 745, where the middle one starts, and the right one ends at 1370 + 290
// + 320 = 1980, which is kVoucherRight. Change one number and the others must follow.
constexpr int kVoucherLeft = 120;
constexpr int kVoucherRight = 1980;
constexpr int kVoucherTop = 40;
constexpr int kVoucherCaption = 290;
// Three columns across the voucher: left, middle and right.
constexpr int kVoucherColumn[3] = {120, 745, 1370};
constexpr int kVoucherValue[3] = {335, 335, 320};

// Reads the local clock of this machine, not the service's time. The parts are zero-padded, so
// month 3 is written 03.
CString VoucherNow(bool withTime)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString text;
    if (withTime)
        text.Format("%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                    now.wSecond);
    else
        text.Format("%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    return text;
}

// Layout, defaults and 新建 all ask here, so the kind of the keep_date field and the text put into
// it agree. Without a session the day has no time.
bool KeepDateHasTime()
{
    return theSession != nullptr && theSession->keepDateHasTime;
}

// The user name stands in when the session has no employee name.
CString VoucherUserName()
{
    const CSession& session = SessionOrDefaults();
    return session.employeeName.IsEmpty() ? session.userName : session.employeeName;
}

// Builds the items of one voucher form; print or dialog decide what goes on it.
class VoucherFormBuilder
{
  public:
    // The builder keeps references to the dialog and the form and must not outlive them; BuildForm
    // uses it as a local. The table definition is looked up once and shared by the Field calls.
    VoucherFormBuilder(CMyDialog& dialog, CControlItem& form, bool print)
        : m_dialog(dialog), m_form(form), m_print(print),
          m_table(theTableContainer.FindUITable("ui_table_rz_journal"))
    {
    }

    // Rows count from 1. Row 4 starts at 40 + 3 * 120 = 400 on screen and at 340 in print.
    [[nodiscard]] int RowTop(int row) const { return kVoucherTop + (row - 1) * RowHeight(); }
    // Print has eleven rows and screen ten. At 120 the eleventh would end at 1360, below the
    // form's 1300; at 100 it ends at 1140.
    [[nodiscard]] int RowHeight() const { return m_print ? 100 : 120; }

    // Carries a value the user does not edit directly, such as debit_id, as an item of the form.
    // The change handlers later reach it by name through GetItemValue and SetItemValue.
    void Hidden(const char* name, const char* kind, const CString& value)
    {
        CControlItem* item = m_form.AddItem(name, "", "", kind, "", 0);
        item->fmt |= kFmtNotPrinted;
        item->value = value;
    }

    // A field of the UI table at (x, row), its caption captionWidth wide; colon: ":" appended
    // and the caption right-aligned, else centred.
    CControlItem* Field(const char* name, const char* kind, int x, int row, int captionWidth, int valueWidth,
                        bool colon, UINT fmt, int rows = 1)
    {
        auto* item = new CControlItem;
        item->name = name;
        (void)m_dialog.ApplyColumnDef(item, m_table, kind, x, RowTop(row), captionWidth, valueWidth,
                                      rows * RowHeight(), false);
        // Set after ApplyColumnDef, so the kind asked for by the caller wins over a type from the
        // column definition.
        item->type = kind;
        // A caption that already ends in a colon gets no second one, and an empty caption does not
        // turn into a lone colon.
        if (colon && !item->displayname.IsEmpty() && item->displayname.Right(1) != ":")
            item->displayname += ":";
        item->namealign = colon ? kAlignRight : 0x40000000;
        item->fmt |= fmt;
        // When the form refuses the child, the item still belongs to this method and is deleted
        // here. The null result is why callers test the pointer before they adjust a field.
        if (!m_form.AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    }
    // The column must be 0, 1 or 2, since it indexes both arrays unchecked.
    CControlItem* Column(const char* name, const char* kind, int column, int row, UINT fmt)
    {
        return Field(name, kind, kVoucherColumn[column], row, kVoucherCaption, kVoucherValue[column], false,
                     fmt);
    }

  private:
    CMyDialog& m_dialog;
    CControlItem& m_form;
    bool m_print;
    const UITableDef* m_table;
};

// The title and the rule under it.
void AddVoucherHeading(VoucherFormBuilder& b, CControlItem& form)
{
    auto* title = new CControlItem;
    // BuildForm centres this item by its name, and StartNewVoucher skips title and static_1 by
    // name when it clears the form. Rename either and those places must change too.
    title->name = "title";
    title->type = "text";
    title->displayname = "日记账凭证";
    title->value = platform::GbkToUtf8String("日记账凭证").c_str();
    // The heading takes rows 1 and 2, as RowTop(3) is where the third row begins.
    title->name_rc.SetRect(kVoucherLeft, b.RowTop(1), kVoucherRight, b.RowTop(3));
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->value_font_size = 18;
    title->value_font_weight = 600;
    form.AddChild(title);
    auto* rule = new CControlItem;
    rule->name = "static_1";
    rule->type = "static";
    rule->value = "0";
    rule->fmt |= kFmtFramed;
    // The rule is 10 units high and ends half a row above row 3. On screen row 3 starts at 280, so
    // it runs from 210 to 220.
    rule->name_rc.SetRect(750, b.RowTop(3) - b.RowHeight() / 2 - 10, 1350, b.RowTop(3) - b.RowHeight() / 2);
    rule->value_rc = rule->name_rc;
    form.AddChild(rule);
}

// The account set (on screen), the number and, on screen, the prepayments to draw from.
void AddVoucherParties(VoucherFormBuilder& b, CControlItem& form, bool print)
{
    if (!print) {
        if (CControlItem* sets =
                b.Field("account_set_name", "combo", kVoucherLeft, 1, 194, 420, true, 0x600)) {
            // The entry's code is the id of the set and its text the name. TakeAccountSetChoice
            // copies that code into the unprinted account_set_id item.
            sets->table_code_item_name = "account_set_id";
            sets->table_descr_item_name = "name";
            sets->value_color = kPaletteRequiredCaption;
            sets->text_color = kPaletteRequiredCaption;
        }
    }
    (void)b.Field("number", "edit", 1370, 1, kVoucherCaption, 320, true, 0);
    if (!print) {
        auto* rest = new CControlItem;
        rest->name = "rest_amount";
        rest->type = "combo";
        rest->db_type = "string";
        rest->displayname = "预付款:";
        rest->namealign = kAlignRight;
        // Code and text are both the remaining sum, which two prepayments can share. OnItemChanged
        // therefore identifies the picked one by the id of its row, not by this code.
        rest->table_code_item_name = "rest";
        rest->table_descr_item_name = "rest";
        rest->default_value = "rest|payment_descr";
        rest->fmt |= kFmtReadOnly | kFmtColumnList;
        rest->name_rc.SetRect(1370, b.RowTop(2), 1370 + kVoucherCaption, b.RowTop(3));
        rest->value_rc.SetRect(1370 + kVoucherCaption, b.RowTop(2), kVoucherRight, b.RowTop(3));
        rest->text_color = kPaletteFireBrickText;
        rest->SetFontSpec("微软雅黑", 12, 800, TRUE, FALSE);
        form.AddChild(rest);
    }
}

// The counterparty, its fuel card and the day kept.
void AddVoucherCounterparty(VoucherFormBuilder& b, bool keepDateHasTime)
{
    if (CControlItem* target = b.Field("target", "combo", kVoucherLeft, 3, 194, 336, true, 0)) {
        target->table_code_item_name = "name";
        target->table_descr_item_name = "name";
        target->namealign = kAlignLeft;
        target->text_color = kPaletteRed254Text;
    }
    if (CControlItem* card = b.Field("oil_card", "combo", 670, 3, 175, 200, true, 0)) {
        card->table_code_item_name = "number";
        card->table_descr_item_name = "number";
    }
    // The field with a time needs a wider value and starts further left. Both end at the right
    // margin: 1050 + 290 + 640 and 1309 + 290 + 381 are each 1980.
    if (keepDateHasTime)
        (void)b.Field("keep_date", "datetime", 1050, 3, kVoucherCaption, 640, true, 0);
    else
        (void)b.Field("keep_date", "date", 1309, 3, kVoucherCaption, 381, true, 0);
}

// The accounting item, amount, payment, abstract, bill and signers' rows; the item's field.
CControlItem* AddVoucherBody(VoucherFormBuilder& b, bool print)
{
    // This field is handed back because BuildForm takes room for the 选择 button out of its value.
    CControlItem* itemName = b.Column("accounting_item_name", "edit", 0, 4, 0x1200);
    (void)b.Column("accounting_dir", "edit", 1, 4, 0x1202);
    if (CControlItem* amount = b.Column("amount", "edit", 0, 5, 0x1000))
        amount->value_color = kPaletteRequiredCaption;
    (void)b.Column("payment_type", "combo", 1, 5, 0x1202);
    (void)b.Column("payment_date", "date", 2, 5, 0x1200);
    // The abstract fills rows 6 and 7, and its value is 1980 - 120 - 290 = 1570 wide, so the next
    // free row is 8.
    if (CControlItem* abstract = b.Field("abstract", "edit", kVoucherLeft, 6, kVoucherCaption,
                                         kVoucherRight - kVoucherLeft - kVoucherCaption, false, 0x1080, 2)) {
        abstract->alt_bk_color = kPaletteWhiteItemAltBack;
        abstract->length = 255;
        abstract->valuealign = kAlignMultiLine | kAlignLeft;
    }
    // In print row 8 goes to a second amount item, which moves the bill fields down to row 9.
    const int billRow = print ? 9 : 8;
    if (print) {
        // It bears the name amount again, so BuildForm's loop fills it from the same record value
        // as the field in row 5.
        if (CControlItem* capital = b.Column("amount", "capital_unit", 0, 8, 0x1000))
            capital->value_rc.right = kVoucherRight;
    }
    (void)b.Column("bill_type", "combo", 0, billRow, 0x120A);
    (void)b.Column("bill_number", "edit", 1, billRow, 0x1000);
    if (print) {
        if (CControlItem* remark = b.Column("remark", "edit", 0, 10, 0x1000)) {
            remark->value_rc.right = kVoucherRight;
            remark->valuealign |= kAlignMultiLine;
        }
        (void)b.Column("op_name", "edit", 0, 11, 0x200);
        (void)b.Column("verifier", "edit", 1, 11, 0x200);
        (void)b.Column("number_of_bill", "edit", 2, 11, 0x1000);
    } else {
        (void)b.Column("number_of_bill", "edit", 0, 9, 0x1000);
        // The value keeps its left edge at 745 + 290 = 1035 and is stretched across the right
        // column, which stays free in this row.
        if (CControlItem* remark = b.Column("remark", "edit", 1, 9, 0x1000))
            remark->value_rc.right = kVoucherRight;
        (void)b.Column("op_name", "edit", 0, 10, 0x200);
        (void)b.Column("verifier", "edit", 1, 10, 0x200);
    }
    return itemName;
}

} // namespace

CFinanceJournalDlg::CFinanceJournalDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "日记账凭证", kTable, "journal", "/api/queryRZJournal");
    m_apiPaths[kPathInsert] = "/api/insertRZJournal";
    m_apiPaths[kPathUpdate] = "/api/updateRZJournal";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZJournal";
    m_apiPaths[kPathVerify] = "/api/verifyRZJournal";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZJournal";
    m_buttonMargin[3] = 50;
    m_backgroundColor = kPaletteVoucherBack;
    // The items are placed in design units and scaled to the window. AddButtonRow exempts its
    // buttons from this.
    m_scaleToWindow = 1;
    m_designRect.SetRect(0, 0, 2100, 1300);
}

// Field values are taken from m_record, not from the items on screen, so the record must be filled
// before the call. For the screen the form is also added to the dialog; for print it is just
// returned.
CControlItem* CFinanceJournalDlg::BuildForm(bool print)
{
    auto* form = NewFormItem(kTable, "note");
    form->name_rc.SetRect(0, 0, 2100, 1300);
    form->value_rc = form->name_rc;
    form->bk_color = kPaletteVoucherBack;
    form->SetFontSpec("微软雅黑", 9, 400, TRUE, FALSE);
    VoucherFormBuilder b(*this, *form, print);

    AddDepartmentItem(form);
    b.Hidden("account_set_id", "id", m_record.GetValue("account_set_id"));
    b.Hidden("debit_id", "id", m_record.GetValue("debit_id"));

    AddVoucherHeading(b, *form);
    AddVoucherParties(b, *form, print);
    b.Hidden("id", "id", m_record.GetValue("id"));
    AddVoucherCounterparty(b, KeepDateHasTime());
    b.Hidden("accounting_item_code", "string", m_record.GetValue("accounting_item_code"));
    CControlItem* itemName = AddVoucherBody(b, print);
    // This pass must follow all the rows: an item added later would miss the background, the
    // alignment and its value from the record.
    for (CControlItem* child : form->GetChildren()) {
        const std::string_view name = child->name.str();
        if (name == "op_name" || name == "verifier")
            child->namealign = kAlignLeft;
        child->fmt |= kFmtTransparent;
        child->bk_color = kPaletteVoucherBack;
        if (name == "title")
            child->namealign = kAlignMiddle | kAlignCenter;
        // An item that already has a value keeps it, so the title text and the ids set through
        // Hidden are not overwritten.
        if (const CString value = m_record.GetValue(child->name); !value.IsEmpty() && child->value.IsEmpty())
            child->value = value;
    }
    // The name goes into the item alone; m_record stays as it is. Stored vouchers without an
    // operator get it as well.
    if (CControlItem* op = form->FindItemSz("op_name"); op != nullptr && op->value.IsEmpty())
        op->value = VoucherUserName();
    // Dates are filled in for a new voucher alone. A stored one without a date must not look as if
    // it were dated today.
    if (m_editNew) {
        if (CControlItem* keep = form->FindItemSz("keep_date"); keep != nullptr && keep->value.IsEmpty())
            keep->value = VoucherNow(KeepDateHasTime());
        if (CControlItem* paid = form->FindItemSz("payment_date"); paid != nullptr && paid->value.IsEmpty())
            paid->value = VoucherNow(false);
    }
    if (!print) {
        AddItem(form);
        if (itemName != nullptr) {
            // 选择 keeps its size and sits at the right end of the item's value as the voucher
            // scales: its place is in design units, its 60 x 24 in pixels.
            const int width = RequestedWidthOr(*this, 720);
            // Turns 62 pixels into design units. At a width of 720 this is 62 * 2100 / 720 = 180,
            // so with the value ending at 745 the button starts at 565. The max keeps a zero width
            // from being a divisor.
            const int pixelsToDesign = 62 * 2100 / std::max(1, width);
            CControlItem* select =
                AddButtonItem("small_button", "选择", kCmdChooseAccountingItem,
                              itemName->value_rc.right - pixelsToDesign, itemName->value_rc.top + 10, 60, 24);
            select->name = "select";
            select->value_rc.SetRect(0, 0, 60, 24);
            // Must come after the button is placed, because its position is taken from the old
            // right edge. The extra 6 units leave a gap: in the example the value now ends at 559.
            itemName->value_rc.right -= pixelsToDesign + 6;
        }
    }
    return form;
}

// Print type and orientation make no difference; the voucher has one printed layout.
CControlItem* CFinanceJournalDlg::BuildPrintLayout(const CString& /*printType*/, int /*landscape*/)
{
    return BuildForm(true);
}

void CFinanceJournalDlg::AddButtonRow()
{
    // The buttons keep their pixel places (fixed) while the voucher scales to the window.
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 720, 530);
    // Set again after UseRequestedSizeForLayout, so the voucher is scaled from 2100 x 1300
    // whatever that call left here.
    m_designRect.SetRect(0, 0, 2100, 1300);
    // Centres a button 30 high in the bottom strip of 50, with 10 above and below. For a height of
    // 530 and a caption of 30, y is 460.
    const int y = height - m_captionHeight - 50 + (50 - 30) / 2;
    const struct {
        const char* name;
        const char* caption;
        int id;
    } buttons[] = {{"new_button", "新建", kCmdNew},
                   {"alter_button", "修改", kCmdModify},
                   {"save_button", "保存", kCmdSave},
                   {"cancel_button", "取消", kCmdCancel},
                   {"print_button", "打印", kCmdPrintList}};
    // With a left margin of 10 the first button starts at 19. Each step of 81 is a width of 72 and
    // a gap of 9, so the fifth ends at 415, while 退出 is placed from the right edge, at 630 for a
    // width of 720.
    int x = (m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10) + 9;
    for (const auto& button : buttons) {
        CControlItem* item = AddButtonItem("big_button", button.caption, button.id, x, y, 72, 30);
        item->name = button.name;
        item->fmt |= kFmtUnscaled;
        x += 81;
    }
    CControlItem* exit = AddButtonItem("big_button", "退出", kCmdExit, width - 90, y, 72, 30);
    exit->name = "exit_button";
    exit->fmt |= kFmtUnscaled;
}

BOOL CFinanceJournalDlg::OnInitDialog()
{
    // A new voucher without a department is booked in the session's, as 新建 does.
    if (m_record.GetValue("department_id").IsEmpty())
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    // The remembered set has to be in m_record before BuildForm copies it into the account_set_id
    // item. The combo itself is selected later, when OnQueryFinished sees the list arrive.
    if (m_editNew) {
        if (m_record.GetValue("account_set_id").IsEmpty())
            m_record.SetValue("account_set_id", GetConfigValue(kRememberedSet));
    }
    (void)BuildForm(false);
    AddButtonRow();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // The card stays hidden until ShowOilCardFor finds an accounting item that needs one.
    if (CControlItem* card = FindItemIn(kTable, "oil_card"))
        item_windows::Show(*card, FALSE);
    if (CControlItem* rest = FindItemIn(kTable, "rest_amount"))
        GetOrAddTableContainer(*rest);
    // A stored voucher is read again from the service and stays locked unless it was opened for
    // changing.
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, m_editModify ? TRUE : FALSE);
        ReloadRecord(CString());
    }
    QueryEmployeesByPosition(CString(), "target", false);
    ResetItemStates();
    UpdateButtons();
    QueryAccountSetChoices();
    return TRUE;
}

void CFinanceJournalDlg::QueryAccountSetChoices()
{
    // Both queries carry the combo's name as their tag, so OnQueryFinished treats either answer
    // alike.
    if (theSession != nullptr && theSession->accountSetLimit)
        QueryUserAccountSets("account_set_name");
    else
        QueryAccountSets("account_set_name");
}

int CFinanceJournalDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        StartNewVoucher();
        return 1;
    case kCmdChooseAccountingItem:
        ChooseAccountingItem();
        return 1;
    case kCmdOk:
        EndDialog(IDOK);
        return 1;
    // 取消 closes the dialog just as 退出 does; it does not put the form back into viewing.
    case kCmdCloseForm:
    case kCmdCancel:
    case kCmdExit:
        EndDialog(IDCANCEL);
        return 1;
    case kCmdPrintList:
        PrintPreview("journal", CString());
        return 1;
    // kCmdSave and kCmdModify have no case above and are left to the base class.
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CFinanceJournalDlg::StartNewVoucher()
{
    // Clearing comes first, as it would wipe the defaults set below. It also removes the old id,
    // so the new voucher does not pass for the stored one.
    m_record.ClearValues();
    m_record.SetValue("account_set_id", GetConfigValue(kRememberedSet));
    const CString now = VoucherNow(true);
    m_record.SetValue("keep_date", KeepDateHasTime() ? now : VoucherNow(false));
    m_record.SetValue("payment_date", VoucherNow(false));
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    m_record.SetValue("op_name", VoucherUserName());
    CControlItem* form = FindItem(kTable);
    if (form != nullptr) {
        for (CControlItem* child : form->GetChildren()) {
            if (child->name == "title" || child->name == "static_1")
                continue;
            // Items without a default are emptied this way, the unprinted id and debit_id among
            // them.
            child->SetValue(m_record.GetValue(child->name));
        }
        item_windows::Enable(*form, TRUE);
        if (CControlItem* card = form->FindItemSz("oil_card"))
            item_windows::Show(*card, FALSE);
    }
    // The previous voucher's prepayments may still be listed. They are dropped here so that none
    // can be picked for the new one.
    DropAdvance();
    EnableItemById(kCmdChooseAccountingItem, TRUE);
    m_editNew = 1;
    m_editModify = 0;
    // The open question belonged to the earlier voucher. Left set, the flag would keep 保存 disabled
    // for this one.
    m_outcomeUnknown = false;
    ResetItemStates();
    // The remembered set is chosen again from the list the dialog holds.
    if (CMyComboBox* sets = item_windows::LiveComboOf(FindItemIn(kTable, "account_set_name")))
        (void)sets->SelectCode(GetConfigValue(kRememberedSet), TRUE);
    UpdateButtons();
}

void CFinanceJournalDlg::ChooseAccountingItem()
{
    PickedAccountingItem picked;
    // A cancelled pick leaves code, name and direction untouched.
    if (!PickAccountingItem(*this, GetItemValue(kTable, "department_id"), picked))
        return;
    // The code goes in before the name: the name's change notice leads to ShowOilCardFor, which
    // decides by the code.
    SetItemValue(kTable, "accounting_item_code", picked.code);
    SetItemValue(kTable, "accounting_item_name", picked.name);
    SetItemValue(kTable, "accounting_dir", picked.dir);
    if (IsEditing())
        ShowOilCardFor(true);
    UpdateButtons();
}

// With query false the card field is just shown or hidden, as after loading a record; with true
// the list of cards is fetched too if it is needed.
void CFinanceJournalDlg::ShowOilCardFor(bool query)
{
    CControlItem* card = FindItemIn(kTable, "oil_card");
    if (card == nullptr)
        return;
    const bool withCard = GetItemValue(kTable, "accounting_item_code") == kAccountingItemWithCard;
    // The pick and the name's change notice both get here: the cards are asked for once.
    if (withCard && query && !m_cardsListed)
        QueryOilCards("oil_card", "master", CString());
    // The first call with query for a card item sets the flag, and the second then sends nothing.
    // An item without a card resets it, so going back to a card item asks again.
    m_cardsListed = withCard && (query || m_cardsListed);
    item_windows::Show(*card, withCard ? TRUE : FALSE);
}

void CFinanceJournalDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // Changes made outside entering or modifying, such as a record being loaded, start no card
    // query and no warning.
    if (item != nullptr && IsEditing()) {
        if (item == FindItemIn(kTable, "accounting_item_name"))
            ShowOilCardFor(true);
        else if (item == FindItemIn(kTable, "amount"))
            CheckAdvanceAmount();
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CFinanceJournalDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    // The lookup must return this very item, so an item of the same name outside the voucher form
    // is not taken for one of its fields.
    if (item != nullptr && FindItemIn(kTable, item->name.str().c_str()) == item) {
        const std::string_view name = item->name.str();
        if (name == "account_set_name") {
            TakeAccountSetChoice();
        } else if (name == "target" || name == "payment_type") {
            // A different counterpart or a payment that is no advance draws on no advance.
            if (name == "target" || GetItemValue(kTable, "payment_type") != "advanced")
                DropAdvance();
            // Called after the drop, so a fresh answer meets an emptied list. It sends nothing
            // unless the payment is an advance and a counterparty is given.
            QueryAdvances();
        } else if (name == "rest_amount") {
            CMyComboBox* box = item_windows::LiveComboOf(item);
            const int index = box != nullptr ? box->GetCurSel() : -1;
            // A combo without a window, without a choice or without row data gives null here, and
            // debit_id then becomes 0, which stands for no prepayment drawn.
            const auto* picked = index >= 0 ? static_cast<const CRZTable*>(box->GetItemData(index)) : nullptr;
            const CString debit = picked != nullptr ? picked->GetValue("id") : CString();
            SetItemValue(kTable, "debit_id", debit.IsEmpty() ? CString("0") : debit);
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CFinanceJournalDlg::TakeAccountSetChoice()
{
    CMyComboBox* box = item_windows::LiveComboOf(FindItemIn(kTable, "account_set_name"));
    const int index = box != nullptr ? box->GetCurSel() : -1;
    const char* code = index >= 0 ? box->GetItemCode(index) : nullptr;
    // Without a choice the voucher's set id becomes 0, but the remembered set is kept for the next
    // new voucher.
    if (code == nullptr || *code == '\0') {
        SetItemValue(kTable, "account_set_id", "0");
        return;
    }
    const CString setId = code;
    SetItemValue(kTable, "account_set_id", setId);
    // Kept as a bound value of the local store; it only ever selects an entry of the list.
    (void)SetConfigValue(kRememberedSet, setId);
}

void CFinanceJournalDlg::DropAdvance()
{
    bool listed = false;
    if (CControlItem* rest = FindItemIn(kTable, "rest_amount")) {
        if (CMyComboBox* box = item_windows::LiveComboOf(rest)) {
            // Must be read before ResetContent, after which the count would be 0.
            listed = box->GetCount() > 0;
            box->ResetContent();
        }
        rest->value.Empty();
    }
    // A voucher that never listed or drew on an advance keeps its debit_id as it is.
    const CString debit = GetItemValue(kTable, "debit_id");
    // An empty or 0 debit_id with no list is not written, which avoids a needless change. A
    // debit_id of 57 becomes 0 even if its prepayments were not listed yet.
    if (listed || (!debit.IsEmpty() && debit != "0"))
        SetItemValue(kTable, "debit_id", "0");
}

void CFinanceJournalDlg::QueryAdvances()
{
    const CString target = GetItemValue(kTable, "target");
    if (target.IsEmpty() || GetItemValue(kTable, "payment_type") != "advanced")
        return;
    CAPPParamItem params;
    params.AddChild("target", target.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // The tag is the combo's name; OnQueryFinished recognises the answer by it and checks the
    // amount already entered against the choice.
    SendQuery("/api/queryRZJournalAdvanced", "rest_amount", &params, 0, 50, kFlagQuiet);
}

void CFinanceJournalDlg::CheckAdvanceAmount()
{
    if (GetItemValue(kTable, "payment_type") != "advanced")
        return;
    CMyComboBox* box = item_windows::LiveComboOf(FindItemIn(kTable, "rest_amount"));
    const int index = box != nullptr ? box->GetCurSel() : -1;
    const auto* picked = index >= 0 ? static_cast<const CRZTable*>(box->GetItemData(index)) : nullptr;
    if (picked == nullptr)
        return;
    // Both sums are compared as whole numbers with two decimals, free of rounding: 100.01 against
    // a rest of 100.00 is 10001 against 10000 and warns.
    const INT64 rest = ParseFixedPoint(picked->GetValue("rest").str(), 2);
    const INT64 amount = ParseFixedPoint(GetItemValue(kTable, "amount").str(), 2);
    // An amount equal to the rest passes. This is a warning alone; it neither alters the amount
    // nor stops a save.
    if (amount > rest)
        (void)ShowWarning("    【发生金额】不能大于【预付款】!");
}

void CFinanceJournalDlg::OnQueryFinished(int code, const char* tag)
{
    // The base handles the answer first, so the steps below look at the dialog after that work is
    // done.
    CRZBaseDlg::OnQueryFinished(code, tag);
    // A failed query changes nothing here. In particular m_outcomeUnknown stays set when the
    // voucher could not be read again.
    if (code != 0 || tag == nullptr)
        return;
    const std::string_view name = tag;
    // A stored voucher keeps its own set; selecting the remembered one would replace it.
    if (name == "account_set_name" && m_editNew) {
        if (CMyComboBox* box = item_windows::LiveComboOf(FindItemIn(kTable, "account_set_name")))
            (void)box->SelectCode(GetConfigValue(kRememberedSet), TRUE);
    } else if (name == kTable) {
        ShowOilCardFor(false);
        // The record has now been read, so it is known what the service holds and saving may be
        // allowed again.
        if (m_outcomeUnknown) {
            m_outcomeUnknown = false;
            ResetItemStates();
        }
        UpdateButtons();
    } else if (name == "rest_amount") {
        CheckAdvanceAmount();
    }
}

void CFinanceJournalDlg::UpdateButtons()
{
    const bool changed = m_pendingChanges > 0;
    const bool verified = m_record.GetValue("is_verified") == "1";
    bool save = changed;
    bool modify = false;
    bool cancel = false;
    bool fresh = true;
    // Verification outranks both edit modes: saving, changing and cancelling are off even with
    // changes pending, while 新建, 打印 and 退出 stay available.
    if (verified) {
        save = false;
    } else if (m_editNew) {
        fresh = false;
    } else if (m_editModify) {
        cancel = changed;
        fresh = false;
    } else {
        // In plain viewing 修改 is offered, and 取消 depends on pending changes.
        modify = true;
        cancel = changed;
    }
    // One save at a time, and none while the last one's outcome is unknown.
    if (m_saveGuard.InFlight() || m_outcomeUnknown)
        save = false;
    EnableItemById(kCmdSave, save ? TRUE : FALSE);
    EnableItemById(kCmdModify, modify ? TRUE : FALSE);
    EnableItemById(kCmdCancel, cancel ? TRUE : FALSE);
    EnableItemById(kCmdNew, fresh ? TRUE : FALSE);
    EnableItemById(kCmdPrintList, TRUE);
    EnableItemById(kCmdExit, TRUE);
    // 选择 follows the form: only a voucher being entered or changed takes a new item.
    EnableItemById(kCmdChooseAccountingItem, IsEditing() && !verified ? TRUE : FALSE);
}

int CFinanceJournalDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    // The real send is passed as a function, so the guard decides whether it runs. It captures the
    // parameters by reference and is valid just while this call lasts.
    return m_saveGuard.Send(*this, m_tableName, tag, m_outcomeUnknown,
                            [&] { return CRZBaseDlg::PostSave(api, tag, params, flags); });
}

void CFinanceJournalDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service's own refusal names its reason: nothing was booked.
    m_serviceRefused = IsServiceRefusal(reply);
    CRZBaseDlg::OnSaveReply(reply);
}

void CFinanceJournalDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Asked with the same table name as in PostSave and the reply's tag, to tell whether this was
    // the guarded save. It comes before UpdateButtons, which reads InFlight.
    const bool ours = m_saveGuard.Finish(m_tableName, tag);
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Code 0 is a success and a refusal is a known failure. What remains, such as a lost
    // connection, does not tell whether the voucher was booked, and sending it again could book it
    // twice.
    if (ours && code != 0 && !m_serviceRefused) {
        // The voucher may have been booked: a stored one is read again before anything more
        // goes; a new one can only be started afresh.
        m_outcomeUnknown = true;
        if (IsPositiveIntString(GetItemValue(kTable, "id").str()))
            ReloadRecord(CString());
    }
    // Runs for every outcome, since the end of a save changes whether 保存 may be pressed.
    UpdateButtons();
}
