// The stock count form: two columns of the stock row and its counted values, new_stock from the
// counts, the buttons by what was typed, and the close after a good save.

#include "Tavo/wms/fees/stock/WarehouseModifyStockDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"


namespace
{

constexpr int kModifyRow = 32;
constexpr int kModifyMargin = 10;
constexpr int kModifyCaption = 80;

// A field of the form: its column (0 left, 1 right, 2 across both) and row.
struct ModifyField {
    const char* name;
    const char* pssName; // the purchase-sales-stock variant's field there, or null
    int column;
    int row;
    bool packageBulkOnly;
};

} // namespace

CWarehouseModifyStockDlg::CWarehouseModifyStockDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "修改库存";
    m_tableName = "WMS_GOODS_STOCK";
    m_apiPaths[kPathInsert] = "/api/modifyStock";
    m_buttonMargin[3] = 50;
}

CWarehouseModifyStockDlg::~CWarehouseModifyStockDlg() = default;

bool CWarehouseModifyStockDlg::PackageBulk() const
{
    return DialogEnvironment().GetWmsEditorOptions().packageBulk;
}

BOOL CWarehouseModifyStockDlg::OnInitDialog()
{
    if (m_pss) {
        m_tableName = "PSS_GOODS_STOCK";
        m_apiPaths[kPathInsert] = "/api/v1/pss/modify";
        // The opener names the stock row by its warehouse id; the purchase-sales-stock count
        // must name the same row.
        if (m_record.GetValue("pss_goods_stock_id").IsEmpty())
            m_record.SetValue("pss_goods_stock_id", m_record.GetValue("wms_goods_stock_id"));
    }
    m_record.SetValue("op_time", GetNowString().c_str());
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &m_record);
    if (CControlItem* first = FindItemIn(m_tableName, PackageBulk() ? "new_package_stock" : "new_stock");
        first != nullptr && first->window != nullptr)
        first->window->SetFocus();
    UpdateCaption();
    UpdateButtons();
    return FALSE;
}

void CWarehouseModifyStockDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int dialogWidth = m_requestedWidth > 0 ? m_requestedWidth : 700;
    const int valueWidth = (dialogWidth - 20) / 2 - 90;
    const bool packageBulk = PackageBulk();
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
    }
    (void)form->AddItem("op_name", "", "", "string", nullptr, 0);
    (void)form->AddItem(m_pss ? "pss_goods_stock_id" : "wms_goods_stock_id", "", "", "id", nullptr, 0);
    m_record.SetValue("op_name", DialogEnvironment().GetWmsEditorOptions().employeeName);

    const int countsRow = packageBulk ? 10 : 8;
    const ModifyField fields[] = {
        {"warehouse_name", nullptr, 0, 0, false},   {"customer_name", "supplier_name", 1, 0, false},
        {"number", nullptr, 0, 1, false},           {"warehouse_location_code", "lc", 1, 1, false},
        {"name", nullptr, 2, 2, false},             {"spec", nullptr, 0, 3, false},
        {"model", nullptr, 1, 3, false},            {"factory", nullptr, 0, 4, false},
        {"production_date", nullptr, 1, 4, false},  {"op_time", nullptr, 1, 5, false},
        {"pallet_number", nullptr, 0, 6, false},    {"new_pallet_number", nullptr, 1, 6, false},
        {"batch", nullptr, 0, 7, false},            {"new_batch", nullptr, 1, 7, false},
        {"package_stock", nullptr, 0, 8, true},     {"new_package_stock", nullptr, 1, 8, true},
        {"bulk_stock", nullptr, 0, 9, true},        {"new_bulk_stock", nullptr, 1, 9, true},
        {"stock", nullptr, 0, countsRow, false},    {"new_stock", nullptr, 1, countsRow, false},
        {"m_remark", nullptr, 1, countsRow + 1, false},
    };
    for (const ModifyField& field : fields) {
        if (field.packageBulkOnly && !packageBulk)
            continue;
        const char* name = m_pss && field.pssName != nullptr ? field.pssName : field.name;
        const CString fieldName(name);
        const bool datetime = fieldName == "op_time";
        CControlItem* item = form->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        const int x = field.column == 1 ? kModifyMargin + kModifyCaption + valueWidth : kModifyMargin;
        const int y = kModifyMargin + kModifyRow * field.row - (datetime ? 2 : 0);
        const int width = field.column == 2 ? 2 * valueWidth + kModifyCaption : valueWidth;
        (void)ApplyColumnDef(item, layout, datetime ? "datetime" : "edit", x, y, kModifyCaption, width, kModifyRow,
                             true);
        if (item->db_type.IsEmpty())
            item->db_type = "string";
        // Only the counted values are typed; with package and loose counts the stock is worked out.
        const bool computed = fieldName == "new_stock" && packageBulk;
        const bool editable = (datetime || fieldName.Left(4) == "new_" || fieldName == "m_remark") &&
                              field.column == 1 && field.row > 4 && !computed;
        if (!editable)
            item->fmt |= kFmtReadOnly;
        if (fieldName == "warehouse_location_code" || fieldName == "lc")
            item->value_color = kPaletteMarkedCaption;
        else if (fieldName == "new_stock" && !packageBulk)
            item->value_color = kPaletteRequiredCaption;
        if (made && !form->AddChild(item))
            delete item;
    }
    // The title bar stands beside the form, so it is not sent.
    if (FindItem("new_info_title") == nullptr) {
        CControlItem* title =
            MakeTitleBar("new_info_title", "盘点信息", kModifyMargin, kModifyMargin + kModifyRow * 5,
                         dialogWidth - 2 * kModifyMargin, kModifyRow);
        // No fill, so the count time on the same row shows; underlined in light grey.
        title->fmt |= kFmtTitleNoFill;
        title->line_color = kPaletteGrey200Line;
        AddItem(title);
    }
    StyleFormItems(form);
    StyleInfoItems(form);
    AddSaveExitButtons(true);
}

void CWarehouseModifyStockDlg::RecalcNewStock()
{
    CString packages = GetItemValue(m_tableName, "new_package_stock");
    CString loose = GetItemValue(m_tableName, "new_bulk_stock");
    packages.Trim();
    loose.Trim();
    // No count at all is no stock yet.
    if (packages.IsEmpty() && loose.IsEmpty()) {
        SetItemValue(m_tableName, "new_stock", CString());
        return;
    }
    CRZTable line;
    line.CopyFrom(m_record);
    CString stock;
    if (!CalcMoveLineFees(&line, packages.IsEmpty() ? CString("0") : packages, loose.IsEmpty() ? CString("0") : loose,
                          stock)) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    // Another stock meter leaves the stock empty; the form shows numbers without trailing zeros.
    SetItemValue(m_tableName, "new_stock", stock);
}

void CWarehouseModifyStockDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && (item->name == "new_package_stock" || item->name == "new_bulk_stock") && !m_changeLock)
        RecalcNewStock();
    CMyOrderDlg::OnItemModified(code, id);
    UpdateButtons();
}

void CWarehouseModifyStockDlg::UpdateButtons()
{
    EnableItemById(kCmdExit, TRUE);
    const auto typed = [this](const char* name) {
        CString text = GetItemValue(m_tableName, name);
        text.Trim();
        return !text.IsEmpty();
    };
    bool ready = m_editModify != 0;
    // With package and loose counts a count is typed, and it must also come to a stock: a count
    // of an unknown stock meter is not sent without one.
    if (PackageBulk())
        ready = ready && (typed("new_package_stock") || typed("new_bulk_stock")) && typed("new_stock");
    else
        ready = ready && typed("new_stock");
    EnableItemById(kCmdSave, ready ? TRUE : FALSE);
}

void CWarehouseModifyStockDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code != 0)
        return;
    m_editNew = 0;
    m_editModify = 0;
    if (CControlItem* form = FindItem(m_tableName))
        form->ClearModified();
    UpdateButtons();
    ConfirmForm(0, kCmdOk);
}
