// The cargo tracking page's items and geometry: the two-row query bar, the waybill and tracking
// lists, the borrowed waybill form, the transport legs and the three receipt sections.

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/services/RZTMSCargoTrackingInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/support/WaybillLegColumns.h"
#include "Tavo/tms/support/WaybillReceiptSections.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"

#include <algorithm>
#include <string>

namespace
{

// The order here is the order in which BuildListColumns adds the columns; each name is looked up
// in the list's layout definition.
constexpr const char* kCargoCheckColumns[] = {"accept_date",
                                              "number",
                                              "dest_station",
                                              "goods_name",
                                              "package_name",
                                              "piece",
                                              "consignor_name",
                                              "consignee_name",
                                              "consignee_contact",
                                              "consignee_phone",
                                              "consignee_address",
                                              "consignor_contact",
                                              "consignor_phone",
                                              "weight",
                                              "volume",
                                              "receipt_require",
                                              "remark",
                                              "settlement_type"};

// The returned list belongs to nobody yet: the caller has to pass it to AddItem or AddChild, and
// delete it if AddChild refuses it.
CControlItem* MakeCargoList(const char* name, const char* table, const char* uiTable, const char* caption)
{
    CControlItem* list = NewCaptionedItem(name, caption, "list", "table");
    list->table_name = table;
    list->ui_table = uiTable;
    list->line_color = kPaletteGridLine;
    return list;
}

} // namespace

// Works down the page, placing blocks from the edges of those above. AddWaybillForm has to run
// before the transport and receipt sections, because it sets the m_formBottom they are measured
// from.
void CRZTMSCargoTrackingInfoSubDlg::BuildLayout()
{
    // The fallback 1016 is the page width in the tracking window at its default size: 1024 less a
    // margin of 4 on either side.
    const int dialogWidth = RequestedWidthOr(*this, 1016);
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    // With width 1016 and margin 10, 972 remain: u is 81 and v is 40, the half lost to integer
    // division. Lists are 12 * u wide and so end at x = 982.
    const int u = (dialogWidth - 2 * margin - 24) / 12;
    const int v = (dialogWidth - 2 * margin - 24) / 24;
    const int h = std::max(m_minHeightLarge, FitTextHeight(0));
    // With h at 30 and top at 10, y0 is 78, which leaves 8 below the query bar, whose second row
    // ends at 70; y1 is then 336.
    const int y0 = top + h + 38;
    const int y1 = y0 + 258;

    AddQueryBar(u, v);

    CControlItem* check = MakeCargoList(kCheckList, kForm, "ui_table_rz_shipping_order", "");
    // No caption, so the name rectangle has no height and the list starts right at y0.
    check->name_rc.SetRect(margin, y0, margin + u, y0);
    check->value_rc.SetRect(margin, y0, margin + 12 * u, y0 + 228);
    check->fmt |= kFmtOwnColumns | kFmtFramed | kFmtListNoSorting;
    check->text_color = kPaletteCargoListText;
    AddItem(check);
    CreateItem(check);
    GetOrAddTableContainer(*check);
    AddLayoutButtons(check, true);

    // Its own three columns, which the layout's definition must not extend.
    CControlItem* tracks =
        MakeCargoList(kTrackingList, "RZ_TRACKING_LIST", "ui_table_rz_tracking_list", "跟踪信息");
    // The caption takes the 22 above the list, starting 8 below the waybill list's bottom at y0 +
    // 228.
    tracks->name_rc.SetRect(margin, y1 - 22, margin + u, y1);
    tracks->value_rc.SetRect(margin, y1, margin + 12 * u, y1 + 228);
    tracks->fmt |= kFmtOwnColumns | kFmtFramed | kFmtListNoSorting | kFmtNoSequence;
    tracks->text_color = kPaletteCargoListText;
    // The description takes what the fixed columns leave: with u at 81 it is 624 wide, and the
    // three make 944 of the list's 972, leaving 28 over.
    const struct {
        const char* name;
        const char* caption;
        int width;
        UINT align;
    } columns[] = {{"op_time", "操作时间", 200, 0x20000000},
                   {"site_name", "城市", 120, 0x40000000},
                   {"descr", "描述", 12 * u - 348, 0x10000000}};
    for (const auto& column : columns) {
        CControlItem* item = NewCaptionedItem(column.name, column.caption, "edit", "string");
        item->name_rc.SetRect(0, 0, column.width, 0);
        item->valuealign = column.align;
        // A refused child stays with this function, so it is deleted here.
        if (!tracks->AddChild(item))
            delete item;
    }
    AddItem(tracks);
    GetOrAddTableContainer(*tracks);
    // Near the right edge, x = 896 at width 1016, and 30 below the bottom of the tracking list.
    m_stampPositions[0] = dialogWidth - 120;
    m_stampPositions[1] = y1 + 258;

    AddWaybillForm(y1);
    const bool customer = WaybillSession().accountType == "custom";
    // Customer accounts see no transport legs, so their receipts move up to where the transport
    // bar would stand. With the form ending at 900, receipts start at 940 for them and at 1133 for
    // others, 10 below the legs list.
    m_receiptTop = customer ? m_formBottom + 40 : m_formBottom + 233;
    if (!customer) {
        // The unit of the leg columns: (972 - 10) / 16 - 1 = 59 when u is 81.
        const int k = (12 * u - 10) / 16 - 1;
        AddTransportSection(u, k);
    }
    AddReceiptSections(u);

    const int height = m_receiptTop + 311;
    // The legs list is a child of the form, placed below the form's original bottom, so the form
    // is stretched to the end of the page. m_formBottom keeps the original value.
    if (CControlItem* form = FindItem(kForm))
        form->value_rc.bottom = height;
    m_initialWidth = dialogWidth;
    m_initialHeight = height;
}

void CRZTMSCargoTrackingInfoSubDlg::AddQueryBar(int u, int v)
{
    const int margin = m_buttonMargin[0];
    const int formTop = m_buttonMargin[1];
    // At u = 81 and v = 40, a is 150 and b is 361: three columns start at 10, 150 and 361 and the
    // last ends at 542. The query buttons follow at 550, level with the second row.
    const int a = margin + v + 100;
    const int b = a + u + 130;
    // OnInitDialog looks for the number field under this same container name when it sets the
    // focus.
    auto* bar = NewCaptionedItem(m_queryContainerName.GetString(), "", "container", "table");
    AddItem(bar);
    const auto place = [](CControlItem* item, int nameLeft, int nameRight, int valueRight, int top) {
        item->name_rc.SetRect(nameLeft, top, nameRight, top + 30);
        item->value_rc.SetRect(nameRight, top, valueRight, top + 30);
    };
    const auto edit = [&](const char* name, const char* caption, int length) {
        CControlItem* item = NewCaptionedItem(name, caption, "edit", "string");
        item->length = length;
        item->fmt |= kFmtFramed;
        item->namealign = kAlignRight;
        item->bk_color = kPaletteWhiteBack;
        return item;
    };
    // A party combo has the id as its code and shows the name. Unlike the station combo it is
    // given no table name, only the lookup flag.
    const auto party = [&](const char* name, const char* caption, const char* display) {
        CControlItem* item = NewCaptionedItem(name, caption, "combo", "string");
        item->table_code_item_name = "id";
        item->table_descr_item_name = display;
        item->fmt |= kFmtComboEmptyEntry | kFmtFramed;
        item->fmt2 |= kFmt2LookupCombo;
        item->namealign = kAlignRight;
        item->length = 32;
        return item;
    };
    CControlItem* number = edit("number", "单号:", 16);
    place(number, margin, margin + v, margin + v + 100, formTop);
    CControlItem* consignor = party("consignor_all", "发货人:", "consignor_name");
    place(consignor, a, a + u - 20, a + u + 130, formTop);
    CControlItem* consignorPhone = edit("consignor_phone", "发货电话:", 32);
    place(consignorPhone, b, b + u, b + u + 100, formTop);
    CControlItem* station = NewCaptionedItem("dest_station", "到站:", "combo", "string");
    station->table_name = "RZ_DEST_STATION";
    station->table_code_item_name = "id";
    station->table_descr_item_name = "name";
    station->fmt |= kFmtComboEmptyEntry | kFmtFramed;
    place(station, margin, margin + v, margin + v + 100, formTop + 30);
    for (CControlItem* item : {number, consignor, consignorPhone, station})
        if (!bar->AddChild(item))
            delete item;
    // Runs while the bar holds just the first four fields; the two consignee fields are added
    // afterwards and are not part of this pass.
    StyleFormItems(bar);
    CControlItem* consignee = party("consignee_all", "收货人", "consignee_name");
    place(consignee, a, a + u - 20, a + u + 130, formTop + 30);
    CControlItem* consigneePhone = edit("consignee_phone", "收货电话:", 32);
    place(consigneePhone, b, b + u, b + u + 100, formTop + 30);
    for (CControlItem* item : {consignee, consigneePhone})
        if (!bar->AddChild(item))
            delete item;
    AddQueryButtons(b + u + 108, formTop + 30, 30);
}

void CRZTMSCargoTrackingInfoSubDlg::BuildListColumns(CControlItem* list)
{
    // Only the waybill list gets columns here. The tracking and leg lists receive theirs as they
    // are built.
    if (list == nullptr || list->name != kCheckList)
        return;
    // Without the layout's definition the list keeps no columns rather than guessing them.
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (table == nullptr)
        return;
    // The result is not looked at, so a name that cannot be added does not stop those after it.
    for (const char* name : kCargoCheckColumns)
        (void)AddTableItem(list, table, name);
}

// A temporary waybill editor lays out its form, and the page takes that form over. If no form
// comes back, m_formBottom keeps its earlier value, 0 at first.
void CRZTMSCargoTrackingInfoSubDlg::AddWaybillForm(int y1)
{
    const int width = RequestedWidthOr(*this, 1016);
    CRZTMSShippingOrderDlg editor(nullptr);
    // The editor goes on from the page's control ids, and the page then continues after the
    // editor's last one. Otherwise form fields and page items could share an id, and FindItemById
    // would not tell them apart.
    editor.m_nextControlId = m_nextControlId;
    editor.m_buttonMargin[0] = 10;
    editor.m_buttonMargin[1] = y1 + 208;
    editor.SetDialogSize(width - 20, y1 + 1006);
    CControlItem* form = editor.BuildLayout(TRUE, FALSE);
    m_nextControlId = std::max(m_nextControlId, editor.m_nextControlId);
    if (form == nullptr)
        return;
    for (const char* unwanted : {"accept_date_delta", "title", "weixin_qr_code"})
        form->RemoveChildrenByName(unwanted);
    AddItem(form);
    // The editor is a local object and is gone when this function returns, so the form is given
    // the page as its owner.
    form->SetOwner(this);
    // Taken before BuildLayout stretches the form, as the sections below are placed from the
    // original bottom.
    m_formBottom = form->value_rc.bottom;
}

void CRZTMSCargoTrackingInfoSubDlg::AddTransportSection(int u, int k)
{
    const int dialogWidth = RequestedWidthOr(*this, 1016);
    const int margin = m_buttonMargin[0];
    const int formBottom = m_formBottom;
    CControlItem* bar = NewCaptionedItem("bar", "运输信息", "bar", "");
    // The bar is an item of the page itself, while the legs list below becomes a child of the
    // form.
    bar->name_rc.SetRect(margin, formBottom + 40, dialogWidth - 24 - margin, formBottom + 70);
    bar->bk_color = kPaletteBarBack;
    bar->text_color = kPaletteBarText;
    bar->namealign = kAlignLeft;
    AddItem(bar);

    CControlItem* form = FindItem(kForm);
    if (form == nullptr)
        return;
    CControlItem* legs = MakeCargoList(kTransportList, "TRACK_TRANSPORT", "TRACK_TRANSPORT", "");
    legs->alias = "t";
    legs->name_rc.SetRect(margin, formBottom + 77, margin + u, formBottom + 77);
    legs->value_rc.SetRect(margin, formBottom + 77, margin + 12 * u, formBottom + 223);
    legs->text_color = m_textColor;
    // Widths are multiples of k with fixed corrections, 18 * k - 145 in all: at k = 59 that is
    // 917, within the list's 972.
    const WaybillLegColumn columns[] = {{"number", "单号", k + 20, nullptr, 26},
                                        {"dispatch_station_name", "发站", k, nullptr, 26},
                                        {"dest_station_name", "到站", k, nullptr},
                                        {"transport_order_state", "状态", k, "transport_order_state"},
                                        {"vehicle_number", "车牌号码", k + 20, nullptr},
                                        {"dispatch_time", "发车时间", 2 * k - 35, nullptr},
                                        {"arrived_time", "到货时间", 2 * k - 35, nullptr},
                                        {"transport_type", "类型", k, "transport_type"},
                                        {"total_fee", "运费", 2 * k - 55, nullptr},
                                        {"carrier_name", "供应商", 2 * k - 20, nullptr},
                                        {"carrier_phone", "供应商电话", 2 * k - 20, nullptr},
                                        {"carrier_number", "供应商单号", 2 * k - 20, nullptr}};
    AddWaybillLegColumns(*legs, columns, m_textColor);
    // Being a child of the form is what lets OnListActivate find the list under kForm. A refused
    // list is deleted before a table container is made for it.
    if (!form->AddChild(legs)) {
        delete legs;
        return;
    }
    GetOrAddTableContainer(*legs);
}

void CRZTMSCargoTrackingInfoSubDlg::AddReceiptSections(int unit)
{
    const int width = RequestedWidthOr(*this, 1016);
    // The sections run from the left margin to width - 24 - margin, which is 982 at the default
    // width, level with the lists' right edge. m_receiptTop must be set by now.
    const int margin = m_buttonMargin[0];
    AddWaybillReceiptSections(*this, FindItem(kForm), unit, margin, m_receiptTop, width - 24 - margin,
                              {.signedHandler = false, .paletteTexts = true});
}
