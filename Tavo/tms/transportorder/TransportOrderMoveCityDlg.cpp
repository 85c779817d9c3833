/*
 * Builds its fields in code when it opens, in one of two layouts chosen by m_checkedCities, and on
 * validation turns the pick back into one of the candidate names. The candidates, the current
 * names and the mode have to be set before it opens, because OnInitDialog reads them to fill the
 * items.
 */
#include "Tavo/tms/transportorder/TransportOrderMoveCityDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/CaptionedItem.h"
#include "platform/base/CodePage.h"

namespace
{

// Makes the item without putting it on the form; the caller still passes it to AddItem, after
// setting its value or changing its flags.
CControlItem* MoveField(const char* name, const char* kind, const char* caption, const CRect& captionBox,
                        const CRect& valueBox)
{
    CControlItem* item = NewCaptionedItem(name, caption, kind, "string");
    item->name_rc = captionBox;
    item->value_rc = valueBox;
    item->fmt |= kFmtReadOnly | kFmtTransparent;
    item->namealign = kAlignRight;
    item->name_font_size = 10;
    item->value_font_size = 11;
    item->value_font_weight = 600;
    item->text_color = kPaletteMoveCityText;
    return item;
}

// A drop-down entry's caption is shown as it is given; an edit's value is the service's UTF-8,
// which its window shows converted.
CString Shown(const CString& utf8)
{
    return platform::Utf8ToGbkString(utf8.str()).c_str();
}

} // namespace

CTransportOrderMoveCityDlg::CTransportOrderMoveCityDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "转移站点";
    m_tableName.Empty();
    m_buttonMargin[3] = 50;
}

void CTransportOrderMoveCityDlg::SetCurrentNames(const CString& stop, const CString& city)
{
    m_fromStop = stop;
    m_cityName = city;
}

BOOL CTransportOrderMoveCityDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int w = RequestedWidthOr(*this, 400);
    const int x = 10;
    const int y = 10;
    // Half the inner width less 70 for a caption: at width 400, (400 - 20) / 2 - 70 = 120. In
    // one-city mode the city's value then spans 80 to 200 and the stop's 235 to 355.
    const int a = (w - 2 * x) / 2 - 70;
    if (m_checkedCities != 0) {
        CControlItem* from =
            MoveField("from_point", "edit", "把勾选的城市从", CRect(x, y + 20, x + a, y + 60),
                      CRect(x + a, y + 20, x + 2 * a, y + 60));
        from->value = m_fromStop;
        AddItem(from);
    } else {
        CControlItem* city = MoveField("from_city_name", "edit", "把站点", CRect(x, y + 20, x + 70, y + 60),
                                       CRect(x + 70, y + 20, x + 70 + a, y + 60));
        city->value = m_cityName;
        AddItem(city);
        const int left = x + 70 + a;
        CControlItem* from = MoveField("from_point", "edit", "从", CRect(left, y + 20, left + 35, y + 60),
                                       CRect(left + 35, y + 20, left + 35 + a, y + 60));
        from->value = m_fromStop;
        AddItem(from);
    }
    CControlItem* target = MoveField(kTarget, "combo", "移到", CRect(x, y + 60, x + 70, y + 100),
                                     CRect(x + 70, y + 60, x + 70 + a, y + 100));
    // MoveField makes each field read-only, which would keep this one from being picked, so that
    // bit comes off again; the transparent bit stays.
    target->fmt = (target->fmt & ~kFmtReadOnly) | kFmtFramed | kFmtCoded;
    // Each entry carries the untouched UTF-8 name beside the converted caption, since ValidateForm
    // compares the picked value with the UTF-8 candidates.
    for (const CString& stop : m_candidates)
        target->AddItem(stop, Shown(stop), nullptr, nullptr, nullptr, 0);
    AddItem(target);
    AddOkCancelButtons(true);
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    RecalcLayout();
    return TRUE;
}

BOOL CTransportOrderMoveCityDlg::ValidateForm()
{
    // Emptied first, so that the result of an earlier validation cannot remain when nothing
    // matches this time.
    m_chosen.Empty();
    const CControlItem* target = FindItem(kTarget);
    if (target == nullptr)
        return TRUE;
    const CString picked = target->GetValue();
    for (const CString& stop : m_candidates)
        if (stop == picked)
            m_chosen = stop;
    // A missing or unknown pick passes too, with m_chosen left empty, so the caller has to test
    // ChosenStop before it moves anything.
    return TRUE;
}
