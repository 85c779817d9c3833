#include "Tavo/wms/WmsCreators.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/wms/RZWMSOrderInDlg.h"
#include "Tavo/wms/RZWMSOrderInMgSubDlg.h"
#include "Tavo/wms/RZWMSOrderOutDlg.h"
#include "Tavo/wms/RZWMSOrderOutMgSubDlg.h"

void RegisterWmsCreators()
{
    RegisterDialogCreator("CRZWMSOrderInMgSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderInMgSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSOrderOutMgSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderOutMgSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSOrderInDlg", [](const DialogOpenArgs& args) {
        auto editor = std::make_unique<CRZWMSOrderInDlg>(CRZBaseDlg::kEmptyTemplate, args.owner);
        ApplyDialogOpenArgs(*editor, args);
        if (args.HasField("id"))
            editor->SetRecordId(args.GetField("id").str().c_str());
        return std::unique_ptr<CMyDialog>(std::move(editor));
    });
    RegisterDialogCreator("CRZWMSOrderOutDlg", [](const DialogOpenArgs& args) {
        auto editor = std::make_unique<CRZWMSOrderOutDlg>(CRZBaseDlg::kEmptyTemplate, args.owner);
        ApplyDialogOpenArgs(*editor, args);
        if (args.HasField("id"))
            editor->SetRecordId(args.GetField("id").str().c_str());
        return std::unique_ptr<CMyDialog>(std::move(editor));
    });
}
