/*
 * Edits one item of a TMS customer or carrier contract in a single form, with the table name
 * deciding the kind. The constructor starts with the carrier's table and paths; the opener may
 * then change the table name, and opening derives the paths again from it. The form is built
 * before the base initialises, the record is reloaded after that, and the vehicle types are
 * queried last. While the form is in use, a change of q_type renames the range prices.
 */
#include "Tavo/tms/fees/RZTMSContractItemDlg.h"

#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/fees/RZContractItemDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kItemCaption = 90;

// Four to a row.
constexpr FormField kItemRows[] = {
    {.name = "b_t", .kind = "combo", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredValue, .at = {0, 0}},
    {.name = "price_type",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .colour = FieldColour::RequiredValue,
     .at = {0, 1}},
    {.name = "origin_address", .at = {0, 2}},
    {.name = "dest_address", .at = {0, 3}},
    {.name = "vehicle_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {1, 0}},
    {.name = "goods_code", .at = {1, 1}},
    {.name = "factory", .at = {1, 2}},
    {.name = "factory_area", .at = {1, 3}},
    {.name = "goods_name", .at = {2, 0}},
    {.name = "package_name", .at = {2, 1}},
    {.name = "box_type", .kind = "combo", .at = {2, 2}},
    {.name = "spec", .at = {2, 3}},
    {.name = "model", .at = {3, 0}},
    {.name = "length", .at = {3, 1}},
    {.name = "width", .at = {3, 2}},
    {.name = "height", .at = {3, 3}},
    {.name = "package_piece", .at = {4, 0}},
    {.name = "package_weight", .at = {4, 1}},
    {.name = "package_volume", .at = {4, 2}},
    {.name = "folding_ratio", .at = {4, 3}},
    {.name = "item_weight", .at = {5, 0}},
    {.name = "item_volume", .at = {5, 1}},
    {.name = "pickup_value", .at = {6, 0}},
    {.name = "pickup_fee", .at = {6, 1}},
    {.name = "delivery_value", .at = {6, 2}},
    {.name = "delivery_fee", .at = {6, 3}},
    {.name = "back_price_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {7, 0}},
    {.name = "back_price", .at = {7, 1}},
    {.name = "back_freight", .at = {7, 2}},
    {.name = "mileage", .at = {7, 3}},
    {.name = "long_start", .at = {8, 0}},
    {.name = "long_fee", .at = {8, 1}},
    {.name = "depart_fee", .at = {8, 2}},
    {.name = "q_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {9, 0}},
    {.name = "price", .at = {9, 1}},
    {.name = "starting_price", .at = {9, 2}},
    {.name = "starting_value", .at = {9, 3}},
    {.name = "range1", .at = {10, 0}},
    {.name = "range2", .at = {10, 1}},
    {.name = "range3", .at = {10, 2}},
    {.name = "range4", .at = {10, 3}},
    {.name = "price1", .at = {11, 0}},
    {.name = "price2", .at = {11, 1}},
    {.name = "price3", .at = {11, 2}},
    {.name = "price4", .at = {11, 3}},
};
// The fields an item's type or route calls for.
constexpr const char* kItemMarked[] = {"origin_address", "dest_address", "vehicle_type", "goods_code",
                                       "q_type"};
// The ranges' captions end in ">=": no colon after them.
constexpr const char* kItemRangeCaptions[] = {"range1", "range2", "range3", "range4"};

} // namespace

// These carrier settings are defaults, so an opener that sets no table name gets a carrier item.
CRZTMSContractItemDlg::CRZTMSContractItemDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    const TmsContractKind& carrier = TmsCarrierContractKind();
    m_captionText = "合同明细";
    m_tableName = carrier.itemTable;
    TakeRecordPaths(
        *this,
        {.query = carrier.itemQueryPath, .insert = carrier.itemInsertPath, .update = carrier.itemUpdatePath});
    m_buttonMargin[3] = 50;
}

bool CRZTMSContractItemDlg::IsCustomerItem() const
{
    // Only the customer's item table makes a customer item; any other name, even an empty one, is
    // treated as a carrier's.
    return m_tableName == TmsCustomerContractKind().itemTable;
}

BOOL CRZTMSContractItemDlg::OnInitDialog()
{
    // The kind is settled before the layout, which uses the table name for the form and for
    // finding its fields. Taking the paths again keeps an item from being queried in one kind's
    // table and saved through the other's path.
    const TmsContractKind& kind = IsCustomerItem() ? TmsCustomerContractKind() : TmsCarrierContractKind();
    m_tableName = kind.itemTable;
    TakeRecordPaths(
        *this, {.query = kind.itemQueryPath, .insert = kind.itemInsertPath, .update = kind.itemUpdatePath});
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    // The query runs only if the form really has the field, as the target is looked up by name.
    if (FindItemIn(m_tableName, "vehicle_type") != nullptr)
        QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

void CRZTMSContractItemDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 900);
    const int m = m_buttonMargin[0];
    // Each of the four columns gets a quarter of the usable width, less its caption. With a width
    // of 900 and a margin of 30, (900 - 60 - 20) / 4 is 205, which leaves 115 for the field.
    // Integer division drops any remainder.
    const int field = (width - 2 * m - 20) / 4 - kItemCaption;
    const TmsContractKind& kind = IsCustomerItem() ? TmsCustomerContractKind() : TmsCarrierContractKind();
    const UITableDef* table = theTableContainer.FindUITable(kind.itemUITable);

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    // These ids are not shown but belong to the form, so the item keeps its link to the contract
    // and department. They are marked to be cleared on a reset.
    for (const char* name : {"id", "contract_id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::Cleared);
    // The kind's UI table describes the columns, while kItemRows fixes their places; both kinds
    // therefore share one arrangement.
    AddContractPartFields(*this, *form, table,
                          {.fields = kItemRows, .marked = kItemMarked, .bareCaptions = kItemRangeCaptions}, m,
                          m_buttonMargin[1], field, kItemCaption);
    // Both combos get a table container while the form is built, ahead of the vehicle query that
    // OnInitDialog starts.
    for (const char* name : {"vehicle_type", "box_type"}) {
        if (CControlItem* combo = form->FindItemSz(name))
            GetOrAddTableContainer(*combo);
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZTMSContractItemDlg::OnItemChanged(int code, int id)
{
    // While the change lock is set, no captions are touched, but the change is still passed on
    // below.
    const CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item != nullptr && item->name == "q_type") {
        // Text that is empty or not a number gives 0, which has no prefix, so the captions stay as
        // they are.
        const int kind = std::atoi(item->GetValue().GetString());
        const char* prefix = kind == 2 ? "区间价" : kind == 3 ? "区间费" : nullptr;
        // With q_type 2, price1 becomes "区间价1:"; with 3 it becomes "区间费1:". The loop goes up to
        // price8 although this form places price1 to price4; names that are not found are skipped.
        for (int i = 1; prefix != nullptr && i <= 8; ++i) {
            const std::string name = "price" + std::to_string(i);
            if (CControlItem* price = FindItemIn(m_tableName, name.c_str())) {
                price->displayname.Format("%s%d:", prefix, i);
                RepaintItem(price);
            }
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}
