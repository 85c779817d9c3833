#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kExceptionCaption = 80;
constexpr int kExceptionRow = 32;
constexpr int kExceptionTallRow = 128;

struct ExceptionField {
    const char* name;
    const char* kind;
};

// One row: the left field, the right one (null: the left spans both columns), and its height.
struct ExceptionRow {
    ExceptionField left;
    ExceptionField right;
    int height;
};

constexpr ExceptionRow kExceptionRows[] = {
    {{"number", "edit"}, {"acc_time", "datetime"}, kExceptionRow},
    {{"curr_time", "datetime"}, {"feedback", "edit"}, kExceptionRow},
    {{"carrier_name", "edit"}, {nullptr, nullptr}, kExceptionRow},
    {{"carrier_phone", "edit"}, {"s_number", "edit"}, kExceptionRow},
    {{"exp_type", "combo"}, {"exp_quantity", "edit"}, kExceptionRow},
    {{"exp_descr", "edit"}, {nullptr, nullptr}, kExceptionTallRow},
    {{"exp_move", "edit"}, {nullptr, nullptr}, kExceptionTallRow},
    {{"exp_result", "edit"}, {nullptr, nullptr}, kExceptionRow},
    {{"resp_party", "edit"}, {"exp_amount", "edit"}, kExceptionRow},
};

} // namespace

CRZTMSExceptionDlg::CRZTMSExceptionDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "异常信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZException";
    m_apiPaths[kPathInsert] = "/api/insertRZException";
    m_apiPaths[kPathUpdate] = "/api/updateRZException";
    m_attachmentType = "exception";
    m_buttonMargin[3] = 50;
}

void CRZTMSExceptionDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 600;
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int half = (width - 2 * margin - 20) / 2;
    const int normal = half - kExceptionCaption;
    const int wide = 2 * normal + kExceptionCaption;
    const bool existing = IsPositiveIntString(m_record.GetValue("id").str());
    const UITableDef* table = theTableContainer.FindUITable("ui_rz_exception");

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        AddItem(form);
        for (const char* name : {"id", "shipping_order_id", "order_id"})
            (void)form->AddItem(name, "", m_record.GetValue(name).str().c_str(), "id", "id", 0);
        (void)form->AddItem("order_type", "", m_record.GetValue("order_type").str().c_str(), "string", "", 32);
        AddDepartmentItem(form);
    }
    char now[32] = {};
    GetNowText(now);
    const auto place = [&](const ExceptionField& field, int x, int y, int valueWidth, int height) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, x, y, kExceptionCaption, valueWidth, height - 4, true);
        const std::string_view name = field.name;
        if (name == "number" && existing)
            item->fmt |= kFmtReadOnly;
        if (name == "acc_time" || name == "curr_time") {
            item->value = now;
            item->default_value = item->value;
        }
        if (name == "exp_type")
            item->fmt |= kFmtCoded;
        if (height == kExceptionTallRow)
            item->valuealign |= kAlignMultiLine;
        if (!form->AddChild(item))
            delete item;
    };
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    const int rightX = margin + half + 20;
    for (const ExceptionRow& row : kExceptionRows) {
        if (row.right.name != nullptr) {
            place(row.left, margin, y, normal, row.height);
            place(row.right, rightX, y, normal, row.height);
        } else {
            place(row.left, margin, y, wide + 20, row.height);
        }
        y += row.height;
    }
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
    if (IsPositiveIntString(id.str())) {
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
    if (SessionIsOffline()) {
        ShowWarning(kExceptionOfflineMessage);
        return;
    }
    CRZBaseDlg::SaveForm(code, id);
}
