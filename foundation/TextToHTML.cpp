/*
 * Encodes text for HTML in one pass, appending to the result held by the object. Depending on
 * FUseCharCodes, either all characters become numeric references or only control characters and
 * those with a named reference are replaced.
 */
#include "TextToHTML.h"

#include <cstdint>

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point starting at position i; a surrogate pair counts as one character.
uint32_t CodePointAt(const String& text, size_t& i)
{
    const wchar_t c = text[i];
    // The length test precedes the look at the next character; an unpaired surrogate falls through
    // and is returned as its own code.
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        const uint32_t high = c - 0xD800u, low = text[i + 1] - 0xDC00u;
        // Steps onto the low half, so the caller's loop increment moves past the whole pair.
        ++i;
        // For 0xD83D 0xDE00, high is 0x3D and low 0x200, giving 0x1F600, written as &#128512;.
        return 0x10000u + (high << 10) + low;
    }
    return c;
}

void AppendCharacterReference(String& out, uint32_t code)
{
    out += L"&#";
    out += std::to_wstring(code);
    out += L';';
}

const wchar_t* NamedReference(wchar_t c)
{
    switch (c) {
        case L'&': return L"&amp;";
        case L'<': return L"&lt;";
        case L'>': return L"&gt;";
        case L'"': return L"&quot;";
        case 167: return L"&sect;";
        case 172: return L"&not;";
        case 173: return L"&shy;";
        case 174: return L"&reg;";
        case 177: return L"&plusmn;";
        case 182: return L"&para;";
        case 187: return L"&raquo;";
        default: return nullptr;
    }
}

}  // namespace

TTextToHTML::TTextToHTML(TComponent* AOwner) : TComponent(AOwner) {}

void TTextToHTML::Encode()
{
    FHTMLCode.clear();
    const String& text = FTextToEncode;
    for (size_t i = 0; i < text.size(); ++i) {
        if (FUseCharCodes) {
            AppendCharacterReference(FHTMLCode, CodePointAt(text, i));
            continue;
        }
        const wchar_t c = text[i];
        // Must precede the control character test, which would turn the carriage return into
        // &#13;.
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            // A line break stays one carriage return, so the caller can split the lines again.
            FHTMLCode += L'\r';
            ++i;
        } else if (c >= 1 && c <= 31) {
            AppendCharacterReference(FHTMLCode, c);
        } else if (const wchar_t* named = NamedReference(c)) {
            FHTMLCode += named;
        } else {
            FHTMLCode += c;
        }
    }
}
