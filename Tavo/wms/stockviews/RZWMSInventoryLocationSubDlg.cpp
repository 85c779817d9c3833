#include "Tavo/wms/stockviews/RZWMSInventoryLocationSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

constexpr const char* kLocationColumns[] = {"customer_name",
                                            "note_number",
                                            "number",
                                            "name",
                                            "op_time",
                                            "in_days",
                                            "is_hold",
                                            "is_expired",
                                            "spec",
                                            "model",
                                            "is_init",
                                            "package_stock",
                                            "bulk_stock",
                                            "stock",
                                            "r_stock",
                                            "valid_stock",
                                            "unit",
                                            "warehouse_location_code",
                                            "pallet_number",
                                            "classify_name",
                                            "batch",
                                            "descr",
                                            "quality",
                                            "production_date",
                                            "expiry_date",
                                            "factory",
                                            "origin",
                                            "brand",
                                            "in_time",
                                            "package_unit",
                                            "package_dimension",
                                            "package_piece",
                                            "package_weight",
                                            "package_volume",
                                            "item_weight",
                                            "item_gross",
                                            "item_volume",
                                            "piece",
                                            "piece_unit",
                                            "weight",
                                            "gross",
                                            "weight_unit",
                                            "volume",
                                            "volume_unit",
                                            "stock_meter",
                                            "remark"};

constexpr const char* kLocationCopyable[] = {"name",
                                             "in_name",
                                             "customer_name",
                                             "customer_code",
                                             "customer_short",
                                             "stock",
                                             "weight",
                                             "volume",
                                             "gross",
                                             "number",
                                             "number_1",
                                             "number_2",
                                             "number_3",
                                             "contract_number",
                                             "batch",
                                             "remark",
                                             "label_color",
                                             "gattr_1",
                                             "warehouse_location_code"};

constexpr const char* const kAlarmEntries[] = {"a", "全部", "l", "到下限", "h", "到上限", nullptr};
constexpr const char* const kExpiresEntries[] = {"a", "全部", "1", "已预警", "0", "未预警", nullptr};

// The two choices as wide as a caption.
const QueryFieldDef kStockLocationBar[] = {
    kStockCustomer,
    kStockGoodsCode,
    kStockGoodsName,
    kStockBatch,
    {.name = "alarm_stock",
     .caption = "告警库存:",
     .kind = "combo",
     .options = kAlarmEntries,
     .length = 8,
     .captionValue = true},
    {.name = "expires",
     .caption = "过期预警:",
     .kind = "combo",
     .options = kExpiresEntries,
     .length = 8,
     .captionValue = true},
};

// The caption row's actions, set apart before 拆包 and around 过户, the first nine for the staff
// alone; 拆包 goes by the deciding row (UpdateButtons), the others by the rows they act on.
const ToolButtonDef kStockLocationTools[] = {
    {.id = kCmdMove,
     .caption = "移库",
     .right = "wms_moving",
     .enable = ToolEnable::WithActingRow,
     .shownWhen = StaffLogin},
    {.id = kCmdBatchMove, .caption = "批量移库", .right = "wms_moving", .shownWhen = StaffLogin},
    {.id = kCmdFreeze,
     .caption = "冻结",
     .right = "wms_inventory_hold",
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "is_hold",
     .value = "1",
     .shownWhen = StaffLogin},
    {.id = kCmdRelease,
     .caption = "解冻",
     .right = "wms_inventory_release",
     .enable = ToolEnable::WhenActingField,
     .field = "is_hold",
     .value = "1",
     .roomAfter = 8,
     .shownWhen = StaffLogin},
    {.id = kCmdUnpack, .caption = "拆包", .right = "wms_inventory_unpack", .shownWhen = StaffLogin},
    {.id = kCmdRemark,
     .caption = "更新备注",
     .right = "wms_stock_remark_update",
     .enable = ToolEnable::WithActingRow,
     .shownWhen = StaffLogin},
    {.id = kCmdExpiry,
     .caption = "过期设置",
     .right = "wms_expired_set",
     .enable = ToolEnable::WithActingRow,
     .shownWhen = StaffLogin},
    {.id = kCmdSetQuality,
     .caption = "设置品质",
     .right = "wms_quality_set",
     .enable = ToolEnable::WithRow,
     .shownWhen = StaffLogin},
    {.id = kCmdQualityRecords, .caption = "品质记录", .enable = ToolEnable::WithRow, .shownWhen = StaffLogin},
    {.id = kCmdInternalTransfer,
     .caption = "过户",
     .right = "wms_inventory_transfer",
     .gap = 8,
     .roomAfter = 8,
     .shownWhen = StaffLogin},
    {.id = kCmdUploadPictures,
     .caption = "上传质保书",
     .right = "wms_stock_upload_warranty",
     .enable = ToolEnable::WithActingRow,
     .extraWidth = 20},
    {.id = kCmdDeleteInitialStock,
     .caption = "删除初始库存",
     .right = "wms_init_inventory_delete",
     .extraWidth = 40},
};

const ApiPathDef kInventoryLocationPaths[] = {
    {kPathMainQuery, "/api/queryWMSLocationStock"},
    {kPathImport, "/api/importWMSInventory"},
};

const char* const kStockLocationEvents[] = {"wms_goods_stock"};

// Rows are selected and ticked, never edited in place. Stock comes in from a workbook for holders
// of the import right alone (kStockImportTools, checked in OnCommandId).
const ListPageDef kLocationStockPage{
    .table = "WMS_GOODS_STOCK",
    .mainList = CRZWMSInventoryLocationSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_with_goods",
    .paths = kInventoryLocationPaths,
    .events = kStockLocationEvents,
    .tools = kStockLocationTools,
    .queryFields = kStockLocationBar,
    .columns = kLocationColumns,
    .layout = ListLayout::Own,
    .excel = {.importKind = "wms_goods_stock",
              .importUITable = "ui_table_wms_goods_stock_with_goods",
              .importRight = "wms_inventory_import"},
    .readOnlyList = true,
    .captionRow = {.excelAtListRight = true},
    .uneditableGrid = true,
    .lookups = {.customers = true},
    .columnRules = {.copyable = kLocationCopyable},
    .margins = {.side = 4},
};

// A tick box in every row; the Excel buttons in the row above the caption row, at the list's right
// end, where the query row leaves room for them.
const StockViewForm kLocationForm{.listCaption = "商品库存列表:",
                                  .listFlags = kFmtOwnColumns | kFmtListCheckBoxes,
                                  .bar = {.clearOfExcel = true},
                                  .showSelectedGap = 10,
                                  .excelKind = 3};

bool IsHeld(const CRZTable& row)
{
    return row.GetValue("is_hold") == "1";
}

} // namespace

CRZWMSInventoryLocationSubDlg::CRZWMSInventoryLocationSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kLocationStockPage)
{
    m_attachmentType = "warranty";
}

void CRZWMSInventoryLocationSubDlg::OnLayout()
{
    (void)LayOutStockView(*this, kLocationForm);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryLocationSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    if (!stock.empty()) {
        CRZTable record;
        record.LoadFromItem(row);
        row->SetChildValue("descr", FormatGoodsQuantity(ParseFixedPoint(stock, 6), &record).str());
    }
    if (!row->GetChildValue("expiry_date").empty()) {
        // Days are whole numbers; a count past the range stops at its end rather than wrapping.
        long long days = std::strtoll(row->GetChildValue("expires").c_str(), nullptr, 10);
        constexpr long long kDayLimit = 106751991167LL; // INT64_MAX / 86400
        days = std::max(-kDayLimit, std::min(days, kDayLimit));
        row->SetChildValue("expiry_date_delta", std::to_string(-86400LL * days));
    }
}

CRZWMSInventoryLocationSubDlg::RowsInQuestion CRZWMSInventoryLocationSubDlg::CollectRowsInQuestion()
{
    RowsInQuestion result;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return result;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        result.rows.push_back(record);
        result.deciding = record;
    }
    if (!result.rows.empty())
        return result;
    if (CRZTable* current = GetCurrentRecord(FindItem(kList))) {
        result.rows.push_back(current);
        result.deciding = current;
    }
    return result;
}

void CRZWMSInventoryLocationSubDlg::UpdateButtons()
{
    CMyDialog::UpdateButtons();
    EnableToolButtons(*this, kStockLocationTools);
    const CRZTable* deciding = CollectRowsInQuestion().deciding;
    SetToolStates(*this, {{kCmdUnpack, deciding != nullptr && deciding->GetValue("stock_meter") == "piece"}});
}

int CRZWMSInventoryLocationSubDlg::OnCommandId(int code, int id)
{
    // Rights and the staff-only mark are checked where the command runs, not only where its
    // button is made.
    if (ToolRefused(kStockImportTools, id) || ToolRefused(kStockLocationTools, id))
        return 1;
    switch (id) {
    case kCmdFreeze:
        PostHoldRows(true);
        return 1;
    case kCmdRelease:
        PostHoldRows(false);
        return 1;
    case kCmdDeleteInitialStock:
        DeleteInitialStock();
        return 1;
    case kCmdSetQuality:
        AskAndPostText(true);
        return 1;
    case kCmdRemark:
        AskAndPostText(false);
        return 1;
    case kCmdMove:
        OpenRowDialog("CRZWMSMovingDlg", 800, 600, true, true);
        return 1;
    case kCmdBatchMove:
        OpenRowDialog("CRZWMSBatchMovingDlg", 1200, 700, true, false);
        return 1;
    case kCmdUnpack:
        OpenUnpack();
        return 1;
    case kCmdExpiry:
        OpenRowDialog("CSetExpiredDateDlg", 320, 380, false, true);
        return 1;
    case kCmdQualityRecords:
        OpenRowDialog("CRZWMSQualityListDlg", 1200, 700, false, true);
        return 1;
    case kCmdInternalTransfer:
        OpenTransfer();
        return 1;
    case kCmdUploadPictures:
        if (GetCurrentRecord(FindItem(kList)) != nullptr)
            UploadPhotos(code, id);
        return 1;
    default:
        break;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

void CRZWMSInventoryLocationSubDlg::PostHoldRows(bool hold)
{
    const RowsInQuestion rows = CollectRowsInQuestion();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int count = 0;
    for (const CRZTable* row : rows.rows) {
        if (IsHeld(*row) == hold)
            continue;
        items->AddObject("item")->AddChild("id", row->GetValue("id").str());
        ++count;
    }
    if (count == 0)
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

void CRZWMSInventoryLocationSubDlg::DeleteInitialStock()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int count = 0;
    // Only ticked rows: the current row alone never deletes anything.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0 || record->GetValue("is_init") != "1")
            continue;
        items->AddObject("item")->AddChild("id", record->GetValue("id").str());
        ++count;
    }
    if (count == 0)
        return;
    CString question;
    question.Format("您确认要把所选的%d条记录的初始库存【删除】吗？删除后将不可恢复!", count);
    if (AskYesNo(question) != 1)
        return;
    request.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostSave("/api/deleteWMSInitInventory", kList, &request, 0);
}

void CRZWMSInventoryLocationSubDlg::AskAndPostText(bool quality)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    const CString id = row->GetValue("id");
    CInputNameDlg prompt(this);
    prompt.m_captionText = quality ? "商品品质信息" : "商品库存备注";
    prompt.m_label = quality ? "品质" : "备注";
    prompt.m_lengthLimit = quality ? 64 : 128;
    prompt.SetDialogSize(quality ? 400 : 500, 320);
    if (prompt.DoModal() != IDOK)
        return;
    // The prompt holds GBK; the service reads UTF-8.
    CString text = prompt.m_value.c_str();
    GbkToUtf8(text);
    const CString departmentId = DialogEnvironment().GetCurrentDepartmentId();
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild(quality ? "quality" : "remark", text.str());
    if (quality) {
        item->AddChild("department_id", departmentId.str());
        request.AddChild("department_id", departmentId.str());
    }
    (void)PostSave(quality ? "/api/setGoodsQuality" : "/api/updateStockRemark", kList, &request, 0);
}

void CRZWMSInventoryLocationSubDlg::OpenRowDialog(const char* className, int width, int height, bool fit,
                                                  bool withRow)
{
    DialogOpenArgs args;
    args.owner = this;
    if (withRow) {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        if (std::string_view(className) == "CRZWMSMovingDlg") {
            // The move takes the whole stock row, linked by its id, as a new record.
            for (const auto& [name, value] : row->Fields())
                args.SetField(name.c_str(), value);
            args.SetField("wms_goods_stock_id", row->GetValue("id"));
            args.SetField("id", "");
        } else {
            args.SetField("id", row->GetValue("id"));
        }
    }
    const CSize size = fit ? FitSizeToScreen(width, height) : CSize(width, height);
    args.width = size.cx;
    args.height = size.cy;
    // A dialog not built into this program opens nothing; the page changes only by the stock
    // event its save publishes.
    if (HasDialogCreator(className))
        (void)OpenDialogModal(className, args);
}

void CRZWMSInventoryLocationSubDlg::OpenTransfer()
{
    // The row's owner hands stock to another customer: the transfer form opens for that owner,
    // as 过户管理's 新建 does once a customer is picked, and its 添加 offers the owner's stock.
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    if (row->GetValue("customer_id").IsEmpty()) {
        ShowWarning("客户信息选择错误，请选择正确的客户！");
        return;
    }
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 1;
    args.newRecord = true;
    args.SetField("customer_name", row->GetValue("customer_name"));
    args.SetField("customer_id", row->GetValue("customer_id"));
    const CSize size = FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZWMSTransferDlg", args);
}

void CRZWMSInventoryLocationSubDlg::OpenUnpack()
{
    // The unpack acts on the current row, which must be counted in pieces when it runs.
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || row->GetValue("stock_meter") != "piece")
        return;
    OpenUnpackDlg(1);
}
