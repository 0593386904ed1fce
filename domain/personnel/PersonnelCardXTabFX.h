#pragma once
// The links of cards to personnel (table PersonnelCardXTab): a user's login card, and the user of
// a card string.

#include "BaseCardXTabFX.h"

class TPersonnelCardXTabFX : public TBaseCardXTabFX {
public:
    explicit TPersonnelCardXTabFX(TComponent* AOwner);
    TPersonnelCardXTabFX(TComponent* AOwner, TXState* AState);

    // The links with their user's code and password, card string and card type, so that a card
    // string finds its link.
    void ResetSelect(bool AValue) override;
    TCardXTabPrimaryKeySet PrimaryKeySet() const override { return pksOne; }
    // Opens the open links of the users listed in the dataset's first field (every open link
    // for an empty dataset).
    void OpenByPrimaryKey(TClientDataSet* AClientDataset) override;
    using TBaseCardXTabFX::OpenByPrimaryKey;

    static bool FindByCardString(const String& CardString, int& APrimaryKey1, int& APrimaryKey2, TCardType& ACardType);
    // Links the card to the user on AState, reopening a closed link of the two.
    static void PersonnelCardAdd(TXState* AState, int AUserIDNumber, int FK_Card, int LogNumberAdd);
    // Closes the open link of the user and the card with the log number; nothing when none is open.
    static void PersonnelCardDelete(TXState* AState, int AUserIDNumber, int FK_Card, int LogNumberDelete);
    // Whether the user has an open card link, and its card.
    static bool PersonnelCardExists(int AUserIDNumber, int& FK_Card);
    // Whether the card has an open personnel link, and its user.
    static bool PersonnelCardAssigned(int FK_Card, int& UserIDNumber);
    // The code and password of the user whose open link holds the card, when the card has an
    // enabled card type of that kind.
    static bool GetUserInfoFromCard(int FK_Card, TCardType ACardType, String& AUserIDCode, String& APassword);

private:
    // The joins from the user over the open link and the card to its enabled card type.
    void SetLinkSelect(const String& AColumns);
};
