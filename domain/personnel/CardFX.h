#pragma once
// The query over table Card: each card read or typed in is stored once as its full card string.

#include "BaseCardFX.h"

class TCardFX : public TBaseCardFX {
public:
    using TBaseCardFX::TBaseCardFX;

    // Inserts the card on AState; its new PK_Card.
    static int CardAdd(TXState* AState, const String& ACardString, int ALogNumber);
    // PK_Card 0 and false when no card has the string.
    static bool CardExist(const String& ACardString, int& PK_Card);
    static bool GetCardString(int PK_Card, String& CardString);
    // The newest card (highest LogNumber) whose string holds the card number as a track's
    // number; the number is matched as plain text.
    static bool GetCardStringByCardNo(const String& ACardNo, String& CardString);
    static void CardUpdate(TXState* AState, int PK_Card, const String& ACardString);

private:
    void SelectByCardNo(const String& ACardNo);
};

// The text as a LIKE pattern that matches exactly that text: "[", "%" and "_" become classes.
String LikeLiteral(const String& AText);
