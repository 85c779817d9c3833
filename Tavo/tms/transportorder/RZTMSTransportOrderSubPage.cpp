/*
 * Holds what the transport-order tabs have in common: they borrow one record and one goods
 * container from outside and show them in a form and a grid found by name. Setting the record only
 * stores a pointer; the load and reload calls bring the controls up to date. It also colours
 * truck-delivery rows and builds the header form used for printed goods lists.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"

#include <string>

namespace
{

// The trip's header values: its maker, stations, times, truck, driver and freight payments.
constexpr PrintedHeaderField kPrintedTripFields[] = {
    {"creator_name", "string", "制单人姓名"},
    {"loading_header_name", "string", "装车负责人"},
    {"number", "string", "单　　号:"},
    {"dispatch_station_name", "string", "起运地:"},
    {"dest_station_name", "string", "目的地:"},
    {"dispatch_time", "string", ""},
    {"expect_arrived_time", "string", "到达时间:"},
    {"vehicle_number", "string", "车牌号码"},
    {"driver_name", "string", "司机姓名"},
    {"driver_phone", "string", "联系电话"},
    {"freight", "float", "运费"},
    {"prepay", "float", "已付"},
    {"receipt_pay", "float", "回付"},
    {"collect", "float", "到付"},
};

} // namespace

CRZTMSTransportOrderSubPage::CRZTMSTransportOrderSubPage(CWnd* pParentWnd) : CRZSubSheetPage(pParentWnd)
{
    m_backgroundColor = kPaletteButtonFace;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = kBottomBand;
    m_stateField = "transport_order_state";
}

BOOL CRZTMSTransportOrderSubPage::OnInitDialog()
{
    CRZSubSheetPage::OnInitDialog();
    return TRUE;
}

void CRZTMSTransportOrderSubPage::SetParentRecord(const CRZTable& record)
{
    // The dialog outlives its pages and owns the one record they all show.
    m_transportOrder = const_cast<CRZTable*>(&record);
}

// Does nothing for a page without a named form. Clearing comes first so that no value of an
// earlier record remains, and with no record set the form ends up empty.
void CRZTMSTransportOrderSubPage::LoadParentRecord()
{
    if (m_tableName.IsEmpty())
        return;
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    // The lock is a counter raised around both the clearing and the filling, so nested loads
    // balance; a return added in between must lower it again.
    ++m_changeLock;
    item_windows::ClearAll(*form);
    if (m_transportOrder != nullptr)
        item_windows::SetValuesFromRecord(*form, m_transportOrder);
    --m_changeLock;
}

// Without goods, a list name or a grid it returns before deleting anything, so the rows already
// shown stay. Otherwise the old rows go first, since filling would follow on from them.
void CRZTMSTransportOrderSubPage::ReloadPage()
{
    if (m_goods == nullptr || m_mainListName.IsEmpty())
        return;
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    grid->DeleteAllItems();
    FillListFromTable(list, m_goods, false);
}

void CRZTMSTransportOrderSubPage::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // Truck-delivery goods get their own text and back colours unless the transport type is
    // "throuth". The early return keeps the base from painting over them; all other rows take the
    // base's colours.
    if (m_record.GetValue("transport_type") != "throuth" && grid != nullptr && record != nullptr &&
        record->GetValue("is_truck_delivery") == "1") {
        grid->SetRowTextColor(rowId, kPaletteTruckRowText);
        grid->SetRowBkColor(rowId, kPaletteTruckRowBack);
        return;
    }
    CRZSubSheetPage::PaintRowState(grid, rowId, record);
}

// Builds the form in print order: the title, the page's leading fields, the 14 trip fields, then
// the trailing ones. Two leading and one trailing field thus make 17 fields after the title. The
// result may be null if the title item could not be added, so callers must check it.
CControlItem* CRZTMSTransportOrderSubPage::AddPrintedHeaderForm(const char* name,
                                                                std::span<const PrintedHeaderField> leading,
                                                                std::span<const PrintedHeaderField> trailing,
                                                                COLORREF textColour)
{
    const CSession& session = SessionOrDefaults();
    auto* form = new CControlItem;
    form->name = name;
    form->type = "table";
    form->db_type = "table";
    form->fmt = kLayoutLandscape; // across the page when the page prints its own form
    form->text_color = textColour;
    form->EnableNameIndex(TRUE);
    AddItem(form);
    // The session holds the department's title in UTF-8.
    const CString department =
        session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    const CString title = CString(platform::Utf8ToGbkString(department.str()).c_str()) + "货物清单";
    CControlItem* heading = form->AddItem("title", title, "", "", "text", 0);
    if (heading != nullptr)
        heading->namealign = kAlignMiddle | kAlignCenter;
    for (const auto part : {leading, std::span<const PrintedHeaderField>(kPrintedTripFields), trailing}) {
        for (const PrintedHeaderField& field : part) {
            CControlItem* item = form->AddItem(field.name, field.caption, "", field.dbType, "", 0);
            // The maker defaults to the logged-in employee. Wrapping the name in std::string
            // compares the text; comparing the bare pointers would compare addresses.
            if (item != nullptr && std::string(field.name) == "creator_name")
                item->default_value = session.employeeName;
        }
    }
    return heading;
}
