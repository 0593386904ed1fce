#pragma once
// The business query of table Personel, the users of the suite: the selects of the login and of
// the personnel lists, small class functions around one user, the shared instance per connection
// state and the master-login check.
#include "BasePersonelFX.h"
#include "PersonelTL.h"
#include "SystemTL.h"

class TPersonnelFX : public TBasePersonelFX {
public:
    using TBasePersonelFX::TBasePersonelFX;
    ~TPersonnelFX() override;

    // --- Select builders: each changes the select text, the where list or the order it names;
    // the caller opens the query. Lists of numbers from outside must be whole numbers, else
    // Exception naming the routine, before anything changes.

    // The users of a hotel for the login (the hotel counts under cotMPMS only; a department
    // without a hotel number is hotel 0), of the given user types when the set is not empty.
    void SelectPersonelForLogin(int AHotelNumber, TCentralOfficeType ACentralBookingType,
                                TPersonelTypeSet APersonelTypeSet);
    // One user by login name (case ignored), of one hotel when AHotelNumber is 0 or more.
    void SelectUserForLogin(const String& AUserName, int AHotelNumber);
    // One user by number, of the hotels of the list when it is not empty.
    void SelectUserForLogin(int AUserIDNumber, const String& AHotelNumberCSV);
    void SelectUserForLogin(int AUserIDNumber, int AHotelNumber);
    // The users of one department (its key).
    void SelectPersonelByDepartment(int ADepartmentNumber);
    // The users of the departments of the list (all departments when it is empty); UpgradeOnly
    // keeps the select text and only adds the department condition.
    void SelectPersonelByDepartment(const String& ADepartmentListCSV, bool UpgradeOnly);
    void SelectPersonelByHotel(int AHotelNumber);
    // The list must not be empty: the server refuses the statement then.
    void SelectPersonelByCategoryGroup(const String& ACategoryGroupCSV);
    void SelectPersonelByPKDepartmentStr(const String& APKDepartmentStr, TPersonelTypeSet AUserTypeSet,
                                         bool AOnlyActive);
    // The hotel's utHotel users; AUserIdNumber does not restrict the selection.
    void SelectDefaultUISettingUserId(int AUserIdNumber, int AHotelNumber);
    // These add where lines only, so they follow a builder that clears the list.
    void SelectOnlyActive(bool AOrderBy);
    void SelectOnlyActiveForUserChange();
    void SelectTreaters();
    void ExcludeAutoDayNight();
    void SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet);
    // Ordinary users whose first name, last name and user code begin with the texts ("*" is
    // dropped; an empty text does not restrict), of the hotels of the list when it is not empty.
    // VisibleFields does not change the statement.
    void SelectForSearch(const String& AHotels, bool AShowInactive, const String& AFirstName, const String& ALastName,
                         const String& AUserID, const String& VisibleFields);
    // Every column, with the report-automation users shown under the names their settings give.
    void SelectForReportAutomationSetup(TPersonelTypeSet APersonelTypeSet);

    // --- Class functions

    // The shared instance on the default state, open; kept in the component pool.
    static TPersonnelFX* Shared();
    // The UserIDNumber of the shared list's first user of the type; -1 for none.
    static int UserIdNumberByType(TUserType AUserType);
    // The hotel's first utHotel user; 1 when it has none.
    static int GetDefaultUISettingUserId(int AUserIdNumber, int AHotelNumber);
    static TMasterLoginState MasterLoginCheck(const String& AUserName, const String& APassword);
    static bool IsMasterLogin(const String& AUserName, const String& APassword);
    // -1 for a user that does not exist.
    static int GetLastWareGroupUsed(int AUserIDNumber);
    static void SetLastWareGroupUsed(TXState* AState, int AUserIDNumber, int AWareGroupNumber);
    static void SetLanguageID(TXState* AState, int AUserIDNumber, int ALanguageID);
    static bool ExistsUserIDNumber(int AUserIDNumber);
    // First name, a blank and last name of the hall's personnel; a single blank for none.
    static String GetPersonnelFullname(int AHallID);
    static String GetPersonnelFullnameFromConferenceTypeNumber(int AConferenceTypeNumber);

private:
    // The head of the three login selects, with its two joins.
    void LoginHead(const String& ARoutine, const String& AJoin);
    void LoginConditions();
    static void SetPersonelColumn(TXState* AState, int AUserIDNumber, void (TPersonelAccess::*ASetter)(int),
                                  int AValue);
};

void PersonnelFXStartup();
void PersonnelFXCleanup();
