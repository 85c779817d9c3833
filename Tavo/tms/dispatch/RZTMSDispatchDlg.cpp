// The dispatch editors' shared parts: configuration, replies by tag, the fee-sharing settings,
// the per-line action buttons, the button states, the caption, and the pieces of the form both
// layouts are built from.

#include "Tavo/tms/dispatch/RZTMSDispatchDlg.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/ListPrintItems.h"
#include "Tavo/tms/dispatch/LineButtonSize.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace
{

// The per-line actions in their row order, with the right that shows each.
const struct {
    // IsLineAction and AddLineButtons both walk this table, so an entry here gets a button and a
    // command route at once. UpdateButtons names its commands one by one, so a new action needs
    // its own state rule there.
    int id;
    const char* caption;
    const char* right;
} kLineActions[] = {{kCmdConfirmArrival, "到货确认", "tms_dispatch_arrived"},
                    {kCmdCancelArrival, "取消到货", "tms_dispatch_unarrived"},
                    {kCmdRunEmpty, "放空", "tms_dispatch_cancel"},
                    {kCmdCancelRunEmpty, "取消放空", "tms_dispatch_uncancel"},
                    {kCmdReject, "拒收", "tms_dispatch_reject"},
                    {kCmdUnreject, "取消拒收", "tms_dispatch_unreject"}};

bool IsLineAction(int id)
{
    for (const auto& action : kLineActions)
        if (action.id == id)
            return true;
    return false;
}

} // namespace

CRZTMSDispatchDlg::CRZTMSDispatchDlg(CWnd* pParentWnd, const char* table, const char* caption)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = caption;
    m_tableName = table;
    m_modifyAwaitsRecord = true;
    m_printType = "transport";
    m_stateField = "t_s";
    m_buttonMargin[3] = 50;
    m_backgroundColor = kPaletteGrey233Back;
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    m_frameColor = kPaletteGrey233Frame;
    (void)m_sharedFees.AddItem("r_freight", "运费", "", "money", "edit", 16);
    m_record.SetValue("t_t", "m");
}

CRZTMSDispatchDlg::~CRZTMSDispatchDlg()
{
    // The grid's rows point at the line records; they go first.
    if (CMyListCtrl* grid = LineGrid())
        grid->DeleteAllItems();
}

BOOL CRZTMSDispatchDlg::OnInitDialog()
{
    // Set before the form is built, so that TakeRecordValues can find it in the record.
    if (m_editNew)
        m_record.SetValue("making_time", CString(GetNowString().c_str()));
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    if (CMyListCtrl* grid = LineGrid())
        grid->SetColumnTotal(0, "合计");
    if (m_editNew) {
        LoadNewLookups();
    } else {
        // An existing record opens with its form disabled; its contents come with the reload that
        // follows.
        EnableItemByName(m_tableName.str().c_str(), FALSE);
        ReloadRecord("goods|order|fee");
    }
    UpdateButtons();
    UpdateCaption();
    CenterWindow();
    // Asked for in both modes, but OnQueryFinished applies the reply only while the editor is
    // editable.
    QueryFeeShareTypes();
    if (m_editNew)
        NewRecordShown();
    return TRUE;
}

CControlItem* CRZTMSDispatchDlg::Lines() const
{
    return FindItemIn("", m_mainListName.str().c_str());
}

CMyListCtrl* CRZTMSDispatchDlg::LineGrid() const
{
    // Can be null, which is why callers test the result before they use the grid.
    return ListGridOf(Lines());
}

CControlItem* CRZTMSDispatchDlg::FormField(const char* name) const
{
    return FindItemIn(m_tableName.str().c_str(), name);
}

void CRZTMSDispatchDlg::QueryFeeShareTypes()
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("table_name", m_tableName.str());
    (void)SendQuery("/api/queryFeeShareType", kShareHolder, &params, 0, 50, kFlagQuiet);
}

void CRZTMSDispatchDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // A failed or untagged query changes nothing here; the base class has already had its turn.
    if (code != 0 || tag == nullptr)
        return;
    const CString name = tag;
    if (name == m_mainListName) {
        // Lines just loaded match what is stored, so no deletion is outstanding; a successful save
        // clears the flag for the same reason.
        m_storedLinesDeleted = false;
        if (m_editNew)
            CopyLineTotalsToForm();
    } else if (name == m_tableName) {
        UpdateCaption();
    } else if (name == kShareHolder && Editable()) {
        // The types go in first, because the sharing after them depends on how each fee is to be
        // split.
        ApplyFeeShareTypes();
        ShareAllFees();
    }
}

int CRZTMSDispatchDlg::OnCommandId(int code, int id)
{
    if (id == kCopyTotalsCommand) {
        // Dropped before the copy, so code that the copy runs no longer sees a pass as scheduled.
        m_totalsScheduled = false;
        CopyLineTotalsToForm();
        return 1;
    }
    if (id == kCmdShareFees) {
        DialogOpenArgs args = SizedOpenArgs(this, 500, 600);
        args.SetField("table_name", m_tableName);
        std::string fees;
        // Commas go between names only: one fee gives "r_freight", and a second one named x would
        // give "r_freight,x".
        for (const CControlItem* fee : m_sharedFees.GetChildren())
            fees += (fees.empty() ? "" : ",") + fee->name.str();
        args.SetField("fee_fields", fees.c_str());
        (void)OpenDialogModal("CSetFeeSharedTypeDlg", args);
        // Whatever was decided there, the editor reads the share types again.
        QueryFeeShareTypes();
        return 1;
    }
    if (IsLineAction(id)) {
        RunLineAction(id);
        return 1;
    }
    if (id == kCmdPrint) {
        // The order task's 打印: the record under the print type, with a template of that type
        // where one is stored, else on the editor's own print page (the form leaves the lines out).
        std::unique_ptr<CControlItem> page;
        // The page stays null when a stored template exists, and that null is what selects
        // PrintWithTemplate below. The unique_ptr keeps a built page alive until PrintForm has
        // returned.
        if (!HasStoredPrintTemplate())
            page.reset(BuildPrintLayout(m_printType, 0));
        if (page != nullptr)
            (void)PrintForm(m_printType, CString(), page.get(), 1, 0, 0, 0, 0, 0, nullptr, nullptr,
                            CString());
        else
            (void)PrintWithTemplate(m_printType, 1, CString());
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

bool CRZTMSDispatchDlg::HasStoredPrintTemplate() const
{
    const CDialogEnvironment& environment = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             m_printType, CString(), &templates, FALSE, TRUE);
    // Only the templates that came back count, not the query's result, so a query that yields none
    // leads to the built-in page.
    return !templates.children.empty();
}

void CRZTMSDispatchDlg::OnItemModified(int code, int id)
{
    // Outside new and modify mode the base handler is skipped too, so a change sets off no sums or
    // sharing.
    if (!Editable())
        return;
    const CControlItem* item = FindItemById(id);
    // The parent test matters because a line column can bear the same name; only the form's own
    // freight is spread over the lines. Nothing is shared while SharedFeeBeingTyped already names
    // this fee.
    if (item != nullptr && item->name == "r_freight" && item->parent != nullptr &&
        item->parent->name == m_tableName && SharedFeeBeingTyped() != "r_freight")
        ShareFee("r_freight");
    CRZBaseDlg::OnItemModified(code, id);
    // A fee typed on the form is one of its total's addends.
    if (const CControlItem* total = FormField("r_total_fee");
        item != nullptr && total != nullptr && item != total && item->parent != nullptr &&
        item->parent->name == m_tableName && total->FindItemSz(item->name.str().c_str()) != nullptr)
        SumFormFees();
    // 添加 waits for its filters.
    if (item != nullptr && (item->name == "supplier" || item->name == "b_t"))
        UpdateButtons();
}

void CRZTMSDispatchDlg::OnItemChanged(int code, int id)
{
    // Outside new and modify mode a pick changes nothing but the buttons.
    if (Editable()) {
        CControlItem* item = FindItemById(id);
        // The driver's follow-up runs for a new record only; modifying a stored one goes straight
        // to OnPicked.
        if (item != nullptr && item->name == "driver_name" && m_editNew)
            OnDriverSelected(item, FALSE);
        if (item != nullptr)
            OnPicked(*item);
        CRZBaseDlg::OnItemChanged(code, id);
    }
    UpdateButtons();
}

void CRZTMSDispatchDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code == 0) {
        // The deletions are part of what was just saved, so they are no longer outstanding. A
        // failed save leaves the flag as it was.
        m_storedLinesDeleted = false;
        UpdateCaption();
    }
}

void CRZTMSDispatchDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    CMyListCtrl* grid = LineGrid();
    // Row id 0 means no selection; line is then null, and every line action below is disabled.
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CString state = line != nullptr ? line->GetValue("transport_state") : CString();
    // A button whose right the user lacks was never placed by AddLineButtons, so each id is looked
    // up before it is enabled.
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    // The state decides which actions are open: an "arrived" line offers 取消到货 and 放空, while 到货确认,
    // 拒收 and the other cancelling actions are off.
    enable(kCmdReject, line != nullptr && state == "working");
    enable(kCmdUnreject, line != nullptr && state == "rejected");
    enable(kCmdConfirmArrival, line != nullptr && state == "working");
    enable(kCmdCancelArrival, line != nullptr && state == "arrived");
    // 放空 and 取消放空 follow the states their commands take.
    enable(kCmdRunEmpty, line != nullptr && (state == "working" || state == "arrived"));
    enable(kCmdCancelRunEmpty, line != nullptr && state == "cancelled");
    // Depends on the form and not on the selected line, so it is set even when no row is selected.
    EnableItemById(kCmdAdd, CanAddLines() ? TRUE : FALSE);
}

void CRZTMSDispatchDlg::UpdateCaption()
{
    CString caption = m_tableName == "RZ_T_ORDER_TASK" ? "发包信息" : "运输节点信息";
    // The record holds UTF-8 and captions are GBK, so the number is converted before it is joined
    // on. Number T1 gives 运输节点信息【T1】; with no number the plain caption remains.
    if (const CString number = m_record.GetValue("t_number"); !number.IsEmpty())
        caption += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    m_captionText = caption;
    CRZBaseDlg::UpdateCaption();
}

FormCursor CRZTMSDispatchDlg::FieldCursor(CControlItem& form, const UITableDef* table, int rowHeight, int x,
                                          int y, bool colon)
{
    return {.dialog = this,
            .form = &form,
            .layout = table,
            .left = x,
            .x = x,
            .y = y,
            .rowHeight = rowHeight,
            .colon = colon};
}

void CRZTMSDispatchDlg::TakeRecordValues(CControlItem& form, bool printMode) const
{
    for (CControlItem* field : form.GetChildren()) {
        // The title and the hidden fields carry what they were given.
        if (field->name == "title" || field->type.IsEmpty())
            continue;
        // Goes into default_value, not value; AddHiddenFields fills both for the fields skipped
        // here.
        field->default_value = m_record.GetValue(field->name.str());
        // A printed page has nothing to drop down, so a combo becomes a plain edit there.
        if (printMode && field->type == ControlKind::Combo)
            field->type = "edit";
    }
}

CControlItem* CRZTMSDispatchDlg::NewFormRoot(int width, int height) const
{
    // The caller receives a raw pointer and has to hand it on, as ShowFormWithLines does through
    // AddItem.
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->type = "note";
    form->db_type = "table";
    form->name_rc.SetRect(0, 0, width, 0);
    // The 90 left free at the bottom hold the button row: at height 700 the form ends at 610 and
    // AddBottomButtons starts its row at 630.
    form->value_rc.SetRect(20, 10, width - 20, height - 90);
    form->bk_color = kPaletteDispatchFormBack;
    return form;
}

void CRZTMSDispatchDlg::AddTitle(CControlItem* form, int width, int rowHeight, const char* kind) const
{
    auto* title = new CControlItem;
    title->name = "title";
    title->type = "text";
    title->db_type = "string";
    // Two rows high: with a row height of 30 the title runs from 10 to 70.
    title->name_rc.SetRect(20, 10, width - 20, 10 + 2 * rowHeight);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->namealign = kAlignCenter;
    CString department = theSession != nullptr ? theSession->departmentTitle : CString();
    // The department's name stands in for a missing title. Without a session both are empty and
    // only the kind is shown.
    if (department.IsEmpty() && theSession != nullptr)
        department = theSession->departmentName;
    title->displayname = CString(platform::Utf8ToGbkString(department.str()).c_str()) + kind;
    form->AddChild(title);
}

void CRZTMSDispatchDlg::AddHiddenFields(CControlItem* form) const
{
    for (const char* hidden : {"id", "op", "op_name", "t_t", "t_s"}) {
        // The empty type marks the field as hidden; TakeRecordValues and FinishFields skip such
        // fields by it, so their values have to be set here. The std::string makes the "id" test
        // compare text instead of addresses.
        CControlItem* item =
            form->AddItem(hidden, "", "", hidden == std::string("id") ? "id" : "string", "", 32);
        item->default_value = m_record.GetValue(hidden);
        item->value = item->default_value;
    }
}

void CRZTMSDispatchDlg::FinishFields(CControlItem* form)
{
    for (CControlItem* field : form->GetChildren()) {
        if (field->name == "title" || field->type.IsEmpty())
            continue;
        field->bk_color = kPaletteDispatchFormBack;
        field->grid_color = kPaletteDispatchAccent;
        field->fmt |= kFmtTransparent;
        // Framed fields centre their caption in its cell; the others push it right, up against the
        // value.
        field->namealign = (field->fmt & kFmtFramed) != 0 ? kAlignCenter : kAlignRight;
        field->text_color = kPaletteMediumBlueText;
    }
}

void CRZTMSDispatchDlg::ShowFormWithLines(CControlItem* form, const char* table, const char* uiTable,
                                          bool damageButtons, int printCommand, int width, int height)
{
    // The list's layout buttons stand over its top, clear of the form's lowest fields.
    constexpr int kLayoutButtonsRoom = 30;
    // Finds the lowest field edge, so the list starts below whatever the form holds: an edge at
    // 300 puts the list at 330. It is measured before the department item and the others are
    // added.
    int y = 0;
    for (const CControlItem* field : form->GetChildren())
        y = std::max(y, static_cast<int>(field->value_rc.bottom));
    AddItem(form);
    AdoptChildren(form);
    AddDepartmentItem(form);
    // The line buttons take their position from the list's rectangle, so the list has to be laid
    // out first.
    if (CControlItem* lines = AddLineList(table, uiTable, 60, y + kLayoutButtonsRoom, width, height))
        AddLineButtons(*lines, damageButtons);
    AddHolderItem(kShareHolder);
    AddNotice(width, height);
    AddBottomButtons(width, height, printCommand);
}

void CRZTMSDispatchDlg::AddLineColumns(CControlItem* list, std::span<const LineColumn> columns)
{
    AddUnitColumns(*this, list, columns);
}

CControlItem* CRZTMSDispatchDlg::NewLinesItem(const char* table, const char* uiTable) const
{
    // Named after m_mainListName, which is how Lines and LineGrid find the list again.
    return NewListItem(m_mainListName, table, uiTable, "");
}

CControlItem* CRZTMSDispatchDlg::AddLineList(const char* table, const char* uiTable, int margin, int y,
                                             int width, int height)
{
    CControlItem* lines = NewLinesItem(table, uiTable);
    // Assigned and not or-ed, so flags that NewListItem may have set are replaced here, whereas
    // AddPrintLines adds to them.
    lines->fmt = kFmtNumeric | kFmtOwnColumns | kFmtFramed;
    lines->grid_color = kPaletteGrey153GridLine;
    lines->name_rc.SetRect(margin, y, width - margin, y);
    // Ending 120 above the bottom leaves room for two button rows: at height 700 the list ends at
    // 580, the line buttons start at 582 and the bottom row at 630.
    lines->value_rc.SetRect(margin, y, width - margin, height - 120);
    lines->value_font_name = "微软雅黑";
    lines->text_color = kPaletteMediumBlueText;
    AddItem(lines);
    CreateItem(lines);
    AddLayoutButtons(lines, true);
    GetOrAddTableContainer(*lines);
    return lines;
}

void CRZTMSDispatchDlg::AddPrintLines(CControlItem* form, const char* table, const char* uiTable,
                                      const CRect& area, int rowHeight, bool totals)
{
    CControlItem* lines = NewLinesItem(table, uiTable);
    // Set before the columns are fitted, which then make room for the totals too.
    if (totals)
        lines->fmt |= kFmtListTotals;
    // Cut down to whole rows so that none is printed in part: an area from 100 to 790 with rows of
    // 60 holds 11 and ends at 760.
    const int listBottom = area.top + (area.bottom - area.top) / rowHeight * rowHeight;
    lines->name_rc.SetRect(area.left, area.top, area.right, area.top);
    lines->value_rc.SetRect(area.left, area.top, area.right, listBottom);
    form->AddChild(lines);
    BuildListColumns(lines);
    // Needs the columns that BuildListColumns has just made, and takes the cell texts from the
    // grid on screen.
    FitPrintColumnsToContent(*lines, *form, LineGrid());
    SetChildNameAlign(lines);
    // Runs after SetChildNameAlign, so this centring is the caption alignment that lasts.
    for (CControlItem* column : lines->GetChildren())
        column->namealign = kAlignMiddle | kAlignCenter;
    // Repeats the list's left inset on the right: a form from 20 to 2000 with the list at 50 gives
    // 2000 - 30 = 1970.
    const int pageRight = form->value_rc.right - (area.left - form->value_rc.left);
    AddDispatchSignatureBar(*form, area.left, pageRight, listBottom, form->value_rc.bottom);
}

void CRZTMSDispatchDlg::AddLineButtons(const CControlItem& list, bool damageButtons)
{
    const auto [w, h] = LineButtonSize(*this);
    const int right = list.value_rc.right;
    const int y = list.value_rc.bottom + 2;
    // Room for nine buttons with eight gaps of 8, ending at the list's right edge. At a width of
    // 64 the row starts 640 left of that edge; six actions at steps of 72 end 216 left of it, and
    // the last three slots start at 208.
    int x = right - 9 * w - 64;
    for (const auto& action : kLineActions) {
        const bool placed = HasPermission(action.right);
        // A button that already exists is not added twice, yet its slot is still counted below.
        if (placed && FindItemById(action.id) == nullptr)
            (void)AddButtonItem("small_button", action.caption, action.id, x, y, w, h);
        // A missing 到货确认 or 取消到货 lets the next button move left; the others keep their place.
        if (placed || (action.id != kCmdConfirmArrival && action.id != kCmdCancelArrival))
            x += w + 8;
    }
    // The last three slots go to the damage buttons and 短信通知. AddDamageButtons returns where the
    // latter goes; without damage buttons it takes the first of these slots.
    x = damageButtons ? AddDamageButtons(right - 3 * w - 16, y, w, h) : right - 3 * w - 16;
    if (FindItemById(kCmdSendSms) == nullptr)
        AddButtonItem("small_button", "短信通知", kCmdSendSms, x, y, w, h)->name = "send_sms";
}

void CRZTMSDispatchDlg::AddBottomButtons(int width, int height, int printCommand)
{
    const int bottom = height - 70;
    const int left = 10;
    const struct {
        int id;
        const char* style;
        const char* caption;
        // Offset from left. Steps of 90 with buttons 72 wide leave gaps of 18; 打印 stands 20
        // further off.
        int x;
    } buttons[] = {{kCmdAdd, "add_button", "添加", 18},
                   {kCmdDelete, "delete_button", "删除", 108},
                   {kCmdModify, "alter_button", "修改", 198},
                   {kCmdSave, "save_button", "保存", 288},
                   {kCmdInvalidateForm, "invalid_button", "作废", 378},
                   {printCommand, "print_button", "打印", 488}};
    for (const auto& button : buttons) {
        // A button that is already there keeps its place and caption and only gets the face
        // colour.
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem(button.style, button.caption, button.id, left + button.x, bottom, 72, 30);
        ItemFaceColor(*item) = kPaletteButtonFace;
    }
    if (FindItemById(kCmdExit) == nullptr) {
        // Placed from the right edge, so it follows the width: at 1000 it runs from 900 to 976.
        CControlItem* exit =
            AddButtonItem("exit_button", "退出", kCmdExit, width - left - 90, bottom, 76, 30);
        ItemFaceColor(*exit) = kPaletteButtonFace;
    }
}

void CRZTMSDispatchDlg::AddNotice(int width, int height)
{
    // The notice is added once; a repeated call leaves the existing one untouched.
    if (FindItem("static_notice") != nullptr)
        return;
    CControlItem* notice = AddTextItem(50, height - 130, width - 60 - 50, 40, "static_notice",
                                       "【运费】为在货物列表的【运费】栏分别输入的运费的合计！");
    if (notice == nullptr)
        return;
    notice->value_color = kPaletteMarkedCaption; // red, yet not required
    notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
    // The hint is for the screen only and is kept off the printed form.
    notice->fmt |= kFmtNotPrinted | kFmtUnscaled;
}
