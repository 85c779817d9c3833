/*
 * Shows and edits one fuel card in four modes: new, registered again, viewed and modified.
 * MakeForOpener sets the mode and record before OnInitDialog runs, because BuildForm chooses its
 * fields and rows by them. A stored card is then queried by its id, and a card registered again
 * has its state, holder and registration values reset when the answer arrives. While the form is
 * being edited, the card type decides whether a master card can be picked, and the master card
 * supplies the company.
 */
#include "Tavo/fleet/fuel/COilCardInfoDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr const char* kInfoTable = "RZ_OIL_CARD";
constexpr int kInfoCaptionWidth = 100;
constexpr int kInfoRowHeight = 30;

// Turns session text from code page 936 into UTF-8 for use as a form value.
CString SessionText(const CString& gbk)
{
    return CString(platform::GbkToUtf8String(gbk.GetString()).c_str());
}

} // namespace

COilCardInfoDlg::COilCardInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "油卡信息", kInfoTable, "/api/queryOilCard", "/api/insertOilCard",
                           "/api/updateOilCard");
}

std::unique_ptr<CMyDialog> COilCardInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<COilCardInfoDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    // A mode outside these three opens the dialog as a new card.
    const bool known = args.mode == kRegisterAgain || args.mode == kViewCard || args.mode == kModifyCard;
    dialog->m_mode = known ? args.mode : kNewCard;
    return dialog;
}

BOOL COilCardInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Starts locked; ApplyCardType opens it for a daughter card.
    EnableRecordItem("master_number", FALSE);
    if (m_mode == kRegisterAgain) {
        m_record.SetValue("state", "hold");
        if (CControlItem* form = FindItem(kInfoTable))
            item_windows::SetValuesFromRecord(*form, &m_record);
        // When a query tagged with the form's name succeeds in this mode, OnQueryFinished puts the
        // fresh registration values over the loaded ones.
        ReloadRecord(CString());
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        // An existing card opens locked and is queried for one row. A new card without an id takes
        // neither branch and keeps its defaults.
        if (CControlItem* form = FindItem(kInfoTable))
            item_windows::Enable(*form, FALSE);
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kInfoTable, &params, 0, 1, kFlagQuiet);
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void COilCardInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // A stored card (5 and 6) shows its balance and recharge total and its state read-only; only
    // the view shows who holds it.
    const bool stored = m_mode == kViewCard || m_mode == kModifyCard;
    const bool view = m_mode == kViewCard;
    const int left = m_buttonMargin[0];
    // Two equal columns: with a width of 700 and a left margin of 20, the value width is (700 -
    // 50) / 2 - 100 = 225, and the second column starts at 20 + 100 + 225 = 345.
    const int valueWidth = (m_requestedWidth - (2 * left + 10)) / 2 - kInfoCaptionWidth;
    const int x1 = left + kInfoCaptionWidth + valueWidth;
    // A stored card has more rows, so its form starts 15 px higher.
    const int y0 = m_buttonMargin[1] + (stored ? 15 : 30);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_oil_card");

    auto* form = NewFormItem(kInfoTable, "table");
    AddItem(form);
    (void)AddHiddenField(*form, "id", m_record.GetValue("id"), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", m_record.GetValue("department_id"), HiddenOnReset::Cleared);
    // Makes one field in the left (0) or right column. The remark spans both: 2 * 225 + 100 = 550
    // in the example above, ending level with the right column. Returns null, with the item
    // deleted, when the form refuses it, so callers that go on to use the item test it first.
    const auto place = [&](const char* name, const char* kind, int column, int y, unsigned flags) {
        auto* item = new CControlItem;
        item->name = name;
        const int width =
            std::string_view(name) == "remark" ? 2 * valueWidth + kInfoCaptionWidth : valueWidth;
        (void)ApplyColumnDef(item, table, kind, column == 0 ? left : x1, y, kInfoCaptionWidth, width,
                             kInfoRowHeight, true);
        // Added after ApplyColumnDef, so the flags join those from the UI table.
        item->fmt |= flags;
        if (!form->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    if (CControlItem* number = place("number", "edit", 0, y0, 0))
        number->value_color = kPaletteRequiredCaption;
    if (CControlItem* type = place("oil_card_type", "combo", 1, y0, kFmtReadOnly | kFmtCoded))
        type->default_value = "single";
    if (CControlItem* master = place("master_number", "combo", 0, y0 + 30, kFmtReadOnly)) {
        // The card number is both key and shown text, so the value kept is the number itself.
        master->table_code_item_name = "number";
        master->table_descr_item_name = "number";
        GetOrAddTableContainer(*master);
    }
    (void)place("company", "combo", 1, y0 + 30, kFmtReadOnly | kFmtCoded);
    (void)place("origin", "edit", 0, y0 + 60, 0);
    (void)place("deposit", "edit", 1, y0 + 60, 0);
    (void)place("amount", "edit", 0, y0 + 90, 0);
    int rowR = y0 + 120;
    if (stored) {
        (void)place("balance", "edit", 1, y0 + 90, kFmtReadOnly);
        (void)place("recharge", "edit", 0, y0 + 120, kFmtReadOnly);
        // The recharge row pushes the password and state down by one row of 30 px.
        rowR = y0 + 150;
    }
    (void)place("password", "edit", 0, rowR, kFmtPassword);
    if (stored) {
        (void)place("state", "edit", 1, rowR, kFmtReadOnly | kFmtCoded);
    } else if (CControlItem* state = place("state", "combo", 1, rowR, kFmtReadOnly | kFmtCoded)) {
        state->default_value = "hold";
    }
    // The registration row falls at y0 + 166 for a new card, y0 + 196 for a modified one and y0 +
    // 256 in the view, whose two holder rows add 60.
    int rowB = rowR + 46;
    if (view) {
        (void)place("left_deposit", "edit", 0, rowB, 0);
        (void)place("vehicle_number", "edit", 1, rowB, 0);
        (void)place("user", "edit", 0, rowB + 30, 0);
        (void)place("user_phone", "edit", 1, rowB + 30, 0);
        rowB += 60;
    }
    if (CControlItem* date = place("bookin_date", "date", 0, rowB, 0))
        date->default_value = GetDateAfterDays(0).c_str();
    // Form values are the service's UTF-8; the session keeps its names in code page 936.
    const CString userName = theSession != nullptr ? theSession->employeeName : CString();
    const CString account = SessionText(theSession != nullptr ? theSession->userName : CString());
    if (CControlItem* op = place("bookin_op_name", "edit", 1, rowB, kFmtReadOnly))
        op->default_value = userName;
    // A registrar already in the record is kept; the current account fills in when there is none.
    const CString bookinOp = m_record.GetValue("bookin_op");
    (void)AddHiddenField(*form, "bookin_op", bookinOp.IsEmpty() ? account : bookinOp, HiddenOnReset::Cleared,
                         "string");
    (void)place("remark", "edit", 0, rowB + 30, 0);
    StyleFormItems(form);
    // Without the update right the dialog gets just an OK button, so the form offers no way into
    // editing.
    if (HasPermission("oil_card_update"))
        AddEditExitButtons(true, false);
    else
        AddOkButton(true, false);
}

void COilCardInfoDlg::OnQueryFinished(int code, const char* tag)
{
    // Called first, so the values set below come last. A failed query, the master card lookup with
    // its own tag, and the other modes stop at the test that follows.
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr || std::string_view(tag) != kInfoTable || m_mode != kRegisterAgain)
        return;
    SetItemValue(kInfoTable, "state", "hold");
    for (const char* holder : {"left_deposit", "vehicle_number", "user", "user_phone"})
        SetItemValue(kInfoTable, holder, CString());
    SetItemValue(kInfoTable, "bookin_date", GetDateAfterDays(0).c_str());
    if (theSession != nullptr) {
        SetItemValue(kInfoTable, "bookin_op_name", theSession->employeeName);
        SetItemValue(kInfoTable, "bookin_op", SessionText(theSession->userName));
    }
}

void COilCardInfoDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    // Editing can start on any card type, so the master combo is set to fit the type after the
    // base class has run.
    ApplyCardType();
}

void COilCardInfoDlg::ApplyCardType()
{
    CControlItem* master = FindItemIn(kInfoTable, "master_number");
    if (master == nullptr)
        return;
    const CControlItem* type = FindItemIn(kInfoTable, "oil_card_type");
    // A missing type field counts as not a daughter card.
    const bool daughter = type != nullptr && type->GetValue() == "daughter";
    // Goes back to the record's master card on each call, so a pick not yet in the record is
    // dropped when the type changes.
    SetItemValue(kInfoTable, "master_number", m_record.GetValue("master_number"));
    EnableRecordItem("master_number", daughter ? TRUE : FALSE);
    master->value_color = daughter ? kPaletteRequiredCaption : kPaletteText;
    // The candidates are fetched just for a daughter card: "single" leaves the combo locked in the
    // plain text colour and sends no query.
    if (daughter)
        QueryMasterCards();
    Invalidate();
}

// Asks for up to 50 master cards of the record's department. The tag is the combo's own name,
// which keeps the answer apart from the card's own query.
void COilCardInfoDlg::QueryMasterCards()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("oil_card_type", "master");
    params.AddChild("rz_query_type", "search");
    (void)SendQuery(m_apiPaths[kPathMainQuery], "master_number", &params, 0, 50, kFlagQuiet);
}

void COilCardInfoDlg::OnItemChanged(int code, int id)
{
    // Outside editing, changes do not touch the dependent fields, so a loaded card keeps its
    // stored company; the base class still hears of them.
    if (m_editNew || m_editModify) {
        const CControlItem* item = FindItemById(id);
        if (item != nullptr && item->name == "oil_card_type") {
            ApplyCardType();
        } else if (item != nullptr && item->name == "master_number") {
            const CRZTable* card = item_windows::GetSelectedRecord(*item);
            // The company follows the chosen master card and is emptied when no record is
            // selected.
            const CString company = card != nullptr ? card->GetValue("company") : CString();
            SetItemValue(kInfoTable, "company", company);
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}
