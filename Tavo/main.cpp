#include "Tavo/admin/AdminCreators.h"
#include "Tavo/core/TavoApp.h"
#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/excel/ExcelCreators.h"
#include "Tavo/excel/ExcelWriters.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/fleet/FleetCreators.h"
#include "Tavo/media/MediaCreators.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/pss/PssCreators.h"
#include "Tavo/tms/TmsCreators.h"
#include "Tavo/wms/WmsCreators.h"
#include "Tavo/workspace/WorkspaceCreators.h"

int main(int argc, char** argv)
{
    // theApp was built before main() at its place among the program's globals; the framework
    // runs whichever application object was built, and it must be this one.
    if (AfxGetApp() != &theApp)
        return 1;
    InstallExcelWriters();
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
    return AfxWinMain(argc, argv);
}
