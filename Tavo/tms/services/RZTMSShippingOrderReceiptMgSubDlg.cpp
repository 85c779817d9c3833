#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <span>
#include <vector>

namespace
{

constexpr const char* kReceiptList = "receipt_mg_table";
constexpr const char* kReceiptListUITable = "ui_table_rz_shipping_order_receipt";
// The list caption row's height; a second line of it is as high.
constexpr int kReceiptCaptionLine = 28;

// The receipt buttons of each mode, each shown to holders of its rights (both, where it has
// two).
const ToolButtonDef kBranchButtons[] = {
    {.id = kCmdSignReceipt, .caption = "签收", .right = "rz_s_order_receipt_signed"},
    {.id = kCmdUnsignReceipt, .caption = "取消签收", .right = "rz_s_order_receipt_unsigned"},
    {.id = kCmdRecoverReceipt, .caption = "回单收回", .right = "rz_s_order_receipt_recved"},
    {.id = kCmdCancelRecoverReceipt, .caption = "取消收回", .right = "rz_s_order_receipt_unrecved"},
    {.id = kCmdReturnReceipt, .caption = "回单返厂", .right = "rz_s_order_receipt_returned"},
    {.id = kCmdCancelReturnReceipt, .caption = "取消返厂", .right = "rz_s_order_receipt_unreturned"},
    {.id = kCmdVerifyReceipt, .caption = "审核", .right = "rz_s_order_receipt_verify"},
    {.id = kCmdUnverifyReceipt, .caption = "取消审核", .right = "rz_s_order_receipt_unverify"},
};

const ToolButtonDef kCentreButtons[] = {
    {.id = kCmdSignReceipt, .caption = "签收", .right = "dc_s_order_receipt_signed"},
    {.id = kCmdUnsignReceipt, .caption = "取消签收", .right = "dc_s_order_receipt_unsigned"},
    {.id = kCmdHandInReceipt, .caption = "交回", .right = "receipt_handed"},
    {.id = kCmdCancelHandInReceipt, .caption = "取消交回", .right = "receipt_unhanded"},
    {.id = kCmdSendReceipt, .caption = "回单发出", .right = "dc_s_order_receipt_sent"},
    {.id = kCmdCancelSendReceipt, .caption = "取消发出", .right = "dc_s_order_receipt_unsent"},
    {.id = kCmdSignSendReceipt,
     .caption = "签发",
     .right = "dc_s_order_receipt_signed",
     .alsoRight = "dc_s_order_receipt_sent"},
    {.id = kCmdCancelSignSendReceipt,
     .caption = "取消签发",
     .right = "dc_s_order_receipt_unsigned",
     .alsoRight = "dc_s_order_receipt_unsent"},
};

// The grid's columns: the lead, then the mode's own, then the tail.
constexpr const char* kReceiptLeadColumns[] = {
    "accept_date",       "number",          "goods_name",         "consignor_name",
    "consignor_contact", "receipt_state",   "dest_delivery_type", "receipt_count",
    "receipt_descr",     "number_of_signed"};
constexpr const char* kCentreColumns[] = {"number_of_sent", "collect", "v_collect", "collection_fee",
                                          "v_collection"};
constexpr const char* kBranchColumns[] = {"dest_station", "number_of_recved", "number_of_returned"};
constexpr const char* kReceiptTailColumns[] = {"package_name",    "piece",
                                               "weight",          "volume",
                                               "consignee_name",  "consignee_contact",
                                               "consignee_phone", "consignee_address",
                                               "consignor_phone", "consignor_address",
                                               "remark"};
constexpr auto kBranchReceiptColumns = JoinColumns(kReceiptLeadColumns, kBranchColumns, kReceiptTailColumns);
constexpr auto kCentreReceiptColumns = JoinColumns(kReceiptLeadColumns, kCentreColumns, kReceiptTailColumns);

// The date columns the branch's date range can filter on, with the drop-down's captions.
constexpr const char* kTimeKinds[] = {
    "accept_date", "受理日期从:",           "receipt_signed_date", "签收日期从:", "receipt_recved_date",
    "收回日期从:", "receipt_returned_date", "返厂日期从:",         nullptr};

constexpr ApiPathDef kReceiptPaths[] = {{kPathMainQuery, "/api/queryRZSOrderReceipt"},
                                        {kPathInvalidate, "/api/invalidRZSOrder"},
                                        {kPathDelete, "/api/deleteRZSOrder"}};
constexpr const char* kReceiptEvents[] = {"rz_shipping_order", "event_department_changed"};

// On a page narrower than the whole row the spare room after the consignor shrinks.
const QueryFieldDef kReceiptBar[] = {
    {.name = "number"},
    {.name = "dest_station", .kind = "combo", .halfCaption = true, .captionLess = -8},
    {.name = "consignor_name", .kind = "combo", .roomAfter = 40, .narrowRoomAfter = 8},
    {.name = "receipt_state", .kind = "combo"},
};

// The query bar asks for the receipts of the waybills the branch took, or of those arriving at
// the distribution centre.
constexpr FixedQueryDef kBranchSite[] = {{"site_type", "origin"}};
constexpr FixedQueryDef kCentreSite[] = {{"site_type", "dest"}};

// The page lays its caption row itself: the tool buttons after 只显选中, on a second line where the
// row is too narrow for them.
const ListPageDef kBranchPage{
    .table = "RZ_SHIPPING_ORDER_RECEIPT",
    .mainList = kReceiptList,
    .uiTable = kReceiptListUITable,
    .caption = "回单列表:",
    .stateField = "receipt_state",
    .paths = kReceiptPaths,
    .events = kReceiptEvents,
    .queryFields = kReceiptBar,
    .fixedQuery = kBranchSite,
    .columns = kBranchReceiptColumns,
    .layout = ListLayout::Own,
    .excel = {.kind = 1},
    .bar = {.fitToPage = true, .timeKindMore = 24, .timeKindEntryRoom = 36, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .readOnlyList = true,
    .captionRow = {.listGap = 13, .width = 100, .excelOnRow = true},
    .ownColumns = true,
    .paletteGridLines = false,
    .lookups = {.consignors = true},
    .timeKinds = kTimeKinds,
    .queryUITable = "ui_table_rz_shipping_order",
    .ownToolRow = true,
    .centreQueryPath = "/api/queryDCSOrderReceipt"};

constexpr ListPageDef CentrePage(ListPageDef def)
{
    def.fixedQuery = kCentreSite;
    def.columns = kCentreReceiptColumns;
    def.combos.branch = false;
    def.timeKinds = nullptr;
    def.dateCaption = "受理时间";
    return def;
}
const ListPageDef kCentrePage = CentrePage(kBranchPage);

void EnsureReceiptWindow(CMyDialog& page, CControlItem* item)
{
    if (item != nullptr && item->window == nullptr && page.GetSafeHwnd())
        page.CreateItem(item);
}

} // namespace

CRZTMSShippingOrderReceiptMgSubDlg::CRZTMSShippingOrderReceiptMgSubDlg(CWnd* pParentWnd)
    : CRZReceiptMgSubDlg(pParentWnd, kBranchPage)
{
}

void CRZTMSShippingOrderReceiptMgSubDlg::OnLayout()
{
    // The mode is set after the page is made: its def, and with it the grid's columns, is chosen
    // here.
    UseDefForm(m_dcMode != 0 ? kCentrePage : kBranchPage);
    CControlItem* list = LayoutListPage(*this, *Def());
    // The caption row holds the tool buttons from its left and the export and layout buttons at
    // its right end; on a page too narrow for all of them the row takes a second line and the
    // list starts one line lower.
    const int captionTop = static_cast<int>(list->name_rc.top);
    int limit = 0;
    for (const CControlItem* item : GetItems())
        if (item->alias == "export_excel" && item->table_name == list->name)
            limit = item->name_rc.left - 8;
    const bool twoLines = ToolbarEnd(list, captionTop) > limit;
    if (twoLines) {
        const CRect caption = list->name_rc;
        const int listTop = static_cast<int>(caption.bottom) + kReceiptCaptionLine;
        PlaceQueryItem(list, list->value_rc.left, listTop);
        list->name_rc = caption;
        AddLayoutButtons(list, true);
        AddExcelButtons(list, 1, listTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                        GetSafeHwnd() != nullptr);
    }
    AddToolbar(list, captionTop, twoLines);
    CRZReceiptMgSubDlg::OnLayout();
}

std::span<const ToolButtonDef> CRZTMSShippingOrderReceiptMgSubDlg::ModeButtons() const
{
    return m_dcMode != 0 ? std::span<const ToolButtonDef>(kCentreButtons)
                         : std::span<const ToolButtonDef>(kBranchButtons);
}

int CRZTMSShippingOrderReceiptMgSubDlg::OnCommandId(int code, int id)
{
    // A receipt command comes from its button, a key or a post: its rights are checked again.
    if (ToolRefused(ModeButtons(), id))
        return 1;
    return CRZReceiptMgSubDlg::OnCommandId(code, id);
}

std::vector<CRZTMSShippingOrderReceiptMgSubDlg::ReceiptTool> CRZTMSShippingOrderReceiptMgSubDlg::Tools() const
{
    std::vector<ReceiptTool> tools;
    for (const ToolButtonDef& button : ModeButtons())
        if (ToolShown(button))
            tools.push_back({button.id, button.caption, "small_button", false});
    tools.push_back({kCmdReceiptSource, "回单来源", "small_button", true});
    tools.push_back({kCmdUploadPictures, "回单上传", "small_button", true});
    tools.push_back({kCmdPrintList, "打印", "print_button", true});
    return tools;
}

CSize CRZTMSShippingOrderReceiptMgSubDlg::ToolSize()
{
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    return CSize(std::max(PadTextWidth(w), 60), std::max(h, 22));
}

int CRZTMSShippingOrderReceiptMgSubDlg::ToolbarEnd(const CControlItem* list, int captionTop)
{
    int x = AddShowSelectedOnlyCheck(list->value_rc.left + 100, captionTop + 2);
    const CSize size = ToolSize();
    const int gap = std::max(4, static_cast<int>(size.cx) / 8);
    bool first = true;
    for (const ReceiptTool& tool : Tools()) {
        x += (tool.trailing && first ? 10 : 0) + size.cx + gap;
        first = first && !tool.trailing;
    }
    return x;
}

void CRZTMSShippingOrderReceiptMgSubDlg::AddToolbar(CControlItem* list, int captionTop, bool twoLines)
{
    if (list == nullptr)
        return;
    int x = AddShowSelectedOnlyCheck(list->value_rc.left + 100, captionTop + 2);
    if (CControlItem* box = FindItem("show_select_only"))
        EnsureReceiptWindow(*this, box);
    const CSize size = ToolSize();
    const int w = size.cx;
    const int h = size.cy;
    const int gap = std::max(4, w / 8);
    const int line = kReceiptCaptionLine;
    int top = captionTop + (line - h) / 2;
    bool trailingStarted = false;
    for (const ReceiptTool& tool : Tools()) {
        if (tool.trailing && !trailingStarted) {
            trailingStarted = true;
            if (twoLines) {
                x = list->value_rc.left;
                top += line;
            } else {
                x += 10;
            }
        }
        CControlItem* item = FindItemById(tool.id);
        if (item == nullptr)
            item = AddButtonItem(tool.style, tool.caption, tool.id, x, top, w, h);
        item->name_rc.SetRect(x, top, x + w, top + h);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, top, w, h, TRUE);
        EnsureReceiptWindow(*this, item);
        x += w + gap;
    }
}

template <>
const PageRegistration kPageRegistration<CRZTMSShippingOrderReceiptMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 208,
                                       .keys = "rz_s_order_receipt_mg",
                                       .title = "回单管理",
                                       .className = "CRZTMSShippingOrderReceiptMgSubDlg",
                                       .tile = {.icon = 347, .iconColor = kPaletteLightSeaGreenTile}};
    RegisterPageWithOpenArgs<CRZTMSShippingOrderReceiptMgSubDlg>(kRow);
}};
