// The cash hand-over sheet: its form and button bar, start-up, the receiver, the commands and
// their enabling, the print layout and the row colours. Rows, totals and saving are in
// RZHandoverDlgRows.cpp.

#include "Tavo/finance/cash/RZHandoverDlg.h"
#include "Tavo/finance/cash/HandoverClose.h"
#include "Tavo/framework/items/ListItem.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/cash/HandoverButtons.h"
#include "Tavo/finance/handover/HandoverPrintLayout.h"
#include "Tavo/finance/handover/HandoverRowColours.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{

// Pixel sizes of one form cell. A cell without its own valueWidth takes 70 + 120 = 190, so the six
// cells of the first row take 1140 and end at 1150 with a left margin of 10, inside the default
// width of 1200. A seventh cell in that row would run past the edge.
constexpr int kFieldCaption = 70;
constexpr int kFieldValue = 120;
constexpr int kFieldHeight = 32;
// Shared by the bottom margin, the lower edge of the grid and the button positions, so the three
// move together when it changes.
constexpr int kBarHeight = 50;
// The filter row, ticks in the sequence cells.
constexpr UINT kGridFlags = kFmtFramed | kFmtListCheckBoxes;
// kLayout describes the form's fields, kGridLayout the columns of the grid and of the printed
// list.
constexpr const char* kLayout = "ui_handover";
constexpr const char* kGridLayout = "ui_cash_s_order";

// Two rows of fields, left to right, each cell a caption and a value of the usual widths.
const FormField kSheetFields[] = {
    {.name = "ho_number", .fmt = kFmtReadOnly},
    {.name = "making_date", .kind = "date"},
    {.name = "submit_date", .fmt = kFmtReadOnly},
    {.name = "op_name", .fmt = kFmtReadOnly},
    // Picked from the accounts that may receive the money.
    {.name = "recipient_name", .kind = "combo", .fmt = kFmtReadOnly},
    // Shown through the constants.
    {.name = "handover_status", .fmt = kFmtReadOnly | kFmtCoded},
    {.name = "amount", .fmt = kFmtReadOnly, .at = {.row = 1}},
    {.name = "remark", .at = {.row = 1}, .valueWidth = 310},
};

// Offered when the user lays the grid out, in this order.
constexpr const char* kOfferedColumns[] = {
    "accept_date",     "ho_number",       "dest_station",        "consignor_name", "goods_name",
    "settlement_type", "prepay",          "prepay_payment_type", "prepay_cash",    "prepay_weixin",
    "prepay_alipay",   "prepay_oil_card", "prepay_card",         "rebate",         "is_rebate_paid",
    "op_name",         "remark"};

// Matched by exact name in BuildPrintLayout; a grid column not named here is left out of the
// print. The order here has no effect, the printed columns keep the grid's order.
constexpr std::string_view kPrintedColumns[] = {
    "receipt_date", "cash_number",  "number",  "consignor_name", "fee_code",
    "amount",       "payment_type", "account", "op_name",        "remark"};

struct BarButton {
    int id;
    const char* caption;
};

// Every 90 px from the left margin + 18; 结账 8 px after the seventh slot.
const BarButton kBarButtons[] = {
    {kCmdAdd, "添加"},
    {kCmdDelete, "删除"},
    {kCmdModify, "修改"},
    {kCmdSave, "保存"},
    {kCmdInvalidateForm, "作废"},
    {kCmdHandOver, "交账"},
    {kCmdCancelHandOver, "取消交账"},
};

constexpr HandoverPrintCell kPrintHeader[] = {
    {"ho_number", "单　　号:", "string", 0x10000000},
    {"submit_date", "提交日期:", "string", 0x20000000},
    {"amount", "合计金额:", "float", 0x40000000},
};

const HandoverPrintSheet kPrintSheet = {CRZHandoverDlg::kTable,
                                        "交接单",
                                        kPrintHeader,
                                        {"op_name", "提交人:", "string", 0x10000000},
                                        {"recipient", "接收人:", "string", 0x10000000},
                                        CRZHandoverDlg::kList,
                                        "RZ_CASH",
                                        kGridLayout};

// UTF-8, as item values are.
CString SessionDisplayName()
{
    const CSession& session = SessionOrDefaults();
    if (!session.employeeName.IsEmpty())
        return session.employeeName;
    // Without an employee name the login name stands in. It is converted from GBK, while the
    // employee name above is returned as it is.
    return CString(platform::GbkToUtf8String(session.userName.str()).c_str());
}

// Gives the form a value that has no caption or position, such as the receiver's account behind
// the shown name.
void AddHiddenField(CControlItem& form, const char* name, const char* kind)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = kind;
    field->db_type = kind;
    field->fmt |= kFmtNotPrinted;
    // The form owns the field once AddChild accepts it; a refused field still belongs to this
    // function and is freed here.
    if (!form.AddChild(field))
        delete field;
}

} // namespace

CRZHandoverDlg::CRZHandoverDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // The delete path removes detail rows from a sheet. The sheet itself is never deleted from
    // here, only invalidated through its own path.
    SetUpListDialog(*this, "收款交接单", kTable, kList, "/api/queryHandOver", "/api/deleteHandOverDetail");
    m_stateField = "handover_status";
    m_apiPaths[kPathInsert] = "/api/insertHandOver";
    m_apiPaths[kPathUpdate] = "/api/updateHandOver";
    m_apiPaths[kPathInvalidate] = "/api/invalidHandOver";
    m_buttonMargin[3] = kBarHeight;
    m_pagingMode = 0;
    // TakeInRows compares each reply with this size and with the load limit below. A full page of
    // 40 rows at offset 3960 reaches 4000 and marks the sheet as capped; a last page of 39 does
    // not.
    m_pageSize = 40;
    m_autoLoadLimit = kRowCap;
    m_deleteInvalidOnly = false;
}

CRZHandoverDlg::~CRZHandoverDlg() = default;

BOOL CRZHandoverDlg::OnInitDialog()
{
    // Set on the record as well as on the form item, because AllowedActions reads the state from
    // the record.
    if (m_editNew) {
        m_record.SetValue("handover_status", "draft");
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    }
    // The form and the buttons are put together before the base start-up runs; the grid control is
    // asked for only after it.
    BuildForm();
    BuildButtonBar();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // Rows are ticked and removed, never edited in place.
    if (CMyListCtrl* grid = GridControl())
        grid->SetEditable(false);
    // A new sheet lists the user's waiting receipts at once. A saved sheet first reads its own
    // record, and OnQueryFinished asks for the detail rows when that read has ended, so no row
    // query is needed here.
    if (m_editNew) {
        OnQuery(0, 0);
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ResetItemStates();
        ReloadRecord(CString());
    }
    QueryEmployeesByPosition(CString(), "recipient_name", true);
    UpdateButtons();
    return TRUE;
}

void CRZHandoverDlg::BuildForm()
{
    // Builds once: a second run would add another form and another grid under the same names.
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 720);
    // A margin that is not set, or is negative, counts as 10. BuildButtonBar uses the same rule,
    // so the bar lines up with the form.
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + m_captionHeight;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);

    auto* form = NewFormItem(kTable, "table");
    AddHiddenField(*form, "id", "id");
    AddHiddenField(*form, "recipient", "string");
    const CString today(GetDateAfterDays(0).c_str());
    int x = side;
    int row = 0;
    for (const FormField& field : kSheetFields) {
        // A change of row number sends x back to the left margin, so the fields of one row must
        // stand together in kSheetFields.
        if (field.at.row != row) {
            row = field.at.row;
            x = side;
        }
        const int valueWidth = field.valueWidth > 0 ? field.valueWidth : kFieldValue;
        CControlItem* item =
            PlaceFormField(*this, *form, layout, field,
                           {x, top + row * kFieldHeight, kFieldCaption, valueWidth, kFieldHeight - 4});
        // A field that could not be placed takes no width; the next one moves into its position.
        if (item == nullptr)
            continue;
        x += kFieldCaption + valueWidth;
        const std::string_view name = field.name;
        if (name == "making_date" && m_editNew)
            item->value = today;
        if (name == "op_name" && m_editNew)
            item->value = SessionDisplayName();
        // A new sheet is a draft.
        if (name == "handover_status" && m_editNew)
            item->value = "draft";
        // The list shows names but is keyed by account. OnItemChanged relies on this when it takes
        // the account from the chosen entry.
        if (name == "recipient_name") {
            item->table_code_item_name = "username";
            item->table_descr_item_name = "name";
        }
    }

    auto* list = NewListItem(kList, kList, kGridLayout, "收款记录:");
    list->fmt |= kGridFlags;
    // Two field rows end at top + 64, so the list caption starts 8 px below them and the grid
    // follows at top + 96. A third field row would need both offsets raised.
    list->name_rc.SetRect(side, top + 72, side + 300, top + 96);
    list->value_rc.SetRect(side, top + 96, width - side, height - m_captionHeight - kBarHeight - 10);
    AddItem(form);
    StyleFormItems(form);
    // The grid stands beside the form: its rows are saved as the sheet's detail, not as a field.
    AddItem(list);
    if (GetSafeHwnd())
        CreateItem(list);
    // Required: the pure red caption the save check tests.
    if (CControlItem* recipient = form->FindItemSz("recipient_name"))
        recipient->value_color = kPaletteRequiredCaption;
    if (CControlItem* grid = Grid()) {
        // The grid needs its record list: AddReceipts and AddFromPicker give up when
        // FindTableContainer finds none for kList.
        GetOrAddTableContainer(*grid);
        AddLayoutButtons(grid, HasPermission("ui_table_user_mg"));
        AddExcelButtons(grid, 1, grid->name_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                        GetSafeHwnd() != nullptr);
        AlignListColumns(grid);
    }
    if (CControlItem* recipient = form->FindItemSz("recipient_name"))
        GetOrAddTableContainer(*recipient);
}

void CRZHandoverDlg::BuildButtonBar()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 720);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // Centres a 30 px button in the 50 px bar, 10 px from its upper edge.
    const int y = height - m_captionHeight - kBarHeight + (kBarHeight - 30) / 2;
    int x = side + 18;
    for (const BarButton& button : kBarButtons) {
        // The last button has a four-character caption and gets 80 px instead of 72.
        const bool seventh = button.id == kCmdCancelHandOver;
        CControlItem* item =
            AddButtonItem("big_button", button.caption, button.id, x, y, seventh ? 80 : 72, 30);
        item->fmt |= kFmtUnscaled;
        x += 90;
    }
    // Placed by a fixed offset, not from x. After seven buttons x is side + 648, so an eighth
    // entry in kBarButtons would lie under this button unless the 656 is raised too.
    CControlItem* close = AddButtonItem("big_button", "结账", kCmdDone, side + 656, y, 72, 30);
    close->fmt |= kFmtUnscaled;
    // This button and the next are measured from the right edge. With margins of 10 the dialog
    // must be at least 928 wide, or this one runs into the button ending at side + 728.
    CControlItem* print = AddButtonItem("big_button", "打印", kCmdPrintList, width - side - 180, y, 72, 30);
    print->fmt |= kFmtUnscaled;
    ItemFaceColor(*print) = kPaletteLightSteelBlueFace;
    CControlItem* exit = AddButtonItem("big_button", "退出", kCmdExit, width - side - 90, y, 72, 30);
    exit->fmt |= kFmtUnscaled;
}

void CRZHandoverDlg::BuildListColumns(CControlItem* list)
{
    // Only the receipt grid gets these columns; any other list is left alone.
    if (list == nullptr || list->name != kList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(kGridLayout);
    if (layout == nullptr)
        return;
    for (const char* name : kOfferedColumns) {
        // A name the layout does not know is skipped, so the offered list may be longer than the
        // layout.
        if (layout->FindColumn(name) != nullptr)
            (void)AddTableItem(list, layout, name);
    }
}

CControlItem* CRZHandoverDlg::Grid() const
{
    return FindItem(kList);
}

CMyListCtrl* CRZHandoverDlg::GridControl() const
{
    return GridOfList(Grid());
}

bool CRZHandoverDlg::HasSheetId() const
{
    // An empty id, "0" or text means the service has not stored the sheet yet. The posts about an
    // existing sheet and the detail query depend on this test.
    return IsPositiveIntString(m_record.GetValue("id").str());
}

void CRZHandoverDlg::OnItemChanged(int code, int id)
{
    // Done before the edit test, so the buttons follow changes on a sheet that is only being
    // viewed too.
    UpdateButtons();
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "recipient_name") {
        CString account;
        // With nothing chosen the account stays empty, and the old receiver is cleared rather than
        // kept beside a changed name.
        if (auto* box = dynamic_cast<CMyComboBox*>(item->window); box != nullptr && box->GetCurSel() >= 0) {
            const char* code = box->GetItemCode(box->GetCurSel());
            const std::string chosen = code != nullptr ? code : "";
            // The account is the part of the code before the first comma: "u01,5" gives "u01".
            // Without a comma find returns npos and substr keeps the whole code.
            account = chosen.substr(0, chosen.find(',')).c_str();
        }
        SetItemValue(kTable, "recipient", account);
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

int CRZHandoverDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdHandOver:
        PostSheetAction("/api/submitHandOver");
        return 1;
    case kCmdCancelHandOver:
        PostSheetAction("/api/unsubmitHandOver");
        return 1;
    case kCmdDone:
        CloseSheet();
        return 1;
    case kCmdAdd:
        AddFromPicker();
        return 1;
    case kCmdDelete:
        // Removes rows of the sheet, ticked or selected, not the sheet itself.
        DeleteRecord(code, id);
        return 1;
    // Swallowed on purpose of the return value: the base class does not get this command.
    case kCmdUndone:
        return 1;
    case kCmdQuery:
        OnQuery(code, id);
        return 1;
    case kCmdInvalidateForm:
        // The id and the state are tested before the question, so the user is not asked about
        // something that would be refused. PostSave tests again for a post in flight, after the
        // question is answered.
        if (HasSheetId() && AllowedActions().invalidate && AskYesNo("您确认要作废该条记录吗？") == 1) {
            CAPPParamItem params;
            params.AddChild("items", "")->AddChild("item", "")->AddChild("id", m_record.GetValue("id").str());
            (void)PostSave(m_apiPaths[kPathInvalidate], kTable, &params, 0);
        }
        return 1;
    case kCmdPrintList:
        PrintPreview(kPrintType, CString());
        return 1;
    default:
        // Commands without a case above, such as save and modify, are handled by the base class.
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZHandoverDlg::PostSheetAction(const char* api)
{
    // What a button of the state would not offer is not sent either.
    const HandoverSheetButtons on = AllowedActions();
    // Any path other than the submit one is checked against the right to take the sheet back, so a
    // third action needs its own test here.
    const bool submit = CString(api) == "/api/submitHandOver";
    if (!HasSheetId() || !(submit ? on.submit : on.unsubmit))
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", m_record.GetValue("id").str());
    (void)PostSave(api, kTable, &params, 0);
}

void CRZHandoverDlg::CloseSheet()
{
    // Tested before the dialog opens, so the user does not fill in write-off data that PostSave
    // would then turn away.
    if (!HasSheetId() || m_postInFlight || m_outcomeUnknown || !AllowedActions().close)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 400);
    args.newRecord = true;
    // The department comes from the sheet's record, whereas PostSheetAction sends the session's
    // current one.
    args.SetField("department_id", m_record.GetValue("department_id"));
    CRZTable info;
    // The dialog hands its entries back in info; any result but IDOK leaves the sheet as it is and
    // sends nothing.
    if (OpenDialogModal("CSelectAccountSetAndVerificationInfoDlg", args, &info) != IDOK)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    AddHandoverClose(*item, m_record.GetValue("id"), info);
    (void)PostSave("/api/closeHandOver", kTable, &params, 0);
}

// Collects the facts and leaves the decision to HandoverSheetButtonsFor. UpdateButtons and the
// command handlers ask the same method, so a command is refused on the same grounds that turn its
// button off.
HandoverSheetButtons CRZHandoverDlg::AllowedActions() const
{
    HandoverSheetFacts facts;
    facts.state = HandoverStateOf(m_record);
    const CString user = HandoverLoginUser();
    // The empty test matters: without it an unknown user would match a record whose op or
    // recipient is empty.
    facts.userIsOp = !user.IsEmpty() && m_record.GetValue("op") == user;
    facts.userIsRecipient = !user.IsEmpty() && m_record.GetValue("recipient") == user;
    facts.isNew = m_editNew != 0;
    facts.editing = m_editModify != 0;
    facts.hasId = !m_record.GetValue("id").IsEmpty();
    if (CMyListCtrl* grid = GridControl())
        facts.hasActingRows = grid->GetSelectedItem() != 0 || grid->GetCheckedCount() > 0;
    return HandoverSheetButtonsFor(facts);
}

void CRZHandoverDlg::UpdateButtons()
{
    const HandoverSheetButtons on = AllowedActions();
    // Nothing more goes while a post is out or its outcome is not known yet.
    const bool busy = m_postInFlight || m_outcomeUnknown;
    const CControlItem* form = FindItem(kTable);
    // Added or removed rows count as changes too, because MarkSheetChanged marks the form as
    // modified.
    const bool changed = form != nullptr && form->modified_count > 0;
    // Save also stays off on a capped sheet, which would otherwise be stored with part of its
    // receipts. Adding is not tied to busy, since it only changes local rows.
    const struct {
        int id;
        bool enable;
    } states[] = {
        {kCmdDone, on.close && !busy},
        {kCmdModify, on.modify},
        {kCmdHandOver, on.submit && !busy},
        {kCmdCancelHandOver, on.unsubmit && !busy},
        {kCmdInvalidateForm, on.invalidate && !busy},
        {kCmdAdd, on.add},
        {kCmdDelete, on.remove && !busy},
        {kCmdSave, changed && !busy && !m_capped},
        {kCmdPrintList, true},
        {kCmdExit, true},
    };
    for (const auto& state : states)
        EnableItemById(state.id, state.enable ? TRUE : FALSE);
}

void CRZHandoverDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // AddReceipts calls this as well, so rows taken from the picker look like the listed ones.
    FormatHandoverRow(*grid, rowId, *record, m_textColor);
}

CControlItem* CRZHandoverDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    // The receipt's own columns and its waybill: the grid's hundred waybill columns would not be
    // read on a page.
    CControlItem printed;
    if (const CControlItem* grid = Grid()) {
        // Columns are removed from a copy, so the grid on screen keeps its own.
        printed.CopyFrom(grid);
        // Loops over a copy of the child list, because RemoveChild changes the original. A removed
        // column no longer has an owner and is deleted here.
        for (CControlItem* column : std::vector<CControlItem*>(printed.GetChildren())) {
            const std::string_view name = column->name.str();
            if (std::find(std::begin(kPrintedColumns), std::end(kPrintedColumns), name) ==
                    std::end(kPrintedColumns) &&
                printed.RemoveChild(column))
                delete column;
        }
    }
    // Without a grid the column set is empty, and the sheet's layout is still built.
    return BuildHandoverPrintLayout(*this, kPrintSheet, &printed, landscape);
}
