#pragma once
// Every folder's dialogs registered with the dialog factory, as the program's start registers
// them (the framework's own pickers among them), for tests that look over the whole registry.

#include "Tavo/admin/AdminCreators.h"
#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/excel/ExcelCreators.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/fleet/FleetCreators.h"
#include "Tavo/framework/pickers/FrameworkPickers.h"
#include "Tavo/media/MediaCreators.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/pss/PssCreators.h"
#include "Tavo/tms/TmsCreators.h"
#include "Tavo/wms/WmsCreators.h"
#include "Tavo/workspace/WorkspaceCreators.h"

inline void RegisterEveryDialogCreator()
{
    RegisterFrameworkPickers();
    RegisterExcelCreators();
    RegisterWorkspaceCreators();
    RegisterTmsCreators();
    RegisterWmsCreators();
    RegisterFinanceCreators();
    RegisterFleetCreators();
    RegisterPrintCreators();
    RegisterMediaCreators();
    RegisterAdminCreators();
    RegisterPssCreators();
    RegisterDormantCreators();
}
