// Accounts for the offline login: one row per user who logged in online on this machine.
#include "Tavo/store/LogisticsDB.h"

#include <sodium.h>

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/crypto/MD5Builder.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

namespace
{

CLogisticsDB::PasswordHashCost g_passwordHashCost = {crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                     crypto_pwhash_MEMLIMIT_INTERACTIVE};

bool IsLegacyDigest(const std::string& stored)
{
    return stored.size() == 32 && stored.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

bool CLogisticsDB::VerifyAccountPassword(const CString& stored, const CString& typed)
{
    if (sodium_init() < 0)
        return false;
    const std::string& verifier = stored.str();
    if (IsLegacyDigest(verifier)) {
        std::string digest = CMD5Builder().Append(typed.str()).HexDigest();
        const bool same = digest.size() == verifier.size() &&
                          sodium_memcmp(digest.data(), verifier.data(), digest.size()) == 0;
        sodium_memzero(digest.data(), digest.size());
        return same;
    }
    if (verifier.empty() || verifier.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(verifier.c_str(), typed.GetString(),
                                    static_cast<unsigned long long>(typed.GetLength())) == 0;
}

bool CLogisticsDB::MakePasswordVerifier(const CString& password, std::string& verifier)
{
    verifier.clear();
    if (sodium_init() < 0)
        return false;
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, password.GetString(), static_cast<unsigned long long>(password.GetLength()),
                          g_passwordHashCost.passes, g_passwordHashCost.memory) != 0) {
        theLog.Write(kLogError, "%s,%d\n password hash failed", "LogisticsDB", __LINE__);
        return false;
    }
    verifier = hashed;
    sodium_memzero(hashed, sizeof hashed);
    return true;
}

void CLogisticsDB::SetPasswordHashCost(PasswordHashCost cost)
{
    g_passwordHashCost = cost;
}

CLogisticsDB::PasswordHashCost CLogisticsDB::LeastPasswordHashCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool CLogisticsDB::SaveAccount(const LocalAccount& account)
{
    // The file sits beside the program and any local user can read it: it keeps a salted slow
    // hash for the offline check, never the password or a fast digest of it.
    std::string verifier;
    if (!MakePasswordVerifier(account.password, verifier))
        return false;
    CSqlText remove("delete from ACCOUNT_INFO where username=");
    remove.BindText(account.userName);
    CSqlText insert("insert into ACCOUNT_INFO(username,password,md5_password,displayname,"
                    "company_id,department_id,company_code,company_name,department_name,"
                    "department_title,update_time) values(");
    insert.BindText(account.userName).Add(",'',").BindText(verifier.c_str());
    insert.Add(",").BindText(account.displayName);
    insert.Add(",").BindNumber(account.companyId.str());
    insert.Add(",").BindNumber(account.departmentId.str());
    insert.Add(",").BindText(account.companyCode).Add(",").BindText(account.companyName);
    insert.Add(",").BindText(account.departmentName).Add(",").BindText(account.departmentTitle);
    insert.Add(",").BindText(GetDateTimeAfter(0, 0)).Add(")");
    sodium_memzero(verifier.data(), verifier.size());
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    return unit.IsOpen() && RunStatement(remove) && RunStatement(insert) && unit.Commit();
}

void CLogisticsDB::GetAccountInfos(const CString& userName, CAPPParamItem* result)
{
    CSqlText sql("select username,password,md5_password,displayname,company_id,department_id,"
                 "company_code,company_name,department_name,department_title from ACCOUNT_INFO");
    if (!userName.IsEmpty())
        sql.Add(" where username=").BindText(userName);
    else
        sql.Add(" order by update_time desc");
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        if (row.IsNull(0) || row.Text(0).IsEmpty())
            return;
        AppendRow(result, row,
                  {{"username"},
                   {"password"},
                   {"md5_password"},
                   {"displayname"},
                   {"company_id"},
                   {"department_id"},
                   {"company_code"},
                   {"company_name"},
                   {"department_name"},
                   {"department_title"}});
    });
}
