#include "Tavo/tms/orders/RZTMSOrderMainInfoSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/orders/OrderForm.h"
#include "Tavo/tms/orders/OrderSettings.h"
#include "src/params/ParamItem.h"

#include <string>

CRZTMSOrderMainInfoSubDlg::CRZTMSOrderMainInfoSubDlg(CWnd* pParentWnd) : CMyDialog(kTemplate, pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kExpenseList;
    m_stateField = "order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrder";
    m_captionHeight = 0;
}

BOOL CRZTMSOrderMainInfoSubDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, FALSE);
    ReloadRecord("fee|expense");
    RecalcLayout();
    return TRUE;
}

void CRZTMSOrderMainInfoSubDlg::OnLayout()
{
    const int width = RequestedWidthOr(*this, 1000);
    COrderForm form(*this, m_record, true, m_itemsMade);
    (void)form.Layout(width, RequestedHeightOr(*this, 800));
    const int y = form.RemarkBottom();
    const int c = form.Cell();
    CControlItem* list = FindItem(kExpenseList);
    if (list == nullptr) {
        list = NewListItem(kExpenseList, kExpenseList, "ui_table_rz_order_expense_s", "订单支出列表:");
        ApplyItemColors(list);
        list->value_rc.SetRect(50, y, width - 2 * m_buttonMargin[0], y + 224);
        AddItem(list);
        GetOrAddTableContainer(*list);
        if (GetSafeHwnd() != nullptr)
            CreateItem(list);
        AddLayoutButtons(list, true);
    }
    list->name_rc.SetRect(0, 0, 0, 0);
    list->value_rc.SetRect(50, y, width - 2 * m_buttonMargin[0], y + 224);
    if (CControlItem* form = FindItem(kTable)) {
        CControlItem* statement = form->FindItemSz("statement_number");
        if (statement == nullptr) {
            statement = new CControlItem;
            statement->name = "statement_number";
            (void)ApplyColumnDef(statement, theTableContainer.FindUITable(COrderForm::kUITable), "edit", 50,
                                 y + 232, 80, c - 80, 28, true);
            statement->namealign = kAlignRight;
            statement->fmt |= kFmtFramed;
            if (form->AddChild(statement)) {
                if (GetSafeHwnd() != nullptr)
                    CreateItem(statement);
            } else {
                delete statement;
                statement = nullptr;
            }
        }
        if (statement != nullptr) {
            statement->name_rc.SetRect(50, y + 232, 130, y + 260);
            statement->value_rc.SetRect(130, y + 232, c + 50, y + 260);
        }
    }
    m_pageHeight = y + 232 + 112;
}

void CRZTMSOrderMainInfoSubDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr || std::string(tag) != kTable)
        return;
    SetItemValue(kTable, "weight_unit", m_record.GetValue("unit_of_weight"));
    SetItemValue(kTable, "volume_unit", m_record.GetValue("unit_of_volume"));
    ApplyOrderType();
}

void CRZTMSOrderMainInfoSubDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    CMyDialog::ShowRowInForm(form, row);
    CAPPParamItem* expenses = row != nullptr ? row->FindChild(kExpenseList) : nullptr;
    if (CControlItem* list = FindItem(kExpenseList); list != nullptr && expenses != nullptr)
        FillListFromReply(list, expenses, 0);
}

void CRZTMSOrderMainInfoSubDlg::ApplyOrderType()
{
    const CString type = GetItemValue(kTable, "order_type");
    CControlItem* business = FindItemIn(kTable, "s_business_type");
    if (business != nullptr) {
        if (auto* box = dynamic_cast<CMyComboBox*>(business->window)) {
            const CString kept = business->GetValue();
            ++m_changeLock;
            FillBusinessTypeBox(*box, type == "purchase");
            business->SetValue(kept);
            --m_changeLock;
        } else {
            business->value = "";
        }
    }
    RecalcLayout();
}
