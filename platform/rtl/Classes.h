#pragma once
// Objects and class references, components with owners, pointer and object lists, string lists
// and collections.

#include "SysUtils.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class TObject;
class TMetaClass;

// The argument lists of a hierarchy's virtual constructors, as function types:
// using TCreateSignatures = TSignatures<void(TComponent*)>;
template <class... Signatures>
struct TSignatures {};

namespace rtl_detail {

template <class T, class Signature>
struct TFactoryOf;
template <class T, class... P>
struct TFactoryOf<T, void(P...)> {
    static TObject* Create(P... args);
};

template <class T, class Signature>
struct TConstructible : std::false_type {};
template <class T, class... P>
struct TConstructible<T, void(P...)> : std::bool_constant<!std::is_abstract_v<T> && std::is_constructible_v<T, P...>> {
};

template <class Signature>
struct TCall;
template <class... P>
struct TCall<void(P...)> {
    template <class... A>
    static TObject* Invoke(void (*factory)(), A&&... args)
    {
        return reinterpret_cast<TObject* (*)(P...)>(factory)(std::forward<A>(args)...);
    }
};

template <class Signature, class... A>
struct TAccepts : std::false_type {};
template <class... P, class... A>
struct TAccepts<void(P...), A...>
    : std::bool_constant<sizeof...(P) == sizeof...(A) && std::is_invocable_v<void (*)(P...), A...>> {};

// The first signature of the list that the arguments A... fit; void when none does.
template <class List, class... A>
struct TPickSignature {
    using type = void;
};
template <class S, class... Rest, class... A>
struct TPickSignature<TSignatures<S, Rest...>, A...> {
    using type =
        std::conditional_t<TAccepts<S, A...>::value, S, typename TPickSignature<TSignatures<Rest...>, A...>::type>;
};

template <class T, class = void>
struct TSignaturesOf {
    using type = TSignatures<>;
};
template <class T>
struct TSignaturesOf<T, std::void_t<typename T::TCreateSignatures>> {
    using type = typename T::TCreateSignatures;
};

String ClassNameOf(const std::type_info& type);

}  // namespace rtl_detail

// What the run time knows of a class: its name, which classes it descends from, and how to
// create an instance of it through the virtual constructors of its hierarchy. One per class,
// obtained with ClassOf<T>().
class TMetaClass {
public:
    const String& ClassName() const { return FName; }
    // True when this class is `ancestor` or descends from it.
    bool InheritsFrom(const TMetaClass& ancestor) const { return ancestor.FCatches(FThrow); }
    bool IsInstance(const TObject* object) const { return object && FIsInstance(object); }
    bool operator==(const TMetaClass& other) const { return FType == other.FType; }

    // Creates an instance with the constructor of the given signature; EInvalidOperation when
    // the class has none (an abstract class, or one without that constructor).
    template <class Signature, class... P>
    TObject* CreateWith(P&&... args) const;

    // The class functions of this class. A hierarchy that has class functions declares them as
    // a struct TClassFunctions of function pointers with a static Of<T>() that fills it from
    // T's static functions; Of<T> picks a descendant's own functions where it declares them,
    // so a class reference calls those of the class it holds. EInvalidOperation when this
    // class has no such table.
    template <class Table>
    const Table& ClassFunctions() const;

    template <class T>
    static TMetaClass Make();

private:
    TMetaClass(std::type_index type) : FType(type) {}
    template <class T, class... S>
    void AddFactories(TSignatures<S...>);
    template <class T, class Signature>
    void AddFactory();

    std::type_index FType;
    String FName;
    void (*FThrow)() = nullptr;
    bool (*FCatches)(void (*thrower)()) = nullptr;
    bool (*FIsInstance)(const TObject*) = nullptr;
    std::vector<std::pair<std::type_index, void (*)()>> FFactories;
    std::shared_ptr<const void> FClassFunctions;
    std::type_index FClassFunctionsType = std::type_index(typeid(void));
};

template <class T>
const TMetaClass& ClassOf()
{
    static const TMetaClass meta = TMetaClass::Make<T>();
    return meta;
}

// A class reference ("class of Base"): holds some class that descends from Base and creates
// instances of that class, the most derived one, not of Base.
template <class Base>
class TClassRef {
public:
    TClassRef() = default;
    TClassRef(std::nullptr_t) {}
    // EInvalidCast when the class does not descend from Base.
    TClassRef(const TMetaClass& meta) : FMeta(&meta)
    {
        if (!meta.InheritsFrom(ClassOf<Base>()))
            throw EInvalidCast(L"Invalid class typecast: " + meta.ClassName() + L" is not a " +
                               ClassOf<Base>().ClassName());
    }

    bool Assigned() const { return FMeta != nullptr; }
    const TMetaClass& Meta() const { return *FMeta; }
    String ClassName() const { return FMeta ? FMeta->ClassName() : String(); }
    bool InheritsFrom(const TMetaClass& ancestor) const { return FMeta && FMeta->InheritsFrom(ancestor); }
    bool operator==(const TClassRef& other) const
    {
        return FMeta == other.FMeta || (FMeta && other.FMeta && *FMeta == *other.FMeta);
    }

    // The class functions (TMetaClass::ClassFunctions) of the class held.
    template <class B = Base>
    const typename B::TClassFunctions& ClassFunctions() const
    {
        if (!FMeta) throw EInvalidOperation(L"Cannot call a class function of an unassigned class reference");
        return FMeta->template ClassFunctions<typename B::TClassFunctions>();
    }

    // Runs the virtual constructor of Base's hierarchy that fits the arguments.
    template <class... A>
    Base* Create(A&&... args) const
    {
        using Signature =
            typename rtl_detail::TPickSignature<typename rtl_detail::TSignaturesOf<Base>::type, A...>::type;
        static_assert(!std::is_void_v<Signature>, "no virtual constructor of this class takes these arguments");
        if (!FMeta) throw EInvalidOperation(L"Cannot create an instance of an unassigned class reference");
        return static_cast<Base*>(FMeta->CreateWith<Signature>(std::forward<A>(args)...));
    }

private:
    const TMetaClass* FMeta = nullptr;
};

// ---------------------------------------------------------------------------------------------

class TObject {
public:
    using TCreateSignatures = TSignatures<void()>;

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The name of the object's own (most derived) class.
    String ClassName() const { return rtl_detail::ClassNameOf(typeid(*this)); }
    bool InheritsFrom(const TMetaClass& cls) const { return cls.IsInstance(this); }
};

using TClass = TClassRef<TObject>;

template <class T>
void FreeAndNil(T*& object)
{
    T* old = object;
    object = nullptr;
    delete old;
}

using TNotifyEvent = std::function<void(TObject* sender)>;

class TPersistent : public TObject {
public:
    // Copies the source's state; the default asks the source (AssignTo), and raises
    // EConvertError ("Cannot assign a X to a Y") when neither side knows the other.
    virtual void Assign(const TPersistent* source);

protected:
    virtual void AssignTo(TPersistent* dest) const;
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

// ---------------------------------------------------------------------------------------------
// Components: an owner frees the components it owns, the last created first.

enum TOperation { opInsert, opRemove };
enum TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning, csFreeNotification };
using TComponentState = TSet<TComponentStateItem>;

class TComponent : public TPersistent {
public:
    using TCreateSignatures = TSignatures<void(TComponent*)>;

    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const String& Name() const { return FName; }
    // EComponentError for a name that is not an identifier or that another component of the
    // same owner already has (case ignored).
    void SetName(const String& name);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t tag) { FTag = tag; }
    TComponentState ComponentState() const { return FComponentState; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(const String& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees the owned components now, the last created first. A descendant whose Notification
    // uses its own fields calls this first in its destructor.
    void DestroyComponents();

    // Asks to be told (Notification with opRemove) when `component` is freed, and the other way
    // round; components of the same owner hear of each other through the owner anyway.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // Called on the owner for components inserted and removed, and on components that asked
    // for free notification; the default passes it on to the owned components.
    virtual void Notification(TComponent* component, TOperation operation);
    void Destroying();

private:
    void ValidateRename(TComponent* component, const String& currentName, const String& newName) const;
    void Unlink(TComponent* component);

    TComponent* FOwner = nullptr;
    String FName;
    std::intptr_t FTag = 0;
    TComponentState FComponentState;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
};

using TComponentClass = TClassRef<TComponent>;

// ---------------------------------------------------------------------------------------------
// Lists

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// A list of pointers that tells Notify of every pointer added, deleted or extracted.
// A descendant that overrides Notify calls Clear() in its own destructor, because the base
// destructor can only reach the base Notify.
class TList : public TObject {
public:
    TList() = default;
    ~TList() override;

    int Count() const { return static_cast<int>(FList.size()); }
    void SetCount(int count);
    int Capacity() const { return FCapacity; }
    void SetCapacity(int capacity);

    void* Items(int index) const;
    void SetItems(int index, void* item);
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }

    int Add(void* item);
    void Insert(int index, void* item);
    void Delete(int index);
    int Remove(void* item);
    void* Extract(void* item);
    int IndexOf(const void* item) const;
    void Clear();
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    void Pack();  // removes the nil entries
    void Sort(const std::function<int(void*, void*)>& compare);

protected:
    virtual void Notify(void* item, TListNotification action);
    [[noreturn]] static void Error(const wchar_t* format, int data);

private:
    void CheckIndex(int index) const;
    void Grow();

    std::vector<void*> FList;
    int FCapacity = 0;
};

// A list of objects that frees its objects when it owns them (the default).
class TObjectList : public TList {
public:
    explicit TObjectList(bool ownsObjects = true) : FOwnsObjects(ownsObjects) {}
    ~TObjectList() override;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool owns) { FOwnsObjects = owns; }

    TObject* Items(int index) const { return static_cast<TObject*>(TList::Items(index)); }
    void SetItems(int index, TObject* item) { TList::SetItems(index, item); }
    TObject* First() const { return Items(0); }
    TObject* Last() const { return Items(Count() - 1); }
    int Add(TObject* item) { return TList::Add(item); }
    void Insert(int index, TObject* item) { TList::Insert(index, item); }
    int Remove(TObject* item) { return TList::Remove(item); }
    TObject* Extract(TObject* item) { return static_cast<TObject*>(TList::Extract(item)); }
    int IndexOf(const TObject* item) const { return TList::IndexOf(item); }

protected:
    void Notify(void* item, TListNotification action) override;

private:
    bool FOwnsObjects;
};

// ---------------------------------------------------------------------------------------------
// String lists

enum TDuplicates { dupIgnore, dupAccept, dupError };

// Lines with an object each. The storage belongs to the descendants (TStringList, the lines of
// a control); everything else is built on the few virtual operations.
class TStrings : public TPersistent {
public:
    TStrings() = default;

    virtual int Count() const = 0;
    String Strings(int index) const { return Get(index); }
    void SetStrings(int index, const String& s) { Put(index, s); }
    TObject* Objects(int index) const { return GetObj(index); }
    void SetObjects(int index, TObject* object) { PutObj(index, object); }

    virtual int Add(const String& s);
    virtual int AddObject(const String& s, TObject* object);
    int AddPair(const String& name, const String& value);
    void AddStrings(const TStrings& strings);
    virtual void Insert(int index, const String& s) = 0;
    virtual void InsertObject(int index, const String& s, TObject* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int index1, int index2);
    virtual void Move(int curIndex, int newIndex);

    virtual int IndexOf(const String& s) const;
    int IndexOfName(const String& name) const;
    int IndexOfObject(const TObject* object) const;
    bool Equals(const TStrings& other) const;

    // name=value lines; setting an empty value removes the line.
    String Names(int index) const;
    String Values(const String& name) const;
    void SetValues(const String& name, const String& value);
    String ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const String& value);
    wchar_t NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(wchar_t separator) { FNameValueSeparator = separator; }

    // The lines joined with CR LF after each; setting splits at CR, LF and CR LF.
    String Text() const;
    void SetText(const String& text);

    // Items separated by Delimiter, quoted with QuoteChar where needed. Unless StrictDelimiter
    // is set, blanks and control characters also end an unquoted item.
    String DelimitedText() const;
    void SetDelimitedText(const String& text);
    wchar_t Delimiter() const { return FDelimiter; }
    void SetDelimiter(wchar_t delimiter) { FDelimiter = delimiter; }
    wchar_t QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(wchar_t quote) { FQuoteChar = quote; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool strict) { FStrictDelimiter = strict; }
    // DelimitedText with "," and '"', not strict.
    String CommaText() const;
    void SetCommaText(const String& text);

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(const TPersistent* source) override;
    std::vector<String> ToVector() const;

protected:
    virtual String Get(int index) const = 0;
    virtual void Put(int index, const String& s);
    virtual TObject* GetObj(int index) const;
    virtual void PutObj(int index, TObject* object);
    virtual void SetUpdateState(bool updating);
    // Compares two lines as IndexOf and IndexOfName do: case ignored unless a descendant says so.
    virtual int CompareStrings(const String& s1, const String& s2) const;
    [[noreturn]] static void Error(const wchar_t* format, int data);

private:
    wchar_t FDelimiter = L',';
    wchar_t FQuoteChar = L'"';
    wchar_t FNameValueSeparator = L'=';
    bool FStrictDelimiter = false;
    int FUpdateCount = 0;
};

class TStringList : public TStrings {
public:
    explicit TStringList(bool ownsObjects = false) : FOwnsObjects(ownsObjects) {}
    ~TStringList() override;

    int Count() const override { return static_cast<int>(FList.size()); }
    int Add(const String& s) override;
    int AddObject(const String& s, TObject* object) override;
    void Insert(int index, const String& s) override;
    void InsertObject(int index, const String& s, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    void Exchange(int index1, int index2) override;
    int IndexOf(const String& s) const override;

    // Binary search of a sorted list: true when found; index is where s is or would go.
    bool Find(const String& s, int& index) const;
    void Sort();
    void CustomSort(const std::function<int(TStringList& list, int index1, int index2)>& compare);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool owns) { FOwnsObjects = owns; }

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    String Get(int index) const override;
    void Put(int index, const String& s) override;
    TObject* GetObj(int index) const override;
    void PutObj(int index, TObject* object) override;
    void SetUpdateState(bool updating) override;
    int CompareStrings(const String& s1, const String& s2) const override;
    virtual void Changed();
    virtual void Changing();

private:
    struct TItem {
        String Text;
        TObject* Object = nullptr;
    };
    void CheckIndex(int index) const;
    void InsertItem(int index, const String& s, TObject* object);

    std::vector<TItem> FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects;
    TDuplicates FDuplicates = dupIgnore;
};

// ---------------------------------------------------------------------------------------------
// Collections: a collection owns its items; each item knows its collection, its position
// (Index) and an ID that is unique within the collection for its lifetime.

class TCollection;

class TCollectionItem : public TPersistent {
public:
    using TCreateSignatures = TSignatures<void(TCollection*)>;

    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    void SetCollection(TCollection* collection);
    int ID() const { return FID; }
    int Index() const;
    void SetIndex(int index);
    virtual String DisplayName() const { return ClassName(); }

protected:
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

using TCollectionItemClass = TClassRef<TCollectionItem>;

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent {
public:
    using TCreateSignatures = TSignatures<void(TCollectionItemClass)>;

    explicit TCollection(TCollectionItemClass itemClass);
    ~TCollection() override;

    TCollectionItemClass ItemClass() const { return FItemClass; }
    int Count() const { return FItems.Count(); }
    int Capacity() const { return FItems.Capacity(); }
    void SetCapacity(int capacity) { FItems.SetCapacity(capacity); }
    TCollectionItem* Items(int index) const { return static_cast<TCollectionItem*>(FItems.Items(index)); }

    // A new item of the item class, created through its virtual constructor.
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;
    void BeginUpdate();
    void EndUpdate();
    virtual TPersistent* Owner() const { return nullptr; }

    void Assign(const TPersistent* source) override;

protected:
    virtual void Notify(TCollectionItem* item, TCollectionNotification action);
    // Called after changes while no update is pending; item is nil when all items changed.
    virtual void Update(TCollectionItem* item);
    void Changed();
    int UpdateCount() const { return FUpdateCount; }

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);

    TCollectionItemClass FItemClass;
    TList FItems;
    int FNextID = 0;
    int FUpdateCount = 0;
};

// ---------------------------------------------------------------------------------------------
// Template definitions

template <class T, class... P>
TObject* rtl_detail::TFactoryOf<T, void(P...)>::Create(P... args)
{
    return new T(std::forward<P>(args)...);
}

template <class T>
TMetaClass TMetaClass::Make()
{
    static_assert(std::is_base_of_v<TObject, T>, "a class reference needs a TObject descendant");
    TMetaClass meta{std::type_index(typeid(T))};
    meta.FName = rtl_detail::ClassNameOf(typeid(T));
    // Descent between two classes known only at run time: a thrown T* is caught as a pointer to
    // any of its public bases.
    meta.FThrow = [] { throw static_cast<T*>(nullptr); };
    meta.FCatches = [](void (*thrower)()) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    };
    meta.FIsInstance = [](const TObject* object) { return dynamic_cast<const T*>(object) != nullptr; };
    meta.AddFactories<T>(typename rtl_detail::TSignaturesOf<T>::type{});
    if constexpr (requires { typename T::TClassFunctions; }) {
        using Table = typename T::TClassFunctions;
        meta.FClassFunctions = std::make_shared<const Table>(Table::template Of<T>());
        meta.FClassFunctionsType = std::type_index(typeid(Table));
    }
    return meta;
}

template <class Table>
const Table& TMetaClass::ClassFunctions() const
{
    if (!FClassFunctions || FClassFunctionsType != std::type_index(typeid(Table)))
        throw EInvalidOperation(L"The class " + FName + L" has no such class functions");
    return *static_cast<const Table*>(FClassFunctions.get());
}

template <class T, class... S>
void TMetaClass::AddFactories(TSignatures<S...>)
{
    (AddFactory<T, S>(), ...);
}

template <class T, class Signature>
void TMetaClass::AddFactory()
{
    if constexpr (rtl_detail::TConstructible<T, Signature>::value)
        FFactories.emplace_back(std::type_index(typeid(Signature)),
                                reinterpret_cast<void (*)()>(&rtl_detail::TFactoryOf<T, Signature>::Create));
}

template <class Signature, class... P>
TObject* TMetaClass::CreateWith(P&&... args) const
{
    for (const auto& [type, factory] : FFactories)
        if (type == std::type_index(typeid(Signature)))
            return rtl_detail::TCall<Signature>::Invoke(factory, std::forward<P>(args)...);
    throw EInvalidOperation(L"Cannot create an instance of " + FName + L" with these arguments");
}
