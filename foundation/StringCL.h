/*
 * Supplies text helpers as static methods of a class that declares no data of its own, plus a
 * character set type and an exception type. Input arrives as arguments; results come back as
 * return values or, as with ValidCreditCard, CompareStr and TaggedToString, partly through a
 * non-const reference. A TSysCharSet is filled first, by a constructor or by chained Include and
 * IncludeRange calls, and then handed by const reference to ValidateString or FastKeepChars, so
 * one set can serve many calls.
 */
#pragma once

#include "BaseCL.h"
#include "Streams.h"
#include "DateUtils.h"
#include "ReservationTL.h"
#include "SystemTL.h"
#include "Variants.h"

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

// Inherits the constructors of Exception, so it is built from the same arguments. A handler for
// this type must stand before one for Exception in the same try block, or the broader one takes
// it.
class EMimeError : public Exception {
public:
    using Exception::Exception;
    String ClassName() const override { return L"EMimeError"; }
};

using ShortStringArray = std::vector<String>;
using TMimeBytes = std::vector<uint8_t>;
using PMimeBytes = const uint8_t*;

// A set of the 256 one-byte character codes; a character above code 255 is never a member.
class TSysCharSet {
public:
    TSysCharSet() = default;
    TSysCharSet(std::wstring_view chars) { Include(chars); }
    // A braced list can hold code 0, whereas a view made from a plain literal ends at the first
    // null character. The view over the list is only read during this call, while the list still
    // exists.
    TSysCharSet(std::initializer_list<wchar_t> chars) { Include(std::wstring_view(chars.begin(), chars.size())); }
    // Adds to what the set already holds and never clears it; repeated characters change nothing.
    // Returning the set itself allows chained calls.
    TSysCharSet& Include(std::wstring_view chars)
    {
        // The range test must come before set, because a bitset throws for a position of 256 or
        // more.
        for (wchar_t c : chars)
            if (c < 256) FBits.set(c);
        return *this;
    }
    TSysCharSet& IncludeRange(wchar_t first, wchar_t last)
    {
        // Both ends are included, and a first above last adds nothing. The range is cut at 255:
        // 250 to 300 sets only the six codes 250 to 255.
        for (unsigned c = first; c <= last && c < 256; ++c) FBits.set(c);
        return *this;
    }
    // The comparison short-circuits, so test never sees a position outside the bitset, where it
    // would throw.
    bool Contains(wchar_t c) const { return c < 256 && FBits.test(c); }

private:
    // Indexed by character code and all clear at first, so a default-constructed set contains
    // nothing.
    std::bitset<256> FBits;
};

// Texts: cleaning and validation, number, price and name formatting, lenient reading of typed
// dates and times, lists and tokens, the payment-card check and base64. Texts read as dates and
// times use DateTimeKL's format settings; nothing here changes any format settings.
class TString : public TBaseCL {
public:
    // Cleaning and validation.
    static String StripBrackets(const String& AString);
    static String StripInvalidFileChars(const String& Value, const String& AReplaceChar);
    static bool ValidFileName(const String& AFileName);
    static String StripInvalidSQLChars(const String& Value);
    static String StripInvalidChars(const String& AString, const String& AValidChars, const String& AReplaceChar);
    static String StripInvalidChars(const String& AString, const String& AValidChars, bool AOnlyLeading,
                                    wchar_t ALeadingChar, const String& AReplaceChar);
    static String StripHTMLTags(const String& AHTML);
    static String StripRTFTags(const String& ARTF);
    static String TrimTrailingLineFeed(const String& AString);
    static String RightTrimChars(const String& S, const String& Chars);
    static bool ValidEmailAddress(const String& emailAddress);
    static String ValidNumberCSV(const String& Value, wchar_t Separator);
    static bool ValidCreditCard(const String& CardNumber, String& MessageText);
    static bool ValidEANNumber(const String& EAN);
    static bool IsNumeric(const String& AStr);
    static bool ValidateString(const String& AStr, const TSysCharSet& AValidChars);
    static String FastKeepChars(const String& AText, const TSysCharSet& AChars);
    static String ExtractNumbers(const String& AStr);
    static String EscapeString(const String& AStr);
    static String ConvertParam(const String& AParam);
    static bool Unique(const String& AString);
    static int CharacterCount(wchar_t ACharValue, const String& AString);
    // Str is a non-const reference, so the call needs a variable of the caller's and is free to
    // change it; AStr is read only.
    static int CompareStr(String& Str, const String& AStr, TCompareOptionSet CompareOptionSet);
    static bool TextInString(const std::vector<String>& ATexts, const String& AString);
    static String Empty(const String& AStr);

    // Conversion and formatting.
    static Currency ToCurrDef(const String& AString, Currency ADefault);
    static Currency ToCurr(const String& AString);
    static TDateTime ToDateTime(const String& ADate);
    static TDateTime ToTime(const String& ADate);
    static String QualifyDate(TDateTime ASystemDate, const String& ADate, const String& ResultFormat);
    static String QualifyTime(const String& ATime);
    static String QualifyYear(const String& AYear);
    static String QualifyDateTime(const String& ADateTime);
    static String FormatNumber(int ANumber, int ADigits);
    static String FormatReferenceNumber(int ANumber);
    static String FormatGuestNumber(int ANumber);
    static String FormatCompleteNumber(int AReferenceNumber, int AGuestNumber, bool AFullLength, wchar_t AChar);
    // The width comes first here but second in FormatNumber. Both arguments are int, so swapping
    // them compiles without complaint.
    static String LeadingZeros(int NumDigit, int Value);
    static String ZVIntToStrNoZero(int I);
    // The count of decimals is an unsigned byte: a negative int passed here wraps, with -1
    // arriving as 255.
    static String FormatPrice(uint8_t NumberOfDecimalsInPrices, Currency Value);
    static String FormatFullName(const String& AFormat, const String& AFirstName, const String& ALastName,
                                 const String& AMiddleName);
    static String UpcaseFirstChar(const String& AString);
    static String FormatName(const String& S);
    static String LeftPadStr(const String& AStr, wchar_t AChar, int ALength);
    static String VarToStrDef(const Variant& AVariant, const String& ADefaultValue);
    static String SmokerToStr(TSmokerStatus ASmoker);
    static TSmokerStatus StrToSmoker(const String& AString);
    static String ReservationStatusToCSV(TReservationStatusSet AStatusSet);
    static String ReservationTypeToCSV(TReservationTypeSet ATypeSet);
    static String GetGlobalUniqueIdentifier();
    static String RandomNumbers(int ALength);
    // ASize counts bytes, as the pointer carries no length. In base64, 3 bytes become 4
    // characters: 5 bytes give 8, the last being padding, which decodes to 6 bytes with 1 to
    // discard.
    static String MIMEEncode(PMimeBytes P, int ASize);
    // A new stream owned by the caller, positioned at its start; the caller ignores its last
    // ADiscard bytes (the padding).
    static std::unique_ptr<TMemoryStream> MIMEDeCode(const String& ACode, int& ADiscard);

    // Lists and tokens.
    static String ResolveNextToken(String& s, wchar_t Token);
    // The separator is one character, here and in Implode; ArrayToCSV takes a whole string as
    // separator.
    static ShortStringArray Explode(const String& AStr, wchar_t ASeparator);
    static String Implode(const ShortStringArray& AArray, wchar_t ASeparator);
    static String ArrayToCSV(const ShortStringArray& AArray, const String& APrefix, const String& ASuffix,
                             const String& ASeparator);
    // ShortStringArray is another name for this same vector type, so a result of Explode can be
    // passed directly.
    static int StringArrayElementMaxLength(const std::vector<String>& AArray);
    static String ConcatWithWildcard(const String& Target, const String& Source, const String& Wildcard);
    static int PosCSV(const String& SubStr, const String& Str, int EmptyValue, const String& Sep);
    static int PosToken(const String& SubStr, const String& Str, int StartCount, int EndCount,
                        const Variant& StartValues, const Variant& EndValues, bool BreakAfterFirstMatch);
    static String TagAdd(const String& ATag, const String& AString);
    static bool TaggedToString(const String& ATag, const String& ATaggedValue, String& AString);
};
