/*
 * Edits one front warehouse in a form generated from a field table and the UI table's columns. The
 * creator hands over the record id and the size before the dialog opens, because the form's widths
 * are worked out from the requested size. On opening, the form is built, the base class
 * initialises, and then a new record gets its department while an existing one is loaded by its
 * id.
 */
#include "Tavo/wms/front/RZWMSFrontDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include "src/text/StrUtil.h"

namespace
{

constexpr int kFrontLabel = 80;
constexpr int kFrontRow = 32;
constexpr int kFrontGap = 20;

// Two fields a row, the second a gap to the right; the address and the remark as wide as both.
constexpr FormField kFrontFields[] = {
    {.name = "front_number", .colour = FieldColour::Required, .at = {0, 0}},
    {.name = "front_name", .colour = FieldColour::Required, .at = {0, 1}},
    {.name = "address", .span = 2, .at = {1, 0}},
    {.name = "remark", .span = 2, .at = {2, 0}},
    {.name = "lng", .at = {3, 0}},
    {.name = "lat", .at = {3, 1}},
    {.name = "head", .at = {4, 0}},
};

} // namespace

CRZWMSFrontDlg::CRZWMSFrontDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = " 前置仓信息";
    m_tableName = "WMS_FRONT";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSFront";
    m_apiPaths[kPathInsert] = "/api/insertWMSFront";
    m_apiPaths[kPathUpdate] = "/api/updateWMSFront";
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 50;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZWMSFrontDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CRZWMSFrontDlg>(args);
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    // An opener that gives no width or height gets 600 by 500, and either way the size is fitted
    // to the screen.
    const CSize size =
        editor->FitSizeToScreen(args.width > 0 ? args.width : 600, args.height > 0 ? args.height : 500);
    editor->SetDialogSize(size.cx, size.cy);
    return editor;
}

void CRZWMSFrontDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_front");
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    // The record's key and its department have no visible field; both are emptied when the form is
    // reset.
    for (const char* name : {"id", "department_id"})
        (void)AddHiddenField(*form, name, CString(), HiddenOnReset::Cleared);
    const int left = m_buttonMargin[0];
    // Two columns share what the side margins and the gap leave. At a width of 600 with margins of
    // 20 this is (600 - 40 - 20) / 2 - 80 = 190, and the second column starts at 20 + 80 + 190 +
    // 20 = 310.
    const int value = (m_requestedWidth - 2 * left - kFrontGap) / 2 - kFrontLabel;
    for (const FormField& field : kFrontFields) {
        const int width = field.span == 2 ? 2 * value + kFrontLabel : value;
        CControlItem* item =
            PlaceFormField(*this, *form, layout, field,
                           {left + field.at.column * (kFrontLabel + value + kFrontGap),
                            m_buttonMargin[1] + field.at.row * kFrontRow, kFrontLabel, width, kFrontRow - 4});
        // The edit takes no more than its column holds.
        if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field.name) : nullptr;
            column != nullptr && item != nullptr)
            item->length = column->length;
    }
    // Styling comes before colouring, since it sets the normal caption colours and would wipe out
    // the marks of the required fields.
    StyleFormItems(form);
    AdoptChildren(form);
    ColourFormFields(*form, kFrontFields);
    AddEditExitButtons(true, false);
}

BOOL CRZWMSFrontDlg::OnInitDialog()
{
    // The fields are created first, so that the base class's initialisation finds them in place.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        if (CControlItem* department = FindItemIn(m_tableName, "department_id"))
            department->SetValue(DialogEnvironment().GetCurrentDepartmentId());
    }
    // A new record has no positive id, so nothing is queried for it.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}
