// 订单明细: the goods-line list as its def, with its default columns.

#include "Tavo/tms/torders/RZTMSTOrderCargoMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/ListColumnRuns.h"
#include "Tavo/tms/torders/TOrderCargoColumns.h"

// The map has no entries of its own, so messages are looked up in the base page's map.
BEGIN_MESSAGE_MAP(CRZTMSTOrderCargoMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

// Close to the tail of the single-order history, but with the consignor in place of the consignee
// and without the remark.
constexpr const char* kCargoTailColumns[] = {"consignor_name", "goods_code", "goods_name", "package_name",
                                             "piece",          "weight",     "volume",     "area",
                                             "price_type",     "price",      "amount"};
// Joined at compile time into one array: the shared lead columns, then the goods, then the receipt
// parties. Reordering the arguments reorders the grid.
constexpr auto kCargoColumns = JoinColumns(kTOrderCargoLead, kCargoTailColumns, kReceiptPartyColumns);

// Framed boxes, as on the order page's bar.
const QueryFieldDef kCargoBar[] = {
    {.name = "order_number", .framed = true},
    {.name = "customer_name",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .framed = true,
     .flags = kFmtComboEmptyEntry},
    {.name = "tos",
     .kind = "combo",
     .captionLess = 30,
     .flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst},
    {.name = "consignee_name", .wide = true, .framed = true},
};

// The main query is the one path this page names. It is the same service path the goods history of
// a single order uses, there narrowed by an order id.
const ApiPathDef kCargoPaths[] = {{kPathMainQuery, "/api/queryRZTOrderCargo"}};

// The lines are looked at, never typed into.
const ListPageDef kCargoPage{.table = "RZ_T_ORDER_CARGO",
                             .mainList = CRZTMSTOrderCargoMgSubDlg::kMainList,
                             .uiTable = CRZTMSTOrderCargoMgSubDlg::kLayout,
                             .caption = "订单货品列表:",
                             .stateField = "tos",
                             .profileSection = "/tms/t_order_cargo_mg",
                             .paths = kCargoPaths,
                             .queryFields = kCargoBar,
                             .columns = kCargoColumns,
                             // The Excel button stands in the caption row.
                             .excel = {.kind = 1},
                             .bar = {.captionWidth = 80},
                             .combos = {.project = true},
                             .flatGrid = false,
                             .readOnlyList = true,
                             .dateCaption = "下单时间从:",
                             .captionRow = {.listGap = 5, .width = 100, .excelOnRow = true},
                             .ownColumns = true,
                             .paletteGridLines = false,
                             .lookups = {.customers = true, .projectUsers = true},
                             .columnRules = {.placesForStations = TOrderCargoByPlaces},
                             .queryType = "cargo|order"};

} // namespace

// The page's behaviour comes from kCargoPage; the body only sets two members of the base.
CRZTMSTOrderCargoMgSubDlg::CRZTMSTOrderCargoMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kCargoPage)
{
    // Assigned after the base constructor has run, so these values replace whatever it set. The
    // rows are goods lines, so an order with three lines shows the same order_number three times:
    // the key names the order, not a single row.
    m_keyColumn = "order_number";
    m_attachmentType = "t_receipt";
}

// Specialises the registration object for this page and initialises it with the lambda that
// registers it. It is a namespace-level object, so no other function in this code has to call the
// registration.
template <>
const PageRegistration kPageRegistration<CRZTMSTOrderCargoMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 299,
                                       .keys = "rz_t_order_mg",
                                       .title = "订单明细",
                                       .className = "CRZTMSTOrderCargoMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteCoralTile}};
    // kRow is static and therefore outlives the lambda. The class is named twice, as the template
    // argument and as text in className; the compiler does not compare the two, so a rename has to
    // change both.
    RegisterPage<CRZTMSTOrderCargoMgSubDlg>(kRow);
}};
