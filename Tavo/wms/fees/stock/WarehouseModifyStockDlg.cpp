// The stock count form: two columns of the stock row and its counted values, new_stock from the
// counts, the buttons by what was typed, and the close after a good save.

#include "Tavo/wms/fees/stock/WarehouseModifyStockDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <span>
#include <string_view>

namespace
{

constexpr int kModifyRow = 32;
constexpr int kModifyMargin = 10;
constexpr int kModifyCaption = 80;

// The stock row's fields two a row, left and right (a span of 2 runs across both); shown only, but
// for the count's time and the new values on the right, which are typed.
constexpr FormField kModifyFields[] = {
    {.name = "warehouse_name", .fmt = kFmtReadOnly, .at = {0, 0}},
    {.name = "customer_name", .fmt = kFmtReadOnly, .at = {0, 1}},
    {.name = "number", .fmt = kFmtReadOnly, .at = {1, 0}},
    {.name = "warehouse_location_code", .fmt = kFmtReadOnly, .at = {1, 1}},
    {.name = "name", .span = 2, .fmt = kFmtReadOnly, .at = {2, 0}},
    {.name = "spec", .fmt = kFmtReadOnly, .at = {3, 0}},
    {.name = "model", .fmt = kFmtReadOnly, .at = {3, 1}},
    {.name = "factory", .fmt = kFmtReadOnly, .at = {4, 0}},
    {.name = "production_date", .fmt = kFmtReadOnly, .at = {4, 1}},
    {.name = "op_time", .kind = "datetime", .at = {5, 1}},
    {.name = "pallet_number", .fmt = kFmtReadOnly, .at = {6, 0}},
    {.name = "new_pallet_number", .at = {6, 1}},
    {.name = "batch", .fmt = kFmtReadOnly, .at = {7, 0}},
    {.name = "new_batch", .at = {7, 1}},
};
// The package and loose counts, where the warehouse counts stock so.
constexpr FormField kPackageBulkFields[] = {
    {.name = "package_stock", .fmt = kFmtReadOnly, .at = {8, 0}},
    {.name = "new_package_stock", .at = {8, 1}},
    {.name = "bulk_stock", .fmt = kFmtReadOnly, .at = {9, 0}},
    {.name = "new_bulk_stock", .at = {9, 1}},
};
// The stock and its count, and the remark, in the rows after the counts above them.
constexpr FormField kCountedFields[] = {
    {.name = "stock", .fmt = kFmtReadOnly, .at = {0, 0}},
    {.name = "new_stock", .at = {0, 1}},
    {.name = "m_remark", .at = {1, 1}},
};

// The purchase-sales-stock count's field in place of the warehouse's, where it has one.
const char* FieldNameOf(const char* name, bool pss)
{
    if (pss && std::string_view(name) == "customer_name")
        return "supplier_name";
    if (pss && std::string_view(name) == "warehouse_location_code")
        return "lc";
    return name;
}

// The fields from the grid's row firstRow, each found in the form or defined by the layout's
// column and then added; the count's time stands 2 px higher than its row.
void PlaceModifyFields(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields, int firstRow,
                       int valueWidth, bool pss)
{
    const UITableDef* layout = theTableContainer.FindUITable(CWarehouseModifyStockDlg::kLayout);
    for (const FormField& field : fields) {
        const bool datetime = std::string_view(field.kind) == "datetime";
        const int x = field.at.column == 1 ? kModifyMargin + kModifyCaption + valueWidth : kModifyMargin;
        const int y = kModifyMargin + kModifyRow * (firstRow + field.at.row) - (datetime ? 2 : 0);
        const int width = field.span == 2 ? 2 * valueWidth + kModifyCaption : valueWidth;
        FormField laid = field;
        laid.name = FieldNameOf(field.name, pss);
        CControlItem* item =
            PlaceFormField(dialog, form, layout, laid, {x, y, kModifyCaption, width, kModifyRow});
        if (item != nullptr && item->db_type.IsEmpty())
            item->db_type = "string";
    }
}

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
    const int dialogWidth = RequestedWidthOr(*this, 700);
    const int valueWidth = (dialogWidth - 20) / 2 - 90;
    const bool packageBulk = PackageBulk();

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

    PlaceModifyFields(*this, *form, kModifyFields, 0, valueWidth, m_pss);
    if (packageBulk)
        PlaceModifyFields(*this, *form, kPackageBulkFields, 0, valueWidth, m_pss);
    PlaceModifyFields(*this, *form, kCountedFields, packageBulk ? 10 : 8, valueWidth, m_pss);
    if (CControlItem* location = form->FindItemSz(FieldNameOf("warehouse_location_code", m_pss)))
        location->value_color = kPaletteMarkedCaption;
    // Only the counted values are typed; with package and loose counts the stock is worked out.
    if (CControlItem* counted = form->FindItemSz("new_stock")) {
        if (packageBulk)
            counted->fmt |= kFmtReadOnly;
        else
            counted->value_color = kPaletteRequiredCaption;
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
    if (!CalcMoveLineFees(&line, packages.IsEmpty() ? CString("0") : packages,
                          loose.IsEmpty() ? CString("0") : loose, stock)) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    // Another stock meter leaves the stock empty; the form shows numbers without trailing zeros.
    SetItemValue(m_tableName, "new_stock", stock);
}

void CWarehouseModifyStockDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && (item->name == "new_package_stock" || item->name == "new_bulk_stock") &&
        !m_changeLock)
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
