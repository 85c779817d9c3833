// The T-order dialog's opening: the form chosen by the company's setting and normalised, the
// defaults of a new order, the command bar, and the record query of a stored order.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace
{

// A typed offset of the order time beyond ten years either way is taken as ten years.
constexpr long kTOrderTimeDeltaDays = 3650;

} // namespace

int CRZTMSTOrderDlg::FormWidth() const
{
    return RequestedWidthOr(*this, 1100);
}

int CRZTMSTOrderDlg::DialogHeight() const
{
    return RequestedHeightOr(*this, 770);
}

CControlItem* CRZTMSTOrderDlg::MakeRoot(bool hiddenOrderType)
{
    return torder_form::FindOrMakeRoot(*this, kTable, FormWidth(), FormHeight(),
                                       m_record.GetValue("department_id"), m_record.GetValue("order_type"),
                                       hiddenOrderType);
}

CControlItem* CRZTMSTOrderDlg::BuildLayout(const CString& ui)
{
    if (ui == "t1" || ui == "t1r")
        return BuildLayoutT1(ui == "t1r");
    if (ui == "t3" || ui == "t3r")
        return BuildLayoutT3(ui == "t3r");
    if (ui == "t4")
        return BuildLayoutT4();
    if (ui == "t5") {
        m_record.SetValue("order_type", "container");
        return BuildLayoutT5();
    }
    if (ui == "t6")
        return BuildLayoutT6();
    return BuildLayoutDefault();
}

CControlItem* CRZTMSTOrderDlg::BuildForm()
{
    const CString ui = TOrderUi();
    // The designer asks for the built-in form; only the dialog takes the department's own.
    CControlItem* root = ui == "custom" && !m_designMode ? LoadDesignedForm() : nullptr;
    m_designRect = CRect(0, 0, 0, 0);
    if (root != nullptr) {
        AdaptDesignedForm(root);
    } else {
        root = BuildLayout(ui);
        CControlItem* qr = FieldOrAdded(*root, "weixin_qr_code", "string", "qr_code");
        if (qr != nullptr)
            qr->value_rc = CRect(8, 4, 82, 82);
    }
    NormaliseForm(root);
    return root;
}

void CRZTMSTOrderDlg::ApplyNewDefaults()
{
    m_record.SetValue("order_type", "transport");
    m_record.SetValue("tos", "w");
    if (theSession != nullptr) {
        m_record.SetValue("unit_of_weight", theSession->unitOfWeight);
        m_record.SetValue("unit_of_volume", theSession->unitOfVolume);
        m_record.SetValue("department_id", theSession->departmentId);
    }
    const long days = std::clamp(std::strtol(GetConfigValue("order_time_delta").str().c_str(), nullptr, 10),
                                 -kTOrderTimeDeltaDays, kTOrderTimeDeltaDays);
    m_record.SetValue("order_time", FormatDateTimeOffset(static_cast<int>(days * 86400)).c_str());
}

CControlItem* CRZTMSTOrderDlg::BuildDesignForm()
{
    CRZTMSTOrderDlg dialog(nullptr);
    dialog.m_designMode = true;
    CControlItem* root = dialog.BuildForm();
    // The designer owns the tree; nothing in it may point back at this passing dialog.
    if (root != nullptr)
        root->SetOwner(nullptr);
    return root;
}

BOOL CRZTMSTOrderDlg::OnInitDialog()
{
    if (m_editNew)
        ApplyNewDefaults();
    CControlItem* root = BuildForm();
    AddItem(root);
    if (UsesQuotation())
        AddHolderItem(kQuotationTag);
    // The framework gives columns to the lists it creates at the dialog's top level; the goods
    // grid lies inside the form, so its columns are built here, before its window is made.
    if (CControlItem* goods = root != nullptr ? root->FindItemSz(kGoodsList) : nullptr;
        goods && goods->type == ControlKind::List)
        (void)InitItemWindow(goods);
    BuildCommandBar();
    // A stored order steps through the list that opened it.
    if (!m_editNew)
        AddRecordNavButtons();
    ++m_changeLock;
    CRZBaseDlg::OnInitDialog();
    --m_changeLock;
    CControlItem* form = FindItem(kTable);
    if (m_editNew) {
        ++m_changeLock;
        ShowRecordInForm();
        if (form != nullptr)
            AddGoodsRow(form->FindItemSz(kGoodsList));
        --m_changeLock;
    } else {
        // A stored order is shown, not edited, until 修改.
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        if (IsPositiveIntString(m_record.GetValue("id").str()))
            ReloadRecord("fee|track|cargo");
    }
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

void CRZTMSTOrderDlg::BuildCommandBar()
{
    int textWidth = 0;
    int textHeight = 0;
    MeasureButtonText("new_button", "新建", textWidth, textHeight, nullptr);
    const int buttonHeight = std::max(textHeight, 30);
    const int buttonWidth = std::max(textWidth + 16, 72);
    const int step = buttonWidth + buttonWidth / 8;
    const int formWidth = FormWidth();
    const int y = DialogHeight() - kCaptionBandHeight - kBottomBarHeight;
    const int top = y + (kBottomBarHeight - buttonHeight) / 2;
    const bool view = m_dcMode != 0;
    const bool canNew = !view && HasPermission("rz_t_order_new");
    const bool canUpdate = !view && HasPermission("rz_t_order_update");
    const bool canSave = !view && (HasPermission("rz_t_order_new") || HasPermission("rz_t_order_update"));
    const auto button = [&](const char* style, const char* caption, int id, int x, int width) {
        if (CControlItem* item = AddButtonItem(style, caption, id, x, top, width, buttonHeight))
            item->fmt |= kFmtUnscaled;
    };
    int x = 20;
    if (canNew) {
        button("new_button", "新建", kCmdNew, x, buttonWidth);
        button("new_copy_button", "复制新建", kCmdCopyNew, x + step, 2 * textWidth + 16);
        x = step + 2 * textWidth + 44;
    }
    if (canUpdate) {
        button("alter_button", "修改", kCmdModify, x, buttonWidth);
        x += step;
    }
    if (canSave) {
        button("save_button", "保存", kCmdSave, x, buttonWidth);
        button("cancel_button", "取消", kCmdCancel, x + step, buttonWidth);
        const int width = textWidth / 2 + 2 * textWidth + 16;
        button("cancel_button", "保存&&打印", kCmdSaveAndPrint, x + 2 * step, width);
        x += 2 * step + width + 8;
    }
    button("print_button", "打印", kCmdPrint, x, buttonWidth);
    button("exit_button", "退出", kCmdExit, formWidth - buttonWidth - 20, buttonWidth);

    const int row = y - 28;
    if (!view)
        AddPrintSaveChoices(row);
    AddFormTools(row, formWidth);
}

void CRZTMSTOrderDlg::AddPrintSaveChoices(int row)
{
    const auto text = [this, row](const char* name, const char* caption, int left, int right) {
        return AddTextItem(left, row, right - left, 24, name, caption);
    };
    text("print_save_title", "保存并打印:", 10, 110);
    const struct {
        const char* name;
        const char* caption;
        int left;
    } boxes[] = {{"print_save_order", "运单", 110},
                 {"print_save_envelope", "信封", 170},
                 {"print_save_label", "标签", 230}};
    for (const auto& box : boxes) {
        if (CControlItem* item = text(box.name, box.caption, box.left, box.left + 60)) {
            item->type = "checkbox";
            item->db_type = "bool";
            item->value = GetConfigValue(box.name) == "true" ? "1" : "0";
        }
    }
    const auto edit = [&](const char* name, const char* caption, int left, int split, int right,
                          const CString& value) {
        if (CControlItem* item = text(name, caption, left, split)) {
            item->type = "edit";
            item->db_type = "string";
            item->value_rc = CRect(split, row + 2, right, row + 22);
            item->value = value;
        }
    };
    edit("print_save_label_pos", "起始位置:", 290, 350, 390, GetConfigValue("print_save_label_pos"));
    edit("print_save_label_num", "份数:", 390, 430, 470, GetConfigValue("print_save_label_num"));
    const int columns = std::atoi(GetConfigValue("label_columns").str().c_str());
    edit("label_columns", "列数:", 470, 510, 550,
         columns >= 1 && columns <= 6 ? GetConfigValue("label_columns") : CString("1"));
}

void CRZTMSTOrderDlg::AddFormTools(int row, int formWidth)
{
    const int toolsRight = formWidth - 30;
    const bool history = TOrderUi() == "t6";
    const auto tool = [&](const char* style, const char* caption, int id, int left, int width) {
        if (CControlItem* item = AddButtonItem(style, caption, id, left, row, width, 22))
            item->fmt |= kFmtUnscaled;
    };
    tool("options_button", history ? "发货历史" : "查看支出",
         history ? kCmdConsignorHistory : kCmdExpenseList, toolsRight - 284, 70);
    tool("options_button", "记忆维护", kCmdInputMemory, toolsRight - 210, 70);
    tool("options_button", "选项设置", kCmdOptions, toolsRight - 136, 70);
    tool("snap_button", "截屏", kCmdScreenshot, toolsRight - 56, 48);
}
