#pragma once
// The typed settings facade: a setting named by its member and a customer number (0 for the
// installation, a hotel customer for a per-hotel value), read as the type its kind stores, and
// written each in a named state with a transaction of its own.

#include "Classes.h"
#include "DateUtils.h"
#include "HotelSetupKL.h"

class THotelSetupTX : public TComponent {
public:
    // Named "THotelSetupTX".
    explicit THotelSetupTX(TComponent* AOwner);

    // Every typed read and write first checks the entry's kind against the type asked for.
    static String Setting(TSetting ASetting, int ACustomerNumber);
    static bool SettingBool(TSetting ASetting, int ACustomerNumber);
    static int SettingInt(TSetting ASetting, int ACustomerNumber);
    // Read with the workstation's time format, then with ":" between the parts; a text that is
    // no time gives the default's time, then 0.
    static TDateTime SettingTime(TSetting ASetting, int ACustomerNumber);
    static double SettingFloat(TSetting ASetting, int ACustomerNumber);
    // An empty or unreadable text gives 0.
    static TDateTime SettingDateTime(TSetting ASetting, int ACustomerNumber);
    static TDateTime SettingDateTimeYYYYMMDD(TSetting ASetting, int ACustomerNumber);

    static bool SetSetting(TSetting ASetting, const String& AKeyValue, int ACustomerNumber, const String& ALabelName,
                           const String& ATextValue);
    // "1" or "0".
    static bool SetSettingBool(TSetting ASetting, bool AKeyValue, int ACustomerNumber, const String& ALabelName,
                               const String& ATextValue);
    static bool SetSettingInt(TSetting ASetting, int AKeyValue, int ACustomerNumber, const String& ALabelName,
                              const String& ATextValue);
    // "hh:nn" with the workstation's time separator.
    static bool SetSettingTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber, const String& ALabelName,
                               const String& ATextValue);
    static bool SetSettingFloat(TSetting ASetting, double AKeyValue, int ACustomerNumber, const String& ALabelName,
                                const String& ATextValue);
    // In the suite's date and time format, which the read takes back.
    static bool SetSettingDateTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                   const String& ALabelName, const String& ATextValue);
    static bool SetSettingDateTimeYYYYMMDD(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                           const String& ALabelName, const String& ATextValue);

    static TDateTime SystemDateGet();
    static TDateTime SystemDateTimeGet();
    static void SystemDateReload();
    static void CacheClear();

    // By search key: the first entry with the key (case ignored), else the scratch entry 0
    // taking the key and the default.
    String Setting(const String& ASearchKey, const String& ADefaultValue, int ACustomerNumber);
    bool SetSetting(const String& ASearchKey, const String& AKeyValue, const String& LabelName, const String& TextValue,
                    int ACustomerNumber);
    // Through the member's search key, so an earlier entry with the same key is the one written.
    bool SetSetting(TSetting ASetting, const String& AKeyValue, const String& LabelName, const String& TextValue,
                    int ACustomerNumber);
    bool SetSetting(const String& ASearchKey, const String& AKeyValue, int ACustomerNumber);
};

void HotelSetupTXStartup();
void HotelSetupTXCleanup();
