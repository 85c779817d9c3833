// The waybill detail page's items and places: the borrowed waybill form, the transport legs, the
// three receipt sections and the finance sections.

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/support/ShippingOrderMainInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/support/WaybillFeeSections.h"
#include "Tavo/tms/support/WaybillLegColumns.h"
#include "Tavo/tms/support/WaybillReceiptSections.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string>

namespace
{

constexpr const char* kDetailDroppedFields[] = {"accept_date_delta", "track_info",        "consignor_sign",
                                                "consignor_siger",   "consignee_sign",    "carrier_siger",
                                                "need_pickup",       "is_self_insurance", "urgent",
                                                "dispatch_limit",    "receipt_limit",     "payment_limit"};

CControlItem* AddDetailBar(CMyDialog& page, const char* caption, int left, int top, int right)
{
    CControlItem* bar = NewCaptionedItem("bar", caption, "bar", "");
    bar->name_rc.SetRect(left, top, right, top + 30);
    bar->bk_color = kPaletteBarBack;
    bar->namealign = kAlignLeft;
    page.AddItem(bar);
    return bar;
}

} // namespace

void CShippingOrderMainInfoSubDlg::BuildLayout()
{
    const auto [width, dialogHeight] = RequestedSizeOr(*this, 1016, 800);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    m_designRect = CRect(0, 0, width, dialogHeight);
    const int u = (width - 2 * left - 24) / 12;
    m_stampPositions[0] = width - 120;
    m_stampPositions[1] = top;

    // The waybill editor's own form, built without its windows.
    CControlItem* form = nullptr;
    {
        CRZTMSShippingOrderDlg editor(nullptr);
        editor.SetDialogSize(width - 10, dialogHeight);
        editor.m_buttonMargin[0] = 10;
        editor.m_buttonMargin[1] = top;
        editor.m_nextControlId = m_nextControlId;
        form = editor.BuildForm();
        m_nextControlId = std::max(m_nextControlId, editor.m_nextControlId);
    }
    if (form == nullptr)
        return;
    if (const CControlItem* track = form->FindItemSz("track_info"))
        form->value_rc.bottom = track->name_rc.top + 2;
    for (const char* unwanted : kDetailDroppedFields)
        form->RemoveChildrenByName(unwanted);
    // Its lists show no row numbers here.
    for (CControlItem* child : form->GetChildren())
        child->fmt &= ~kFmtDeleteMark;
    AddItem(form);
    form->displayname.Empty();
    CControlItem* title = form->FindItemSz("title");
    if (title == nullptr) {
        title = NewCaptionedItem("title", "", "text", "string");
        if (!form->AddChild(title)) {
            delete title;
            title = nullptr;
        }
    }
    if (title != nullptr) {
        CString text = WaybillSession().departmentTitle + "运输委托单";
        title->displayname = text;
        GbkToUtf8(text);
        title->value = text;
    }
    form->SetOwner(this);

    int y = form->value_rc.bottom + 40;
    const bool customer = IsCustomerAccount();
    if (!customer) {
        AddTransportSection(*form, u, y);
        y += 200;
    }
    AddReceiptSections(*form, u, y);
    int height = y + 381;
    if (!customer)
        height = AddWaybillFeeSections(*this, *form, width, left, y + 321, kPaletteDetailTopText);
    m_designRect.bottom = std::max<int>(m_designRect.bottom, height);
    m_initialWidth = width;
    m_initialHeight = height;
    for (CControlItem* item : GetItems()) {
        if (item->type == ControlKind::Button || item->type == ControlKind::SmallButton)
            continue;
        item->text_color = kPaletteDetailTopText;
        if (item->type == ControlKind::Bar)
            item->name_font = m_sectionFont;
    }
}

void CShippingOrderMainInfoSubDlg::AddTransportSection(CControlItem& form, int u, int y)
{
    const int dialogWidth = RequestedWidthOr(*this, 1016);
    const int left = m_buttonMargin[0];
    AddDetailBar(*this, "运输信息", left, y, dialogWidth - 24 - left);
    CControlItem* legs = NewCaptionedItem(kTransportList, "", "list", "table");
    legs->table_name = "TRACK_TRANSPORT";
    legs->ui_table = "TRACK_TRANSPORT";
    legs->alias = "t";
    legs->name_rc.SetRect(left, y + 37, left + u, y + 37);
    legs->value_rc.SetRect(left, y + 37, left + 12 * u, y + 190);
    legs->line_color = kPaletteGrey210Line;
    legs->fmt |= kFmtListNoSorting;
    legs->text_color = kPaletteValueText;
    const int k = (12 * u - 10) / 16 - 1;
    const WaybillLegColumn columns[] = {{"number", "单号", k + 20, nullptr},
                                        {"dispatch_station_name", "发站", k, nullptr},
                                        {"dest_station_name", "到站", k, nullptr},
                                        {"transport_order_state", "状态", k - 8, "transport_order_state"},
                                        {"vehicle_number", "车牌号码", k + 20, nullptr},
                                        {"dispatch_time", "发车时间", 2 * k - 35, nullptr},
                                        {"transport_type", "类型", k - 8, "transport_type"},
                                        {"total_fee", "运费", 2 * k - 55, nullptr},
                                        {"v_total_fee", "已付", 2 * k - 55, nullptr},
                                        {"carrier_name", "承运商", 2 * k - 20, nullptr},
                                        {"carrier_number", "承运商单号", 2 * k - 20, nullptr},
                                        {"carrier_phone", "承运商电话", 2 * k - 20, nullptr},
                                        {"arrived_time", "到货时间", 2 * k - 35, nullptr}};
    AddWaybillLegColumns(*legs, columns, kPaletteValueText);
    if (!form.AddChild(legs)) {
        delete legs;
        return;
    }
    GetOrAddTableContainer(*legs);
}

void CShippingOrderMainInfoSubDlg::AddReceiptSections(CControlItem& form, int unit, int top)
{
    const int width = RequestedWidthOr(*this, 1016);
    const int left = m_buttonMargin[0];
    AddWaybillReceiptSections(*this, &form, unit, left, top, width - 24 - left,
                              {.signedHandler = true, .paletteTexts = false});
}
