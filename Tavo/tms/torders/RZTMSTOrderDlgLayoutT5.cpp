// Layout t5 of the T-order form, for container orders: base data with the warehouse-in number,
// the two parties, the container in place of goods lines, six fee fields a row and a remark row
// with the salesman.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "Tavo/tms/torders/TOrderLayout.h"

using namespace torder_form;

namespace
{

// The writer's next field goes at (x, y).
void MoveT5Writer(CFormWriter& form, int y, int x)
{
    form.y = y;
    form.x = x;
}

} // namespace

CControlItem* CRZTMSTOrderDlg::BuildLayoutT5()
{
    TOrderLayout layout;
    layout.width = FormWidth();
    m_designRect = CRect(0, 0, layout.width, FormHeight());
    const int margin = m_sideMargin;
    constexpr int top = 30;
    const int captionWidth = FitLabelWidth(80);
    layout.grid = {.left = margin,
                   .top = top + kRowHeight,
                   .captionWidth = captionWidth,
                   .valueWidth = (layout.width - 2 * margin) / 4 - captionWidth,
                   .rowHeight = kRowHeight};
    // Six fee fields a row from 10 px.
    const int feeCaption = captionWidth - 10;
    layout.fees = {.left = 10,
                   .captionWidth = feeCaption,
                   .valueWidth = (layout.width - 20) / 6 - feeCaption,
                   .rowHeight = kRowHeight};
    CControlItem* root = MakeRoot();
    CFormWriter form(*this, *root);
    form.record = &m_record;
    const FormGrid& grid = layout.grid;
    const int valueWidth = grid.valueWidth;
    // The stations narrow by a third of a caption each.
    const int narrowing = captionWidth / 3;

    // 基础信息, its first fields on the title's row.
    form.y = grid.RowTop(0);
    form.Title("base_info_title", "基础信息", margin, layout.width - margin);
    form.x = margin + 80;
    if (CControlItem* origin =
            form.Place("origin_station", "combo", captionWidth - narrowing, valueWidth - narrowing)) {
        form.Apply(origin, kTransparent | kUnderlined | kRed);
        origin->fmt |= kFmtColumnList;
        origin->default_value = "origin_address|dest_address";
        origin->table_descr_item_name = "origin_address";
        form.AddList(form.Append(origin));
    }
    if (CControlItem* dest =
            form.Place("dest_station", "combo", captionWidth - narrowing, valueWidth - narrowing)) {
        form.Apply(dest, kRed | kUnderlined);
        dest->table_descr_item_name = "name";
        (void)form.Append(dest);
    }
    form.Field("order_time", "date", captionWidth, valueWidth, kTransparent | kFromRecord);
    form.Field("order_number", "edit", captionWidth, valueWidth - 20, kValueRight | kTransparent);
    MoveT5Writer(form, grid.RowTop(1), margin);
    form.Field("customer_name", "combo", captionWidth, valueWidth,
               kRequired | kTransparent | kFromRecord | kUnderlined | kList);
    form.Field("customer_number", "edit", captionWidth, valueWidth, kTransparent | kUnderlined);
    form.Field("in_number", "edit", captionWidth, valueWidth, kTransparent | kUnderlined);
    MoveT5Writer(form, grid.RowTop(2), margin);
    form.Field("pickup_date", "date", captionWidth, valueWidth, kTransparent | kUnderlined);
    form.Field("service_date", "date", captionWidth, valueWidth, kTransparent | kUnderlined);

    AddT5ContactsAndContainer(form, layout);
    AddT5FeesAndRemarks(form, layout);
    root->value_rc.bottom = FormHeight();
    return root;
}

void CRZTMSTOrderDlg::AddT5ContactsAndContainer(CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& grid = layout.grid;
    const int margin = grid.left;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    // 联系信息, then the container where other layouts have their goods.
    form.y = grid.RowTop(3);
    form.Title("contact_info_title", "联系信息", margin, layout.width - margin);
    AddContactBlock(form, captionWidth, grid.rowHeight, true);
    form.y = grid.RowTop(8);
    form.height = grid.rowHeight;
    form.Title("cargo_info_title", "货柜信息", margin, layout.width - margin);
    MoveT5Writer(form, grid.RowTop(9), margin);
    form.Field("container_no", "edit", captionWidth, valueWidth, kUnderlined | kList);
    if (CControlItem* box = form.Field("box_type", "combo", captionWidth, valueWidth, kUnderlined | kRed)) {
        for (const char* type : {"20GP", "40GP", "20HC", "40HC", "20HQ", "40HQ"})
            (void)box->AddItem(type, type, nullptr, nullptr, nullptr, 0);
    }
    form.Field("seal_no", "edit", captionWidth, valueWidth, kUnderlined);
    form.Field("package_name", "combo", captionWidth, valueWidth, kUnderlined);
}

void CRZTMSTOrderDlg::AddT5FeesAndRemarks(CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& grid = layout.grid;
    const FormGrid& fees = layout.fees;
    const int margin = grid.left;
    // 费用信息, one empty row below the container.
    form.y = grid.RowTop(11);
    form.x = margin;
    form.Title("fee_info_title", "费用信息", margin, layout.width - margin);
    m_sideMargin = fees.left;
    const auto fee = [&](const char* name, const char* kind, unsigned words) {
        return form.Field(name, kind, fees.captionWidth, fees.valueWidth, words | kUnderlined);
    };
    MoveT5Writer(form, grid.RowTop(12), fees.left);
    fee("rate_id", "combo", kPickOnly | kList);
    if (CControlItem* currency = fee("currency", "combo", kPickOnly)) {
        const CString last = GetConfigValue("currency");
        currency->default_value = last.IsEmpty() ? CString("CNY") : last;
    }
    fee("price_type", "combo", kPickOnly);
    fee("price", "edit", 0);
    fee("freight", "edit", 0);
    MoveT5Writer(form, grid.RowTop(13), fees.left);
    for (const char* name :
         {"pickup_fee", "delivery_fee", "unloading_fee", "packing_fee", "warehouse_in_fee", "advanced_fee"})
        fee(name, "edit", 0);
    MoveT5Writer(form, grid.RowTop(14), fees.left);
    if (CControlItem* total = fee("total_fee", "edit", kReadOnly))
        FillFeeContainer(total);
    fee("tax_rate", "combo", kPickOnly);
    fee("tax_amount", "edit", 0);
    fee("damaged_fee", "edit", 0);

    // 备注信息.
    form.y = grid.RowTop(15);
    form.Title("remark_info_title", "备注信息", fees.left, layout.width - fees.left);
    MoveT5Writer(form, grid.RowTop(16), fees.left);
    form.Field("remark", "edit", fees.captionWidth, fees.ValueWidth(2), kRemarkStyle);
    form.Field("salesman", "combo", fees.captionWidth, fees.valueWidth, kUnderlined);
}
