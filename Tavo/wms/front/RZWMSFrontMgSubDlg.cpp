#include "Tavo/wms/front/RZWMSFrontMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/front/FrontPageLayout.h"
#include "Tavo/wms/goods/GoodsPageLayout.h"

#include <iterator>

namespace
{

constexpr int kFrontLeft = 4;
constexpr int kFrontListTop = kGoodsBarTop + kGoodsBarHeight + 8 + kGoodsCaptionRow;

const ToolButtonDef kFrontButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_front_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_front_delete"},
};

// The keys reach the commands too (F5 is 新建): the right is checked where they run.
const CommandRightRule kFrontCommandRights[] = {
    {{kCmdNew}, {"wms_front_new"}},
    {{kCmdDelete}, {"wms_front_delete"}},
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
    .layout = ListLayout::Own,
    .importKind = "wmns_front",
    .importUITable = CRZWMSFrontMgSubDlg::kUITable,
    .deleteInvalidOnly = false,
};

} // namespace

CRZWMSFrontMgSubDlg::CRZWMSFrontMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kFrontPage)
{
    m_buttonMargin[0] = kFrontLeft;
    m_buttonMargin[1] = 0;
}

void CRZWMSFrontMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUITable);
    if (list == nullptr || layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns)
        (void)AddTableItem(list, layout, column->name.GetString());
}

void CRZWMSFrontMgSubDlg::OnLayout()
{
    const GoodsBarWidths widths = MeasureFrontBar(*this);
    CControlItem* bar = ListQueryBar(*this);
    int x = kFrontLeft;
    for (const char* name : {"front_number", "front_name", "head"})
        (void)PlaceFrontBarItem(*this, *bar, kUITable, name, "edit", x, widths.label, widths.value);
    AddQueryButtons(x + 8, kGoodsBarTop, kGoodsBarHeight);
    CControlItem* list = PlaceGoodsList(*this, kList, "前置仓列表:", kUITable, "", kFrontLeft, kFrontListTop, false);
    AddActionButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSFrontMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceGoodsToolButtons(*this, list->value_rc.left + 110, kFrontListTop - kGoodsCaptionRow,
                                kFrontButtons);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 3, kFrontListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
}

int CRZWMSFrontMgSubDlg::OnCommandId(int code, int id)
{
    if (!MayRunCommand(kFrontCommandRights, id))
        return 1;
    if (id == kCmdDelete) {
        // An enabled front warehouse stays, however the command arrives.
        const CRZTable* row = GetMainListControl() != nullptr ? GetCurrentRecord(FindItem(kList)) : nullptr;
        if (row == nullptr || row->GetValue("wms_front_state") == "enabled")
            return 1;
    }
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

void CRZWMSFrontMgSubDlg::UpdateButtons()
{
    EnableItemById(kCmdNew, TRUE);
    const CRZTable* row = GetMainListControl() != nullptr ? GetCurrentRecord(FindItem(kList)) : nullptr;
    EnableItemById(kCmdDelete,
                   row != nullptr && row->GetValue("wms_front_state") != "enabled" ? TRUE : FALSE);
}
