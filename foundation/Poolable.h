#pragma once
// One process-wide pool of reusable objects. The pool holds one collection per collection
// class; every pooled item carries a meta that describes it (instance name, parameters, in use,
// last change). A caller builds a meta for what it wants and asks the collection: it gets a
// free matching item back, or is told to create one within the collection's capacity.
#include "Classes.h"
#include "DateUtils.h"
#include "SysUtils.h"

#include <memory>

class TPoolableCollection;
class TPoolableItem;
class TPoolMetaFactory;

using TPoolableItemClass = TClassRef<TPoolableItem>;
using TPoolableCollectionClass = TClassRef<TPoolableCollection>;

// ---------------------------------------------------------------------------------------------
// Metas

class TPoolMeta : public TObject {
public:
    // Every meta starts in use, named when a name is given.
    explicit TPoolMeta(const String& AInstanceName);
    ~TPoolMeta() override;

    bool InUse() const { return FInUse; }
    TDateTime StateChanged() const { return FStateChanged; }
    const String& InstanceName() const { return FInstanceName; }
    // Lines name=value; two metas match only with equal lines in equal order.
    TStrings* Params() const { return FParams.get(); }

    // Whether an item of this meta may live beside one of APoolMeta.
    virtual bool CanCoexist(const TPoolMeta* APoolMeta) const;
    // Called on a pooled item's meta with the requested one. Raises ERangeError when the request
    // reserves a named item that is in use; the error lists both metas' parameters, secrets masked.
    virtual bool Matches(const TPoolMeta* APoolMeta) const;
    virtual bool IsExclusive() const;
    virtual bool IsValid() const = 0;
    // Marks the item taken or free (a shared singleton stays in use for its whole life) and
    // names it: an unnamed meta takes the name, a range takes the taker's name.
    virtual void SetInUse(bool AInUse, const String& AInstanceName);

private:
    bool IsSharedSingleton() const;

    bool FInUse = false;
    TDateTime FStateChanged = 0;
    String FInstanceName;
    std::unique_ptr<TStringList> FParams;
};

// One named item, shared by every taker or reserved for one taker at a time.
class TPoolMetaSingleton : public TPoolMeta {
public:
    TPoolMetaSingleton(const String& AInstanceName, bool AShared);

    bool Shared() const { return FShared; }

    bool Matches(const TPoolMeta* APoolMeta) const override;
    bool IsValid() const override { return !InstanceName().empty(); }

private:
    bool FShared = false;
};

// An interchangeable item identified by its parameters alone; its settings take part in
// matching only.
class TPoolMetaRange : public TPoolMeta {
public:
    TPoolMetaRange(const String& AInstanceName, int AMaxCount, bool ARecyclable, int AMinPeriod, int ACleanupPeriod);

    int MaxCount() const { return FMaxCount; }
    bool Recyclable() const { return FRecyclable; }
    int MinPeriodKeep() const { return FMinPeriodKeep; }
    int MaxPeriodExpire() const { return FMaxPeriodExpire; }

    TNotifyEvent OnRangeMaxCountEvent;
    TNotifyEvent OnRangeMaxPeriodExpireEvent;
    TNotifyEvent OnRangeMinPeriodKeepEvent;

    bool Matches(const TPoolMeta* APoolMeta) const override;
    bool IsValid() const override { return true; }

private:
    int FMaxCount;
    bool FRecyclable;
    int FMinPeriodKeep;
    int FMaxPeriodExpire;
};

// Builds metas after checking their arguments (EQuorvelException on a refusal).
class TPoolMetaFactory : public TComponent {
public:
    explicit TPoolMetaFactory(TComponent* AOwner) : TComponent(AOwner) {}

    static std::unique_ptr<TPoolMetaSingleton> Singleton(const String& AInstanceName, bool AShared);
    static std::unique_ptr<TPoolMetaRange> Range(const String& ARangeName, int AMaxCount, bool ARecyclable,
                                                 int AMinPeriodKeep, int AMaxPeriodExpire);
};

// ---------------------------------------------------------------------------------------------
// Collections and items

class TPoolableItem : public TCollectionItem {
public:
    // Checks that the meta may live beside the collection's items, then joins the collection and
    // takes the meta over. A refusal (ERangeError) frees the meta and adds nothing. Descendants
    // pass their own class, which the refusal names.
    TPoolableItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                  const TMetaClass& AItemClass = ClassOf<TPoolableItem>());
    ~TPoolableItem() override;

    TPoolMeta* PoolMeta() const { return FPoolMeta.get(); }

private:
    static TCollection* CheckedCollection(TPoolableCollection* Collection, const TPoolMeta* APoolMeta,
                                          const TMetaClass& AItemClass);
    std::unique_ptr<TPoolMeta> FPoolMeta;
};

class TPoolableCollection : public TCollection {
public:
    using TCreateSignatures = TSignatures<void(TPoolableItemClass)>;

    explicit TPoolableCollection(TPoolableItemClass ItemClass);
    ~TPoolableCollection() override;

    bool Recyclable() const { return FRecyclable; }
    void SetRecyclable(bool Value) { FRecyclable = Value; }
    TPoolMetaFactory* Meta() const { return FPoolMetaFactory.get(); }
    TPoolableItem* Items(int Index) const { return static_cast<TPoolableItem*>(TCollection::Items(Index)); }

    // The newest item whose meta matches, or -1.
    virtual int IndexOf(const TPoolMeta* APoolMeta) const;
    // Whether an item of this meta may be created beside the existing ones.
    virtual bool BeforeCreateCheck(const TPoolMeta* APoolMeta) const;
    // Marks the item free.
    virtual void Return(TCollectionItem* AItem);
    // A free matching item, marked in use (the meta is consumed); or nil when the caller must
    // create the item: then APoolMeta is still the caller's, for the new item's constructor.
    // Refusals free the meta: an invalid meta (EQuorvelException), a reserved item in use and a
    // full collection (ERangeError).
    virtual TPoolableItem* Get(TPoolableItemClass APoolableItemClass, std::unique_ptr<TPoolMeta>& APoolMeta);

    // The class functions a class reference to a collection class calls.
    struct TClassFunctions {
        TPoolableItemClass (*GetItemClass)();
        template <class T>
        static TClassFunctions Of()
        {
            return {&T::GetItemClass};
        }
    };
    // The class of the items a collection of this class holds; a collection class that holds
    // items of its own class declares its own GetItemClass.
    static TPoolableItemClass GetItemClass() { return ClassOf<TPoolableItem>(); }

private:
    bool FRecyclable = false;
    std::unique_ptr<TPoolMetaFactory> FPoolMetaFactory;
};

// The pool: owns its collections and, as their owner, the components the pooled items stand for.
class TPool : public TComponent {
public:
    // Only one pool may exist; a second raises Exception. The pool never has an owner.
    explicit TPool(TComponent* AOwner);
    ~TPool() override;

    TList* List() { return &FPoolCollectionList; }
    // The collection of that class, created on the first request.
    TPoolableCollection* GetCollection(TPoolableCollectionClass APoolableCollectionClass);
    // Hands the item back to whichever collection holds it; an unknown item is ignored.
    virtual void Return(TCollectionItem* AItem);

private:
    TList FPoolCollectionList;  // of TPoolableCollection, owned
};

// The pool, created on first use.
TPool* GetPool();

void PoolableStartup();
void PoolableCleanup();
