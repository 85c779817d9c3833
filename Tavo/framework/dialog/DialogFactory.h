#pragma once
// The dialog-factory seam: dialogs of the business folders are opened by class name. Each
// folder registers a creator per dialog at start-up; the framework and the core open them
// without including their headers. Tests register recording fakes.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CRZTable;
class CWnd;

// What an opener hands the dialog it opens; the creator applies it to the new dialog.
struct DialogOpenArgs {
    CWnd* owner = nullptr;
    // Record fields in the order handed (code page 936).
    std::vector<std::pair<CString, CString>> fields;
    // Requested and initial size; 0 leaves the dialog's own.
    int width = 0;
    int height = 0;
    bool newRecord = false;
    // What the opener asks of the dialog where it has more than one use (0: none).
    int mode = 0;
    // Further choices of the opener, as bits the dialog defines (0: none).
    unsigned options = 0;
    // The opener's distribution-centre flag, which the dialog works in (0: off).
    int dcMode = 0;
    // Where a dialog that returns a tree (the column chooser's layout) leaves it; may be null.
    CAPPParamItem* resultTree = nullptr;

    // Adds the field or replaces its value.
    void SetField(const char* name, const CString& value);
    // The value of the field, empty when it was not handed.
    [[nodiscard]] CString GetField(const char* name) const;
    [[nodiscard]] bool HasField(const char* name) const;
};

using DialogCreator = std::function<std::unique_ptr<CMyDialog>(const DialogOpenArgs& args)>;

// Registers (or replaces) the creator of a class; an empty creator removes it.
void RegisterDialogCreator(const char* className, DialogCreator creator);
[[nodiscard]] bool HasDialogCreator(const char* className);
// The names of every registered class, in name order.
[[nodiscard]] std::vector<std::string> RegisteredDialogClassNames();
// A new dialog of the class with the arguments applied; null, with one warning naming the
// class, when no creator is registered or the creator made nothing.
[[nodiscard]] std::unique_ptr<CMyDialog> CreateDialogByName(const char* className,
                                                            const DialogOpenArgs& args);
// Creates the dialog, runs it modally and destroys it. Returns its modal result, or -1 when
// nothing opened. result, when given, receives the dialog's record as it closed.
INT_PTR OpenDialogModal(const char* className, const DialogOpenArgs& args, CRZTable* result = nullptr);

// What creators do with the common arguments: new-record flag, sizes, the distribution-centre
// flag, and the fields set into
// the dialog's record (dialogs with their own setters apply the fields themselves).
void ApplyDialogOpenArgs(CMyDialog& dialog, const DialogOpenArgs& args);

// Registers a class whose dialog is made on the opener's window and gets nothing else of the
// opener's arguments.
template <class Dialog> void RegisterDialogClass(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<Dialog>(args.owner);
    });
}

// A new dialog of the class on the opener's window with the common arguments applied: where a
// creator starts before it applies the arguments the dialog takes for itself.
template <class Dialog> [[nodiscard]] std::unique_ptr<Dialog> MakeWithOpenArgs(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Dialog>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    return dialog;
}

// Registers a class whose dialog is made on the opener's window with the common arguments
// applied (ApplyDialogOpenArgs).
template <class Dialog> void RegisterDialogClassWithOpenArgs(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return MakeWithOpenArgs<Dialog>(args);
    });
}

// Whether a record editor opened for a new record (DialogOpenArgs::newRecord) still reads the
// record the opener names.
enum class IdOfNewRecord { Read, Ignored };

// Registers a record editor: made on the opener's window with the common arguments applied and,
// where the opener names a record ("id"), set to read that record.
template <class Dialog>
void RegisterRecordEditorClass(const char* className, IdOfNewRecord idOfNewRecord = IdOfNewRecord::Read)
{
    RegisterDialogCreator(
        className, [idOfNewRecord](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            auto dialog = MakeWithOpenArgs<Dialog>(args);
            if (args.HasField("id") && !(args.newRecord && idOfNewRecord == IdOfNewRecord::Ignored))
                dialog->SetRecordId(args.GetField("id"));
            return dialog;
        });
}

// The form designer's 使用默认: a dialog's built-in form of a designed-form type ("t_order_ui"),
// built without windows; the caller owns the root.
using DesignFormBuilder = std::function<CControlItem*()>;
// Registers (or replaces) the builder of a form type; an empty builder removes it.
void RegisterDesignFormBuilder(const char* formType, DesignFormBuilder builder);
// The built-in form of the type; null when no builder is registered.
[[nodiscard]] CControlItem* BuildDesignForm(const char* formType);
