/*
 * Stands in for the program's item windows and serves two constant groups, fee types and fee
 * groups, filled once in the constructor. Control ids and the count of pending changes are kept in
 * the owning dialog, so one object can serve several dialogs.
 */
#pragma once
// The program's item windows for the fee set-up tests, with the constants the service holds
// for the fee types and groups.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "src/params/ParamItem.h"

#include <string>

class CFeeSetupTestWindows : public CItemWindowsContext
{
  public:
    CFeeSetupTestWindows()
    {
        for (const auto& [code, descr] : {std::pair{"1", u8"运费"}, std::pair{"2", u8"提货费"}})
            Add(feeTypes, code, descr);
        for (const auto& [code, descr] : {std::pair{"1", u8"运输费用"}, std::pair{"2", u8"仓储费用"}})
            Add(feeGroups, code, descr);
    }
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    // The name is copied into a string because comparing char pointers would compare addresses, so
    // it must not be null. Other groups give null.
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        const std::string name = type;
        return name == "fee_type" ? &feeTypes : name == "fee_group" ? &feeGroups : nullptr;
    }
    CAPPParamItem feeTypes;
    CAPPParamItem feeGroups;

  private:
    static void Add(CAPPParamItem& group, const char* code, const char8_t* descr)
    {
        CAPPParamItem* row = group.AddObject("item");
        row->AddChild("code", code);
        // In C++20 a u8 literal has its own character type, so the cast passes the same UTF-8
        // bytes on as plain char.
        row->AddChild("descr", reinterpret_cast<const char*>(descr));
    }
};
