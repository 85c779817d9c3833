// The alarm setting form: the document it is set on, the mode with its date and hour, the
// content and the account that set it; saving makes the alarm time from the date and hour.

#include "Tavo/tms/alarms/OrderAlarmInfoDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/alarms/OrderAlarm.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{

// The form's default size and its grid: a row every 30 pixels with fields 24 high, an 80 wide
// caption and a 200 wide value, so a plain field takes 280 pixels across.
constexpr int kAlarmWidth = 640;
constexpr int kAlarmHeight = 320;
constexpr int kAlarmRow = 30;
constexpr int kAlarmField = 24;
constexpr int kAlarmCaption = 80;
constexpr int kAlarmValue = 200;

} // namespace

COrderAlarmInfoDlg::COrderAlarmInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "告警设置信息";
    m_tableName = kTable;
    m_buttonMargin[3] = 50;
    m_apiPaths[kPathInsert] = "/api/insertOrderAlarm";
    m_apiPaths[kPathUpdate] = "/api/updateOrderAlarm";
    // A small form; an opener's size replaces it.
    CRZBaseDlg::SetDialogSize(kAlarmWidth, kAlarmHeight);
}

// The measures and the form the setting's rows share.
struct OrderAlarmForm {
    CControlItem* form;
    const CControlItem* table; // the alarm table, whose columns define the fields
    int width;
    int left;
    int top;
};

namespace
{

// The field's caption (null: its own) and value of valueWidth from x; the x after it.
int PlaceAlarmField(CControlItem* item, const char* caption, int x, int y, int valueWidth)
{
    // A field that could not be made takes no room: x comes back unchanged and the next field of
    // the row moves into its place.
    if (item == nullptr)
        return x;
    if (caption != nullptr)
        item->displayname = caption;
    item->name_rc.SetRect(x, y, x + kAlarmCaption, y + kAlarmField);
    item->value_rc.SetRect(x + kAlarmCaption, y, x + kAlarmCaption + valueWidth, y + kAlarmField);
    return x + kAlarmCaption + valueWidth;
}

} // namespace

void COrderAlarmInfoDlg::BuildForm()
{
    // The table's form item marks a form already built, so a second call adds nothing twice.
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    CControlItem* form = NewFormItem(kTable, "container");
    AddItem(form);
    const OrderAlarmForm alarm{.form = form,
                               .table = theTableContainer.FindTable(kTable),
                               .width = RequestedWidthOr(*this, kAlarmWidth),
                               .left = m_buttonMargin[0],
                               .top = m_buttonMargin[1]};
    CDialogEnvironment& session = DialogEnvironment();
    // These fields are given no rectangles here: they belong to the form so that their values can
    // travel with the save. alarm_time is among them because SaveAlarm writes the computed time
    // into it. They have to exist before the company and department are looked up below.
    for (const char* name : {"id", "order_id", "company_id", "department_id", "alarm_time"})
        (void)AlarmField(alarm, name, "id");
    // The session's company and department, unless the opener's stored setting names its own.
    if (CControlItem* company = form->FindItemSz("company_id");
        company != nullptr && company->value.IsEmpty())
        company->value = session.GetCompanyId();
    if (CControlItem* department = form->FindItemSz("department_id");
        department != nullptr && department->value.IsEmpty())
        department->value = session.GetCurrentDepartmentId();

    // With the left margin at 10 the type field ends at 10 + 80 + 200 = 290, and the number's
    // caption starts there.
    const int x = PlaceAlarmField(AlarmField(alarm, "order_type", "edit"), "表单类型:", alarm.left, alarm.top,
                                  kAlarmValue);
    (void)PlaceAlarmField(AlarmField(alarm, "order_number", "edit"), "单号：", x, alarm.top, kAlarmValue);
    AddAlarmModeRow(alarm, alarm.top + kAlarmRow);
    AddAlarmContentRows(alarm, alarm.top + 2 * kAlarmRow);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

CControlItem* COrderAlarmInfoDlg::AlarmField(const OrderAlarmForm& alarm, const char* name, const char* kind)
{
    // Without the table, or without such a column in it, the field is built by hand as a string,
    // so the form still works when the schema lacks it.
    const CControlItem* column = alarm.table != nullptr ? alarm.table->FindItemSz(name) : nullptr;
    CControlItem* item = nullptr;
    if (column != nullptr) {
        item = AddItemFromColumn(alarm.form, column, 0);
    } else {
        item = new CControlItem;
        item->name = name;
        item->db_type = "string";
        // A child the form refuses still belongs to this method, so it is freed here; callers must
        // expect null.
        if (!alarm.form->AddChild(item)) {
            delete item;
            return nullptr;
        }
    }
    if (item != nullptr) {
        // The kind asked for replaces whatever type the column brought, and the opener's record
        // supplies the value, which is empty when the record has none.
        item->type = kind;
        item->value = m_record.GetValue(name);
    }
    return item;
}

void COrderAlarmInfoDlg::AddAlarmModeRow(const OrderAlarmForm& alarm, int top)
{
    CControlItem* mode = AlarmField(alarm, "mode", "combo");
    const int x = PlaceAlarmField(mode, "告警方式:", alarm.left, top, 100);
    if (mode != nullptr) {
        (void)mode->AddItem("time", "具体时间", nullptr, nullptr, nullptr, 0);
        (void)mode->AddItem("day", "按天循环", nullptr, nullptr, nullptr, 0);
        mode->fmt |= kFmtCoded | kFmtReadOnly;
        // Anything but "day", an empty value included, becomes "time". The conversion below and
        // the date's visibility then deal with two modes only.
        if (mode->value != "day")
            mode->value = "time";
    }

    // A stored setting shows the date and hour its time stands for; a new one today, this hour.
    std::string date = GetTodayString();
    struct tm now = {};
    // When the clock cannot be broken down into local time the hour falls back to 0, which is
    // still one of the combo's entries.
    int hour = GetLocalTm(GetWallClockTime(), &now) != nullptr ? now.tm_hour : 0;
    const CString stored = m_record.GetValue("alarm_time");
    if (!stored.IsEmpty()) {
        std::string storedDate;
        int storedHour = 0;
        // The time is read in the mode settled above: 28800 gives hour 8 in mode "day", but a
        // moment on the first days of 1970 in mode "time". A time that does not fit leaves today
        // and this hour in place.
        if (OrderAlarmDateHour(mode != nullptr ? mode->value.str() : "time",
                               std::strtoll(stored.GetString(), nullptr, 10), storedDate, storedHour)) {
            hour = storedHour;
            // A daily alarm has no date, so today's stays in the hidden field and is there if the
            // user switches to "time".
            if (!storedDate.empty())
                date = storedDate;
        }
    }
    // The names of this item and the hour's are the ones SaveAlarm looks up. Both are added to the
    // dialog itself, not to the form item.
    auto* day = new CControlItem;
    day->name = kDateItem;
    day->type = "date";
    day->db_type = "date";
    day->value = date.c_str();
    day->value_rc.SetRect(x + 8, top, x + 128, top + kAlarmField);
    AddItem(day);
    auto* hours = new CControlItem;
    hours->name = kHourItem;
    hours->type = "combo";
    hours->db_type = "string";
    // The entries are "0" to "23" without leading zeros. The value set below is written the same
    // way, so that it matches an entry's code: hour 8 is "8", not "08".
    for (int everyHour = 0; everyHour < 24; ++everyHour) {
        const std::string text = std::to_string(everyHour);
        (void)hours->AddItem(text.c_str(), text.c_str(), nullptr, nullptr, nullptr, 0);
    }
    hours->fmt |= kFmtCoded | kFmtReadOnly;
    hours->value = std::to_string(hour).c_str();
    // Offsets from the end of the mode field: the date takes 8 to 128, the hour 136 to 196, and
    // the unit text starts at 200.
    hours->value_rc.SetRect(x + 136, top, x + 196, top + kAlarmField);
    AddItem(hours);
    (void)AddTextItem(x + 200, top, 24, kAlarmField, "alarm_hour_unit", "时");
}

void COrderAlarmInfoDlg::AddAlarmContentRows(const OrderAlarmForm& alarm, int top)
{
    if (CControlItem* descr = AlarmField(alarm, "descr", "edit")) {
        descr->displayname = "告警内容：";
        descr->name_rc.SetRect(alarm.left, top, alarm.left + kAlarmCaption, top + kAlarmField);
        // The value runs to the right margin, which is taken equal to the left one, and is 96
        // high. The account row below starts at 104, leaving a gap of 8.
        descr->value_rc.SetRect(alarm.left + kAlarmCaption, top, alarm.width - alarm.left, top + 96);
        descr->valuealign |= kAlignMultiLine;
    }
    CControlItem* op = AlarmField(alarm, "op", "edit");
    (void)PlaceAlarmField(op, "设置人帐号:", alarm.left, top + 104, kAlarmValue);
    // Only an empty account gets the current login, so opening a stored setting does not put
    // another user's name on it.
    if (op != nullptr && op->value.IsEmpty())
        op->value = DialogEnvironment().GetLoginName();
}

BOOL COrderAlarmInfoDlg::OnInitDialog()
{
    // The items are built before the base class sets the dialog up. The date's visibility comes
    // last and reads the mode AddAlarmModeRow settled, so a stored daily alarm opens with its date
    // hidden.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    ShowDateForMode(GetItemValue(kTable, "mode"));
    UpdateButtons();
    return TRUE;
}

int COrderAlarmInfoDlg::OnCommandId(int code, int id)
{
    // Save goes through SaveAlarm, so that alarm_time is computed first; other commands stay with
    // the base class.
    if (id != kCmdSave)
        return CRZBaseDlg::OnCommandId(code, id);
    SaveAlarm(code, id);
    return 1;
}

void COrderAlarmInfoDlg::OnItemChanged(int code, int id)
{
    // While m_changeLock is set the item is not looked up and the date stays as it is, but the
    // base class still hears of the change.
    if (const CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
        item != nullptr && item->name == "mode")
        ShowDateForMode(item->GetValue());
    CRZBaseDlg::OnItemChanged(code, id);
}

void COrderAlarmInfoDlg::ShowDateForMode(const CString& mode)
{
    if (CControlItem* day = FindItem(kDateItem))
        item_windows::Show(*day, mode == "day" ? FALSE : TRUE);
}

void COrderAlarmInfoDlg::SaveAlarm(int code, int id)
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    CControlItem* descr = form->FindItemSz("descr");
    // The content is required only if the form has the field; a form without it goes on to the
    // time.
    if (descr != nullptr && descr->GetValue().IsEmpty()) {
        ShowWarning("【告警内容】不能为空!");
        if (descr->window != nullptr)
            descr->window->SetFocus();
        return;
    }
    const CString mode = GetItemValue(kTable, "mode");
    const CControlItem* day = FindItem(kDateItem);
    const CControlItem* hours = FindItem(kHourItem);
    const CString hourText = hours != nullptr ? hours->GetValue() : CString();
    // An empty hour has to become -1, which OrderAlarmTime refuses. atoi would turn it into 0, and
    // the alarm would be set for midnight without a word.
    const int hour = hourText.IsEmpty() ? -1 : std::atoi(hourText.GetString());
    // In mode "day" the hidden date is passed along but not read: hour 8 gives 28800 whatever it
    // holds. In mode "time" a missing or short date gives -1 and the warning.
    const INT64 seconds =
        OrderAlarmTime(mode.str(), day != nullptr ? day->GetValue().str() : std::string(), hour);
    if (seconds < 0) {
        ShowWarning("【告警时间】不正确!");
        return;
    }
    if (CControlItem* alarmTime = form->FindItemSz("alarm_time")) {
        const CString computed = std::to_string(seconds).c_str();
        // The field is marked modified only when the time really differs, so saving an edited text
        // alone does not report a new alarm time. This must come before SaveForm, which sends the
        // form.
        if (alarmTime->GetValue() != computed) {
            alarmTime->SetValue(computed);
            alarmTime->SetModified(TRUE);
        }
    }
    SaveForm(code, id);
}
