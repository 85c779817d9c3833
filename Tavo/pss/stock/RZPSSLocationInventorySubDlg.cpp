/*
 * Lists stock by storage location and runs the row actions: freeze, release, remark, quality and
 * warranty upload. OnLayout places the page and two groups of buttons, CollectQueryParams trims
 * the filter and FormatRecord derives the package text and the expiry offset. UpdateButtons sets
 * the button states from the ticked rows, or from the current row when none is ticked; m_ticked,
 * fed by OnListCellClicked and checked by TickedRows, spares it a scan of the grid. OnCommandId
 * checks the rights again and passes the work to PostHoldRows, AskAndPostText or the base class's
 * upload, which may then reach the service.
 */
#include "Tavo/pss/stock/RZPSSLocationInventorySubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string>

namespace
{

using PssLocationPage = CRZPSSLocationInventorySubDlg;

// clang-format off
constexpr const char* kPssLocationColumns[] = {
    "supplier_name", "order_number", "number", "name", "in_time", "in_days", "is_hold", "is_expired",
    "spec", "model", "is_init", "package_stock", "bulk_stock", "stock", "r_stock", "valid_stock", "unit",
    "lc", "classify_name", "batch", "descr", "quality", "expiry_date", "factory", "origin", "brand",
    "package_unit", "package_dimension", "package_piece", "package_weight", "package_volume",
    "item_weight", "item_volume", "piece", "piece_unit", "weight", "weight_unit", "volume", "volume_unit",
    "stock_meter", "remark"};
// clang-format on

// Their text can be selected and copied, never changed.
constexpr const char* kPssLocationReadOnly[] = {"name", "model", "number", "spec", "batch"};

// Pairs of the value sent and the text shown, closed by nullptr. The value "a" is the one
// CollectQueryParams takes out of the query, so the two places have to change together.
constexpr const char* kPssAlarmEntries[] = {"a", "全部", "l", "到下限", "h", "到上限", nullptr};
constexpr const char* kPssExpiresEntries[] = {"a", "全部", "1", "已预警", "0", "未预警", nullptr};

const QueryFieldDef kPssLocationBar[] = {
    kPssStockCustomer,
    kStockGoodsCode,
    kStockGoodsName,
    kStockBatch,
    {.name = "alarm_stock",
     .caption = "告警库存:",
     .kind = "combo",
     .options = kPssAlarmEntries,
     .length = 8,
     .captionValue = true},
    {.name = "expires",
     .caption = "过期预警:",
     .kind = "combo",
     .options = kPssExpiresEntries,
     .length = 8,
     .captionValue = true},
    kPssStockWarehouse,
};

const ApiPathDef kPssLocationPaths[] = {
    {kPathMainQuery, "/api/v1/pss/lc/stock/query"},
    {kPathImport, "/api/v1/pss/inventory/import"},
};

// Rows are selected and ticked, never edited in place.
const ListPageDef kPssLocationPage{
    .table = "PSS_GOODS_STOCK",
    .mainList = PssLocationPage::kList,
    .uiTable = PssLocationPage::kLayout,
    .caption = "商品库存列表:",
    .paths = kPssLocationPaths,
    .queryFields = kPssLocationBar,
    .columns = kPssLocationColumns,
    .layout = ListLayout::Own,
    .excel = {.importKind = "pss_goods_stock", .importUITable = PssLocationPage::kLayout},
    .readOnlyList = true,
    .ownColumns = true,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
    .uneditableGrid = true,
    .columnRules = {.copyable = kPssLocationReadOnly},
    .margins = PssStockMargins(0, 0),
};

// Any user type other than "custom" counts as staff, an empty one included.
bool PssStaffAccount()
{
    return DialogEnvironment().GetUserType() != "custom";
}

// The row's own buttons, for the company's staff alone; then the warranty, for every account.
const ToolButtonDef kPssLocationRowButtons[] = {
    {.id = kCmdFreeze, .caption = "冻结", .right = "pss_inventory_hold", .shownWhen = PssStaffAccount},
    {.id = kCmdRelease, .caption = "解冻", .right = "pss_inventory_release", .shownWhen = PssStaffAccount},
    {.id = kCmdRemark,
     .caption = "更新备注",
     .right = "pss_stock_remark_update",
     .gap = 8,
     .shownWhen = PssStaffAccount},
    {.id = kCmdSetQuality, .caption = "设置品质", .right = "pss_quality_set", .shownWhen = PssStaffAccount},
};
// A table of its own because it has no account condition. OnCommandId asks ToolRefused about each
// table by name, so a further table has to be added there as well as in AddToolButtons.
const ToolButtonDef kPssLocationWarranty[] = {
    {.id = kCmdUploadPictures,
     .caption = "上传质保书",
     .right = "pss_stock_upload_warranty",
     .gap = 8,
     .padded = true},
};

// Only the exact text "1" means held; an empty or missing flag reads as not held.
bool PssRowHeld(const CRZTable& row)
{
    return row.GetValue("is_hold") == "1";
}

} // namespace

CRZPSSLocationInventorySubDlg::CRZPSSLocationInventorySubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kPssLocationPage)
{
    m_attachmentType = "warranty";
}

void CRZPSSLocationInventorySubDlg::OnLayout()
{
    // The import right is looked up at each layout and handed to the shared stock layout.
    CControlItem* list = LayoutPssStockPage(*this, kPssLocationPage, HasPermission("pss_inventory_import"));
    AddToolButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSLocationInventorySubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    // The warranty button starts where the row buttons end, so it moves towards the caption when
    // an account is shown fewer of them.
    const int x =
        PlacePssToolButtons(*this, list->name_rc.right + 10, kPssStockCaptionTop, kPssLocationRowButtons);
    (void)PlacePssToolButtons(*this, x, kPssStockCaptionTop, kPssLocationWarranty);
}

int CRZPSSLocationInventorySubDlg::CollectQueryParams(CAPPParamItem* params)
{
    const int go = CRZMainClientSubDlg::CollectQueryParams(params);
    if (params != nullptr) {
        // Runs after the base class has collected the fields. With alarm "l" and expiry "a",
        // alarm_stock=l is sent and expires is left out altogether. The base result is returned
        // unchanged.
        for (const char* choice : {"alarm_stock", "expires"}) {
            if (params->GetChildValue(choice) == "a")
                params->RemoveChildren(choice);
        }
    }
    return go;
}

void CRZPSSLocationInventorySubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    if (!stock.empty()) {
        // A stock text the checked read refuses gets no package text rather than a wrong one.
        if (const auto quantity = pss_numbers::ReadChecked(stock, pss_numbers::kQuantityDecimals)) {
            // The record's units are UTF-8, and so is the text made of them.
            CRZTable record;
            record.LoadFromItem(row);
            row->SetChildValue("descr", FormatGoodsQuantity(*quantity, &record).str());
        }
    }
    if (!row->GetChildValue("expiry_date").empty()) {
        // Whole days; 64 bits, and a count past the range stops at its end rather than wrapping.
        constexpr INT64 kDayLimit = 106751991167LL; // INT64_MAX / 86400
        // The sign is turned round and days become seconds: expires "3" gives -259200 and "-2"
        // gives 172800. Rows without an expiry date get no offset.
        const INT64 days =
            std::clamp(pss_numbers::WholePrefix(row->GetChildValue("expires")), -kDayLimit, kDayLimit);
        row->SetChildValue("expiry_date_delta", std::to_string(-86400LL * days));
    }
}

// Total counts the rows an action would cover and held those already frozen. With three ticked and
// one held, both freeze and release are enabled; with all three held, only release is. With no
// ticked and no current row both counts stay 0 and these buttons are off. Quality depends on the
// current row alone, since AskAndPostText writes to that row only.
void CRZPSSLocationInventorySubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    const CRZTable* current = GetCurrentRecord(list);
    EnableItemById(kCmdSetQuality, current != nullptr ? TRUE : FALSE);
    int total = 0;
    int held = 0;
    CMyListCtrl* grid = GridOfList(list);
    // Points at m_ticked itself, so nothing in the loop below may add or remove ticked rows.
    const std::set<int>* ticked = grid != nullptr ? &TickedRows(*grid) : nullptr;
    if (ticked != nullptr && !ticked->empty()) {
        // The ticked rows alone, not the page: a tick costs the same on a long page.
        for (const int rowId : *ticked) {
            const CRZTable* record = grid->GetItemData(rowId);
            if (record == nullptr)
                continue;
            ++total;
            held += PssRowHeld(*record) ? 1 : 0;
        }
    } else if (grid != nullptr && current != nullptr) {
        total = 1;
        held = PssRowHeld(*current) ? 1 : 0;
    }
    EnableItemById(kCmdFreeze, held < total ? TRUE : FALSE);
    EnableItemById(kCmdRelease, held > 0 ? TRUE : FALSE);
    EnableItemById(kCmdUploadPictures, total > 0 ? TRUE : FALSE);
    EnableItemById(kCmdRemark, total > 0 ? TRUE : FALSE);
}

// Treats m_ticked as a cache and the check column's own count as the test of it. If rows 4 and 9
// are kept, the column counts 2 and both are still ticked and visible, the set is returned without
// a scan; a count of 3 forces a new one. The set holds row ids, not positions. The reference is to
// the member, so the next call may change what the caller sees.
const std::set<int>& CRZPSSLocationInventorySubDlg::TickedRows(CMyListCtrl& grid)
{
    const ColumnInfo* checks = grid.GetColumnCount() > 0 ? grid.GetColumn(0) : nullptr;
    const int ticks = checks != nullptr ? checks->m_checkedCount : 0;
    if (ticks <= 0) {
        m_ticked.clear();
        return m_ticked;
    }
    // Kept rows that are all still ticked and visible, as many as the column counts, are
    // exactly the ticked rows.
    bool current = static_cast<int>(m_ticked.size()) == ticks;
    // Stops at the first kept row that is gone, hidden or no longer ticked; equal counts alone
    // would miss one tick swapped for another.
    for (auto it = m_ticked.begin(); current && it != m_ticked.end(); ++it) {
        const RowInfo* row = grid.FindRow(*it);
        current = row != nullptr && row->m_visible != 0 && IsRowTicked(grid, *it);
    }
    if (current)
        return m_ticked;
    m_ticked.clear();
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int rowId = grid.GetRowId(pos);
        if (IsRowTicked(grid, rowId))
            m_ticked.insert(rowId);
    }
    return m_ticked;
}

// Takes the tick's state from the grid and does not toggle its own, so a repeated notice does no
// harm. The set is brought up to date before the base handler, so whatever that sets off sees the
// new tick. A tick changed in some other way is left to the check in TickedRows.
void CRZPSSLocationInventorySubDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GridOfList(list);
    if (grid != nullptr && list->id == static_cast<int>(listId) && GridParamColumn(lParam) == 0) {
        const int rowId = GridParamRowId(lParam);
        if (IsRowTicked(*grid, rowId))
            m_ticked.insert(rowId);
        else
            m_ticked.erase(rowId);
    }
    CRZMainClientSubDlg::OnListCellClicked(listId, lParam);
}

// A refused command returns 1 just like one that ran, so it goes no further and never reaches the
// base class. Ids not listed here are left to the base.
int CRZPSSLocationInventorySubDlg::OnCommandId(int code, int id)
{
    // Rights are checked where the command runs, not only where its button is made; the row's
    // own commands are the staff's.
    if (ToolRefused(kPssLocationRowButtons, id) || ToolRefused(kPssLocationWarranty, id))
        return 1;
    switch (id) {
    case kCmdFreeze:
        PostHoldRows(true);
        return 1;
    case kCmdRelease:
        PostHoldRows(false);
        return 1;
    case kCmdRemark:
        AskAndPostText(false);
        return 1;
    case kCmdSetQuality:
        AskAndPostText(true);
        return 1;
    case kCmdUploadPictures:
        if (GetCurrentRecord(FindItem(kList)) != nullptr)
            UploadPhotos(code, id);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

// Collects the rows before asking, so the question gives the number that will really change:
// freezing five ticked rows of which two are already held asks about 3 and sends three ids. Rows
// without a positive id are passed over too. If nothing is left there is no question, and any
// answer but yes sends nothing.
void CRZPSSLocationInventorySubDlg::PostHoldRows(bool hold)
{
    CControlItem* list = FindItem(kList);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int count = 0;
    const bool listed = ForEachActingRow(*this, list, [&](const CRZTable& record, bool /*current*/) {
        if (PssRowHeld(record) == hold || !IsPositiveId(record.GetValue("id")))
            return;
        items->AddObject("item")->AddChild("id", record.GetValue("id").str());
        ++count;
    });
    if (!listed || count == 0)
        return;
    CString question;
    if (hold)
        question.Format("您确认要把所选的%d条记录的库存【冻结】吗？冻结后，被冻结的库存将不能出库。", count);
    else
        question.Format("您确认要把所选的%d条记录的库存【解冻】吗？解冻后，被解冻的库存将可以出库。", count);
    if (AskYesNo(question) != 1)
        return;
    request.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostSave(hold ? "/api/holdInventory" : "/api/releaseInventory", kList, &request, 0);
}

void CRZPSSLocationInventorySubDlg::AskAndPostText(bool quality)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveId(row->GetValue("id")))
        return;
    // The id is copied before the prompt opens. A modal dialog keeps handling messages, so the
    // list may change under it, and the row pointer is not used again afterwards.
    const CString id = row->GetValue("id");
    CInputNameDlg prompt(this);
    prompt.m_captionText = quality ? "商品品质信息" : "商品库存备注";
    prompt.m_label = quality ? "品质" : "备注";
    prompt.m_lengthLimit = quality ? 64 : 128;
    prompt.m_bigButtons = quality ? 0 : 1;
    prompt.SetDialogSize(quality ? 400 : 500, 320);
    if (prompt.DoModal() != IDOK)
        return;
    // The prompt holds GBK; the service reads UTF-8.
    CString text = prompt.m_value.c_str();
    GbkToUtf8(text);
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild(quality ? "quality" : "remark", text.str());
    // Quality sends the department both in the item and at the top of the request; a remark goes
    // without it.
    if (quality) {
        const CString departmentId = DialogEnvironment().GetCurrentDepartmentId();
        item->AddChild("department_id", departmentId.str());
        request.AddChild("department_id", departmentId.str());
    }
    (void)PostSave(quality ? "/api/v1/pss/quality/set" : "/api/v1/pss/remak/update", kList, &request, 0);
}
