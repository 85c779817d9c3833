/*
 * Runs the batch write-off from start-up to the handling of its answer. The fee kind is settled
 * first, because list names, notice, query conditions and the amount column read from each row are
 * all built from it. WriteOff turns the rows of the right list into one request and keeps their
 * ids in m_sentIds, which blocks a second request until the first has ended. The reply handlers
 * only note how the service answered; OnSaveFinished weighs those notes, decides whether the sent
 * rows leave the list, and clears the ids.
 */
#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// What the write-off form is told of each order table: the kind of document, its layout, the
// close right and the filter whose value books the write-off (a second one when it is empty).
struct FormPreset {
    const char* table;
    // Need not be unique: RZ_DRAYAGE_ORDER_RELATE_GOODS uses the kind and layout of
    // RZ_DRAYAGE_ORDER and differs only in its close right.
    const char* kind;
    const char* uiTable;
    const char* closeRight;
    // Used twice by WriteOff: as the item of the filter bar whose value is offered to the form,
    // and as the column read from each row when the form comes back without a target. Null does
    // neither.
    const char* target;
    // Consulted only for the filter bar, when the item above is empty; the per-row reading does
    // not use it.
    const char* fallbackTarget;
};

// One close right per table, under the names the menus use.
const FormPreset kFormPresets[] = {
    {"RZ_SHIPPING_ORDER", "shipping_order", "ui_table_rz_shipping_order", "rz_shipping_order_close",
     "consignor_name", nullptr},
    {"RZ_TRANSPORT_ORDER", "transport_order", "ui_table_rz_transport_order", "rz_transport_order_close",
     "driver_name", nullptr},
    {"RZ_TRANSFER_ORDER", "transfer_order", "ui_table_rz_transfer_order", "rz_transfer_order_close",
     "carrier_name", nullptr},
    {"RZ_DRAYAGE_ORDER", "drayage_order", "ui_table_rz_drayage_order", "rz_drayage_order_close",
     "driver_name", nullptr},
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "drayage_order", "ui_table_rz_drayage_order", "v1_drayage_close",
     "driver_name", nullptr},
    {"RZ_DISTRIBUTION_FEE", "distribution", "ui_table_rz_distribution_fee", "rz_distribution_close",
     "dest_station_name", "dispatch_station_name"},
    {"DISPATCH", "dispatch", "ui_table_fleet_dispatch", "dispatch_close", "consignor_name", "driver_name"},
    {"WMS_ORDER", "wms_order", "ui_table_wms_order", "wms_order_close", nullptr, nullptr},
    {"RZ_T_ORDER", "t_order", "ui_table_rz_t_order", "t_order_close", nullptr, nullptr},
    {"DISPATCH_EXPENSE", "dispatch_expense", "ui_table_dispatch_expense", "fleet_expense_close", "claimant",
     nullptr},
};

// Null is an ordinary answer: WriteOff then tells the form the fee type alone and has no row
// column to take a target from.
const FormPreset* PresetOf(const CString& table)
{
    for (const FormPreset& preset : kFormPresets) {
        if (table == preset.table)
            return &preset;
    }
    return nullptr;
}

// The notice's word for the documents of the table.
const char* DocumentWord(const CString& table)
{
    if (table == "RZ_SHIPPING_ORDER")
        return "托运单";
    if (table == "RZ_TRANSPORT_ORDER")
        return "运输单";
    if (table == "RZ_DRAYAGE_ORDER")
        return "提、送货单";
    if (table == "RZ_T_ORDER")
        return "订单";
    if (table == "RZ_TRANSPORT_EXPENSE")
        return "出车报销费用";
    // For the remaining tables the notice simply lacks the word and still reads as a sentence:
    // "挑选到右边列表进行【...】核销".
    return "";
}

// Both lists are made with this one set, so they look and filter alike.
constexpr UINT kSourceListFlags =
    kFmtSequenceName | kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns;
// Becomes the bottom margin that BuildLayout takes off the height. With a requested height of 600
// and a caption of 30, the lists end at 600 - 20 - 30 = 550.
constexpr int kBottomBand = 20;

} // namespace

CRZFinanceBatchVefificationDlg::CRZFinanceBatchVefificationDlg(CWnd* pParentWnd)
    : CSelectOrderDlg(kEmptyTemplate, pParentWnd), m_feeList(WriteOffFeeList())
{
    // The base of the title: ApplyFeeKind appends to this text or replaces it, so it has to be set
    // before that runs.
    m_captionText = "费用核销";
    m_fillColor = kPaletteGrey224Fill;
    m_buttonMargin[3] = kBottomBand;
    m_pagingMode = 0;
}

CRZFinanceBatchVefificationDlg::~CRZFinanceBatchVefificationDlg() = default;

// Valid only after ApplyFeeKind has set m_listCode; a name built earlier would differ and FindItem
// would miss the list. The parts are joined without a separator: table RZ_T_ORDER with code
// OIL_CARD ends in "RZ_T_ORDEROIL_CARD".
CString CRZFinanceBatchVefificationDlg::SourceListName() const
{
    return "FINANCE_VERIFICATION_SOURCE_LIST_" + m_tableName + m_listCode;
}

// Serves also as the tag of the save request, by which OnSaveFinished recognises the answer to its
// own write-off.
CString CRZFinanceBatchVefificationDlg::TargetListName() const
{
    return "FINANCE_VERIFICATION_DEST_LIST_" + m_tableName + m_listCode;
}

// A custom fee is taken as handed over and the fee code is ignored; otherwise SelectFeeKind
// supplies the rest. Meant to run once, since the title may be appended to m_captionText and a
// second run would append it again. The second way can fill m_feeField but leaves m_feeCaption
// alone, so IsCustomFee gives the same answer afterwards.
void CRZFinanceBatchVefificationDlg::ApplyFeeKind()
{
    if (IsCustomFee()) {
        // Converted on a copy: m_feeCaption has to stay UTF-8, because WriteOff sends it as the
        // fee name.
        CString caption = m_feeCaption;
        Utf8ToGbk(caption);
        m_captionText = "--" + caption + "核销";
        m_displayCaption = caption;
        // Upper-casing the field gives each custom fee its own pair of list names, for example
        // oil_card becomes OIL_CARD.
        m_listCode = m_feeField;
        m_listCode.MakeUpper();
        return;
    }
    const FeeKindSelection selection = SelectFeeKind(m_feeCode, m_tableName, m_dcMode != 0);
    if (!selection.title.IsEmpty())
        m_captionText = selection.wholeTitle ? selection.title : m_captionText + selection.title;
    // A field handed over without a caption stays; the code tells the rest.
    if (m_feeField.IsEmpty())
        m_feeField = selection.field;
    m_displayCaption = selection.caption;
    m_listCode = selection.listCode;
    // An empty query type does not overwrite one that is already set.
    if (!selection.queryType.IsEmpty())
        m_queryType = selection.queryType;
}

// The order matters: BuildLayout needs the list code for the list names and the display caption
// for the notice, and both come from ApplyFeeKind.
BOOL CRZFinanceBatchVefificationDlg::OnInitDialog()
{
    ApplyFeeKind();
    BuildLayout();
    CSelectOrderDlg::OnInitDialog();
    // The choices go in first and the item's present value is shown after them; a bar without a
    // department item skips both.
    if (CControlItem* department = FindItemIn(m_queryContainerName, "department_id")) {
        FillDepartmentCombo(department);
        department->ShowValue(CString(department->value));
    }
    UpdateButtons();
    RecalcLayout();
    return TRUE;
}

// Restricts the query to documents closed neither as a whole nor for this fee. For oil_card it
// adds is_closed = 0, fee_type = oil_card and is_oil_card_closed = 0. The names use m_feeField, so
// the bar must be built after ApplyFeeKind.
void CRZFinanceBatchVefificationDlg::AddHiddenFeeConditions(CControlItem* bar)
{
    if (!bar)
        return;
    (void)bar->AddItem("is_closed", "", "0", "bool", "", 0);
    (void)bar->AddItem("fee_type", "", m_feeField, "string", "", 0);
    (void)bar->AddItem("is_" + m_feeField + "_closed", "", "0", "bool", "", 0);
}

// Places everything from the requested size. Each item is looked up before it is made, so a
// further call adds only what is absent and does not move what exists.
void CRZFinanceBatchVefificationDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int bottom = m_requestedHeight - m_buttonMargin[3] - m_captionHeight;
    const int labelWidth = std::max(FitLabelWidth(80), 80);

    if (!FindItem("notice")) {
        CString text = "挑选";
        text += DocumentWord(m_tableName);
        text += "到右边列表进行【" + m_displayCaption + "】核销";
        CControlItem* notice = AddTextItem(margin, 4, 8 * labelWidth, 36, "notice", text);
        notice->text_color = kPaletteRedText;
    }
    if (!FindItem(m_queryContainerName))
        BuildFilterBar(labelWidth, 120, margin, 40, 36);

    // Two equal halves with a gap of 10. With width 1000 and margin 10 each list is 485 wide: the
    // left runs from 10 to 495, the right from 505 to 990.
    const int listWidth = (width - 2 * margin - 10) / 2;
    if (!FindItemById(kCmdView))
        (void)AddButtonItem("small_button", "查看", kCmdView, margin + 40, 82, 70, 24);
    // The two add buttons sit over the right end of the left list, the two remove buttons over the
    // start of the right one. With margin 10 and list width 485 they start at 370, 432, 530 and
    // 592.
    const struct {
        int id;
        const char* name;
        int x;
    } moves[] = {{kCmdAdd, "add", margin + listWidth - 125},
                 {kCmdAddAll, "add_all", margin + listWidth - 63},
                 {kCmdRemove, "remove", margin + listWidth + 35},
                 {kCmdRemoveAll, "remove_all", margin + listWidth + 97}};
    for (const auto& move : moves) {
        if (FindItemById(move.id))
            continue;
        // The caption is empty, so the name assigned next is what tells these buttons apart
        // besides their ids.
        CControlItem* button = AddButtonItem("button", "", move.id, move.x, 82, 50, 24);
        button->name = move.name;
    }
    if (!FindItemById(kCmdBatchWriteOff))
        (void)AddButtonItem("small_button", "核销", kCmdBatchWriteOff, margin + listWidth + 197, 82, 70, 24);

    const CString source = SourceListName();
    const CString target = TargetListName();
    if (!FindItem(source)) {
        CControlItem* list =
            MakePickerList(source, "", m_listUITable, m_tableName, kSourceListFlags, m_itemFrameColor);
        list->value_rc.SetRect(margin, 108, margin + listWidth, bottom);
        m_mainListName = source;
        AddItem(list);
        CreateItem(list);
        GetOrAddTableContainer(*list);
    }
    if (!FindItem(target)) {
        CControlItem* list =
            MakePickerList(source, "", m_listUITable, m_tableName, kSourceListFlags, m_itemFrameColor);
        list->value_rc.SetRect(width / 2 + 5, 108, width / 2 + 5 + listWidth, bottom);
        AddItem(list);
        // Made under the source list's name, so that both lists take the same column layout.
        CreateItem(list);
        // The rename has to follow CreateItem. From here on FindItem(target) finds this list,
        // which also keeps a second pass from making another.
        list->name = target;
        m_selectedListName = target;
        AddLayoutButtons(list, true);
    }
}

// Adds up to two keys to a query: the query words joined by "|", and the departments. A key
// without a value is left out rather than sent empty.
void CRZFinanceBatchVefificationDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    std::string words = m_queryType.str();
    if (m_tableName == "RZ_DRAYAGE_ORDER") {
        const CControlItem* source = FindItem(SourceListName());
        bool partyColumns = false;
        for (const char* column :
             {"consignor_name", "consignor_contact", "consignor_phone", "consignor_address", "consignee_name",
              "consignee_contact", "consignee_phone", "consignee_address", "goods_name", "s_number"})
            partyColumns = partyColumns || (source && source->FindItemSz(column));
        // Asked for as soon as the left list shows at least one of these columns. A query type "a"
        // becomes "a|s_number", and an empty one becomes "s_number".
        if (partyColumns)
            words += words.empty() ? "s_number" : "|s_number";
    }
    if (!words.empty())
        params->SetChildValue("rz_query_type", words);
    // One department key: the bar's choice, else every department or the dialog's own.
    if (!params->GetChildValue("department_id").empty())
        return;
    // Departments 3, 7 and 12 are sent as "3|7|12". If the session has no department list, no key
    // is sent; the dialog's own department is not used instead.
    if (m_allDepartments) {
        std::string ids;
        if (const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList()) {
            for (const auto& department : departments->children)
                ids += (ids.empty() ? "" : "|") + department->GetChildValue("id");
        }
        if (!ids.empty())
            params->SetChildValue("department_id", ids);
    } else if (const CString own = m_record.GetValue("department_id"); IsPositiveIntString(own.str())) {
        params->SetChildValue("department_id", own.str());
    }
}

// Dates changed in the BALANCE group are copied into the query bar, so that the next query covers
// the same period. The base class is called last and therefore finds the bar already updated.
void CRZFinanceBatchVefificationDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item && item->window && item->parent && item->parent->name == "BALANCE") {
        if (item->name == "start_date")
            SetItemValue(m_queryContainerName, "start_time", item->value);
        else if (item->name == "stop_date")
            SetItemValue(m_queryContainerName, "stop_time", item->value);
    }
    CSelectOrderDlg::OnItemModified(code, id);
}

int CRZFinanceBatchVefificationDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdBatchWriteOff:
        WriteOff();
        return 1;
    case kCmdCloseForm:
    case kCmdCancel:
        // The qualified call goes straight to CDialog and passes by what CSelectOrderDlg might do
        // on cancel; the OK case below does likewise.
        CDialog::OnCancel();
        return 1;
    case kCmdOk:
        CDialog::OnOK();
        return 1;
    case kCmdView:
        if (const CRZTable* row = GetCurrentRecord(FindItem(SourceListName()))) {
            // Rows that refer to a shipping order open that one, others open by their own id: id
            // 15 with shipping_order_id 9 shows 9.
            const CString waybill = row->GetValue("shipping_order_id");
            ShowShippingOrderInfo(waybill.IsEmpty() ? row->GetValue("id") : waybill);
        }
        return 1;
    default:
        return CSelectOrderDlg::OnCommandId(code, id);
    }
}

// Asks for the booking details once, applies them to every eligible row of the right list and
// posts one request. Each early return comes before m_sentIds is set, so a cancelled form, a
// refused account or a list without eligible rows leaves the dialog ready for another try.
void CRZFinanceBatchVefificationDlg::WriteOff()
{
    // A write-off still on its way: its documents are not offered a second time.
    if (!m_sentIds.empty())
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 500, 400);
    args.SetField("fee_type", m_feeField);
    const FormPreset* preset = PresetOf(m_tableName);
    if (preset) {
        args.SetField("order_kind", preset->kind);
        args.SetField("ui_table", preset->uiTable);
        args.SetField("close_right", preset->closeRight);
        if (preset->target) {
            // For DISPATCH an empty consignor_name lets driver_name step in. The result is handed
            // to the form even when both are empty.
            CString target = GetItemValue(m_queryContainerName, preset->target);
            if (target.IsEmpty() && preset->fallbackTarget)
                target = GetItemValue(m_queryContainerName, preset->fallbackTarget);
            args.SetField("target", target);
        }
    }
    // The form's values, like the documents' and the bar's, are the items' own (UTF-8) and travel
    // as they are.
    CRZTable form;
    if (OpenDialogModal("CRZFinanceVerificationBaseInfoDlg", args, &form) != IDOK)
        return;
    const CString accountSet = form.GetValue("account_set_id");
    // Checked before any row is gathered, so a refusal shows its reason and sends nothing.
    const CString refusal = CWriteOffChecks::CheckAccountAndPayment(
        CWriteOffChecks::IsJournalOn(), accountSet, form.GetValue("payment_type"));
    if (!refusal.IsEmpty()) {
        ShowWarning(refusal);
        return;
    }
    CControlItem* targetList = FindItem(TargetListName());
    CMyListCtrl* grid = targetList ? GridOfList(targetList) : nullptr;
    if (!grid)
        return;
    const std::string fee = m_feeField.str();
    const std::string targetField = preset && preset->target ? preset->target : "";
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    std::vector<std::string> ids;
    // Runs over all rows by position, not only the selected ones. Positions are turned into row
    // ids first, because the records are looked up by row id.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* row = grid->GetItemData(grid->GetRowId(pos));
        if (!row)
            continue;
        // The outstanding amount is in the "n_" column of the fee, for oil_card in n_oil_card. The
        // parse below serves only as a test; the text itself is what gets sent.
        const CString outstanding = row->GetValue(("n_" + fee).c_str());
        // Only amounts that parse and are above zero are written off.
        INT64 amount = 0;
        const CString id = row->GetValue("id");
        // A row failing here is skipped without a message. It is not entered in ids either, so it
        // stays in the right list after the others have gone.
        if (!ParseFixedPointChecked(outstanding.str().c_str(), 2, amount) || amount <= 0 ||
            !IsPositiveIntString(id.str()))
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("bill_id", id.str());
        item->AddChild("fee_type", fee);
        if (!m_feeCaption.IsEmpty())
            item->AddChild("fee_name", m_feeCaption.str());
        item->AddChild("payment_type", form.GetValue("payment_type").str());
        item->AddChild("account_set_id", accountSet.str());
        item->AddChild("receiver_name", form.GetValue("receiver_name").str());
        item->AddChild("accounting_voucher", form.GetValue("accounting_voucher").str());
        // Read afresh from the form for each row, so that one row's card number does not run on
        // into the next. Remark "May" with card 123 becomes "May, 123"; without a remark the card
        // number stands alone.
        CString remark = form.GetValue("remark");
        if (fee == "oil_card") {
            const CString card = row->GetValue("oil_card_number");
            if (!card.IsEmpty())
                remark = remark.IsEmpty() ? card : remark + ", " + card;
        }
        item->AddChild("remark", remark.str());
        item->AddChild("op_time", form.GetValue("op_time").str());
        item->AddChild("amount", outstanding.str());
        // A target given in the form applies to every row; only an empty one lets each row supply
        // its own.
        CString target = form.GetValue("target");
        if (target.IsEmpty() && !targetField.empty())
            target = row->GetValue(targetField.c_str());
        item->AddChild("target", target.str());
        if (m_tableName == "RZ_DISTRIBUTION_FEE")
            item->AddChild("department_id", row->GetValue("department_id").str());
        // Closing the fee and closing the whole document are independent choices, each with its
        // own remark, and one item can carry both.
        if (form.GetValue("is_fee_closed") == "1") {
            item->AddChild(fee + "_closed_remark", form.GetValue("fee_closed_remark").str());
            item->AddChild("is_" + fee + "_closed", "1");
        }
        if (form.GetValue("is_closed") == "1") {
            item->AddChild("closed_remark", form.GetValue("closed_remark").str());
            item->AddChild("is_closed", "1");
        }
        // Reached only by rows that got an item, so ids lists exactly the documents in the
        // request.
        ids.push_back(id.str());
    }
    if (ids.empty())
        return;
    // Set before the post, since OnSaveFinished ignores an answer while this list is empty.
    m_sentIds = ids;
    m_replyTaken = false;
    PostSave(m_apiPaths[kPathInsert], TargetListName(), &params, 0);
}

// Goes by the ids sent instead of emptying the list, so skipped rows and rows moved over while the
// request was under way remain.
void CRZFinanceBatchVefificationDlg::RemoveSentRows()
{
    CControlItem* targetList = FindItem(TargetListName());
    CMyListCtrl* grid = targetList ? GridOfList(targetList) : nullptr;
    if (!grid)
        return;
    for (const std::string& id : m_sentIds) {
        // Row id 0 means not found, as when the row was taken out of the list in the meantime;
        // such an id is passed over.
        const int rowId = FindRowByValue(grid, id.c_str());
        CRZTable* record = rowId ? grid->GetItemData(rowId) : nullptr;
        if (!record)
            continue;
        // The grid row goes before its record.
        grid->DeleteItem(rowId);
        m_selectedRecords.RemoveTable(record);
    }
}

void CRZFinanceBatchVefificationDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    // Only a note: OnSaveFinished also wants code 0 before it counts the request as taken. Set
    // ahead of the base call so that it holds whatever that call sets off.
    m_replyTaken = true;
    CSelectOrderDlg::OnSaveItemsReply(reply);
}

void CRZFinanceBatchVefificationDlg::OnSaveReply(CAPPParamItem* reply)
{
    // Only the service's own answer, with its reason, says that nothing was booked; a code made
    // up on our side (time-out, cut connection, a reply too large or unreadable) says nothing.
    const std::string code = GetParamValue(reply, "code");
    // All conditions must hold. Code "12" with a msg is a refusal; "-1", a text that atoi reads as
    // 0, or a code without msg leaves the outcome unknown.
    m_replyRefused = !code.empty() && !ReplySucceeded(reply) && std::atoi(code.c_str()) > 0 &&
                     reply != nullptr && reply->FindChild("msg") != nullptr;
    CSelectOrderDlg::OnSaveReply(reply);
}

void CRZFinanceBatchVefificationDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CSelectOrderDlg::OnSaveFinished(code, tag, api);
    // Answers to other saves, or with no write-off under way, end here after the base class has
    // had them.
    if (m_sentIds.empty() || !tag || TargetListName() != tag)
        return;
    // Taken outweighs refused, so at most one of the two is true; both false means the outcome is
    // unknown.
    const bool taken = m_replyTaken && code == 0;
    const bool refused = m_replyRefused && !taken;
    // Cleared here so that the next request does not inherit this answer.
    m_replyTaken = false;
    m_replyRefused = false;
    // The service's own refusal booked nothing: the rows stay for another try. Any other
    // outcome may have booked them: they leave the right list, and the left list is read again
    // so that only what is still outstanding is offered.
    if (!refused) {
        RemoveSentRows();
        if (!taken)
            QueryList(0, 1, 0, nullptr, nullptr);
    }
    // Emptied only now because RemoveSentRows reads the ids. This is also what lets WriteOff run
    // again, and it happens on refusal too.
    m_sentIds.clear();
    UpdateButtons();
}
