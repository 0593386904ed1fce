#pragma once
// Hotel master data by hotel number: the installation's settings for a single hotel, the hotel's
// row of the customers (and its per-hotel settings) in a central office. A hotel number that is
// not in the hotel list answers an empty text, 0 or false.

#include "Classes.h"

class THotelSMX : public TComponent {
public:
    using TComponent::TComponent;

    // With ARelaxed an empty name becomes every hotel's name joined by " / ".
    static String HotelName(int AHotelNumber, bool ARelaxed);
    static String HotelNames(const String& ADelimiter);
    static String Address(int AHotelNumber);
    static String ZipCode(int AHotelNumber);
    static String City(int AHotelNumber);
    // With ARelaxed a hotel without an address of its own answers the installation's.
    static String EmailAddress(int AHotelNumber, bool ARelaxed);
    static String PhoneNumber(int AHotelNumber);
    static String CVRNumber(int AHotelNumber);
    static String JournalNumber(int AHotelNumber);
    static int CountryNumber(int AHotelNumber);
    // False when the hotel's value is no integer.
    static bool GetNumberOfBeds(int AHotelNumber, int& ANumberOfBeds);
    static bool GetNumberOfConferenceRooms(int AHotelNumber, int& ANumber);
    static bool GetNumberOfConferenceSquareMeters(int AHotelNumber, int& ANumber);
    static bool GetNumberOfConferenceParticipants(int AHotelNumber, int& ANumber);
    static bool GetNumberOfStars(int AHotelNumber, int& ANumber);
    static int NumberOfBeds(int AHotelNumber);
    // The hotel currency, or the country code where it is -1.
    static int Currency();
};
