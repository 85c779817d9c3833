/*
 * Holds the process-wide pointer to the export writers, which falls back to a do-nothing default
 * and is never null.
 */
#include "Tavo/framework/dialog/ExportWriters.h"

namespace
{

const CExportWriters theDefaultExportWriters;
const CExportWriters* theInstalledExportWriters = &theDefaultExportWriters;

} // namespace

const CExportWriters& ExportWriters()
{
    return *theInstalledExportWriters;
}

void InstallExportWriters(const CExportWriters* writers)
{
    theInstalledExportWriters = writers ? writers : &theDefaultExportWriters;
}
