/*
 * Answers hotel master data from one of two sources, chosen anew on each call by IsCentralOffice.
 * A single hotel reads installation settings and ignores the hotel number; a central office finds
 * the hotel's row in the shared list and takes a column of it, or a setting stored under its
 * customer number. Texts mostly pass through HotelText and integer figures through HotelFigure.
 * Both move the current row of the one shared list, so a located row must be read before the next
 * lookup.
 */
#include "HotelSMX.h"

#include "CentralOfficeSMX.h"
#include "CustomerFX.h"
#include "HotelSetupTX.h"

#include <functional>

namespace {

// The hotel's row of the shared hotel list made current; nil when the hotel is not in it.
TCustomerFX* LocatedHotel(int AHotelNumber)
{
    TCustomerFX* hotels = TCustomerFX::SharedHotels();
    return hotels->LocateHotel(AHotelNumber) ? hotels : nullptr;
}

// The installation's setting, or in a central office the column of the hotel's row.
String HotelText(int AHotelNumber, TSetting ASetting, String (TCustomerAccess::*AColumn)() const)
{
    // ASetting counts only for a single hotel and AColumn only in a central office. An unknown
    // hotel and an empty column both give an empty text, so callers cannot tell them apart.
    if (!TCentralOfficeSMX::IsCentralOffice()) return THotelSetupTX::Setting(ASetting, 0);
    TCustomerFX* hotel = LocatedHotel(AHotelNumber);
    return hotel ? (hotel->Properties()->*AColumn)() : String();
}

// A per-hotel figure: the installation's for a single hotel, else the hotel customer's value.
bool HotelFigure(int AHotelNumber, TSetting ASetting, int& AValue)
{
    if (!TCentralOfficeSMX::IsCentralOffice()) {
        AValue = THotelSetupTX::SettingInt(ASetting, 0);
        return true;
    }
    TCustomerFX* hotel = LocatedHotel(AHotelNumber);
    // Settings are stored by customer number, not hotel number, so the row is needed to translate
    // one into the other. An unknown hotel leaves the text empty, which fails the conversion
    // below.
    const String text = hotel ? THotelSetupTX::Setting(ASetting, hotel->Properties()->CustomerNumber()) : String();
    return TryStrToInt(Trim(text), AValue);
}

}  // namespace

String THotelSMX::HotelName(int AHotelNumber, bool ARelaxed)
{
    const String name = HotelText(AHotelNumber, hsHotelName, &TCustomerAccess::LASTNAME);
    // For a single hotel the fallback reads the same setting again, so an empty name stays empty.
    return ARelaxed && name.empty() ? HotelNames(L" / ") : name;
}

String THotelSMX::HotelNames(const String& ADelimiter)
{
    if (!TCentralOfficeSMX::IsCentralOffice()) return THotelSetupTX::Setting(hsHotelName, 0);
    TCustomerFX* hotels = TCustomerFX::SharedHotels();
    TBasicClient* client = hotels->Client();
    String names;
    bool first = true;
    // The flag, not an empty result, decides on the delimiter: with " / ", an unnamed first hotel
    // followed by B gives " / B". The loop leaves the shared list at its end.
    for (client->First(); !client->Eof(); client->Next(), first = false)
        names += (first ? String() : ADelimiter) + hotels->Properties()->LASTNAME();
    return names;
}

String THotelSMX::Address(int AHotelNumber) { return HotelText(AHotelNumber, hsAddress, &TCustomerAccess::ADDRESS1); }

String THotelSMX::ZipCode(int AHotelNumber)
{
    return HotelText(AHotelNumber, hsZipCode, &TCustomerAccess::ZipCodeOverwrite);
}

String THotelSMX::City(int AHotelNumber)
{
    return HotelText(AHotelNumber, hsCityName, &TCustomerAccess::CityOverWrite);
}

String THotelSMX::EmailAddress(int AHotelNumber, bool ARelaxed)
{
    const String address = HotelText(AHotelNumber, hsEMail, &TCustomerAccess::EMAIL);
    return ARelaxed && address.empty() ? THotelSetupTX::Setting(hsEMail, 0) : address;
}

String THotelSMX::PhoneNumber(int AHotelNumber)
{
    return HotelText(AHotelNumber, hsTelephone, &TCustomerAccess::PHONENUMBER);
}

String THotelSMX::CVRNumber(int AHotelNumber)
{
    return HotelText(AHotelNumber, hsSENo, &TCustomerAccess::COMPANYNUMBER);
}

String THotelSMX::JournalNumber(int AHotelNumber)
{
    // Unlike the texts above, this is a setting per customer in a central office too, so HotelText
    // does not fit.
    if (!TCentralOfficeSMX::IsCentralOffice()) return THotelSetupTX::Setting(hsJournalNo, 0);
    TCustomerFX* hotel = LocatedHotel(AHotelNumber);
    return hotel ? THotelSetupTX::Setting(hsJournalNo, hotel->Properties()->CustomerNumber()) : String();
}

int THotelSMX::CountryNumber(int AHotelNumber)
{
    if (!TCentralOfficeSMX::IsCentralOffice()) return THotelSetupTX::SettingInt(hsCountryCode, 0);
    TCustomerFX* hotel = LocatedHotel(AHotelNumber);
    return hotel ? hotel->Properties()->CountryNumber() : 0;
}

bool THotelSMX::GetNumberOfBeds(int AHotelNumber, int& ANumberOfBeds)
{
    return HotelFigure(AHotelNumber, hsNoOfBeds, ANumberOfBeds);
}

bool THotelSMX::GetNumberOfConferenceRooms(int AHotelNumber, int& ANumber)
{
    return HotelFigure(AHotelNumber, hsNoOfConferenceRooms, ANumber);
}

bool THotelSMX::GetNumberOfConferenceSquareMeters(int AHotelNumber, int& ANumber)
{
    return HotelFigure(AHotelNumber, hsNoOfConferenceSquareMeters, ANumber);
}

bool THotelSMX::GetNumberOfConferenceParticipants(int AHotelNumber, int& ANumber)
{
    return HotelFigure(AHotelNumber, hsNoOfConferenceParticipants, ANumber);
}

bool THotelSMX::GetNumberOfStars(int AHotelNumber, int& ANumber)
{
    return HotelFigure(AHotelNumber, hsNoOfStars, ANumber);
}

int THotelSMX::NumberOfBeds(int AHotelNumber)
{
    int beds = 0;
    // The result is tested so that a failed conversion gives 0, whatever it left in beds.
    return GetNumberOfBeds(AHotelNumber, beds) ? beds : 0;
}

int THotelSMX::Currency()
{
    const int currency = THotelSetupTX::SettingInt(hsHotelCurrency, 0);
    // Only -1 passes the choice on: with country code 7, a currency of -1 gives 7, while 0 is
    // returned as 0.
    return currency == -1 ? THotelSetupTX::SettingInt(hsCountryCode, 0) : currency;
}
