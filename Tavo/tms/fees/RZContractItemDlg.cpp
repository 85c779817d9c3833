/*
 * Edits one contract item whose od_type decides which fields are open and which must be filled.
 * The derived class's BuildForm lays out the fields, and can hand a ContractPartForm to
 * BuildPartForm for that. EnableOdTypeFields applies the type when editing starts and again when
 * the type changes, and CheckRequiredFields tests the type's demands before the base's own check.
 * The kind is held by reference, so it has to outlive the dialog.
 */
#include "Tavo/tms/fees/RZContractItemDlg.h"

#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr int kPartRowHeight = 36;

// Fills rows 0 and 1 of the four columns: serial covers columns 0 and 1 and goods_name columns 2
// and 3. A form's own fields must start at row 2, or they would lie over these.
constexpr FormField kOdTypePartFields[] = {
    {.name = "od_type",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .colour = FieldColour::RequiredValue,
     .at = {0, 0}},
    {.name = "price_type",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .colour = FieldColour::RequiredValue,
     .at = {0, 1}},
    {.name = "factory", .at = {0, 2}},
    {.name = "vehicle_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {0, 3}},
    {.name = "serial", .span = 2, .at = {1, 0}},
    {.name = "goods_name", .span = 2, .at = {1, 2}},
};
// The fields an item's type calls for.
constexpr const char* kOdTypeMarkedFields[] = {"factory", "vehicle_type", "serial"};

} // namespace

CRZContractItemDlg::CRZContractItemDlg(CWnd* owner, const TmsContractKind& kind)
    : CRZBaseDlg(kEmptyTemplate, owner), m_kind(kind)
{
    m_captionText = "零件基础信息";
    // Also the name of the form item, under which the field values are looked up later.
    m_tableName = kind.itemTable;
    TakeRecordPaths(
        *this, {.query = kind.itemQueryPath, .insert = kind.itemInsertPath, .update = kind.itemUpdatePath});
    m_buttonMargin[3] = 50;
}

BOOL CRZContractItemDlg::OnInitDialog()
{
    // The items are laid out before the base initialises the dialog, and a stored record is read
    // after both, when its fields are there.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (IsSavedRecordId(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

void AddContractPartFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                           const ContractPartForm& part, int left, int top, int column, int captionWidth)
{
    const FormGrid grid{.left = left,
                        .top = top,
                        .captionWidth = captionWidth,
                        .valueWidth = column,
                        .rowHeight = kPartRowHeight,
                        .fieldHeight = kPartRowHeight - 6};
    // Both groups share one grid and one origin, so the rows in `fields` count from the top of the
    // form and not from the end of `leading`.
    PlaceFormCells(dialog, form, table, grid, part.leading);
    PlaceFormCells(dialog, form, table, grid, part.fields);
    ColourFormFields(form, part.leading);
    ColourFormFields(form, part.fields);
    ColourMarkedValues(form, part.marked);
    BareCaptions(form, table, part.bareCaptions);
    // Ties the combo to its look-up: the code comes from vehicle_type and the description from
    // name. A form without this field is left alone.
    if (CControlItem* vehicle = form.FindItemSz("vehicle_type")) {
        vehicle->table_name = "VEHICLE_TYPE";
        vehicle->table_code_item_name = "vehicle_type";
        vehicle->table_descr_item_name = "name";
    }
}

ContractPartForm CRZContractItemDlg::OdTypePartForm(std::span<const FormField> fields)
{
    return {.leading = kOdTypePartFields, .fields = fields, .marked = kOdTypeMarkedFields};
}

void CRZContractItemDlg::BuildPartForm(const ContractPartForm& part, int defaultWidth, int captionWidth)
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, defaultWidth);
    const int m = m_buttonMargin[0];
    // Width of one value: at width 800, margin 10 and captions of 90 it is (800 - 20 - 20) / 4 -
    // 90 = 100.
    const int column = (width - 2 * m - 20) / 4 - captionWidth;
    const UITableDef* table = theTableContainer.FindUITable(m_kind.itemUITable);

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    // contract_id comes from the opener, through the record.
    for (const char* name : {"id", "contract_id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::Cleared);
    AddContractPartFields(*this, *form, table, part, m, m_buttonMargin[1], column, captionWidth);
    // Comes after AddContractPartFields, which names the look-up table on the combo.
    if (CControlItem* vehicle = form->FindItemSz("vehicle_type"))
        GetOrAddTableContainer(*vehicle);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

int CRZContractItemDlg::CheckRequiredFields()
{
    // Returning 1 lets the item pass and 0 refuses it; without a form there is nothing to check.
    if (FindItem(m_tableName) == nullptr)
        return 1;
    const CString odType = GetItemValue(m_tableName, "od_type");
    // The type's own demand is tested first, so a missing part number gets its specific message
    // before the base looks at the required items.
    if (odType == "ltll" && GetItemValue(m_tableName, "serial").IsEmpty()) {
        ShowWarning("【零件号】不能为空!");
        return 0;
    }
    if (odType == "vehicle" && GetItemValue(m_tableName, "vehicle_type").IsEmpty()) {
        ShowWarning("【车型】不能为空!");
        return 0;
    }
    return CRZBaseDlg::CheckRequiredFields();
}

void CRZContractItemDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    // Applied after the base has switched to editing, so that the type has the last word on which
    // of its four fields are open.
    EnableOdTypeFields(GetItemValue(m_tableName, "od_type"));
}

void CRZContractItemDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // Changes outside new or modify mode are ignored, so the fields are not opened on a form that
    // is just being shown.
    if (item == nullptr || (!m_editNew && !m_editModify))
        return;
    if (item->name == "od_type")
        EnableOdTypeFields(item->GetValue());
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZContractItemDlg::EnableOdTypeFields(const CString& odType)
{
    // All four fields are set on each call, so nothing stays open from the type before: going from
    // "ltll" to "ocean" closes factory and serial and opens box_type. An empty or other type
    // closes all four.
    EnableItem(m_tableName, "box_type", odType == "back_box" || odType == "ocean" ? TRUE : FALSE);
    EnableItem(m_tableName, "vehicle_type", odType == "vehicle" ? TRUE : FALSE);
    EnableItem(m_tableName, "factory", odType == "ltll" ? TRUE : FALSE);
    EnableItem(m_tableName, "serial", odType == "ltll" ? TRUE : FALSE);
}
