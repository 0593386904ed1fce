#pragma once
// The object pool's collection of shared query and model components, kept by instance name and
// connection state: a module creates its shared query once per state and finds it again on every
// later use. The components belong to the pool (their owner), which frees them at shut-down.
#include "Classes.h"
#include "Poolable.h"

#include <memory>

class TXState;

// One pooled component. The item follows its component: when the component is freed elsewhere,
// the item leaves the collection with it.
class TComponentItem : public TPoolableItem {
public:
    TComponentItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta, TComponent* AComponent);
    ~TComponentItem() override;

    TComponent* Component() const { return FComponent; }

private:
    class TComponentWatch;

    TComponent* FComponent;
    std::unique_ptr<TComponentWatch> FWatch;
};

class TComponentCollection : public TPoolableCollection {
public:
    // Holds at most 50 components.
    explicit TComponentCollection(TPoolableItemClass ItemClass);

    using TPoolableCollection::Get;
    // The component of class AClass put under the instance name for the state (with the shared
    // flag exactly when the state is the default state); nil when there is none. Only queries
    // and models are kept (EQuorvelException for another class); the capacity error when a new
    // combination would be the 51st.
    TComponent* Get(const TMetaClass& AClass, const String& AInstanceName, TXState* AState);
    template <class T>
    T* Get(const String& AInstanceName, TXState* AState)
    {
        return dynamic_cast<T*>(Get(ClassOf<T>(), AInstanceName, AState));
    }
    // Pools the component under the instance name for its own state. Callers put after a Get
    // that answered nil; a component of the default state is put with AShared true.
    void Put(const String& AInstanceName, TComponent* AComponent, bool AShared);

private:
    std::unique_ptr<TPoolMeta> CreateMeta(const String& AInstanceName, const String& AClassName, TXState* AState,
                                          bool AShared, const wchar_t* AProcName) const;
};

// The object pool's component collection.
TComponentCollection* ComponentCollection();
