#include "Tavo/dormant/DormantCreators.h"

#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterDormantCreators()
{
    RegisterDialogCreator("CRZWMSParamsSettingWarehousePage", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSParamsSettingWarehousePage(args.owner));
    });
}
