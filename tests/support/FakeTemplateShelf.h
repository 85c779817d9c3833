#pragma once
// The fake service's print templates and printer bindings, tables of the record store (the
// templates started from the samples): listed by kind and department, read by id, and changed by
// the designer's save, apply, disable, delete and apply-to-department requests the way the
// service keeps them (one template in use per kind and department, a new version on every
// change), so that what a save stores is what the next read gets.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class FakeRecordStore;

class FakeService::TemplateShelf
{
  public:
    explicit TemplateShelf(FakeRecordStore& store);

    // The answer to a template path; empty when the path is not one.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // A field of the template; empty when there is no such template or field.
    [[nodiscard]] std::string Field(const std::string& id, const std::string& field) const;
    // The ids of the templates of a kind in a department, in order.
    [[nodiscard]] std::vector<std::string> Ids(const std::string& type, const std::string& departmentId) const;

  private:
    using Fields = std::map<std::string, std::string>;
    [[nodiscard]] std::string List(const CAPPParamItem& params) const;
    [[nodiscard]] std::string Record(const CAPPParamItem& params) const;
    [[nodiscard]] std::string Save(const CAPPParamItem& params);
    [[nodiscard]] std::string SetInUse(const CAPPParamItem& params, bool used);
    [[nodiscard]] std::string Delete(const CAPPParamItem& params);
    [[nodiscard]] std::string CopyToDepartment(const CAPPParamItem& params);
    [[nodiscard]] std::string Rename(const CAPPParamItem& params);
    [[nodiscard]] std::string KeepBindings(const CAPPParamItem& params);
    [[nodiscard]] std::vector<Fields> Templates() const;
    [[nodiscard]] std::optional<Fields> Find(const std::string& id) const;
    void Write(const Fields& fields);

    mutable std::mutex m_mutex; // a request's reads and writes go together
    FakeRecordStore& m_store;
};
