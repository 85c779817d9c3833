#include "Tavo/finance/waybillmoney/WaybillMoneyCreators.h"

#include "Tavo/finance/waybillmoney/HandOverDlg.h"
#include "Tavo/finance/waybillmoney/HandOverListDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterWaybillMoneyCreators()
{
    // The waybill and T-order lists open a new sheet with its size only; a sheet with a
    // record id (and the new-record flag cleared) opens that sheet.
    RegisterDialogCreator("CHandOverDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto sheet = std::make_unique<CHandOverDlg>(args.owner);
        ApplyDialogOpenArgs(*sheet, args);
        if (args.HasField("id")) {
            sheet->SetRecordId(args.GetField("id").str().c_str());
            sheet->m_editNew = 0;
        } else {
            sheet->m_editNew = 1;
        }
        return sheet;
    });
    RegisterDialogClassWithOpenArgs<CHandOverListDlg>("CHandOverListDlg");
}
