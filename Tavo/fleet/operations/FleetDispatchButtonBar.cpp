// The dispatch editor's bottom bar: the buttons the user's rights allow, the two small buttons
// above it, and the weight and volume unit combos at the top right of the form.

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string_view>
#include <vector>

namespace
{

constexpr int kCaptionBand = 30;
constexpr int kBarHeight = 50;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 30;
constexpr int kButtonStep = 81;
// 选项设置 and 截屏 stand this far above the bar.
constexpr int kSmallButtonsRise = 20;

struct UnitCombo {
    const char* name;
    const char* caption;
    const char* filter;
    UINT nameAlign;
    int offset;
};

const UnitCombo kUnitCombos[] = {
    {"unit_of_weight", "重量:", "weight", 0x20000000, 0},
    {"unit_of_volume", "体积:", "volume", 0x20100000, 100},
};

} // namespace

int CRZFleetDispatchDlg::SmallButtonsTop(int dialogHeight)
{
    return dialogHeight - kCaptionBand - kBarHeight - kSmallButtonsRise;
}

void CRZFleetDispatchDlg::BuildButtonBar()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : m_designRect.Width();
    const int height = m_requestedHeight > 0 ? m_requestedHeight : m_designRect.Height();
    const int margin = m_formLeft;
    const int y0 = height - kCaptionBand - kBarHeight;
    const int y = y0 + 10;
    std::vector<CControlItem*> buttons;
    auto add = [&](const char* name, const char* caption, int id, int x, int yy, int w, int h) {
        CControlItem* button = AddButtonItem("", caption, id, x, yy, w, h);
        if (button != nullptr) {
            button->name = name;
            buttons.push_back(button);
        }
    };
    int x = margin + 9;
    const bool mayInsert = HasPermission("dispatch_insert");
    const bool mayUpdate = HasPermission("dispatch_update");
    if (mayInsert) {
        add("new_button", "新建", kCmdNew, x, y, kButtonWidth, kButtonHeight);
        add("new_copy_button", "复制新建", kCmdCopyNew, x + kButtonStep, y, kButtonWidth, kButtonHeight);
        x += 2 * kButtonStep;
    }
    if (mayUpdate) {
        add("alter_button", "修改", kCmdModify, x, y, kButtonWidth, kButtonHeight);
        x += kButtonStep;
    }
    if (mayInsert || mayUpdate) {
        add("save_button", "保存", kCmdSave, x, y, kButtonWidth, kButtonHeight);
        add("cancel_button", "取消", kCmdCancel, x + kButtonStep, y, kButtonWidth, kButtonHeight);
        x += 2 * kButtonStep;
    }
    if (HasPermission("dispatch_invalid")) {
        add("invalid_button", "作废", kCmdInvalidateForm, x, y, kButtonWidth, kButtonHeight);
        x += kButtonStep;
    }
    add("print_button", "打印", kCmdPrint, x, y, kButtonWidth, kButtonHeight);
    add("exit_button", "退出", kCmdExit, width - margin - 90, y, kButtonWidth, kButtonHeight);
    add("options_button", "选项设置", kCmdOptions, width - margin - 138, SmallButtonsTop(height), 70, 22);
    add("snap_button", "截屏", kCmdScreenshot, width - margin - 58, SmallButtonsTop(height), 48, 22);
    for (CControlItem* button : buttons)
        button->fmt |= kFmtUnscaled;

    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    const CSession& session = SessionOrDefaults();
    for (const UnitCombo& combo : kUnitCombos) {
        CControlItem* unit = form->FindItemSz(combo.name);
        if (unit == nullptr) {
            unit = new CControlItem;
            unit->name = combo.name;
            if (!form->AddChild(unit)) {
                delete unit;
                continue;
            }
        }
        const int left = width - 310 + combo.offset;
        unit->db_type = "string";
        unit->displayname = combo.caption;
        unit->name_rc.SetRect(left, 0, left + 40, 28);
        unit->value_rc.SetRect(left + 40, 0, left + 100, 28);
        SetConstantLookup(unit, combo.filter, kFmtCoded | kFmtTransparent | kFmtReadOnly | kFmtUnscaled);
        unit->namealign = combo.nameAlign;
        unit->type = "combo";
        unit->default_value =
            std::string_view(combo.name) == "unit_of_weight" ? session.unitOfWeight : session.unitOfVolume;
        if (unit->value.IsEmpty())
            unit->value = unit->default_value;
        unit->text_color = kPaletteBlueText;
    }
}
