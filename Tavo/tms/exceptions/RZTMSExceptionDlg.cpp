/*
 * Lays out and runs the form for one exception record, in two columns driven by a table of rows.
 * The record's id decides the mode: a positive one loads the stored record into a locked form with
 * edit buttons, anything else gives an open form with save buttons. BuildForm must run before the
 * base initialisation and the query, which names the form it created as its target. Saving goes
 * through the base class, but only while the session is online.
 */
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <initializer_list>

namespace
{

constexpr int kExceptionCaption = 80;
constexpr int kExceptionRow = 32;
// Four normal rows high. BuildForm also tests for this height to decide which fields take several
// lines, so a field moved to such a row becomes multi-line.
constexpr int kExceptionTallRow = 128;

constexpr int kExceptionColumnGap = 20;

// A row of the form: one field a column (a field of span 2 takes both) and the row's height.
struct ExceptionRow {
    // An initializer_list only refers to its elements. The constant array below keeps them alive
    // for the whole run; a row filled from a temporary list would be left pointing at dead fields.
    std::initializer_list<FormField> fields;
    int height;
};

// Rows are placed from top to bottom, fields from left to right. Seven rows of 32 and two of 128
// make the form 480 high, so from a top of 10 the upload button's line begins at 490.
const ExceptionRow kExceptionRows[] = {
    {{{.name = "number"}, {.name = "acc_time", .kind = "datetime"}}, kExceptionRow},
    {{{.name = "curr_time", .kind = "datetime"}, {.name = "feedback"}}, kExceptionRow},
    {{{.name = "carrier_name", .span = 2}}, kExceptionRow},
    {{{.name = "carrier_phone"}, {.name = "s_number"}}, kExceptionRow},
    {{{.name = "exp_type", .kind = "combo", .fmt = kFmtCoded}, {.name = "exp_quantity"}}, kExceptionRow},
    {{{.name = "exp_descr", .span = 2}}, kExceptionTallRow},
    {{{.name = "exp_move", .span = 2}}, kExceptionTallRow},
    {{{.name = "exp_result", .span = 2}}, kExceptionRow},
    {{{.name = "resp_party"}, {.name = "exp_amount"}}, kExceptionRow},
};

} // namespace

CRZTMSExceptionDlg::CRZTMSExceptionDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "异常信息";
    m_tableName = kTable;
    TakeRecordPaths(*this, {.query = "/api/queryRZException",
                            .insert = "/api/insertRZException",
                            .update = "/api/updateRZException"});
    m_attachmentType = "exception";
    m_buttonMargin[3] = 50;
}

void CRZTMSExceptionDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 600);
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // For a width of 600 and a margin of 10, half is 280, normal 200 and wide 480. A field across
    // both columns gets 480 + 20 = 500 and ends at 10 + 80 + 500 = 590, level with the right
    // column.
    const int half = (width - 2 * margin - kExceptionColumnGap) / 2;
    const int normal = half - kExceptionCaption;
    const int wide = 2 * normal + kExceptionCaption;
    // Decides two things further down: whether the number is read-only, and which set of buttons
    // is added.
    const bool existing = IsPositiveIntString(m_record.GetValue("id").str());
    const UITableDef* table = theTableContainer.FindUITable("ui_rz_exception");

    CControlItem* form = FindItem(m_tableName);
    // The ids, the order type and the department are added once, with the form itself. They carry
    // the values of the opener's record, so a new exception stays tied to its order.
    if (form == nullptr) {
        form = NewFormItem(m_tableName, "container");
        AddItem(form);
        for (const char* name : {"id", "shipping_order_id", "order_id"})
            (void)form->AddItem(name, "", m_record.GetValue(name).str().c_str(), "id", "id", 0);
        (void)form->AddItem("order_type", "", m_record.GetValue("order_type").str().c_str(), "string", "",
                            32);
        AddDepartmentItem(form);
    }
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    for (const ExceptionRow& row : kExceptionRows) {
        // Caption and value width add up to 80 + 220 = 300, the same step that puts the right
        // column at 310. The field is 4 lower than its row, which keeps neighbouring rows apart.
        const FormGrid grid{.left = margin,
                            .top = y,
                            .captionWidth = kExceptionCaption,
                            .valueWidth = normal + kExceptionColumnGap,
                            .rowHeight = row.height,
                            .fieldHeight = row.height - 4};
        int column = 0;
        // The field is a copy, because its width is set here while the table of rows is constant.
        // PlaceFormFields gets it as a span of one, and the column it returns is where the next
        // field of the row goes.
        for (FormField field : row.fields) {
            // The gap between the columns is no part of a value.
            field.valueWidth = field.span == 2 ? wide + kExceptionColumnGap : normal;
            column = PlaceFormFields(*this, *form, table, grid, {&field, 1}, 0, column);
            CControlItem* item = form->FindItemSz(field.name);
            if (item != nullptr && row.height == kExceptionTallRow)
                item->valuealign |= kAlignMultiLine;
        }
        y += row.height;
    }
    CControlItem* number = form->FindItemSz("number");
    if (number != nullptr && existing)
        number->fmt |= kFmtReadOnly;
    char now[32] = {};
    GetNowText(now);
    // Both times get the same text from one reading of the clock, as the value and as the default.
    for (const char* stamped : {"acc_time", "curr_time"}) {
        if (CControlItem* item = form->FindItemSz(stamped))
            item->value = item->default_value = now;
    }
    const int rightX = margin + half + kExceptionColumnGap;
    // The right edge of the right column's values, 590 at a width of 600; the button, 70 wide,
    // therefore starts at 520 and ends flush with the fields.
    const int buttonRight = rightX + kExceptionCaption + normal;
    CControlItem* upload =
        AddButtonItem("small_button", "上传照片", kCmdUploadPictures, buttonRight - 70, y + 4, 70, 24);
    if (upload != nullptr)
        upload->name = "upload_photos";
    StyleFormItems(form);
    if (existing)
        AddEditExitButtons(true, false);
    else
        AddSaveExitButtons(true);
}

BOOL CRZTMSExceptionDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    const CString id = m_record.GetValue("id");
    // A new record skips this block: nothing is queried and the form stays open for input.
    if (IsPositiveIntString(id.str())) {
        // The query asks for a single record, by its id and department, and the form is disabled
        // right after it is sent, so a stored exception opens locked.
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFlagQuiet);
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    }
    UpdateCaption();
    return TRUE;
}

void CRZTMSExceptionDlg::SaveForm(int code, int id)
{
    // Checked before the base class is called, so an offline save ends with the warning and the
    // entries stay in the form.
    if (SessionIsOffline()) {
        ShowWarning(kExceptionOfflineMessage);
        return;
    }
    CRZBaseDlg::SaveForm(code, id);
}
