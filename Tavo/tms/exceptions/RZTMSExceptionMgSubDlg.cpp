/*
 * Defines the exception list page as one constexpr page definition handed to the base class, and
 * overrides only where this page differs. Both 新建 and activating a row end in OpenExceptionDlg,
 * which opens the record's form with either a new record or the current row's keys. In an offline
 * session the main list's query, invalidating and deleting stop here, before the base is called.
 * The registration at the end ties the class to its tab and menu tile.
 */
#include "Tavo/tms/exceptions/RZTMSExceptionMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsCaptionRowForm.h"
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"

namespace
{

const QueryFieldDef kExceptionBar[] = {
    {.name = "number", .caption = "单号:", .ownField = true, .length = 32},
    {.name = "carrier_name", .caption = "承运商:", .wide = true, .ownField = true, .length = 32},
    {.name = "is_invalid",
     .caption = "状态:",
     .kind = "combo",
     .ownField = true,
     .length = 32,
     .dbType = "bool"},
    {.name = "s_number", .caption = "运单单号:", .ownField = true, .length = 32},
};

// The buttons follow the list-page base's rules over the acting rows' states.
const ToolButtonDef kExceptionTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_exception_insert", .padded = true},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "rz_exception_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_exception_delete", .padded = true, .roomAfter = 20},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_exception_verify", .padded = true},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_exception_unverify", .padded = true},
};

// No insert or update path is given, because this page never saves a record itself: entering and
// changing one happens in the form dialog.
const ApiPathDef kExceptionPaths[] = {
    {kPathMainQuery, "/api/queryRZException"},   {kPathInvalidate, "/api/invalidRZException"},
    {kPathDelete, "/api/deleteRZException"},     {kPathVerify, "/api/verifyRZException"},
    {kPathUnverify, "/api/unverifyRZException"},
};

const char* const kExceptionEvents[] = {"rz_exception", "event_department_changed"};

// Being constexpr, the definition may refer only to objects with static storage, so the arrays it
// names must stay at namespace scope. mainList must be the same kMainList that OpenExceptionDlg
// looks up, or the current row is not found.
constexpr ListPageDef kExceptionPage = TmsCaptionRowForm({
    .table = "RZ_EXCEPTION",
    .mainList = CRZTMSExceptionMgSubDlg::kMainList,
    .uiTable = "ui_rz_exception",
    .caption = "异常记录:",
    .stateField = "exp_state",
    .profileSection = "/tms/rz_exception_mg",
    .paths = kExceptionPaths,
    .events = kExceptionEvents,
    .tools = kExceptionTools,
    .queryFields = kExceptionBar,
    .excel = {.kind = 1},
    .bar = {.branchCaptionLess = 20},
    .combos = {.branch = true},
    .baseButtonRules = true,
    .dateCaption = "发生日期从:",
    .captionRow = {.width = 100, .excelOnRow = true},
});

} // namespace

CRZTMSExceptionMgSubDlg::CRZTMSExceptionMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kExceptionPage)
{
    m_attachmentType = "exception";
}

// The arguments are ignored: the record to open is taken from the list's current row.
void CRZTMSExceptionMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenExceptionDlg(3);
}

void CRZTMSExceptionMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenExceptionDlg(1);
}

int CRZTMSExceptionMgSubDlg::OnCommandId(int code, int id)
{
    // Only 新建 is taken here, and returning 1 keeps it from the base; the other buttons' commands
    // go on to the base.
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

int CRZTMSExceptionMgSubDlg::SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset,
                                       int rows, int flags)
{
    // Only the main list's own tag is stopped; a query under another tag still goes to the base,
    // offline too.
    if (SessionIsOffline() && m_mainListName == tag)
        return 0;
    return CRZMainClientSubDlg::SendQuery(api, tag, params, offset, rows, flags);
}

void CRZTMSExceptionMgSubDlg::InvalidateCurrent(int code, int id)
{
    if (SessionIsOffline()) {
        ShowWarning(kExceptionOfflineMessage);
        return;
    }
    CRZMainClientSubDlg::InvalidateCurrent(code, id);
}

void CRZTMSExceptionMgSubDlg::DeleteRecord(int code, int id)
{
    // Tested before the base is called, so that offline the user gets the reason and the base's
    // delete never starts.
    if (SessionIsOffline()) {
        ShowWarning(kExceptionOfflineMessage);
        return;
    }
    CRZMainClientSubDlg::DeleteRecord(code, id);
}

void CRZTMSExceptionMgSubDlg::OpenExceptionDlg(int mode)
{
    DialogOpenArgs args = SizedOpenArgs(this, 600, 640);
    // Only the row's two keys are handed over: a row with id 57 in department 4 opens the form
    // with id 57 and department_id 4, and none of its other columns. Without a current row no
    // dialog opens. Mode 1 sets newRecord instead and needs no row.
    if (mode == 3) {
        const CRZTable* row = GetCurrentRecord(FindItem(kMainList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
        args.SetField("department_id", row->GetValue("department_id"));
    } else {
        args.newRecord = true;
    }
    (void)OpenDialogModal("CRZTMSExceptionDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZTMSExceptionMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 180,
                                       .keys = "rz_exception_mg",
                                       .title = "异常记录",
                                       .className = "CRZTMSExceptionMgSubDlg",
                                       .tile = {.icon = 341, .iconColor = kPaletteIndianRedTile}};
    // The row is static, so it outlives the lambda that registers it.
    RegisterPage<CRZTMSExceptionMgSubDlg>(kRow);
}};
