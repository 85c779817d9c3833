// Layout t6 of the T-order form and the default layout: a row of order fields without a title,
// the customer number and the container on the contact title's row, the goods grid with its two
// buttons; t6 ends with the order's amount and the remark, the default layout adds the stations
// and, unless fees are hidden, six fee fields a row.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/torders/TOrderFormParts.h"

using namespace torder_form;

namespace
{

constexpr int kT6Row = 31;

// The delivery, receipt and special-request fields that open the remark row.
void AddRemarkHead(CFormWriter& form, int w)
{
    // Delivered to the door unless the order says otherwise.
    if (CControlItem* delivery = form.Field("delivery_type", "combo", 80, w, kUnderlined)) {
        delivery->fmt |= kFmtCoded | kFmtReadOnly;
        delivery->value = "delivery";
    }
    form.Field("receipt_type", "combo", 80, w, kPickOnly | kUnderlined);
    form.Field("number_of_receipt", "edit", 80, w, kUnderlined);
    form.Field("spec_request", "edit", 80, w, kUnderlined);
}

} // namespace

CControlItem* CRZTMSTOrderDlg::BuildLayoutT6()
{
    const int width = FormWidth();
    m_designRect = CRect(0, 0, width, FormHeight());
    const int margin = m_sideMargin;
    const int v = (width - 2 * margin) / 4 - 80;
    CControlItem* root = MakeRoot(false);
    CFormWriter form(*this, *root);
    form.record = &m_record;
    (void)BuildOrderHead(form, false);
    const CControlItem* grid = BuildGoodsSection(form, root, FeesHidden() ? 341 : 186, true);
    const int yL = grid != nullptr ? grid->value_rc.bottom : form.y;

    form.y = yL;
    form.x = margin;
    form.height = kT6Row;
    form.Field("total_amount", "edit", 80, v, kReadOnly | kUnderlined);
    form.y = yL + 46;
    form.Title("remark_info_title", "备注信息", margin, width - margin);
    form.y = yL + 77;
    form.x = margin;
    AddRemarkHead(form, v);
    form.y = yL + 108;
    form.x = margin;
    form.Field("remark", "edit", 80, 2 * v + 80, kRemarkStyle);
    root->value_rc.bottom = FormHeight();
    return root;
}

CControlItem* CRZTMSTOrderDlg::BuildLayoutDefault()
{
    const int width = FormWidth();
    m_designRect = CRect(0, 0, width, FormHeight());
    const int margin = m_sideMargin;
    const int v = (width - 2 * margin) / 4 - 80;
    const int f = (width - 2 * margin - 8) / 6 - 80;
    // Asked once: it decides the grid's height, the fee section and the remark widths.
    const bool feesHidden = FeesHidden();
    CControlItem* root = MakeRoot(false);
    CFormWriter form(*this, *root);
    form.record = &m_record;
    (void)BuildOrderHead(form, true);
    const CControlItem* grid = BuildGoodsSection(form, root, feesHidden ? 341 : 186, false);
    const int yL = grid != nullptr ? grid->value_rc.bottom : form.y;

    form.height = kT6Row;
    int yR = yL;
    if (!feesHidden) {
        form.y = yL;
        form.Title("fee_info_title", "费用信息", margin, width - margin);
        form.y = yL - 2;
        form.x = margin + 100;
        form.Field("total_amount", "edit", 80, 120, kReadOnly | kUnderlined);
        form.y = yL + 46;
        form.x = margin;
        form.Field("price_type", "combo", 80, f, kTransparent | kFromRecord | kUnderlined);
        form.Field("price", "edit", 80, f, kTransparent | kFromRecord | kUnderlined);
        for (const char* name : {"freight", "delivery_fee", "advanced_fee", "other_fee"})
            form.Field(name, "edit", 80, f, kUnderlined);
        form.y = yL + 77;
        form.x = margin;
        // Shown in red, but the sum of the fees is never asked of the user.
        form.Field("total_fee", "edit", 80, f, kReadOnly | kUnderlined | kCaption250);
        form.Field("collect", "edit", 80, f, kUnderlined);
        form.Field("collection_fee", "edit", 80, f, kUnderlined);
        yR = yL + 108;
    }
    form.y = yR;
    form.Title("remark_info_title", "备注信息", margin, width - margin);
    const int w = feesHidden ? v : f;
    form.y = yR + kT6Row;
    form.x = margin;
    AddRemarkHead(form, w);
    if (feesHidden) {
        form.y = yR + 2 * kT6Row;
        form.x = margin;
    }
    form.Field("remark", "edit", 80, 2 * w + 80, kRemarkStyle);
    root->value_rc.bottom = FormHeight();
    return root;
}
