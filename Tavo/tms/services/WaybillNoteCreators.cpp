#include "Tavo/tms/services/WaybillNoteCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/services/RZOrderNoteDlg.h"
#include "Tavo/tms/services/RZOrderNoteListDlg.h"
#include "Tavo/tms/services/RZOrderNoteMgDlg.h"
#include "Tavo/tms/waybills/ConsigmentListDlg.h"
#include "Tavo/tms/waybills/ConsignorRemarkDlg.h"
#include "Tavo/tms/waybills/RZOrderListByNumberDlg.h"
#include "Tavo/tms/waybills/RZOrderNumberInfoDlg.h"
#include "src/text/Encoding.h"

namespace
{

// Names arrive as the opener's form shows them (GBK); the dialogs keep and send them stored.
CString StoredName(const DialogOpenArgs& args, const char* field)
{
    CString name = args.GetField(field);
    GbkToUtf8(name);
    return name;
}

template <class Dialog> std::unique_ptr<CMyDialog> MakeWithTable(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Dialog>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    if (args.HasField("table_name"))
        dialog->m_tableName = args.GetField("table_name");
    return dialog;
}

} // namespace

void RegisterWaybillNoteCreators()
{
    // The editor hands the names, its department and, from the T-order editor, "table_name".
    RegisterDialogCreator("CConsigmentListDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto history = std::make_unique<CConsigmentListDlg>(args.owner);
        ApplyDialogOpenArgs(*history, args);
        if (args.HasField("table_name"))
            history->m_tableName = args.GetField("table_name");
        history->m_consignorName = StoredName(args, "consignor_name");
        history->m_consigneeName = StoredName(args, "consignee_name");
        history->m_departmentId = args.GetField("department_id");
        return history;
    });
    RegisterDialogCreator("CConsignorRemarkDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto remark = std::make_unique<CConsignorRemarkDlg>(args.owner);
                              ApplyDialogOpenArgs(*remark, args);
                              remark->m_consignorName = StoredName(args, "consignor_name");
                              remark->m_departmentId = args.GetField("department_id");
                              return remark;
                          });
    // The notes take their kind from "table_name" and the owner id from the record.
    RegisterDialogCreator("CRZOrderNoteDlg", &MakeWithTable<CRZOrderNoteDlg>);
    RegisterDialogCreator("CRZOrderNoteListDlg", &MakeWithTable<CRZOrderNoteListDlg>);
    RegisterDialogClassWithOpenArgs<CRZOrderNoteMgDlg>("CRZOrderNoteMgDlg");
    RegisterDialogClassWithOpenArgs<CRZOrderListByNumberDlg>("CRZOrderListByNumberDlg");
    // The one field handed holds the numbers (stored form); they come back under its name.
    RegisterDialogCreator("CRZOrderNumberInfoDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto numbers = std::make_unique<CRZOrderNumberInfoDlg>(args.owner);
                              ApplyDialogOpenArgs(*numbers, args);
                              if (!args.fields.empty()) {
                                  numbers->m_numbersField = args.fields.front().first;
                                  numbers->m_numbers = args.fields.front().second;
                              }
                              return numbers;
                          });
}
