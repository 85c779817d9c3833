#include "Tavo/wms/goods/RZWMSItemClassifyDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/goods/GbkLimit.h"
#include "platform/base/CodePage.h"

#include <string>

namespace
{

constexpr int kSide = 10;
constexpr int kClassifyCaption = 90;
constexpr int kClassifyRowHeight = 40;

} // namespace

CRZWMSItemClassifyDlg::CRZWMSItemClassifyDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "新建货品分类";
    m_tableName = "WMS_GOODS_CLASSIFY";
    m_apiPaths[kPathMainQuery] = "/api/queryItemClassify";
    m_apiPaths[kPathInsert] = "/api/insertItemClassify";
    m_apiPaths[kPathUpdate] = "/api/updateItemClassify";
    m_buttonMargin[1] = 20;
    m_buttonMargin[3] = 50;
}

BOOL CRZWMSItemClassifyDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

void CRZWMSItemClassifyDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 320);
    const UITableDef* layout = theTableContainer.FindUITable("ui_wms_goods_classify");
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    const CString department = DialogEnvironment().GetLoginDepartmentId();
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", department, HiddenOnReset::KeepsValue);
    int y = m_buttonMargin[1];
    for (const char* name : {"code", "name"}) {
        auto* field = new CControlItem;
        field->name = name;
        (void)ApplyColumnDef(field, layout, "edit", kSide, y, kClassifyCaption, width - 2 * kSide - 130,
                             kClassifyRowHeight, true);
        if (const CControlItem* column = layout != nullptr ? layout->FindColumn(name) : nullptr)
            field->length = column->length;
        if (!form->AddChild(field))
            delete field;
        y += kClassifyRowHeight;
    }
    StyleFormItems(form);
    AdoptChildren(form);
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, false);
}

void CRZWMSItemClassifyDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->length > 0 && m_changeLock == 0) {
        const std::string whole = platform::Utf8ToGbkString(item->GetValue().str());
        const std::string cut = CutGbkToBytes(whole, static_cast<size_t>(item->length));
        if (cut.size() != whole.size()) {
            ++m_changeLock;
            item->SetValue(platform::GbkToUtf8String(cut).c_str());
            --m_changeLock;
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}
