#include "Tavo/admin/sms/RZSMSMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// The SMS dialog's template-management mode.
constexpr int kSmsTemplateEditing = 2;
constexpr int kSmsEditorWidth = 520;
constexpr int kSmsEditorHeight = 380;

const ToolButtonDef kSmsTools[] = {
    {.id = kCmdSmsTemplates, .caption = "模板管理", .right = "rz_sms_temp_update"},
    {.id = kCmdResetSmsTemplates, .caption = "恢复默认", .right = "rz_sms_temp_reset"},
};

const ApiPathDef kSmsPaths[] = {
    {kPathMainQuery, "/api/querySMS"},
};

const QueryFieldDef kSmsQueryFields[] = {
    {.name = "mobile", .caption = "手机号:", .framed = true, .ownField = true, .length = 32},
};

// No data event: messages sent meanwhile show after the next query.
const ListPageDef kSmsPage{
    .table = "SMS",
    .mainList = CRZSMSMgSubDlg::kList,
    .uiTable = CRZSMSMgSubDlg::kUITable,
    .caption = "短信列表:",
    .profileSection = "/pub/sms_mg",
    .paths = kSmsPaths,
    .tools = kSmsTools,
    .queryFields = kSmsQueryFields,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .heard = true},
    .baseButtonRules = true,
    .dateCaption = "发送日期从",
    .captionRow = {.listGap = 20},
    // No tick column: the page acts on no rows.
    .ticks = false,
    .paletteGridLines = false,
    .listFlags = kFmtListFilterRow | kFmtFramed,
};

} // namespace

CRZSMSMgSubDlg::CRZSMSMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kSmsPage)
{
}

void CRZSMSMgSubDlg::ManageImportTemplates(int /*code*/, int /*id*/)
{
    DialogOpenArgs args = SizedOpenArgs(this, kSmsEditorWidth, kSmsEditorHeight);
    args.mode = kSmsTemplateEditing;
    (void)OpenDialogModal("CSendSMSDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZSMSMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 239,
        .keys = "vehicle_location",
        .title = "短信记录",
        .className = "CRZSMSMgSubDlg",
        .tile = {.icon = 379, .iconColor = kPaletteSkyBlueTile, .keys = "sms_mg"}};
    RegisterPage<CRZSMSMgSubDlg>(kRow);
}};
