#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"

#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <string>

namespace
{

constexpr int kCarrierPartCaption = 80;
constexpr int kCarrierPartRow = 36;
constexpr UINT kCarrierPartPickOnly = 0x200;
// Red captions: the framework requires the first; the od_type check the second.
constexpr COLORREF kCarrierPartRequired = RGB(255, 0, 0);
constexpr COLORREF kCarrierPartOdTypeRed = RGB(254, 0, 0);

enum class CarrierPartMark { None, Required, OdType };

struct CarrierPartField {
    const char* name;
    const char* kind;
    bool pickOnly;
    CarrierPartMark mark;
    bool wide; // two columns and a caption
};

// Up to four to a row; a null name ends a row early.
constexpr CarrierPartField kCarrierPartRows[][4] = {
    {{"od_type", "combo", true, CarrierPartMark::Required, false},
     {"price_type", "combo", true, CarrierPartMark::Required, false},
     {"factory", "edit", false, CarrierPartMark::OdType, false},
     {"vehicle_type", "combo", true, CarrierPartMark::OdType, false}},
    {{"serial", "edit", false, CarrierPartMark::OdType, true},
     {"goods_name", "edit", false, CarrierPartMark::None, true},
     {},
     {}},
    {{"package_name", "edit", false, CarrierPartMark::None, false},
     {"box_type", "combo", false, CarrierPartMark::None, false},
     {"box_weight", "edit", false, CarrierPartMark::None, false},
     {}},
    {{"length", "edit", false, CarrierPartMark::None, false},
     {"width", "edit", false, CarrierPartMark::None, false},
     {"height", "edit", false, CarrierPartMark::None, false},
     {}},
    {{"package_piece", "edit", false, CarrierPartMark::None, false},
     {"package_weight", "edit", false, CarrierPartMark::None, false},
     {"package_volume", "edit", false, CarrierPartMark::None, false},
     {}},
    {{"item_weight", "edit", false, CarrierPartMark::None, false},
     {"item_volume", "edit", false, CarrierPartMark::None, false},
     {},
     {}},
    {{"price", "edit", false, CarrierPartMark::None, false},
     {"folding_ratio", "edit", false, CarrierPartMark::None, false},
     {},
     {}},
    {{"pickup_value", "edit", false, CarrierPartMark::None, false},
     {"pickup_fee", "edit", false, CarrierPartMark::None, false},
     {"delivery_value", "edit", false, CarrierPartMark::None, false},
     {"delivery_fee", "edit", false, CarrierPartMark::None, false}},
};

} // namespace

CRZCarrierContractItemDlg::CRZCarrierContractItemDlg(CWnd* owner) : CRZContractItemDlg(owner)
{
    const TmsContractKind& kind = CarrierContractKind();
    m_captionText = "零件基础信息";
    m_tableName = kind.itemTable;
    m_apiPaths[0] = kind.itemQueryPath;
    m_apiPaths[2] = kind.itemInsertPath;
    m_apiPaths[4] = kind.itemUpdatePath;
    m_buttonMargin[3] = 50;
}

BOOL CRZCarrierContractItemDlg::OnInitDialog()
{
    BuildForm();
    CRZContractItemDlg::OnInitDialog();
    if (IsSavedRecordId(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

void CRZCarrierContractItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int m = m_buttonMargin[0];
    const int column = (W - 2 * m - 20) / 4 - kCarrierPartCaption;
    const UITableDef* table = theTableContainer.FindUITable(CarrierContractKind().itemUITable);

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    // contract_id comes from the opener, through the record.
    for (const char* name : {"id", "contract_id", "department_id"}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->type = "id";
        hidden->db_type = "id";
        hidden->value = m_record.GetValue(name);
        if (!form->AddChild(hidden))
            delete hidden;
    }
    int y = m_buttonMargin[1];
    for (const auto& row : kCarrierPartRows) {
        int x = m;
        for (const CarrierPartField& part : row) {
            if (part.name == nullptr)
                break;
            const int width = part.wide ? 2 * column + kCarrierPartCaption : column;
            auto* item = new CControlItem;
            item->name = part.name;
            (void)ApplyColumnDef(item, table, part.kind, x, y, kCarrierPartCaption, width, kCarrierPartRow - 6, true);
            if (part.pickOnly)
                item->fmt |= kCarrierPartPickOnly;
            if (part.mark != CarrierPartMark::None)
                item->value_color = part.mark == CarrierPartMark::Required ? kCarrierPartRequired : kCarrierPartOdTypeRed;
            if (std::string(part.name) == "vehicle_type") {
                item->table_name = "VEHICLE_TYPE";
                item->table_code_item_name = "vehicle_type";
                item->table_descr_item_name = "name";
            }
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += kCarrierPartCaption + width;
        }
        y += kCarrierPartRow;
    }
    if (CControlItem* vehicle = form->FindItemSz("vehicle_type"))
        GetOrAddTableContainer(*vehicle);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
