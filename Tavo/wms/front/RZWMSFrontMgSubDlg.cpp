#include "Tavo/wms/front/RZWMSFrontMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/front/FrontPageLayout.h"
#include "Tavo/wms/goods/GoodsPageLayout.h"

#include <iterator>

namespace
{

// An enabled front warehouse stays.
bool MayGo(const CRZTable* front)
{
    return front != nullptr && front->GetValue("wms_front_state") != "enabled";
}

// The keys reach the commands too (F5 is 新建): the base checks a command's right where it runs.
const ToolButtonDef kFrontButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_front_new", .enable = ToolEnable::Always},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "wms_front_delete",
     .enable = ToolEnable::ByRule,
     .rule = MayGo},
};

const ApiPathDef kFrontPaths[] = {
    {kPathMainQuery, "/api/queryWMSFront"},
    {kPathImport, "/api/insertWMSFront"},
    {kPathDelete, "/api/deleteWMSFront"},
};

const char* const kFrontEvents[] = {"event_department_changed", "wms_front"};

// Front warehouses carry no invalid flag: the page's own state rule decides what may go.
const ListPageDef kFrontPage{
    .table = "WMS_FRONT",
    .mainList = CRZWMSFrontMgSubDlg::kList,
    .uiTable = CRZWMSFrontMgSubDlg::kUITable,
    .caption = nullptr,
    .stateField = "wms_front_state",
    .profileSection = "/pub/wms_front_mg",
    .paths = kFrontPaths,
    .events = kFrontEvents,
    .tools = kFrontButtons,
    .layout = ListLayout::Own,
    .excel = {.importKind = "wmns_front", .importUITable = CRZWMSFrontMgSubDlg::kUITable},
    .deleteInvalidOnly = false,
    .columnRules = {.every = true},
    .margins = {.side = kFrontPageLeft},
};

constexpr FrontBarField kFrontBar[] = {{.name = "front_number"}, {.name = "front_name"}, {.name = "head"}};

const FrontPageForm kFrontForm{
    .fields = kFrontBar, .listCaption = "前置仓列表:", .ticks = false, .tools = true};

} // namespace

CRZWMSFrontMgSubDlg::CRZWMSFrontMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kFrontPage)
{
}

void CRZWMSFrontMgSubDlg::OnLayout()
{
    (void)LayOutFrontPage(*this, kFrontForm);
    CRZMainClientSubDlg::OnLayout();
}

int CRZWMSFrontMgSubDlg::OnCommandId(int code, int id)
{
    // However the command arrives.
    if (id == kCmdDelete &&
        !MayGo(GetMainListControl() != nullptr ? GetCurrentRecord(FindItem(kList)) : nullptr))
        return 1;
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZWMSFrontMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (HasPermission("wms_front_new"))
        OpenEditor(1);
}

void CRZWMSFrontMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenEditor(3);
}

void CRZWMSFrontMgSubDlg::OpenEditor(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1) {
        args.newRecord = true;
    } else if (const CRZTable* row = GetCurrentRecord(FindItem(kList))) {
        args.SetField("id", row->GetValue("id"));
    }
    // The page does not query again: the editor's save publishes "wms_front", which it hears.
    (void)OpenDialogModal("CRZWMSFrontDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZWMSFrontMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 143,
                                       .keys = "wms_front_mg",
                                       .title = "前置仓管理",
                                       .width = 120,
                                       .className = "CRZWMSFrontMgSubDlg",
                                       .tile = {.icon = 468, .iconColor = kPaletteOrangeTile}};
    RegisterPage<CRZWMSFrontMgSubDlg>(kRow);
}};
