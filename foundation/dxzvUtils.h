#pragma once
// What the data-aware tree-list grid needs of the run-time's generic containers: the list of
// its selected rows (each row's bookmark with the node that shows it) and the check whether a
// lookup column may be edited.

#include <memory>
#include <utility>

#include "Classes.h"
#include "Fields.h"
#include "GenericCollections.h"
#include "TreeListGrid.h"

// Keys and values in two parallel lists: the value at index i belongs to the key at index i.
// The list owns its two lists, not what their entries refer to. OnChange fires for every
// entry either list gains or loses, so adding or deleting one pair fires it twice.
template <class TKey, class TValue>
class TPairList : public TPersistent {
public:
    TPairList() : FKeys(std::make_unique<Generics::TList<TKey>>()), FValues(std::make_unique<Generics::TList<TValue>>())
    {
        FKeys->OnNotify = [this](TObject*, const TKey&, Generics::TCollectionNotification) { Changed(); };
        FValues->OnNotify = [this](TObject*, const TValue&, Generics::TCollectionNotification) { Changed(); };
    }
    // Frees both lists without firing OnChange.
    ~TPairList() override = default;

    // Appends the key with the value type's default; answers its index.
    int Add(const TKey& AKey) { return AddObject(AKey, TValue{}); }
    int AddObject(const TKey& AKey, const TValue& AValue)
    {
        FKeys->Add(AKey);
        return FValues->Add(AValue);
    }
    // Index may be Count (appends); beyond that raises "Argument out of range".
    void Insert(int Index, const TKey& AKey) { InsertObject(Index, AKey, TValue{}); }
    void InsertObject(int Index, const TKey& AKey, const TValue& AValue)
    {
        FKeys->Insert(Index, AKey);
        FValues->Insert(Index, AValue);
    }
    void Delete(int I)
    {
        FKeys->Delete(I);
        FValues->Delete(I);
    }
    void Clear()
    {
        FKeys->Clear();
        FValues->Clear();
    }
    // Index of the first equal key or value, -1 when absent.
    int IndexOf(const TKey& AKey) const { return FKeys->IndexOf(AKey); }
    int IndexOfObject(const TValue& AValue) const { return FValues->IndexOf(AValue); }

    // From another pair list of the same kind: its pairs replace these, and OnChange fires once
    // at the end instead of once per entry. Any other source raises EConvertError.
    void Assign(const TPersistent* Source) override;

    int Count() const { return FKeys->Count(); }
    int Capacity() const { return FKeys->Capacity(); }
    void SetCapacity(int AValue)
    {
        FKeys->SetCapacity(AValue);
        FValues->SetCapacity(AValue);
    }
    // An index outside 0 to Count - 1 raises EArgumentOutOfRangeException "Argument out of range".
    const TKey& Keys(int Index) const { return FKeys->Items(Index); }
    const TValue& Values(int Index) const { return FValues->Items(Index); }

    TNotifyEvent OnChange;

private:
    void Changed()
    {
        if (OnChange) OnChange(this);
    }

    std::unique_ptr<Generics::TList<TKey>> FKeys;
    std::unique_ptr<Generics::TList<TValue>> FValues;
};

template <class TKey, class TValue>
void TPairList<TKey, TValue>::Assign(const TPersistent* Source)
{
    const auto* other = dynamic_cast<const TPairList*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    // Clearing first would empty the source too.
    if (other == this) return;

    TNotifyEvent saved = std::exchange(OnChange, nullptr);
    try {
        Clear();
        SetCapacity(other->Count());
        for (int i = 0; i < other->Count(); ++i) FKeys->Add(other->Keys(i));
        for (int i = 0; i < other->Count(); ++i) FValues->Add(other->Values(i));
    } catch (...) {
        // No key may be left without its value.
        Clear();
        OnChange = std::move(saved);
        Changed();
        throw;
    }
    OnChange = std::move(saved);
    Changed();
}

// The grid's list of selected rows: each row's bookmark with the node that shows it.
extern template class TPairList<TArray<Byte>, TdxTreeListNode*>;

// Whether the user may edit a lookup field: it must belong to a dataset and name at least one
// key field (KeyFields), and every one of those must be modifiable. A key field the dataset
// does not have raises EDatabaseError, as the dataset's FieldByName does.
bool IsLookupFieldEditable(const TField* AField);
