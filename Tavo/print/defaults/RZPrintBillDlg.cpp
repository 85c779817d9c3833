/*
 * Builds a small form in code and prints a counted run of one template, putting the current number
 * into the form before each copy. BuildLayout takes the template from m_record and presets the
 * start number from the local setting; PrintRun reads the fields back, so a typed number wins over
 * the remembered one. Both use the same setting name, which is how the next run carries on where
 * this one stopped. The items are built before the base initialisation and enabled after it.
 */
#include "Tavo/print/defaults/RZPrintBillDlg.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"

#include <cctype>
#include <climits>
#include <string>

namespace
{

// Names the dialog's table, the form item and the lookup of the number in PrintRun, which
// therefore have to stay the same string.
constexpr const char* kBlankBillTable = "RZ_SHIPPING_ORDER";
constexpr int kBlankBillLeft = 20;
constexpr int kBlankBillTop = 10;
constexpr int kBlankBillRow = 40;

CString NumberText(long long number)
{
    return CString(std::to_string(number).c_str());
}

} // namespace

CRZPrintBillDlg::CRZPrintBillDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "批量打印空白单据";
    m_tableName = kBlankBillTable;
    m_buttonMargin[0] = kBlankBillLeft;
    m_buttonMargin[1] = kBlankBillTop;
}

CString CRZPrintBillDlg::NumberSettingName(const CString& templateId)
{
    return CString((std::string("temp_number_") + templateId.GetString()).c_str());
}

long long CRZPrintBillDlg::LeadingNumber(const CString& text)
{
    // Reading stops at the first character that is not a digit, and no blank or sign is skipped:
    // "120A5" gives 120, " 7" and an empty text give 0.
    long long number = 0;
    for (const char* p = text.GetString(); std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        const int digit = *p - '0';
        // Past the largest number the sum would wrap; a form number never grows that long.
        if (number > (LLONG_MAX - 1 - digit) / 10)
            return LLONG_MAX - 1;
        number = number * 10 + digit;
    }
    return number;
}

void CRZPrintBillDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = kBlankBillLeft;
    // The caption takes 80, and 20 stay free before the right margin: at a width of 400 the field
    // is 260 wide, from x 100 to 360.
    const int fieldWidth = m_requestedWidth - 2 * left - 100;
    auto* form = new CControlItem;
    form->type = "container";
    form->name = kBlankBillTable;
    form->db_type = "table";

    struct Row {
        const char* name;
        const char* caption;
        const char* dbType;
        bool inForm;
        CString value;
    };
    const Row rows[] = {
        {"temp_name", "模板名称:", "string", false, m_record.GetValue("temp_name")},
        {"number", "起始单号:", "string", true,
         GetConfigValue(NumberSettingName(m_record.GetValue("temp_id")))},
        {"num", "打印份数:", "int", false, CString()},
        {"printed_num", "已打份数:", "int", false, CString()},
    };
    int y = kBlankBillTop + 40;
    for (const Row& row : rows) {
        auto* item = new CControlItem;
        item->name = row.name;
        item->displayname = row.caption;
        item->type = "edit";
        item->db_type = row.dbType;
        item->value = row.value;
        item->name_rc.SetRect(left, y, left + 80, y + kBlankBillRow - 8);
        item->value_rc.SetRect(left + 80, y, left + 80 + fieldWidth, y + kBlankBillRow - 8);
        if (!row.inForm) {
            AddItem(item);
        } else {
            // The number is the waybill's own field, so that the template's number item prints it.
            if (!form->AddChild(item))
                delete item;
            // The form joins the dialog when its row comes up, so exactly one row may set inForm;
            // a second would add the same form twice.
            AddItem(form);
        }
        y += kBlankBillRow;
    }
    const int buttonX = (m_requestedWidth - 70) / 2;
    AddButtonItem("small_button", "打印", kCmdPrint, buttonX, y + 40, 70, 22);
}

BOOL CRZPrintBillDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // The number sits in the waybill's form, which opens read-only; here it is typed.
    if (CControlItem* form = FindItem(kBlankBillTable))
        item_windows::Enable(*form, TRUE);
    // UpdateButtons does nothing in this class, so the button gets its state here.
    EnableItemById(kCmdPrint, TRUE);
    return TRUE;
}

int CRZPrintBillDlg::OnCommandId(int code, int id)
{
    if (id != kCmdPrint)
        return CRZBaseDlg::OnCommandId(code, id);
    PrintRun();
    return 1;
}

void CRZPrintBillDlg::PrintRun()
{
    const CControlItem* copiesItem = FindItem("num");
    const long long copies = LeadingNumber(copiesItem != nullptr ? copiesItem->GetValue() : CString());
    // An empty or non-numeric count reads as 0 and ends the run before any number is used.
    if (copies < 1)
        return;
    long long number = LeadingNumber(GetItemValue(kBlankBillTable, "number"));
    const CString templateId = m_record.GetValue("temp_id");
    const CString printType = m_record.GetValue("temp_type");
    // Starting at 100 with 3 copies, the run prints 100, 101 and 102, leaves 103 in the setting
    // and shows 3 as printed.
    for (long long k = 1; k <= copies; ++k) {
        SetItemValue(kBlankBillTable, "number", NumberText(number));
        // A copy that fails still used its number: the paper may already carry it.
        (void)PrintBill(printType, templateId, 1, CString());
        ++number;
        (void)SetConfigValue(NumberSettingName(templateId), NumberText(number));
        if (CControlItem* printed = FindItem("printed_num"))
            printed->SetValue(NumberText(k));
    }
}
