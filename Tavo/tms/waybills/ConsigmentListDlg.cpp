/*
 * Shows the earlier waybills, or the earlier orders, of a consignor and consignee together with
 * the consignor's unpaid amounts. ApplyMode chooses the list, path and query type, and BuildForm
 * places the query bar, the list, the marking box and the unpaid row from them. QueryHistory asks
 * for the unpaid amounts first when a consignor is given, and the list follows from
 * OnQueryFinished. The marking box works on rows already loaded: its state is kept in
 * m_markUnsettled and in the configuration, and FormatRow reads it when colouring a row.
 */
#include "Tavo/tms/waybills/ConsigmentListDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/CaptionedItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kHistoryTop = 10;
constexpr int kHistoryRow = 30;
constexpr int kHistoryUnpaidBand = 40;

// clang-format off
constexpr const char* kHistoryWaybillColumns[] = {
    "accept_date", "number", "dest_station", "goods_name", "package_name", "piece",
    "weight", "volume", "price_type", "price", "freight", "pickup_fee",
    "delivery_fee", "loading_fee", "package_fee", "upstairs_fee", "r_total_fee", "r_delivery_fee",
    "r_transit_fee", "settlement_type", "consignor_name", "consignee_name", "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "receipt_require", "remark",
    "prepay", "owed", "receipt_pay", "monthly", "card", "collect",
    "collection_fee", "rebate",
};
// clang-format on
constexpr const char* kHistoryTOrderHead[] = {"order_time", "order_type", "customer_name"};
constexpr const char* kHistoryTOrderPlaces[] = {"consignor_province", "consignor_city", "consignor_county",
                                                "consignee_province", "consignee_city", "consignee_county"};
// Used in place of the six place columns when the tOrderPlaces option is off, so an order list
// shows one set or the other.
constexpr const char* kHistoryTOrderStations[] = {"origin_station", "dest_station"};
constexpr const char* kHistoryTOrderTail[] = {"consignee_name", "goods_code", "goods_name", "package_name",
                                              "piece",          "weight",     "volume",     "area",
                                              "price_type",     "price",      "amount",     "remark"};

constexpr FormField UnpaidAmount(const char* name, const char* caption)
{
    return {.name = name,
            .kind = "info_bar",
            .caption = caption,
            .length = 12,
            .dbType = "float",
            .valueWidth = 120};
}

// The customer's unpaid amounts, side by side with a gap between them.
constexpr FormField kHistoryUnpaidFields[] = {
    UnpaidAmount("collect", "到付未结:"), UnpaidAmount("receipt_pay", "回付未结:"),
    UnpaidAmount("monthly", "月结未结:"), UnpaidAmount("card", "打卡未结:")};

// A missing, empty or zero rebate.
bool HasNoRebate(const CAPPParamItem& row)
{
    const CAPPParamItem* rebate = row.FindChild("rebate");
    // The null test comes first, as the value is read after it. atof gives 0 for "0.00" and also
    // for text that is no number, so both count as no rebate.
    return rebate == nullptr || rebate->value.empty() || std::atof(rebate->value.c_str()) == 0.0;
}

} // namespace

CConsigmentListDlg::CConsigmentListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "发货历史", "RZ_SHIPPING_ORDER", kWaybillList, "/api/queryRZSOrderGoodsList");
    m_queryType = "s_order|fee|history";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = kHistoryTop;
    m_buttonMargin[3] = 50;
}

// Has to run before BuildForm, which names the list item after m_mainListName and picks its
// columns by the same mode. The table name stays the same in both modes.
void CConsigmentListDlg::ApplyMode()
{
    if (IsTOrderMode()) {
        m_mainListName = kTOrderList;
        m_apiPaths[kPathMainQuery] = "/api/queryRZTOrderCargo";
        m_queryType = "cargo|order";
    } else {
        m_mainListName = kWaybillList;
        m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderGoodsList";
        m_queryType = "s_order|fee|history";
    }
}

BOOL CConsigmentListDlg::OnInitDialog()
{
    ApplyMode();
    // Only the exact text "true" ticks the box; any other setting leaves the marking off. It is
    // read before BuildForm, which copies it into the box.
    m_markUnsettled = GetConfigValue("mark_no_verification") == "true" ? 1 : 0;
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The dialog queries by itself only if the opener gave a name; otherwise it waits for the
    // query button.
    if (!m_consignorName.IsEmpty() || !m_consigneeName.IsEmpty())
        QueryHistory();
    return TRUE;
}

void CConsigmentListDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int h = kHistoryRow - 8;
    AddQueryBar(top, h);

    const int captionTop = top + kHistoryRow + 8;
    const int listTop = captionTop + 24;
    // The bottom gives up room for the dialog's caption, the button margin and the unpaid band.
    // For a height of 700 that is 700 - 50 - 40 = 610 less the caption height; the unpaid row then
    // starts 8 lower and, being 22 high, fits into its band of 40.
    const int listBottom = height - m_captionHeight - m_buttonMargin[3] - kHistoryUnpaidBand;
    auto* list = NewListItem(m_mainListName, m_tableName, CString(), CString());
    list->ui_table =
        IsTOrderMode() ? "ui_table_rz_t_order" : "ui_table_rz_shipping_order_goods_list_with_order";
    list->displayname = IsTOrderMode() ? "订单列表:" : "运单列表:";
    list->fmt |= kFmtOwnColumns;
    list->namealign = kAlignLeft;
    list->name_rc.SetRect(margin, captionTop, margin + 100, listTop);
    list->value_rc.SetRect(margin, listTop, width - margin, listBottom);
    AddItem(list);
    CreateItem(list);
    AddLayoutButtons(list, true);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);

    CControlItem* box =
        AddCheckBox("mark_no_verification", "标记未结账运单", margin + 110, captionTop, 140, 22);
    // The fixed id is how OnItemModified recognises the box and finds it again.
    box->id = kCmdMarkBox;
    box->value = m_markUnsettled ? "1" : "0";

    AddUnpaidRow(listBottom + 8, h);
}

void CConsigmentListDlg::AddQueryBar(int top, int rowHeight)
{
    CSize measured;
    MeasureTextExact("发货单位:", measured);
    // Widths follow the measured text but have a lower limit. A date text 75 wide gives max(100,
    // 99) = 100, so the consignor gets 140 and the consignee 100.
    const int left = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int dateWidth = std::max(100, static_cast<int>(measured.cx) + 24);

    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "container";
    bar->db_type = "table";
    AddItem(bar);
    const struct {
        const char* name;
        const char* caption;
        int width;
        int length;
        // A reference, not a copy: it is bound to a member of the dialog, which outlives this
        // local table.
        const CString& value;
    } fields[] = {{"consignor_name", "发货单位:", dateWidth + 40, 64, m_consignorName},
                  {"consignee_name", "收货单位:", dateWidth, 0, m_consigneeName}};
    int x = m_buttonMargin[0];
    for (const auto& field : fields) {
        CControlItem* edit = NewCaptionedItem(field.name, field.caption, "edit", "string");
        edit->length = field.length;
        edit->value = field.value;
        edit->name_rc.SetRect(x, top, x + left, top + rowHeight);
        edit->value_rc.SetRect(x + left, top, x + left + field.width, top + rowHeight);
        // The bar owns a child only once AddChild has accepted it, so a refused one is deleted
        // here. The position is not advanced then, and the next field takes the free place.
        if (!bar->AddChild(edit)) {
            delete edit;
            continue;
        }
        x += left + field.width;
    }
    // Travels in the query container as a value only: it gets no caption and no rectangle.
    auto* strict = new CControlItem;
    strict->name = "strict";
    strict->db_type = "string";
    strict->value = "1";
    if (!bar->AddChild(strict))
        delete strict;
    // By now x is the right edge of the last field. With captions of 80 and values of 140 and 100
    // it is 10 + 220 + 180 = 410, so the buttons start at 418.
    AddQueryButtons(x + 8, top, rowHeight);
}

void CConsigmentListDlg::AddUnpaidRow(int top, int rowHeight)
{
    auto* row = new CControlItem;
    // The container's name is also the tag QueryHistory sends with the unpaid query, which links
    // the reply to these fields.
    row->name = kUnpaidForm;
    row->type = "container";
    row->db_type = "table";
    AddItem(row);
    const FormGrid grid{
        .left = m_buttonMargin[0], .top = top, .captionWidth = 80, .valueWidth = 140, .rowHeight = rowHeight};
    (void)PlaceFormFields(*this, *row, nullptr, grid, kHistoryUnpaidFields, 0);
    for (const FormField& field : kHistoryUnpaidFields) {
        // Painted by the dialog: the caption in dark red, the amount in blue.
        CControlItem* amount = row->FindItemSz(field.name);
        if (amount == nullptr)
            continue;
        amount->text_color = kPaletteFireBrickText;
        amount->value_color = kPaletteValueText;
        amount->value_font_size = 10;
        amount->value_font_weight = 600;
    }
}

// The column order on screen is the order of the name tables. The definitions come from the list's
// ui_table, which BuildForm sets by mode, so the names and the definitions have to be switched
// together.
void CConsigmentListDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    const auto add = [&](const char* name) {
        CControlItem* column = AddTableItem(list, table, name);
        // The price type is a code, so its column is pointed at the RZ_CONSTANT entries of type
        // "price_type", with the code in "code" and its text in "descr". Both modes have this
        // column and share the set-up.
        if (column != nullptr && column->name == "price_type") {
            column->table_name = "RZ_CONSTANT";
            column->table_type_item_name = "type";
            column->table_type_item_value = "price_type";
            column->table_code_item_name = "code";
            column->table_descr_item_name = "descr";
        }
    };
    if (!IsTOrderMode()) {
        for (const char* name : kHistoryWaybillColumns)
            add(name);
        return;
    }
    for (const char* name : kHistoryTOrderHead)
        add(name);
    if (DialogEnvironment().GetWmsGridOptions().tOrderPlaces) {
        for (const char* name : kHistoryTOrderPlaces)
            add(name);
    } else {
        for (const char* name : kHistoryTOrderStations)
            add(name);
    }
    for (const char* name : kHistoryTOrderTail)
        add(name);
}

int CConsigmentListDlg::OnCommandId(int code, int id)
{
    if (id == kCmdQuery) {
        QueryHistory();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

// Without a consignor there are no unpaid amounts to ask for, and the list is queried at once.
// With one, only the unpaid query is sent here; the list is queried when that answer comes in, so
// the two requests run one after the other.
void CConsigmentListDlg::QueryHistory()
{
    const CString consignor = GetItemValue(m_queryContainerName.str().c_str(), "consignor_name");
    if (consignor.IsEmpty()) {
        OnQuery(0, 0);
        return;
    }
    CAPPParamItem params;
    params.AddChild("consignor_name", consignor.str());
    // The dialog's own department is used if it holds a positive number; an empty or other value
    // falls back to the user's current department.
    const CString department = IsPositiveIntString(m_departmentId.str())
                                   ? m_departmentId
                                   : DialogEnvironment().GetCurrentDepartmentId();
    params.AddChild("department_id", department.str());
    SendQuery("/api/queryConsignorUnpaid", kUnpaidForm, &params, 0, 1, kFlagQuiet);
}

void CConsigmentListDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // Only the unpaid answer goes on to query the list. The list's own reply carries another tag
    // and stops here, otherwise each answer would start the next query.
    if (tag == nullptr || std::string(tag) != kUnpaidForm)
        return;
    // The unpaid amounts are painted by the dialog itself, so the new values show only after a
    // repaint.
    Invalidate();
    // A refused or failed answer still brings the list.
    OnQuery(0, 0);
}

void CConsigmentListDlg::OnItemModified(int code, int id)
{
    if (id != kCmdMarkBox) {
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    CControlItem* box = FindItemById(kCmdMarkBox);
    if (box == nullptr)
        return;
    // The new state is saved for the next opening and copied to the member before the repaint,
    // because FormatRow reads the member and not the box.
    const bool ticked = box->GetValue() == "1";
    (void)SetConfigValue("mark_no_verification", ticked ? "true" : "false");
    m_markUnsettled = ticked ? 1 : 0;
    RepaintRows();
}

// Colours the loaded rows again without asking the server. BeginUpdate and EndUpdate enclose the
// loop and must stay paired, so an early exit between them would leave the grid in its update
// state.
void CConsigmentListDlg::RepaintRows()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // The loop counts positions, while the record and the colours are addressed by row id, so
        // each position is translated first.
        const int rowId = grid->GetRowId(pos);
        FormatRow(grid, rowId, grid->GetItemData(rowId));
    }
    grid->EndUpdate();
}

// The order matters: the colours are reset, the base applies its own, and the unsettled marking
// comes last so that it wins over both. A row counts as unsettled for any is_closed value other
// than "1"; a row without a record is not marked.
void CConsigmentListDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr)
        return;
    // Unticking must take the green off again, even where the framework paints nothing.
    grid->SetRowTextColor(rowId, m_textColor);
    grid->SetRowBkColor(rowId, 0);
    CRZBaseDlg::FormatRow(grid, rowId, record);
    if (m_markUnsettled && record != nullptr && record->GetValue("is_closed") != "1") {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteUnsettledBack);
    }
}

// A paid mark means nothing where there is no rebate, so it is blanked after the base has
// formatted the row. A rebate of "0.00" clears is_rebate_paid, while "15" leaves it as it is.
void CConsigmentListDlg::FormatRecord(CAPPParamItem* row)
{
    CRZBaseDlg::FormatRecord(row);
    if (row != nullptr && HasNoRebate(*row))
        if (CAPPParamItem* paid = row->FindChild("is_rebate_paid"))
            paid->value.clear();
}

void CConsigmentListDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    // Only waybill rows open the waybill; in order mode the list has the other name, and
    // activating a row does nothing here.
    if (list == nullptr || list->name != kWaybillList)
        return;
    const CRZTable* row = GetCurrentRecord(list);
    // A row without a positive shipping_order_id has no waybill to open, so it is passed over
    // before any arguments are built.
    if (row == nullptr || !IsPositiveIntString(row->GetValue("shipping_order_id").str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1024, 700);
    args.SetField("id", row->GetValue("shipping_order_id"));
    args.SetField("department_id", row->GetValue("department_id"));
    (void)OpenDialogModal("CShippingOrderInfoDlg", args);
}
