// The sorting order list: configuration, query bar, default columns, tool bar, the buttons by
// the selected order's state, and the commands the page handles itself.

#include "Tavo/wms/sorting/RZWMSSortingMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace
{

constexpr const char* kSortingColumns[] = {"op_time",
                                           "batch_number",
                                           "warehouse_name",
                                           "customer_name",
                                           "to_customer_name",
                                           "warehouse_location_code",
                                           "number",
                                           "model",
                                           "spec",
                                           "batch",
                                           "quantity",
                                           "piece",
                                           "weight",
                                           "volume",
                                           "sorting_fee",
                                           "total_fee",
                                           "remark",
                                           "created_time"};

// The flags outrank the stored state, and invalid outranks verified: a record with both flags at
// "1" is "invalid", whatever wms_order_state says. With neither flag set the result may be empty,
// which callers treat as no usable state.
CString SortingStateOf(const CRZTable& record)
{
    if (record.GetValue("is_invalid") == "1")
        return "invalid";
    if (record.GetValue("is_verified") == "1")
        return "verified";
    return record.GetValue("wms_order_state");
}

// Like the other two rules for the tool buttons, this answers false for a null row, so having no
// row never satisfies a rule.
bool IsInvalidSorting(const CRZTable* row)
{
    return row != nullptr && SortingStateOf(*row) == "invalid";
}

bool IsVerifiedSorting(const CRZTable* row)
{
    return row != nullptr && SortingStateOf(*row) == "verified";
}

// Waiting and done orders both qualify, since any non-empty state other than invalid and verified
// is accepted.
bool MayVerifySorting(const CRZTable* row)
{
    return row != nullptr && !SortingStateOf(*row).IsEmpty() && !IsInvalidSorting(row) &&
           !IsVerifiedSorting(row);
}

// A command runs only for a holder of its button's right, however it is reached; the state
// buttons follow the current order (完成 and 取消完成 the page's own rule).
const ToolButtonDef kSortingButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_sorting_new", .enable = ToolEnable::Always},
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "wms_sorting_invalid",
     .enable = ToolEnable::Always},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "wms_sorting_delete",
     .enable = ToolEnable::ByRule,
     .rule = IsInvalidSorting},
    {.id = kCmdDone, .caption = "完成", .right = "wms_sorting_done"},
    {.id = kCmdUndone, .caption = "取消完成", .right = "wms_sorting_undone"},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "wms_sorting_verify",
     .enable = ToolEnable::ByRule,
     .rule = MayVerifySorting},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "wms_sorting_unverify",
     .enable = ToolEnable::ByRule,
     .rule = IsVerifiedSorting,
     .padded = true},
    {.id = kCmdCalculateFees,
     .caption = "计算费用",
     .right = "wms_sorting_charge_calc",
     .enable = ToolEnable::Always,
     .padded = true},
    {.id = kCmdConvert, .caption = "转换", .enable = ToolEnable::Always, .padded = true},
};

// The handlers below reach the done and undone paths through m_apiPaths under these keys. The
// convert command is not in this table; OnCommandId posts it to its own path.
const ApiPathDef kSortingPaths[] = {
    {kPathMainQuery, "/api/queryWMSSorting"},   {kPathInvalidate, "/api/invalidWMSSorting"},
    {kPathDelete, "/api/deleteWMSSorting"},     {kPathVerify, "/api/verifyWMSSorting"},
    {kPathUnverify, "/api/unverifyWMSSorting"}, {kPathDone, "/api/doneWMSSorting"},
    {kPathUndone, "/api/undoneWMSSorting"},
};

const char* const kSortingEvents[] = {"wms_sorting", "event_department_changed"};

// The list only shows orders: no cell opens an editor.
const ListPageDef kSortingPage{
    .table = "WMS_ORDER",
    .mainList = "wms_sorting_mg_table",
    .uiTable = "ui_wms_sorting",
    .stateField = "wms_order_state",
    .profileSection = "/wms/sorting_mg",
    .paths = kSortingPaths,
    .events = kSortingEvents,
    .tools = kSortingButtons,
    .columns = kSortingColumns,
    .layout = ListLayout::Own,
    .uneditableGrid = true,
    .lookups = {.customers = true},
    .ownToolRow = true,
};

// A customer's own login lists only its orders: it gets no customer filter.
constexpr QueryFieldDef kSortingCustomer = [] {
    // Works on a copy, so the shared customer field keeps its own spacing for the pages that use
    // it and only the gap after it differs here.
    QueryFieldDef field = kStockCustomerNamed;
    field.roomAfter = 6;
    return field;
}();

const QueryFieldDef kSortingFields[] = {
    kSortingCustomer,
    {.name = "sorting_status",
     .caption = "状态:",
     .kind = "combo",
     .halfCaption = true,
     .constantType = "wms_sorting_status",
     .length = 64,
     .valueMore = -20,
     .roomAfter = 6},
};

} // namespace

// The base receives the page's tables from kSortingPage. The kind "sort" set in the body is the
// same word this page passes when it opens an order and the editor uses to start a new one.
CRZWMSSortingMgSubDlg::CRZWMSSortingMgSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd, kSortingPage)
{
    orderKind = "sort";
    m_printType = "wms_sorting";
}

CRZWMSSortingMgSubDlg::~CRZWMSSortingMgSubDlg() = default;

// Runs on every layout, placing fields from left to right with x as the next free position. The
// warehouse field is looked up before it is created, so a resize moves it and keeps what the user
// picked.
CControlItem* CRZWMSSortingMgSubDlg::LayoutQueryBar()
{
    const int captionWidth = FitLabelWidth(80);
    const int dateWidth = FitDateWidth(100);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    // The fields are 10 lower than their row: a row height of 40 gives fields of 30.
    const int h = m_queryItemHeight - 10;
    const CDialogEnvironment& session = DialogEnvironment();

    CControlItem* bar = OrderBar(nullptr);
    // The date range's width is added to the left edge, plus a gap of 6: from left 10 and a width
    // of 330, the next field starts at 346.
    int x = left + AddDateRange(bar, "分拣日期从:", captionWidth, dateWidth, left, top, h, false) + 6;
    PlaceOrderFields(*bar, kSortingFields, x, top, h, captionWidth, dateWidth);
    // With a single warehouse there is nothing to choose, so the field is made only for companies
    // that work with several.
    if (session.GetMultiWarehouse() == "multi") {
        CControlItem* warehouse = bar->FindItemSz("warehouse_id");
        if (!warehouse) {
            warehouse = bar->AddItem("warehouse_id", "仓库:", "", "id", "combo", 0);
            // Picked by name, asked for by id.
            warehouse->fmt |= kFmtCoded;
            // The choices are filled in once, when the field is created; later layouts do not read
            // the warehouse list again. If the session has no list, the combo stays empty.
            if (const CAPPParamItem* warehouses = session.GetWarehouseList()) {
                for (const auto& node : warehouses->children)
                    (void)warehouse->AddItem(node->GetChildValue("id").c_str(),
                                             node->GetChildValue("name").c_str(),
                                             node->GetChildValue("id").c_str(), nullptr, nullptr, 0);
            }
        }
        // The caption takes half the usual width and the value 60 more than a date. With x 500,
        // caption width 80 and date width 100, the caption runs from 500 to 540, the value from
        // 540 to 700, and x becomes 706.
        warehouse->name_rc = CRect(x, top, x + captionWidth / 2, top + h);
        warehouse->value_rc =
            CRect(x + captionWidth / 2, top, x + captionWidth / 2 + dateWidth + 60, top + h);
        x = warehouse->value_rc.right + 6;
    }
    // The state leaves 6 px after it; 查询 stands 8 px after the last field either way.
    AddQueryButtons(x + 2, top, h);
    return PlaceOrderList("ui_wms_sorting", "分拣信息列表:", left, top + m_queryItemHeight + 26);
}

void CRZWMSSortingMgSubDlg::OnLayout()
{
    (void)PlaceOrderCaptionRow(LayoutQueryBar(), 1, true);
    // The base layout comes last, once the query bar, the list and the caption row have been
    // placed.
    CRZWMSOrderMgSubDlg::OnLayout();
}

// Gives an empty string when the list is missing, no row is current or the row carries no state.
// UpdateButtons relies on that to leave its two state buttons alone.
CString CRZWMSSortingMgSubDlg::SelectedState() const
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    const CRZTable* record = list ? GetCurrentRecord(list) : nullptr;
    return record ? SortingStateOf(*record) : CString();
}

// The table's rules are applied first. 完成 and 取消完成 have no rule there, so they are set afterwards
// from the current order.
void CRZWMSSortingMgSubDlg::UpdateButtons()
{
    CMyDialog::UpdateButtons();
    EnableToolButtons(*this, kSortingButtons);
    // Without a selected order these two keep what they showed.
    if (const CString state = SelectedState(); !state.IsEmpty()) {
        // At most one of the two is enabled: 完成 for a waiting order, 取消完成 for a done one, and
        // neither once the order is verified or invalid.
        EnableItemById(kCmdDone, state == "waiting");
        EnableItemById(kCmdUndone, state == "done");
    }
}

void CRZWMSSortingMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // The right is tested here as well as in OnCommandId, so a direct call to this handler is
    // refused too.
    if (!HasPermission("wms_sorting_new"))
        return;
    OpenWmsOrderDlg(1, "sort", "", "A");
}

void CRZWMSSortingMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenWmsOrderDlg(3, "sort", "", "A");
}

int CRZWMSSortingMgSubDlg::OnCommandId(int code, int id)
{
    // A refused command is reported as handled, which keeps it from reaching the base and being
    // carried out there.
    if (ToolRefused(kSortingButtons, id))
        return 1;
    switch (id) {
    case kCmdDone:
        DoneSortingOrder();
        return 1;
    case kCmdUndone:
        UndoneSortingOrders();
        return 1;
    // Works on the current warehouse as a whole: only its id is sent, and neither the checked rows
    // nor the current order matter.
    case kCmdConvert: {
        CAPPParamItem params;
        params.AddChild("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
        PostSave("/api/convertWMSSorting", m_mainListName, &params, 0);
        return 1;
    }
    case kCmdVerify:
        VerifyChecked(code, id);
        return 1;
    case kCmdUnverify:
        UnverifyChecked(code, id);
        return 1;
    default:
        return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    }
}

// Completes only the current order and ignores the check marks, unlike UndoneSortingOrders. The
// completion time is asked for first.
void CRZWMSSortingMgSubDlg::DoneSortingOrder()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    const CRZTable* record = list ? GetCurrentRecord(list) : nullptr;
    // The state is tested again because the button keeps its last look when no order is selected,
    // so being enabled proves nothing about the current row.
    if (!record || SortingStateOf(*record) != "waiting")
        return;
    // The id is copied before the dialog opens. DoModal handles messages while it waits, so the
    // list may change meanwhile, and the record pointer is not used after it.
    const CString id = record->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CInputDateDlg dialog(this);
    dialog.m_prompt = "完成日期";
    dialog.m_withTime = true;
    dialog.SetDialogSize(380, 300);
    // The dialog starts with the present time, so accepting it unchanged completes the order as of
    // now.
    dialog.m_record.SetValue("input_date", FormatTime(GetWallClockTime()).c_str());
    // Cancelling or leaving the date empty ends here, and nothing is sent.
    if (dialog.DoModal() != IDOK || dialog.m_result.empty())
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("id", id.str());
    item->AddChild("op_time", dialog.m_result);
    PostSave(m_apiPaths[kPathDone], m_mainListName, &params, 0);
}

// Checked rows take precedence: the current row is used only when nothing is checked. Both ways
// fill the same items list and end in one question and one request.
void CRZWMSSortingMgSubDlg::UndoneSortingOrders()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (!grid)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    std::string question;
    if (grid->GetCheckedCount() > 0) {
        (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
            // A verified or invalidated order is done for good: the service reopens none of them.
            if (SortingStateOf(record) == "done")
                items->AddChild("item", "")->AddChild("id", record.GetValue("id").str());
        });
        // None of the checked orders is done, so there is nothing to ask or send, and the current
        // row is not tried instead.
        if (items->children.empty())
            return;
        // The number counts the orders that will be sent, not the checked rows: with five checked
        // and three of them done, the question says 3.
        question =
            "您确认要对选择的" + std::to_string(items->children.size()) + "分拣单做【取消完成】操作吗？";
    } else {
        const CRZTable* record = GetCurrentRecord(list);
        // The single order has to pass the same state test as the checked ones.
        if (!record || SortingStateOf(*record) != "done")
            return;
        items->AddChild("item", "")->AddChild("id", record->GetValue("id").str());
        // The number is the service's text: joined to the question, never a format.
        question = "您确认要对单号为" + platform::Utf8ToGbkString(record->GetValue("note_number").str()) +
                   "的分拣单做【取消完成】操作吗？";
    }
    // Any answer other than yes drops the collected ids, and the orders stay as they are.
    if (AskYesNo(question.c_str()) == 1)
        PostSave(m_apiPaths[kPathUndone], m_mainListName, &params, 0);
}

template <>
const PageRegistration kPageRegistration<CRZWMSSortingMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 169,
                                       .keys = "wms_sorting_mg",
                                       .title = "分拣管理",
                                       .width = 110,
                                       .className = "CRZWMSSortingMgSubDlg",
                                       .tile = {.icon = 468, .iconColor = kPaletteOrangeTile}};
    // Only a way to make the page is registered; no page exists until this function is called.
    // Each call makes a new one without a parent window, and the returned pointer hands its
    // ownership to the caller.
    RegisterPage(kRow, [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSSortingMgSubDlg(nullptr));
    });
}};
