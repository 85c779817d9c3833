/*
 * Loads the print templates of one type into a combo when the dialog opens and, on OK, maps the
 * chosen id back to its loaded row. The rows stay in m_templates because the combo entries carry
 * just an id and a caption, while ValidateForm also needs the type and the stored name. The last
 * choice passes from one opening to the next through a configuration value keyed by print type.
 */
#include "Tavo/framework/print/SelectPrintTempDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"

namespace
{

constexpr int kTemplateListMargin = 10;

// The setting that remembers the template last chosen for the print type.
CString RememberedNameKey(const CString& printType)
{
    // A type "waybill" gives the key "waybill_temp_name", so each type remembers its own template.
    return CString((std::string(printType.str()) + "_temp_name").c_str());
}

} // namespace

CSelectPrintTempDlg::CSelectPrintTempDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择打印模板";
    m_buttonMargin[3] = 50;
}

BOOL CSelectPrintTempDlg::OnInitDialog()
{
    // An opener through the dialog factory names the type in the record.
    if (m_printType.IsEmpty())
        m_printType = m_record.GetValue("print_type");
    // BuildUI queries by m_printType and looks up the remembered name with it, so the type must be
    // settled before this call.
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    return TRUE;
}

void CSelectPrintTempDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    auto* combo = new CControlItem;
    combo->name = "name";
    combo->displayname = "模板名称:";
    combo->type = "combo";
    combo->db_type = "string";
    combo->table_name = "RZ_PRINT_TEMP";
    // The entries carry the template ids as codes: the choice reads back as an id.
    combo->fmt |= kFmtFramed | kFmtReadOnly | kFmtCoded;
    combo->namealign = kAlignRight;
    combo->name_rc.SetRect(kTemplateListMargin, 40, kTemplateListMargin + 80, 72);
    // With a requested width of 400 the field runs from x = 90 to 90 + 400 - 20 - 100 = 370.
    combo->value_rc.SetRect(kTemplateListMargin + 80, 40,
                            kTemplateListMargin + 80 + width - 2 * kTemplateListMargin - 100, 72);

    m_templates.Clear();
    const CDialogEnvironment& session = DialogEnvironment();
    (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), session.GetCurrentDepartmentId(),
                                             m_printType, CString(), &m_templates, FALSE, TRUE);
    // Template names are stored as UTF-8; the combo shows code page 936.
    const std::string remembered = GetConfigValue(RememberedNameKey(m_printType)).str();
    for (const auto& row : m_templates.children) {
        const std::string id = row->GetChildValue("id");
        const std::string name = platform::Utf8ToGbkString(row->GetChildValue("name"));
        auto* entry = new CControlItem;
        entry->name = id.c_str();
        entry->displayname = name.c_str();
        // A refused entry still belongs to this loop: it is deleted, and its id can't become the
        // preselected value.
        if (!combo->AddChild(entry)) {
            delete entry;
            continue;
        }
        // Both sides are in code page 936, the form ValidateForm stores. If two templates share
        // the name, the later one is preselected.
        if (name == remembered)
            combo->value = id.c_str();
    }
    AddItem(combo);
    GetOrAddTableContainer(*combo);
    AddOkCancelButtons(true);
}

BOOL CSelectPrintTempDlg::ValidateForm()
{
    const CControlItem* combo = FindItem("name");
    const CString id = combo != nullptr ? combo->GetValue() : CString();
    const CAPPParamItem* row = id.IsEmpty() ? nullptr : m_templates.FindChildWhereStr("id", id.str().c_str());
    // With nothing chosen, or an id that is not among the loaded rows, OK still closes the dialog,
    // but the chosen fields, the record and the remembered name stay as they were.
    if (row == nullptr)
        return TRUE;
    m_chosenTemplateId = id;
    // The row's type replaces the requested one, and the setting written below is keyed by it.
    m_printType = row->GetChildValue("type").c_str();
    m_chosenTemplateName = platform::Utf8ToGbkString(row->GetChildValue("name")).c_str();
    m_record.SetValue("id", m_chosenTemplateId);
    // The record takes the name as stored, in UTF-8, unlike m_chosenTemplateName, which is in code
    // page 936.
    m_record.SetValue("name", row->GetChildValue("name").c_str());
    m_record.SetValue("type", m_printType);
    (void)SetConfigValue(RememberedNameKey(m_printType), m_chosenTemplateName);
    return TRUE;
}
