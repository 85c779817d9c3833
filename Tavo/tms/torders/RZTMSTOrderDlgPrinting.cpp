// The T-order dialog's printing: the print dialog, the documents printed after a save by the
// options under the form, and the print by template that both end in.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/print/FormAtPaperScale.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/NoteTemplatePage.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr const char* kTOrderNoTemplate = "还未制作打印模版，请先制作打印模版后再打印！";
constexpr const char* kTOrderBadLabelCopies = "    【份数】只能是0到999之间的整数，请修改后再打印!";
constexpr const char* kTOrderBadLabelStart = "    【起始位置】只能是0到999之间的整数，请修改后再打印!";
constexpr const char* kTOrderBadLabelColumns = "    【列数】只能是1到6之间的整数，请修改后再打印!";
constexpr int kTOrderMostLabels = 999;
constexpr int kTOrderMostLabelColumns = 6;

// A label option as typed: empty is 0; otherwise digits only, up to most. A number from the
// settings becomes a loop bound of the print engine, so nothing looser is taken.
bool ParseLabelOption(const CString& text, int most, int& value)
{
    CString trimmed = text;
    trimmed.Trim();
    value = 0;
    if (trimmed.IsEmpty())
        return true;
    const std::string digits = trimmed.str();
    if (digits.size() > 4)
        return false;
    for (const char c : digits)
        if (!IsDigitChar(c))
            return false;
    value = std::atoi(digits.c_str());
    return value <= most;
}

} // namespace

CString CRZTMSTOrderDlg::OptionText(const char* name) const
{
    const CControlItem* item = FindItem(name);
    return item != nullptr ? item->GetValue() : CString();
}

CString CRZTMSTOrderDlg::TemplateIdOf(const char* printType) const
{
    return FirstNoteTemplateId(m_record.GetValue("department_id"), printType);
}

void CRZTMSTOrderDlg::PrintCurrent()
{
    const CControlItem* form = FindItem(kTable);
    if (form != nullptr && form->modified_count > 0) {
        // The print dialog prints what the service holds: it opens once the save succeeded.
        m_printDialogAfterSave = true;
        SaveForm(0, kCmdPrint);
        if (!m_saveInFlight)
            m_printDialogAfterSave = false;
        return;
    }
    OpenPrintDialog();
}

void CRZTMSTOrderDlg::OpenPrintDialog()
{
    DialogOpenArgs args = FittedOpenArgs(*this, 580, 600);
    // The print dialog's T-order kinds: it prints back through this dialog's print hook.
    args.mode = 1;
    args.SetField("piece", FieldText("piece"));
    (void)OpenDialogModal("CPrintShippingOrderDlg", args);
}

void CRZTMSTOrderDlg::PrintAfterSave()
{
    if (OptionText("print_save_order") == "1")
        (void)PrintByTemplate("t_order", TemplateIdOf("t_order"), 1, 0, 0);
    if (OptionText("print_save_envelope") == "1")
        (void)PrintByTemplate("s_order_envelope", TemplateIdOf("s_order_envelope"), 1, 0, 0);
    if (OptionText("print_save_label") != "1")
        return;
    int copies = 0;
    int start = 0;
    int columns = 0;
    const CString copiesText = OptionText("print_save_label_num");
    const CString columnsText = OptionText("label_columns");
    if (!ParseLabelOption(copiesText, kTOrderMostLabels, copies)) {
        ShowWarning(kTOrderBadLabelCopies);
        return;
    }
    if (!ParseLabelOption(OptionText("print_save_label_pos"), kTOrderMostLabels, start)) {
        ShowWarning(kTOrderBadLabelStart);
        return;
    }
    if (FindItem("label_columns") != nullptr &&
        (!ParseLabelOption(columnsText, kTOrderMostLabelColumns, columns) || columns < 1)) {
        ShowWarning(kTOrderBadLabelColumns);
        return;
    }
    if (FindItem("print_save_label_num") != nullptr)
        (void)SetConfigValue("print_save_label_num", copiesText);
    // The print engine reads the columns from the settings.
    if (FindItem("label_columns") != nullptr)
        (void)SetConfigValue("label_columns", columnsText);
    if (copies >= 1)
        (void)PrintByTemplate("s_order_label", TemplateIdOf("s_order_label"), copies, start, 0);
}

int CRZTMSTOrderDlg::PrintByTemplate(const CString& printType, const CString& templateId, int copies,
                                     int startPos, int preview)
{
    if (preview != 0) {
        PrintPreview(printType, templateId);
        return 1;
    }
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return 0;
    // The tree is this call's on every path.
    const std::unique_ptr<CControlItem> layout(
        IsPositiveIntString(templateId.str()) ? LoadNoteTemplate(templateId) : nullptr);
    if (layout && layout->GetChildCount() > 0) {
        if (CControlItem* goods = layout->FindItemSz(kGoodsList)) {
            goods->value_rc.top = 0;
            goods->value_rc.bottom = 0;
        }
        const CControlItem* printTemp = layout->FindItemSz("print_temp");
        const int overForm = printTemp != nullptr && printTemp->value == "true" ? 1 : 0;
        return PrintForm(printType, templateId, layout.get(), copies,
                         (layout->fmt & kLayoutPaging) != 0 ? 1 : 0, overForm, startPos, 0, 0, form, nullptr,
                         CString());
    }
    if (printType == "t_order") {
        // Without a template the order prints as the editor shows it, at its size on screen.
        const CFormAtPaperScale onPaper(*form);
        return PrintForm(printType, templateId, form, copies, 1, 0, startPos, 0, 0, form, nullptr, CString());
    }
    ShowWarning(kTOrderNoTemplate);
    return 0;
}

int CRZTMSTOrderDlg::PrintWithTemplateId(const CString& printType, const CString& templateId, int copies,
                                         int startPosition, int preview)
{
    return PrintByTemplate(printType, templateId, copies, startPosition, preview);
}
