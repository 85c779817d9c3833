/*
 * Lays out the form of one dispatch order and decides whether it is open for entry or locked. The
 * constructor sets the table, state field and service paths; OnInitDialog then builds the items,
 * runs the base initialisation and locks the form if the record carries a positive id. BuildForm
 * places the fields in three columns and ends with AddButtonBar, which adds buttons by the user's
 * rights. The id in m_record is the one mark of a stored order: OnInitDialog and UpdateButtons
 * both test it.
 */
#include "Tavo/fleet/dispatch/RZDispatchDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kFormCaptionWidth = 80;
constexpr int kFormRowStep = 40;
constexpr int kFormFirstRow = 40;
constexpr int kFormFieldHeight = 30;
constexpr int kFormButtonBar = 50;

} // namespace

CRZDispatchDlg::CRZDispatchDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "派车单信息";
    m_tableName = kTable;
    m_stateField = "dispatch_state";
    // Loaded by id through the list's own path; new orders and invalidations through the simple
    // dispatch paths, never the fleet dispatch order's, whose ids are another table's.
    m_apiPaths[kPathMainQuery] = "/api/queryRZDispatch";
    m_apiPaths[kPathInsert] = "/api/insertRZDispatch";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZDispatch";
    // The same 50 px that AddButtonBar subtracts from the form's height to place its row; both use
    // kFormButtonBar and must change together.
    m_buttonMargin[3] = kFormButtonBar;
}

CRZDispatchDlg::~CRZDispatchDlg() = default;

BOOL CRZDispatchDlg::OnInitDialog()
{
    // The items come first so that the base initialisation finds them in place.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // An empty id or "0" is not positive, so such a record stays open for entry as a new order.
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        OpenStoredRecordLocked(*this, m_tableName);
    }
    UpdateButtons();
    return TRUE;
}

void CRZDispatchDlg::UpdateButtons()
{
    // The base runs first; the other way round it could enable again the two buttons switched off
    // below.
    CRZBaseDlg::UpdateButtons();
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    EnableItemById(kCmdModify, FALSE);
    EnableItemById(kCmdSave, FALSE);
}

void CRZDispatchDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int formWidth = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int left = m_buttonMargin[0];
    // A third of the inner width less the caption, then an eighth kept free as a gap, with 160 as
    // the upper limit. For a width of 800 and a margin of 4: 788 / 3 = 262, less 80 is 182, less
    // 22 is 160. For a width of 600: 196, 116, then 102.
    const int cellValueRoom = (formWidth - 2 * left - 4) / 3 - kFormCaptionWidth;
    const int valueWidth = std::min(160, cellValueRoom - cellValueRoom / 8);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_dispatch");

    CControlItem* form = FindItem(m_tableName);
    // The form is created once; a later call finds it and only applies the column definitions
    // again to its fields.
    if (form == nullptr) {
        form = NewFormItem(m_tableName, "table");
        form->name_font_name = "微软雅黑";
        form->value_font_name = "微软雅黑";
        AddItem(form);
        (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
        AddDepartmentItem(form);
    }
    const auto field = [&](const char* name, const char* kind, int x, int y, int width) {
        CControlItem* item = form->FindItemSz(name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = name;
            // A refused child has no owner yet, so it is deleted here and the caller gets null.
            if (!form->AddChild(item)) {
                delete item;
                return static_cast<CControlItem*>(nullptr);
            }
        }
        (void)ApplyColumnDef(item, table, kind, x, y, kFormCaptionWidth, width, kFormFieldHeight, true);
        return item;
    };
    const int column = kFormCaptionWidth + valueWidth;
    int y = kFormFirstRow;
    const bool withTime = SessionOrDefaults().dispatchingHasTime;
    if (CControlItem* time = field("dispatch_time", withTime ? "datetime" : "date", left, y,
                                   withTime ? valueWidth + 80 : valueWidth)) {
        // Only an empty time is filled with the present one; a value already there is kept and
        // becomes the default as well.
        if (time->value.IsEmpty()) {
            char now[20];
            GetNowText(now);
            time->value = now;
        }
        time->default_value = time->value;
    }
    (void)field("number", "edit", left + 2 * valueWidth + 160, y, valueWidth);
    y += kFormRowStep;
    (void)field("vehicle_number", "edit", left, y, valueWidth);
    (void)field("driver_name", "edit", left + column, y, valueWidth);
    (void)field("driver_mobile", "edit", left + 2 * column, y, valueWidth);
    // The customer's value spans two columns: 80 for the caption plus 2 * valueWidth + 80 ends
    // exactly at left + 2 * column.
    y += kFormRowStep;
    (void)field("customer_name", "edit", left, y, 2 * valueWidth + 80);
    y += kFormRowStep;
    (void)field("freight", "edit", left, y, valueWidth);
    (void)field("r_freight", "edit", left + column, y, valueWidth);
    StyleFormItems(form);

    AddButtonBar(formWidth, left);
}

void CRZDispatchDlg::AddButtonBar(int formWidth, int left)
{
    // The bottom row: 72 x 30 buttons 84 apart from 9 px inside the margin, centred in the bar.
    const int barTop = (m_requestedHeight > 0 ? m_requestedHeight : 600) - m_captionHeight -
                       m_buttonMargin[2] - kFormButtonBar;
    const int buttonTop = barTop + (kFormButtonBar - 30) / 2;
    int x = left + 9;
    const auto button = [&](int id, const char* caption, int bx, int by, int bw, int bh) {
        // A button that exists already is left where it is, so a repeated call adds no second one.
        if (FindItemById(id) == nullptr)
            (void)AddButtonItem("big_button", caption, id, bx, by, bw, bh);
    };
    // Either right brings all four buttons; UpdateButtons settles which of them can be used.
    if (HasPermission("rz_dispatch_new") || HasPermission("rz_dispatch_update")) {
        for (const auto& [id, caption] :
             {std::pair{kCmdAdd, "添加"}, {kCmdDelete, "删除"}, {kCmdModify, "修改"}, {kCmdSave, "保存"}}) {
            button(id, caption, x, buttonTop, 72, 30);
            x += 84;
        }
    }
    if (HasPermission("rz_dispatch_invalid")) {
        button(kCmdInvalidateForm, "作废", x, buttonTop, 72, 30);
        // x moves on only for buttons the user has a right to, so the insurance button closes up
        // to the left. With both groups it stands at left + 9 + 5 * 84 + 20 = left + 449, with
        // neither at left + 29.
        x += 84;
    }
    button(kCmdBuyInsurance, "购买保险", x + 20, buttonTop + 3, 76, 24);
    button(kCmdExit, "退出", formWidth - left - 84, buttonTop, 76, 30);
}
