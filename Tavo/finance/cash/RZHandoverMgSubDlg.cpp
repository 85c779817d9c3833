// The cash hand-over list page: its def (one query row, the read-only grid with its filter row,
// the action buttons by right), the sheets' steps and the sheet editor of a row.

#include "Tavo/finance/cash/RZHandoverMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/finance/cash/HandoverClose.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/finance/cash/HandoverButtons.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

using HandoverPage = CRZHandoverMgSubDlg;

const QueryFieldDef kHandoverBar[] = {
    {.name = "op_name", .kind = "combo", .lookupTable = true},
    {.name = "handover_status", .kind = "combo", .pickOnly = true, .narrow = true, .emptyEntry = true},
};

// Goes with every query of the list, as the service expects.
const FixedQueryDef kHandoverFixed[] = {{"shipping_order_state", "waiting"}};

// By the sheets' own rules (UpdateButtons).
const ToolButtonDef kHandoverTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_handover_insert"},
    {.id = kCmdHandOver,
     .caption = "提交",
     .right = "rz_handover_submit",
     .handler = PageCommand(&HandoverPage::HandOver)},
    {.id = kCmdTakeBack,
     .caption = "撤回",
     .right = "rz_handover_unsubmit",
     .handler = PageCommand(&HandoverPage::TakeBack)},
    {.id = kCmdDone,
     .caption = "结账",
     .right = "rz_handover_close",
     .handler = PageCommand(&HandoverPage::CloseCurrent)},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "rz_handover_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_handover_delete"},
};

// Submitting, taking back and closing are not listed here: PostSheetAction and CloseCurrent hand
// their own paths straight to PostSave.
const ApiPathDef kHandoverPaths[] = {
    {kPathMainQuery, "/api/queryHandOver"},
    {kPathInvalidate, "/api/invalidHandOver"},
    {kPathDelete, "/api/deleteHandOver"},
};

// The state field is the one PostSheetAction compares before it sends, so a renamed column has to
// be changed in both places and in kHandoverBar.
const ListPageDef kHandoverPage = CashListDef({
    .table = "RZ_HANDOVER",
    .mainList = HandoverPage::kList,
    .uiTable = "ui_handover",
    .stateField = "handover_status",
    .paths = kHandoverPaths,
    .tools = kHandoverTools,
    .queryFields = kHandoverBar,
    .fixedQuery = kHandoverFixed,
    .bar = {.branchCaptionLess = 20},
    .combos = {.branch = true},
    .dateCaption = "制单日期从:",
});

// Stays below kHandoverPage: objects at namespace scope are initialised in the order they are
// written, and .page takes its value from that one.
const CashListType kHandoverList{
    .page = kHandoverPage,
    .openRow = [](CRZMainClientSubDlg& page) { page.OpenHandoverDlg(3); },
};

} // namespace

CRZHandoverMgSubDlg::CRZHandoverMgSubDlg(CWnd* pParentWnd) : CCashListPage(pParentWnd, kHandoverList)
{
}

// Runs again after a post goes out, after it finishes and after a query finishes, so the buttons
// follow both the row and the two post flags. A new sheet depends on neither and stays enabled.
void CRZHandoverMgSubDlg::UpdateButtons()
{
    const HandoverListButtons on =
        HandoverListButtonsFor(GetCurrentRecord(FindItem(m_mainListName)), HandoverLoginUser());
    // Either flag alone blocks the five row actions, whatever the row's own state would allow.
    const bool busy = m_postInFlight || m_outcomeUnknown;
    SetToolStates(*this, {
                             {kCmdNew, true},
                             {kCmdHandOver, on.submit && !busy},
                             {kCmdTakeBack, on.takeBack && !busy},
                             {kCmdDone, on.close && !busy},
                             {kCmdInvalidateEntry, on.invalidate && !busy},
                             {kCmdDelete, on.remove && !busy},
                         });
}

// No current row and an unfit id both come back as the empty string, so callers need a single
// IsEmpty test before they build a request.
CString CRZHandoverMgSubDlg::CurrentSheetId() const
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return {};
    return row->GetValue("id");
}

// Invalidate and delete have no handler in kHandoverTools and run through the base, so they are
// held back here, before the base starts on them. The actions with a handler of their own are
// stopped in PostSave.
int CRZHandoverMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdInvalidateEntry:
    case kCmdDelete:
        if (m_postInFlight || m_outcomeUnknown)
            return 1;
        return CCashListPage::OnCommandId(code, id);
    default:
        return CCashListPage::OnCommandId(code, id);
    }
}

void CRZHandoverMgSubDlg::HandOver()
{
    PostSheetAction("/api/submitHandOver", "draft");
}

void CRZHandoverMgSubDlg::TakeBack()
{
    PostSheetAction("/api/unsubmitHandOver", "waiting");
}

// The state is read from the row again and not taken from the button: TakeBack passes "waiting",
// so on a "draft" row nothing is built or sent. The busy flags are not tested here because
// PostSave tests them for each request.
void CRZHandoverMgSubDlg::PostSheetAction(const char* api, const char* fromState)
{
    const CString id = CurrentSheetId();
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (id.IsEmpty() || row == nullptr || row->GetValue("handover_status") != fromState)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    (void)PostSave(api, kList, &params, 0);
}

// The id is taken before the modal dialog opens, so the request names the sheet that was current
// at that moment. The flags are tested early too, which spares the user filling in a dialog whose
// request PostSave would then turn down.
void CRZHandoverMgSubDlg::CloseCurrent()
{
    const CString id = CurrentSheetId();
    if (id.IsEmpty() || m_postInFlight || m_outcomeUnknown)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 400);
    args.newRecord = true;
    CRZTable info;
    // Leaving the dialog with anything but IDOK sends nothing and changes no flag.
    if (OpenDialogModal("CSelectAccountSetAndVerificationInfoDlg", args, &info) != IDOK)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    AddHandoverClose(*item, id, info);
    (void)PostSave("/api/closeHandOver", kList, &params, 0);
}

// Gate for the page's posts: returns 1 without calling the base while one is in flight or its
// outcome is unknown.
int CRZHandoverMgSubDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    if (m_postInFlight || m_outcomeUnknown)
        return 1;
    const int posted = CRZMainClientSubDlg::PostSave(api, tag, params, flags);
    // Only a 0 from the base sets the flag. After any other result no post counts as pending, so
    // the action can be tried again.
    if (posted == 0) {
        m_postInFlight = true;
        UpdateButtons();
    }
    return posted;
}

void CRZHandoverMgSubDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    // Two kinds of reply count as an answer: a success, or a refusal with a positive code and a
    // msg. Code "12" with a msg is an answer; "12" without one is not, nor is a code that is no
    // number, since atoi turns it into 0.
    m_answered = ReplySucceeded(reply) ||
                 (std::atoi(code.c_str()) > 0 && reply != nullptr && reply->FindChild("msg") != nullptr);
    CRZMainClientSubDlg::OnSaveReply(reply);
}

// Ends the in-flight state and decides whether the list must be read again before the next action.
void CRZHandoverMgSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Read before the flag is cleared on the next line; afterwards the test below could no longer
    // tell that a post of this page had been pending.
    const bool ours = m_postInFlight;
    m_postInFlight = false;
    CRZMainClientSubDlg::OnSaveFinished(code, tag, api);
    if (ours && !m_answered) {
        // The list is read again before anything more is sent.
        m_outcomeUnknown = true;
        // m_outcomeUnknown is already set when the query starts, so the query's own end can clear
        // it in OnQueryFinished.
        OnQuery(0, 0);
    }
    UpdateButtons();
}

// Only a successful query of the main list lifts the lock. A failed one, or one with another tag,
// leaves m_outcomeUnknown as it was, and the row actions stay disabled until a later query
// succeeds.
void CRZHandoverMgSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZMainClientSubDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && CString(tag) == kList)
        m_outcomeUnknown = false;
    UpdateButtons();
}

template <>
const PageRegistration kPageRegistration<CRZHandoverMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 182,
                                       .keys = "rz_handover_mg",
                                       .title = "收款交接单",
                                       .className = "CRZHandoverMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteSandyBrownTile}};
    RegisterPageWithOpenArgs<CRZHandoverMgSubDlg>(kRow);
}};
