/*
 * Builds a form from a card record and one row of the operation table, then posts what was
 * entered. MakeForOpener stores the opener's mode in m_kind, BuildForm turns it into m_operation
 * and the items, and the queries sent after that fill them in. SaveForm reads back the items that
 * m_operation lists, so an item's name is its key in the form and in the posted data alike;
 * op_remark, posted as remark, is the exception. Query answers and failed saves end in
 * UpdateButtons, while a successful save closes the window.
 */
#include "Tavo/fleet/fuel/COilCardOpDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/fuel/OilCardOperations.h"
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/numbers/Decimal.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <span>
#include <string_view>
#include <utility>

namespace
{

constexpr const char* kCardTable = "RZ_OIL_CARD";
constexpr int kOpCaptionWidth = 100;
constexpr int kOpRowHeight = 30;

// The card's own fields, read-only in every operation.
const FormField kOpCardFields[] = {
    {.name = "number", .fmt = kFmtReadOnly},
    {.name = "oil_card_type", .fmt = kFmtReadOnly, .at = {0, 1}},
    {.name = "master_number", .fmt = kFmtReadOnly, .at = {1, 0}},
    {.name = "company", .fmt = kFmtReadOnly, .at = {1, 1}},
    {.name = "origin",
     .caption = "油卡来源:",
     .fmt = kFmtReadOnly,
     .at = {2, 0},
     .length = 64,
     .dbType = "string"},
    {.name = "deposit",
     .caption = "押金:",
     .fmt = kFmtReadOnly,
     .at = {2, 1},
     .length = 12,
     .dbType = "float"},
};
// Its money: what it was charged with and holds, or (taken back) only what it holds.
const FormField kOpCardAmounts[] = {
    {.name = "amount",
     .caption = "初始金额:",
     .fmt = kFmtReadOnly,
     .at = {3, 0},
     .length = 12,
     .dbType = "float"},
    {.name = "balance",
     .caption = "卡内余额:",
     .fmt = kFmtReadOnly,
     .at = {3, 1},
     .length = 12,
     .dbType = "float"},
};
// This balance takes the cell that amount has in kOpCardAmounts, so a form may hold just one of
// the two arrays.
const FormField kOpTakenBackAmounts[] = {
    {.name = "balance",
     .caption = "当前余额:",
     .fmt = kFmtReadOnly,
     .at = {3, 0},
     .length = 12,
     .dbType = "float"},
};
const FormField kOpCardState = {
    .name = "state", .caption = "状态:", .fmt = kFmtReadOnly, .at = {4, 0}, .length = 64, .dbType = "string"};
// The next holder, entered only when the card is handed out (the plate then picked).
const FormField kOpHolderFields[] = {
    {.name = "left_deposit", .caption = "下家押金:", .at = {4, 1}, .length = 12, .dbType = "float"},
    {.name = "vehicle_number", .caption = "车牌:", .at = {5, 0}, .length = 16, .dbType = "string"},
    {.name = "user", .caption = "领用人:", .at = {6, 0}, .length = 64, .dbType = "string"},
    {.name = "user_phone", .caption = "领用人电话:", .at = {6, 1}, .length = 64, .dbType = "string"},
};
// The operations list this field as remark; SaveForm translates the name in two places, and both
// must follow if op_remark is renamed.
const FormField kOpRemarkFields[] = {
    {.name = "op_remark", .caption = "备注:", .at = {8, 0}, .length = 255, .dbType = "string"},
    {.name = "op_name",
     .caption = "经手人:",
     .fmt = kFmtReadOnly,
     .at = {8, 1},
     .length = 32,
     .dbType = "string"},
};

// The fields shown by the constants of a type, and the type.
constexpr std::pair<std::string_view, const char*> kOpConstantTypes[] = {
    {"oil_card_type", "oil_card_type"}, {"company", "oil_company"}, {"state", "oil_card_state"}};

// The field defined by the card layout's column of its name at its cell, with the field's
// caption, value kind, length and marks over the column's and the constants of its type to pick
// from; null where the form refuses it.
CControlItem* PlaceOpField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                           const FormField& field, const FormGrid& grid)
{
    auto* item = new CControlItem;
    item->name = field.name;
    (void)dialog.ApplyColumnDef(item, table, field.kind, grid.CellLeft(field.at.column),
                                grid.RowTop(field.at.row), grid.captionWidth, grid.valueWidth, grid.rowHeight,
                                true);
    // These settings come after ApplyColumnDef so that they replace what the column gave; a null
    // caption or type, or a length of 0, leaves the column's value standing.
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (field.dbType != nullptr)
        item->db_type = field.dbType;
    if (field.length > 0)
        item->length = field.length;
    // The item's name and its constant type can differ: company picks from oil_company and state
    // from oil_card_state. A field not in the table gets no lookup.
    for (const auto& [name, constantType] : kOpConstantTypes)
        if (name == field.name)
            SetConstantLookup(item, constantType, kFmtCoded);
    // Marks are added rather than assigned, so those already in fmt from the column and the lookup
    // stay.
    item->fmt |= field.fmt;
    // The item belongs to this function until the form accepts it, so a refused one has to be
    // deleted here.
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace

COilCardOpDlg::COilCardOpDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "油卡信息";
    m_tableName = kCardTable;
    m_apiPaths[kPathMainQuery] = "/api/queryOilCard";
    // BuildForm also uses this margin as the left edge of the field grid.
    m_buttonMargin[0] = 20;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> COilCardOpDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<COilCardOpDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    // The kind has to be set before OnInitDialog runs, because BuildForm chooses the title, the
    // fields and the posting path by it.
    dialog->m_kind = args.mode;
    return dialog;
}

BOOL COilCardOpDlg::OnInitDialog()
{
    // The items must exist before SetTodayDate and the queries below, which address them by name.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetTodayDate();
    // A record without a positive id has nothing to load, and SaveForm refuses to post for it as
    // well.
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kCardTable, &params, 0, 1, kFlagQuiet);
    }
    // Plates are needed only where one can be picked. The query carries the combo's name as its
    // tag, not kCardTable, so its answer does not make OnQueryFinished set the date again.
    if (m_kind == kOilCardHandOut) {
        CAPPParamItem params;
        params.AddChild("rz_query_type", "driver");
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery("/api/queryVehicle", "vehicle_number", &params, 0, 50, kFlagQuiet);
    }
    UpdateButtons();
    return TRUE;
}

void COilCardOpDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // An unknown kind leaves m_operation null: the constructor's title stays, the date gets a
    // general caption and SaveForm posts nothing.
    m_operation = FindOilCardOperation(m_kind);
    if (m_operation != nullptr) {
        m_captionText = m_operation->title;
        m_editModify = m_operation->modifyMode ? 1 : 0;
    }
    const int margin = m_buttonMargin[0];
    // Two columns share the width less 50. A requested width of 850 gives (850 - 50) / 2 = 400 for
    // each column, of which 100 is caption and 300 is value.
    const int valueWidth = (m_requestedWidth - 50) / 2 - kOpCaptionWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_oil_card");

    auto* form = NewFormItem(kCardTable, "table");
    AddItem(form);
    (void)form->AddHiddenId("id", m_record.GetValue("id"));
    PlaceOperationFields(*form, table,
                         {.left = margin,
                          .top = m_buttonMargin[1] + 15,
                          .captionWidth = kOpCaptionWidth,
                          .valueWidth = valueWidth,
                          .rowHeight = kOpRowHeight});
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

void COilCardOpDlg::PlaceOperationFields(CControlItem& form, const UITableDef* table, const FormGrid& grid)
{
    const bool handOut = m_kind == kOilCardHandOut;
    const auto place = [&](const FormField& field) { return PlaceOpField(*this, form, table, field, grid); };
    for (const FormField& field : kOpCardFields)
        (void)place(field);
    // Taking a card back shows only the balance, and that same read-only item supplies the balance
    // the operation posts.
    const std::span<const FormField> amounts =
        m_kind == kOilCardTakeBack ? std::span<const FormField>(kOpTakenBackAmounts) : kOpCardAmounts;
    for (const FormField& field : amounts)
        (void)place(field);
    (void)place(kOpCardState);
    // Each field is copied because its marks and kind are changed below; the shared constant table
    // must stay the same for the next dialog.
    for (FormField field : kOpHolderFields) {
        const bool plate = std::string_view(field.name) == "vehicle_number";
        // Read-only holder fields are still read by SaveForm: a take-back posts user, a recharge
        // or a fuelling posts vehicle_number.
        if (!handOut)
            field.fmt |= kFmtReadOnly;
        else if (plate)
            field.kind = "combo";
        CControlItem* item = place(field);
        // Only the hand-out's plate is a combo over vehicle records, with the record's id as code
        // and its plate as text.
        if (item != nullptr && plate && handOut) {
            item->table_code_item_name = "id";
            item->table_descr_item_name = "vehicle_number";
            GetOrAddTableContainer(*item);
        }
    }
    // The amount of a recharge or a fuelling, then the operation's date.
    const bool amount = m_kind == kOilCardRecharge || m_kind == kOilCardFuel;
    // With an amount in row 7 the date moves to column 1; without one the date takes column 0.
    if (amount)
        (void)place({.name = "recharge_amount",
                     .caption = m_kind == kOilCardFuel ? "加油金额:" : "充值金额:",
                     .at = {7, 0},
                     .length = 12,
                     .dbType = "float"});
    (void)place({.name = "op_date",
                 .kind = "date",
                 .caption = m_operation != nullptr ? m_operation->dateCaption : "日期:",
                 .at = {7, amount ? 1 : 0},
                 .dbType = "date"});
    // The current employee is filled in for display; no operation lists op_name among its fields,
    // so it is not posted.
    for (const FormField& field : kOpRemarkFields)
        if (CControlItem* item = place(field);
            item != nullptr && item->name == "op_name" && theSession != nullptr)
            item->value = theSession->employeeName;
}

void COilCardOpDlg::SetTodayDate()
{
    const std::string today = GetDateAfterDays(0);
    SetItemValue(kCardTable, "op_date", today.c_str());
    // A date of the day is the operation's date already: 保存 is offered at once.
    if (CControlItem* date = FindItemIn(kCardTable, "op_date"))
        date->SetModified(TRUE);
}

void COilCardOpDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // The base class handles the card's answer first, and the date is set after it, so today's
    // date stands whatever the loaded record brought. Failed queries and answers with another tag
    // leave the date alone.
    if (code == 0 && tag != nullptr && std::string_view(tag) == kCardTable)
        SetTodayDate();
    UpdateButtons();
}

void COilCardOpDlg::OnItemChanged(int code, int id)
{
    // Outside modify mode the change is dropped altogether: no holder is filled in and the base
    // class is not told.
    if (!m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "vehicle_number")
        if (const CRZTable* vehicle = item_windows::GetSelectedRecord(*item)) {
            // Both values are copied out before the first SetItemValue, so the selected record is
            // no longer needed once the form starts to change.
            const CString driver = vehicle->GetValue("driver_name");
            const CString phone = vehicle->GetValue("driver_phone");
            SetItemValue(kCardTable, "user", driver);
            SetItemValue(kCardTable, "user_phone", phone);
        }
    CRZBaseDlg::OnItemChanged(code, id);
}

void COilCardOpDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(kCardTable);
    // Either count is enough to offer 保存; without a form only the pending changes are looked at.
    const bool pending = m_pendingChanges > 0 || (form != nullptr && form->modified_count > 0);
    EnableItemById(kCmdSave, pending ? TRUE : FALSE);
    EnableItemById(kCmdExit, TRUE);
}

void COilCardOpDlg::SaveForm(int /*code*/, int /*id*/)
{
    const CString cardId = m_record.GetValue("id");
    // Without a stored card or a known operation there is neither an id to post nor a path to post
    // to, so the call ends silently.
    if (!IsPositiveIntString(cardId.str()) || m_operation == nullptr)
        return;
    const auto value = [this](const char* name) {
        // A missing item reads as an empty string, which the amount check below refuses like an
        // empty entry.
        const CControlItem* item =
            FindItemIn(kCardTable, std::string_view(name) == "remark" ? "op_remark" : name);
        return item != nullptr ? item->GetValue() : CString();
    };
    if (m_kind == kOilCardRecharge || m_kind == kOilCardFuel) {
        // The text test must come first: Decimal then sees only digits with an optional sign and
        // one point. An empty entry fails the first test, "0" the second, and either way the
        // dialog stays open with its values.
        const CString amount = value("recharge_amount");
        // Only a plain number is an amount: "12abc" would reach the service as 12.
        if (!IsPlainAmount(amount) || Decimal(amount.GetString()) == Decimal(0)) {
            ShowWarning(m_kind == kOilCardFuel ? "【加油】金额不能为0，请重新输入后再保存！"
                                               : "【充值】金额不能为0，请重新输入后再保存！");
            return;
        }
    }
    CAPPParamItem params;
    // The service gets a list holding one object. Recharging card 17 with 200 posts one item with
    // id 17, recharge_amount 200, op_date, vehicle_number and remark.
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", cardId.str());
    for (std::size_t n = 0; n < m_operation->fieldCount; ++n) {
        const char* name = m_operation->fields[n];
        const CControlItem* field =
            FindItemIn(kCardTable, std::string_view(name) == "remark" ? "op_remark" : name);
        // A listed field that has no item on this form is left out rather than sent empty.
        if (field != nullptr)
            item->AddChild(name, value(name).str());
    }
    // The framework then tells the card list of an update of the card.
    m_apiPaths[kPathUpdate] = m_operation->path;
    // 保存 is switched off before posting so that a second click cannot post the operation twice. A
    // negative result means no answer will follow, so the button is restored here; otherwise
    // OnSaveFinished deals with it.
    EnableItemById(kCmdSave, FALSE);
    if (PostSave(m_operation->path, kCardTable, &params, 0) < 0)
        UpdateButtons();
}

void COilCardOpDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // The close is posted, not sent, so the window goes only after this handler has returned. A
    // failed save keeps the dialog and its entries for another try.
    if (code == 0)
        PostMessage(WM_CLOSE);
    else
        UpdateButtons();
}
