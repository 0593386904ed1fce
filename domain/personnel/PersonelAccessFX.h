#pragma once
// The access rights of a user: per program part ("area") and function of that part, the level
// of access; a function without a row is fully accessible. The rights of one user at a time are
// loaded into the shared instance, which answers the rights questions.
#include "BasePersonelAccessFX.h"
#include "CustomerTL.h"
#include "PersonelAccessTL.h"
#include "SystemTL.h"

class TPersonelAccessFX : public TBasePersonelAccessFX {
public:
    explicit TPersonelAccessFX(TComponent* AOwner);
    TPersonelAccessFX(TComponent* AOwner, TXState* AState);
    ~TPersonelAccessFX() override;

    // The user whose rights were loaded last; -1 before the first load.
    int UserIDNumber() const { return FUserIDNumber; }

    // The module's instance on the default state, created on first use and not opened.
    static TPersonelAccessFX* Shared();
    // Loads the user's rows into the shared instance; for the user loaded last nothing is read
    // again, the rows only go back to the first.
    void LoadAccessForUser(int AUserIDNumber);
    // The level of the function for the user loaded last: alReadWrite without a row or with an
    // empty level, alNoAccess for a level this program does not know. Exception while nothing
    // is loaded.
    TAccessLevel HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber);
    // The same for a module started from the selector: the module's own program part.
    TAccessLevel HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber);
    // The function's display name; empty for a part without named functions or a number outside.
    static String GetAreaFunctionName(int AAreaFunctionNumber, TProgramPart AAreaNumber);
    void SelectMaxAreaFunctionNumber(int AAreaNumber, int AUserID);
    static TProgramPart SelectorAreaToProgramPart(TSelectorAreaFunctions AArea);
    static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart AArea);
    // The marketing function of the customer type, for the user loaded last.
    static TAccessLevel CheckAccessCustomerForm(TChosenType AGuestType);

private:
    int FUserIDNumber = -1;
};

void PersonelAccessFXStartup();
void PersonelAccessFXCleanup();
