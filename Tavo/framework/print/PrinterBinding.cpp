/*
 * Ties a print type to a local printer by company, department and template, and opens a preview
 * page for the printer so chosen. Reading, writing and previewing take the same key, so they reach
 * the same binding as long as MakePrinterBindingKey builds it.
 */
#include "Tavo/framework/print/PrinterBinding.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/print/Printer.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

PrinterBindingKey MakePrinterBindingKey(const CString& printType, const CString& templateId)
{
    CDialogEnvironment& environment = DialogEnvironment();
    // Without multiple templates, or without a positive id, the template part is "0", so the
    // templates of a print type share one binding.
    const bool perTemplate = environment.IsMultiTemplate() && IsPositiveIntString(templateId.str());
    return {environment.GetCompanyId(), environment.GetCurrentDepartmentId(), printType,
            perTemplate ? templateId : CString("0")};
}

CString ReadBoundPrinter(const PrinterBindingKey& key)
{
    CString printer;
    (void)theLogisticsDB.GetLocalPrinter(key.companyId, key.departmentId, key.printType, key.templateId,
                                         printer);
    return printer;
}

bool WriteBoundPrinter(const PrinterBindingKey& key, const CString& printer)
{
    return theLogisticsDB.SetLocalPrinter(key.companyId, key.departmentId, key.printType, key.templateId,
                                          printer) == 0;
}

HDC CreatePreviewPageDC(const PrinterBindingKey& key, const CControlItem* layout, int onePagePerCopy,
                        int count)
{
    CString device = ReadBoundPrinter(key);
    Utf8ToGbk(device);
    DEVMODE devMode;
    // The default printer steps in when none is bound or the bound one gives no settings.
    if (device.IsEmpty() || !::GetPrinterDefaults(device, &devMode)) {
        char name[255] = {};
        DWORD size = sizeof(name);
        if (!::GetDefaultPrinter(name, &size) || !::GetPrinterDefaults(name, &devMode))
            return nullptr;
        // The name must follow the settings, so that the page is created for the printer devMode
        // came from.
        device = name;
    }
    const int width = layout != nullptr ? layout->value_rc.Width() : 0;
    const int height = layout != nullptr ? layout->value_rc.Height() : 0;
    const bool landscape = layout != nullptr && (layout->fmt & kLayoutLandscape) != 0;
    SetUpPaper(&devMode, GetPrintGroup(key.printType), width, height, landscape, onePagePerCopy,
               ParseLabelColumns(GetConfigValue("label_columns")), count);
    return ::CreatePageImageDC(device, &devMode);
}
