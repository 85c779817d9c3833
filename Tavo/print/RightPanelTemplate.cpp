#include "Tavo/print/RightPanelTemplate.h"

#include "Tavo/print/RightPanelSubDlg.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

constexpr const char* kPanelFace = "宋体";
constexpr WORD kPanelPoints = 10;
constexpr UINT kStatic = static_cast<UINT>(-1);
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMultiEdit =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// The panel is as wide as the designer gives it (214 pixels); the controls are placed in pixels
// of that column and turned into dialog units of the panel's font.
constexpr int kPanelColumnWidth = 214;
constexpr int kPanelColumnHeight = 724;

struct PanelControl {
    const char* className;
    const char* text;
    UINT id;
    DWORD style;
    int x, y, cx, cy; // pixels
};

PanelControl PanelLabel(const char* text, int x, int y, int cx = 32)
{
    return {"STATIC", text, kStatic, SS_LEFT, x, y + 3, cx, 16};
}

PanelControl PanelEdit(UINT id, int x, int y, int cx, int cy = 20, DWORD style = kEdit)
{
    return {"EDIT", "", id, style, x, y, cx, cy};
}

PanelControl PanelList(UINT id, int x, int y, int cx)
{
    return {"COMBOBOX", "", id, kList, x, y, cx, 200};
}

PanelControl PanelCheck(UINT id, const char* text, int x, int y, int cx)
{
    return {"BUTTON", text, id, kCheck, x, y, cx, 18};
}

PanelControl PanelButton(UINT id, const char* text, int x, int y, int cx, int cy = 24)
{
    return {"BUTTON", text, id, kButton, x, y, cx, cy};
}

PanelControl PanelGroup(const char* text, int y, int cy)
{
    return {"BUTTON", text, kStatic, BS_GROUPBOX, 2, y, kPanelColumnWidth - 4, cy};
}

// Caption, size and weight lists, alignments: the same rows in both groups.
void AddFontRows(std::vector<PanelControl>& out, UINT face, UINT size, UINT weight, UINT vertical,
                 UINT horizontal, int y)
{
    out.insert(out.end(), {PanelLabel("字体:", 6, y), PanelList(face, 40, y, 166),
                           PanelLabel("大小:", 6, y + 24), PanelList(size, 40, y + 24, 60),
                           PanelLabel("黑度:", 106, y + 24), PanelList(weight, 140, y + 24, 66),
                           PanelLabel("上下:", 6, y + 48), PanelList(vertical, 40, y + 48, 60),
                           PanelLabel("左右:", 106, y + 48), PanelList(horizontal, 140, y + 48, 66)});
}

std::vector<PanelControl> PanelControls()
{
    std::vector<PanelControl> c = {
        PanelLabel("代码:", 4, 4),
        PanelEdit(1011, 38, 4, 172),
        PanelLabel("类型:", 4, 28),
        PanelList(1075, 38, 28, 172),
        PanelGroup("标题", 52, 222),
        PanelLabel("显示:", 6, 68),
        PanelEdit(1012, 40, 68, 166, 34, kMultiEdit),
        PanelLabel("X:", 6, 106, 14),
        PanelEdit(1019, 22, 106, 76),
        PanelLabel("Y:", 106, 106, 14),
        PanelEdit(1020, 122, 106, 84),
        PanelLabel("宽:", 6, 130, 16),
        PanelEdit(1021, 22, 130, 76),
        PanelLabel("高:", 106, 130, 16),
        PanelEdit(1022, 122, 130, 84),
    };
    AddFontRows(c, 1003, 1018, 1023, 1014, 1015, 154);
    c.insert(c.end(), {
                          PanelCheck(1028, "竖排", 6, 228, 50),
                          PanelCheck(1034, "多行", 58, 228, 50),
                          PanelCheck(1061, "依赖内容", 110, 228, 96),
                          PanelCheck(1007, "竖向", 6, 250, 50),
                          PanelCheck(1013, "边框", 58, 250, 50),
                          PanelCheck(1060, "合计", 110, 250, 46),
                          PanelCheck(1056, "不打印", 156, 250, 54),
                          PanelGroup("内容", 278, 236),
                          PanelLabel("长度:", 6, 294),
                          PanelEdit(1025, 40, 294, 60),
                          PanelCheck(1041, "转换", 106, 295, 48),
                          PanelCheck(1063, "依赖值", 156, 295, 54),
                          PanelLabel("缺省值:", 6, 318, 46),
                          PanelEdit(1005, 52, 318, 154, 38, kMultiEdit),
                          PanelCheck(1051, "非空", 6, 360, 50),
                          PanelCheck(1030, "下划线", 58, 360, 70),
                      });
    AddFontRows(c, 1004, 1024, 1026, 1016, 1017, 382);
    c.insert(c.end(), {
                          PanelCheck(1027, "竖排", 6, 456, 48),
                          PanelCheck(1033, "多行", 56, 456, 48),
                          PanelCheck(1037, "只读", 106, 456, 48),
                          PanelCheck(1039, "填充", 156, 456, 50),
                          PanelLabel("列表行高:", 6, 480, 62),
                          PanelEdit(1031, 70, 480, 50, 20, kEdit | ES_NUMBER),
                          PanelButton(1042, "表格线", 126, 478, 80),
                          PanelButton(1035, "添加", 4, 520, 66),
                          PanelButton(1036, "删除", 74, 520, 66),
                          PanelButton(1032, "排序", 144, 520, 66),
                          PanelButton(1008, "左右平移", 4, 548, 102),
                          PanelButton(1009, "上下平移", 108, 548, 102),
                          PanelCheck(1073, "打印表头", 4, 578, 72),
                          PanelCheck(1040, "横打", 78, 578, 44),
                          PanelCheck(1038, "套打", 122, 578, 44),
                          PanelCheck(1044, "分页", 166, 578, 44),
                          PanelCheck(1010, "序号", 4, 600, 48),
                          PanelCheck(1000, "表格长度固定", 54, 600, 100),
                          PanelCheck(1072, "行高变化", 4, 622, 80),
                          PanelLabel("页码:", 4, 646),
                          PanelList(1067, 38, 646, 172),
                          PanelLabel("DBType:", 4, 670, 46),
                          PanelEdit(1043, 52, 670, 158),
                          PanelButton(1029, "应用", 4, 696, 102, 26),
                          PanelButton(1006, "保存", 108, 696, 102, 26),
                      });
    return c;
}

short ToUnits(int pixels, int base, int perBase)
{
    return static_cast<short>((pixels * perBase + base / 2) / base);
}

} // namespace

void RegisterRightPanelTemplate()
{
    if (FindDialogTemplate(CRightPanelSubDlg::IDD) != nullptr)
        return;
    const SIZE base = GetDialogBaseUnits(kPanelFace, kPanelPoints);
    const auto x = [&base](int pixels) { return ToUnits(pixels, base.cx, 4); };
    const auto y = [&base](int pixels) { return ToUnits(pixels, base.cy, 8); };
    DialogTemplate t;
    t.id = CRightPanelSubDlg::IDD;
    t.style = WS_CHILD;
    t.cx = x(kPanelColumnWidth);
    t.cy = y(kPanelColumnHeight);
    t.fontFace = kPanelFace;
    t.pointSize = kPanelPoints;
    for (const PanelControl& c : PanelControls())
        t.items.push_back({c.className, c.text, c.id, c.style, 0, x(c.x), y(c.y), x(c.cx), y(c.cy)});
    RegisterDialogTemplate(t);
}
