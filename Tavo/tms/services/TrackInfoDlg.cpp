#include "Tavo/tms/services/TrackInfoDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kTrackInfoLeftMargin = 20;
constexpr int kTrackInfoButtonBar = 50;
constexpr int kTrackInfoRow = 32;
// The drop-down keeps the constant's code as its value and shows its text.

struct TrackTimeButton {
    const char* name;
    const char* caption;
};
constexpr TrackTimeButton kTrackTimeButtons[] = {
    {"manual", "手工输入"}, {"auto_date", "填写日期"}, {"auto_minute", "填写时分"}};

bool IsTrackTimeButton(const CString& name)
{
    for (const TrackTimeButton& button : kTrackTimeButtons)
        if (name == button.name)
            return true;
    return false;
}

} // namespace

CTrackInfoDlg::CTrackInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运输跟踪信息";
    m_tableName = kTable;
    TakeRecordPaths(*this,
                    {.query = "/api/queryTrack", .insert = "/api/insertTrack", .update = "/api/updateTrack"});
    m_buttonMargin[0] = kTrackInfoLeftMargin;
    m_buttonMargin[3] = kTrackInfoButtonBar;
}

void CTrackInfoDlg::SetOrder(const CString& orderType, const CString& orderId)
{
    m_record.SetValue("order_id", orderId);
    m_record.SetValue("order_type", orderType);
}

bool CTrackInfoDlg::IsSavedRecordId() const
{
    return ::IsSavedRecordId(m_record.GetValue("id").str());
}

CString CTrackInfoDlg::StoredTimeType()
{
    const CString stored = GetConfigValue(kTimeTypeSetting);
    return stored.IsEmpty() ? CString("auto_minute") : stored;
}

CString CTrackInfoDlg::DescriptionPrefill(const CString& timeType)
{
    if (timeType == "auto_date")
        return CString(FormatDateOffset(0) + " ");
    if (timeType == "auto_minute")
        return CString(FormatDateMinuteOffset(0) + " ");
    return CString();
}

BOOL CTrackInfoDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (IsSavedRecordId()) {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ResetItemStates();
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
    } else {
        ApplyTrackTimeType();
    }
    UpdateButtons();
    return TRUE;
}

void CTrackInfoDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 320);
    const int a = width - 2 * kTrackInfoLeftMargin;
    const int label = a / 5;
    const int value = a - label;
    const int x = kTrackInfoLeftMargin;
    int y = m_buttonMargin[1];

    auto* timeType = new CControlItem;
    timeType->name = kTimeTypeSetting;
    timeType->type = "radio";
    timeType->value = StoredTimeType();
    // Added first, so that its buttons get their control ids as they join it.
    AddItem(timeType);
    if (EntersValues()) {
        int left = x;
        for (const TrackTimeButton& button : kTrackTimeButtons) {
            if (CControlItem* choice =
                    timeType->AddItem(button.name, button.caption, button.name, nullptr, "button", 0)) {
                choice->id = m_nextControlId++;
                choice->value_rc.SetRect(left, y + 6, left + 80, y + 26);
                choice->name_rc = choice->value_rc;
            }
            left += 90;
        }
        y += 32;
    }

    CControlItem* form = NewFormItem(kTable, "container");
    AddItem(form);
    for (const char* hidden : {"id", "department_id", "order_id", "order_type"}) {
        const bool isId = std::string(hidden) != "order_type";
        CControlItem* item = NewCaptionedItem(hidden, "", isId ? "id" : "string", isId ? "id" : "string");
        item->value = m_record.GetValue(hidden);
        if (!form->AddChild(item))
            delete item;
    }

    CControlItem* opType =
        NewCaptionedItem("op_type", "跟踪类型:", EntersValues() ? "combo" : "edit", "string");
    SetConstantLookup(opType, "track_type", 0);
    opType->valuealign |= kAlignRequired;
    opType->fmt |= kFmtCoded;
    opType->value = "track";
    if (EntersValues())
        opType->fmt |= kFmtReadOnly;
    (void)PlaceNameValue(opType, x, y, label, value, kTrackInfoRow);

    CControlItem* opTime = NewCaptionedItem("op_time", "跟踪时间:", "datetime", "string");
    opTime->value = FormatDateTimeOffset(0);
    (void)PlaceNameValue(opTime, x, y + kTrackInfoRow, label, value, kTrackInfoRow);

    CControlItem* descr = NewCaptionedItem("descr", "描述:", "edit", "string");
    descr->name_rc.SetRect(x, y + 80, x + a, y + 112);
    descr->value_rc.SetRect(x, y + 112, x + a, y + 272);
    descr->valuealign |= kAlignMultiLine;

    for (CControlItem* field : {opType, opTime, descr}) {
        field->fmt |= kFmtFramed;
        if (!form->AddChild(field))
            delete field;
    }

    if (m_confirmMode)
        AddOkCancelButtons(false);
    else if (!IsSavedRecordId())
        AddSaveExitButtons(false);
    else
        AddEditExitButtons(false, false);
}

void CTrackInfoDlg::ApplyTrackTimeType()
{
    if (FindItem(kTimeTypeSetting) == nullptr)
        return;
    CControlItem* descr = FindItemIn(kTable, "descr");
    if (descr == nullptr)
        return;
    const CString text = DescriptionPrefill(StoredTimeType());
    descr->SetValue(text);
    descr->ShowValue(text);
}

int CTrackInfoDlg::OnCommandId(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return CRZBaseDlg::OnCommandId(code, id);
    if (IsTrackTimeButton(item->name)) {
        (void)SetConfigValue(kTimeTypeSetting, item->name);
        if (CControlItem* radio = FindItem(kTimeTypeSetting))
            radio->ShowValue(item->name);
        ApplyTrackTimeType();
        UpdateButtons();
        return 1;
    }
    if (id == kCmdOk && !CheckRequiredFields())
        return 1;
    return CRZBaseDlg::OnCommandId(code, id);
}

void CTrackInfoDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == kTimeTypeSetting)
        ApplyTrackTimeType();
    CMyOrderDlg::OnItemModified(code, id);
}

BOOL CTrackInfoDlg::ValidateForm()
{
    const struct {
        const char* name;
        CString* result;
    } results[] = {{"op_time", &m_opTime}, {"descr", &m_descr}, {"op_type", &m_opType}};
    for (const auto& result : results) {
        if (const CControlItem* item = FindItemIn(kTable, result.name))
            *result.result = item->GetValue();
    }
    return TRUE;
}

void CTrackInfoDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(kTable);
    const CControlItem* descr = form != nullptr ? form->FindItemSz("descr") : nullptr;
    CString text = descr != nullptr ? descr->GetValue() : CString();
    text.Trim();
    const bool unsaved = m_editNew || m_pendingChanges > 0 ||
                         (form != nullptr && (form->modified_count > 0 || form->modified));
    EnableItemById(kCmdSave, !text.IsEmpty() && unsaved ? TRUE : FALSE);
}

void CTrackInfoDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    if (code != 0)
        return;
    m_editModify = 0;
    ResetItemStates();
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, FALSE);
    UpdateButtons();
    PostMessage(WM_CLOSE);
}
