#include "Tavo/fleet/operations/RZFleetDispatchFeeInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr int kFeeRow = 30;

struct PaymentKind {
    const char* fee;
    const char* caption;
};

const PaymentKind kPaymentKinds[] = {
    {"prepay", "现付"},  {"collect", "到付"}, {"receipt_pay", "回付"},   {"monthly", "月结"},
    {"rebate", "回扣"},  {"increase_fee", "增款"}, {"decrease_fee", "减款"},
};

CControlItem* MakeFeeField(const char* name, const char* caption, const char* dbType, int x, int y, int captionWidth,
                        int valueWidth)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "edit";
    item->db_type = dbType;
    item->fmt |= kFmtReadOnly;
    item->name_rc.SetRect(x, y, x + captionWidth, y + kFeeRow);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + kFeeRow);
    return item;
}

void AddFeeField(CControlItem* parent, CControlItem* item)
{
    if (!parent->AddChild(item))
        delete item;
}

} // namespace

CRZFleetDispatchFeeInfoSubDlg::CRZFleetDispatchFeeInfoSubDlg(CWnd* pParentWnd) : CMyOrderDlg(kTemplate, pParentWnd)
{
    m_tableName = "DISPATCH";
    m_buttonMargin[1] = 40;
    m_buttonMargin[0] = 20;
    m_backgroundColor = kPaletteFleetDispatchPageBack;
    m_textColor = kPaletteValueText;
}

BOOL CRZFleetDispatchFeeInfoSubDlg::OnInitDialog()
{
    BuildForm();
    CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CRZFleetDispatchFeeInfoSubDlg::BuildForm()
{
    const int M = m_buttonMargin[0];
    const int T = m_buttonMargin[1];
    const int W = m_requestedWidth - 2 * M;
    const int U = W / 18;
    const int A = W / 6 - W / 18;
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->db_type = "table";
    form->type = "note";
    form->value_rc.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
    form->bk_color = m_backgroundColor;
    form->SetFontSpec("微软雅黑", 10, 400, TRUE, FALSE);
    form->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    form->text_color = kPaletteValueText;

    auto bar = [&](const char* caption, int top) {
        auto* item = new CControlItem;
        item->name = "bar";
        item->displayname = caption;
        item->type = "bar";
        item->name_rc.SetRect(M, top, M + W, top + kFeeRow);
        item->text_color = kPaletteBarText;
        item->namealign = kAlignLeft;
        AddItem(item);
    };
    bar("费用核销信息", T);
    const int totals = T + 37;
    AddFeeField(form, MakeFeeField("total_fee", "费用合计:", "money", M, totals, 80, 100));
    AddFeeField(form, MakeFeeField("v_total_fee", "已核金额:", "money", M + 180, totals, 80, 100));
    int y = totals + kFeeRow;
    for (const PaymentKind& kind : kPaymentKinds) {
        AddClosingInfoItems(form, kind.fee, kind.caption, M, y, A - A / 4, U, A - A / 2, A, A / 4 + A / 2 + A, kFeeRow);
        y += kFeeRow;
    }
    const int statementBar = y + kFeeRow;
    bar("对账信息", statementBar);
    AddItem(form);

    auto* statement = new CControlItem;
    statement->name = "DISPATCH_STATEMENT";
    statement->table_name = "DISPATCH_STATEMENT";
    statement->db_type = "table";
    statement->type = "table";
    statement->SetFontSpec("微软雅黑", 12, 600, FALSE, FALSE);
    statement->text_color = kPaletteBarText;
    const int row = statementBar + 37;
    AddFeeField(statement, MakeFeeField("number", "对账单号:", "string", M, row, U + 10, A));
    AddFeeField(statement, MakeFeeField("statement_start_date", "账单周期:", "date", M + U + 10 + A, row, U + 10, A));
    AddItem(statement);
}

void CRZFleetDispatchFeeInfoSubDlg::ApplyRecord(const CRZTable& record)
{
    m_record.MergeFrom(record);
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &m_record);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CRZFleetDispatchFeeInfoSubDlg::OnPaintDialog(CDC* dc)
{
    DrawItems(GetItems(), dc, 0);
}
