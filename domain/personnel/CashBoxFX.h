#pragma once
// Table CashBox, the cash desks of the hotels (the row named "System" is the system's own): the
// selects of the lists, the shared list, marking as deleted instead of deleting, and the count of
// drawer openings.
#include "BaseCashBoxFX.h"

class TCashBoxFX : public TBaseCashBoxFX {
public:
    using TBaseCashBoxFX::TBaseCashBoxFX;
    ~TCashBoxFX() override;

    // Marks the current row deleted (MarkAsDeleted := the system date and time) and posts it;
    // nothing is removed and nothing is sent to the server. Nothing without a current row.
    void Delete() override;
    void ExcludeSystem();
    // The cash boxes a user may choose: not the system's, with a register marking, not deleted.
    void SelectSelectable();
    void SelectOnlyActive();
    // The cash boxes of the departments of the list (all when it is empty); the list must hold
    // whole numbers, else Exception.
    void SelectForDepartment(const String& APK_DepartmentCSV);
    void SelectForEditList();

    // The module's instance on the default state, open with all cash boxes since its creation.
    static TCashBoxFX* Shared();
    // The key of the cash box named "System"; the variant conversion error when there is none.
    static int GetSystemId();
    // Counts one opening of the cash box's drawer on AState, in one statement on the server;
    // false for an unknown cash box. Errors of the statement pass to the caller.
    static bool LogOpenTray(TXState* AState, int ACashBoxId);
};

void CashBoxFXStartup();
void CashBoxFXCleanup();
