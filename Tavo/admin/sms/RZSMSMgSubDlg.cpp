#include "Tavo/admin/sms/RZSMSMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/PeripheryListLayout.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>

namespace
{

constexpr int kSmsLeft = 10;
constexpr int kSmsTop = 8;
constexpr int kSmsBarHeight = 32;
constexpr int kSmsCaptionRow = 28;
// The grid starts 20 px under the query bar, below its caption row.
constexpr int kSmsListTop = kSmsTop + kSmsBarHeight + 20 + kSmsCaptionRow;
// No tick column: the page acts on no rows.
constexpr UINT kSmsListFlags = 0x20001000;
// The SMS dialog's template-management mode.
constexpr int kSmsTemplateEditing = 2;
constexpr int kSmsEditorWidth = 520;
constexpr int kSmsEditorHeight = 380;

const MasterListButton kSmsButtons[] = {
    {.id = CRZSMSMgSubDlg::kTemplates, .caption = "模板管理", .right = "rz_sms_temp_update"},
    {.id = CRZSMSMgSubDlg::kResetTemplates, .caption = "恢复默认", .right = "rz_sms_temp_reset"},
};

} // namespace

CRZSMSMgSubDlg::CRZSMSMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "SMS";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/querySMS";
    m_profileSection = "/pub/sms_mg";
}

BOOL CRZSMSMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    // No data event: messages sent meanwhile show after the next query.
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    return TRUE;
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
    const PeripheryListShape shape{kList,    kUITable,    "短信列表:",   kSmsListFlags,
                                   kSmsLeft, kSmsListTop, kSmsCaptionRow};
    CControlItem* list = LayoutPeripheryList(*this, shape);
    AddToolbar(list->name_rc.right + 10, kSmsListTop - kSmsCaptionRow + 3);
    AddExcelButtons(list, 1, kSmsListTop - kSmsCaptionRow, 0, 1402, 1402, 0, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZSMSMgSubDlg::AddToolbar(int x, int y)
{
    (void)PlaceMasterButtons(*this, x, y, kSmsButtons, std::size(kSmsButtons));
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
