#pragma once
// What the queries over the card link tables share (personnel, customers, folios, gift tokens,
// reservations): the link columns every such table has, its one or two key columns, and finding
// the link of a card string. A link is never deleted: LogNumberDelete closes it.

#include "CardTL.h"
#include "DataComponents.h"

#include <memory>
#include <vector>

enum TCardXTabPrimaryKeySet { pksOne, pksTwo };

struct TCardXTabPrimaryKey {
    int PrimaryKey1 = 0;
    int PrimaryKey2 = 0;
};
using TCardXTabPrimaryKeys = std::vector<TCardXTabPrimaryKey>;

// The typed access of any card link table: the columns named alike in all of them, and the first
// two key columns of the owner's definition.
class TCardXTabAccess : public TTableAccess {
public:
    explicit TCardXTabAccess(TExtQuery* Owner);

    int FK_Card() const;
    void SetFK_Card(int Value);
    int LogNumberCreate() const;
    void SetLogNumberCreate(int Value);
    // 0 while the link is open (NULL).
    int LogNumberDelete() const;
    void SetLogNumberDelete(int Value);
    // The column Type of the current row, where the select provides it.
    TCardType Type() const;

    const String& PrimaryKeyFirst() const { return FPrimaryKeyFirst; }
    const String& PrimaryKeySecond() const { return FPrimaryKeySecond; }
    // The first (ASecond false) or second key column's value.
    int PrimaryKeyValue(bool ASecond) const;

private:
    String FPrimaryKeyFirst;
    String FPrimaryKeySecond;
};

class TBaseCardXTabFX : public TExtQuery {
public:
    explicit TBaseCardXTabFX(TComponent* AOwner);
    TBaseCardXTabFX(TComponent* AOwner, TXState* AState);
    ~TBaseCardXTabFX() override;

    // Made on first use; a descendant sets its table's definition before.
    TCardXTabAccess* Properties();

    // The select of OpenByCardString; here only the texts are cleared.
    virtual void ResetSelect(bool AValue);
    virtual TCardXTabPrimaryKeySet PrimaryKeySet() const = 0;
    virtual void OpenByPrimaryKey(TClientDataSet* AClientDataset) = 0;
    // A descendant that supports it overrides it; EAbstractError otherwise.
    virtual void OpenByPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys);

    // Opens the client on the links of the card string (bound as a parameter).
    void OpenByCardString(const String& CardString);
    // With a query of AClass: the link of the card string; its keys (the second only for pksTwo)
    // and card type; -1, -1 and ctUnknown when there is none.
    static bool FindByCardString(const TClassRef<TBaseCardXTabFX>& AClass, const String& CardString, int& APrimaryKey1,
                                 int& APrimaryKey2, TCardType& ACardType);

private:
    std::unique_ptr<TCardXTabAccess> FProperties;
};
