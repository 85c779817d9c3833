// Layout t5 of the T-order form, for container orders: base data with the warehouse-in number,
// the two parties, the container in place of goods lines, six fee fields a row and a remark row
// with the salesman.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"

using namespace torder_form;

CControlItem* CRZTMSTOrderDlg::BuildLayoutT5()
{
    const int width = FormWidth();
    m_designRect = CRect(0, 0, width, FormHeight());
    const int margin = m_sideMargin;
    constexpr int top = 30;
    constexpr int rowHeight = kRowHeight;
    const int left = FitLabelWidth(80);
    const int v = (width - 2 * margin) / 4 - left;
    const int s = left / 3;
    CControlItem* root = MakeRoot();
    CFormWriter form(*this, *root);
    form.record = &m_record;
    const auto row = [&form](int y, int x) {
        form.y = y;
        form.x = x;
    };

    // 基础信息, its first fields on the title's row.
    const int y0 = top + rowHeight;
    form.y = y0;
    form.Title("base_info_title", "基础信息", margin, width - margin);
    form.x = margin + 80;
    if (CControlItem* origin = form.Place("origin_station", "combo", left - s, v - s)) {
        form.Apply(origin, kTransparent | kUnderlined | kRed);
        origin->fmt |= kFmtColumnList;
        origin->default_value = "origin_address|dest_address";
        origin->table_descr_item_name = "origin_address";
        form.AddList(form.Append(origin));
    }
    if (CControlItem* dest = form.Place("dest_station", "combo", left - s, v - s)) {
        form.Apply(dest, kRed | kUnderlined);
        dest->table_descr_item_name = "name";
        (void)form.Append(dest);
    }
    form.Field("order_time", "date", left, v, kTransparent | kFromRecord);
    form.Field("order_number", "edit", left, v - 20, kValueRight | kTransparent);
    row(y0 + rowHeight, margin);
    form.Field("customer_name", "combo", left, v,
               kRequired | kTransparent | kFromRecord | kUnderlined | kList);
    form.Field("customer_number", "edit", left, v, kTransparent | kUnderlined);
    form.Field("in_number", "edit", left, v, kTransparent | kUnderlined);
    row(y0 + 2 * rowHeight, margin);
    form.Field("pickup_date", "date", left, v, kTransparent | kUnderlined);
    form.Field("service_date", "date", left, v, kTransparent | kUnderlined);

    // 联系信息, then the container where other layouts have their goods.
    form.y = y0 + 3 * rowHeight;
    form.Title("contact_info_title", "联系信息", margin, width - margin);
    AddContactBlock(form, left, rowHeight, true);
    form.y = y0 + 8 * rowHeight;
    form.height = rowHeight;
    form.Title("cargo_info_title", "货柜信息", margin, width - margin);
    row(y0 + 9 * rowHeight, margin);
    form.Field("container_no", "edit", left, v, kUnderlined | kList);
    if (CControlItem* box = form.Field("box_type", "combo", left, v, kUnderlined | kRed)) {
        for (const char* type : {"20GP", "40GP", "20HC", "40HC", "20HQ", "40HQ"})
            (void)box->AddItem(type, type, nullptr, nullptr, nullptr, 0);
    }
    form.Field("seal_no", "edit", left, v, kUnderlined);
    form.Field("package_name", "combo", left, v, kUnderlined);

    // 费用信息, one empty row below the container, six fields a row from 10 px.
    form.y = y0 + 11 * rowHeight;
    form.x = margin;
    form.Title("fee_info_title", "费用信息", margin, width - margin);
    m_sideMargin = 10;
    const int lw = left - 10;
    const int w6 = (width - 20) / 6 - lw;
    const auto fee = [&](const char* name, const char* kind, unsigned words) {
        return form.Field(name, kind, lw, w6, words | kUnderlined);
    };
    row(y0 + 12 * rowHeight, 10);
    fee("rate_id", "combo", kPickOnly | kList);
    if (CControlItem* currency = fee("currency", "combo", kPickOnly)) {
        const CString last = GetConfigValue("currency");
        currency->default_value = last.IsEmpty() ? CString("CNY") : last;
    }
    fee("price_type", "combo", kPickOnly);
    fee("price", "edit", 0);
    fee("freight", "edit", 0);
    row(y0 + 13 * rowHeight, 10);
    for (const char* name :
         {"pickup_fee", "delivery_fee", "unloading_fee", "packing_fee", "warehouse_in_fee", "advanced_fee"})
        fee(name, "edit", 0);
    row(y0 + 14 * rowHeight, 10);
    if (CControlItem* total = fee("total_fee", "edit", kReadOnly))
        FillFeeContainer(total);
    fee("tax_rate", "combo", kPickOnly);
    fee("tax_amount", "edit", 0);
    fee("damaged_fee", "edit", 0);

    // 备注信息.
    form.y = y0 + 15 * rowHeight;
    form.Title("remark_info_title", "备注信息", 10, width - 10);
    row(y0 + 16 * rowHeight, 10);
    form.Field("remark", "edit", lw, 2 * w6 + lw, kRemarkStyle);
    form.Field("salesman", "combo", lw, w6, kUnderlined);
    root->value_rc.bottom = FormHeight();
    return root;
}
