// The transport-order invoicing form: two columns from the transport-order layout, the city
// look-ups against the regions and the order's figures as the invoicing figures' start.

#include "Tavo/finance/invoices/InvoiceOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <map>
#include <string_view>

namespace
{

// Both the height of a row and the step to the next one.
constexpr int kInvoiceOrderRowHeight = 28;

// Two columns, a row a left and a right field or one field across both.
constexpr int kWholeRow = 2;

// The order is the layout: BuildForm goes to the next row after a right-hand field or one that
// spans both columns. A left field must therefore be followed by its right partner, or the next
// left field lands on the same row. dispatch_time has to stand directly before
// expect_arrived_time, as the shift for a wider departure lasts for one field only.
const FormField kOrderFields[] = {
    {.name = "tgn", .fmt = kFmtReadOnly},
    {.name = "inv_state", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "number", .fmt = kFmtReadOnly},
    {.name = "batch_number", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "transport_type", .fmt = kFmtReadOnly | kFmtCoded},
    {.name = "out_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded, .at = {.column = 1}},
    {.name = "driver_name", .caption = "司　　机:"},
    {.name = "driver_phone", .at = {.column = 1}},
    {.name = "vehicle_number"},
    {.name = "veh_color", .kind = "combo", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "veh_type", .kind = "combo", .fmt = kFmtReadOnly},
    {.name = "veh_size", .kind = "combo", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "vehicle_company", .span = kWholeRow},
    {.name = "consignor_city", .kind = "combo", .caption = "发货城市:", .colour = FieldColour::RequiredValue},
    {.name = "consignee_city",
     .kind = "combo",
     .caption = "目的城市:",
     .fmt = kFmtComboBadge,
     .colour = FieldColour::RequiredValue,
     .at = {.column = 1}},
    {.name = "consignor_name"},
    {.name = "consignor_phone", .at = {.column = 1}},
    {.name = "consignor_address", .kind = "combo", .span = kWholeRow, .fmt = kFmtColumnList},
    {.name = "consignee_name"},
    {.name = "consignee_phone", .at = {.column = 1}},
    {.name = "consignee_address", .kind = "combo", .span = kWholeRow, .fmt = kFmtColumnList},
    {.name = "dispatch_time", .kind = "date"},
    {.name = "expect_arrived_time", .kind = "date", .at = {.column = 1}},
    {.name = "goods_name"},
    {.name = "goods_type", .kind = "combo", .at = {.column = 1}},
    {.name = "total_weight"},
    {.name = "total_volume", .at = {.column = 1}},
    {.name = "inv_weight"},
    {.name = "inv_volume", .at = {.column = 1}},
    {.name = "freight", .fmt = kFmtFramed},
    {.name = "inv_pay", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "inv_freight", .fmt = kFmtFramed},
    {.name = "inv_amount", .fmt = kFmtReadOnly | kFmtFramed, .at = {.column = 1}},
    {.name = "remark", .caption = "备　　注:", .span = kWholeRow},
};

// Each city's region id and coordinates, filled by TakeRegion and kept outside the field table
// above. The names must be the city's name, an underscore and code, lng or lat, since CityField
// puts them together that way.
constexpr const char* kHiddenFields[] = {"consignor_city_code", "consignee_city_code", "consignor_city_lng",
                                         "consignor_city_lat",  "consignee_city_lng",  "consignee_city_lat"};

// The transport type's two codes, when the session holds no constants of the type.
const std::pair<const char*, const char*> kTransportTypes[] = {{"ltll", "零担"}, {"throuth", "直送"}};

bool IsCity(std::string_view name)
{
    return name == "consignor_city" || name == "consignee_city";
}

CString CityField(const CString& city, const char* part)
{
    // For example, consignor_city with code gives consignor_city_code, one of kHiddenFields.
    return city + "_" + part;
}

} // namespace

CInvoiceOrderDlg::CInvoiceOrderDlg(CWnd* pParentWnd) : CInvoiceBookingDlg(pParentWnd)
{
    // Insert and update share one address, so a save goes to the same place whether or not the
    // record is new.
    SetUpRecordEditor(*this, "代开发票信息", kTable, "/api/queryRZTransportOrder",
                      "/api/v1/invoice/order/insert", "/api/v1/invoice/order/insert");
    // Used for the first load in OnInitDialog and by the base class when it reads a record again
    // after a save whose outcome is unknown.
    m_reloadQueryType = "invoice|fee";
    m_buttonMargin[3] = 50;
}

BOOL CInvoiceOrderDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // A form that is only viewed is disabled as a whole; the change handlers check IsApplying as
    // well.
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, IsApplying() ? TRUE : FALSE);
    m_pageSize = 4000;
    // Without a positive id there is nothing to load, and the form stays as BuildForm left it.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(m_reloadQueryType);
    UpdateButtons();
    return TRUE;
}

void CInvoiceOrderDlg::BuildForm()
{
    // A second call must not add the form again.
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 600);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;
    // At a width of 600 with a margin of 10 a column is (600 - 20 - 4) / 2 = 288 wide, and the
    // right one starts at 10 + 288 + 4 = 302.
    const int column = (width - 2 * side - 4) / 2;
    const int label = FitLabelWidth(90);
    const CSession& session = SessionOrDefaults();
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transport_order");

    auto* form = NewFormItem(kTable, "table");
    form->value_font_name = "微软雅黑";
    form->value_font_weight = 800;
    form->valuealign = kAlignCenter;
    CControlItem* id = form->AddItem("id", "", "", "id", "", 0);
    id->fmt |= kFmtNotPrinted;
    id->value = m_record.GetValue("id");
    for (const char* name : kHiddenFields)
        form->AddItem(name, "", "", "string", "", 0)->fmt |= kFmtNotPrinted;
    AddDepartmentItem(form);

    int row = 0;
    int rightShift = 0;
    for (const FormField& field : kOrderFields) {
        const std::string_view name = field.name;
        // A copy, because the shared table is const and the session decides whether the two dates
        // also take a time.
        FormField laid = field;
        if (name == "dispatch_time" && session.dispatchingHasTime)
            laid.kind = "datetime";
        if (name == "expect_arrived_time" && session.preTimeHasTime)
            laid.kind = "datetime";
        const bool right = field.at.column == 1;
        const int x = right ? side + column + 4 + rightShift : side;
        // A label of 90 in a column of 288 leaves 198 for a value; across both columns it is 90 +
        // 2 * 198 = 486, so label and value together are two columns wide.
        int value = field.span == kWholeRow ? label + 2 * (column - label) : column - label;
        // A date-time departure is wider; its neighbour moves along.
        if (name == "dispatch_time" && std::string_view(laid.kind) == "datetime")
            value = column;
        // With the same numbers the departure's value grows from 198 to 288, and the arrival field
        // moves right by 90, from 302 to 392. The arrival's own pass sets the shift back to 0.
        rightShift = name == "dispatch_time" && value == column ? label : 0;
        CControlItem* item =
            PlaceFormField(*this, *form, layout, laid,
                           {x, top + row * kInvoiceOrderRowHeight, label, value, kInvoiceOrderRowHeight});
        if (item == nullptr)
            continue;
        if (right || field.span == kWholeRow)
            ++row;
        if (name == "inv_state" || name == "inv_pay")
            item->text_color = kPaletteInvoiceMarkedText;
        if (IsCity(name)) {
            // An entry shows and keeps the region's name; the region's id goes to the hidden code
            // item instead.
            item->table_code_item_name = "sname";
            item->table_descr_item_name = "sname";
            if (name == "consignor_city")
                item->value = session.departmentName;
        }
        if (name == "consignor_address" || name == "consignee_address") {
            item->table_code_item_name = "address";
            item->table_descr_item_name = "address";
        }
        if (name == "transport_type") {
            item->value = m_record.GetValue("transport_type");
            // Without the constants the item's table name is cleared and the two built-in codes
            // serve as its entries.
            if (SessionOrDefaults().FindConstantGroup("transport_type") == nullptr) {
                item->table_name.Empty();
                for (const auto& [code, text] : kTransportTypes)
                    item->AddItem(code, text, code, nullptr, nullptr, 0);
            }
        }
    }
    ColourFormFields(*form, kOrderFields);
    AddItem(form);
    // The cities' entries need their region records behind them, as the change handlers read the
    // id and coordinates from the selected record.
    for (const char* name : {"driver_name", "consignor_city", "consignee_city"})
        if (CControlItem* item = form->FindItemSz(name))
            GetOrAddTableContainer(*item);
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddOkButton(true, false);
    StyleFormItems(form);
}

void CInvoiceOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    // Applying keeps the opener's id: the reply's fields join the record without it.
    if (IsApplying() && reply != nullptr && GetParamValue(reply, "tag") == kTable) {
        // This has to come before the base handler below, which is handed the rows already
        // stripped.
        if (CAPPParamItem* items = reply->FindChild("items"))
            for (const auto& row : items->children)
                row->RemoveChildren("id");
    }
    CInvoiceBookingDlg::OnQueryData(reply);
}

void CInvoiceOrderDlg::OnQueryFinished(int code, const char* tag)
{
    CInvoiceBookingDlg::OnQueryFinished(code, tag);
    // Viewing stops here and keeps the stored invoicing figures; only a new application takes the
    // order's freight, weight and volume.
    if (code != 0 || tag == nullptr || CString(tag) != kTable || !m_editNew)
        return;
    // The application starts from the order's own figures.
    SetItemValue(kTable, "inv_freight", m_record.GetValue("freight"));
    SetItemValue(kTable, "inv_weight", m_record.GetValue("total_weight"));
    SetItemValue(kTable, "inv_volume", m_record.GetValue("total_volume"));
    // A loaded city is a name only: it is picked from the regions before it is sent.
    for (const char* city : {"consignor_city", "consignee_city"})
        if (CControlItem* item = FindItemIn(kTable, city))
            TakeRegion(*item, nullptr);
}

// Writes all three hidden items each time. A null region empties them, so the code and coordinates
// of an earlier choice can't outlive it.
void CInvoiceOrderDlg::TakeRegion(CControlItem& city, const CRZTable* region)
{
    SetItemValue(kTable, CityField(city.name, "code").str().c_str(),
                 region ? region->GetValue("id") : CString());
    SetItemValue(kTable, CityField(city.name, "lng").str().c_str(),
                 region ? region->GetValue("Lng") : CString());
    SetItemValue(kTable, CityField(city.name, "lat").str().c_str(),
                 region ? region->GetValue("Lat") : CString());
}

void CInvoiceOrderDlg::OnItemModified(int code, int id)
{
    if (!IsApplying())
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (IsCity(item->name.str()) && item->window != nullptr) {
        const CString text = item->GetValue();
        // Typing makes the city a name again: only the region whose name it shows still holds.
        const CRZTable* picked = item_windows::GetSelectedRecord(*item);
        // If the chosen region is 上海 and the text becomes 上海市, the names differ: the code is
        // cleared and regions are looked up by the new text. An emptied field clears the code and
        // asks for nothing.
        const bool shown = picked != nullptr && picked->GetValue("sname") == text;
        TakeRegion(*item, shown ? picked : nullptr);
        if (!text.IsEmpty() && !shown)
            QueryRegions(item->name.str().c_str(), "2", text);
    }
    CInvoiceBookingDlg::OnItemModified(code, id);
}

void CInvoiceOrderDlg::OnItemChanged(int code, int id)
{
    if (!IsApplying())
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // No selected record gives null, which clears the city's code and coordinates.
    if (IsCity(item->name.str()) && item->window != nullptr)
        TakeRegion(*item, item_windows::GetSelectedRecord(*item));
    CInvoiceBookingDlg::OnItemChanged(code, id);
}

void CInvoiceOrderDlg::SaveForm(int code, int id)
{
    // The framework's check first (an empty city); then each city needs its region.
    if (!CheckRequiredFields())
        return;
    for (const char* city : {"consignor_city", "consignee_city"}) {
        CControlItem* item = FindItemIn(kTable, city);
        if (item == nullptr)
            continue;
        // The hidden code shows that a region was picked: a name that was only typed or loaded
        // leaves it empty. The first city without one stops the save with a warning.
        if (GetItemValue(kTable, CityField(item->name, "code").str().c_str()).IsEmpty()) {
            (void)ShowWarning("【" + item->displayname + "】请从下拉列表中选择城市后再保存!");
            return;
        }
    }
    CInvoiceBookingDlg::SaveForm(code, id);
}
