/*
 * Shows the damage records in a table-driven list and moves them through their states. Two
 * ListPageDef variants differ in date caption and columns, and the constructor takes one by
 * permission. Admits is the shared test of state and processing: the button rules ask it about one
 * record, and PostDamagedRows asks it about the rows to act on before the same conditions go to
 * PostRowsMatching. OnCommandId sends toolbar and menu ids alike to PostDamagedRows, or to a
 * processing dialog for repair, return and claim; other commands go to the base class.
 */
#include "Tavo/tms/services/RZTMSDamagedMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <mutex>
#include <span>

namespace
{

// Whether the current record is in the state (as ShownState gives it) and, when given, the
// processing: what each of the page's commands needs of it.
bool Admits(const CRZTable* row, const char* state, const char* process = nullptr)
{
    // A null row fails before anything is read from it. A record with is_invalid 1 and
    // damaged_state waiting shows as invalid, so it admits deletion but neither verification nor
    // another invalidation; without a process, any processing matches.
    return row != nullptr && CRZTMSDamagedMgSubDlg::ShownState(*row) == state &&
           (process == nullptr || row->GetValue("damaged_process") == process);
}

// The rules give each state its commands: waiting can be verified or invalidated, invalid can be
// deleted, verified can be unverified or processed, done can be undone. Processing and undo also
// need the matching damaged_process, so a verified record with repair passes the rules of 取消审核 and
// 修复 but not those of 返厂 or 理赔.
const ToolButtonDef kDamagedTools[] = {
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "rz_damaged_invalid",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "waiting"); },
     .padded = true},
    // 20 px more before 审核 and 4 more before 修复, whether or not the buttons around are there.
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "rz_damaged_delete",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "invalid"); },
     .padded = true,
     .roomAfter = 20},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "rz_damaged_verify",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "waiting"); },
     .padded = true},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "rz_damaged_unverify",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "verified"); },
     .padded = true,
     .roomAfter = 4},
    {.id = kCmdRepair,
     .caption = "修复",
     .right = "rz_damaged_repair",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "verified", "repair"); },
     .padded = true},
    {.id = kCmdCancelRepair,
     .caption = "取消修复",
     .right = "rz_damaged_unrepair",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "done", "repair"); },
     .padded = true},
    {.id = kCmdReturnToFactory,
     .caption = "返厂",
     .right = "rz_damaged_back",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "verified", "back"); },
     .padded = true},
    {.id = kCmdCancelReturn,
     .caption = "取消返厂",
     .right = "rz_damaged_unback",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "done", "back"); },
     .padded = true},
    {.id = kCmdClaim,
     .caption = "理赔",
     .right = "rz_damaged_claim",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "verified", "claim"); },
     .padded = true},
    {.id = kCmdCancelClaim,
     .caption = "取消理赔",
     .right = "rz_damaged_unclaim",
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return Admits(row, "done", "claim"); },
     .padded = true},
};

// The carrier's name is the page's own field, wider than the others.
const QueryFieldDef kDamagedBar[] = {
    {.name = "carrier_name",
     .caption = "供应商:",
     .wide = true,
     .captionLess = 20,
     .ownField = true,
     .length = 64},
    {.name = "damaged_state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .constantType = "damaged_state",
     .ownField = true,
     .length = 32},
    {.name = "carrier_number", .caption = "供应商单号:", .captionLess = -30, .ownField = true, .length = 16},
};

// Only the steps run through m_apiPaths are here. The undo paths stand in kDamagedUndos, and
// processing opens a dialog instead of posting from this page.
const ApiPathDef kDamagedPaths[] = {
    {kPathMainQuery, "/api/queryRZDamaged"},   {kPathInvalidate, "/api/invalidRZDamaged"},
    {kPathDelete, "/api/deleteRZDamaged"},     {kPathVerify, "/api/verifyRZDamaged"},
    {kPathUnverify, "/api/unverifyRZDamaged"},
};

constexpr const char* kDamagedEvents[] = {"rz_damaged", "event_department_changed"};

// A third-party user's records show their order time where others show the acceptance date and
// the waybill number.
constexpr const char* kDamagedTail[] = {
    "order_number",      "order_type",        "origin_station",  "dest_station",      "goods_name",
    "package_name",      "damaged_type",      "damaged_piece",   "damaged_weight",    "damaged_volume",
    "damaged_state",     "damaged_process",   "damaged_in_fee",  "damaged_out_fee",   "carrier_name",
    "carrier_phone",     "consignor_name",    "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark"};

constexpr const char* kOwnLead[] = {"accept_date", "number"};
constexpr const char* kThirdPartyLead[] = {"order_time"};
// Arrays at namespace scope, because DamagedPage receives them as a span, which owns nothing; a
// temporary would leave the page definition pointing at dead storage. They hold 27 and 26 names:
// the 25 of the tail after a lead of 2 or 1.
constexpr auto kOwnColumns = JoinColumns(kOwnLead, kDamagedTail);
constexpr auto kThirdPartyColumns = JoinColumns(kThirdPartyLead, kDamagedTail);

// The range runs over the acceptance date, or for a third-party user over the order date.
ListPageDef DamagedPage(const char* dateCaption, std::span<const char* const> columns)
{
    return {.table = "RZ_DAMAGED",
            .mainList = CRZTMSDamagedMgSubDlg::kList,
            .uiTable = "ui_table_rz_damaged",
            .caption = "货损记录:",
            .stateField = "damaged_state",
            .profileSection = "/tms/damaged_mg",
            .paths = kDamagedPaths,
            .events = kDamagedEvents,
            .tools = kDamagedTools,
            .queryFields = kDamagedBar,
            .columns = columns,
            // The Excel button stands in the caption row.
            .excel = {.kind = 1},
            .bar = {.captionWidth = 80, .branchCaptionLess = 20},
            .combos = {.branch = true},
            .flatGrid = false,
            .dateCaption = dateCaption,
            .captionRow = {.listGap = 13, .width = 100, .excelOnRow = true},
            .toolRow = {.centred = true},
            .ownColumns = true,
            .paletteGridLines = false};
}

const ListPageDef kDamagedPage = DamagedPage("受理日期从:", kOwnColumns);
const ListPageDef kThirdPartyDamagedPage = DamagedPage("下单日期从:", kThirdPartyColumns);

// Told when none of the rows a step would take admits it (%s: the step's word).
constexpr const char* kNoRowTakesTheStep = "所选的货损记录都不能进行【%s】操作！";

// The undo commands (toolbar and menu ids) with their path and action word.
struct DamagedUndo {
    int id;
    int menuId;
    const char* process;
    const char* path;
    const char* action;
};

constexpr DamagedUndo kDamagedUndos[] = {
    {kCmdCancelRepair, kCmdMenuCancelRepair, "repair", "/api/unrepairRZDamaged", "取消修复"},
    {kCmdCancelReturn, kCmdMenuCancelReturn, "back", "/api/unbackRZDamaged", "取消返厂"},
    {kCmdCancelClaim, kCmdMenuCancelClaim, "claim", "/api/unclaimRZDamaged", "取消理赔"},
};

// The processing commands (toolbar and menu ids) with the dialog's mode.
constexpr int kDamagedProcesses[][3] = {{kCmdRepair, kCmdMenuRepair, 1},
                                        {kCmdReturnToFactory, kCmdMenuReturnToFactory, 2},
                                        {kCmdClaim, kCmdMenuClaim, 3}};

void RegisterDamagedMenu()
{
    // BuildContextMenu calls this each time the menu is opened, while the resource is to be
    // registered once per process.
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        // The entries hang under one popup item, since a context menu is tracked through a
        // sub-menu; ShowContextMenu takes sub-menu 0, so the popup's own text is not part of what
        // it tracks.
        popup.flags = MF_POPUP;
        popup.text = "damaged";
        popup.items = {{MF_STRING, kCmdMenuVerify, "审核", {}},
                       {MF_STRING, kCmdMenuUnverify, "取消审核", {}},
                       {MF_STRING, kCmdMenuRepair, "修复", {}},
                       {MF_STRING, kCmdMenuCancelRepair, "取消修复", {}},
                       {MF_STRING, kCmdMenuReturnToFactory, "返厂", {}},
                       {MF_STRING, kCmdMenuCancelReturn, "取消返厂", {}},
                       {MF_STRING, kCmdMenuClaim, "理赔", {}},
                       {MF_STRING, kCmdMenuCancelClaim, "取消理赔", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, kCmdMenuUploadPhotos, "上传照片", {}}};
        RegisterMenuResource(CRZTMSDamagedMgSubDlg::kContextMenu, {std::move(popup)});
    });
}

} // namespace

// The permission is read here to choose the page definition and again in OnLayout to mark the
// queries; both use the same right, so that columns and records agree.
CRZTMSDamagedMgSubDlg::CRZTMSDamagedMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd,
                             HasPermission("rz_damaged_3p_mg") ? kThirdPartyDamagedPage : kDamagedPage)
{
    m_attachmentType = "damage";
}

void CRZTMSDamagedMgSubDlg::OnLayout()
{
    // A third-party user's queries ask for the third-party records, once whatever the passes.
    if (HasPermission("rz_damaged_3p_mg") && !m_queryTypeMarked) {
        // An empty type becomes 3PL and fee becomes fee|3PL. Without the flag, a second layout
        // pass would append another |3PL.
        m_queryType = m_queryType.IsEmpty() ? CString("3PL") : m_queryType + "|3PL";
        m_queryTypeMarked = true;
    }
    CRZTMSMainClientSubDlg::OnLayout();
}

CString CRZTMSDamagedMgSubDlg::ShownState(const CRZTable& record)
{
    return record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue("damaged_state");
}

// Works in two passes: first the acting rows are checked here, to tell the user at once when none
// fits; then PostRowsMatching gets the same test as conditions for the rows to post. The four
// arguments describe one step, with a null process meaning any processing.
void CRZTMSDamagedMgSubDlg::PostDamagedRows(const char* path, const char* state, const char* process,
                                            const char* action)
{
    // An invalidated record keeps the state it had but takes no step: only the rows the step
    // admits go, and where none of the ticked (or the current) rows does, the user is told.
    bool acting = false;
    bool admitted = false;
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        acting = true;
        // One fitting row is enough. With three rows ticked, one waiting and two done,
        // verification goes on and the conditions below leave out the two done ones.
        admitted = admitted || Admits(&record, state, process);
    });
    if (acting && !admitted) {
        CString notice;
        notice.Format(kNoRowTakesTheStep, action);
        (void)ShowWarningDlg(notice, this);
        return;
    }
    // These conditions have to say the same as Admits; if one is changed alone, the notice and the
    // rows posted drift apart.
    CAPPParamItem conditions;
    conditions.AddChild("damaged_state", state);
    if (process != nullptr)
        conditions.AddChild("damaged_process", process);
    // The operator is set on the child just added, turning the test into is_invalid != 1. It is
    // needed because an invalidated record can still have damaged_state waiting and would match
    // the first condition.
    conditions.AddChild("is_invalid", "1")->AddChild("op", "!=");
    CString question;
    // %%d comes out of Format as %d, left for the number of rows, while %s is filled now. For
    // verification the text becomes 您确认要对%d条货损记录进行【审核】操作吗？
    question.Format("您确认要对%%d条货损记录进行【%s】操作吗？", action);
    PostRowsMatching(path, &conditions, nullptr, question);
}

// Each posted step pairs its command with the state it starts from, the same state its button's
// rule asks for; a change has to be made in both places. A return of 1 means handled.
int CRZTMSDamagedMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdVerify:
    case kCmdMenuVerify:
        PostDamagedRows(m_apiPaths[kPathVerify], "waiting", nullptr, "审核");
        return 1;
    case kCmdUnverify:
    case kCmdMenuUnverify:
        PostDamagedRows(m_apiPaths[kPathUnverify], "verified", nullptr, "取消审核");
        return 1;
    case kCmdInvalidateEntry:
        PostDamagedRows(m_apiPaths[kPathInvalidate], "waiting", nullptr, "作废");
        return 1;
    default:
        break;
    }
    // An undo starts from done, and the processing keeps a repair undo from touching returned or
    // claimed records.
    for (const DamagedUndo& undo : kDamagedUndos) {
        if (id == undo.id || id == undo.menuId) {
            PostDamagedRows(undo.path, "done", undo.process, undo.action);
            return 1;
        }
    }
    for (const auto& process : kDamagedProcesses) {
        if (id == process[0] || id == process[1]) {
            OpenProcessDialog(process[2]);
            return 1;
        }
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

// Works on the current row only, unlike the posting steps, which can take several ticked rows;
// without a current row nothing opens.
void CRZTMSDamagedMgSubDlg::OpenProcessDialog(int mode)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 500);
    args.mode = mode;
    args.dcMode = m_dcMode;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZDamagedProcessDlg", args);
}

void CRZTMSDamagedMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 480, 500);
    args.dcMode = m_dcMode;
    args.SetField("id", row->GetValue("id"));
    args.SetField("department_id", row->GetValue("department_id"));
    (void)OpenDialogModal("CRZDamagedInfoDlg", args);
}

bool CRZTMSDamagedMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterDamagedMenu();
    return menu.LoadMenu(kContextMenu) && menu.GetSubMenu(0) != nullptr;
}

void CRZTMSDamagedMgSubDlg::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!BuildContextMenu(menu))
        return;
    // The sub-menu belongs to menu and is destroyed with it, so DestroyMenu waits until tracking
    // is over.
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), x, y, this);
    menu.DestroyMenu();
}

// Defining this variable is what registers the page: the lambda is handed over in its initialiser,
// so nothing else in the page's code has to call RegisterPage.
template <>
const PageRegistration kPageRegistration<CRZTMSDamagedMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 217,
                                       .keys = "rz_damaged_mg",
                                       .title = "货损记录",
                                       .className = "CRZTMSDamagedMgSubDlg",
                                       .tile = {.icon = 341, .iconColor = kPaletteIndianRedTile}};
    RegisterPage<CRZTMSDamagedMgSubDlg>(kRow);
}};
