#pragma once

#include "SysUtils.h"
#include "Variants.h"

#include <array>
#include <cstdint>
#include <string_view>

enum TWareGroupType {
    wgtware,
    wgtpayment,
    wgtRooms,
    wgtHalls,
    wgtFee,
    wgtProvision,
    wgtSMS,
    wgtManualRooms,
    wgtManualHalls,
    wgtNotDefined
};

struct TCreditCardRecord {
    std::wstring_view Prefix;
    std::wstring_view Name;
};

struct TSubWareGroup {
    int32_t WareNumber = 0;
    int32_t WareGroupNumber = 0;
    int32_t WareGroupSortNumber = 0;
    TWareGroupType WareGroupPayment = wgtware;
    int32_t SortNumber = 0;
    String Text;
    Currency Price;
    bool Arrangement = false;
    double CurrentStock = 0;
    int32_t OrderAgainLevel = 0;
    int32_t NumberToBuy = 0;
    Currency LastBuyPrice;
    double AvanceProcent = 0;
    String Department;
    String DepartmentService;
    int32_t ResultAccountNumber = 0;
    int32_t BalanceAccountNumber = 0;
    int32_t stockAccountNumber = 0;
    int32_t CountryNumber = 0;
    bool AllowZeroPrice = false;
    double DiscountValue = 0;
};

// The module's sub-ware group, every field empty or zero after the start-up step.
TSubWareGroup& EmptySubWareGroup();

// Start-up and clean-up steps, registered at their place in the module order.
void WareTLStartup();
void WareTLCleanup();

// Interfaces a ware can be exported through.
inline constexpr std::array<std::wstring_view, 2> WareInterfaceNames{L"None", L"Genidata"};

// Payment-card prefixes. The card-number check takes the first row whose prefix begins the
// number, so more specific prefixes stand before the shorter ones they begin with.
inline constexpr std::array<TCreditCardRecord, 30> CreditCardPrefixes{{
    {L"2014", L"enRoute"},
    {L"2149", L"enRoute"},
    {L"300", L"Diners Club/Carte Blanche"},
    {L"301", L"Diners Club/Carte Blanche"},
    {L"302", L"Diners Club/Carte Blanche"},
    {L"303", L"Diners Club/Carte Blanche"},
    {L"304", L"Diners Club/Carte Blanche"},
    {L"305", L"Diners Club/Carte Blanche"},
    {L"34", L"American Express"},
    {L"361480", L"Diners Club (DK)"},
    {L"36", L"Diners Club/Carte Blanche"},
    {L"3747", L"American Express (DK)"},
    {L"37", L"American Express"},
    {L"38", L"Diners Club/Carte Blanche"},
    {L"4571", L"VISA/Dankort"},
    {L"417500", L"VISA Electron (DK)"},
    {L"4", L"VISA"},
    {L"5019", L"Dankort"},
    {L"5100", L"Mastercard/Eurocard"},
    {L"51", L"Mastercard"},
    {L"52", L"Mastercard"},
    {L"53", L"Mastercard"},
    {L"541303", L"Mastercard/Eurocard"},
    {L"54", L"Mastercard"},
    {L"55", L"Mastercard"},
    {L"6011", L"Discover"},
    {L"6304", L"Irish laser"},
    {L"6706", L"Irish laser"},
    {L"6771", L"Irish laser"},
    {L"6709", L"Irish laser"},
}};
