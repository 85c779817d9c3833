#pragma once
// A picker of another part of the program as the order grids open it by class name: it records
// what it was given, ends with a scripted result and hands over scripted records.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct PickerScript {
    INT_PTR result = IDOK;
    std::vector<std::vector<std::pair<std::string, std::string>>> records; // handed over on OK
    int opened = 0;
    std::map<std::string, std::string> presets; // the record it was given (last opening)
    int mode = 0;
    int width = 0;
    int height = 0;
};

class CRecordingPicker : public CMyDialog
{
  public:
    explicit CRecordingPicker(PickerScript& script) : CMyDialog(0, nullptr), m_script(script) {}
    INT_PTR DoModal() override
    {
        ++m_script.opened;
        m_script.presets.clear();
        for (const auto& [name, value] : m_record.Fields())
            m_script.presets[name] = value.str();
        if (m_script.result == IDOK) {
            m_chosen.m_name = "chosen";
            for (const auto& fields : m_script.records) {
                auto record = std::make_unique<CRZTable>();
                for (const auto& [name, value] : fields)
                    record->SetValue(name.c_str(), value.c_str());
                m_chosen.AddTable(record.release());
            }
        }
        return m_script.result;
    }
    CRZTableContainer* GetMainTableContainer() override { return &m_chosen; }

  private:
    PickerScript& m_script;
    CRZTableContainer m_chosen;
};

// Registers the recording picker under the class name for one test.
inline void RegisterRecordingPicker(const char* className, PickerScript& script)
{
    RegisterDialogCreator(className, [&script](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CRecordingPicker>(script);
        ApplyDialogOpenArgs(*picker, args);
        script.mode = args.mode;
        script.width = args.width;
        script.height = args.height;
        return picker;
    });
}
