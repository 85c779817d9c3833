// The transport list: configuration, the query bar, the grid with its tool buttons and their
// enabling by the acting rows' states.

#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <vector>

BEGIN_MESSAGE_MAP(CRZTMSTransportMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kTransportPageX = 10;
constexpr int kTransportPageY = 8;
// The page's own columns (the defaults below), tick boxes and a totals row.
constexpr UINT kTransportListFormat = kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric;

constexpr const char* kTransportDefaultColumns[] = {
    "making_time",    "t_number",     "t_s",          "disp_time",    "arrived_time", "t_t",
    "b_t",            "supplier",     "vehicle_number", "vehicle_type", "driver_name", "driver_phone",
    "total_piece",    "total_weight", "total_volume", "r_freight",    "r_other_fee",  "r_total_fee",
    "project_name",   "project_type", "customer_name", "remark",      "batch_number"};

// 发车 and 审核 stand a little apart from the buttons before them, whether or not those show.
constexpr ToolButtonDef kTransportTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "transport_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "transport_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "transport_delete", .roomAfter = 8},
    {.id = kCmdDepart, .caption = "发车", .right = "transport_depart"},
    {.id = kCmdUndepart, .caption = "取消发车", .right = "transport_undepart"},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new"},
    {.id = kCmdConfirmArrival, .caption = "到货确认", .right = "transport_arrived"},
    {.id = kCmdCancelArrival, .caption = "取消到货", .right = "transport_unarrived", .roomAfter = 24},
    {.id = kCmdVerify, .caption = "审核", .right = "transport_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "transport_unverify"}};

constexpr ApiPathDef kTransportPaths[] = {{kPathMainQuery, "/api/v1/transport/query"},
                                          {kPathInvalidate, "/api/v1/transport/invalid"},
                                          {kPathDelete, "/api/v1/transport/delete"},
                                          {kPathVerify, "/api/v1/transport/verify"},
                                          {kPathUnverify, "/api/v1/transport/unverify"}};
constexpr const char* kTransportEvents[] = {"rz_transport", "event_department_changed"};

// The page lays out its own query row, fitted to the page, and its row of buttons; the
// transport rules enable them, and the page's own after them.
const ListPageDef kTransportPage{.table = CRZTMSTransportMgSubDlg::kTable,
                                 .mainList = CRZTMSTransportMgSubDlg::kList,
                                 .uiTable = CRZTMSTransportMgSubDlg::kLayout,
                                 .caption = "运输记录:",
                                 .stateField = "t_s",
                                 .profileSection = "/tms/transport_mg",
                                 .paths = kTransportPaths,
                                 .events = kTransportEvents,
                                 .tools = kTransportTools,
                                 .columns = kTransportDefaultColumns,
                                 .layout = ListLayout::Own,
                                 .flatGrid = false,
                                 .baseButtonRules = true,
                                 .supplierNames = true};

} // namespace

CRZTMSTransportMgSubDlg::CRZTMSTransportMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTransportPage)
{
    m_keyColumn = "t_number";
    m_arrivalPath = "/api/v1/transport/arrived";
    m_cancelArrivalPath = "/api/v1/transport/unarrived";
}

BOOL CRZTMSTransportMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int y = kTransportPageY;

    CControlItem* bar = ListQueryBar(*this);
    const UITableDef* fields = theTableContainer.FindUITable(kBarLayout);
    const bool firstPass = bar->FindItemSz("supplier") == nullptr;
    bool styled = false;
    // Compact, each caption takes only its own text's room and the combos are `shrink` narrower.
    const auto placeRow = [&](bool compact, int shrink) {
        const auto caption = [&](const char* name, int width) {
            const CControlItem* column = fields != nullptr ? fields->FindColumn(name) : nullptr;
            if (!compact || column == nullptr)
                return width;
            return static_cast<int>(MeasureQueryBarText(column->displayname + ":", true).cx) + 4;
        };
        int x = kTransportPageX + AddDateRange(bar, "派车时间从:", L, F, kTransportPageX, y, h, false);
        if (DialogEnvironment().IsProjectEnabled())
            x = AddProjectCombo(bar, x, y, h);
        const struct {
            const char* name;
            int captionWidth;
        } combos[] = {{"supplier", L - 20}, {"t_s", L}, {"b_t", L}};
        for (const auto& combo : combos) {
            CControlItem* item = bar->FindItemSz(combo.name);
            const bool made = item == nullptr;
            if (made) {
                item = new CControlItem;
                item->name = combo.name;
            }
            // Taken again, the column resets the frame and caption alignment the first pass styled.
            const unsigned styledFrame = item->fmt & kFmtFramed;
            const auto styledAlign = item->namealign;
            const int next = ApplyColumnDef(item, fields, "combo", x, y, caption(combo.name, combo.captionWidth),
                                            std::max(60, F - shrink), h, true);
            if (!made) {
                item->fmt |= styledFrame;
                item->namealign = styledAlign;
            }
            if (made && !bar->AddChild(item)) {
                delete item;
                continue;
            }
            x = next;
        }
        if (firstPass && !styled) {
            StyleFormItems(bar);
            styled = true;
        }
        MakeItemWindow(bar);
        return x;
    };
    const FittedQueryRow row = FitQueryRow(*this, 3, y, h, placeRow, 0, true);

    // The list, its caption row and the buttons in it follow the query row's last line down.
    const int listY = y + m_queryItemHeight + kListCaptionHeight + row.drop;
    CControlItem* list =
        PlaceTmsPageGrid(*this, {kList, kTable, kLayout, Def()->caption, kTransportListFormat}, kTransportPageX, listY);
    list->name_rc.SetRect(kTransportPageX, listY - kListCaptionHeight, kTransportPageX + 90, listY);
    // The Excel buttons stand in the caption row left of the layout buttons; the page's buttons,
    // 10 px after the grid's caption, end short of them.
    AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    const std::vector<ListToolbarButton> tools = ShownToolbarButtons(Def()->tools);
    (void)PlaceFittedListToolbar(*this, *list, list->value_rc.left + 100, ListToolbarRight(*this, *list),
                                 tools.data(), tools.size());
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTransportMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    if (grid == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    int invalid = 0, loaded = 0, working = 0, arrived = 0, verified = 0;
    const int considered = CountSelectedByState(invalid, loaded, working, arrived, verified);
    const auto enable = [this](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdInvalidate, working + loaded > 0);
    enable(kCmdDelete, invalid > 0);
    enable(kCmdDepart, loaded > 0);
    enable(kCmdUndepart, working > 0);
    enable(kCmdTrack, considered > 0);
    enable(kCmdConfirmArrival, working > 0);
    enable(kCmdCancelArrival, arrived > 0);
    enable(kCmdVerify, verified < considered);
    enable(kCmdUnverify, verified > 0);
}
