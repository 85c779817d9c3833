#pragma once
// CAdminAccountRelateDepartmentDlg "网点权限设置": the branches whose data one account may see.
// The company's enabled branches are listed with a tick each, those the account already sees
// ticked, and the ticked set is saved as a whole. The set replaces the account's relations on
// the service, so 保存 waits until every relation has been read and stays off after a failed
// read: a partial set would silently take branches away.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <string>
#include <unordered_map>

struct DialogOpenArgs;

class CAdminAccountRelateDepartmentDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "DEPARTMENT_LIST";
    static constexpr const char* kForm = "ACCOUNT_RELATE_DEPARTMENT";
    // Rows asked for by each request of the branches and of the relations.
    static constexpr int kChunkRows = 100;

    explicit CAdminAccountRelateDepartmentDlg(CWnd* pParentWnd = nullptr);
    // The field "username" names the account.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    void SaveForm(int code, int id) override;

    // Ticks the listed branch the relation names; nothing for an unlisted or empty one.
    void UpdateRecordRow(const CAPPParamItem* relation);
    [[nodiscard]] bool RelationsLoaded() const { return m_relationsLoaded && !m_loadFailed; }

    CString m_userName;

  private:
    void QueryRelations(int offset);

    // Branch id -> grid row, made when the relations start to arrive.
    std::unordered_map<std::string, int> m_rowOfBranch;
    bool m_relationsLoaded = false;
    bool m_loadFailed = false;
};
