#include "PoolableComponent.h"

#include "BaseMX.h"
#include "BaseX.h"
#include "SystemTL.h"

namespace {
const wchar_t* const UnsupportedClassText = L"Currently only TBaseMX and TBaseQuery or any derived classes supported!";

bool IsPoolableClass(const TMetaClass& AClass)
{
    return AClass.InheritsFrom(ClassOf<TBaseQuery>()) || AClass.InheritsFrom(ClassOf<TBaseMX>());
}
}  // namespace

// Hears of the component's end and takes the item out of the pool with it.
class TComponentItem::TComponentWatch : public TComponent {
public:
    TComponentWatch(TComponentItem* AItem, TComponent* AComponent) : TComponent(nullptr), FItem(AItem)
    {
        FreeNotification(AComponent);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FItem->Component()) delete FItem;  // frees this watch too
    }

private:
    TComponentItem* FItem;
};

TComponentItem::TComponentItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                               TComponent* AComponent)
    : TPoolableItem(Collection, std::move(APoolMeta), ClassOf<TComponentItem>()), FComponent(AComponent),
      FWatch(std::make_unique<TComponentWatch>(this, AComponent))
{}

TComponentItem::~TComponentItem() = default;

TComponentCollection::TComponentCollection(TPoolableItemClass ItemClass) : TPoolableCollection(ItemClass)
{
    SetCapacity(50);
}

std::unique_ptr<TPoolMeta> TComponentCollection::CreateMeta(const String& AInstanceName, const String& AClassName,
                                                            TXState* AState, bool AShared,
                                                            const wchar_t* AProcName) const
{
    if (!AState) throw EQuorvelException(ClassName(), AProcName, L"A pooled component needs a connection state.");
    std::unique_ptr<TPoolMeta> meta = TPoolMetaFactory::Singleton(AInstanceName, AShared);
    TStrings* params = meta->Params();
    params->Add(L"InstanceName=" + AInstanceName);
    params->Add(L"ClassName=" + AClassName);
    params->Add(L"HostName=" + AState->GetServerName());
    // The state itself, not its server session: a reconnect gives the state a new session, and an
    // ended session's number may come to another state.
    params->Add(L"ConnectionId=" + std::to_wstring(AState->Serial()));
    return meta;
}

TComponent* TComponentCollection::Get(const TMetaClass& AClass, const String& AInstanceName, TXState* AState)
{
    if (!IsPoolableClass(AClass)) throw EQuorvelException(ClassName(), L"Get", UnsupportedClassText);
    std::unique_ptr<TPoolMeta> meta =
        CreateMeta(AInstanceName, AClass.ClassName(), AState, AState == TXState::GetDefaultState(), L"Get");
    TPoolableItem* item = TPoolableCollection::Get(ClassOf<TComponentItem>(), meta);
    if (!item) return nullptr;  // the request's meta goes with this scope
    // Pooled components are shared by every caller, never held by one.
    item->PoolMeta()->SetInUse(false, L"");
    return static_cast<TComponentItem*>(item)->Component();
}

void TComponentCollection::Put(const String& AInstanceName, TComponent* AComponent, bool AShared)
{
    IState* stateful = nullptr;
    if (auto* query = dynamic_cast<TBaseQuery*>(AComponent))
        stateful = query;
    else if (auto* model = dynamic_cast<TBaseMX*>(AComponent))
        stateful = model;
    if (!stateful) throw EQuorvelException(ClassName(), L"Put", UnsupportedClassText);
    auto* item = new TComponentItem(
        this, CreateMeta(AInstanceName, AComponent->ClassName(), stateful->State(), AShared, L"Put"), AComponent);
    item->PoolMeta()->SetInUse(false, L"");
}

TComponentCollection* ComponentCollection()
{
    return static_cast<TComponentCollection*>(GetPool()->GetCollection(ClassOf<TComponentCollection>()));
}
