#pragma once

#include "Classes.h"

// Turns plain text into text that can stand inside an HTML page. The caller sets
// TextToEncode, calls Encode and reads HTMLCode; one instance serves several texts.
class TTextToHTML : public TComponent {
public:
    explicit TTextToHTML(TComponent* AOwner);

    void Encode();

    const String& HTMLCode() const { return FHTMLCode; }
    // HTMLCode is computed by Encode; writing it has no effect.
    void SetHTMLCode(const String&) {}
    const String& TextToEncode() const { return FTextToEncode; }
    void SetTextToEncode(const String& AValue) { FTextToEncode = AValue; }
    // Every character as a numeric character reference.
    bool UseCharCodes() const { return FUseCharCodes; }
    void SetUseCharCodes(bool AValue) { FUseCharCodes = AValue; }

private:
    String FHTMLCode;
    String FTextToEncode;
    bool FUseCharCodes = false;
};
