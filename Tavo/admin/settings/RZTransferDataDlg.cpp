#include "Tavo/admin/settings/RZTransferDataDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kMigrationRow = 32;
constexpr int kMigrationCaption = 96;

CControlItem* MigrationDate(CControlItem& form, const char* name, const char* caption,
                            const std::string& value)
{
    if (CControlItem* found = form.FindItemSz(name))
        return found;
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "date";
    item->db_type = "date";
    item->default_value = value.c_str();
    item->value = value.c_str();
    item->fmt |= kFmtFramed;
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace

CRZTransferDataDlg::CRZTransferDataDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_buttonMargin[3] = 50;
    m_editModify = 1;
    m_tableName = "RZ_SHIPPING_ORDER";
}

std::unique_ptr<CMyDialog> CRZTransferDataDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZTransferDataDlg>(args);
    if (args.HasField("table_name"))
        dialog->m_tableName = args.GetField("table_name");
    // The window is made with the title of the kind of migration.
    dialog->ApplyTable();
    return dialog;
}

bool CRZTransferDataDlg::WithDates() const
{
    return m_tableName != "RZ_CUSTOMER";
}

BOOL CRZTransferDataDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

void CRZTransferDataDlg::ApplyTable()
{
    m_captionText = WithDates() ? "迁移运单数据" : "迁移客户信息";
    m_apiPaths[kPathInsert] = WithDates() ? "/api/transferShippingOrder" : "/api/transferCustomer";
}

void CRZTransferDataDlg::BuildForm()
{
    ApplyTable();
    UseRequestedSizeForLayout();
    if (FindItem(m_tableName) != nullptr)
        return;
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    if (CControlItem* company = form->AddItem("company_id", nullptr, nullptr, "id", nullptr, 0))
        company->value = theSession != nullptr ? theSession->companyId : CString();
    if (WithDates()) {
        struct tm today {
        };
        (void)GetLocalTm(GetWallClockTime(), &today);
        const int width = RequestedWidthOr(*this, 400);
        const int left = m_buttonMargin[0];
        const int valueWidth = width - 2 * left - 116;
        int y = m_buttonMargin[1] + 10;
        if (CControlItem* start =
                MigrationDate(*form, "rz_start_date", "开始日期:", FirstDayOfMonth(today))) {
            start->namealign = kAlignRight;
            start->name_rc.SetRect(left, y, left + kMigrationCaption, y + kMigrationRow);
            start->value_rc.SetRect(left + kMigrationCaption, y, left + kMigrationCaption + valueWidth,
                                    y + kMigrationRow);
        }
        y += kMigrationRow;
        if (CControlItem* stop = MigrationDate(*form, "rz_stop_date", "至", LastDayOfMonth(today))) {
            stop->namealign = kAlignCenter;
            stop->valuealign = kAlignRight;
            stop->name_rc.SetRect(left, y, left + kMigrationCaption, y + kMigrationRow);
            stop->value_rc.SetRect(left + kMigrationCaption, y, left + kMigrationCaption + valueWidth,
                                   y + kMigrationRow);
        }
    }
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

void CRZTransferDataDlg::BuildRequest(CAPPParamItem& request) const
{
    CAPPParamItem* item = request.AddChild("items", "")->AddChild("item", "");
    item->AddChild("rz_start_date", GetItemValue(m_tableName, "rz_start_date").str());
    item->AddChild("rz_stop_date", GetItemValue(m_tableName, "rz_stop_date").str());
    item->AddChild("company_id", theSession != nullptr ? theSession->companyId.str() : std::string());
    item->AddChild("department_id", theSession != nullptr ? theSession->departmentId.str() : std::string());
}

int CRZTransferDataDlg::OnCommandId(int code, int id)
{
    if (id != kCmdSave)
        return CRZBaseDlg::OnCommandId(code, id);
    // A migration the service is still running is not started twice by a second press.
    if (m_inFlight)
        return 1;
    CAPPParamItem request;
    BuildRequest(request);
    if (PostSave(m_apiPaths[kPathInsert], m_tableName, &request, 0) >= 0) {
        m_inFlight = true;
        UpdateButtons();
    }
    return 1;
}

void CRZTransferDataDlg::UpdateButtons()
{
    EnableItemById(kCmdSave, m_inFlight ? FALSE : TRUE);
}

void CRZTransferDataDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    m_inFlight = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    UpdateButtons();
}
