/*
 * Collects the settings of a label print and returns them in m_record. OnInitDialog reads the
 * print type and title from the record, builds the fields, lets the base class initialise the
 * dialog and then fills the template combo, which has to be live by then. ConfirmForm turns the
 * field texts into numbers and writes them, with the chosen template's id, back to the record
 * before the base class confirms.
 */
#include "Tavo/print/PrintLabelDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kLabelCaptionWidth = 70;
constexpr int kLabelValueWidth = 130;
constexpr int kLabelRowHeight = 34;

// The leading digits of a field as a whole number; 0 without any.
int WholeNumber(const CString& text)
{
    // atoi runs only when the first character is a digit, so "-3", " 5" and an empty text give 0
    // while "12a" gives 12.
    const char* p = text.GetString();
    return *p >= '0' && *p <= '9' ? std::atoi(p) : 0;
}

} // namespace

CPrintLabelDlg::CPrintLabelDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "打印标签";
    m_buttonMargin[3] = 50;
    const int columns = WholeNumber(GetConfigValue("label_columns"));
    // A stored count outside 1 to 6, or none at all, starts the dialog at one column.
    m_labelColumns = columns >= 1 && columns <= 6 ? columns : 1;
}

void CPrintLabelDlg::BuildItems()
{
    const int x = m_buttonMargin[0] + 30;
    const int y0 = m_buttonMargin[1] + 34;
    struct Field {
        const char* name;
        const char* caption;
        const char* type;
        const char* kind;
        CString value;
        int top;
    };
    const Field fields[] = {
        {"name", "模板名称:", "combo", "", GetConfigValue(m_printType + "_temp_name"), y0},
        {"num", "打印份数:", "edit", "int", CString("1"), y0 + 34},
        {"pos", "起始位置:", "edit", "int", CString("1"), y0 + 78},
        {"columns", "标签列数:", "edit", "int", CString(std::to_string(m_labelColumns).c_str()), y0 + 112},
    };
    for (const Field& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->displayname = field.caption;
        item->type = field.type;
        item->db_type = field.kind;
        item->namealign = kAlignRight;
        item->fmt |= kFmtFramed;
        item->value = field.value;
        // A field is 34 - 8 = 26 px high, which leaves 8 px before a row placed 34 px further
        // down.
        item->name_rc = CRect(x, field.top, x + kLabelCaptionWidth, field.top + kLabelRowHeight - 8);
        item->value_rc = CRect(x + kLabelCaptionWidth, field.top, x + kLabelCaptionWidth + kLabelValueWidth,
                               field.top + kLabelRowHeight - 8);
        if (item->name == "name") {
            item->fmt |= kFmtReadOnly | kFmtFramed;
            item->table_name = "RZ_PRINT_TEMP";
            item->table_descr_item_name = "name";
        }
        if (item->name == "num")
            item->text_color = kPaletteRed254Text;
        AddItem(item, 0);
    }
}

BOOL CPrintLabelDlg::OnInitDialog()
{
    // Read before BuildItems and FillTemplates, which use it for the config key and the template
    // query.
    m_printType = m_record.GetValue("print_type");
    // The opener names the label kind in the title, which the caption band shows.
    const CString title = m_record.GetValue("title");
    if (!title.IsEmpty())
        m_captionText = title;
    // The button row stands at the foot of the size the opener asked for.
    UseRequestedSizeForLayout();
    BuildItems();
    AddOkCancelButtons(true);
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    FillTemplates();
    return TRUE;
}

void CPrintLabelDlg::FillTemplates()
{
    const CDialogEnvironment& environment = DialogEnvironment();
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             m_printType, CString(), &m_templates, FALSE, FALSE);
    // Without a live combo the templates stay in m_templates and nothing is listed.
    CMyComboBox* box = item_windows::LiveComboOf(FindItem("name"));
    if (box == nullptr)
        return;
    for (const auto& entry : m_templates.children) {
        CString shown(entry->GetChildValue("name").c_str());
        // The stored name is UTF-8 and the combo shows GBK; the id is kept as the entry's code,
        // which ConfirmForm reads back.
        Utf8ToGbk(shown);
        box->AddItem(shown, entry->GetChildValue("id").c_str(), nullptr, FALSE);
    }
    // An entry already selected is kept; otherwise the first template is chosen.
    if (box->GetCount() > 0 && box->GetCurSel() < 0)
        box->SetCurSel(0, FALSE);
}

void CPrintLabelDlg::ConfirmForm(int code, int id)
{
    // A field that is empty or starts with a non-digit goes back as 0.
    m_copies = WholeNumber(GetItemText("num"));
    m_startPosition = WholeNumber(GetItemText("pos"));
    m_labelColumns = WholeNumber(GetItemText("columns"));
    // Without a selected entry the record's "temp_id" stays as the opener left it.
    CMyComboBox* box = item_windows::LiveComboOf(FindItem("name"));
    if (box != nullptr && box->GetCurSel() >= 0)
        m_record.SetValue("temp_id", box->GetItemCode(box->GetCurSel()));
    // The opener reads the numbers from the record the seam hands back.
    m_record.SetValue("num", std::to_string(m_copies).c_str());
    m_record.SetValue("pos", std::to_string(m_startPosition).c_str());
    m_record.SetValue("columns", std::to_string(m_labelColumns).c_str());
    CRZBaseDlg::ConfirmForm(code, id);
}
