/*
 * Lays out and runs the business-rules form. OnInitDialog builds the items, then fills them from
 * the local store when offline or through OnQuery and OnQueryData when online; both ways end in
 * ApplyRules, which feeds the session first and the form second. Edits reach OnItemModified, which
 * stores machine settings at once and only marks rules and options, and SaveForm later posts
 * those. The branch is remembered when a query or save is sent and compared again when its reply
 * arrives, so those members must be set before the request goes out.
 */
#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kRulesQueryPath = "/api/queryRule";
constexpr const char* kRulesSavePath = "/api/v1/updateRule";
constexpr int kRulesRowsPerRequest = 40;

// Read afresh on each call, so comparing it with a remembered branch reveals a switch made in the
// meantime.
CString CurrentBranch()
{
    return DialogEnvironment().GetCurrentDepartmentId();
}

// A machine setting (the order alarm, the .xls export writer), kept for the login's company and branch.
void StoreLocalSetting(const CString& code, const CString& value)
{
    const CSession& session = SessionOrDefaults();
    (void)theLogisticsDB.SetConfigParam(session.companyId, session.departmentId, "config", code, CString(),
                                        CString(), "0", value.GetString());
}

} // namespace

// Tests the parts between the bars from left to right and stops at the first right held. For "a|b"
// the loop cuts "a" at 0 to 1, then "b" at 2 to 3, and ends with start at 4, past the size of 3.
// The text must not be null, and an empty one still asks HasPermission once, with an empty name.
bool HoldsAnyRight(const char* rights)
{
    const std::string all(rights);
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find('|', start);
        // The last part has no bar after it; taking the size as its end also pushes start past the
        // size, which ends the loop.
        if (end == std::string::npos)
            end = all.size();
        if (HasPermission(all.substr(start, end - start).c_str()))
            return true;
        start = end + 1;
    }
    return false;
}

BEGIN_MESSAGE_MAP(CRZSetupBusinessRulesSubDlg, CMyDialog)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CRZSetupBusinessRulesSubDlg::CRZSetupBusinessRulesSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    m_buttonMargin[0] = kMargin;
    m_buttonMargin[1] = 40;
    m_editModify = 1;
    m_textColor = kPaletteMediumBlueText;
    m_apiPaths[kPathMainQuery] = kRulesQueryPath;
    m_apiPaths[kPathInsert] = kRulesSavePath;
    m_apiPaths[kPathUpdate] = kRulesSavePath;
    m_tableName = kOptionsSection;
}

CRZSetupBusinessRulesSubDlg::~CRZSetupBusinessRulesSubDlg() = default;

BOOL CRZSetupBusinessRulesSubDlg::OnInitDialog()
{
    OnLayout(); // the items exist before the framework makes their windows
    CMyDialog::OnInitDialog();
    // The departments are asked for under the branch item's own tag, by which OnQueryData later
    // tells their reply from the rules.
    if (CControlItem* branch = FindItemIn(kOptionsSection, kBranchTag)) {
        (void)GetOrAddTableContainer(*branch);
        QueryDepartments(kBranchTag, "enabled");
    }
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (SessionIsOffline()) {
        // The options as the last online login left them here; the rules are not kept locally.
        const CSession& session = SessionOrDefaults();
        // The local tree gets the shape of a service reply, so ApplyRules can serve both. It has
        // no number-rule section, so that step is skipped.
        CAPPParamItem local;
        CAPPParamItem* rows = local.AddChild(kOptionsSection, "");
        (void)theLogisticsDB.GetParamsSettings(session.companyId, session.departmentId, rows);
        ApplyRules(&local);
        // No reply will come offline to set the shown branch, so it is set here.
        m_shownBranch = CurrentBranch();
    } else {
        OnQuery(0, 0);
    }
    UpdateButtons();
    return TRUE;
}

void CRZSetupBusinessRulesSubDlg::OnLayout()
{
    // Each part starts where the one above ended. LayoutOptions returns the top of its last row,
    // not its bottom, so the 60 covers a row of 40 and a gap of 20: a last row at 600 puts the
    // local row at 660.
    const int rulesEnd = LayoutNumberRules(40);
    const int lastOption = LayoutOptions(rulesEnd);
    LayoutLocalRow(lastOption + 60);
}

// May run again on an existing form: the interval, the export switch and the buttons are looked up
// before they are made. Stored values of the interval and the export switch are read only when the
// item is made, so a new layout does not overwrite what the user has entered since.
void CRZSetupBusinessRulesSubDlg::LayoutLocalRow(int top)
{
    // The two local switches in columns of 160 before 告警间隔.
    CControlItem* const switches[] = {AddCheckBox("open_log", "打开本地日志", kMargin, top, 160, kRowHeight),
                                      AddCheckBox("close_alarm", "关闭告警声音", 170, top, 100, kRowHeight)};
    (void)LayCheckBoxRow(
        *this, switches,
        {.left = kMargin, .top = top, .right = 290, .height = kRowHeight, .gap = 0, .column = 160});
    CControlItem* interval = FindItem("alarm_interval");
    if (interval == nullptr) {
        interval = new CControlItem;
        interval->name = "alarm_interval";
        interval->displayname = "告警间隔(小时):";
        interval->type = "edit";
        interval->db_type = "int";
        interval->fmt = kFmtFramed | kFmtTransparent | kFmtNumeric;
        interval->namealign = kAlignRight;
        interval->value = theLogisticsDB.GetConfigParam("config", "alarm_interval", CString());
        AddItem(interval);
    }
    interval->length = 2;
    interval->name_rc.SetRect(290, top, 410, top + kRowHeight);
    interval->value_rc.SetRect(410, top, 470, top + kRowHeight);
    // The machine's way of writing .xls exports: through the spreadsheet driver when ticked. It
    // shows what is stored, so that a tick once made can be seen and taken back.
    if (FindItem("export_use_sql") == nullptr) {
        CControlItem* driver = AddCheckBox("export_use_sql", "用Excel驱动导出", 880, top, 160, kRowHeight);
        // A setting that was never stored, or holds anything but "1", shows as not ticked.
        driver->value =
            theLogisticsDB.GetConfigParam("config", "export_use_sql", CString()) == "1" ? "1" : "0";
    }
    FindItem("export_use_sql")->name_rc.SetRect(880, top, 1040, top + kRowHeight);
    // Centres the 30 high buttons in the row: (40 - 30) / 2 puts them 5 below its top.
    const int buttonTop = top + (kRowHeight - 30) / 2;
    CControlItem* save = FindItemById(kCmdSave);
    if (save == nullptr)
        save = AddButtonItem("save_button", "保存", kCmdSave, (kFormWidth - 73) / 2, buttonTop, 73, 30);
    CControlItem* regions = FindItemById(kCmdUpdateRegions);
    if (regions == nullptr)
        regions = AddButtonItem("small_button", "更新省市", kCmdUpdateRegions, kMargin + 501 + 260, buttonTop,
                                73, 30);
    for (CControlItem* button : {save, regions}) {
        if (button != nullptr)
            button->fmt |= kFmtUnscaled;
    }
    // The scroll host scrolls the whole form.
    m_requestedHeight = top + 50;
    // Both heights end 10 below the 40 high local row, so a row at 900 gives a form of 950.
    m_initialHeight = m_requestedHeight;
}

void CRZSetupBusinessRulesSubDlg::OnQuery(int /*code*/, int /*id*/)
{
    // Reset before the request goes out, so the previous branch's values do not stay on the form
    // while the answer is awaited.
    if (CControlItem* rules = FindItem(kRulesSection))
        rules->RestoreDefaults();
    if (CControlItem* options = FindItem(kOptionsSection))
        options->RestoreDefaults();
    // One reading of the branch serves both the request and the later check of its reply.
    m_queryBranch = CurrentBranch();
    CAPPParamItem params;
    params.AddChild("department_id", m_queryBranch.str());
    (void)PostRequest(++m_rulesSeq, kRulesQueryPath, kQueryTag, kFlagQuiet, &params, 0, kRulesRowsPerRequest);
}

// Sorts replies by tag, then by sequence and branch. After two quick queries m_rulesSeq is 2, so
// the answer numbered 1 is dropped and only the second fills the form. A reply without a number
// reads as 0 and is dropped too, since the first query already counts as 1.
void CRZSetupBusinessRulesSubDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    // The department list does not depend on the rules query, so it goes to the base class before
    // the sequence check.
    if (tag == kBranchTag) {
        CMyDialog::OnQueryData(reply);
        return;
    }
    if (tag != kQueryTag)
        return;
    // An answer for an earlier query, or for the branch the user has left, would put another
    // branch's options into the session and into its local copy.
    if (std::atoi(GetParamValue(reply, "q_seq").c_str()) != m_rulesSeq || m_queryBranch != CurrentBranch())
        return;
    ApplyRules(reply);
    m_shownBranch = m_queryBranch;
}

// Takes a query reply, a save reply or the local copy. A section that is absent leaves its part of
// the form as it is, and a null reply changes nothing.
void CRZSetupBusinessRulesSubDlg::ApplyRules(CAPPParamItem* reply)
{
    if (reply == nullptr)
        return;
    if (CAPPParamItem* rows = reply->FindChild(kOptionsSection)) {
        // Without a session the form is still filled; only the sharing with the rest of the
        // program is left out.
        if (theSession != nullptr) {
            theSession->LoadOptions(rows, true);
            theSession->ApplyUnitDescriptions();
        }
        ApplyOptions(rows);
    }
    if (CAPPParamItem* rules = reply->FindChild(kRulesSection))
        ApplyNumberRules(rules);
    // Comes after both sections are filled, so that the reset covers the values just written.
    ResetItemStates();
}

void CRZSetupBusinessRulesSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    // The user has switched branch since SaveForm sent the request, so neither the session nor the
    // form may take these options.
    if (m_saveBranch != CurrentBranch())
        return;
    ApplyRules(reply);
    ResetItemStates();
    UpdateButtons();
}

void CRZSetupBusinessRulesSubDlg::UpdateButtons()
{
    CMyDialog::UpdateButtons();
    // Must follow the base class, whose own choice for the save button is overridden here: it
    // stays enabled with or without changes.
    EnableItemById(kCmdSave, TRUE);
}

// Routes a change by the item's place in the tree: rule fields lie two levels below their section
// (section, row, field), options one level below theirs. Whatever fits no case goes to the base
// class, without the button update at the end.
void CRZSetupBusinessRulesSubDlg::OnItemModified(int code, int id)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr) {
        CMyDialog::OnItemModified(code, id);
        return;
    }
    const CControlItem* rules = FindItem(kRulesSection);
    const CControlItem* options = FindItem(kOptionsSection);
    if (item->name == "open_log") {
        // For this run only; the next start logs at the start-up level again.
        LogThreshold = item->GetValue() == "1" ? 3 : 1;
    } else if (item->name == "close_alarm" || item->name == "alarm_interval" ||
               item->name == "export_use_sql") {
        // Written at once, without waiting for the save button, and so also kept when offline.
        StoreLocalSetting(item->name, item->GetValue());
    } else if (item->parent != nullptr && item->parent->parent == rules && rules != nullptr) {
        MarkRuleField(item);
    } else if (item->parent == options && options != nullptr) {
        MarkOption(item);
    } else {
        CMyDialog::OnItemModified(code, id);
        return;
    }
    UpdateButtons();
}

// Builds one "items" entry with the branch and both sections. The numbers are checked first, so a
// refused request is left untouched; the section nodes are added even when nothing is collected
// into them.
bool CRZSetupBusinessRulesSubDlg::BuildSaveRequest(CAPPParamItem& request)
{
    if (!CheckRuleNumbers())
        return false;
    CAPPParamItem* item = request.AddChild("items", "", "array")->AddObject("item");
    item->AddChild("department_id", CurrentBranch().str());
    CollectNumberRules(item->AddChild(kRulesSection, ""));
    CollectOptions(item->AddChild(kOptionsSection, ""));
    return true;
}

void CRZSetupBusinessRulesSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    if (SessionIsOffline()) {
        // Nothing reaches the service offline; the changes stay marked for a later save.
        ShowWarning("离线登录时不能保存业务规则!");
        return;
    }
    CAPPParamItem request;
    if (!BuildSaveRequest(request))
        return;
    // Set before posting, because OnSaveItemsReply accepts the answer only while this is still the
    // current branch.
    m_saveBranch = CurrentBranch();
    (void)PostSave(kRulesSavePath, kOptionsSection, &request, 0);
}

BOOL CRZSetupBusinessRulesSubDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The form lies in the host's viewport.
    CWnd* viewport = GetParent();
    // The cast gives null for a missing parent or another kind of host, and the wheel then gets
    // the base handling alone.
    if (auto* host = dynamic_cast<CScrollViewDlg*>(viewport != nullptr ? viewport->GetParent() : nullptr))
        host->ScrollByWheel(zDelta);
    return CMyDialog::OnMouseWheel(nFlags, zDelta, pt);
}

void CRZSetupBusinessRulesSubDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* focus = GetFocus();
    if (focus == nullptr || focus != this)
        SetFocus();
    CMyDialog::OnLButtonDown(nFlags, point);
}

// Finds the section before making one, so a repeated layout gets the same item back with its
// children.
CControlItem* CRZSetupBusinessRulesSubDlg::Section(const char* name)
{
    CControlItem* section = FindItem(name);
    if (section == nullptr) {
        section = new CControlItem;
        section->name = name;
        section->type = "table";
        section->db_type = "table";
        section->name_font_size = 10;
        section->value_font_size = 11;
        section->value_font_weight = 600;
        AddItem(section);
    }
    return section;
}
