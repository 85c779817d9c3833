#include "Tavo/controls/BoxText.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/DialogTemplate.h"
#include "platform/windows/Wnd.h"

namespace
{

// Every question and warning box is titled with the program's name, as its other windows are.
constexpr const char* kBoxTitle = "岚舟物流云";
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

} // namespace

void CreateBoxFont(CFont& font)
{
    font.CreateFont(24, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "微软雅黑");
}

CRect MeasureBoxText(CDC* dc, const CString& text, const CRect& client)
{
    CFont font;
    CreateBoxFont(font);
    CFont* old = dc->SelectObject(&font);
    CRect block(client.left + 25, client.top, client.right - 25, client.bottom - 60);
    dc->DrawText(text, &block, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    dc->SelectObject(old);
    const int left = (client.Width() - block.Width()) / 2;
    const int top = ((client.Height() - 60) - block.Height()) / 2;
    return CRect(left, top, left + block.Width(), top + block.Height());
}

void DrawBoxText(CDC* dc, const CString& text, const CRect& client)
{
    CRect block = MeasureBoxText(dc, text, client);
    CFont font;
    CreateBoxFont(font);
    CFont* old = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kPaletteBoxText);
    dc->DrawText(text, &block, DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
    dc->SelectObject(old);
}

void FillBoxFace(CDC* dc, const CRect& client)
{
    dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
}

void RegisterBoxTemplates()
{
    constexpr DWORD kOwnerDraw = 0x0000000B | WS_TABSTOP;
    if (FindDialogTemplate(3000) == nullptr) {
        DialogTemplate t;
        t.id = 3000;
        t.style = kBoxStyle;
        t.caption = kBoxTitle;
        t.cx = 187;
        t.cy = 98;
        t.fontFace = "微软雅黑";
        t.pointSize = 10;
        t.items = {{"BUTTON", "是", 6, kOwnerDraw, 0, 30, 70, 50, 20},
                   {"BUTTON", "否", 7, kOwnerDraw, 0, 107, 70, 50, 20}};
        RegisterDialogTemplate(t);
    }
    if (FindDialogTemplate(342) == nullptr) {
        DialogTemplate t;
        t.id = 342;
        t.style = kBoxStyle;
        t.caption = kBoxTitle;
        t.cx = 187;
        t.cy = 105;
        t.fontFace = "微软雅黑";
        t.pointSize = 10;
        t.items = {{"BUTTON", "确定", 1, kOwnerDraw, 0, 68, 78, 50, 20}};
        RegisterDialogTemplate(t);
    }
    if (FindDialogTemplate(1299) == nullptr) {
        DialogTemplate t;
        t.id = 1299;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        t.cx = 166;
        t.cy = 100;
        t.caption = "警告";
        t.fontFace = "微软雅黑";
        t.pointSize = 12;
        t.items = {{"BUTTON", "退出", 1, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 29, 74, 50, 14},
                   {"BUTTON", "取消", 2, BS_PUSHBUTTON | WS_TABSTOP, 0, 98, 74, 50, 14},
                   {"STATIC", "选择【退出】，\n您将退出【岚舟物流云】！", 0xFFFF, SS_LEFT, 0, 43, 18, 94, 43},
                   {"STATIC", "#128", 0xFFFF, SS_ICON, 0, 16, 19, 21, 20}};
        RegisterDialogTemplate(t);
    }
}
