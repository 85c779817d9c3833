// The stock-out of a stored sales order with its out time, and the default print layout of its
// out-note and delivery note.

#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/pss/sales/SalesOrderNoteLayout.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

void CRZPSSSalesOrderDlg::StockOut()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str())) {
        (void)ShowWarning("出库单还没有保存，请保存后再出库！");
        return;
    }
    const std::string when = AskMoveTime("出库日期");
    if (when.empty())
        return;
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild("out_time", when);
    (void)PostSave("/api/outPSSSOrder", m_tableName, &request, 0);
}

CControlItem* CRZPSSSalesOrderDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    return BuildSalesNoteLayout(m_tableName, landscape != 0, NoteHeading(), OperatorName(), NowText());
}
