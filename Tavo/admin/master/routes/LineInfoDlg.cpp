#include "Tavo/admin/master/routes/LineInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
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

// Two cells a row from the second row on; a field of span 2 across both. The form has no UI table:
// each field brings its caption, text limit and value kind.
constexpr FormField kLineInfoFields[] = {
    {.name = "origin",
     .caption = "发站:",
     .colour = FieldColour::Required,
     .at = {.row = 1},
     .length = 32,
     .dbType = "string"},
    {.name = "dest",
     .caption = "到站:",
     .colour = FieldColour::Required,
     .at = {.row = 1, .column = 1},
     .length = 32,
     .dbType = "string"},
    {.name = "distance", .caption = "里程(公里):", .at = {.row = 2}, .length = 12, .dbType = "int"},
    {.name = "phone", .caption = "联系电话:", .span = 2, .at = {.row = 3}, .length = 128, .dbType = "string"},
    {.name = "mobile",
     .caption = "手机:",
     .span = 2,
     .colour = FieldColour::Required,
     .at = {.row = 4},
     .length = 64,
     .dbType = "string"},
    {.name = "fax", .caption = "传真:", .at = {.row = 5}, .length = 32, .dbType = "string"},
    {.name = "email",
     .caption = "电子邮箱:",
     .at = {.row = 5, .column = 1},
     .length = 64,
     .dbType = "string"},
    {.name = "contact",
     .caption = "联系人:",
     .span = 2,
     .colour = FieldColour::Required,
     .at = {.row = 6},
     .length = 32,
     .dbType = "string"},
    {.name = "address", .caption = "地址:", .span = 2, .at = {.row = 7}, .length = 128, .dbType = "string"},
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
    const int width = RequestedWidthOr(*this, 600);
    const int left = m_buttonMargin[0];
    const int half = (width - 2 * left) / 2 - 90;
    auto* form = NewFormItem(kTable, "table");
    AddItem(form);
    (void)form->AddItem("id", nullptr, nullptr, "id", nullptr, 0);
    if (CControlItem* company = form->AddItem("company_id", nullptr, nullptr, "id", nullptr, 0)) {
        company->default_value = theSession != nullptr ? theSession->companyId : CString();
        company->value = company->default_value;
    }
    const FormGrid grid{.left = left,
                        .top = m_buttonMargin[1],
                        .captionWidth = kLineInfoCaption,
                        .valueWidth = half,
                        .rowHeight = kLineInfoRow};
    for (const FormField& field : kLineInfoFields) {
        auto* item = new CControlItem;
        item->name = field.name;
        item->type = field.kind;
        item->db_type = field.dbType;
        item->displayname = field.caption;
        item->length = field.length;
        if (field.colour == FieldColour::Required)
            item->value_color = kPaletteRequiredCaption;
        const int x = grid.CellLeft(field.at.column);
        const int y = grid.RowTop(field.at.row);
        item->name_rc.SetRect(x, y, x + grid.captionWidth, y + grid.FieldHeight());
        item->value_rc.SetRect(x + grid.captionWidth, y, x + grid.captionWidth + grid.ValueWidth(field.span),
                               y + grid.FieldHeight());
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
