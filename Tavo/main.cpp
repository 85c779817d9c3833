#include <malloc.h>

#include "Tavo/core/TavoApp.h"
#include "Tavo/excel/ExcelWriters.h"
#include "Tavo/workspace/WorkspaceCreators.h"

int main(int argc, char** argv)
{
    // Replies are read into trees of many small nodes; keeping freed memory in the process
    // instead of handing it back after every reply makes reading them several times faster.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // theApp was built before main() at its place among the program's globals; the framework
    // runs whichever application object was built, and it must be this one.
    if (AfxGetApp() != &theApp)
        return 1;
    InstallExcelWriters();
    RegisterWorkspaceCreators();
    return AfxWinMain(argc, argv);
}
