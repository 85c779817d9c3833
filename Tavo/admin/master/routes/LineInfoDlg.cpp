#include "Tavo/admin/master/routes/LineInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

constexpr int kLineInfoRow = 30;
constexpr int kLineInfoCaption = 80;

enum class LineInfoSpan { Left, Right, Full };

struct LineInfoField {
    const char* name;
    const char* dbType;
    const char* caption;
    int length;
    bool required;
    int row;
    LineInfoSpan span;
};

constexpr LineInfoField kLineInfoFields[] = {
    {"origin", "string", "发站:", 32, true, 1, LineInfoSpan::Left},
    {"dest", "string", "到站:", 32, true, 1, LineInfoSpan::Right},
    {"distance", "int", "里程(公里):", 12, false, 2, LineInfoSpan::Left},
    {"phone", "string", "联系电话:", 128, false, 3, LineInfoSpan::Full},
    {"mobile", "string", "手机:", 64, true, 4, LineInfoSpan::Full},
    {"fax", "string", "传真:", 32, false, 5, LineInfoSpan::Left},
    {"email", "string", "电子邮箱:", 64, false, 5, LineInfoSpan::Right},
    {"contact", "string", "联系人:", 32, true, 6, LineInfoSpan::Full},
    {"address", "string", "地址:", 128, false, 7, LineInfoSpan::Full},
};

} // namespace

CLineInfoDlg::CLineInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "专线信息", kTable, "/api/queryLine", "/api/insertLine", "/api/updateLine");
    m_buttonMargin[3] = 50;
}

BOOL CLineInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(kTable)) {
            const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
            form->SetValuesFromParams(shown.get());
        }
        ReloadRecord(CString());
    }
    RecalcLayout();
    CRZBaseDlg::UpdateButtons();
    return TRUE;
}

void CLineInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kTable) != nullptr)
        return;
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 600;
    const int left = m_buttonMargin[0];
    const int half = (width - 2 * left) / 2 - 90;
    auto* form = NewFormItem(kTable, "table");
    AddItem(form);
    (void)form->AddItem("id", nullptr, nullptr, "id", nullptr, 0);
    if (CControlItem* company = form->AddItem("company_id", nullptr, nullptr, "id", nullptr, 0)) {
        company->default_value = theSession != nullptr ? theSession->companyId : CString();
        company->value = company->default_value;
    }
    for (const LineInfoField& field : kLineInfoFields) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->type = "edit";
        item->db_type = field.dbType;
        item->displayname = field.caption;
        item->length = field.length;
        if (field.required)
            item->value_color = kPaletteRequiredCaption;
        const int y = m_buttonMargin[1] + kLineInfoRow + (field.row - 1) * kLineInfoRow;
        const int x = field.span == LineInfoSpan::Right ? left + kLineInfoCaption + half : left;
        const int valueWidth = field.span == LineInfoSpan::Full ? 2 * half + kLineInfoCaption : half;
        item->name_rc.SetRect(x, y, x + kLineInfoCaption, y + kLineInfoRow);
        item->value_rc.SetRect(x + kLineInfoCaption, y, x + kLineInfoCaption + valueWidth, y + kLineInfoRow);
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
