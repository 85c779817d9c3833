#include "Tavo/tms/drayage/RZTMSDrayageOrderGoodsMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/drayage/DrayageLineCensus.h"
#include "Tavo/tms/drayage/DrayageQueryFields.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

constexpr const char* kGoodsPageColumns[] = {"dispatch_time",
                                             "number",
                                             "do_number",
                                             "department_name",
                                             "is_reconciled",
                                             "vehicle_number",
                                             "driver_name",
                                             "transport_type",
                                             "drayage_order_state",
                                             "consignee_name",
                                             "consignee_contact",
                                             "consignee_phone",
                                             "goods_name",
                                             "r_piece",
                                             "package_name",
                                             "r_weight",
                                             "r_volume",
                                             "d_total_fee",
                                             "collection_fee",
                                             "collect_freight",
                                             "d_freight_fee",
                                             "d_forklift_fee",
                                             "d_loading_fee",
                                             "d_warehouse_in_fee",
                                             "d_other_fee",
                                             "d_damaged_fee",
                                             "d_increase_fee",
                                             "d_decrease_fee",
                                             "remark"};

// A line is emptied or refused while its run is on the road or has arrived; each command by its
// button's right, however it is started.
struct GoodsLineAction {
    ListToolbarButton button;
    const char* states;
    const char* path;
};
constexpr GoodsLineAction kGoodsLineActions[] = {
    {{kCmdRunEmpty, "放空", "rz_drayage_order_cancel"},
     "working|arrived",
     "/api/cancelRZDrayageOrderRelateGoods"},
    {{kCmdCancelRunEmpty, "取消放空", "rz_drayage_order_uncancel"},
     "cancelled",
     "/api/uncancelRZDrayageOrderRelateGoods"},
    {{kCmdReject, "拒收", "rz_drayage_order_reject"},
     "working|arrived",
     "/api/rejectRZDrayageOrderRelateGoods"},
    {{kCmdUnreject, "取消拒收", "rz_drayage_order_unreject"},
     "rejected",
     "/api/unrejectRZDrayageOrderRelateGoods"}};

constexpr std::array<ListToolbarButton, std::size(kGoodsLineActions)> GoodsLineButtons()
{
    std::array<ListToolbarButton, std::size(kGoodsLineActions)> buttons{};
    for (size_t n = 0; n < buttons.size(); ++n)
        buttons[n] = kGoodsLineActions[n].button;
    return buttons;
}

constexpr auto kGoodsLineButtons = GoodsLineButtons();

} // namespace

CRZTMSDrayageOrderGoodsMgSubDlg::CRZTMSDrayageOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSDrayageLinesMgSubDlg(pParentWnd)
{
    m_tableName = "RZ_DRAYAGE_ORDER_RELATE_GOODS";
    m_mainListName = kList;
    m_stateField = "drayage_order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZDrayageOrderRelateGoods";
    m_profileSection = "/tms/drayage_order_relate_goods_mg";
    m_queryType = "s_order|fee|d_order";
    m_pagingMode = 1;
}

std::unique_ptr<CMyDialog> CRZTMSDrayageOrderGoodsMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSDrayageOrderGoodsMgSubDlg>(args.owner);
    if (args.dcMode)
        page->m_dcMode = args.dcMode;
    return page;
}

BOOL CRZTMSDrayageOrderGoodsMgSubDlg::OnInitDialog()
{
    // The path is settled once, before the first query.
    if (m_dcMode)
        m_apiPaths[kPathMainQuery] = "/api/queryDCDrayageOrderRelateGoods";
    CRZTMSDrayageLinesMgSubDlg::OnInitDialog();
    for (const char* event : {"event_department_changed", "rz_drayage_order"})
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    QueryDriverNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSDrayageOrderGoodsMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_drayage_order_relate_goods");
    for (const char* column : kGoodsPageColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDrayageOrderGoodsMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = kDrayageRowHeight;
    const int y = kDrayagePageY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kDrayagePageX + AddDateRange(bar, "派车时间从:", L, F, kDrayagePageX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    CControlItem* state = DrayageStateCombo(*bar, m_stateField.str().c_str());
    place(state, L - 30, F);
    CControlItem* driver = bar->FindItemSz("driver_name");
    const bool firstPass = driver == nullptr;
    if (driver == nullptr) {
        // Typed names only: the page has no list of drivers to offer.
        driver = bar->AddItem("driver_name", "司机:", "", "string", "combo", 16);
        (void)driver->AddItem("", "", "", "", "", 0);
    }
    place(driver, L - 30, F);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (firstPass)
        FillDrayageStateCombo(*state);
    // The centre works for itself: its page has no branch to choose.
    if (!m_dcMode) {
        if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, FALSE, FALSE))
            x = department->value_rc.right;
    }
    AddQueryButtons(x + 8, y, h);

    // The page names the columns itself; check boxes in the sequence cells.
    CControlItem* list =
        PlaceListItem(kList, "ui_table_drayage_order_relate_goods", CString(),
                      "短驳清单:", kFmtOwnColumns | kFmtListCheckBoxes, kDrayagePageX, kDrayageListY);
    list->name_rc.SetRect(kDrayagePageX, kDrayageListY - kListCaptionHeight, kDrayagePageX + 120, kDrayageListY);
    AddLayoutButtons(list, true);
    // The Excel button stands in the caption row; the page's buttons end short of it.
    AddExcelButtons(list, 1, kDrayageListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    AddDrayageButtons(list);
    CRZTMSDrayageLinesMgSubDlg::OnLayout();
}

void CRZTMSDrayageOrderGoodsMgSubDlg::AddDrayageButtons(CControlItem* list)
{
    // The row starts right of the grid's caption, which it would otherwise cover.
    (void)PlaceFittedListToolbar(*this, *list, list->value_rc.left + 90, ListToolbarRight(*this, *list),
                                 kGoodsLineButtons.data(), kGoodsLineButtons.size());
}

void CRZTMSDrayageOrderGoodsMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    EnableDrayageRowButtons(*this, TakeDrayageCensus(*this, list, m_stateField));
}

int CRZTMSDrayageOrderGoodsMgSubDlg::OnCommandId(int code, int id)
{
    if (CaptionRowCommandRefused(kGoodsLineButtons, id))
        return 1;
    for (const GoodsLineAction& action : kGoodsLineActions) {
        if (action.button.id == id) {
            PostRowsInStates(action.path, action.states, m_stateField, CString(), CString());
            return 1;
        }
    }
    return CRZTMSDrayageLinesMgSubDlg::OnCommandId(code, id);
}
