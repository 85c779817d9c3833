// The sorting order's header form: the title, five columns of fields defined by the sorting UI
// table, the place of the grid sheet, the receivable-fee block of the company's sorting fee items
// and the button row.

#include "Tavo/wms/sorting/RZWMSSortingDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/orders/WmsFormRows.h"
#include "src/ParamItem.h"

#include <string>
#include <vector>

namespace
{

constexpr InField kSortingRow1[] = {{"contract_number", "edit", 0, 32}, {"note_number", "edit", 0, 32}};
constexpr InField kSortingRow2[] = {{"making_time", "date"},
                                    {"op_time", "edit", kReadOnly},
                                    {"warehouse_name", "edit", kReadOnly, 32}};
constexpr InField kSortingRow3[] = {{"customer_name", "edit", kReadOnly, 64, kNoColour, false, 2},
                                    {"customer_code", "edit", kReadOnly, 16},
                                    {"remark", "edit", 0, 128, kNoColour, false, 2}};

bool SortingFeeFieldDefined(const UITableDef* uiTable, const std::string& name)
{
    return uiTable && uiTable->FindColumn(name.c_str());
}

// The fields of one fee item in the order they show: counts, rates, then the fee itself.
std::vector<std::string> SortingFeeItemFields(const CAPPParamItem& feeItem)
{
    const std::string fee = feeItem.GetChildValue("fee_name");
    const std::string suffix = "_fee";
    if (fee.size() <= suffix.size() || fee.compare(fee.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {fee};
    const std::string stem = fee.substr(0, fee.size() - suffix.size());
    const bool quantity = feeItem.GetChildValue("has_quantity") == "1";
    const bool price = feeItem.GetChildValue("has_price") == "1";
    std::vector<std::string> fields;
    if (quantity) {
        fields.push_back(stem + "_count");
        fields.push_back("w_" + stem);
    }
    if (price) {
        fields.push_back(stem + "_rate");
        fields.push_back("w_" + stem + "_rate");
    }
    if (quantity)
        fields.push_back("v_" + stem);
    if (price)
        fields.push_back("v_" + stem + "_rate");
    fields.push_back(fee);
    return fields;
}

} // namespace

CControlItem* CRZWMSSortingDlg::BuildForm()
{
    const CDialogEnvironment& session = DialogEnvironment();
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_wms_sorting");
    const int W = m_requestedWidth;
    const int H = m_requestedHeight;
    const int m = margin;
    const int h = rowHeight;
    const int cw = (W - 2 * m - 8) / 5;

    CControlItem* form = FindItem(m_tableName);
    if (!form) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = "WMS_ORDER";
        form->db_type = "table";
        form->type = "table";
        form->alias = "o";
        form->name_font_name = "微软雅黑";
        form->name_font_size = 9;
        form->name_font_weight = 400;
        form->value_font_name = "微软雅黑";
        form->value_font_size = 11;
        form->value_font_weight = 800;
        form->namealign = 0x40000000;
        form->valuealign = 0x40000000;
        form->name_rc = CRect(0, formTop, W, 0);
        form->value_rc = CRect(0, formTop, W, H);
        for (const char* name : {"warehouse_id", "id", "customer_id", "department_id"})
            (void)form->AddItem(name, "", "", "id", "", 0);
        form->FindItemSz("warehouse_id")->value = m_record.GetValue("warehouse_id");
        form->FindItemSz("department_id")->value = m_record.GetValue("department_id");
        AddItem(form);
    }

    const int y0 = formTop;
    // The title is shown, never saved: it stands beside the form, not in it.
    CControlItem* title = FindItem("wms_out_order_title");
    if (!title) {
        title = new CControlItem;
        title->name = "wms_out_order_title";
        title->type = "title";
        title->displayname = session.GetWmsEditorOptions().formTitle + "【分拣单】";
        title->namealign = 0x44000000;
        title->name_font_size = 14;
        title->name_font_weight = 800;
        AddItem(title);
    }
    title->name_rc = CRect(m, y0, W - m, y0 + h);

    const int y1 = y0 + h;
    AddFormTitleBar(*form, "base_info_title", "基本信息", CRect(m, y1, W - m, y1 + h));
    (void)PlaceFormRow(*this, *form, uiTable, kSortingRow1, m + 3 * cw, y1, h, cw, false);
    const int y2 = y1 + h;
    (void)PlaceFormRow(*this, *form, uiTable, kSortingRow2, m, y2, h, cw, false);
    const int y3 = y2 + h;
    (void)PlaceFormRow(*this, *form, uiTable, kSortingRow3, m, y3, h, cw, false);

    sheetX = m;
    sheetY = y3 + h + 4;
    sheetHeight = H - 3 * h - buttonRowHeight - captionBand - sheetY - 40;
    const int barY = sheetY + sheetHeight + 4;
    AddFormTitleBar(*form, "recv_fee_title", "应收费用", CRect(m, barY, W - m, barY + h));
    BuildFeeFields(*form, barY + h);
    StyleFormItems(form);
    BuildButtonRow();
    return form;
}

void CRZWMSSortingDlg::BuildFeeFields(CControlItem& form, int y)
{
    const CAPPParamItem* feeItems = DialogEnvironment().GetOrderFeeItems("WMS_SORTING");
    if (!feeItems || feeItems->children.empty())
        return;
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_wms_sorting");
    std::vector<std::string> names;
    for (const auto& feeItem : feeItems->children) {
        const std::string fee = feeItem->GetChildValue("fee_name");
        if (fee.empty() || fee == "total_fee" || fee == "settlement_type")
            continue;
        for (const std::string& name : SortingFeeItemFields(*feeItem)) {
            if (SortingFeeFieldDefined(uiTable, name))
                names.push_back(name);
        }
    }
    names.push_back("total_fee");
    names.push_back("settlement_type");
    const int h = rowHeight;
    const int valueWidth = (m_requestedWidth - 48) / 8 - 80;
    int x = margin;
    int inRow = 0;
    for (const std::string& name : names) {
        const bool total = name == "total_fee";
        const bool settlement = name == "settlement_type";
        const InField field{name.c_str(), settlement ? "combo" : "edit",
                            total || settlement ? kReadOnly | (settlement ? kCodeValue : 0u) : 0u};
        x = PlaceFormRow(*this, form, uiTable, std::span<const InField>(&field, 1), x, y, h, 80 + valueWidth, false);
        if (++inRow == 8) {
            inRow = 0;
            x = margin;
            y += h;
        }
    }
    if (CControlItem* settlement = form.FindItemSz("settlement_type"))
        AddSettlementOptions(*settlement);
    StyleInfoItems(&form);
}

void CRZWMSSortingDlg::BuildButtonRow()
{
    const int m = margin;
    const int y = m_requestedHeight - captionBand - buttonRowHeight + (buttonRowHeight - 30) / 2;
    int x = 28;
    if (HasPermission("wms_sorting_new") || HasPermission("wms_sorting_update")) {
        if (!FindItemById(1938))
            (void)AddButtonItem("alter_button", "修改", 1938, 28, y, 72, 30);
        if (!FindItemById(1901))
            (void)AddButtonItem("save_button", "保存", 1901, 109, y, 72, 30);
        x = 230;
    }
    const struct {
        int id;
        const char* caption;
    } prints[] = {{2001, "打印出库单"}, {1902, "打印分拣单"}, {2000, "打印入库单"}};
    for (const auto& print : prints) {
        if (!FindItemById(print.id))
            (void)AddButtonItem("print_button", print.caption, print.id, x, y, 108, 30);
        x += 116;
    }
    if (!FindItemById(1936))
        (void)AddButtonItem("exit_button", "退出", 1936, m_requestedWidth - m - 9 - 72, y, 72, 30);
}
