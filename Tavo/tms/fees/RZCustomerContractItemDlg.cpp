#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"

#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <string>

namespace
{

constexpr int kPartCaption = 100;
constexpr int kPartRow = 36;
constexpr UINT kPartPickOnly = 0x200;
// Red captions: the framework requires the first; the od_type check the second.
constexpr COLORREF kPartRequired = RGB(255, 0, 0);
constexpr COLORREF kPartOdTypeRed = RGB(254, 0, 0);

enum class PartMark { None, Required, OdType };

struct PartField {
    const char* name;
    const char* kind;
    bool pickOnly;
    PartMark mark;
    bool wide; // two columns and a caption
};

// Up to four to a row; a null name ends a row early.
constexpr PartField kPartRows[][4] = {
    {{"od_type", "combo", true, PartMark::Required, false},
     {"price_type", "combo", true, PartMark::Required, false},
     {"factory", "edit", false, PartMark::OdType, false},
     {"vehicle_type", "combo", true, PartMark::OdType, false}},
    {{"serial", "edit", false, PartMark::OdType, true}, {"goods_name", "edit", false, PartMark::None, true}, {}, {}},
    {{"origin_address", "edit", false, PartMark::None, true},
     {"dest_address", "edit", false, PartMark::None, true},
     {},
     {}},
    {{"package_name", "edit", false, PartMark::None, false},
     {"box_type", "combo", false, PartMark::None, false},
     {"model", "edit", false, PartMark::None, false},
     {}},
    {{"length", "edit", false, PartMark::None, false},
     {"width", "edit", false, PartMark::None, false},
     {"height", "edit", false, PartMark::None, false},
     {"specification", "edit", false, PartMark::None, false}},
    {{"package_piece", "edit", false, PartMark::None, false},
     {"package_weight", "edit", false, PartMark::None, false},
     {"package_volume", "edit", false, PartMark::None, false},
     {}},
    {{"item_weight", "edit", false, PartMark::None, false},
     {"item_volume", "edit", false, PartMark::None, false},
     {"folding_ratio", "edit", false, PartMark::None, false},
     {}},
    {{"price", "edit", false, PartMark::None, false}, {}, {}, {}},
};

} // namespace

CRZCustomerContractItemDlg::CRZCustomerContractItemDlg(CWnd* owner) : CRZContractItemDlg(owner)
{
    const TmsContractKind& kind = CustomerContractKind();
    m_captionText = "零件基础信息";
    m_tableName = kind.itemTable;
    m_apiPaths[0] = kind.itemQueryPath;
    m_apiPaths[2] = kind.itemInsertPath;
    m_apiPaths[4] = kind.itemUpdatePath;
    m_buttonMargin[3] = 50;
}

BOOL CRZCustomerContractItemDlg::OnInitDialog()
{
    BuildLayout();
    CRZContractItemDlg::OnInitDialog();
    if (IsSavedRecordId(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

void CRZCustomerContractItemDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 900;
    const int m = m_buttonMargin[0];
    const int column = (W - 2 * m - 20) / 4 - kPartCaption;
    const UITableDef* table = theTableContainer.FindUITable(CustomerContractKind().itemUITable);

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
    for (const auto& row : kPartRows) {
        int x = m;
        for (const PartField& part : row) {
            if (part.name == nullptr)
                break;
            const int width = part.wide ? 2 * column + kPartCaption : column;
            auto* item = new CControlItem;
            item->name = part.name;
            (void)ApplyColumnDef(item, table, part.kind, x, y, kPartCaption, width, kPartRow - 6, true);
            if (part.pickOnly)
                item->fmt |= kPartPickOnly;
            if (part.mark != PartMark::None)
                item->value_color = part.mark == PartMark::Required ? kPartRequired : kPartOdTypeRed;
            if (std::string(part.name) == "vehicle_type") {
                item->table_name = "VEHICLE_TYPE";
                item->table_code_item_name = "vehicle_type";
                item->table_descr_item_name = "name";
            }
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += kPartCaption + width;
        }
        y += kPartRow;
    }
    if (CControlItem* vehicle = form->FindItemSz("vehicle_type"))
        GetOrAddTableContainer(*vehicle);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
