// The hand-over records: the query bar, the sheet list, its four buttons by the current row and
// the user, the close with the write-off details, and a row opened in its sheet.

#include "Tavo/finance/waybillmoney/HandOverListDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/finance/waybillmoney/HandOverDlg.h"
#include "Tavo/finance/waybillmoney/HandOverRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>

namespace
{

// Both paths are posted under the kList tag, which is how PostSave and OnSaveFinished recognise
// them as the posts that make the dialog busy.
constexpr const char* kClosePath = "/api/closeRZHandOver";
constexpr const char* kSubmitPath = "/api/submitRZHandOver";

} // namespace

CHandOverListDlg::CHandOverListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "交账记录", "RZ_HAND_OVER", kList, "/api/queryRZHandOver",
                    "/api/deleteRZHandOver");
    m_stateField = "hand_over_state";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZHandOver";
    m_buttonMargin[3] = 0;
    m_pagingMode = 0;
    m_deleteInvalidOnly = true;
}

// BuildForm comes before the base's set-up so that the base finds the items already added. The
// first query goes last. While the list has no current row, UpdateButtons turns all four sheet
// buttons off.
BOOL CHandOverListDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    RecalcLayout();
    UpdateButtons();
    OnQuery(0, 0);
    return TRUE;
}

void CHandOverListDlg::BuildForm()
{
    // The list stands for the whole form: once it exists a second call does nothing, so no item is
    // added twice.
    if (FindItem(kList) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 760);
    // A margin of zero or less falls back to 10. With both at 10 the buttons start at y 10, the
    // query bar spans 50 to 90 and the list starts at 114; the extra 24 leaves room for the list's
    // caption at 92 to 112.
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    AddSheetButtons(side, top);
    const int barTop = top + 40;
    AddQueryBar(side, barTop, width);
    AddSheetList(side, barTop + 40 + 24, width, height);
}

void CHandOverListDlg::AddSheetButtons(int side, int top)
{
    // The top row of buttons, each the size of "客户对账".
    int buttonWidth = 70;
    int buttonHeight = 26;
    (void)MeasureButtonText("small_button", "客户对账", buttonWidth, buttonHeight, nullptr);
    const struct {
        int id;
        const char* caption;
    } buttons[] = {
        {kCmdHandOver, "交账"}, {kCmdDone, "结账"}, {kCmdInvalidateEntry, "作废"}, {kCmdDelete, "删除"}};
    // The gap is a sixth of the button's width but at most 8: a width of 70 gives 11, cut to 8, so
    // the next button starts 78 further on. A height of 26 puts each button 4 below the row's top.
    int x = side;
    for (const auto& button : buttons) {
        (void)AddButtonItem("small_button", button.caption, button.id, x, top + (34 - buttonHeight) / 2,
                            buttonWidth, buttonHeight);
        x += buttonWidth + std::min(buttonWidth / 6, 8);
    }
}

void CHandOverListDlg::AddQueryBar(int side, int barTop, int width)
{
    // A caption as wide as the widest, a value as wide as a date; the fields centred in the bar.
    CSize measured;
    MeasureText("对账日期从:", measured);
    const int captionWidth = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureText("2017-07-21", measured);
    // The two branches meet without a jump: a text 76 wide gives 108, one 77 wide gives 109.
    const int valueWidth = measured.cx + 24 > 100 ? static_cast<int>(measured.cx) + 32 : 108;
    const int fieldHeight = 28;
    const int y = barTop + (40 - fieldHeight) / 2;
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "table";
    bar->db_type = "table";
    ItemFaceColor(*bar) = kPaletteFace;
    bar->value_rc.SetRect(side, barTop, width - side, barTop + 40);
    AddItem(bar);
    int x = side;
    x += AddDateRange(bar, "交账日期从:", captionWidth, valueWidth, x, y, fieldHeight, false);
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int captionWidth;
        int valueWidth;
    } fields[] = {
        {"number", "单号:", "edit", captionWidth / 2 + 10, valueWidth},
        {"op_name", "交账人:", "combo", captionWidth, valueWidth},
        {"hand_over_state", "状态:", "combo", captionWidth / 2, valueWidth / 2 + 10},
    };
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        // A refused child still belongs to this method, so it is deleted here. x is not moved on,
        // so the next field takes the free place.
        if (!bar->AddChild(item)) {
            delete item;
            continue;
        }
        (void)ApplyColumnDef(item, layout, field.kind, x, y, field.captionWidth, field.valueWidth,
                             fieldHeight, false);
        // Set after ApplyColumnDef, so the caption, kind and alignment given here stand whatever
        // the layout's column definition holds.
        item->displayname = field.caption;
        item->type = field.kind;
        item->namealign = kAlignRight;
        const std::string name = field.name;
        if (name == "number")
            item->length = 16;
        // The choices come from ACCOUNT, with username as the code and name as the description.
        if (name == "op_name") {
            item->table_name = "ACCOUNT";
            item->table_code_item_name = "username";
            item->table_descr_item_name = "name";
            item->length = 64;
        }
        // Every state, or one: the first entry has no code.
        if (name == "hand_over_state")
            item->fmt |= kFmtReadOnly | kFmtComboEmptyEntry | kFmtCoded;
        x += field.captionWidth + field.valueWidth;
    }
    StyleFormItems(bar);
    AddQueryButtons(x + 18, barTop, 40);
}

void CHandOverListDlg::AddSheetList(int side, int listTop, int width, int height)
{
    auto* list = NewListItem(kList, m_tableName, kLayout, "交账单列表:");
    // Tick boxes in the sequence cells: 删除 takes the ticked sheets.
    list->fmt |= kFmtListCheckBoxes;
    list->name_rc.SetRect(side, listTop - 22, side + 100, listTop - 2);
    list->value_rc.SetRect(side, listTop, width - side, height - m_captionHeight - 10);
    AddItem(list);
    // Without a window the list is only added to the form's items; its control is created here
    // only when a window already exists.
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AlignListColumns(list);
}

// No current row and an unusable id both come back as an empty string, which Submit and Close take
// as nothing to post.
CString CHandOverListDlg::CurrentSheetId()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const CString id = row != nullptr ? row->GetValue("id") : CString();
    return IsPositiveIntString(id.str()) ? id : CString();
}

// The checks are repeated here because a command can arrive without its button. CurrentRowButtons
// knows only the row and the user, so IsBusy has to be asked separately.
void CHandOverListDlg::Submit()
{
    const CString id = CurrentSheetId();
    if (id.IsEmpty() || IsBusy() || !CurrentRowButtons().submit)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    (void)PostSave(kSubmitPath, kList, &params, 0);
}

// The id is taken before the modal form opens and compared again afterwards, so the details
// entered for one sheet cannot be posted for another that has become current meanwhile. Any result
// other than IDOK posts nothing.
void CHandOverListDlg::Close()
{
    const CString id = CurrentSheetId();
    if (id.IsEmpty() || IsBusy() || !CurrentRowButtons().close)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 400, 400);
    args.SetField("department_id", DialogEnvironment().GetCurrentDepartmentId());
    CRZTable info;
    if (OpenDialogModal("CSelectAccountSetAndVerificationInfoDlg", args, &info) != IDOK)
        return;
    // The sheet may have gone busy while the form was open (a second press behind it).
    if (IsBusy() || CurrentSheetId() != id)
        return;
    // The one date from the form serves as both prepay_closed_date and op_time.
    const CString date = info.GetValue("op_time");
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    item->AddChild("accounting_voucher", info.GetValue("accounting_voucher").str());
    // Anything but "1", an empty value included, is sent as "0".
    item->AddChild("is_prepay_closed", info.GetValue("is_closed") == "1" ? "1" : "0");
    item->AddChild("prepay_closed_remark", info.GetValue("closed_remark").str());
    item->AddChild("remark", info.GetValue("remark").str());
    item->AddChild("account_set_id", info.GetValue("account_set_id").str());
    item->AddChild("prepay_closed_date", date.str());
    item->AddChild("op_time", date.str());
    (void)PostSave(kClosePath, kList, &params, 0);
}

// 交账 and 结账 count as handled even when Submit or Close declines, so the base never sees them. 作废
// and 删除 go on to the base with all other commands.
int CHandOverListDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdHandOver:
        Submit();
        return 1;
    case kCmdDone:
        Close();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CHandOverListDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    // An activation in any other list leaves row null and opens nothing.
    const CRZTable* row =
        list != nullptr && list->name == kList ? GetCurrentRecord(FindItem(kList)) : nullptr;
    if (row == nullptr)
        return;
    CHandOverDlg sheet(this);
    // The caption style steps through 0 to 4 and wraps: a list at style 4 opens its sheet at 0.
    sheet.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(1000, 700);
    sheet.SetDialogSize(size.cx, size.cy);
    sheet.SetRecordId(row->GetValue("id").str().c_str());
    // Cleared together with setting the record id, as the dialog creator does, so the sheet opens
    // the existing record and not a new one.
    sheet.m_editNew = 0;
    (void)sheet.DoModal();
    if (sheet.GetSafeHwnd())
        sheet.DestroyWindow();
}

HandOverRowButtons CHandOverListDlg::CurrentRowButtons()
{
    return WorkOutRowButtons(GetCurrentRecord(FindItem(kList)), DialogEnvironment().GetLoginName());
}

// The row's rules are worked out afresh on each call, then a busy dialog loses 交账, 结账 and 作废. 删除
// goes by the row alone.
void CHandOverListDlg::UpdateButtons()
{
    HandOverRowButtons on = CurrentRowButtons();
    if (IsBusy())
        on.submit = on.close = on.invalidate = false;
    EnableItemById(kCmdHandOver, on.submit ? TRUE : FALSE);
    EnableItemById(kCmdDone, on.close ? TRUE : FALSE);
    EnableItemById(kCmdInvalidateEntry, on.invalidate ? TRUE : FALSE);
    EnableItemById(kCmdDelete, on.remove ? TRUE : FALSE);
}

// Only posts tagged with the main list are gated; others pass straight to the base. While busy the
// call returns 1 without sending. The dialog turns busy only when the base returns 0, since a post
// that never started would have no finish to release the buttons.
int CHandOverListDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const bool ours = tag != nullptr && m_mainListName == tag;
    if (ours && IsBusy())
        return 1;
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    if (ours && posted == 0) {
        m_postInFlight = true;
        UpdateButtons();
    }
    return posted;
}

// The outcome is known on success, or when the service answered with a message and a code that is
// neither empty nor negative. Code "5" with a msg is a known refusal; "-1", or "5" without a msg,
// leaves the outcome unknown.
void CHandOverListDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    m_replyKnown =
        ReplySucceeded(reply) || (!code.empty() && code[0] != '-' && reply->FindChild("msg") != nullptr);
    CRZBaseDlg::OnSaveReply(reply);
}

// The base handles every finish first. The rest applies only to a post that PostSave marked as in
// flight; finishes with another tag change nothing here.
void CHandOverListDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (tag == nullptr || m_mainListName != tag || !m_postInFlight)
        return;
    m_postInFlight = false;
    // Booked or not: the list shows what the service holds before anything more goes.
    if (!m_replyKnown) {
        // Raised before OnQuery, so IsBusy stays true from the post to the end of the re-read and
        // a query that finishes at once still finds the flag set.
        m_rereadPending = true;
        OnQuery(0, 0);
    }
    UpdateButtons();
}

// Only a successful query of the main list ends the wait. After a failed re-read the dialog stays
// busy until a later query of that list succeeds.
void CHandOverListDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (tag != nullptr && m_mainListName == tag && code == 0 && m_rereadPending) {
        m_rereadPending = false;
        UpdateButtons();
    }
}
