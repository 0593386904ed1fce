/*
 * Keeps reusable items in collections, one collection per collection class, all held by a single
 * process-wide TPool. Each item carries a TPoolMeta that records whether it is in use and decides
 * whether it fits a request. A caller gets its collection from the pool and calls Get with a
 * request; Get either hands out a fitting item or returns null and leaves the request with the
 * caller, who then builds a new item from it. Return marks an item free but keeps it in its
 * collection for the next request.
 */
#include "Poolable.h"

#include "ModuleRegistry.h"
#include "SystemTL.h"

namespace {
// Freed by the module's clean-up step, never by a static destructor.
TPool* Pool = nullptr;

// Order counts: the same lines in another order are a different parameter set, so requests meant
// to share an item must fill their parameters in the same order.
bool SameLines(const TStrings& a, const TStrings& b)
{
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a.Strings(i) != b.Strings(i)) return false;
    return true;
}

const TPoolMetaSingleton* AsSingleton(const TPoolMeta* meta) { return dynamic_cast<const TPoolMetaSingleton*>(meta); }

const TPoolMetaRange* AsRange(const TPoolMeta* meta) { return dynamic_cast<const TPoolMetaRange*>(meta); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// TPoolMeta

TPoolMeta::TPoolMeta(const String& AInstanceName)
    : FInUse(true), FStateChanged(Now()), FInstanceName(AInstanceName), FParams(std::make_unique<TStringList>())
{}

TPoolMeta::~TPoolMeta() = default;

// Only a range and a non-range under the same name exclude each other. Two ranges or two
// singletons of one name pass here; whether an item can be reused is decided by Matches.
bool TPoolMeta::CanCoexist(const TPoolMeta* APoolMeta) const
{
    if (FInstanceName != APoolMeta->InstanceName()) return true;
    return (AsRange(this) != nullptr) == (AsRange(APoolMeta) != nullptr);
}

// Has three outcomes: true for a usable item, false for one to pass over, and ERangeError when the
// request is an unshared singleton and the item with equal parameters is in use. The exception
// leaves through IndexOf and Get, so such a request ends there instead of leading to a second
// item.
bool TPoolMeta::Matches(const TPoolMeta* APoolMeta) const
{
    if (!SameLines(*FParams, *APoolMeta->Params())) return false;
    const TPoolMetaSingleton* requested = AsSingleton(APoolMeta);
    // A shared singleton fits even while in use; anything else needs a free item.
    if ((requested && requested->Shared()) || !FInUse) return true;
    if (requested) {
        throw ERangeError(
            Format(L"%s.IndexOf Reserved item in use: PoolItemMetaClass = %s\r"
                   L"New Item: InstanceName=%s; InUse=%d; Params:\r%s\r"
                   L"Pool Item: InstanceName=%s; InUse=%d; Params:\r%s",
                   {ClassName(), APoolMeta->ClassName(), APoolMeta->InstanceName(), APoolMeta->InUse() ? 1 : 0,
                    APoolMeta->Params()->Text(), FInstanceName, FInUse ? 1 : 0, FParams->Text()}));
    }
    return false;
}

bool TPoolMeta::IsSharedSingleton() const
{
    const TPoolMetaSingleton* singleton = AsSingleton(this);
    return singleton && singleton->Shared();
}

bool TPoolMeta::IsExclusive() const { return !IsSharedSingleton(); }

void TPoolMeta::SetInUse(bool AInUse, const String& AInstanceName)
{
    // A shared singleton has no single holder, so its flag keeps the value true from construction,
    // whoever returns it.
    if (!IsSharedSingleton()) FInUse = AInUse;
    // A range item takes the name of each new holder: one returned by "A" and then requested by
    // "B" becomes "B". Other items receive a name only while they have none, and an empty name
    // changes nothing.
    if (!AInstanceName.empty() && (FInstanceName.empty() || (AInUse && AsRange(this)))) FInstanceName = AInstanceName;
    FStateChanged = Now();
}

// ---------------------------------------------------------------------------------------------
// TPoolMetaSingleton, TPoolMetaRange

TPoolMetaSingleton::TPoolMetaSingleton(const String& AInstanceName, bool AShared)
    : TPoolMeta(AInstanceName), FShared(AShared)
{}

bool TPoolMetaSingleton::Matches(const TPoolMeta* APoolMeta) const
{
    // Kind, name and sharing are compared before the inherited check, because that check may
    // raise; a singleton of another name must be passed over quietly.
    const TPoolMetaSingleton* requested = AsSingleton(APoolMeta);
    return requested && requested->InstanceName() == InstanceName() && requested->Shared() == FShared &&
           TPoolMeta::Matches(APoolMeta);
}

TPoolMetaRange::TPoolMetaRange(const String& AInstanceName, int AMaxCount, bool ARecyclable, int AMinPeriod,
                               int ACleanupPeriod)
    : TPoolMeta(AInstanceName), FMaxCount(AMaxCount), FRecyclable(ARecyclable), FMinPeriodKeep(AMinPeriod),
      FMaxPeriodExpire(ACleanupPeriod)
{}

bool TPoolMetaRange::Matches(const TPoolMeta* APoolMeta) const
{
    // The name is left out on purpose of the comparison: a free item serves any range request with
    // the same limits and parameters, and SetInUse then renames it. For a range request the
    // inherited check does not raise, so items in use are simply skipped.
    const TPoolMetaRange* requested = AsRange(APoolMeta);
    return requested && requested->FMaxCount == FMaxCount && requested->FRecyclable == FRecyclable &&
           requested->FMinPeriodKeep == FMinPeriodKeep && requested->FMaxPeriodExpire == FMaxPeriodExpire &&
           TPoolMeta::Matches(APoolMeta);
}

// ---------------------------------------------------------------------------------------------
// TPoolMetaFactory

std::unique_ptr<TPoolMetaSingleton> TPoolMetaFactory::Singleton(const String& AInstanceName, bool AShared)
{
    if (AInstanceName.empty())
        throw EQuorvelException(L"TPoolMetaFactory", L"Singleton",
                                L"Singleton items have to be marked with a unique identifier name.");
    return std::make_unique<TPoolMetaSingleton>(AInstanceName, AShared);
}

std::unique_ptr<TPoolMetaRange> TPoolMetaFactory::Range(const String& ARangeName, int AMaxCount, bool ARecyclable,
                                                        int AMinPeriodKeep, int AMaxPeriodExpire)
{
    // Zero passes, as does any count from 2 up; 1 and negative counts are refused.
    if (AMaxCount == 1 || AMaxCount < 0)
        throw EQuorvelException(L"TPoolMetaFactory", L"Range",
                                L"Range can be 0 or >1. For one instance use Singleton.");
    if (AMinPeriodKeep > 0 || AMaxPeriodExpire > 0) {
        if (!ARecyclable)
            throw EQuorvelException(L"TPoolMetaFactory", L"Range", L"Periods can only be used with Recyclable.");
        // The limits are compared only when an expiry is given: keep 10 with expire 10 is refused,
        // keep 10 with expire 0 is accepted.
        if (AMaxPeriodExpire > 0 && AMinPeriodKeep >= AMaxPeriodExpire)
            throw EQuorvelException(
                L"TPoolMetaFactory", L"Range",
                L"Expired items can not be defined with value less then minimum period to keep value.");
    }
    return std::make_unique<TPoolMetaRange>(ARangeName, AMaxCount, ARecyclable, AMinPeriodKeep, AMaxPeriodExpire);
}

// ---------------------------------------------------------------------------------------------
// TPoolableItem

TCollection* TPoolableItem::CheckedCollection(TPoolableCollection* Collection, const TPoolMeta* APoolMeta,
                                              const TMetaClass& AItemClass)
{
    // Runs while the base class argument is being evaluated, so a refused item never reaches the
    // TCollectionItem constructor and does not join the collection.
    if (!Collection->BeforeCreateCheck(APoolMeta))
        throw ERangeError(Format(L"%s.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = '%s'",
                                 {AItemClass.ClassName(), APoolMeta->ClassName()}));
    return Collection;
}

// The base is initialised before FPoolMeta, so APoolMeta still owns the request when
// CheckedCollection reads it; only afterwards does the item take ownership.
TPoolableItem::TPoolableItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                             const TMetaClass& AItemClass)
    : TCollectionItem(CheckedCollection(Collection, APoolMeta.get(), AItemClass)), FPoolMeta(std::move(APoolMeta))
{}

TPoolableItem::~TPoolableItem() = default;

// ---------------------------------------------------------------------------------------------
// TPoolableCollection

TPoolableCollection::TPoolableCollection(TPoolableItemClass ItemClass)
    : TCollection(TCollectionItemClass(ItemClass.Meta())), FPoolMetaFactory(std::make_unique<TPoolMetaFactory>(nullptr))
{}

TPoolableCollection::~TPoolableCollection()
{
    // Items are deleted whether or not they are in use, so pointers obtained from Get end with the
    // collection.
    FPoolMetaFactory.reset();
    while (Count() > 0) Delete(Count() - 1);
}

int TPoolableCollection::IndexOf(const TPoolMeta* APoolMeta) const
{
    // Searches from the end, so among several fitting items the one at the highest index is handed
    // out.
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->PoolMeta()->Matches(APoolMeta)) return i;
    return -1;
}

bool TPoolableCollection::BeforeCreateCheck(const TPoolMeta* APoolMeta) const
{
    // A request for a shared singleton skips the name check against existing items.
    if (!APoolMeta->IsExclusive()) return true;
    for (int i = 0; i < Count(); ++i)
        if (!APoolMeta->CanCoexist(Items(i)->PoolMeta())) return false;
    return true;
}

void TPoolableCollection::Return(TCollectionItem* AItem)
{
    // The empty name leaves the item's own name in place. The cast requires AItem to be a
    // TPoolableItem.
    static_cast<TPoolableItem*>(AItem)->PoolMeta()->SetInUse(false, L"");
}

// The result tells who owns the request. With an item returned, APoolMeta is empty and the request
// is freed here; with null, APoolMeta is filled again and must go into the new item.
TPoolableItem* TPoolableCollection::Get(TPoolableItemClass, std::unique_ptr<TPoolMeta>& APoolMeta)
{
    std::unique_ptr<TPoolMeta> meta = std::move(APoolMeta);  // freed on every refusal
    if (!meta->IsValid()) throw EQuorvelException(ClassName(), L"Get", L"Invalid Pool Meta Data! Validation failed");
    const int index = IndexOf(meta.get());
    if (index >= 0) {
        TPoolableItem* item = Items(index);
        item->PoolMeta()->SetInUse(true, meta->InstanceName());
        return item;
    }
    // Checked after the search, so a full collection can still hand out a fitting item and refuses
    // only growth.
    if (Count() >= Capacity())
        throw ERangeError(Format(L"%s.Get: Capacity range overflow: Capacity = %d. by PoolMetaClass = '%s'.",
                                 {ClassName(), Capacity(), meta->ClassName()}));
    APoolMeta = std::move(meta);  // still the caller's, for the new item
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TPool

TPool::TPool(TComponent*) : TComponent(nullptr)
{
    // Raised before Pool is assigned, so the existing instance stays in place.
    if (Pool) throw Exception(L"TPool implementation is singleton. Only one instance permited.");
    Pool = this;
}

TPool::~TPool()
{
    // Cleared before the collections go, so GetPool does not return a pool that is being
    // destroyed.
    if (Pool == this) Pool = nullptr;
    for (int i = FPoolCollectionList.Count() - 1; i >= 0; --i)
        delete static_cast<TPoolableCollection*>(FPoolCollectionList.Items(i));
    FPoolCollectionList.Clear();
    // The inherited destructor then frees the owned components, the last created first.
}

TPoolableCollection* TPool::GetCollection(TPoolableCollectionClass APoolableCollectionClass)
{
    // Collections are told apart by class name, so two requests for the same class share one
    // collection.
    const String name = APoolableCollectionClass.ClassName();
    for (int i = 0; i < FPoolCollectionList.Count(); ++i) {
        auto* collection = static_cast<TPoolableCollection*>(FPoolCollectionList.Items(i));
        if (collection->ClassName() == name) return collection;
    }
    // The list stores a plain pointer; the unique_ptr frees the collection if Add raises, and
    // gives it up once the list holds it.
    std::unique_ptr<TPoolableCollection> created(
        APoolableCollectionClass.Create(APoolableCollectionClass.ClassFunctions().GetItemClass()));
    FPoolCollectionList.Add(created.get());
    return created.release();
}

void TPool::Return(TCollectionItem* AItem)
{
    // The item is looked up by address in each collection; one that the pool does not hold is
    // ignored.
    for (int i = 0; i < FPoolCollectionList.Count(); ++i) {
        auto* collection = static_cast<TPoolableCollection*>(FPoolCollectionList.Items(i));
        for (int j = 0; j < collection->Count(); ++j)
            if (collection->Items(j) == AItem) {
                collection->Return(AItem);
                break;
            }
    }
}

TPool* GetPool()
{
    if (!Pool) new TPool(nullptr);  // becomes the process-wide instance
    return Pool;
}

void PoolableStartup() { Pool = nullptr; }

void PoolableCleanup()
{
    delete Pool;  // the destructor clears the variable
}

namespace {
const TModuleRegistration Registration(TModulePlace::Poolable, &PoolableStartup, &PoolableCleanup);
}
