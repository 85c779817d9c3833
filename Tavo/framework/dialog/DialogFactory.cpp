/*
 * Maps class names to dialog creators and form types to form builders, and opens dialogs through
 * those maps. OpenDialogModal goes through CreateDialogByName, which runs the registered creator;
 * the creator in turn applies the opener's arguments, usually with ApplyDialogOpenArgs.
 * Registration must therefore come before the first opening of a class.
 */
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/DialogFactoryContents.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/system/Log.h"

#include <map>
#include <string>

namespace
{

// Filled at start-up on the UI thread and read there only.
std::map<std::string, DialogCreator>& DialogCreators()
{
    // Built on first use, so a registration made while other globals are still being constructed
    // finds a working map.
    static std::map<std::string, DialogCreator> creators;
    return creators;
}

} // namespace

void DialogOpenArgs::SetField(const char* name, const CString& value)
{
    // A linear search keeps the fields in the order handed: setting "id", "name" and "id" again
    // leaves two fields, with "id" still first.
    for (auto& field : fields) {
        if (field.first == name) {
            field.second = value;
            return;
        }
    }
    fields.emplace_back(CString(name), value);
}

CString DialogOpenArgs::GetField(const char* name) const
{
    for (const auto& field : fields) {
        if (field.first == name)
            return field.second;
    }
    return {};
}

// Tells a field handed with an empty value from one not handed, which GetField cannot.
bool DialogOpenArgs::HasField(const char* name) const
{
    for (const auto& field : fields) {
        if (field.first == name)
            return true;
    }
    return false;
}

namespace
{

std::map<std::string, DesignFormBuilder>& DesignFormBuilders()
{
    static std::map<std::string, DesignFormBuilder> builders;
    return builders;
}

} // namespace

void RegisterDesignFormBuilder(const char* formType, DesignFormBuilder builder)
{
    if (!formType)
        return;
    if (builder)
        DesignFormBuilders()[formType] = std::move(builder);
    else
        DesignFormBuilders().erase(formType);
}

CControlItem* BuildDesignForm(const char* formType)
{
    // A null type is looked up as the empty name, since a std::string key cannot be made from
    // null.
    const auto found = DesignFormBuilders().find(formType ? formType : "");
    return found != DesignFormBuilders().end() ? found->second() : nullptr;
}

void RegisterDialogCreator(const char* className, DialogCreator creator)
{
    if (!className)
        return;
    if (creator)
        DialogCreators()[className] = std::move(creator);
    else
        DialogCreators().erase(className);
}

bool HasDialogCreator(const char* className)
{
    return className && DialogCreators().count(className) != 0;
}

std::vector<std::string> RegisteredDialogClassNames()
{
    std::vector<std::string> names;
    for (const auto& entry : DialogCreators())
        names.push_back(entry.first);
    return names;
}

std::unique_ptr<CMyDialog> CreateDialogByName(const char* className, const DialogOpenArgs& args)
{
    const char* name = className ? className : "";
    auto found = DialogCreators().find(name);
    std::unique_ptr<CMyDialog> dialog;
    if (found != DialogCreators().end())
        dialog = found->second(args);
    // Reached both when no creator is found and when the creator returned null.
    if (!dialog)
        theLog.Write(kLogWarning, "no dialog registered under the class %s", name);
    return dialog;
}

INT_PTR OpenDialogModal(const char* className, const DialogOpenArgs& args, CRZTable* result)
{
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName(className, args);
    if (!dialog)
        return -1;
    const INT_PTR code = dialog->DoModal();
    // The record must be copied out while the dialog still exists; it is merged whatever the modal
    // code was, so callers check the code themselves.
    if (result)
        result->MergeFrom(dialog->m_record);
    if (dialog->GetSafeHwnd())
        dialog->DestroyWindow();
    return code;
}

void ApplyDialogOpenArgs(CMyDialog& dialog, const DialogOpenArgs& args)
{
    // Flags and sizes are only set, never cleared: a zero leaves what the dialog's constructor
    // chose. A size counts only when both sides are positive, so 800 by 0 changes nothing.
    if (args.newRecord)
        dialog.m_editNew = 1;
    if (args.width > 0 && args.height > 0)
        dialog.SetDialogSize(args.width, args.height);
    if (args.dcMode)
        dialog.m_dcMode = args.dcMode;
    for (const auto& field : args.fields)
        dialog.m_record.SetValue(field.first, field.second);
}

DialogFactoryContents DialogFactoryNow()
{
    // Copies both maps, so later registrations do not alter the snapshot.
    return {DialogCreators(), DesignFormBuilders()};
}

void PutBackDialogFactory(const DialogFactoryContents& contents)
{
    DialogCreators() = contents.creators;
    DesignFormBuilders() = contents.formBuilders;
}
