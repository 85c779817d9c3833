/*
 * Builds the form of one waybill expense from constant row tables, sends the queries that fill it,
 * and guards its saving. m_editNew picks the blocks in BuildForm and the queries in OnInitDialog,
 * so both must see the same value: a new expense queries its waybill into kWaybillBlock, a stored
 * one its own record into kExpenseTable. The hidden shipping_order_id ties an expense to its
 * waybill. OnInitDialog writes it for a new expense, and SaveForm reads it back from the block
 * before the base class may save.
 */
#include "Tavo/tms/waybills/RZTMSShippingOrderExpenseDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <string_view>

namespace
{

constexpr int kWaybillExpenseMargin = 10;
constexpr int kExpenseFieldHeight = 35;

// Two cells a row, one row a field's height below the other; a row ends early at a null name.
constexpr int kSummaryTop = 10;
constexpr FormField kWaybillSummaryRows[][2] = {
    {{.name = "number"}, {.name = "consignor_name"}},
    {{.name = "origin_station"}, {.name = "dest_station"}},
    {{.name = "goods_name"}, {.name = "package_name"}},
};
// Three to a row with a fixed 60 px caption, so they have a loop of their own; its bound of 3 must
// follow this array.
constexpr const char* kWaybillMeasureFields[] = {"piece", "weight", "volume"};

// Clears the summary, whose rows start at 10, 45 and 80 and whose measures run from 115 to 150.
// The four expense rows start at 167, 202, 237 and 272, and remark follows at 307. These tops are
// fixed numbers: another summary row moves 115, 167 and 307, another expense row moves 307.
constexpr int kWaybillExpenseTop = 167;
constexpr FormField kWaybillExpenseRows[][2] = {
    {{.name = "op_date", .kind = "date"}, {.name = "supplier", .kind = "combo"}},
    {{.name = "fee_name", .kind = "combo"}, {.name = "fee_value"}},
    {{.name = "settlement_type", .kind = "combo"}, {.name = "tax_rate", .kind = "combo"}},
    {{.name = "invoice_type", .kind = "combo"}, {.name = nullptr}},
};

// The dialog gets the block before its fields, which callers add through the returned pointer. The
// name also becomes the table name, and the queries and item look-ups below address the block by
// it.
CControlItem* MakeExpenseBlock(CMyDialog& dialog, const char* name)
{
    auto* block = new CControlItem;
    block->name = name;
    block->table_name = name;
    block->type = "table";
    block->db_type = "table";
    block->namealign = kAlignCenter;
    block->valuealign = kAlignCenter;
    dialog.AddItem(block);
    (void)block->AddItem("id", "", "", "id", "id", 0);
    return block;
}

} // namespace

CRZTMSShippingOrderExpenseDlg::CRZTMSShippingOrderExpenseDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单其他费用信息";
    m_tableName = kExpenseTable;
    TakeRecordPaths(*this, {.query = "/api/querySOrderExpense",
                            .insert = "/api/insertSOrderExpense",
                            .update = "/api/updateSOrderExpense"});
    m_buttonMargin[3] = 50;
}

void CRZTMSShippingOrderExpenseDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 600);
    const int cw = FitLabelWidth(80);
    // With the fallback width of 600 and a caption of 80, w2 is 556 / 2 - 80 = 198 and w3 is 556 /
    // 3 - 60 = 125. The second column then runs from 302 to 580 and the third measure from 404 to
    // 589.
    const int w2 = (width - 44) / 2 - cw;
    const int w3 = (width - 44) / 3 - 60;
    const bool fresh = m_editNew != 0;
    const UITableDef* waybillLayout = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    const UITableDef* expenseLayout = theTableContainer.FindUITable("ui_table_shipping_order_expense");

    // A new expense keeps the waybill's summary apart, so that only the expense is posted.
    CControlItem* summary = MakeExpenseBlock(*this, fresh ? kWaybillBlock : kExpenseTable);
    // Gives null when the block refuses the field; the item is then still ours and is deleted
    // here, so callers test the result before touching it.
    const auto place = [&](CControlItem* block, const UITableDef* layout, const char* name, const char* kind,
                           int x, int y, int captionWidth, int valueWidth) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, kind, x, y, captionWidth, valueWidth, kExpenseFieldHeight, true);
        if (!block->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    for (int row = 0; row < static_cast<int>(std::size(kWaybillSummaryRows)); ++row) {
        for (int column = 0; column < 2; ++column) {
            const FormField& field = kWaybillSummaryRows[row][column];
            const int x = kWaybillExpenseMargin + column * (cw + w2 + 14);
            const int y = kSummaryTop + row * kExpenseFieldHeight;
            if (CControlItem* item = place(summary, waybillLayout, field.name, field.kind, x, y, cw, w2))
                item->fmt |= kFmtReadOnly;
        }
    }
    for (int n = 0; n < 3; ++n) {
        const int x = kWaybillExpenseMargin + n * (60 + w3 + 12);
        if (CControlItem* item =
                place(summary, waybillLayout, kWaybillMeasureFields[n], "edit", x, 115, 60, w3))
            item->fmt |= kFmtReadOnly;
    }
    StyleFormItems(summary);

    // For a stored expense this is the same pointer as summary, so the fields of both tables share
    // one block and their names must differ.
    CControlItem* expense = fresh ? MakeExpenseBlock(*this, kExpenseTable) : summary;
    (void)expense->AddItem("shipping_order_id", "", "", "id", "id", 0);
    (void)expense->AddItem("department_id", "", DialogEnvironment().GetCurrentDepartmentId().str().c_str(),
                           "id", "id", 0);
    for (int row = 0; row < static_cast<int>(std::size(kWaybillExpenseRows)); ++row) {
        for (int column = 0; column < 2; ++column) {
            // The null test has to come before the string_view below, which may not be built from
            // a null pointer. The invoice_type row ends this way and leaves its right half empty.
            const FormField& field = kWaybillExpenseRows[row][column];
            if (field.name == nullptr)
                break;
            const int x = kWaybillExpenseMargin + column * (cw + w2 + 14);
            const int y = kWaybillExpenseTop + row * kExpenseFieldHeight;
            CControlItem* item = place(expense, expenseLayout, field.name, field.kind, x, y, cw, w2);
            // string_view compares the characters, where == on two char pointers would compare
            // addresses.
            if (item != nullptr && std::string_view(field.name) == "op_date") {
                item->value = GetTodayString().c_str();
                item->default_value = item->value;
            }
        }
    }
    (void)place(expense, expenseLayout, "remark", "edit", kWaybillExpenseMargin, 307, cw, cw + 2 * w2);
    StyleFormItems(expense);
    AddSaveExitButtons(true);
}

// BuildForm comes first, so the base class starts with all items in place; values and queries
// follow because they address the blocks by name.
BOOL CRZTMSShippingOrderExpenseDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    if (m_editNew) {
        const CString waybill = m_record.GetValue("shipping_order_id");
        // Without a usable waybill id no summary is queried and the hidden field stays empty,
        // which SaveForm then refuses.
        if (IsPositiveIntString(waybill.str())) {
            SetItemValue(kExpenseTable, "shipping_order_id", waybill);
            CAPPParamItem params;
            params.AddChild("id", waybill.str());
            params.AddChild("department_id", department.str());
            (void)SendQuery("/api/queryRZSOrder", kWaybillBlock, &params, 0, 1, kFlagQuiet);
        }
        QuerySuppliers("supplier");
    } else if (const CString id = m_record.GetValue("id"); IsPositiveIntString(id.str())) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("department_id", department.str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kExpenseTable, &params, 0, 1, kFlagQuiet);
    }
    QueryFeeTypes("fee_name");
    UpdateCaption();
    return TRUE;
}

// Checks the form's hidden field rather than m_record, so a stored expense can be saved once a
// reply has filled that field. On refusal the base class is not called and the entries stay as
// they are.
void CRZTMSShippingOrderExpenseDlg::SaveForm(int code, int id)
{
    if (!IsPositiveIntString(GetItemValue(kExpenseTable, "shipping_order_id").str())) {
        ShowWarning(kExpenseWithoutWaybillMessage);
        return;
    }
    CRZBaseDlg::SaveForm(code, id);
}
