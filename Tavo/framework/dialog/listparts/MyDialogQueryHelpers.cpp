// Query-bar combos placed by the page layouts, the width and height fitting of layouts, the
// room a layout has, the remark manager and the small record accessors of the openers.

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

// The caption of a query-bar item ends in ":" and stands left of its value.
constexpr UINT kQueryComboCaption = kAlignRight | DT_SINGLELINE;
// A destination-station combo: codes, a list to choose from, "全部" first.
constexpr UINT kDestStationComboFlags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst;

} // namespace

std::string JoinedDepartmentIds()
{
    std::string ids;
    if (const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList()) {
        for (const auto& department : departments->children) {
            if (!ids.empty())
                ids += '|';
            ids += department->GetChildValue("id");
        }
    }
    return ids;
}

CControlItem* PlaceQueryCombo(CControlItem* bar, const char* name, const char* caption, UINT flags,
                              const CString& value, int x, int y, int captionWidth, int valueWidth,
                              int height)
{
    if (!bar)
        return nullptr;
    CControlItem* combo = bar->FindItemSz(name);
    if (!combo) {
        combo = new CControlItem;
        combo->name = name;
        combo->displayname = caption;
        combo->db_type = "string";
        combo->type = "combo";
        combo->table_descr_item_name = "name";
        combo->table_code_item_name = "id";
        combo->namealign = kQueryComboCaption;
        combo->fmt = flags;
        combo->value = value;
        if (!bar->AddChild(combo)) {
            delete combo;
            return nullptr;
        }
    }
    combo->name_rc = CRect(x, y, x + captionWidth, y + height);
    combo->value_rc = CRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    return combo;
}

CControlItem* CMyDialog::AddDestStationCombo(int x, int y, int captionWidth, int valueWidth, int height)
{
    const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList();
    if (!departments || departments->children.size() <= 1 || m_queryContainerName.IsEmpty())
        return nullptr;
    return PlaceQueryCombo(FindItem(m_queryContainerName), "dest_station_id",
                           "目的网点:", kDestStationComboFlags, CString(), x, y, captionWidth,
                           FitSessionListComboWidth(valueWidth, departments), height);
}

int CMyDialog::PadTextWidth(int width)
{
    return width + width / 5;
}

int CMyDialog::FitButtonWidth(int width)
{
    int measured = 0;
    int height = 0;
    (void)MeasureButtonText("small_button", "客户对账", measured, height, nullptr);
    return std::max(width, measured + 12);
}

// The query bar's captions and values are drawn in its own point sizes, which grow with the
// font-size setting: the widths are measured in those, not in the dialog's font. A bar not made
// yet gets the sizes of the setting when it joins the page.
CSize CMyDialog::MeasureQueryBarText(const char* text, bool caption)
{
    const CControlItem* bar = m_queryContainerName.IsEmpty() ? nullptr : FindItem(m_queryContainerName);
    const ListFontSizes setting = ListFontsForSetting(SessionFontSize());
    CControlItem measured;
    measured.displayname = text;
    const int barSize = bar == nullptr ? 0 : (caption ? bar->name_font_size : bar->value_font_size);
    measured.name_font_size = barSize > 0 ? barSize : (caption ? setting.caption : setting.value);
    if (bar != nullptr)
        measured.name_font_weight = caption ? bar->name_font_weight : bar->value_font_weight;
    CSize size(0, 0);
    MeasureItemCaption(&measured, size);
    return size;
}

int CMyDialog::QueryComboWidth(const char* text)
{
    // A box shows its text from 4 px (5 where it takes typing: its edit stands 3 px in and keeps
    // 2 of its own) up to its 18-px arrow; the measure has 4 of those.
    constexpr int kComboTextRoom = 20;
    return static_cast<int>(MeasureQueryBarText(text, false).cx) + kComboTextRoom;
}

int CMyDialog::FitSessionListComboWidth(int width, const CAPPParamItem* list)
{
    width = std::max(width, QueryComboWidth("全部"));
    if (list != nullptr)
        for (const auto& entry : list->children)
            width = std::max(
                width, QueryComboWidth(platform::Utf8ToGbkString(entry->GetChildValue("name")).c_str()));
    return width;
}

int CMyDialog::FitDateWidth(int width)
{
    const CSize digits = MeasureQueryBarText("2014", false);
    if (digits.cx <= 0)
        return width;
    // The measure pads the text by four pixels; the layout insets a date box by one on each side.
    return std::max(width, CMyDateTimeCtrl::FittingWidth(static_cast<int>(digits.cx) - 4) + 2);
}

int CMyDialog::FitLabelWidth(int width)
{
    return std::max(width, static_cast<int>(MeasureQueryBarText("对账日期从:", true).cx) + 4);
}

int CMyDialog::FitTextHeight(int height)
{
    if (!m_font.GetSafeHandle())
        return height;
    CSize size(0, 0);
    MeasureText("国", size);
    if (size.cy <= 0)
        return height;
    // MeasureText adds two pixels to the line height.
    return std::max(height, static_cast<int>(size.cy) - 2 + 8);
}

int CMyDialog::GetContentHeight()
{
    int height = m_requestedHeight;
    if (height <= 0) {
        CRect client(0, 0, 0, 0);
        if (GetSafeHwnd())
            GetClientRect(&client);
        height = client.Height();
    }
    return height - m_buttonMargin[1] - m_buttonMargin[2];
}

int CMyDialog::GetContentWidth()
{
    int width = m_requestedWidth;
    if (width <= 0) {
        CRect client(0, 0, 0, 0);
        if (GetSafeHwnd())
            GetClientRect(&client);
        width = client.Width();
    }
    return width - 2 * m_buttonMargin[0];
}

void CMyDialog::OpenRemarkManager(const char* remarkType)
{
    const CString type = remarkType ? remarkType : "";
    const CSize size = FitSizeToScreen(600, 500);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("remark_type", type);
    (void)OpenDialogModal("CRemarkMgDlg", args);
    if (type == "spec_req")
        FillRemarkCombo();
}

void CMyDialog::OpenRemarkMaintenance()
{
    static const std::pair<const char*, const char*> kRemarkTypes[] = {
        {"RZ_SHIPPING_ORDER", "shipping_order"}, {"DISPATCH", "dispatch"}, {"RZ_T_ORDER", "t_order"}};
    for (const auto& [table, type] : kRemarkTypes)
        if (m_tableName == table) {
            OpenRemarkManager(type);
            return;
        }
}

CString CMyDialog::GetFormId() const
{
    if (m_tableName.IsEmpty())
        return {};
    return GetItemValue(m_tableName, "id");
}

void CMyDialog::SetDepartmentId(const CString& departmentId)
{
    m_record.SetValue("department_id", departmentId);
}

CString CMyDialog::GetRecordValue(const char* fieldName) const
{
    return m_record.GetValue(fieldName ? fieldName : "");
}
