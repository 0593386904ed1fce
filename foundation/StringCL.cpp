#include "StringCL.h"

#include "DateTimeKL.h"
#include "WareTL.h"

#include <objbase.h>

#include <algorithm>
#include <random>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool Contains(const String& text, wchar_t c) { return text.find(c) != String::npos; }

String WithoutChars(const String& text, const String& removed)
{
    String result;
    for (wchar_t c : text)
        if (!Contains(removed, c)) result += c;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Payment cards.

const wchar_t* const CardMessagePrefix = L"Wrong creditcard number:\r\r";

// Accepted numbers of digits by row of the card-prefix table (row numbers from 1).
bool AcceptedCardLength(size_t row, size_t digits)
{
    switch (row) {
        case 1:
        case 2: return false;
        case 9:
        case 12:
        case 13: return digits == 15;
        default: break;
    }
    if (row <= 14) return digits == 14;
    if (row <= 18) return digits == 13 || digits == 16;
    if (row <= 26) return digits == 16;
    return digits == 16 || digits == 19;
}

bool PassesLuhn(const String& digits)
{
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int digit = *it - L'0';
        if (doubled) {
            digit *= 2;
            if (digit > 9) digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

// ---------------------------------------------------------------------------------------------
// E-mail addresses.

bool IsAtomChar(wchar_t c)
{
    if (c >= 128 && c <= 255) return true;
    if (IsDigit(c) || (c >= L'A' && c <= L'Z') || (c >= L'^' && c <= L'~')) return true;
    return Contains(L"!#$%&'*+-=?", c);
}

bool IsLabelChar(wchar_t c) { return IsDigit(c) || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// ---------------------------------------------------------------------------------------------
// Base64.

const char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(wchar_t c)
{
    if (c >= L'A' && c <= L'Z') return c - L'A';
    if (c >= L'a' && c <= L'z') return c - L'a' + 26;
    if (IsDigit(c)) return c - L'0' + 52;
    if (c == L'+') return 62;
    if (c == L'/') return 63;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Full names.

struct NamePart {
    wchar_t Letter;
    String Separator;  // the text between the previous letter and this one
};

const String& NameOfLetter(wchar_t letter, const String& first, const String& last, const String& middle)
{
    switch (letter) {
        case L'F': return first;
        case L'L': return last;
        default: return middle;
    }
}

}  // namespace

// =============================================================================================
// Cleaning and validation.

String TString::StripBrackets(const String& AString) { return WithoutChars(AString, L"[]"); }

String TString::StripInvalidFileChars(const String& Value, const String& AReplaceChar)
{
    String result;
    for (wchar_t c : Value) {
        if (Contains(L" \"*/:<>?\\|", c))
            result += AReplaceChar;
        else
            result += c;
    }
    return result;
}

bool TString::ValidFileName(const String& AFileName) { return AFileName.find_first_of(L"\"*/:<>?\\|") == String::npos; }

String TString::StripInvalidSQLChars(const String& Value) { return WithoutChars(Value, L"\"'"); }

String TString::StripInvalidChars(const String& AString, const String& AValidChars, const String& AReplaceChar)
{
    String result;
    for (wchar_t c : AString) {
        if (Contains(AValidChars, c))
            result += c;
        else if (!AReplaceChar.empty())
            result += AReplaceChar[0];
    }
    return result;
}

String TString::StripInvalidChars(const String& AString, const String& AValidChars, bool AOnlyLeading,
                                  wchar_t ALeadingChar, const String& AReplaceChar)
{
    if (!AOnlyLeading) return StripInvalidChars(AString, AValidChars, AReplaceChar);
    size_t i = 0;
    while (i < AString.size() && AString[i] == ALeadingChar) ++i;
    String result;
    if (i < AString.size()) result += AString[i++];  // the first other character stays unchecked
    for (; i < AString.size(); ++i) {
        if (Contains(AValidChars, AString[i]))
            result += AString[i];
        else
            result += AReplaceChar;
    }
    return result;
}

String TString::StripHTMLTags(const String& AHTML)
{
    String text;
    bool inTag = false;
    for (size_t i = 0; i < AHTML.size(); ++i) {
        const wchar_t c = AHTML[i];
        if (c == L'\n' || c == L'\r') continue;
        if (c == L'<') {
            inTag = true;
            continue;
        }
        if (c == L'>') {
            inTag = false;
            continue;
        }
        if (inTag) continue;
        if ((c == L'\t' || c == L' ') && i + 1 < AHTML.size() && Contains(L"\t \n\r<", AHTML[i + 1])) continue;
        text += c;
    }
    const std::pair<const wchar_t*, const wchar_t*> entities[] = {
        {L"&quot;", L"\""}, {L"&apos;", L"'"}, {L"&gt;", L">"}, {L"&lt;", L"<"}, {L"&amp;", L"&"}};
    for (const auto& [entity, character] : entities) text = StringReplace(text, entity, character, {rfReplaceAll});
    return text;
}

String TString::StripRTFTags(const String& ARTF)
{
    String text;
    for (size_t i = 0; i < ARTF.size(); ++i) {
        const wchar_t c = ARTF[i];
        if (c != L'\\') {
            text += c;
            continue;
        }
        if (i + 1 < ARTF.size() && Contains(L"\\{}", ARTF[i + 1])) {
            text += ARTF[++i];
            continue;
        }
        // A control word: dropped up to and including the next ';'.
        const size_t end = ARTF.find(L';', i);
        if (end == String::npos) break;
        i = end;
    }
    return text;
}

String TString::TrimTrailingLineFeed(const String& AString)
{
    if (AString.size() >= 2 && AString.compare(AString.size() - 2, 2, L"\r\n") == 0)
        return AString.substr(0, AString.size() - 2);
    return AString;
}

String TString::RightTrimChars(const String& S, const String& Chars)
{
    size_t end = S.size();
    while (end > 0 && Contains(Chars, S[end - 1])) --end;
    return S.substr(0, end);
}

bool TString::ValidEmailAddress(const String& emailAddress)
{
    int state = 0;
    int dots = 0;  // dots between domain labels
    for (wchar_t c : emailAddress) {
        int next = -1;
        switch (state) {
            case 0:
                if (IsAtomChar(c))
                    next = 1;
                else if (c == L'"')
                    next = 2;
                break;
            case 1:
                if (c == L'@')
                    next = 6;
                else if (c == L'.')
                    next = 5;
                else if (IsAtomChar(c))
                    next = 1;
                break;
            case 2:
                if (c == L'"')
                    next = 4;
                else if (c == L'\\')
                    next = 3;
                else if (c <= 255 && c != 13)
                    next = 2;
                break;
            case 3: next = 2; break;
            case 4:
                if (c == L'@')
                    next = 6;
                else if (c == L'.')
                    next = 5;
                break;
            case 5:
                if (IsAtomChar(c))
                    next = 1;
                else if (c == L'"')
                    next = 2;
                break;
            case 6:
                if (IsLabelChar(c)) next = 7;
                break;
            case 7:
                if (c == L'.') {
                    next = 6;
                    ++dots;
                } else if (c == L'-') {
                    next = 8;
                } else if (IsLabelChar(c)) {
                    next = 7;
                }
                break;
            case 8:
                if (IsLabelChar(c))
                    next = 7;
                else if (c == L'-')
                    next = 8;
                break;
        }
        if (next < 0) return false;
        state = next;
    }
    return state == 7 && dots >= 1;
}

String TString::ValidNumberCSV(const String& Value, wchar_t Separator)
{
    String result;
    for (const String& piece : Explode(Value, Separator)) {
        int number = 0;
        if (piece.empty() || !TryStrToInt(piece, number) || number < 0) continue;
        if (!result.empty()) result += Separator;
        result += piece;
    }
    return result;
}

bool TString::ValidCreditCard(const String& CardNumber, String& MessageText)
{
    MessageText.clear();
    const String digits = WithoutChars(CardNumber, L" -");
    if (digits.empty()) return true;
    auto refuse = [&](const wchar_t* reason) {
        MessageText = String(CardMessagePrefix) + reason;
        return false;
    };
    if (!IsNumeric(digits)) return refuse(L"Invalid characters in cardnumber!");
    size_t row = 0;
    for (size_t i = 0; i < CreditCardPrefixes.size(); ++i) {
        if (std::wstring_view(digits).starts_with(CreditCardPrefixes[i].Prefix)) {
            row = i + 1;
            break;
        }
    }
    if (row == 0) return refuse(L"Unknown Card Type!");
    if (digits.size() > 28) return refuse(L"Length is too long!");
    if (digits.size() < 12 || !AcceptedCardLength(row, digits.size())) return refuse(L"Length is incorrect!");
    if (row > 2 && !PassesLuhn(digits)) return refuse(L"Bad checksum!");
    MessageText = String(CreditCardPrefixes[row - 1].Name);
    return true;
}

bool TString::ValidEANNumber(const String& EAN) { return EAN.size() == 13 && IsNumeric(EAN); }

bool TString::IsNumeric(const String& AStr) { return std::all_of(AStr.begin(), AStr.end(), IsDigit); }

bool TString::ValidateString(const String& AStr, const TSysCharSet& AValidChars)
{
    return std::all_of(AStr.begin(), AStr.end(), [&](wchar_t c) { return AValidChars.Contains(c); });
}

String TString::FastKeepChars(const String& AText, const TSysCharSet& AChars)
{
    String result;
    for (wchar_t c : AText)
        if (AChars.Contains(c)) result += c;
    return result;
}

String TString::ExtractNumbers(const String& AStr)
{
    String result;
    for (wchar_t c : AStr)
        if (IsDigit(c)) result += c;
    return result;
}

String TString::EscapeString(const String& AStr)
{
    String result;
    for (wchar_t c : AStr) {
        if (c == L'\'') {
            result += L"''";
        } else if (Contains(L"%-[]_", c)) {
            result += L'[';
            result += c;
            result += L']';
        } else {
            result += c;
        }
    }
    return result;
}

String TString::ConvertParam(const String& AParam)
{
    auto encoded = [](wchar_t c) {
        return c <= 31 || (c >= 33 && c <= 47) || (c >= 58 && c <= 60) || c == 62 || (c >= 91 && c <= 94) || c == 123 ||
               c == 125 || c == 126 || c == 164 || c == 167 || c == 189;
    };
    String result;
    for (wchar_t c : AParam) {
        if (c == L' ')
            result += L'+';
        else if (encoded(c))
            result += L"%" + IntToHex(static_cast<int32_t>(c), 2);
        else
            result += c;
    }
    return result;
}

bool TString::Unique(const String& AString)
{
    for (size_t i = 0; i < AString.size(); ++i)
        if (AString.find(AString[i], i + 1) != String::npos) return false;
    return true;
}

int TString::CharacterCount(wchar_t ACharValue, const String& AString)
{
    return static_cast<int>(std::count(AString.begin(), AString.end(), ACharValue));
}

int TString::CompareStr(String& Str, const String& AStr, TCompareOptionSet CompareOptionSet)
{
    String other = AStr;
    if (CompareOptionSet.Contains(coCaseInsensitive)) {
        Str = AnsiUpperCase(Str);
        other = AnsiUpperCase(other);
    }
    int result = AnsiCompareStr(Str, other);
    if (result == 0 || !CompareOptionSet.Contains(coByChar) || Str.empty() || other.empty()) return result;
    String kept;
    result = 0;
    for (wchar_t c : Str) {
        if (Contains(other, c)) {
            kept += c;
        } else {
            ++result;
        }
    }
    if (CompareOptionSet.Contains(coRemoveInvalidChars)) Str = kept;
    return result;
}

bool TString::TextInString(const std::vector<String>& ATexts, const String& AString)
{
    const String searched = AnsiUpperCase(AString);
    for (const String& text : ATexts)
        if (searched.find(AnsiUpperCase(text)) == String::npos) return false;
    return true;
}

String TString::Empty(const String& AStr)
{
    String trimmed = Trim(AStr);
    return trimmed.empty() ? String(L"(Empty)") : trimmed;
}

// =============================================================================================
// Conversion and formatting.

String TString::FormatNumber(int ANumber, int ADigits)
{
    String text = IntToStr(ANumber);
    if (static_cast<int>(text.size()) < ADigits) text.insert(0, ADigits - text.size(), L'0');
    return text;
}

String TString::FormatReferenceNumber(int ANumber) { return FormatNumber(ANumber, 6); }

String TString::FormatGuestNumber(int ANumber) { return FormatNumber(ANumber, 3); }

String TString::FormatCompleteNumber(int AReferenceNumber, int AGuestNumber, bool AFullLength, wchar_t AChar)
{
    String result = FormatReferenceNumber(AReferenceNumber);
    if (AGuestNumber > 0)
        result += AChar + FormatGuestNumber(AGuestNumber);
    else if (AFullLength)
        result += L"    ";
    return result;
}

String TString::LeadingZeros(int NumDigit, int Value) { return Format(L"%.*d", {NumDigit, Value}); }

String TString::ZVIntToStrNoZero(int I) { return I == 0 ? String() : IntToStr(I); }

String TString::FormatFullName(const String& AFormat, const String& AFirstName, const String& ALastName,
                               const String& AMiddleName)
{
    const String format = AnsiUpperCase(AFormat);
    std::vector<NamePart> parts;
    String prefix, pending;
    for (wchar_t c : format) {
        if ((c == L'F' || c == L'L' || c == L'M') && parts.size() < 3) {
            if (parts.empty()) prefix = pending;
            parts.push_back({c, parts.empty() ? String() : pending});
            pending.clear();
        } else {
            pending += c;
        }
    }
    if (parts.empty()) {
        if (AFirstName.empty()) return Trim(ALastName);
        if (!AMiddleName.empty() && !ALastName.empty()) return Trim(AFirstName + L' ' + AMiddleName + L' ' + ALastName);
        return Trim(AFirstName + L' ' + ALastName);
    }
    // Characters after the third letter, letters included, are the suffix.
    String result = prefix;
    for (const NamePart& part : parts) {
        const String& name = NameOfLetter(part.Letter, AFirstName, ALastName, AMiddleName);
        if (!name.empty()) result += part.Separator + name;
    }
    return Trim(result + pending);
}

String TString::UpcaseFirstChar(const String& AString)
{
    String result = AnsiLowerCase(AString);
    for (size_t i = 0; i < result.size(); ++i) {
        if ((i == 0 || result[i - 1] == L' ') && result[i] >= L'a' && result[i] <= L'z')
            result[i] = static_cast<wchar_t>(result[i] - L'a' + L'A');
    }
    return result;
}

String TString::FormatName(const String& S)
{
    String result;
    for (size_t i = 0; i < S.size(); ++i) {
        const String c(1, S[i]);
        result += (i == 0 || S[i - 1] == L' ') ? AnsiUpperCase(c) : AnsiLowerCase(c);
    }
    return result;
}

String TString::LeftPadStr(const String& AStr, wchar_t AChar, int ALength)
{
    const size_t length = ALength < 0 ? 0 : static_cast<size_t>(ALength);
    if (AStr.size() >= length) return AStr.substr(0, length);
    return String(length - AStr.size(), AChar) + AStr;
}

String TString::SmokerToStr(TSmokerStatus ASmoker)
{
    switch (ASmoker) {
        case ssNotSmoker: return L"No";
        case ssSmoker: return L"Yes";
        default: return L"Unknown";
    }
}

TSmokerStatus TString::StrToSmoker(const String& AString)
{
    if (SameText(AString, L"No")) return ssNotSmoker;
    if (SameText(AString, L"Yes")) return ssSmoker;
    return ssUnknown;
}

namespace {

template <class E>
String OrdinalsToCSV(TSet<E> members, int count)
{
    String result;
    for (int i = 0; i < count; ++i) {
        if (!members.Contains(static_cast<E>(i))) continue;
        if (!result.empty()) result += L',';
        result += IntToStr(i);
    }
    return result;
}

}  // namespace

String TString::ReservationStatusToCSV(TReservationStatusSet AStatusSet)
{
    return OrdinalsToCSV(AStatusSet, rsNoShow + 1);
}

String TString::ReservationTypeToCSV(TReservationTypeSet ATypeSet) { return OrdinalsToCSV(ATypeSet, rtNone + 1); }

String TString::GetGlobalUniqueIdentifier()
{
    GUID guid;
    if (CoCreateGuid(&guid) != S_OK) return String();
    wchar_t text[40];
    if (StringFromGUID2(guid, text, 40) == 0) return String();
    String hex;
    for (const wchar_t* c = text; *c != L'\0'; ++c)
        if (*c != L'{' && *c != L'}' && *c != L'-') hex += *c;
    return UpperCase(hex.substr(0, 16));
}

String TString::RandomNumbers(int ALength)
{
    // Seeded once per thread, so calls in quick succession do not repeat each other.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 8);
    String result;
    for (int i = 0; i < ALength; ++i) result += static_cast<wchar_t>(L'0' + digit(generator));
    return result;
}

String TString::MIMEEncode(PMimeBytes P, int ASize)
{
    // Whatever fails while encoding reaches the caller as EMimeError with that failure's text.
    try {
        if (ASize <= 0) return String();
        if (P == nullptr) throw EAccessViolation(L"Access violation at address 00000000. Read of address 00000000");
        String result;
        result.reserve((static_cast<size_t>(ASize) + 2) / 3 * 4);
        for (int i = 0; i < ASize; i += 3) {
            const int available = std::min(3, ASize - i);
            uint32_t group = static_cast<uint32_t>(P[i]) << 16;
            if (available > 1) group |= static_cast<uint32_t>(P[i + 1]) << 8;
            if (available > 2) group |= P[i + 2];
            for (int shift = 18; shift >= 0; shift -= 6)
                result += static_cast<wchar_t>(Base64Alphabet[(group >> shift) & 0x3F]);
        }
        const int padding = (3 - ASize % 3) % 3;
        for (int i = 0; i < padding; ++i) result[result.size() - 1 - i] = L'=';
        return result;
    } catch (const Exception& e) {
        throw EMimeError(e.Message());
    } catch (const std::bad_alloc&) {
        throw EMimeError(L"Out of memory");
    } catch (const std::exception& e) {
        throw EMimeError(Utf8ToString(e.what()));
    }
}

std::unique_ptr<TMemoryStream> TString::MIMEDeCode(const String& ACode, int& ADiscard)
{
    const size_t length = ACode.size();
    ADiscard = 0;
    if (length == 1) {
        ADiscard = ACode[0] == L'=' ? 1 : 0;
    } else if (length >= 2) {
        const bool last = ACode[length - 1] == L'=', secondLast = ACode[length - 2] == L'=';
        if (secondLast && !last) throw EMimeError(L"Invalid Mime Code");
        ADiscard = secondLast ? 2 : (last ? 1 : 0);
    }
    String code = ACode;
    for (int i = 0; i < ADiscard; ++i) code[length - 1 - i] = L'A';

    std::vector<uint8_t> bytes;
    bytes.reserve(length / 4 * 3 + 3);
    uint32_t group = 0;
    int chars = 0;
    for (wchar_t c : code) {
        const int value = Base64Value(c);
        if (value < 0) continue;  // line breaks, blanks and the like
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++chars == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            chars = 0;
        }
    }
    // An unfinished last group gives the whole bytes its characters carry.
    if (chars >= 2) {
        group <<= 6 * (4 - chars);
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (chars == 3) bytes.push_back(static_cast<uint8_t>(group >> 8));
    }
    auto stream = std::make_unique<TMemoryStream>();
    if (!bytes.empty()) stream->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    stream->SetPosition(0);
    return stream;
}

// =============================================================================================
// Lists and tokens.

String TString::ResolveNextToken(String& s, wchar_t Token)
{
    const size_t at = s.find(Token);
    String token;
    if (at == String::npos) {
        token = s;
        s.clear();
    } else {
        token = s.substr(0, at);
        s.erase(0, at + 1);
    }
    return token;
}

ShortStringArray TString::Explode(const String& AStr, wchar_t ASeparator)
{
    ShortStringArray pieces;
    if (AStr.empty()) return pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = AStr.find(ASeparator, start);
        if (at == String::npos) {
            pieces.push_back(AStr.substr(start));
            return pieces;
        }
        pieces.push_back(AStr.substr(start, at - start));
        start = at + 1;
    }
}

String TString::Implode(const ShortStringArray& AArray, wchar_t ASeparator)
{
    String result;
    for (size_t i = 0; i < AArray.size(); ++i) {
        if (i > 0) result += ASeparator;
        result += AArray[i];
    }
    return result;
}

String TString::ArrayToCSV(const ShortStringArray& AArray, const String& APrefix, const String& ASuffix,
                           const String& ASeparator)
{
    String result;
    for (size_t i = 0; i < AArray.size(); ++i) {
        if (i > 0) result += ASeparator;
        result += APrefix + AArray[i] + ASuffix;
    }
    return result;
}

int TString::StringArrayElementMaxLength(const std::vector<String>& AArray)
{
    size_t longest = 0;
    for (const String& element : AArray) longest = std::max(longest, element.size());
    return static_cast<int>(longest);
}

String TString::ConcatWithWildcard(const String& Target, const String& Source, const String& Wildcard)
{
    return Target.empty() ? Source : Target + Wildcard + Source;
}

int TString::PosCSV(const String& SubStr, const String& Str, int EmptyValue, const String& Sep)
{
    if (Str.empty()) return EmptyValue;
    return Pos(AnsiUpperCase(Sep + SubStr + Sep), AnsiUpperCase(Str));
}

String TString::TagAdd(const String& ATag, const String& AString)
{
    const String tag = Trim(ATag);
    return L"<" + tag + L">" + Trim(AString) + L"</" + tag + L">";
}

bool TString::TaggedToString(const String& ATag, const String& ATaggedValue, String& AString)
{
    AString.clear();
    const String tag = Trim(ATag);
    const String opening = L"<" + tag + L">";
    const size_t open = ATaggedValue.find(opening);
    if (open == String::npos) return false;
    const size_t start = open + opening.size();
    const size_t close = ATaggedValue.find(L"</" + tag + L">", start);
    if (close != String::npos) AString = ATaggedValue.substr(start, close - start);
    return true;
}

int TString::PosToken(const String& SubStr, const String& Str, int StartCount, int EndCount, const Variant& StartValues,
                      const Variant& EndValues, bool BreakAfterFirstMatch)
{
    // A single value (Null meaning the empty text) or the first `count` elements of an array.
    auto valuesOf = [](const Variant& values, int count) {
        std::vector<String> texts;
        if (!VarIsArray(values)) {
            texts.push_back(VarIsNull(values) ? String() : VarToStr(values));
            return texts;
        }
        const int low = VarArrayLowBound(values), high = VarArrayHighBound(values);
        for (int i = low; i <= high && i - low < count; ++i) texts.push_back(VarToStr(values[i]));
        return texts;
    };
    int best = 0;
    for (const String& start : valuesOf(StartValues, StartCount)) {
        for (const String& end : valuesOf(EndValues, EndCount)) {
            const int at = Pos(start + SubStr + end, Str);
            if (at == 0) continue;
            if (BreakAfterFirstMatch) return at;
            if (best == 0 || at < best) best = at;
        }
    }
    return best;
}

// =============================================================================================
// Amounts, prices and variants.

namespace {

// Reads an amount written with the given decimal and grouping separators: an optional minus,
// digits in groups of three where grouping separators stand, an optional decimal part. Other
// characters (currency texts, blanks) are ignored; grouping separators before the first digit
// are noise. A text that does not fit this shape is not read, so a grouping separator is never
// taken for a decimal point.
bool TryReadAmount(const String& text, wchar_t decimal, wchar_t grouping, Currency& value)
{
    String kept;
    for (wchar_t c : text)
        if (c == L'-' || IsDigit(c) || c == decimal || c == grouping) kept += c;
    size_t i = 0;
    String canonical;
    if (i < kept.size() && kept[i] == L'-') {
        canonical += L'-';
        ++i;
    }
    while (i < kept.size() && kept[i] == grouping) ++i;
    int groupDigits = 0, digits = 0;
    bool grouped = false;
    for (; i < kept.size() && kept[i] != decimal; ++i) {
        const wchar_t c = kept[i];
        if (c == grouping) {
            if (groupDigits == 0 || (grouped && groupDigits != 3) || (!grouped && groupDigits > 3)) return false;
            grouped = true;
            groupDigits = 0;
        } else if (IsDigit(c)) {
            canonical += c;
            ++groupDigits;
            ++digits;
        } else {
            return false;
        }
    }
    if (grouped && groupDigits != 3) return false;
    if (i < kept.size()) {  // the decimal part
        canonical += L'.';
        for (++i; i < kept.size(); ++i) {
            if (!IsDigit(kept[i])) return false;
            canonical += kept[i];
            ++digits;
        }
    }
    if (digits == 0) return false;
    TFormatSettings plain;
    plain.DecimalSeparator = L'.';
    return TryStrToCurr(canonical, value, plain);
}

}  // namespace

Currency TString::ToCurrDef(const String& AString, Currency ADefault)
{
    if (AString.empty()) return ADefault;
    Currency value;
    if (TryReadAmount(AString, FormatSettings.DecimalSeparator, FormatSettings.ThousandSeparator, value)) return value;
    const TFormatSettings& danish = DateTimeFormatSettings();
    if (TryReadAmount(AString, danish.DecimalSeparator, danish.ThousandSeparator, value)) return value;
    return ADefault;
}

Currency TString::ToCurr(const String& AString) { return ToCurrDef(AString, Currency()); }

String TString::FormatPrice(uint8_t NumberOfDecimalsInPrices, Currency Value)
{
    String format(PriceFormat);
    if (NumberOfDecimalsInPrices > 0) format += L"." + String(NumberOfDecimalsInPrices, L'0');
    return FormatScaledCurrency(format, Value.Scaled(), FormatSettings);
}

String TString::VarToStrDef(const Variant& AVariant, const String& ADefaultValue)
{
    return ::VarToStrDef(AVariant, ADefaultValue);
}

// =============================================================================================
// Dates and times typed by users. Every reader works on a copy of DateTimeKL's settings.

namespace {

// A part of a typed date; anything but digits counts as 0, which makes the date invalid.
int DatePart(const String& text, size_t start, size_t count = String::npos)
{
    const String part = text.substr(std::min(start, text.size()), count);
    if (part.empty() || !TString::IsNumeric(part)) return 0;
    return part.size() > 6 ? 0 : std::stoi(part);
}

bool TryDateOfParts(int year, int month, int day, TDateTime& date)
{
    return year > 0 && TryEncodeDate(year, month, day, date);
}

bool TryTypedDate(const String& text, TDateTime systemDate, const TFormatSettings& settings, TDateTime& date)
{
    if (TryStrToDate(text, date, settings)) return true;
    uint16_t year, month, day;
    DecodeDate(systemDate, year, month, day);
    switch (text.size()) {
        case 1:
        case 2: {
            const int typedDay = DatePart(text, 0);
            return typedDay >= 1 && typedDay <= 31 && TryDateOfParts(year, month, typedDay, date);
        }
        case 4:  // ddmm
            return TryDateOfParts(year, DatePart(text, 2, 2), DatePart(text, 0, 2), date);
        case 6:  // ddmmyy; a year part that is no number gives year 0, so no date
            return TryDateOfParts(DatePart(L"20" + text.substr(4, 2), 0), DatePart(text, 2, 2), DatePart(text, 0, 2),
                                  date);
        case 8: {
            if (TryDateOfParts(DatePart(text, 0, 4), DatePart(text, 4, 2), DatePart(text, 6, 2), date))  // yyyymmdd
                return true;
            if (TryDateOfParts(DatePart(text, 4, 4), DatePart(text, 2, 2), DatePart(text, 0, 2), date))  // ddmmyyyy
                return true;
            TFormatSettings shortYear = settings;
            const String separator(1, settings.DateSeparator);
            shortYear.ShortDateFormat = L"dd" + separator + L"mm" + separator + L"yy";
            return TryStrToDate(text, date, shortYear);
        }
        case 10:
            if (TryDateOfParts(DatePart(text, 6), DatePart(text, 3, 2), DatePart(text, 0, 2), date)) return true;
            return TryDateOfParts(DatePart(text, 0, 4), DatePart(text, 5, 2), DatePart(text, 8), date);
        default: return false;
    }
}

}  // namespace

String TString::QualifyDate(TDateTime ASystemDate, const String& ADate, const String& ResultFormat)
{
    const TFormatSettings settings = DateTimeFormatSettings();
    TDateTime date = 0;
    if (!TryTypedDate(Trim(ADate), ASystemDate, settings, date)) return String();
    return FormatDateTime(ResultFormat.empty() ? settings.ShortDateFormat : ResultFormat, date, FormatSettings);
}

String TString::QualifyTime(const String& ATime)
{
    TFormatSettings settings = DateTimeFormatSettings();
    const wchar_t separator = settings.TimeSeparator;
    const String sep(1, separator);
    String text = ATime;
    for (wchar_t& c : text)
        if (c == L',' || c == L'.' || c == L':') c = separator;
    text = Trim(text);

    TDateTime time = -1;
    switch (text.size()) {
        case 1:
        case 2: {
            int hour = 0;
            if (!TryStrToInt(text, hour)) hour = 0;
            if (hour >= 0 && hour <= 23) time = EncodeTime(hour, 0, 0, 0);
            break;
        }
        case 3: time = ToTime(text.substr(0, 1) + sep + text.substr(1)); break;
        case 4:
            if (!TryStrToTime(text, time, settings)) time = ToTime(text.substr(0, 2) + sep + text.substr(2));
            break;
        case 5:
            settings.ShortTimeFormat = L"hh" + sep + L"nn";
            if (!TryStrToTime(text, time, settings)) time = -1;
            break;
        case 6: time = ToTime(text.substr(0, 2) + sep + text.substr(2, 2) + sep + text.substr(4)); break;
        case 8:
            settings.ShortTimeFormat = L"hh" + sep + L"nn" + sep + L"ss";
            if (!TryStrToTime(text, time, settings)) time = -1;
            break;
        default: break;
    }
    if (time < 0) return String();
    settings.LongTimeFormat = L"hh" + sep + L"nn";
    return FormatDateTime(settings.LongTimeFormat, time, settings);
}

TDateTime TString::ToTime(const String& ADate)
{
    if (ADate.empty()) return -1;
    const String qualified = QualifyTime(ADate);
    TDateTime time = -1;
    if (qualified.empty() || !TryStrToTime(qualified, time, DateTimeFormatSettings())) return -1;
    return time;
}

String TString::QualifyYear(const String& AYear)
{
    int year = 0;
    if (!TryStrToInt(AYear, year)) return String();
    if (year >= 1000 && year <= 9999) return IntToStr(year);
    if (year >= 1 && year <= 50) return IntToStr(2000 + year);
    if (year >= 51 && year <= 99) return IntToStr(1900 + year);
    return String();
}

String TString::QualifyDateTime(const String& ADateTime)
{
    String datePart, timePart;
    const size_t blank = ADateTime.find(L' ');
    if (blank == String::npos) {
        datePart = Trim(ADateTime);
    } else {
        datePart = Trim(ADateTime.substr(0, blank));
        timePart = Trim(ADateTime.substr(blank));
    }
    return Trim(QualifyDate(Now(), datePart, String()) + L" " + QualifyTime(timePart));
}

TDateTime TString::ToDateTime(const String& ADate)
{
    if (ADate.empty()) return 0;
    const String qualified = QualifyDateTime(ADate);
    if (qualified.empty()) return 0;
    const TFormatSettings& settings = DateTimeFormatSettings();
    TDateTime value = 0;
    if (TryStrToDateTime(qualified, value, settings)) return value;
    if (TryStrToDateTime(ADate, value, settings)) return value;
    return 0;
}
