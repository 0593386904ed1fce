/*
 * Converts between text, numbers and UTF-8, and wraps the system's error, file name and command
 * line calls. A number on its way to text first becomes a TDecimal, from a double or from a
 * currency amount scaled by 10000, so rounding and layout work on decimal digits and are shared by
 * FloatToStrF, FormatFloat and Format. Overloads without settings use the global FormatSettings as
 * it stands at the call. For numbers and booleans, the Try functions answer false on bad text, the
 * plain ones raise EConvertError and the Def ones return the given default. Pos, Copy and the
 * delimiter functions count characters from 1 and use 0 for "not found", which the file name
 * functions rely on.
 */
#include "SysUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

// Read without a lock, so it is best set up before other threads format or parse numbers.
TFormatSettings FormatSettings;

// ---------------------------------------------------------------------------------------------
// UTF-8

String Utf8ToString(std::string_view text)
{
    // The system call treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) return {};
    if (text.size() > INT_MAX) throw ERangeError(L"Range check error");
    const int size = static_cast<int>(text.size());
    // The first call measures, the second converts. As the length is passed, zero characters
    // inside the text are kept and no terminator is added. With flags 0, malformed bytes become
    // the replacement character U+FFFD instead of failing.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    String result(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), needed);
    return result;
}

namespace {
// UTF-16 to UTF-8 with the given conversion flags; false when the system refuses the text.
bool ConvertToUtf8(std::wstring_view text, DWORD flags, std::string& utf8)
{
    // Cleared first, so a refusal leaves an empty result and not the caller's old text.
    utf8.clear();
    if (text.empty()) return true;
    const int size = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
    // With WC_ERR_INVALID_CHARS the measuring call already fails on a surrogate without its
    // partner, and nothing is converted.
    if (needed <= 0) return false;
    utf8.resize(static_cast<std::size_t>(needed));
    WideCharToMultiByte(CP_UTF8, flags, text.data(), size, utf8.data(), needed, nullptr, nullptr);
    return true;
}
}  // namespace

std::string StringToUtf8(std::wstring_view text)
{
    if (text.size() > INT_MAX) throw ERangeError(L"Range check error");
    std::string result;
    // Flags 0 replace an unpaired surrogate with U+FFFD, so this form loses such characters
    // silently; TryStringToUtf8 reports them.
    ConvertToUtf8(text, 0, result);
    return result;
}

bool TryStringToUtf8(std::wstring_view text, std::string& utf8)
{
    if (text.size() > INT_MAX) {
        utf8.clear();
        return false;
    }
    return ConvertToUtf8(text, WC_ERR_INVALID_CHARS, utf8);
}

// ---------------------------------------------------------------------------------------------
// Exceptions

Exception::Exception(String message)
{
    // The message is taken as it is: a "%" in it has no special meaning here, unlike in the
    // constructor with arguments.
    CaptureStack();
    SetMessage(std::move(message));
}

Exception::Exception(const String& format, std::initializer_list<TVarRec> args)
{
    CaptureStack();
    // Format raises EConvertError when the text and the arguments do not match; that exception
    // then leaves in place of this one.
    SetMessage(Format(format, args));
}

void Exception::CaptureStack()
{
    // Skips this function and the constructor that calls it.
    void* frames[62];
    // On a stack deeper than the array, the outermost callers are left out.
    const USHORT count = RtlCaptureStackBackTrace(2, 62, frames, nullptr);
    FStackAddresses.assign(frames, frames + count);
}

void Exception::SetMessage(String message)
{
    FMessage = std::move(message);
    // FWhat is the UTF-8 form of FMessage, so the two have to change together.
    FWhat = StringToUtf8(FMessage);
}

void Abort() { throw EAbort(L"Operation aborted"); }

String SysErrorMessage(unsigned long errorCode)
{
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // here, which is why the pointer's own address is passed with a cast and LocalFree gives the
    // memory back. IGNORE_INSERTS leaves placeholders such as %1 alone, since no arguments are
    // supplied for them.
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                       nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // Stays empty for a code the system has no text for. The line break and full stop that end a
    // system message are stripped below, so callers can place it inside their own sentence.
    String text;
    if (buffer) {
        text.assign(buffer, length);
        LocalFree(buffer);
    }
    while (!text.empty() && (text.back() <= L' ' || text.back() == L'.')) text.pop_back();
    return text;
}

// The last error belongs to the thread and is overwritten by later system calls, so this has to
// come straight after the call that failed.
void RaiseLastOSError() { RaiseLastOSError(GetLastError()); }

void RaiseLastOSError(unsigned long errorCode)
{
    // Code 0 means "no error", whose system text would mislead, so a general message is used.
    if (errorCode == 0) throw EOSError(L"A call to an OS function failed", 0);
    throw EOSError(
        Format(L"System Error.  Code: %d.\r\n%s", {static_cast<std::int64_t>(errorCode), SysErrorMessage(errorCode)}),
        errorCode);
}

bool Win32Check(bool callSucceeded)
{
    // The last error is read here, after the argument was evaluated; a failed call therefore has
    // to be passed in directly. When this function returns at all, it returns true.
    if (!callSucceeded) RaiseLastOSError();
    return callSucceeded;
}

// ---------------------------------------------------------------------------------------------
// Decimal digits of a number, value = 0.d1d2d3... * 10^Exponent, rounded half away from zero
// like the class library does.

namespace {

// 123.45 is held as Digits "12345" with Exponent 3, and 0.05 as "5" with Exponent -1. Zero has no
// digits, Exponent 0 and no sign, so an empty Digits is the test for zero.
struct TDecimal {
    bool Negative = false;
    std::string Digits;  // no trailing zeros; empty for zero
    int Exponent = 0;
};

// Exponent counts from the front of the digits, so dropping zeros at the back leaves it alone:
// 1200 goes from "1200" to "12", both with Exponent 4. When nothing remains the sign goes too,
// which keeps "-0" from being shown.
void StripTrailingZeros(TDecimal& d)
{
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    if (d.Digits.empty()) {
        d.Exponent = 0;
        d.Negative = false;
    }
}

// The value must be finite: the text of an infinity or NaN has no "e" to split at. Callers test
// for that first.
TDecimal DecimalOf(double value)
{
    TDecimal d;
    if (value == 0) return d;
    d.Negative = std::signbit(value);
    char buffer[64];
    // 17 significant digits identify a double exactly.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 16);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    // 1234.5 arrives as "1.2345000000000000e+03". The first digit and those after the point are
    // joined, leaving out the point itself.
    d.Digits.push_back(text[0]);
    d.Digits.append(text.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a "+" is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Scientific notation has one digit before the point and TDecimal has none, hence one more.
    d.Exponent = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

TDecimal DecimalOfScaled(std::int64_t scaledBy10000)
{
    TDecimal d;
    d.Negative = scaledBy10000 < 0;
    // Negated as an unsigned number, because the smallest 64-bit value has no positive
    // counterpart.
    const std::uint64_t magnitude =
        d.Negative ? 0 - static_cast<std::uint64_t>(scaledBy10000) : static_cast<std::uint64_t>(scaledBy10000);
    d.Digits = std::to_string(magnitude);
    // The last four digits are decimals: 12345 stands for 1.2345 and gets Exponent 1, while 5
    // stands for 0.0005 and gets -3.
    d.Exponent = static_cast<int>(d.Digits.size()) - 4;
    if (magnitude == 0) d.Digits.clear();
    StripTrailingZeros(d);
    return d;
}

// Keeps `keep` leading digits, rounding the rest half away from zero.
void RoundDigits(TDecimal& d, int keep)
{
    if (static_cast<int>(d.Digits.size()) <= keep) return;
    // The cut lies at least one place before the first digit, so the value rounds to zero: 0.04
    // with no decimals has Exponent -1 and keep -1.
    if (keep < 0) {
        d.Digits.clear();
    } else {
        // One digit decides, on the decimal digits and without regard to the sign. The double
        // 1.005 holds 1.0049999999999999 and gives 1.00 with two decimals, whereas the currency
        // amount 10050 gives 1.01.
        const bool up = d.Digits[static_cast<std::size_t>(keep)] >= '5';
        d.Digits.resize(static_cast<std::size_t>(keep));
        // A carry turns trailing nines into zeros, which are not stored, so they are dropped and
        // the digit before them goes up: 1.996 to two decimals becomes "2". With nothing but nines
        // the number gains a place: 9.99 to one decimal becomes "1" with Exponent 2, which is
        // 10.0. The same branch turns 0.6 with keep 0 into 1.
        if (up) {
            while (!d.Digits.empty() && d.Digits.back() == '9') d.Digits.pop_back();
            if (d.Digits.empty()) {
                d.Digits.push_back('1');  // empty here
                d.Exponent++;
            } else {
                d.Digits.back()++;
            }
        }
    }
    StripTrailingZeros(d);
}

// One character per byte, which is right for digits but not for UTF-8 text in general.
String Widen(std::string_view ascii) { return String(ascii.begin(), ascii.end()); }

String GroupThousands(const String& integerPart, wchar_t separator)
{
    if (separator == L'\0') return integerPart;
    String result;
    const std::size_t n = integerPart.size();
    for (std::size_t i = 0; i < n; ++i) {
        // n - i digits are still to come, this one included. For 1234567 that is 6 at the second
        // digit and 3 at the fifth, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) result += separator;
        result += integerPart[i];
    }
    return result;
}

// Unsigned fixed notation with `decimals` digits after the separator.
String FixedText(TDecimal d, int decimals, wchar_t decimalSeparator, wchar_t thousandSeparator)
{
    // Exponent + decimals is the number of digits up to the last decimal shown: 1234.5 with two
    // decimals keeps 4 + 2 = 6. Rounding can raise Exponent, so the split into integer part and
    // fraction has to come afterwards.
    RoundDigits(d, d.Exponent + decimals);
    String integerPart, fraction;
    if (d.Exponent <= 0) {
        integerPart = L"0";
        // The zeros between the point and the first digit are not stored: 0.05 with Exponent -1
        // gives "0" followed by "5".
        fraction = String(static_cast<std::size_t>(-d.Exponent), L'0') + Widen(d.Digits);
    } else {
        const std::size_t e = static_cast<std::size_t>(d.Exponent);
        integerPart = Widen(std::string_view(d.Digits).substr(0, std::min(e, d.Digits.size())));
        // Puts back stripped zeros: "12" with Exponent 4 becomes 1200.
        integerPart.resize(e, L'0');
        if (d.Digits.size() > e) fraction = Widen(std::string_view(d.Digits).substr(e));
    }
    if (fraction.size() > static_cast<std::size_t>(decimals)) fraction.resize(static_cast<std::size_t>(decimals));
    // Fills up to the fixed number of decimals, so 1.5 with two of them ends in "50".
    fraction.resize(static_cast<std::size_t>(decimals), L'0');
    String result = GroupThousands(integerPart, thousandSeparator);
    if (decimals > 0) result += decimalSeparator + fraction;
    return result;
}

String ExponentDigits(int exponent, int minDigits, bool plusSign)
{
    String result = exponent < 0 ? L"-" : (plusSign ? L"+" : L"");
    // minDigits is a minimum, so longer exponents are not cut. An exponent of -5 with three digits
    // gives "-005".
    String digits = std::to_wstring(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), L'0');
    return result + digits;
}

// Unsigned scientific notation with `precision` significant digits.
String ExponentText(TDecimal d, int precision, int expDigits, wchar_t decimalSeparator)
{
    // 1234.5 with precision 3 and two exponent digits becomes 1.23E+03. Missing mantissa digits
    // are filled with zeros, so the length does not depend on the value.
    RoundDigits(d, precision);
    String mantissa = d.Digits.empty() ? String(L"0") : Widen(d.Digits.substr(0, 1));
    if (precision > 1) {
        String rest = d.Digits.size() > 1 ? Widen(d.Digits.substr(1)) : String();
        rest.resize(static_cast<std::size_t>(precision - 1), L'0');
        mantissa += decimalSeparator + rest;
    }
    // One digit stands before the point here, so the shown exponent is one less than Exponent;
    // zero shows exponent 0.
    const int exponent = d.Digits.empty() ? 0 : d.Exponent - 1;
    return mantissa + L"E" + ExponentDigits(exponent, expDigits, true);
}

// Unsigned shortest notation with at most `precision` significant digits.
String GeneralText(TDecimal d, int precision, int expDigits, wchar_t decimalSeparator)
{
    RoundDigits(d, precision);
    if (d.Digits.empty()) return L"0";
    // Scientific once the integer part needs more digits than the precision, or below 0.0001.
    // 0.0001 has Exponent -3 and is still written out, while 0.00001 has -4 and becomes 1E-5.
    if (d.Exponent > precision || d.Exponent < -3) {
        String result = Widen(d.Digits.substr(0, 1));
        if (d.Digits.size() > 1) result += decimalSeparator + Widen(d.Digits.substr(1));
        return result + L"E" + ExponentDigits(d.Exponent - 1, expDigits, false);
    }
    if (d.Exponent <= 0)
        return String(L"0") + decimalSeparator + String(static_cast<std::size_t>(-d.Exponent), L'0') + Widen(d.Digits);
    const std::size_t e = static_cast<std::size_t>(d.Exponent);
    String result = Widen(std::string_view(d.Digits).substr(0, std::min(e, d.Digits.size())));
    // Zeros are added up to the point but not after it, so 1200 is complete and 1.5 stays as short
    // as it is.
    result.resize(e, L'0');
    if (d.Digits.size() > e) result += decimalSeparator + Widen(d.Digits.substr(e));
    return result;
}

// The amount comes without a sign; the chosen pattern supplies a minus or parentheses. The numbers
// follow the Windows locale settings for positive and negative currency formats, and a number
// outside the list is treated as pattern 0.
String CurrencyText(const String& amount, bool negative, const TFormatSettings& fs)
{
    const String& c = fs.CurrencyString;
    if (!negative) {
        switch (fs.CurrencyFormat) {
            case 1: return amount + c;
            case 2: return c + L" " + amount;
            case 3: return amount + L" " + c;
            default: return c + amount;
        }
    }
    switch (fs.NegCurrFormat) {
        case 1: return L"-" + c + amount;
        case 2: return c + L"-" + amount;
        case 3: return c + amount + L"-";
        case 4: return L"(" + amount + c + L")";
        case 5: return L"-" + amount + c;
        case 6: return amount + L"-" + c;
        case 7: return amount + c + L"-";
        case 8: return L"-" + amount + L" " + c;
        case 9: return L"-" + c + L" " + amount;
        case 10: return amount + L" " + c + L"-";
        case 11: return c + L" " + amount + L"-";
        case 12: return c + L" -" + amount;
        case 13: return amount + L"- " + c;
        case 14: return L"(" + c + L" " + amount + L")";
        case 15: return L"(" + amount + L" " + c + L")";
        default: return L"(" + c + amount + L")";
    }
}

constexpr int MaxFloatDigits = 18;

String DecimalToStrF(const TDecimal& d, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    // Clamped so that the layout functions can use both as sizes: scientific notation needs at
    // least one digit, and negative counts would turn into huge lengths.
    precision = std::clamp(precision, 1, MaxFloatDigits);
    digits = std::clamp(digits, 0, MaxFloatDigits);
    // Too many integer digits for a fixed notation: the general one instead.
    if ((format == ffFixed || format == ffNumber) && d.Exponent > precision) format = ffGeneral;
    String text;
    // digits means decimals for the fixed, number and currency formats, but the least number of
    // exponent digits, at most 4, for the other two.
    switch (format) {
        case ffExponent: text = ExponentText(d, precision, std::min(digits, 4), fs.DecimalSeparator); break;
        case ffFixed: text = FixedText(d, digits, fs.DecimalSeparator, L'\0'); break;
        case ffNumber: text = FixedText(d, digits, fs.DecimalSeparator, fs.ThousandSeparator); break;
        case ffCurrency: {
            String amount = FixedText(d, digits, fs.DecimalSeparator, fs.ThousandSeparator);
            // The sign is judged after rounding: -0.001 with two decimals loses it in RoundDigits
            // and takes the positive pattern. This case returns directly because the pattern
            // already contains the sign, which the code below would add a second time.
            TDecimal rounded = d;
            RoundDigits(rounded, rounded.Exponent + digits);
            return CurrencyText(amount, rounded.Negative, fs);
        }
        case ffGeneral:
        default: text = GeneralText(d, precision, std::min(digits, 4), fs.DecimalSeparator); break;
    }
    // The sign only where the shown value is not zero.
    if (d.Negative && text.find_first_of(L"123456789") != String::npos) text.insert(0, 1, L'-');
    return text;
}

String SpecialFloatText(double value)
{
    // NaN is tested first, since comparing it with 0 is false and would report INF.
    if (std::isnan(value)) return L"NAN";
    return value < 0 ? L"-INF" : L"INF";
}

}  // namespace

String FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& settings)
{
    if (!std::isfinite(value)) return SpecialFloatText(value);
    return DecimalToStrF(DecimalOf(value), format, precision, digits, settings);
}

String FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, FormatSettings);
}

String FloatToStr(double value, const TFormatSettings& settings)
{
    // 15 digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3. The price is that
    // reading the text back need not give exactly the same double.
    return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

String FloatToStr(double value) { return FloatToStr(value, FormatSettings); }

String ScaledCurrencyToStrF(std::int64_t scaledBy10000, TFloatFormat format, int digits,
                            const TFormatSettings& settings)
{
    // A 64-bit amount has at most 15 digits before the point, less than the precision limit, so
    // the fixed and number formats do not switch to the general one here.
    return DecimalToStrF(DecimalOfScaled(scaledBy10000), format, MaxFloatDigits + 1, digits, settings);
}

// ---------------------------------------------------------------------------------------------
// Format pictures

namespace {

// Splits a picture into its sections at ";" outside quotes.
std::vector<String> PictureSections(const String& format)
{
    // Starts with one section, so the first exists even for an empty picture.
    std::vector<String> sections(1);
    wchar_t quote = 0;
    for (wchar_t c : format) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == L'"' || c == L'\'') {
            quote = c;
        } else if (c == L';') {
            sections.emplace_back();
            continue;
        }
        // Quotes stay in the section, because the later passes need them to tell literal text from
        // placeholders. The picture 0.00;(0.00);"n;a" gives three sections, the last one with its
        // quoted semicolon.
        sections.back() += c;
    }
    return sections;
}

// What a picture asks for, counted before digits are placed. "#,##0.0#" has 4 integer placeholders
// with 1 zero, 2 fraction placeholders with 1 zero, and Thousands set.
struct TPictureLayout {
    int IntegerPlaceholders = 0;
    int IntegerZeros = 0;  // placeholders from the first "0" up to the decimal point
    int FractionPlaceholders = 0;
    int FractionZeros = 0;  // placeholders up to and including the last "0" after the point
    bool Thousands = false;
    bool Scientific = false;
    int ExponentZeros = 0;
};

// RenderPicture walks the picture again with the same rules for quotes, exponents and the point. A
// change to the syntax has to be made in both, or the counts no longer fit the output.
TPictureLayout LayoutOf(const String& picture)
{
    TPictureLayout layout;
    wchar_t quote = 0;
    bool afterPoint = false;
    bool seenZero = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const wchar_t c = picture[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == L'"' || c == L'\'') {
            quote = c;
        } else if ((c == L'E' || c == L'e') && i + 1 < picture.size() &&
                   (picture[i + 1] == L'+' || picture[i + 1] == L'-')) {
            if (layout.Scientific) continue;
            layout.Scientific = true;
            for (i += 2; i < picture.size() && picture[i] == L'0'; ++i) ++layout.ExponentZeros;
            // The inner loop stopped one past the exponent; the outer loop adds one itself.
            --i;
        } else if (c == L'.' && !afterPoint && !layout.Scientific) {
            afterPoint = true;
        } else if (c == L',' && !afterPoint) {
            layout.Thousands = true;
        } else if ((c == L'0' || c == L'#') && !layout.Scientific) {
            if (afterPoint) {
                ++layout.FractionPlaceholders;
                // Takes the position of the last "0", not the number of zeros: "0.0#0" gives 3, so
                // the "#" before that zero is filled too.
                if (c == L'0') layout.FractionZeros = layout.FractionPlaceholders;
            } else {
                ++layout.IntegerPlaceholders;
                // From the first "0" on, a "#" counts as well: "0##" asks for three digits and
                // shows 5 as 005.
                if (c == L'0') seenZero = true;
                if (seenZero) ++layout.IntegerZeros;
            }
        }
    }
    return layout;
}

// First builds the digit strings in the exact length the picture needs, then walks the picture and
// hands them out. d is a copy and is changed freely.
String RenderPicture(const String& picture, TDecimal d, const TFormatSettings& fs, bool withSign)
{
    const TPictureLayout layout = LayoutOf(picture);
    int exponent = 0;
    if (layout.Scientific && !d.Digits.empty()) {
        // As many digits before the point as the picture has placeholders there (at least one).
        const int integerDigits = std::max(layout.IntegerPlaceholders, 1);
        // 12345 in "00.0E+0" has two integer places, so the exponent becomes 5 - 2 = 3 and the
        // value is laid out as 12.345, giving 12.3E+3. Zero skips this and keeps exponent 0.
        exponent = d.Exponent - integerDigits;
        d.Exponent = integerDigits;
    }
    RoundDigits(d, d.Exponent + layout.FractionPlaceholders);

    // Below 1 the integer digits stay empty unless the picture has a "0" there: 0.5 is ".5" in
    // "#.##" and "0.5" in "0.##".
    String integerDigits, fractionDigits;
    if (d.Exponent > 0) {
        const std::size_t e = static_cast<std::size_t>(d.Exponent);
        integerDigits = Widen(std::string_view(d.Digits).substr(0, std::min(e, d.Digits.size())));
        integerDigits.resize(e, L'0');
        if (d.Digits.size() > e) fractionDigits = Widen(std::string_view(d.Digits).substr(e));
    } else {
        fractionDigits = String(static_cast<std::size_t>(-d.Exponent), L'0') + Widen(d.Digits);
    }
    if (static_cast<int>(integerDigits.size()) < layout.IntegerZeros)
        integerDigits.insert(0, static_cast<std::size_t>(layout.IntegerZeros) - integerDigits.size(), L'0');
    // Filled up to the last placeholder, then optional zeros are taken off again down to the last
    // "0" of the picture. 1.5 in "0.0##" goes from "500" to "5".
    fractionDigits.resize(static_cast<std::size_t>(layout.FractionPlaceholders), L'0');
    while (static_cast<int>(fractionDigits.size()) > layout.FractionZeros && fractionDigits.back() == L'0')
        fractionDigits.pop_back();

    String out;
    // Goes before the whole picture, literal text included. A value that was rounded to zero has
    // already lost its sign.
    if (withSign && d.Negative) out += L'-';
    const int integerCount = static_cast<int>(integerDigits.size());
    int nextInteger = 0;  // digits of integerDigits written so far
    int placeholder = 0;  // integer placeholders passed so far
    std::size_t nextFraction = 0;
    // Writes the next digits with their separators. Where a separator goes depends on the digits
    // still to come, not on the place of the comma in the picture; the comma just switches
    // grouping on.
    auto putInteger = [&](int count) {
        for (int k = 0; k < count; ++k) {
            out += integerDigits[static_cast<std::size_t>(nextInteger++)];
            const int left = integerCount - nextInteger;
            if (layout.Thousands && left > 0 && left % 3 == 0 && fs.ThousandSeparator) out += fs.ThousandSeparator;
        }
    };
    wchar_t quote = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const wchar_t c = picture[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == L'"' || c == L'\'') {
            quote = c;
        } else if ((c == L'E' || c == L'e') && i + 1 < picture.size() &&
                   (picture[i + 1] == L'+' || picture[i + 1] == L'-')) {
            // In a picture without a point, digits not yet written have to come out before the
            // exponent.
            if (!afterPoint && nextInteger < integerCount) putInteger(integerCount - nextInteger);
            const wchar_t sign = picture[i + 1];
            std::size_t zeros = 0;
            for (i += 2; i < picture.size() && picture[i] == L'0'; ++i) ++zeros;
            --i;
            String digits = std::to_wstring(exponent < 0 ? -exponent : exponent);
            if (digits.size() < zeros) digits.insert(0, zeros - digits.size(), L'0');
            // Keeps the picture's own "E" or "e". A minus is shown for both forms, a plus just for
            // "E+", and the zeros after the sign give the least number of exponent digits.
            out += c;
            if (exponent < 0)
                out += L'-';
            else if (sign == L'+')
                out += L'+';
            out += digits;
        } else if (c == L'.' && !afterPoint) {
            afterPoint = true;
            // Covers pictures without integer placeholders: 12.5 in ".00" still shows its 12 here.
            if (nextInteger < integerCount) putInteger(integerCount - nextInteger);
            // Without fraction digits the point is left out as well, so 3 in "0.##" is "3" and not
            // "3.".
            if (!fractionDigits.empty()) out += fs.DecimalSeparator;
        } else if (c == L',' && !afterPoint) {
            // Thousand separators come with the digits.
        } else if (c == L'0' || c == L'#') {
            if (afterPoint) {
                if (nextFraction < fractionDigits.size()) out += fractionDigits[nextFraction++];
            } else {
                // Digits beyond the placeholders all go out at the first one.
                const int remainingPlaceholders = layout.IntegerPlaceholders - placeholder++;
                // 12345 in "00-00" has five digits for four places. The first place writes two
                // digits and the others one each, giving 123-45. With fewer digits than places,
                // the leading places write nothing.
                const int remainingDigits = integerCount - nextInteger;
                if (remainingDigits >= remainingPlaceholders) putInteger(remainingDigits - remainingPlaceholders + 1);
            }
        } else {
            out += c;
        }
    }
    // Reached with digits left when the picture has neither a point nor integer placeholders; the
    // number then follows the literal text, so it is not lost.
    if (!afterPoint && nextInteger < integerCount) putInteger(integerCount - nextInteger);
    return out;
}

// The sections are for positive, negative and zero values, in that order. A missing or empty one
// falls back to the first.
String FormatDecimal(const String& format, const TDecimal& value, const TFormatSettings& fs)
{
    const std::vector<String> sections = PictureSections(format);
    const String& positive = sections[0];
    String picture = positive;
    bool withSign = true;
    if (value.Negative && sections.size() > 1 && !sections[1].empty()) {
        picture = sections[1];
        // The negative section brings its own mark, such as the parentheses in "(0.00)", so no
        // minus is added.
        withSign = false;
    }
    // A trial rounding finds out whether the value would show as zero: 0.004 with two decimals
    // uses the third section if there is one.
    TDecimal rounded = value;
    RoundDigits(rounded, rounded.Exponent + LayoutOf(picture).FractionPlaceholders);
    if (rounded.Digits.empty() && sections.size() > 2 && !sections[2].empty())
        return RenderPicture(sections[2], rounded, fs, false);
    // The unrounded value goes on, because a scientific picture shifts the point first and rounds
    // at another digit.
    return RenderPicture(picture, value, fs, withSign);
}

}  // namespace

String FormatFloat(const String& format, double value, const TFormatSettings& settings)
{
    if (!std::isfinite(value)) return SpecialFloatText(value);
    if (format.empty()) return FloatToStr(value, settings);
    return FormatDecimal(format, DecimalOf(value), settings);
}

String FormatFloat(const String& format, double value) { return FormatFloat(format, value, FormatSettings); }

String FormatScaledCurrency(const String& format, std::int64_t scaledBy10000, const TFormatSettings& settings)
{
    if (format.empty()) return ScaledCurrencyToStrF(scaledBy10000, ffGeneral, 0, settings);
    return FormatDecimal(format, DecimalOfScaled(scaledBy10000), settings);
}

// ---------------------------------------------------------------------------------------------
// Format

namespace {

// Runs through the format once. FPos, the next character, and FArgIndex, the next argument, are
// moved on by the helpers as they read, so their order of calls matters and an object serves one
// Run. The format and the settings are held by reference and have to outlive it.
class TFormatter {
public:
    TFormatter(const String& format, TVarRecs args, const TFormatSettings& settings)
        : FFormat(format), FArgs(args), FSettings(settings)
    {}

    String Run()
    {
        String out;
        const std::size_t n = FFormat.size();
        while (FPos < n) {
            const wchar_t c = FFormat[FPos++];
            if (c != L'%') {
                out += c;
                continue;
            }
            // "%%" gives one percent sign and takes no argument. A single "%" at the end goes to
            // Specifier, which raises.
            if (FPos < n && FFormat[FPos] == L'%') {
                out += L'%';
                ++FPos;
                continue;
            }
            out += Specifier();
        }
        return out;
    }

private:
    [[noreturn]] void Invalid() const
    {
        throw EConvertError(L"Format '" + FFormat.substr(0, 31) + L"' invalid or incompatible with argument");
    }
    [[noreturn]] void Missing() const
    {
        throw EConvertError(L"No argument for format '" + FFormat.substr(0, 31) + L"'");
    }

    const TVarRec& NextArg()
    {
        // An index in the format can set FArgIndex to a number outside the list, even a negative
        // one through "*:", so both ends are tested.
        if (FArgIndex < 0 || static_cast<std::size_t>(FArgIndex) >= FArgs.size()) Missing();
        return FArgs[static_cast<std::size_t>(FArgIndex++)];
    }

    // A number of digits or "*" (taken from the next argument, which must be an integer).
    bool ReadNumber(int& value)
    {
        if (FPos < FFormat.size() && FFormat[FPos] == L'*') {
            ++FPos;
            const TVarRec& arg = NextArg();
            if (!arg.IsInteger()) Invalid();
            // Limited before the cast, so a 64-bit argument cannot wrap into a different width.
            value = static_cast<int>(std::clamp<std::int64_t>(arg.AsInt64(), INT_MIN, INT_MAX));
            return true;
        }
        if (FPos >= FFormat.size() || FFormat[FPos] < L'0' || FFormat[FPos] > L'9') return false;
        value = 0;
        while (FPos < FFormat.size() && FFormat[FPos] >= L'0' && FFormat[FPos] <= L'9') {
            // The cap keeps a long run of digits from overflowing: 100000000 * 10 + 9 still fits
            // in an int.
            value = std::min(value * 10 + (FFormat[FPos] - L'0'), 100000000);
            ++FPos;
        }
        return true;
    }

    String Specifier()
    {
        // Reads %[index:][-][width][.precision]type. "%2:-8.3f" takes argument 2, counted from 0,
        // aligned left in 8 characters with 3 decimals. A value of -1 means "not given".
        int width = -1, precision = -1, number = 0;
        bool left = false;
        const std::size_t n = FFormat.size();
        bool haveWidth = false;
        // A leading number may be an index or a width; the ":" after it decides.
        if (ReadNumber(number)) {
            if (FPos < n && FFormat[FPos] == L':') {
                ++FPos;
                // Later specifiers go on from here: "%1:s %s" uses arguments 1 and 2.
                FArgIndex = number;
            } else {
                width = number;
                haveWidth = true;
            }
        }
        if (!haveWidth) {
            if (FPos < n && FFormat[FPos] == L'-') {
                left = true;
                ++FPos;
            }
            ReadNumber(width);
        }
        if (FPos < n && FFormat[FPos] == L'.') {
            ++FPos;
            // A point without a number means precision 0, which differs from no point at all:
            // "%.f" shows no decimals, "%f" two.
            if (!ReadNumber(precision)) precision = 0;
        }
        if (FPos >= n) Invalid();
        wchar_t type = FFormat[FPos++];
        if (type >= L'a' && type <= L'z') type = static_cast<wchar_t>(type - L'a' + L'A');
        // The value is fetched after the "*" arguments, so "%*d" expects the width first and then
        // the number.
        String text = Convert(type, NextArg(), precision);
        // The width pads but does not cut; a longer text comes out whole.
        if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
            const String pad(static_cast<std::size_t>(width) - text.size(), L' ');
            text = left ? text + pad : pad + text;
        }
        return text;
    }

    static String Digits(std::uint64_t value, int precision, bool hex)
    {
        String text;
        if (hex) {
            static const wchar_t* hexDigits = L"0123456789ABCDEF";
            // Runs at least once, so that 0 gives "0".
            do {
                text.insert(text.begin(), hexDigits[value & 15]);
                value >>= 4;
            } while (value);
        } else {
            text = std::to_wstring(value);
        }
        // The precision is the least number of digits, filled with zeros in front.
        if (precision > 0 && text.size() < static_cast<std::size_t>(precision))
            text.insert(0, static_cast<std::size_t>(precision) - text.size(), L'0');
        return text;
    }

    static std::uint64_t AsUnsigned(const TVarRec& arg)
    {
        // A 32-bit argument is narrowed first, so -1 in "%x" gives 8 digits FFFFFFFF instead of
        // 16.
        if (arg.Kind() == TVarRec::vtInteger) return static_cast<std::uint32_t>(arg.AsInt64());
        return static_cast<std::uint64_t>(arg.AsInt64());
    }

    String Convert(wchar_t type, const TVarRec& arg, int precision)
    {
        switch (type) {
            case L'D': {
                if (!arg.IsInteger()) Invalid();
                const std::int64_t v = arg.AsInt64();
                // Negated as unsigned, so the smallest 64-bit number works too. The sign is added
                // after the zeros: -5 in "%.3d" gives -005.
                const std::uint64_t magnitude =
                    v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
                return (v < 0 ? L"-" : L"") + Digits(magnitude, precision, false);
            }
            case L'U':
                if (!arg.IsInteger()) Invalid();
                return Digits(AsUnsigned(arg), precision, false);
            case L'X':
                if (!arg.IsInteger()) Invalid();
                return Digits(AsUnsigned(arg), precision, true);
            case L'P':
                if (arg.Kind() != TVarRec::vtPointer) Invalid();
                // Padded to the full width of an address, 16 digits in a 64-bit program.
                return Digits(reinterpret_cast<std::uintptr_t>(arg.AsPointer()), sizeof(void*) * 2, true);
            case L'S': {
                if (arg.Kind() != TVarRec::vtString && arg.Kind() != TVarRec::vtChar) Invalid();
                const String& s = arg.AsString();
                // For text the precision is a maximum: "%.3s" shows "abc" of "abcdef".
                if (precision >= 0 && s.size() > static_cast<std::size_t>(precision))
                    return s.substr(0, static_cast<std::size_t>(precision));
                return s;
            }
            case L'E':
            case L'F':
            case L'G':
            case L'N':
            case L'M': return FloatSpecifier(type, arg, precision);
            default: Invalid();
        }
    }

    String FloatSpecifier(wchar_t type, const TVarRec& arg, int precision)
    {
        // Integers are refused here; a caller has to pass a floating point or currency value.
        if (!arg.IsFloat()) Invalid();
        TDecimal d;
        if (arg.Kind() == TVarRec::vtCurrency) {
            // The scaled amount does not pass through a double, so its four decimals stay exact.
            d = DecimalOfScaled(arg.AsInt64());
        } else {
            if (!std::isfinite(arg.AsFloat())) return SpecialFloatText(arg.AsFloat());
            d = DecimalOf(arg.AsFloat());
        }
        // The precision counts significant digits for E and G, with 15 as default. For the others
        // it counts decimals, with 2 as default, or CurrencyDecimals for M.
        switch (type) {
            case L'E': return DecimalToStrF(d, ffExponent, precision < 0 ? 15 : precision, 3, FSettings);
            case L'G': return DecimalToStrF(d, ffGeneral, precision < 0 ? 15 : precision, 3, FSettings);
            case L'F': return DecimalToStrF(d, ffFixed, MaxFloatDigits, precision < 0 ? 2 : precision, FSettings);
            case L'N': return DecimalToStrF(d, ffNumber, MaxFloatDigits, precision < 0 ? 2 : precision, FSettings);
            default:
                return DecimalToStrF(d, ffCurrency, MaxFloatDigits,
                                     precision < 0 ? FSettings.CurrencyDecimals : precision, FSettings);
        }
    }

    const String& FFormat;
    TVarRecs FArgs;
    const TFormatSettings& FSettings;
    std::size_t FPos = 0;
    int FArgIndex = 0;
};

}  // namespace

String Format(const String& format, TVarRecs args, const TFormatSettings& settings)
{
    return TFormatter(format, args, settings).Run();
}

String Format(const String& format, TVarRecs args) { return Format(format, args, FormatSettings); }

String Format(const String& format, std::initializer_list<TVarRec> args, const TFormatSettings& settings)
{
    // The elements of the list live until the call has ended, which is as long as the formatter
    // needs them.
    return Format(format, TVarRecs(args.begin(), args.size()), settings);
}

String Format(const String& format, std::initializer_list<TVarRec> args)
{
    return Format(format, TVarRecs(args.begin(), args.size()), FormatSettings);
}

// ---------------------------------------------------------------------------------------------
// Strings

namespace {

// Changes a to z and nothing else, so the length stays the same and the result does not depend on
// the user's locale.
wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }
wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; }

// Uses the user's locale and so covers letters such as "ä". If the system refuses, the text comes
// back unchanged instead of raising.
String MapCase(const String& s, DWORD flag)
{
    if (s.empty() || s.size() > INT_MAX) return s;
    const int size = static_cast<int>(s.size());
    const int needed = LCMapStringW(LOCALE_USER_DEFAULT, flag, s.data(), size, nullptr, 0);
    if (needed <= 0) return s;
    String result(static_cast<std::size_t>(needed), L'\0');
    LCMapStringW(LOCALE_USER_DEFAULT, flag, s.data(), size, result.data(), needed);
    return result;
}

int LocaleCompare(const String& a, const String& b, DWORD flags)
{
    const int result = CompareStringW(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                                      static_cast<int>(b.size()));
    // CompareStringW answers 1, 2 or 3, and subtracting CSTR_EQUAL (2) makes that -1, 0 or 1. Its
    // 0 means failure, in which case the plain comparison of character codes decides.
    return result == 0 ? CompareStr(a, b) : result - CSTR_EQUAL;
}

}  // namespace

String Trim(const String& s)
{
    // Characters up to the space are removed, so tabs, line breaks and control characters go too,
    // but a non-breaking space stays. For text of nothing but blanks the two ends meet and the
    // result is empty.
    std::size_t first = 0, last = s.size();
    while (first < last && s[first] <= L' ') ++first;
    while (last > first && s[last - 1] <= L' ') --last;
    return s.substr(first, last - first);
}

String TrimLeft(const String& s)
{
    std::size_t first = 0;
    while (first < s.size() && s[first] <= L' ') ++first;
    return s.substr(first);
}

String TrimRight(const String& s)
{
    std::size_t last = s.size();
    while (last > 0 && s[last - 1] <= L' ') --last;
    return s.substr(0, last);
}

String UpperCase(const String& s)
{
    String r = s;
    std::transform(r.begin(), r.end(), r.begin(), AsciiUpper);
    return r;
}

String LowerCase(const String& s)
{
    String r = s;
    std::transform(r.begin(), r.end(), r.begin(), AsciiLower);
    return r;
}

String AnsiUpperCase(const String& s) { return MapCase(s, LCMAP_UPPERCASE); }
String AnsiLowerCase(const String& s) { return MapCase(s, LCMAP_LOWERCASE); }

int CompareStr(const String& a, const String& b)
{
    // Compares character codes, and a text that is the start of another comes first. The result is
    // a difference, not just -1, 0 or 1, so callers should test its sign.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<int>(a[i]) - static_cast<int>(b[i]);
    return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}

int CompareText(const String& a, const String& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Folding to upper case decides where the characters between "Z" and "a" go: "_" (95)
        // comes after "B" (66), so "a_" sorts behind "ab".
        const wchar_t x = AsciiUpper(a[i]), y = AsciiUpper(b[i]);
        if (x != y) return static_cast<int>(x) - static_cast<int>(y);
    }
    return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}

bool SameStr(const String& a, const String& b) { return a == b; }
// Ignores case for ASCII letters alone: "ä" and "Ä" differ here, while AnsiSameText leaves them to
// the locale.
bool SameText(const String& a, const String& b) { return a.size() == b.size() && CompareText(a, b) == 0; }
int AnsiCompareStr(const String& a, const String& b) { return LocaleCompare(a, b, 0); }
int AnsiCompareText(const String& a, const String& b) { return LocaleCompare(a, b, NORM_IGNORECASE); }
bool AnsiSameText(const String& a, const String& b) { return AnsiCompareText(a, b) == 0; }
bool AnsiSameStr(const String& a, const String& b) { return a == b; }

bool StartsText(const String& prefix, const String& s)
{
    return prefix.size() <= s.size() && SameText(prefix, s.substr(0, prefix.size()));
}

bool EndsText(const String& suffix, const String& s)
{
    // The length is tested first, because the subtraction would wrap around for a suffix longer
    // than the text.
    return suffix.size() <= s.size() && SameText(suffix, s.substr(s.size() - suffix.size()));
}

// An empty sub counts as contained, unlike in Pos, which answers 0 for it.
bool ContainsText(const String& s, const String& sub) { return UpperCase(s).find(UpperCase(sub)) != String::npos; }
bool StartsStr(const String& prefix, const String& s) { return s.starts_with(prefix); }
bool EndsStr(const String& suffix, const String& s) { return s.ends_with(suffix); }
bool ContainsStr(const String& s, const String& sub) { return s.find(sub) != String::npos; }

int Pos(const String& sub, const String& s, int offset)
{
    if (sub.empty() || offset < 1 || static_cast<std::size_t>(offset) > s.size()) return 0;
    // The search starts at offset, but the result counts from the start of s: looking for "b" in
    // "abcb" from 3 gives 4.
    const std::size_t found = s.find(sub, static_cast<std::size_t>(offset - 1));
    return found == String::npos ? 0 : static_cast<int>(found) + 1;
}

String Copy(const String& s, int index, int count)
{
    // A start before the text is moved to 1 without shortening the count, so Copy("abc", 0, 2) is
    // "ab". A count beyond the end gives what is there.
    if (index < 1) index = 1;
    if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return {};
    return s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

String Copy(const String& s, int index) { return Copy(s, index, INT_MAX); }
String LeftStr(const String& s, int count)
{
    return count <= 0 ? String() : s.substr(0, static_cast<std::size_t>(count));
}

String RightStr(const String& s, int count)
{
    if (count <= 0) return {};
    // Limited to the length, since a larger count would make the start negative.
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(count));
    return s.substr(s.size() - n);
}

String StringOfChar(wchar_t c, int count) { return count <= 0 ? String() : String(static_cast<std::size_t>(count), c); }

String DupeString(const String& s, int count)
{
    String r;
    for (int i = 0; i < count; ++i) r += s;
    return r;
}

int LastDelimiter(const String& delimiters, const String& s)
{
    // Finds the last character that is one of the delimiters. The position is also the length of
    // the text up to and including it, and the file name functions use it that way.
    const std::size_t found = s.find_last_of(delimiters);
    return found == String::npos ? 0 : static_cast<int>(found) + 1;
}

bool IsDelimiter(const String& delimiters, const String& s, int index)
{
    // An index of 0 or beyond the end is simply false, so callers may pass the size of an empty
    // text.
    if (index < 1 || static_cast<std::size_t>(index) > s.size()) return false;
    return delimiters.find(s[static_cast<std::size_t>(index - 1)]) != String::npos;
}

String StringReplace(const String& s, const String& oldPattern, const String& newPattern, TReplaceFlags flags)
{
    // An empty pattern would be found at the same place again and again.
    if (oldPattern.empty()) return s;
    // The search runs on these copies, which may be folded to upper case, while the result is put
    // together from s, so the text between matches keeps its case.
    String searchIn = s, searchFor = oldPattern;
    if (flags.Contains(rfIgnoreCase)) {
        searchIn = AnsiUpperCase(s);
        searchFor = AnsiUpperCase(oldPattern);
        // Positions must stay comparable with the original text.
        if (searchIn.size() != s.size() || searchFor.size() != oldPattern.size()) {
            searchIn = UpperCase(s);
            searchFor = UpperCase(oldPattern);
        }
    }
    String result;
    std::size_t from = 0;
    while (true) {
        const std::size_t found = searchIn.find(searchFor, from);
        if (found == String::npos) break;
        result.append(s, from, found - from);
        result += newPattern;
        // Goes on behind the match in the original text. What was inserted is not searched again,
        // so replacing "a" with "aa" comes to an end.
        from = found + oldPattern.size();
        if (!flags.Contains(rfReplaceAll)) break;
    }
    result.append(s, from, String::npos);
    return result;
}

String QuotedStr(const String& s) { return AnsiQuotedStr(s, L'\''); }

String AnsiQuotedStr(const String& s, wchar_t quote)
{
    String result(1, quote);
    for (wchar_t c : s) {
        result += c;
        // A quote inside the text is doubled, so it cannot be taken for the closing one: it's
        // becomes 'it''s'.
        if (c == quote) result += c;
    }
    result += quote;
    return result;
}

// pos counts from 0 and is moved behind the closing quote, so a caller can read on from there. If
// no quote stands at pos, the result is empty and pos stays put.
String AnsiExtractQuotedStr(const String& s, std::size_t& pos, wchar_t quote)
{
    if (pos >= s.size() || s[pos] != quote) return {};
    String result;
    ++pos;
    while (pos < s.size()) {
        if (s[pos] == quote) {
            // Two quotes in a row stand for one quote in the text and do not end it.
            if (pos + 1 < s.size() && s[pos + 1] == quote) {
                result += quote;
                pos += 2;
                continue;
            }
            ++pos;  // closing quote
            return result;
        }
        result += s[pos++];
    }
    return result;  // unterminated: the rest of the text
}

String AnsiDequotedStr(const String& s, wchar_t quote)
{
    std::size_t pos = 0;
    // Text that does not begin with the quote comes back unchanged. So does a lone quote
    // character, through the size test below.
    if (s.empty() || s[0] != quote) return s;
    String result = AnsiExtractQuotedStr(s, pos, quote);
    // Text after the closing quote means s was not one quoted string.
    return pos == s.size() && s.size() >= 2 && s.back() == quote ? result : s;
}

String AdjustLineBreaks(const String& s)
{
    String result;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'\r') {
            result += L"\r\n";
            // Takes CR LF as one break, so text that is already adjusted stays as it is. LF
            // followed by CR counts as two breaks.
            if (i + 1 < s.size() && s[i + 1] == L'\n') ++i;
        } else if (s[i] == L'\n') {
            result += L"\r\n";
        } else {
            result += s[i];
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Numbers

namespace {

// Reads an integer as the class library does; `bits` is 32 or 64.
bool ParseInteger(const String& s, int bits, std::int64_t& value)
{
    // Spaces are allowed in front but not behind the number. value is set on success alone, which
    // the Try functions pass on to their callers.
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == L' ') ++i;
    bool negative = false;
    // The sign comes before the base prefix, so "-$10" is -16.
    if (i < n && (s[i] == L'-' || s[i] == L'+')) negative = s[i++] == L'-';
    int base = 10;
    if (i < n && s[i] == L'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == L'0' && (s[i + 1] == L'x' || s[i + 1] == L'X')) {
        base = 16;
        i += 2;
    }
    // Refuses empty text, a lone sign and a prefix without digits.
    if (i >= n) return false;
    const std::uint64_t limit = bits == 32 ? 0xFFFFFFFFull : ~0ull;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const wchar_t c = s[i];
        int digit;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (base == 16 && c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (base == 16 && c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        else
            return false;
        // Tests before multiplying whether the next step would pass the limit. In 32 bits,
        // 429496729 may still take a 5 but not a 6, since (4294967295 - 6) / 10 is 429496728.
        if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) return false;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (base == 16) {
        // Hexadecimal gives the bit pattern.
        std::int64_t v = bits == 32 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude))
                                    : static_cast<std::int64_t>(magnitude);
        // The sign is applied to the bit pattern: "$FFFFFFFF" read as 32 bits is -1, and a minus
        // in front makes it 1.
        value = negative ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v)) : v;
        return true;
    }
    const std::uint64_t maxPositive = bits == 32 ? 0x7FFFFFFFull : 0x7FFFFFFFFFFFFFFFull;
    // The negative side reaches one further: -2147483648 is accepted and 2147483648 is not.
    if (magnitude > maxPositive + (negative ? 1 : 0)) return false;
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

[[noreturn]] void InvalidInteger(const String& s) { throw EConvertError(L"'" + s + L"' is not a valid integer value"); }

[[noreturn]] void InvalidFloat(const String& s)
{
    throw EConvertError(L"'" + s + L"' is not a valid floating point value");
}

}  // namespace

String IntToStr(std::int64_t value) { return std::to_wstring(value); }

String IntToHex(std::int64_t value, int digits)
{
    static const wchar_t* hexDigits = L"0123456789ABCDEF";
    // Unsigned, so the shift brings in zeros and the loop ends for negative numbers too; -1 gives
    // sixteen F.
    std::uint64_t v = static_cast<std::uint64_t>(value);
    String text;
    do {
        text.insert(text.begin(), hexDigits[v & 15]);
        v >>= 4;
    } while (v);
    if (digits > 0 && text.size() < static_cast<std::size_t>(digits))
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), L'0');
    return text;
}

String IntToHex(std::int32_t value, int digits)
{
    // Goes through 32 bits without a sign, so that -1 gives FFFFFFFF and not the 64-bit form.
    return IntToHex(static_cast<std::int64_t>(static_cast<std::uint32_t>(value)), digits);
}

bool TryStrToInt(const String& s, int& value)
{
    std::int64_t v;
    if (!ParseInteger(s, 32, v)) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const String& s)
{
    int v;
    if (!TryStrToInt(s, v)) InvalidInteger(s);
    return v;
}

int StrToIntDef(const String& s, int defaultValue)
{
    int v;
    return TryStrToInt(s, v) ? v : defaultValue;
}

bool TryStrToInt64(const String& s, std::int64_t& value) { return ParseInteger(s, 64, value); }

std::int64_t StrToInt64(const String& s)
{
    std::int64_t v;
    if (!TryStrToInt64(s, v)) InvalidInteger(s);
    return v;
}

std::int64_t StrToInt64Def(const String& s, std::int64_t defaultValue)
{
    std::int64_t v;
    return TryStrToInt64(s, v) ? v : defaultValue;
}

// Checks the text by hand and rebuilds it in the form from_chars reads, with "." as the point
// whatever the settings say. Thousand separators are not accepted.
bool TryStrToFloat(const String& s, double& value, const TFormatSettings& settings)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto isDigit = [&](std::size_t k) { return k < n && s[k] >= L'0' && s[k] <= L'9'; };
    while (i < n && s[i] <= L' ') ++i;
    std::string text;
    if (i < n && (s[i] == L'-' || s[i] == L'+')) {
        // A plus sign is accepted but not copied, because from_chars refuses one in front of a
        // number.
        if (s[i] == L'-') text += '-';
        ++i;
    }
    bool anyDigit = false;
    while (isDigit(i)) {
        text += static_cast<char>(s[i++]);
        anyDigit = true;
    }
    if (i < n && s[i] == settings.DecimalSeparator) {
        text += '.';
        ++i;
        while (isDigit(i)) {
            text += static_cast<char>(s[i++]);
            anyDigit = true;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." are numbers, a lone "." is
    // not.
    if (!anyDigit) return false;
    if (i < n && (s[i] == L'e' || s[i] == L'E')) {
        text += 'e';
        ++i;
        if (i < n && (s[i] == L'-' || s[i] == L'+')) text += static_cast<char>(s[i++]);
        // An exponent needs at least one digit, so "1E" and "1E+" are refused.
        if (!isDigit(i)) return false;
        while (isDigit(i)) text += static_cast<char>(s[i++]);
    }
    while (i < n && s[i] <= L' ') ++i;
    // Blanks may follow the number, which the integer functions do not allow; other text makes it
    // invalid.
    if (i != n) return false;
    double v = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number outside the range of a double, such as 1E999, is refused. value is not touched
    // before this point, so it keeps its old content on failure.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool TryStrToFloat(const String& s, double& value) { return TryStrToFloat(s, value, FormatSettings); }

double StrToFloat(const String& s, const TFormatSettings& settings)
{
    double v;
    if (!TryStrToFloat(s, v, settings)) InvalidFloat(s);
    return v;
}

double StrToFloat(const String& s) { return StrToFloat(s, FormatSettings); }

double StrToFloatDef(const String& s, double defaultValue, const TFormatSettings& settings)
{
    double v;
    return TryStrToFloat(s, v, settings) ? v : defaultValue;
}

double StrToFloatDef(const String& s, double defaultValue) { return StrToFloatDef(s, defaultValue, FormatSettings); }

String BoolToStr(bool value, bool useBoolStrs)
{
    // TryStrToBool reads both forms back: the words by name, and "-1" and "0" as numbers.
    if (useBoolStrs) return value ? L"True" : L"False";
    return value ? L"-1" : L"0";
}

bool TryStrToBool(const String& s, bool& value)
{
    if (SameText(s, L"True")) {
        value = true;
        return true;
    }
    if (SameText(s, L"False")) {
        value = false;
        return true;
    }
    double number;
    // A number other than 0 counts as true, with the decimal separator of the global settings.
    if (TryStrToFloat(s, number)) {
        value = number != 0;
        return true;
    }
    return false;
}

bool StrToBool(const String& s)
{
    bool v;
    if (!TryStrToBool(s, v)) throw EConvertError(L"'" + s + L"' is not a valid boolean value");
    return v;
}

bool StrToBoolDef(const String& s, bool defaultValue)
{
    bool v;
    return TryStrToBool(s, v) ? v : defaultValue;
}

// ---------------------------------------------------------------------------------------------
// File names and folders

bool IsPathDelimiter(const String& s, int index) { return IsDelimiter(String(1, PathDelim), s, index); }

String IncludeTrailingPathDelimiter(const String& s)
{
    // The size is also the position of the last character. For an empty text it is 0, which is no
    // delimiter, so the result is a lone backslash.
    return IsPathDelimiter(s, static_cast<int>(s.size())) ? s : s + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& s)
{
    // Takes off one delimiter at most. "C:\" becomes "C:", which to the system means the current
    // folder of that drive and not its root.
    return IsPathDelimiter(s, static_cast<int>(s.size())) ? s.substr(0, s.size() - 1) : s;
}

String ExtractFilePath(const String& fileName)
{
    // Keeps the delimiter: "C:\a\b.txt" gives "C:\a\" and "C:b" gives "C:". A name without a path
    // gives an empty text.
    return fileName.substr(0, static_cast<std::size_t>(LastDelimiter(L"\\:", fileName)));
}

String ExtractFileDir(const String& fileName)
{
    int i = LastDelimiter(L"\\:", fileName);
    // Drops the backslash after a folder, but not where it marks a root: "C:\a\b.txt" gives
    // "C:\a", while "C:\b.txt" keeps "C:\" because a colon stands before it.
    if (i > 1 && fileName[static_cast<std::size_t>(i - 1)] == PathDelim && !IsDelimiter(L"\\:", fileName, i - 1)) --i;
    return fileName.substr(0, static_cast<std::size_t>(i));
}

String ExtractFileName(const String& fileName)
{
    return fileName.substr(static_cast<std::size_t>(LastDelimiter(L"\\:", fileName)));
}

String ExtractFileExt(const String& fileName)
{
    // The path delimiters are searched as well, so that a point in a folder name is not taken for
    // an extension: "a.b\c" has none. The result includes the point.
    const int i = LastDelimiter(L".\\:", fileName);
    if (i > 0 && fileName[static_cast<std::size_t>(i - 1)] == L'.')
        return fileName.substr(static_cast<std::size_t>(i - 1));
    return {};
}

String ExtractFileDrive(const String& fileName)
{
    if (fileName.size() >= 2 && fileName[1] == DriveDelim) return fileName.substr(0, 2);
    if (fileName.size() >= 2 && fileName[0] == PathDelim && fileName[1] == PathDelim) {
        // \\server\share
        std::size_t slashes = 0, i = 2;
        // The second backslash after the server ends the share: "\\srv\share\x" gives
        // "\\srv\share". Without one, the whole name is the answer.
        for (; i < fileName.size(); ++i)
            if (fileName[i] == PathDelim && ++slashes == 2) break;
        return fileName.substr(0, i);
    }
    return {};
}

String ChangeFileExt(const String& fileName, const String& extension)
{
    const int i = LastDelimiter(L".\\:", fileName);
    // The new extension has to bring its own point. "a.txt" with ".bak" gives "a.bak", an empty
    // extension removes the old one, and a name without an extension gets the new one added.
    if (i == 0 || fileName[static_cast<std::size_t>(i - 1)] != L'.') return fileName + extension;
    return fileName.substr(0, static_cast<std::size_t>(i - 1)) + extension;
}

String ExpandFileName(const String& fileName)
{
    if (fileName.empty()) return {};
    // The measured size includes the terminator, the length of the second call does not, so a good
    // result is smaller than needed. The name does not have to exist.
    const DWORD needed = GetFullPathNameW(fileName.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return fileName;
    String result(needed, L'\0');
    const DWORD length = GetFullPathNameW(fileName.c_str(), needed, result.data(), nullptr);
    // The path can grow between the two calls when another thread changes the current folder; the
    // name is then returned as given.
    if (length == 0 || length >= needed) return fileName;
    result.resize(length);
    return result;
}

bool FileExists(const String& fileName)
{
    const DWORD attributes = GetFileAttributesW(fileName.c_str());
    // A name that cannot be queried, for instance for lack of rights, also counts as not existing.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const String& directory)
{
    const DWORD attributes = GetFileAttributesW(directory.c_str());
    // INVALID_FILE_ATTRIBUTES has its bits set, the directory bit included, so it has to be ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

bool ForceAbsoluteDirectories(const String& directory)
{
    const String dir = ExcludeTrailingPathDelimiter(directory);
    const String parent = ExtractFilePath(dir);
    // Ends the recursion at a folder that exists or at a bare drive such as "C:". Here true means
    // there is nothing to create at this level; a drive that is not there shows up when CreateDir
    // fails one level below.
    if (dir.size() < 3 || DirectoryExists(dir) || parent == dir || parent.empty()) return true;
    // Parents come first: "C:\a\b" makes "C:\a" and then "C:\a\b". The first failure stops the
    // rest, and folders made up to then stay.
    return ForceAbsoluteDirectories(parent) && CreateDir(dir);
}

}  // namespace

bool ForceDirectories(const String& directory)
{
    if (directory.empty()) throw EInOutError(L"Unable to create directory");
    // Relative names are resolved first, so that every parent is created too.
    return ForceAbsoluteDirectories(ExpandFileName(directory));
}

// This and the next three report failure as false and do not raise. The reason can be had from
// GetLastError right afterwards.
bool CreateDir(const String& directory) { return CreateDirectoryW(directory.c_str(), nullptr) != 0; }
// The system removes empty folders only.
bool RemoveDir(const String& directory) { return RemoveDirectoryW(directory.c_str()) != 0; }
bool DeleteFile(const String& fileName) { return DeleteFileW(fileName.c_str()) != 0; }
bool RenameFile(const String& oldName, const String& newName)
{
    // Does not replace an existing file: if newName is taken, the answer is false.
    return MoveFileW(oldName.c_str(), newName.c_str()) != 0;
}

String GetCurrentDir()
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    String result(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, result.data());
    // As in ExpandFileName, a length that no longer fits means the folder changed between the
    // calls; here the answer is an empty text.
    if (length == 0 || length >= needed) return {};
    result.resize(length);
    return result;
}

bool SetCurrentDir(const String& directory) { return SetCurrentDirectoryW(directory.c_str()) != 0; }

String GetEnvironmentVariable(const String& name)
{
    const DWORD needed = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    // A variable that is not set and one that is set to nothing both give an empty text.
    if (needed == 0) return {};
    String result(needed, L'\0');
    const DWORD length = GetEnvironmentVariableW(name.c_str(), result.data(), needed);
    if (length == 0 || length >= needed) return {};
    result.resize(length);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Command line

namespace {

// Reads one argument from position pos; returns false at the end of the line.
bool NextParam(const String& line, std::size_t& pos, String& param)
{
    // pos is left behind the argument, so repeated calls walk through the line.
    const std::size_t n = line.size();
    param.clear();
    while (true) {
        while (pos < n && line[pos] <= L' ') ++pos;
        // An empty pair of quotes before an argument is skipped.
        if (pos + 1 < n && line[pos] == L'"' && line[pos + 1] == L'"')
            pos += 2;
        else
            break;
    }
    if (pos >= n) return false;
    // A blank ends the argument only outside quotes, and quotes may begin in the middle: -o"my
    // file"x is one argument, -omy filex. A backslash has no special meaning, so it does not
    // protect a quote.
    while (pos < n && line[pos] > L' ') {
        if (line[pos] == L'"') {
            ++pos;
            while (pos < n && line[pos] != L'"') param += line[pos++];
            // Steps over the closing quote. If it is missing, the argument reaches to the end of
            // the line.
            if (pos < n) ++pos;
        } else {
            param += line[pos++];
        }
    }
    return true;
}

}  // namespace

std::vector<String> SplitCommandLine(const String& commandLine)
{
    std::vector<String> params;
    std::size_t pos = 0;
    String param;
    while (NextParam(commandLine, pos, param)) params.push_back(param);
    return params;
}

int ParamCount()
{
    // The first entry is the program, which is not counted. The line is split again on each call,
    // so a loop over many arguments does better with SplitCommandLine.
    const std::size_t count = SplitCommandLine(GetCommandLineW()).size();
    return count > 0 ? static_cast<int>(count) - 1 : 0;
}

String ParamStr(int index)
{
    // The program's path comes from the system and not from the command line, where it may be
    // shortened or relative.
    if (index == 0) {
        String path(MAX_PATH, L'\0');
        while (true) {
            const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length == 0) return {};
            // A path that does not fit is cut and the call answers the buffer size, so a smaller
            // length is proof of a complete path. Otherwise the buffer is doubled and the call
            // repeated.
            if (length < path.size()) {
                path.resize(length);
                return path;
            }
            path.resize(path.size() * 2);
        }
    }
    const std::vector<String> params = SplitCommandLine(GetCommandLineW());
    // An index outside the list gives an empty text, so callers need not ask ParamCount first.
    if (index < 0 || static_cast<std::size_t>(index) >= params.size()) return {};
    return params[static_cast<std::size_t>(index)];
}
