#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>
#include <span>
#include <vector>

namespace
{

constexpr const char* kReceiptList = "receipt_mg_table";
constexpr const char* kReceiptListUITable = "ui_table_rz_shipping_order_receipt";
constexpr const char* kReceiptFieldsUITable = "ui_table_rz_shipping_order";
constexpr int kReceiptQueryX = 10;
constexpr int kReceiptQueryY = 8;
constexpr int kReceiptRowHeight = 32;
constexpr int kReceiptListCaptionY = kReceiptQueryY + 45;
constexpr int kReceiptListY = kReceiptListCaptionY + 28;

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
constexpr const char* kReceiptLeadColumns[] = {"accept_date",    "number",       "goods_name",
                                               "consignor_name", "consignor_contact", "receipt_state",
                                               "dest_delivery_type", "receipt_count", "receipt_descr",
                                               "number_of_signed"};
constexpr const char* kCentreColumns[] = {"number_of_sent", "collect", "v_collect", "collection_fee", "v_collection"};
constexpr const char* kBranchColumns[] = {"dest_station", "number_of_recved", "number_of_returned"};
constexpr const char* kReceiptTailColumns[] = {"package_name",     "piece",           "weight",
                                               "volume",           "consignee_name",  "consignee_contact",
                                               "consignee_phone",  "consignee_address", "consignor_phone",
                                               "consignor_address", "remark"};

// The date columns the branch's date range can filter on, with the combo's captions.
constexpr std::pair<const char*, const char*> kTimeTypes[] = {{"accept_date", "受理日期从:"},
                                                              {"receipt_signed_date", "签收日期从:"},
                                                              {"receipt_recved_date", "收回日期从:"},
                                                              {"receipt_returned_date", "返厂日期从:"}};

void EnsureReceiptWindow(CMyDialog& page, CControlItem* item)
{
    if (item != nullptr && item->window == nullptr && page.GetSafeHwnd())
        page.CreateItem(item);
}

} // namespace

CRZTMSShippingOrderReceiptMgSubDlg::CRZTMSShippingOrderReceiptMgSubDlg(CWnd* pParentWnd)
    : CRZReceiptMgSubDlg(pParentWnd)
{
    m_tableName = "RZ_SHIPPING_ORDER_RECEIPT";
    m_stateField = "receipt_state";
    m_mainListName = kReceiptList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderReceipt";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZSOrder";
    m_attachmentType = "rz_receipt";
    m_queryType = "";
    m_printType = "receipt_list";
    m_pagingMode = 1;
}

BOOL CRZTMSShippingOrderReceiptMgSubDlg::OnInitDialog()
{
    if (m_dcMode != 0)
        m_apiPaths[kPathMainQuery] = "/api/queryDCSOrderReceipt";
    CRZReceiptMgSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (CControlItem* list = FindItem(m_mainListName); list != nullptr && list->window != nullptr)
        item_windows::Enable(*list, FALSE);
    QueryConsignorNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSShippingOrderReceiptMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kReceiptListUITable);
    const auto add = [&](const char* column) { (void)AddTableItem(list, layout, column); };
    std::for_each(std::begin(kReceiptLeadColumns), std::end(kReceiptLeadColumns), add);
    if (m_dcMode != 0)
        std::for_each(std::begin(kCentreColumns), std::end(kCentreColumns), add);
    else
        std::for_each(std::begin(kBranchColumns), std::end(kBranchColumns), add);
    std::for_each(std::begin(kReceiptTailColumns), std::end(kReceiptTailColumns), add);
}

void CRZTMSShippingOrderReceiptMgSubDlg::OnLayout()
{
    CSize measured;
    const int captionWidth = FitLabelWidth(70);
    const int valueWidth = FitDateWidth(100);
    const int h = kReceiptRowHeight;
    const int y = kReceiptQueryY;
    const bool centre = m_dcMode != 0;

    int pageWidth = m_requestedWidth;
    if (pageWidth <= 0 && GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        pageWidth = client.Width();
    }
    int queryWidth = 60;
    int queryHeight = 24;
    (void)MeasureButtonText("query_button", "查询", queryWidth, queryHeight, nullptr);

    CControlItem* bar = ListQueryBar(*this);
    if (bar->FindItemSz("site_type") == nullptr)
        (void)bar->AddItem("site_type", "", centre ? "dest" : "origin", "string", "", 16);
    const UITableDef* fields = theTableContainer.FindUITable(kReceiptFieldsUITable);
    const bool firstPass = bar->FindItemSz("receipt_state") == nullptr;
    // The caption's own room in the bar's font.
    const auto ownCaption = [&](const CString& caption) {
        return static_cast<int>(MeasureQueryBarText(caption, true).cx) + 4;
    };
    // The row from the left; compact, each caption takes only its own text's room, the boxes
    // other than the dates are `shrink` narrower and the consignor has no gap after it.
    bool styled = false;
    const auto placeRow = [&](bool compact, int shrink) {
        const int fieldWidth = std::max(60, valueWidth - shrink);
        // On a page narrower than the whole row the spare gap shrinks.
        const int consignorGap = compact ? 0 : (pageWidth > 0 && pageWidth < 1400 ? 8 : 40);
        int x = kReceiptQueryX;
        if (centre) {
            x += AddDateRange(bar, "受理时间", captionWidth, valueWidth, x, y, h, false);
        } else {
            CControlItem* timeType = bar->FindItemSz("time_type");
            if (timeType == nullptr) {
                timeType = bar->AddItem("time_type", "", "accept_date", "string", "combo", 32);
                timeType->fmt |= kFmtCoded;
                for (const auto& [code, caption] : kTimeTypes)
                    (void)timeType->AddItem(code, caption, code, "string", "", 32);
            }
            // Wide enough for the longest kind left of the drop arrow.
            int kindWidth = captionWidth + 24;
            for (const auto& kind : kTimeTypes) {
                MeasureText(kind.second, measured);
                kindWidth = std::max(kindWidth, static_cast<int>(measured.cx) + 36);
            }
            timeType->name_rc.SetRect(x, y, x, y + h);
            timeType->value_rc.SetRect(x, y, x + kindWidth, y + h);
            x += kindWidth;
            x += AddDateRange(bar, "", 0, valueWidth, x, y, h, false);
        }
        struct ReceiptQueryField {
            const char* name;
            const char* kind;
            int captionWidth;
        };
        const ReceiptQueryField queryFields[] = {{"number", "edit", captionWidth},
                                                 {"dest_station", "combo", captionWidth / 2 + 8},
                                                 {"consignor_name", "combo", captionWidth},
                                                 {"receipt_state", "combo", captionWidth}};
        for (const auto& [name, kind, width] : queryFields) {
            CControlItem* item = bar->FindItemSz(name);
            const bool made = item == nullptr;
            if (made) {
                item = new CControlItem;
                item->name = name;
            }
            const CControlItem* column = fields != nullptr ? fields->FindColumn(name) : nullptr;
            const int room = compact && column != nullptr ? ownCaption(column->displayname + ":") : width;
            const int next = ApplyColumnDef(item, fields, kind, x, y, room, fieldWidth, h, true);
            if (made && !bar->AddChild(item)) {
                delete item;
                continue;
            }
            x = next + (std::string_view(name) == "consignor_name" ? consignorGap : 0);
        }
        // The bar's own fields take its style once; the department combo keeps its own.
        if (firstPass && !styled) {
            StyleFormItems(bar);
            styled = true;
        }
        if (!centre) {
            const int room = compact ? ownCaption("网点:") : captionWidth - 20;
            if (CControlItem* department = AddDepartmentCombo(x, y, room, fieldWidth, h, FALSE, FALSE))
                x = department->value_rc.right;
        }
        return x;
    };
    // 查询 and 清除 stay on the row of a page it does not fit whole (a narrow screen, a large
    // font setting), above the list's right edge.
    const int buttonsWidth = 8 + 2 * queryWidth + 12;
    const auto overflow = [&](int end) { return pageWidth > 0 ? end + buttonsWidth - (pageWidth - kReceiptQueryX) : 0; };
    int x = placeRow(false, 0);
    if (overflow(x) > 0)
        x = placeRow(true, 0);
    // What lies under the row moves down by the lines it wraps onto.
    int drop = 0;
    if (const int over = overflow(x); over > 0) {
        bool wrap = QueryRowWraps();
        if (!wrap) {
            const int cut = QueryBoxesCut(*this, y);
            x = placeRow(true, (over + 4) / 5);
            // Narrowed boxes that would no longer show their text whole put the row on more lines.
            wrap = QueryBoxesCut(*this, y) > cut;
            if (wrap)
                x = placeRow(true, 0);
        }
        if (wrap) {
            const FittedQueryRow row = WrapQueryRow(*this, y, h, pageWidth - kReceiptQueryX, buttonsWidth);
            x = row.end;
            drop = row.drop;
        }
    }
    EnsureReceiptWindow(*this, bar);
    AddQueryButtons(x + 8, y + drop, h);

    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_mainListName;
        list->ui_table = kReceiptListUITable;
        list->table_name = m_tableName;
        list->displayname = "回单列表:";
        // The page builds the columns itself; check boxes in the sequence cells.
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        PlaceQueryItem(list, kReceiptQueryX, kReceiptListY + drop);
        AddItem(list);
        EnsureReceiptWindow(*this, list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    // The caption row holds the tool buttons from its left and the export and layout buttons at
    // its right end; on a page too narrow for all of them the row takes a second line and the
    // list starts one line lower.
    const int captionTop = kReceiptListCaptionY + drop;
    int listTop = kReceiptListY + drop;
    int limit = 0;
    bool twoLines = false;
    for (int pass = 0; pass < 2; ++pass) {
        PlaceQueryItem(list, kReceiptQueryX, listTop);
        list->name_rc.SetRect(kReceiptQueryX, captionTop, kReceiptQueryX + 100, kReceiptListY + drop);
        AddLayoutButtons(list, true);
        AddExcelButtons(list, 1, listTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                        GetSafeHwnd() != nullptr);
        for (const CControlItem* item : GetItems()) {
            if (item->alias == "export_excel" && item->table_name == list->name)
                limit = item->name_rc.left - 8;
        }
        if (twoLines || ToolbarEnd(list, captionTop) <= limit)
            break;
        twoLines = true;
        listTop += kReceiptListY - kReceiptListCaptionY;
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
    const int line = kReceiptListY - kReceiptListCaptionY;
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
