// The main window's top bar: building it after the start-up synchronisation, the units of
// the working department and the caption band painted behind the selectors.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr UINT kLogoPng = 410;
constexpr int kCaptionButtonWidth = 24;
// Texts of the band's right side: the edition before "●" and the company line.
constexpr const char* kProductTitle = "岚舟物流云";
constexpr const char* kCompanyText = "岚舟软件 提供技术支持";

// Applied to the session's part of a text only, before it is joined to a literal: the literals go
// to the controls and to DrawText as they stand, so converting the joined string would change them
// too.
CString FromUtf8(const CString& text)
{
    return CString(platform::Utf8ToGbkString(text.str()).c_str());
}

// The values are copied unchanged into a CControlItem, except fmt, whose bits are added to those a
// new item already has.
struct TopBarItemDef {
    const char* name;
    const char* dbType;
    const char* kind;
    UINT fmt;
    UINT nameAlign;
    int nameFontSize;
    int valueFontSize;
};

// The selectors and texts of the top bar, in the order they are built and laid out.
constexpr TopBarItemDef kDepartmentText = {"department_name", "string", "text", 0x80, 0x10000000, 12, 10};
constexpr TopBarItemDef kDepartmentCombo = {"current_department", "string", "combo", 0x282,
                                            0x20000000,           12,       10};
constexpr TopBarItemDef kFleetText = {"fleet_name", "string", "text", 0x280, 0x10000000, 10, 10};
constexpr TopBarItemDef kWarehouseCombo = {"current_warehouse", "id", "combo", 0x282, 0x20000000, 10, 10};

// The item has no window yet; AddTopBarItem registers it and creates its controls. Normal and
// focus colours are the same, so a focused selector still blends into the band.
CControlItem* MakeTopBarItem(const TopBarItemDef& def, const CString& caption, COLORREF textColor,
                             COLORREF backColor)
{
    auto* item = new CControlItem;
    item->name = def.name;
    item->displayname = caption;
    item->db_type = def.dbType;
    item->type = def.kind;
    item->fmt |= def.fmt;
    item->namealign = def.nameAlign;
    item->name_font_size = def.nameFontSize;
    item->value_font_size = def.valueFontSize;
    item->name_font_weight = 500;
    item->value_font_weight = 500;
    item->text_color = textColor;
    item->value_color = textColor;
    item->focus_text_color = textColor;
    item->name_bk_color = backColor;
    item->bk_color = backColor;
    item->focus_bk_color = backColor;
    return item;
}

// A font of the band: "微软雅黑" at a pixel height and weight.
void CreateBandFont(CFont& font, int height, int weight)
{
    // A positive height asks GDI for a cell height, internal leading included, so the glyphs come
    // out smaller than the number.
    font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "微软雅黑");
}

} // namespace

void CTavoDlg::ReloadUnits()
{
    theTableContainer.LoadAllCustomCaptions();
    struct UnitSetting {
        const char* setting;
        const char* constantType;
        CString CSession::*field;
    };
    // Each row ties a setting to its constant type and, by member pointer, to the session field it
    // fills; another unit needs only another row.
    static const UnitSetting kUnits[] = {{"unit_of_weight", "weight", &CSession::unitOfWeight},
                                         {"unit_of_volume", "volume", &CSession::unitOfVolume}};
    for (const UnitSetting& unit : kUnits) {
        const CString value = theLogisticsDB.GetConfig(unit.setting);
        // An empty setting, or one the constants cannot describe, leaves the session's present
        // unit in place.
        if (!value.IsEmpty() && !m_session.GetConstantDescr(unit.constantType, value).IsEmpty())
            m_session.*unit.field = value;
    }
}

void CTavoDlg::AddTopBarItem(CControlItem* item)
{
    AddItem(item);
    item_windows::CreateControls(*item, this, 0);
}

void CTavoDlg::BuildMainUI()
{
    ReloadUnits();

    ShowWindow(SW_HIDE);
    // Removing the region gives the window its full rectangle back; otherwise the main window
    // would stay clipped to the login view's shape. No redraw is asked for, as the window is
    // hidden by now.
    SetWindowRgn(nullptr, FALSE);
    if (m_loginDlg.GetSafeHwnd() != nullptr)
        m_loginDlg.ShowWindow(SW_HIDE);
    m_loggedIn = 1;

    const COLORREF textColor = m_captionTextColor;
    const COLORREF backColor = m_captionColor;
    // With the top bit set the department is a fixed text; without it the user gets a combo to
    // switch departments.
    if ((m_session.privilegeMask & 0x80000000u) != 0) {
        CControlItem* item = MakeTopBarItem(kDepartmentText, "网点: " + FromUtf8(m_session.departmentName),
                                            textColor, backColor);
        item->name_bk_color = m_backgroundColor;
        AddTopBarItem(item);
    } else {
        CControlItem* item = MakeTopBarItem(kDepartmentCombo, "网点: ", textColor, backColor);
        item->table_descr_item_name = "name";
        item->table_code_item_name = "id";
        // Set before AddTopBarItem, so the controls are created with the current department
        // already in the item.
        item->value = m_session.departmentId;
        AddTopBarItem(item);
        // Without a window there is no combo to fill, and the switch is left out as well. Filling
        // comes first, so the switch works on a complete list.
        if (item->window != nullptr) {
            FillDepartmentCombo(item);
            SwitchDepartment(item);
        }
    }
    // An id such as "0" or an empty one means no fleet, and a fleet without a name is not shown
    // either.
    if (IsPositiveIntString(m_session.fleetId.str()) && !m_session.fleetName.IsEmpty())
        AddTopBarItem(
            MakeTopBarItem(kFleetText, "车队: " + FromUtf8(m_session.fleetName), textColor, backColor));

    m_session.ApplyDepartmentInfo();

    if (m_session.warehouseList && !m_session.warehouseList->children.empty()) {
        AddTopBarItem(MakeTopBarItem(kWarehouseCombo, "当前仓库:", textColor, backColor));
        InitWarehouseSelector();
    }

    // An existing tab window is kept, so a second run does not build the tabs again. The template
    // has to be registered before Create uses its id.
    if (m_tabArea->GetSafeHwnd() == nullptr) {
        m_tabArea->SetTabFontSize(11);
        RegisterChildPageTemplate();
        // Made hidden; the first tabs are built now, and the main window shows it later.
        if (m_tabArea->Create(kChildPageTemplateId, this))
            m_tabArea->InitTabs();
    }

    // Setting a timer again under the same id replaces it, so a second run does not double the
    // ticks.
    SetTimer(kDayChangeTimer, 20000);
    SetTimer(kNewWaybillTimer, 10000);

    // Posted rather than sent: the window is shown from the message loop after this method has
    // returned, with its title already set.
    PostMessage(WM_API_NOTIFY, kApiShowMainWindow, 0);
    if (!m_session.departmentName.IsEmpty())
        SetWindowText(FromUtf8(m_session.departmentName));
}

// Composes the whole band in a memory bitmap and copies it in one step, which avoids flicker. The
// left side grows rightwards through x and leftEnd, the right side leftwards through reserved.
void CTavoDlg::DrawCaption(CDC* dc)
{
    if (dc == nullptr || m_captionHeight <= 0)
        return;
    const bool maximized = IsShownMaximized();
    const int inset = maximized ? 0 : kMainFrameInset;
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() - (maximized ? 0 : 2 * inset);
    const int height = m_captionHeight;
    if (width <= 0)
        return;

    // Declared before the fonts and so destroyed after them; the old bitmap and font must be
    // selected back before any of these go.
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, width, height))
        return;
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, width, height, m_captionColor);

    DrawPngResource(kLogoPng, &memory, CRect(10, 0, 130, height), 0, 0);
    int x = 154 + 20;
    const int bottom = height - 2;

    CFont fontA;
    CFont fontB;
    CreateBandFont(fontA, 20, 500);
    CreateBandFont(fontB, 24, 550);
    CFont* oldFont = memory.SelectObject(&fontA);
    memory.SetTextColor(m_captionTextColor);
    memory.SetBkMode(TRANSPARENT);
    const UINT oneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

    CString title = m_session.departmentTitle.IsEmpty() ? m_session.companyName : m_session.departmentTitle;
    CRect rect(x, 0, width, bottom);
    memory.DrawText(FromUtf8(title), &rect, oneLine | DT_LEFT);

    // The title column is 240 wide and each selector present takes 180 more: with a department and
    // a warehouse the account starts at 174 + 240 + 360 = 774. The names must match those of the
    // top bar items, or texts and selectors overlap.
    x += 240;
    for (const char* name : {"department_name", "current_department", "fleet_name", "current_warehouse"})
        if (FindItem(name) != nullptr)
            x += 180;
    rect = CRect(x, 0, width, bottom);
    memory.DrawText("账号: " + FromUtf8(m_session.userName), &rect, oneLine | DT_LEFT);

    int leftEnd = x + 158;
    if (width >= 1100) {
        const CString name = "姓名: " + FromUtf8(m_session.employeeName);
        const CSize size = memory.GetTextExtent(name);
        rect = CRect(x + 158, 0, x + 158 + size.cx, bottom);
        memory.DrawText(name, &rect, oneLine | DT_LEFT);
        leftEnd = x + 166 + size.cx;
    }

    // Pixels taken at the right edge, at first 3 * 24 + 8 = 80 for the caption buttons.
    int reserved = 3 * kCaptionButtonWidth + 8;
    // Selected before measuring, since GetTextExtent uses the current font.
    memory.SelectObject(&fontB);
    if (width >= 1200) {
        CString product = kProductTitle;
        product += "●";
        product += m_session.versionText;
        const CSize size = memory.GetTextExtent(product);
        memory.SetTextColor(kPaletteOrangeText);
        // At width 1280 a text 200 wide spans 976 to 1176, and reserved grows from 80 to 304.
        rect = CRect(width - reserved - 24 - size.cx, 0, width - reserved - 24, bottom);
        memory.DrawText(product, &rect, oneLine | DT_LEFT);
        reserved += size.cx + 24;
    }
    const CString company = kCompanyText;
    const CSize companySize = memory.GetTextExtent(company);
    // Drawn only when it fits between both sides. Continuing with width 1280 and reserved 304, a
    // text 240 wide needs leftEnd at 728 or less and then spans 728 to 968.
    if (width >= leftEnd + companySize.cx + reserved + 8) {
        memory.SetTextColor(kPaletteMidnightBlueText);
        rect = CRect(width - reserved - 8 - companySize.cx, 0, width - reserved - 8, bottom);
        memory.DrawText(company, &rect, oneLine | DT_RIGHT);
    }

    dc->BitBlt(maximized ? 0 : inset, maximized ? 0 : inset, width, height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}
