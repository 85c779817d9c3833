// The T-order receipt list as its def; the receipt steps are the receipt base's, verification the
// list base's.

#include "Tavo/tms/torders/RZTMSTOrderReceiptMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "platform/windows/MessageMap.h"

#include <algorithm>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZTMSTOrderReceiptMgSubDlg, CRZReceiptMgSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTReceiptColumns[] = {"order_time",
                                            "number",
                                            "goods_name",
                                            "consignor_name",
                                            "consignor_contact",
                                            "receipt_state",
                                            "delivery_type",
                                            "receipt_count",
                                            "receipt_descr",
                                            "number_of_signed",
                                            "receipt_signer",
                                            "receipt_signed_date",
                                            "receipt_signed_remark",
                                            "dest_station",
                                            "number_of_recved",
                                            "number_of_returned",
                                            "package_name",
                                            "piece",
                                            "weight",
                                            "volume",
                                            "consignee_name",
                                            "consignee_contact",
                                            "consignee_phone",
                                            "consignee_address",
                                            "consignor_phone",
                                            "consignor_address",
                                            "remark"};

// The steps are the receipt base's, verification the list base's; 回单来源 is always there.
const ToolButtonDef kTReceiptTools[] = {
    {.id = kCmdSignReceipt, .caption = "签收", .right = "t_receipt_signed", .padded = true},
    {.id = kCmdUnsignReceipt, .caption = "取消签收", .right = "t_receipt_unsigned", .padded = true},
    {.id = kCmdRecoverReceipt, .caption = "回单收回", .right = "t_receipt_recved", .padded = true},
    {.id = kCmdCancelRecoverReceipt, .caption = "取消收回", .right = "t_receipt_unrecved", .padded = true},
    {.id = kCmdReturnReceipt, .caption = "回单返厂", .right = "t_receipt_returned", .padded = true},
    {.id = kCmdCancelReturnReceipt, .caption = "取消返厂", .right = "t_receipt_unreturned", .padded = true},
    {.id = kCmdVerify, .caption = "审核", .right = "t_receipt_verify", .padded = true},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "t_receipt_unverify", .padded = true},
    {.id = kCmdReceiptSource, .caption = "回单来源", .padded = true},
    {.id = kCmdUploadPictures, .caption = "上传回单", .right = "t_receipt_upload", .padded = true},
};

// The consignor's names are long: its field is half a caption wider.
const QueryFieldDef kTReceiptBar[] = {
    {.name = "order_number"},
    {.name = "consignor_name", .kind = "combo", .halfCaptionMore = true},
    {.name = "receipt_state", .kind = "combo"},
};

const ApiPathDef kTReceiptPaths[] = {
    {kPathMainQuery, "/api/queryTReceipt"},
    {kPathVerify, "/api/verifyTReceipt"},
    {kPathUnverify, "/api/unverifyTReceipt"},
};

constexpr const char* kTReceiptEvents[] = {"rz_t_order"};

// The grid starts 20 below the query bar under a caption row of 24; the receipts are changed
// only through their steps, never typed into the grid.
const ListPageDef kTReceiptPage{
    .table = "RZ_T_ORDER",
    .mainList = CRZTMSTOrderReceiptMgSubDlg::kMainList,
    .uiTable = CRZTMSTOrderReceiptMgSubDlg::kLayout,
    .caption = "回单信息表:",
    .stateField = "",
    .profileSection = "/t_order/receipt_mg",
    .paths = kTReceiptPaths,
    .events = kTReceiptEvents,
    .tools = kTReceiptTools,
    .queryFields = kTReceiptBar,
    .columns = kTReceiptColumns,
    // The Excel button stands in the caption row.
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .readOnlyList = true,
    .baseButtonRules = true,
    .dateCaption = "下单时间从:",
    .captionRow = {.listGap = 20, .height = 24, .excelOnRow = true},
    .toolRow = {.gap = 16, .centred = true, .showSelectedCheck = true, .checkAfterCaption = true},
    .ownColumns = true,
    .paletteGridLines = false,
    .lookups = {.consignors = true},
    .queryType = "goods|receipt"};

} // namespace

CRZTMSTOrderReceiptMgSubDlg::CRZTMSTOrderReceiptMgSubDlg(CWnd* pParentWnd)
    : CRZReceiptMgSubDlg(pParentWnd, kTReceiptPage)
{
    m_attachmentType = "t_receipt";
}

template <>
const PageRegistration kPageRegistration<CRZTMSTOrderReceiptMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 154,
                                       .keys = "t_receipt_mg",
                                       .title = "回单管理",
                                       .className = "CRZTMSTOrderReceiptMgSubDlg",
                                       .tile = {.icon = 347, .iconColor = kPaletteLightSeaGreenTile}};
    RegisterPageWithOpenArgs<CRZTMSTOrderReceiptMgSubDlg>(kRow);
}};
