#pragma once
// Strings, exceptions, format settings, Format and the file-name and path routines of the run-time.

#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <windows.h>
// The run-time's own routines of these names take a String; keep the Win32 macros out of their way.
#undef DeleteFile
#undef GetEnvironmentVariable

using String = std::wstring;

// ---------------------------------------------------------------------------------------------
// Small sets over enumerations whose members are below 64, written like the class library's sets:
// StringReplace(s, L"a", L"b", {rfReplaceAll, rfIgnoreCase}).
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items)
    {
        for (E item : items) FBits |= Bit(item);
    }
    constexpr bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E item)
    {
        FBits |= Bit(item);
        return *this;
    }
    constexpr TSet& Exclude(E item)
    {
        FBits &= ~Bit(item);
        return *this;
    }
    constexpr TSet operator+(TSet other) const { return FromBits(FBits | other.FBits); }
    constexpr TSet operator-(TSet other) const { return FromBits(FBits & ~other.FBits); }
    constexpr TSet operator*(TSet other) const { return FromBits(FBits & other.FBits); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint64_t Bit(E item) { return std::uint64_t{1} << static_cast<unsigned>(item); }
    static constexpr TSet FromBits(std::uint64_t bits)
    {
        TSet s;
        s.FBits = bits;
        return s;
    }
    std::uint64_t FBits = 0;
};

// ---------------------------------------------------------------------------------------------
// UTF-8 <-> String. Invalid input becomes U+FFFD; nothing reads past the input.
String Utf8ToString(std::string_view text);
std::string StringToUtf8(std::wstring_view text);
// The same conversion that fails instead: false for a text holding half of a surrogate pair,
// which no UTF-8 text can carry (StringToUtf8 would make two such texts one).
bool TryStringToUtf8(std::wstring_view text, std::string& utf8);

// ---------------------------------------------------------------------------------------------
// Format arguments: a small tagged value, checked against its format specifier at run time.
class TVarRec {
public:
    enum TKind { vtInteger, vtInt64, vtExtended, vtCurrency, vtString, vtChar, vtPointer, vtBoolean };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, wchar_t> &&
             !std::is_same_v<T, char>) TVarRec(T value)
        : FKind(sizeof(T) > 4 ? vtInt64 : vtInteger), FInt(static_cast<std::int64_t>(value))
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 4) FInt = static_cast<std::uint32_t>(value);
    }
    TVarRec(double value) : FKind(vtExtended), FFloat(value) {}
    TVarRec(float value) : FKind(vtExtended), FFloat(value) {}
    TVarRec(long double value) : FKind(vtExtended), FFloat(static_cast<double>(value)) {}
    TVarRec(const wchar_t* value) : FKind(vtString), FString(value ? value : L"") {}
    TVarRec(std::wstring_view value) : FKind(vtString), FString(value) {}
    TVarRec(const String& value) : FKind(vtString), FString(value) {}
    TVarRec(wchar_t value) : FKind(vtChar), FString(1, value) {}
    TVarRec(const void* value) : FKind(vtPointer), FPointer(value) {}
    TVarRec(bool value) : FKind(vtBoolean), FInt(value ? 1 : 0) {}

    // A currency amount as its value times 10,000 (exact, unlike a float).
    static TVarRec FromCurrency(std::int64_t scaledBy10000)
    {
        TVarRec r(scaledBy10000);
        r.FKind = vtCurrency;
        return r;
    }

    TKind Kind() const { return FKind; }
    bool IsInteger() const { return FKind == vtInteger || FKind == vtInt64; }
    bool IsFloat() const { return FKind == vtExtended || FKind == vtCurrency; }
    std::int64_t AsInt64() const { return FInt; }  // integers, Boolean, currency (scaled)
    double AsFloat() const { return FFloat; }  // vtExtended
    const String& AsString() const { return FString; }  // vtString, vtChar
    const void* AsPointer() const { return FPointer; }

private:
    TKind FKind;
    std::int64_t FInt = 0;
    double FFloat = 0;
    String FString;
    const void* FPointer = nullptr;
};

using TVarRecs = std::span<const TVarRec>;

// ---------------------------------------------------------------------------------------------
// Locale-dependent settings of the conversion routines.
struct TFormatSettings {
    String CurrencyString = L"$";
    std::uint8_t CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    std::uint8_t NegCurrFormat = 0;  // 0 "($1)" ... 15 "(1 $)", as the locale defines them
    std::uint8_t CurrencyDecimals = 2;
    wchar_t ThousandSeparator = L',';
    wchar_t DecimalSeparator = L'.';
    wchar_t DateSeparator = L'/';
    wchar_t TimeSeparator = L':';
    wchar_t ListSeparator = L',';
    String ShortDateFormat = L"M/d/yyyy";
    String LongDateFormat = L"dddd, MMMM d, yyyy";
    String ShortTimeFormat = L"h:mm AMPM";
    String LongTimeFormat = L"h:mm:ss AMPM";
    String TimeAMString = L"AM";
    String TimePMString = L"PM";
    std::array<String, 12> ShortMonthNames{L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                           L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    std::array<String, 12> LongMonthNames{L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                          L"July",    L"August",   L"September", L"October", L"November", L"December"};
    std::array<String, 7> ShortDayNames{L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
    std::array<String, 7> LongDayNames{L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                       L"Thursday", L"Friday", L"Saturday"};
    std::uint16_t TwoDigitYearCenturyWindow = 50;
};

// The process-wide settings the conversion routines use when none are passed.
extern TFormatSettings FormatSettings;

// ---------------------------------------------------------------------------------------------
// Format with the class library's format strings: %[index:][-][width][.precision]type with the
// types d u x e f g n m p s; index, width and precision may be "*". An argument that does not
// fit its specifier, or a missing one, raises EConvertError.
String Format(const String& format, std::initializer_list<TVarRec> args);
String Format(const String& format, std::initializer_list<TVarRec> args, const TFormatSettings& settings);
String Format(const String& format, TVarRecs args);
String Format(const String& format, TVarRecs args, const TFormatSettings& settings);

// ---------------------------------------------------------------------------------------------
// Exceptions.
class Exception : public std::exception {
public:
    explicit Exception(String message);
    Exception(const String& format, std::initializer_list<TVarRec> args);
    ~Exception() override = default;

    const String& Message() const { return FMessage; }
    void SetMessage(String message);
    virtual String ClassName() const { return L"Exception"; }
    const char* what() const noexcept override { return FWhat.c_str(); }
    // The return addresses of the code that made the exception, innermost first (for a crash
    // report's call stack); a copy keeps those of the original.
    const std::vector<void*>& StackAddresses() const { return FStackAddresses; }

private:
    [[gnu::noinline]] void CaptureStack();

    String FMessage;
    std::string FWhat;  // UTF-8 copy of the message
    std::vector<void*> FStackAddresses;
};

#define QV_RTL_EXCEPTION(Name, Base)                                                                                   \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        String ClassName() const override { return L## #Name; }                                                        \
    }

QV_RTL_EXCEPTION(EAbort, Exception);
// A method that a class declares for its descendants and does not implement itself.
QV_RTL_EXCEPTION(EAbstractError, Exception);
QV_RTL_EXCEPTION(EConvertError, Exception);
QV_RTL_EXCEPTION(EInvalidCast, Exception);
QV_RTL_EXCEPTION(EInvalidOperation, Exception);
QV_RTL_EXCEPTION(ENotImplemented, Exception);
QV_RTL_EXCEPTION(ENotSupportedException, Exception);
QV_RTL_EXCEPTION(EArgumentException, Exception);
QV_RTL_EXCEPTION(EArgumentOutOfRangeException, EArgumentException);
QV_RTL_EXCEPTION(EArgumentNilException, EArgumentException);
QV_RTL_EXCEPTION(EHeapException, Exception);
QV_RTL_EXCEPTION(EOutOfMemory, EHeapException);
QV_RTL_EXCEPTION(EInvalidPointer, EHeapException);
QV_RTL_EXCEPTION(EExternal, Exception);
QV_RTL_EXCEPTION(EAccessViolation, EExternal);
QV_RTL_EXCEPTION(EIntError, EExternal);
QV_RTL_EXCEPTION(EDivByZero, EIntError);
QV_RTL_EXCEPTION(ERangeError, EIntError);
QV_RTL_EXCEPTION(EIntOverflow, EIntError);
QV_RTL_EXCEPTION(EMathError, EExternal);
QV_RTL_EXCEPTION(EInvalidOp, EMathError);
QV_RTL_EXCEPTION(EZeroDivide, EMathError);
QV_RTL_EXCEPTION(EOverflow, EMathError);
QV_RTL_EXCEPTION(EUnderflow, EMathError);
QV_RTL_EXCEPTION(EListError, Exception);
QV_RTL_EXCEPTION(EStringListError, Exception);
QV_RTL_EXCEPTION(EComponentError, Exception);
QV_RTL_EXCEPTION(EClassNotFound, Exception);
QV_RTL_EXCEPTION(EStreamError, Exception);
QV_RTL_EXCEPTION(EFileStreamError, EStreamError);
QV_RTL_EXCEPTION(EFCreateError, EFileStreamError);
QV_RTL_EXCEPTION(EFOpenError, EFileStreamError);
QV_RTL_EXCEPTION(EReadError, EStreamError);
QV_RTL_EXCEPTION(EWriteError, EStreamError);
QV_RTL_EXCEPTION(EZLibError, Exception);
QV_RTL_EXCEPTION(EZCompressionError, EZLibError);
// A damaged stream is reported as a compression error too, so one handler serves both.
QV_RTL_EXCEPTION(EZDecompressionError, EZCompressionError);
QV_RTL_EXCEPTION(EVariantError, Exception);
QV_RTL_EXCEPTION(EVariantTypeCastError, EVariantError);
QV_RTL_EXCEPTION(EVariantOverflowError, EVariantError);
QV_RTL_EXCEPTION(EVariantInvalidOpError, EVariantError);
QV_RTL_EXCEPTION(EVariantBadIndexError, EVariantError);
QV_RTL_EXCEPTION(EDatabaseError, Exception);
QV_RTL_EXCEPTION(ERegistryException, Exception);
QV_RTL_EXCEPTION(EIniFileException, Exception);
QV_RTL_EXCEPTION(EThread, Exception);

#undef QV_RTL_EXCEPTION

// An exception that carries a system error code.
class ECodeException : public Exception {
public:
    using Exception::Exception;
    ECodeException(String message, unsigned long errorCode) : Exception(std::move(message)), FErrorCode(errorCode) {}
    unsigned long ErrorCode() const { return FErrorCode; }
    void SetErrorCode(unsigned long code) { FErrorCode = code; }

private:
    unsigned long FErrorCode = 0;
};

class EOSError : public ECodeException {
public:
    using ECodeException::ECodeException;
    String ClassName() const override { return L"EOSError"; }
};

class EInOutError : public ECodeException {
public:
    using ECodeException::ECodeException;
    String ClassName() const override { return L"EInOutError"; }
};

class EOleError : public Exception {
public:
    using Exception::Exception;
    String ClassName() const override { return L"EOleError"; }
};

class EOleSysError : public EOleError {
public:
    using EOleError::EOleError;
    EOleSysError(String message, long errorCode) : EOleError(std::move(message)), FErrorCode(errorCode) {}
    long ErrorCode() const { return FErrorCode; }
    String ClassName() const override { return L"EOleSysError"; }

private:
    long FErrorCode = 0;
};

class EOleException : public EOleSysError {
public:
    using EOleSysError::EOleSysError;
    String ClassName() const override { return L"EOleException"; }
};

// Raises EAbort ("Operation aborted"), the silent exception.
[[noreturn]] void Abort();

// The system's text for an error code, without the trailing line break and full stop.
String SysErrorMessage(unsigned long errorCode);
// Raises EOSError for GetLastError() (or the given code): "System Error.  Code: N.\r\n<text>".
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseLastOSError(unsigned long errorCode);
// Raises EOSError for GetLastError() when the call failed; returns the result otherwise.
bool Win32Check(bool callSucceeded);

// ---------------------------------------------------------------------------------------------
// String routines. Positions are 1-based.
String Trim(const String& s);  // removes characters up to the blank from both ends
String TrimLeft(const String& s);
String TrimRight(const String& s);
String UpperCase(const String& s);  // ASCII letters only
String LowerCase(const String& s);
String AnsiUpperCase(const String& s);  // all letters, by the system's rules
String AnsiLowerCase(const String& s);
int CompareStr(const String& a, const String& b);  // ordinal; <0, 0, >0
int CompareText(const String& a, const String& b);  // ordinal, ASCII letters compared upper case
bool SameStr(const String& a, const String& b);
bool SameText(const String& a, const String& b);
int AnsiCompareStr(const String& a, const String& b);  // by the user's locale
int AnsiCompareText(const String& a, const String& b);  // by the user's locale, case ignored
bool AnsiSameText(const String& a, const String& b);
bool AnsiSameStr(const String& a, const String& b);
bool StartsText(const String& prefix, const String& s);
bool EndsText(const String& suffix, const String& s);
bool ContainsText(const String& s, const String& sub);
bool StartsStr(const String& prefix, const String& s);
bool EndsStr(const String& suffix, const String& s);
bool ContainsStr(const String& s, const String& sub);

int Pos(const String& sub, const String& s, int offset = 1);  // 0 when not found or sub is empty
String Copy(const String& s, int index, int count);  // clipped to the string
String Copy(const String& s, int index);  // from index to the end
String LeftStr(const String& s, int count);
String RightStr(const String& s, int count);
String StringOfChar(wchar_t c, int count);
String DupeString(const String& s, int count);
int LastDelimiter(const String& delimiters, const String& s);  // 1-based, 0 when none
bool IsDelimiter(const String& delimiters, const String& s, int index);

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;
String StringReplace(const String& s, const String& oldPattern, const String& newPattern, TReplaceFlags flags);

String QuotedStr(const String& s);  // 'it''s'
String AnsiQuotedStr(const String& s, wchar_t quote);
// The text between the quotes with doubled quotes made single; s unchanged when it does not
// start with the quote.
String AnsiDequotedStr(const String& s, wchar_t quote);
// Reads a quoted text from position pos (0-based, at the opening quote) and moves pos past it.
String AnsiExtractQuotedStr(const String& s, std::size_t& pos, wchar_t quote);

String AdjustLineBreaks(const String& s);  // every line break as CR LF

// ---------------------------------------------------------------------------------------------
// Number conversions. The readers accept leading blanks, a sign and, for integers, "$" or "0x"
// for hexadecimal; a text that does not fit raises EConvertError ("'x' is not a valid ...").
String IntToStr(std::int64_t value);
String IntToHex(std::int64_t value, int digits);  // upper case, at least `digits` digits
String IntToHex(std::int32_t value, int digits);
int StrToInt(const String& s);
int StrToIntDef(const String& s, int defaultValue);
bool TryStrToInt(const String& s, int& value);
std::int64_t StrToInt64(const String& s);
std::int64_t StrToInt64Def(const String& s, std::int64_t defaultValue);
bool TryStrToInt64(const String& s, std::int64_t& value);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
String FloatToStr(double value);
String FloatToStr(double value, const TFormatSettings& settings);
String FloatToStrF(double value, TFloatFormat format, int precision, int digits);
String FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& settings);
// A currency amount given as its value times 10,000, formatted exactly.
String ScaledCurrencyToStrF(std::int64_t scaledBy10000, TFloatFormat format, int digits,
                            const TFormatSettings& settings);
// Format pictures: up to three sections "positive;negative;zero" of the placeholders 0 and #,
// one "." for the decimal separator, "," anywhere before it for thousand separators, E+ E- e+ e-
// for an exponent, and text in quotes; other characters stand as they are.
String FormatFloat(const String& format, double value);
String FormatFloat(const String& format, double value, const TFormatSettings& settings);
String FormatScaledCurrency(const String& format, std::int64_t scaledBy10000, const TFormatSettings& settings);
double StrToFloat(const String& s);
double StrToFloat(const String& s, const TFormatSettings& settings);
double StrToFloatDef(const String& s, double defaultValue);
double StrToFloatDef(const String& s, double defaultValue, const TFormatSettings& settings);
bool TryStrToFloat(const String& s, double& value);
bool TryStrToFloat(const String& s, double& value, const TFormatSettings& settings);

String BoolToStr(bool value, bool useBoolStrs = false);  // "-1"/"0" or "True"/"False"
bool StrToBool(const String& s);
bool StrToBoolDef(const String& s, bool defaultValue);
bool TryStrToBool(const String& s, bool& value);

// ---------------------------------------------------------------------------------------------
// File names and folders.
inline constexpr wchar_t PathDelim = L'\\';
inline constexpr wchar_t DriveDelim = L':';
inline constexpr wchar_t PathSep = L';';

bool IsPathDelimiter(const String& s, int index);
String IncludeTrailingPathDelimiter(const String& s);
String ExcludeTrailingPathDelimiter(const String& s);
String ExtractFilePath(const String& fileName);  // with the trailing delimiter
String ExtractFileDir(const String& fileName);  // without it (except for a root)
String ExtractFileName(const String& fileName);
String ExtractFileExt(const String& fileName);  // with the dot
String ExtractFileDrive(const String& fileName);
String ChangeFileExt(const String& fileName, const String& extension);
String ExpandFileName(const String& fileName);

bool FileExists(const String& fileName);
bool DirectoryExists(const String& directory);
bool ForceDirectories(const String& directory);  // EInOutError for an empty name
bool CreateDir(const String& directory);
bool RemoveDir(const String& directory);
bool DeleteFile(const String& fileName);
bool RenameFile(const String& oldName, const String& newName);
String GetCurrentDir();
bool SetCurrentDir(const String& directory);
String GetEnvironmentVariable(const String& name);

// ---------------------------------------------------------------------------------------------
// Command line: ParamStr(0) is the program's file name, then the arguments split at blanks
// outside double quotes (quotes removed, no escapes).
int ParamCount();
String ParamStr(int index);
std::vector<String> SplitCommandLine(const String& commandLine);  // program name first
