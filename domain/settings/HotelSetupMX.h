#pragma once
// The work behind the settings facade: one shared, open settings query for the program, a
// one-value cache per table entry, the central-booking rule for per-hotel values, and writes of
// rows, per-hotel values and change logs. An instance is the settings editor's model.

#include "BaseMX.h"
#include "HotelSetupFX.h"
#include "SecretText.h"

#include <functional>
#include <optional>

class THotelSetupValueXTabFX;
class THotelSetupLogFX;

// The personnel number of the logged-in user, 0 while nobody is logged in. The login session
// sets it; until then every answer is 0 and writes that log refuse.
using THotelSetupLoggedInUser = std::function<int()>;
void SetHotelSetupLoggedInUser(THotelSetupLoggedInUser AUser);

// The text a secret value is logged as.
inline constexpr const wchar_t* MaskedSettingValue = MaskedSecret;
// Credentials: the entries named so, and every entry or search key that IsSecretName calls secret.
bool IsSecretSetting(TSetting ASetting);

class THotelSetupMX : public TBaseMX {
public:
    explicit THotelSetupMX(TComponent* AOwner);
    ~THotelSetupMX() override;

    // The value for the customer (0 or -1: the installation's); per-hotel values count only
    // while the central booking type is cotMPMS. Answered from the entry's cache when it holds
    // the value of that customer.
    static String GetSetting(TSetting ASetting, int ACustomerNumber);
    // The value converted, else the default converted, else false or 0.
    static bool GetSettingBool(TSetting ASetting, int ACustomerNumber);
    static int GetSettingInt(TSetting ASetting, int ACustomerNumber);
    // Read with the workstation's decimal separator, then with "," and with ".".
    static double GetSettingFloat(TSetting ASetting, int ACustomerNumber);
    // Writes and logs the value on AState (the caller ends its transaction): the installation's
    // row for a customer of 0 or less, else the hotel's value (a setting without a row gets one
    // with its default first). A failure leaves the cache as it was and reloads the shared rows.
    static bool SetSetting(TXState* AState, TSetting ASetting, const String& AKeyValue, int ACustomerNumber,
                           const String& ALabelName, const String& ATextValue);
    // Forgets every cached value and reads the rows again.
    static void CacheClear();
    // Reads the shared rows again, the cache left alone.
    static void ReloadShared();
    static TDateTime SystemDate();
    static TDateTime SystemDateTime();
    static void SystemDateReload();
    // The program's shared settings query on the default state, open.
    static THotelSetupFX* HotelSetupShared();

    // The settings editor's list, with page names; its scrolling filters detail and log.
    TClientDataSet* GetMasterDataset() override;
    // The hotels' values of the current setting.
    TClientDataSet* GetDetailDataset() override;
    // The changes of the current setting.
    TClientDataSet* HotelSetupLogDataSet();
    bool Modified() const { return false; }
    // Fills the list with the rows whose key, label or text (as chosen) contain AString in any
    // case; with the key, also the mirrored keys without a row, numbered 9000 + their number.
    void Search(const String& AString, bool ASearchKey, bool ALabelName, bool ATextValue);
    void ValidateRowData(TDataSet* /*DataSet*/) override {}
    bool ValidateData() override { return true; }
    bool ApplyData() override { return false; }
    void DiscardData() override {}

private:
    // Logs one change twice (user-action log and setting log); the new LogNumber. The old
    // value is "N/A" where there was none.
    static int LogSettingChange(TXState* AState, int AHotelSetupNumber, int ACustomerNumber, TSetting ASetting,
                                const String& AKeyValue, const std::optional<String>& AOldValue);
    void MasterAfterScroll();
};
