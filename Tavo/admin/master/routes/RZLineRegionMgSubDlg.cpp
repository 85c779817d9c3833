#include "Tavo/admin/master/routes/RZLineRegionMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/admin/master/routes/LineToolbar.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* const kRegionLineStates[] = {"", "全部", "0", "有效", "1", "停用", nullptr};

const QueryFieldDef kRegionBar[] = {
    {.name = "number", .caption = "编号:"},
    {.name = "name", .caption = "名称:", .wide = true},
    {.name = "is_deactive",
     .caption = "状态:",
     .kind = "combo",
     .options = kRegionLineStates,
     .halfCaption = true},
};

const ApiPathDef kRegionPaths[] = {
    {kPathMainQuery, "/api/queryDestRegion"},
    {kPathDelete, "/api/deleteDestRegion"},
};

// Export only: the page has no import layout or path.
const ListPageDef kRegionPage{
    .table = "RZ_DEST_REGION",
    .mainList = CRZLineRegionMgSubDlg::kList,
    .uiTable = CRZLineRegionMgSubDlg::kUITable,
    .caption = "线路区域记录:",
    .paths = kRegionPaths,
    .tools = RegionToolButtons(),
    .queryFields = kRegionBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80},
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .readOnlyList = true,
    .queryType = "line",
};

} // namespace

CRZLineRegionMgSubDlg::CRZLineRegionMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kRegionPage)
{
}

void CRZLineRegionMgSubDlg::UpdateButtons()
{
    UpdateLineButtons(*this, false);
}

CString CRZLineRegionMgSubDlg::CurrentLineId()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    return row != nullptr ? row->GetValue("line_id") : CString();
}

void CRZLineRegionMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CString line = CurrentLineId();
    if (!IsSavedRecordId(line.str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 420, 400);
    args.SetField("id", line);
    (void)OpenDialogModal("CRZLineDlg", args);
}

int CRZLineRegionMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdDeliveryAreas) {
        OpenLineRegions(*this, CurrentLineId());
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZLineRegionMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 364,
                                       .keys = "dest_region",
                                       .title = "配送区域",
                                       .className = "CRZLineRegionMgSubDlg",
                                       .tile = {.icon = 407, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZLineRegionMgSubDlg>(kRow);
}};
