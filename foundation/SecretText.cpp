#include "SecretText.h"

bool IsSecretName(const String& AName)
{
    for (const wchar_t* end : {L"Password", L"PinCode", L"Pwd"}) {
        const size_t length = std::char_traits<wchar_t>::length(end);
        if (AName.size() >= length && SameText(AName.substr(AName.size() - length), end)) return true;
    }
    return false;
}

String MaskedLinesText(const TStrings& ALines)
{
    String text;
    for (int i = 0; i < ALines.Count(); ++i) {
        const String line = ALines.Strings(i);
        const String name = ALines.Names(i);
        // The name and its separator stay as written.
        text += (!name.empty() && IsSecretName(Trim(name)) ? line.substr(0, name.size() + 1) + MaskedSecret : line) +
                L"\r\n";
    }
    return text;
}
