#include "Tavo/admin/sms/RZSMSMgSubDlg.h"

#include "Tavo/admin/SmallListLayout.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr int kSmsLeft = 10;
constexpr int kSmsTop = 8;
constexpr int kSmsBarHeight = 32;
constexpr int kSmsCaptionRow = 28;
// The grid starts 20 px under the query bar, below its caption row.
constexpr int kSmsListTop = kSmsTop + kSmsBarHeight + 20 + kSmsCaptionRow;
// No tick column: the page acts on no rows.
constexpr UINT kSmsListFlags = kFmtListFilterRow | kFmtFramed;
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

// No data event: messages sent meanwhile show after the next query.
const ListPageDef kSmsPage{
    .table = "SMS",
    .mainList = CRZSMSMgSubDlg::kList,
    .uiTable = CRZSMSMgSubDlg::kUITable,
    .caption = "短信列表:",
    .profileSection = "/pub/sms_mg",
    .paths = kSmsPaths,
    .tools = kSmsTools,
    .layout = ListLayout::Own,
    .baseButtonRules = true,
};

} // namespace

CRZSMSMgSubDlg::CRZSMSMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kSmsPage)
{
}

void CRZSMSMgSubDlg::BuildQueryBar(int captionWidth, int valueWidth)
{
    bool made = false;
    CControlItem* bar = FindOrMakeQueryBar(*this, made);
    if (made)
        AddItem(bar);
    int x = kSmsLeft + AddDateRange(bar, "发送日期从", captionWidth, valueWidth, kSmsLeft, kSmsTop,
                                    kSmsBarHeight, false);
    if (CControlItem* mobile = FindOrAddBarField(*bar, "mobile", "edit", "手机号:", 32, kFmtFramed))
        x = PlaceBarField(*mobile, x, kSmsTop, captionWidth, valueWidth, kSmsBarHeight);
    if (made) {
        // Fields that joined the bar after it joined the page get their control ids now.
        AdoptChildren(bar);
        StyleFormItems(bar);
    }
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, kSmsTop, kSmsBarHeight);
}

void CRZSMSMgSubDlg::OnLayout()
{
    const int captionWidth = FitLabelWidth(80);
    const int valueWidth = FitDateWidth(100);
    BuildQueryBar(captionWidth, valueWidth);
    const SmallListShape shape{kList,    kUITable,    kSmsPage.caption, kSmsListFlags,
                                   kSmsLeft, kSmsListTop, kSmsCaptionRow};
    CControlItem* list = LayoutSmallList(*this, shape);
    (void)PlaceToolButtons(*this, list->name_rc.right + 10, kSmsListTop - kSmsCaptionRow + 3, kSmsTools);
    AddExcelButtons(list, 1, kSmsListTop - kSmsCaptionRow, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZSMSMgSubDlg::ManageImportTemplates(int /*code*/, int /*id*/)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = kSmsEditorWidth;
    args.height = kSmsEditorHeight;
    args.mode = kSmsTemplateEditing;
    (void)OpenDialogModal("CSendSMSDlg", args);
}
