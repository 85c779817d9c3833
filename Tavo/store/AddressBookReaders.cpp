// Readers of the customer and consignee address books: each row becomes an "item" of the
// result, its key children typed "id" and the others "string". 0, or -1 (result untouched)
// when the statement cannot be prepared, as on the program's own file.
#include "Tavo/store/AddressBookRows.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/system/Log.h"

#include <cctype>
#include <string>

using addressbook::AddColumn;
using addressbook::AddKey;
using addressbook::When;

namespace
{

// name (always), the py when present and the book's key when present; rows without a name give
// nothing.
int ReadNamedBookRows(CLogisticsDB& db, const CSqlText& sql, CAPPParamItem* result, bool withPy,
                      const char* keyName)
{
    // Children are added only inside the row callback, so a statement that yields no rows leaves
    // result as it was.
    return db.ReadRows(sql,
                       [&](CSqlStatement& row) {
                           if (row.IsNull(0))
                               return;
                           CAPPParamItem* item = result->AddChild("item", "");
                           AddColumn(item, "name", row, 0, When::Always);
                           // The key's position depends on the select list: with py it is column 2
                           // (name, py, key), without it column 1 (name, key). withPy has to agree
                           // with the caller's sql, since passing false for a list that holds py
                           // would file the py under the key's name.
                           int column = 1;
                           if (withPy)
                               AddColumn(item, "py", row, column++, When::Present);
                           AddKey(item, keyName, row, column);
                       })
               ? 0
               : -1;
}

// Site rows selected as name, custom_id, address, phone, mobile.
void AddSiteRow(CAPPParamItem* result, const CSqlStatement& row)
{
    // Columns are read by position, so a select list handed to this has to keep that order. A NULL
    // custom_id, address, phone or mobile leaves its child out, while a stored empty text still
    // makes one.
    CAPPParamItem* item = result->AddChild("item", "");
    AddColumn(item, "name", row, 0, When::Always);
    AddKey(item, "custom_id", row, 1);
    AddColumn(item, "address", row, 2, When::Present);
    AddColumn(item, "phone", row, 3, When::Present);
    AddColumn(item, "mobile", row, 4, When::Present);
}

int ReadSiteRows(CLogisticsDB& db, const CSqlText& sql, CAPPParamItem* result)
{
    return db.ReadRows(sql,
                       [&](CSqlStatement& row) {
                           // NULL names are dropped here because AddSiteRow itself would turn one
                           // into an item with an empty name.
                           if (!row.IsNull(0))
                               AddSiteRow(result, row);
                       })
               ? 0
               : -1;
}

// Ends right after the alias t so that callers can go on either with a second table (", CUSTOM c
// where ...") or directly with " where ...". ReadContactRows reads these six columns by position,
// so the two change together.
const char* const kContactColumns =
    "select t.name,t.phone,t.address,t.mobile,t.py,t.custom_id from CUSTOM_CONTACT t";

// Contact rows selected with kContactColumns.
int ReadContactRows(CLogisticsDB& db, const CSqlText& sql, CAPPParamItem* result)
{
    return db.ReadRows(sql,
                       [&](CSqlStatement& row) {
                           if (row.IsNull(0))
                               return;
                           CAPPParamItem* item = result->AddChild("item", "");
                           AddColumn(item, "name", row, 0, When::Always);
                           AddColumn(item, "phone", row, 1, When::Present);
                           AddColumn(item, "address", row, 2, When::Present);
                           AddColumn(item, "mobile", row, 3, When::Present);
                           AddColumn(item, "py", row, 4, When::Present);
                           AddKey(item, "custom_id", row, 5);
                       })
               ? 0
               : -1;
}

// " and c.company_id=? and c.department_id=?"
void AddCustomScope(CSqlText& sql, const CString& companyId, const CString& departmentId)
{
    // Both pieces begin with "and", so the statement must already have a where clause in which c
    // names the CUSTOM table. Callers therefore add this after their join or first condition and
    // before any order by.
    sql.Add(" and c.company_id=").BindNumber(companyId.str());
    sql.Add(" and c.department_id=").BindNumber(departmentId.str());
}

} // namespace

int CLogisticsDB::QueryConsigneeAddresses(const CString& consigneeId, CAPPParamItem* result)
{
    CSqlText sql("select name,py,consignee_id from CONSIGNEE_ADDRESS where consignee_id=");
    sql.BindNumber(consigneeId.str()).Add(" order by name");
    return ReadNamedBookRows(*this, sql, result, true, "consignee_id");
}

int CLogisticsDB::QueryConsigneePhones(const CString& consigneeId, CAPPParamItem* result)
{
    // No py is selected, so withPy is false below and the key is read from column 1.
    CSqlText sql("select name,consignee_id from CONSIGNEE_PHONE where consignee_id=");
    sql.BindNumber(consigneeId.str()).Add(" order by name");
    return ReadNamedBookRows(*this, sql, result, false, "consignee_id");
}

int CLogisticsDB::QueryCustomAddresses(const CString& customId, CAPPParamItem* result)
{
    CSqlText sql("select name,py,custom_id from CUSTOM_ADDRESS where custom_id=");
    sql.BindNumber(customId.str()).Add(" order by name");
    return ReadNamedBookRows(*this, sql, result, true, "custom_id");
}

int CLogisticsDB::QueryCustomPhones(const CString& customId, CAPPParamItem* result)
{
    CSqlText sql("select name,custom_id from CUSTOM_PHONE where custom_id=");
    sql.BindNumber(customId.str()).Add(" order by name");
    return ReadNamedBookRows(*this, sql, result, false, "custom_id");
}

int CLogisticsDB::QueryCustomSites(const CString& customId, CAPPParamItem* result)
{
    // The order differs from AddSiteRow's: column 1 is the phone and no custom_id is selected, so
    // these rows are built by hand. Without an order by, SQLite may return the sites in any order.
    CSqlText sql("select name,phone,address,mobile from CUSTOM_SITE where custom_id=");
    sql.BindNumber(customId.str());
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        // Stricter than the other readers: a stored empty name is skipped as well
                        // as a NULL one.
                        if (row.IsNull(0) || row.Text(0).IsEmpty())
                            return;
                        CAPPParamItem* item = result->AddChild("item", "");
                        // The name and phone are kept exactly as stored, a text "null" too.
                        item->AddChild("name", "", "string")->value = row.Text(0).str();
                        // The phone child is made even for a NULL phone, with an empty value,
                        // whereas address and mobile are left out when NULL.
                        item->AddChild("phone", "", "string")->value =
                            row.IsNull(1) ? std::string() : row.Text(1).str();
                        AddColumn(item, "address", row, 2, When::Present);
                        AddColumn(item, "mobile", row, 3, When::Present);
                    })
               ? 0
               : -1;
}

int CLogisticsDB::QueryCustomSiteByName(const CString& customId, const CString& siteName,
                                        CAPPParamItem* result)
{
    CSqlText sql(
        "select t.name,t.custom_id,t.address,t.phone,t.mobile from CUSTOM_SITE t where t.custom_id=");
    sql.BindNumber(customId.str()).Add(" and t.name=").BindText(siteName);
    return ReadSiteRows(*this, sql, result);
}

int CLogisticsDB::QueryAllCustomSites(const CString& companyId, const CString& departmentId,
                                      CAPPParamItem* result)
{
    // Company and department are tested on the customer's row, hence the join to CUSTOM. A site
    // whose custom_id has no CUSTOM row does not appear.
    CSqlText sql("select t.name,t.custom_id,t.address,t.phone,t.mobile from CUSTOM_SITE t, CUSTOM c "
                 "where t.custom_id=c.id");
    AddCustomScope(sql, companyId, departmentId);
    sql.Add(" order by t.name");
    return ReadSiteRows(*this, sql, result);
}

int CLogisticsDB::QueryCustomContacts(const CString& companyId, const CString& departmentId,
                                      const CString& customId, CAPPParamItem* result)
{
    CSqlText sql(std::string(kContactColumns) + ", CUSTOM c where t.custom_id=c.id");
    AddCustomScope(sql, companyId, departmentId);
    // An empty customId widens the listing to all customers of the company and department.
    if (!customId.IsEmpty())
        sql.Add(" and t.custom_id=").BindNumber(customId.str());
    sql.Add(" order by t.name");
    return ReadContactRows(*this, sql, result);
}

int CLogisticsDB::QueryCustomContactsByName(const CString& customName, CAPPParamItem* result)
{
    CSqlText sql(std::string(kContactColumns) + ", CUSTOM c where t.custom_id=c.id");
    // The scope comes from the object's own ids rather than from arguments, which keeps a customer
    // of the same name in another department out. Customers sharing the name within the scope all
    // contribute their contacts.
    AddCustomScope(sql, m_companyId, m_departmentId);
    sql.Add(" and c.name=").BindText(customName).Add(" order by t.name");
    return ReadContactRows(*this, sql, result);
}

int CLogisticsDB::QueryCustomContact(const CString& customId, const CString& contactName,
                                     CAPPParamItem* result)
{
    // There is no CUSTOM join here, so custom_id and name alone decide, and a contact is found
    // even when its customer has no CUSTOM row.
    CSqlText sql(std::string(kContactColumns) + " where t.custom_id=");
    sql.BindNumber(customId.str()).Add(" and t.name=").BindText(contactName);
    return ReadContactRows(*this, sql, result);
}

// Returns the number of items added, not a status: 0 stands alike for an unknown table, a
// statement that could not be prepared and an empty book.
int CLogisticsDB::QueryCustomBookRows(const CString& companyId, const CString& departmentId,
                                      const CString& table, CAPPParamItem* result)
{
    static const char* const books[] = {"CUSTOM_ADDRESS", "CUSTOM_CONTACT", "CUSTOM_PHONE", "CUSTOM_SITE",
                                        "CUSTOM_CUSTOM"};
    const char* book = nullptr;
    // The caller's text is only compared. book points at the matching literal, and that literal is
    // what goes into the SQL, since a table name cannot be bound as a parameter.
    for (const char* name : books)
        if (table.str() == name)
            book = name;
    if (book == nullptr) {
        theLog.Write(kLogError, "%s,%d\n not an address sub-book: %s", "LogisticsDB", __LINE__,
                     table.GetString());
        return 0;
    }
    const bool site = std::string(book) == "CUSTOM_SITE";
    CSqlText sql(std::string("select ") +
                 (site ? "t.name,t.custom_id,t.address,t.phone,t.mobile" : "t.name,t.custom_id") + " from " +
                 book + " t, CUSTOM c where t.custom_id=c.id");
    AddCustomScope(sql, companyId, departmentId);
    int added = 0;
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        if (row.IsNull(0))
            return;
        // Counted after the NULL check, so the count equals the items added: rows named "A", NULL
        // and "B" give 2.
        ++added;
        if (site) {
            AddSiteRow(result, row);
            return;
        }
        CAPPParamItem* item = result->AddChild("item", "");
        AddColumn(item, "name", row, 0, When::Always);
        AddKey(item, "custom_id", row, 1);
    });
    return added;
}

void CLogisticsDB::QueryConsigneesOfCustom(const CString& customId, CAPPParamItem* result)
{
    CSqlText sql("select c.id,c.name,c.phone,c.address,c.op,c.py from CONSIGNEE c where c.custom_id=");
    sql.BindNumber(customId.str()).Add(" order by c.name");
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        // Unlike in the sub-books, a row without a name is kept, with an empty name child.
        CAPPParamItem* item = result->AddChild("item", "");
        AddKey(item, "id", row, 0);
        AddColumn(item, "name", row, 1, When::Always);
        const char* const rest[] = {"phone", "address", "op", "py"};
        // rest[i] pairs with column 2 + i, after id and name: phone is column 2 and py column 5.
        // The array and the select list have to keep the same order.
        for (int i = 0; i < 4; ++i)
            AddColumn(item, rest[i], row, 2 + i, When::NotEmpty);
    });
}

// CUSTOM_CUSTOM is matched to the consignees by name, not by id, so each link is resolved to the
// CUSTOM rows of that name within the object's own company and department. Two consignees of one
// name both come back for a single link.
void CLogisticsDB::QueryLinkedConsignees(const CString& customId, CAPPParamItem* result)
{
    // Only the selected columns are read: the table has no enquiry phone to return.
    CSqlText sql("select c.id,c.name,c.contact,c.phone,c.address,c.site_name,c.op,c.py from CUSTOM c, "
                 "CUSTOM_CUSTOM cc where c.name=cc.name");
    AddCustomScope(sql, m_companyId, m_departmentId);
    sql.Add(" and cc.custom_id=").BindNumber(customId.str());
    sql.Add(" and c.type='consignee' order by c.name");
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        CAPPParamItem* item = result->AddChild("item", "");
        AddKey(item, "id", row, 0);
        const char* const rest[] = {"name", "contact", "phone", "address", "site_name", "op", "py"};
        // The name goes through the NotEmpty rule too, so an item can have an id and no name.
        // Column 1 + i runs from name at 1 to py at 7.
        for (int i = 0; i < 7; ++i)
            AddColumn(item, rest[i], row, 1 + i, When::NotEmpty);
    });
}

int CLogisticsDB::FindConsignorsByName(const CString& companyId, const CString& departmentId,
                                       const CString& name, CAPPParamItem* result)
{
    // LOWER on both sides makes the comparison ignore ASCII case, so "abc" finds "ABC".
    CSqlText sql("select c.id,c.name,c.py from CUSTOM c where LOWER(c.name)=LOWER(");
    sql.BindText(name).Add(") and c.type='consignor'");
    AddCustomScope(sql, companyId, departmentId);
    sql.Add(" order by c.name");
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        if (row.IsNull(1))
                            return;
                        CAPPParamItem* item = result->AddChild("item", "");
                        AddKey(item, "id", row, 0);
                        AddColumn(item, "name", row, 1, When::Always);
                        AddColumn(item, "py", row, 2, When::NotEmpty);
                    })
               ? 0
               : -1;
}

// Finds customers through one sub-book and adds an item for each matching sub-book row, so a
// customer with two matching contacts appears twice.
int CLogisticsDB::SearchCustoms(CAPPParamItem* result, const CString& companyId, const CString& departmentId,
                                const CString& customType, const CString& table, const CString& keyword,
                                const CString& py)
{
    struct Book {
        const char* table;
        const char* match;
    };
    // match is both the CUSTOM column searched alongside the sub-book's name and the child under
    // which that name is returned.
    static const Book books[] = {
        {"CUSTOM_CONTACT", "contact"}, {"CUSTOM_PHONE", "phone"}, {"CUSTOM_ADDRESS", "address"}};
    const Book* book = nullptr;
    for (const Book& b : books)
        if (table.str() == b.table)
            book = &b;
    if (book == nullptr) {
        theLog.Write(kLogError, "%s,%d\n not a searchable sub-book: %s", "LogisticsDB", __LINE__,
                     table.GetString());
        return -1;
    }
    std::string lowered = keyword.str();
    // The cast is needed because std::tolower is undefined for negative values other than EOF,
    // which bytes above 0x7F become where char is signed.
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    std::string columns = "select c.id,c.name";
    // The matched column is taken from the sub-book in place of the customer's own. For
    // CUSTOM_PHONE the list becomes
    // c.id,c.name,c.contact,t.name,c.address,c.site_name,c.op,c.phone, so positions stay the same
    // for all three books and column 7 holds the customer's own value of the matched one.
    for (const char* column : {"contact", "phone", "address"})
        columns +=
            std::string(",") + (std::string(column) == book->match ? "t.name" : std::string("c.") + column);
    columns += std::string(",c.site_name,c.op,c.") + book->match;
    // The parenthesis opened here is closed after the alternatives. AND binds tighter than OR, so
    // without it a match on the customer's own column would bypass the join and pair that customer
    // with unrelated sub-book rows.
    CSqlText sql(columns + " from CUSTOM c, " + book->table + " t where t.custom_id=c.id and (");
    sql.AddContains("LOWER(t.name)", lowered)
        .Add(" or ")
        .AddContains(std::string("c.") + book->match, keyword.str());
    // An empty py must add nothing: its prefix pattern would be a bare "%", which matches every py
    // that is not NULL.
    if (!py.IsEmpty()) {
        sql.Add(" or ");
        addressbook::AddStartsWith(sql, "t.py", py.str());
    }
    sql.Add(")");
    if (!customType.IsEmpty())
        sql.Add(" and c.type=").BindText(customType);
    AddCustomScope(sql, companyId, departmentId);
    sql.Add(" order by c.name");
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        CAPPParamItem* item = result->AddChild("item", "");
                        AddKey(item, "id", row, 0);
                        const char* const names[] = {"name",    "contact",   "phone",
                                                     "address", "site_name", "op"};
                        for (int i = 0; i < 6; ++i)
                            AddColumn(item, names[i], row, 1 + i, When::NotEmpty);
                        // Falls back to the customer's own value when the sub-book row gave none:
                        // an empty or NULL t.name made no child above, so for CUSTOM_PHONE the
                        // phone then comes from column 7. Without the test an item could get two
                        // children of the same name.
                        if (item->FindChild(book->match) == nullptr)
                            AddColumn(item, book->match, row, 7, When::NotEmpty);
                    })
               ? 0
               : -1;
}
