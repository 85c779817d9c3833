#include "Tavo/tms/drayage/RZTMSDrayageOrderGoodsMgSubDlg.h"

#include "Tavo/tms/drayage/DrayageGoodsColumns.h"

namespace
{

constexpr const char* kGoodsPageFees[] = {"collection_fee", "collect_freight", "d_freight_fee",
                                          "d_forklift_fee", "d_loading_fee",   "d_warehouse_in_fee",
                                          "d_other_fee",    "d_damaged_fee",   "d_increase_fee",
                                          "d_decrease_fee", "remark"};
constexpr auto kGoodsPageColumns = JoinColumns(kDrayageGoodsLineHead, kGoodsPageFees);

// A line is emptied or refused while its run is on the road or has arrived; each command by its
// button's right, however it is started.
const ToolButtonDef kGoodsLineTools[] = {
    {.id = kCmdRunEmpty, .caption = "放空", .right = "rz_drayage_order_cancel"},
    {.id = kCmdCancelRunEmpty, .caption = "取消放空", .right = "rz_drayage_order_uncancel"},
    {.id = kCmdReject, .caption = "拒收", .right = "rz_drayage_order_reject"},
    {.id = kCmdUnreject, .caption = "取消拒收", .right = "rz_drayage_order_unreject"},
};

constexpr ApiPathDef kGoodsLinePaths[] = {{kPathMainQuery, "/api/queryRZDrayageOrderRelateGoods"}};

constexpr const char* kGoodsLineEvents[] = {"event_department_changed", "rz_drayage_order"};

// Typed driver names only: the page has no list of drivers to offer.
constexpr const char* kNoDriverChoice[] = {"", "", nullptr};
constexpr QueryFieldDef kGoodsLineBar[] = {
    kDrayageStateField,
    {.name = "driver_name",
     .caption = "司机:",
     .kind = "combo",
     .options = kNoDriverChoice,
     .captionLess = 30,
     .optionsWhenNone = true,
     .ownField = true,
     .length = 16},
};

// The centre works for itself: its page has no branch to choose. The list's rows come without a
// table of their own.
constexpr ListPageDef GoodsLineDef()
{
    ListPageDef def = DrayageListForm({.table = "RZ_DRAYAGE_ORDER_RELATE_GOODS",
                                       .mainList = CRZTMSDrayageOrderGoodsMgSubDlg::kList,
                                       .uiTable = "ui_table_drayage_order_relate_goods",
                                       .caption = "短驳清单:",
                                       .profileSection = "/tms/drayage_order_relate_goods_mg",
                                       .paths = kGoodsLinePaths,
                                       .events = kGoodsLineEvents,
                                       .tools = kGoodsLineTools,
                                       .queryFields = kGoodsLineBar,
                                       .columns = kGoodsPageColumns,
                                       .dateCaption = "派车时间从:",
                                       .captionRow = {.excelOnRow = true},
                                       .centreQueryPath = "/api/queryDCDrayageOrderRelateGoods"});
    def.combos.noBranchInCentre = true;
    def.listTable = "";
    return def;
}

const DrayageListVariant kGoodsLines = {
    .def = GoodsLineDef(),
    .attachmentType = nullptr,
    .printType = nullptr,
    .queryWords = "s_order|fee|d_order",
    .arrivalPath = nullptr,
    .cancelArrivalPath = nullptr,
    .showSelectedCheck = false,
    .rowsAreLines = true,
    .rowActions = {"/api/cancelRZDrayageOrderRelateGoods", "/api/uncancelRZDrayageOrderRelateGoods",
                   "/api/rejectRZDrayageOrderRelateGoods", "/api/unrejectRZDrayageOrderRelateGoods",
                   "working|arrived"},
};

} // namespace

CRZTMSDrayageOrderGoodsMgSubDlg::CRZTMSDrayageOrderGoodsMgSubDlg(CWnd* pParentWnd)
    : CRZTMSDrayageListPage(pParentWnd, kGoodsLines)
{
}
