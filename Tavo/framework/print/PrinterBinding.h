#pragma once
// The printer a print type (and template) is bound to on this machine. Every read and write of
// a binding goes through PrinterBindingKey, so the form printer, the preview and the print
// dialogs all find the binding the others stored.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CControlItem;

struct PrinterBindingKey {
    CString companyId;
    CString departmentId;
    CString printType;
    CString templateId; // the template's id under "multi_temp" = "1", else "0"
};

// The key of the print type and template in the session's company and working department; the
// template counts only when "multi_temp" is on and its id is a positive whole number.
[[nodiscard]] PrinterBindingKey MakePrinterBindingKey(const CString& printType, const CString& templateId);
// The bound printer (UTF-8, as stored); empty when none is bound.
[[nodiscard]] CString ReadBoundPrinter(const PrinterBindingKey& key);
// Replaces the binding; false when the store refused it (the old binding then stays).
[[nodiscard]] bool WriteBoundPrinter(const PrinterBindingKey& key, const CString& printer);

// A page-image DC for previewing the layout: the printer the form printer would take for the
// key (the process default when that one is missing), its resolution, and the paper the form
// printer sets up for the layout. Null when there is no printer at all. DeleteDC frees it.
[[nodiscard]] HDC CreatePreviewPageDC(const PrinterBindingKey& key, const CControlItem* layout,
                                      int onePagePerCopy, int count);
