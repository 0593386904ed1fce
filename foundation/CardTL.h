#pragma once
// The kinds of card the suite reads or takes typed in; the column Type of table CardType holds
// the ordinal.

enum TCardType {
    ctUnknown,
    ctVing,
    ctBonus,
    ctSocialSecurity,
    ctLogin,
    ctVIApaymentAdult,
    ctVIApaymentChild,
    ctSCCCampingCard,
    ctGiftCertificate,
    ctChargeCard,
    ctCustomerCard
};
