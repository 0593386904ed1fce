/*
 * Provides base objects: assignment between objects, components that own and name one another,
 * pointer lists, string lists and item collections. An owner frees its components, and a component
 * that dies first leaves its owner and tells those that asked. Pointer lists report additions and
 * removals through a virtual Notify, which is how an owning list frees its items. String lists and
 * collections count nested updates and announce the change when the outermost one ends. TStrings
 * does its work through a few virtual methods; TStringList replaces some of the general versions
 * and adds sorting.
 */
#include "Classes.h"

#include "ScopeGuard.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cxxabi.h>

String rtl_detail::ClassNameOf(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop namespaces, but not those inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    // For ns::TBox<a::B> the colons before TBox count and those inside the angle brackets do not,
    // which leaves TBox<a::B>.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return Utf8ToString(std::string_view(name).substr(start));
}

// ---------------------------------------------------------------------------------------------
// TPersistent

void TPersistent::Assign(const TPersistent* source)
{
    // The source decides: a class that can write itself into another type overrides AssignTo. The
    // base AssignTo raises, so an unsupported pair ends in EConvertError.
    if (source)
        source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const
{
    const String sourceName = source ? source->ClassName() : String(L"nil");
    throw EConvertError(L"Cannot assign a " + sourceName + L" to a " + ClassName());
}

// ---------------------------------------------------------------------------------------------
// TComponent

namespace {

bool IsValidIdent(const String& s)
{
    if (s.empty()) return false;
    auto alpha = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_'; };
    if (!alpha(s[0])) return false;
    return std::all_of(s.begin() + 1, s.end(), [&](wchar_t c) { return alpha(c) || (c >= L'0' && c <= L'9'); });
}

}  // namespace

namespace {

// Runs body between BeginUpdate and EndUpdate, also when it raises. Not a destructor guard,
// because EndUpdate runs change handlers that may raise themselves.
template <class TUpdatable, class TBody>
void WithinUpdate(TUpdatable& target, TBody&& body)
{
    target.BeginUpdate();
    try {
        body();
    } catch (...) {
        // The count must come down on failure too, or the target would go on holding back its
        // change notices.
        target.EndUpdate();
        throw;
    }
    target.EndUpdate();
}

}  // namespace

TComponent::TComponent(TComponent* owner)
{
    // Runs before the derived constructor, so the owner's Notification must not use more than the
    // TComponent part of the newcomer. Its name is still empty and cannot clash.
    if (owner) owner->InsertComponent(this);
}

// The whole tree is marked as being destroyed first, then the registered listeners are told, then
// the owned components go, and the link to the owner is cut last. Derived destructors have run by
// now, so virtual calls on this object reach the TComponent versions.
TComponent::~TComponent()
{
    Destroying();
    // Tell everyone who asked; unlink first, so that a Notification that does not call the
    // inherited one cannot keep us here.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        Unlink(other);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Destroying()
{
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::DestroyComponents()
{
    // The list is read afresh each time, because freeing one component may free others in it.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        // A component flagged for free notification leaves through RemoveComponent, which tells
        // its siblings; the others are unhooked without that broadcast. Either way its owner is
        // null before the delete, so its destructor does not try to leave again.
        if (last->FComponentState.Contains(csFreeNotification)) {
            RemoveComponent(last);
        } else {
            FComponents.pop_back();
            last->FOwner = nullptr;
        }
        delete last;
    }
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount()) throw EListError(L"List index out of bounds (%d)", {index});
    return FComponents[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner) return -1;
    const auto& list = FOwner->FComponents;
    const auto found = std::find(list.begin(), list.end(), this);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TComponent* TComponent::FindComponent(const String& name) const
{
    // Unnamed components carry the empty name, so a search for it must find nothing.
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::ValidateRename(TComponent* component, const String& currentName, const String& newName) const
{
    // Names are unique within one owner, ignoring case; empty names may repeat. A change of case
    // alone, memo1 to Memo1, passes without a search.
    if (!newName.empty() && !SameText(currentName, newName)) {
        const TComponent* existing = FindComponent(newName);
        if (existing && existing != component) throw EComponentError(L"A component named %s already exists", {newName});
    }
}

void TComponent::SetName(const String& name)
{
    if (FName == name) return;
    if (!name.empty() && !IsValidIdent(name)) throw EComponentError(L"'%s' is not a valid component name", {name});
    if (FOwner) FOwner->ValidateRename(this, FName, name);
    FName = name;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->FOwner == this) return;
    ValidateRename(component, L"", component->FName);
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this) return;
    // Sent while the component is still in the list, so it gets the message too and its siblings
    // can still look it up.
    Notification(component, opRemove);
    const auto found = std::find(FComponents.begin(), FComponents.end(), component);
    if (found != FComponents.end()) FComponents.erase(found);
    component->FOwner = nullptr;
}

// Asks that the given component hear of this one's end. Two components with the same owner need no
// entry, as RemoveComponent's broadcast reaches siblings. Otherwise each is entered in the other's
// list, so whichever goes first can take itself out of the other; the calls back and forth end
// once the entry is found.
void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this) return;
    if (!FOwner || component->FOwner != FOwner) {
        if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
            FFreeNotifies.push_back(component);
            component->FreeNotification(this);
        }
    }
    FComponentState.Include(csFreeNotification);
}

void TComponent::Unlink(TComponent* component)
{
    std::erase(FFreeNotifies, component);
    std::erase(component->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (component) Unlink(component);
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // The base version drops the link to the departing component and passes the message on to
    // owned ones; an override that skips it cuts its own components off.
    if (operation == opRemove && component) RemoveFreeNotification(component);
    // Backwards, and re-checked each step, because a handler may free components.
    for (int i = ComponentCount() - 1; i >= 0; --i) {
        if (i >= ComponentCount()) continue;
        FComponents[static_cast<std::size_t>(i)]->Notification(component, operation);
    }
}

// ---------------------------------------------------------------------------------------------
// TList

TList::~TList() { Clear(); }

void TList::Error(const wchar_t* format, int data) { throw EListError(format, {data}); }

void TList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count()) Error(L"List index out of bounds (%d)", index);
}

void TList::Grow()
{
    // From empty the capacity goes 4, 8, 12, 28, 44, 60, 76 and then grows by a quarter, to 95.
    const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
    SetCapacity(FCapacity + delta);
}

void TList::SetCapacity(int capacity)
{
    if (capacity < Count()) Error(L"List capacity out of bounds (%d)", capacity);
    FCapacity = capacity;
    FList.reserve(static_cast<std::size_t>(capacity));
}

void TList::SetCount(int count)
{
    if (count < 0) Error(L"List count out of bounds (%d)", count);
    if (count > FCapacity) SetCapacity(count);
    // New places hold null and are not announced; surplus ones go through Delete from the end, so
    // their items are.
    if (count > Count())
        FList.resize(static_cast<std::size_t>(count), nullptr);
    else
        for (int i = Count() - 1; i >= count; --i) Delete(i);
}

void* TList::Items(int index) const
{
    CheckIndex(index);
    return FList[static_cast<std::size_t>(index)];
}

void TList::SetItems(int index, void* item)
{
    CheckIndex(index);
    void* old = FList[static_cast<std::size_t>(index)];
    if (old == item) return;
    // The new item is in place before the handlers run, so they already see the list with it.
    FList[static_cast<std::size_t>(index)] = item;
    if (old) Notify(old, lnDeleted);
    if (item) Notify(item, lnAdded);
}

int TList::Add(void* item)
{
    const int index = Count();
    if (index == FCapacity) Grow();
    FList.push_back(item);
    if (item) Notify(item, lnAdded);
    return index;
}

void TList::Insert(int index, void* item)
{
    if (index < 0 || index > Count()) Error(L"List index out of bounds (%d)", index);
    if (Count() == FCapacity) Grow();
    FList.insert(FList.begin() + index, item);
    if (item) Notify(item, lnAdded);
}

void TList::Delete(int index)
{
    CheckIndex(index);
    void* item = FList[static_cast<std::size_t>(index)];
    // Removed before the notice, because an owning list frees the item there and its destructor
    // may look at the list.
    FList.erase(FList.begin() + index);
    if (item) Notify(item, lnDeleted);
}

int TList::Remove(void* item)
{
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

void* TList::Extract(void* item)
{
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    FList.erase(FList.begin() + index);
    // With lnExtracted instead of lnDeleted an owning list lets go of the item without freeing it,
    // and the caller takes it over.
    Notify(item, lnExtracted);
    return item;
}

int TList::IndexOf(const void* item) const
{
    const auto found = std::find(FList.begin(), FList.end(), item);
    return found == FList.end() ? -1 : static_cast<int>(found - FList.begin());
}

void TList::Clear()
{
    SetCount(0);
    SetCapacity(0);
}

void TList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FList[static_cast<std::size_t>(index1)], FList[static_cast<std::size_t>(index2)]);
}

void TList::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex) return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    // The new index counts after the removal, so it is where the item ends up: moving 0 to 2 in A
    // B C D gives B C A D. No notice is sent, as the list holds the same items.
    void* item = FList[static_cast<std::size_t>(curIndex)];
    FList.erase(FList.begin() + curIndex);
    FList.insert(FList.begin() + newIndex, item);
}

void TList::Pack() { std::erase(FList, nullptr); }

void TList::Sort(const std::function<int(void*, void*)>& compare)
{
    std::stable_sort(FList.begin(), FList.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

void TList::Notify(void*, TListNotification) {}

// Needed although TList's destructor clears too: by the time that runs, Notify is TList's own
// empty one and the owned objects would not be freed.
TObjectList::~TObjectList() { Clear(); }

void TObjectList::Notify(void* item, TListNotification action)
{
    // The pointer is read as a TObject without adjustment, so items must have gone in as TObject
    // pointers.
    if (action == lnDeleted && FOwnsObjects) delete static_cast<TObject*>(item);
}

// ---------------------------------------------------------------------------------------------
// TStrings

void TStrings::Error(const wchar_t* format, int data) { throw EStringListError(format, {data}); }

int TStrings::Add(const String& s)
{
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const String& s, TObject* object)
{
    const int index = Add(s);
    PutObj(index, object);
    return index;
}

int TStrings::AddPair(const String& name, const String& value) { return Add(name + FNameValueSeparator + value); }

void TStrings::AddStrings(const TStrings& strings)
{
    WithinUpdate(*this, [&] {
        for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Get(i), strings.GetObj(i));
    });
}

void TStrings::InsertObject(int index, const String& s, TObject* object)
{
    Insert(index, s);
    PutObj(index, object);
}

void TStrings::Put(int index, const String& s)
{
    TObject* object = GetObj(index);
    Delete(index);
    InsertObject(index, s, object);
}

// A kind of list that stores no objects keeps these defaults: reading gives null, and an object
// passed in is dropped.
TObject* TStrings::GetObj(int) const { return nullptr; }
void TStrings::PutObj(int, TObject*) {}
void TStrings::SetUpdateState(bool) {}

void TStrings::Exchange(int index1, int index2)
{
    WithinUpdate(*this, [&] {
        const String s = Get(index1);
        TObject* o = GetObj(index1);
        Put(index1, Get(index2));
        PutObj(index1, GetObj(index2));
        Put(index2, s);
        PutObj(index2, o);
    });
}

void TStrings::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex) return;
    WithinUpdate(*this, [&] {
        const String s = Get(curIndex);
        TObject* o = GetObj(curIndex);
        Delete(curIndex);
        InsertObject(newIndex, s, o);
    });
}

int TStrings::CompareStrings(const String& s1, const String& s2) const { return AnsiCompareText(s1, s2); }

int TStrings::IndexOf(const String& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

int TStrings::IndexOfName(const String& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const String s = Get(i);
        // The first separator splits the line, so with '=' the line a=b=c has the name a and the
        // value b=c.
        const std::size_t separator = s.find(FNameValueSeparator);
        if (separator != String::npos && CompareStrings(s.substr(0, separator), name) == 0) return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetObj(i) == object) return i;
    return -1;
}

bool TStrings::Equals(const TStrings& other) const
{
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

String TStrings::Names(int index) const
{
    const String s = Get(index);
    const std::size_t separator = s.find(FNameValueSeparator);
    return separator == String::npos ? String() : s.substr(0, separator);
}

String TStrings::ValueFromIndex(int index) const
{
    // IndexOfName answers -1 for an unknown name; Values passes it straight in and gets an empty
    // text.
    if (index < 0) return {};
    const String s = Get(index);
    const std::size_t separator = s.find(FNameValueSeparator);
    return separator == String::npos ? String() : s.substr(separator + 1);
}

void TStrings::SetValueFromIndex(int index, const String& value)
{
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    if (index < 0) index = Add(L"");
    Put(index, Names(index) + FNameValueSeparator + value);
}

String TStrings::Values(const String& name) const { return ValueFromIndex(IndexOfName(name)); }

void TStrings::SetValues(const String& name, const String& value)
{
    int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    if (index < 0) index = Add(L"");
    Put(index, name + FNameValueSeparator + value);
}

String TStrings::Text() const
{
    String text;
    for (int i = 0; i < Count(); ++i) text += Get(i) + L"\r\n";
    return text;
}

void TStrings::SetText(const String& text)
{
    WithinUpdate(*this, [&] {
        Clear();
        std::size_t pos = 0;
        const std::size_t n = text.size();
        // A line end closes a line and opens none, so the final CR LF that Text() writes adds
        // nothing. CR LF counts once: a, CR LF, CR LF, b gives a, an empty line and b.
        while (pos < n) {
            const std::size_t end = text.find_first_of(L"\r\n", pos);
            const std::size_t stop = end == String::npos ? n : end;
            Add(text.substr(pos, stop - pos));
            pos = stop;
            if (pos < n && text[pos] == L'\r') ++pos;
            if (pos < n && text[pos] == L'\n') ++pos;
        }
    });
}

String TStrings::DelimitedText() const
{
    // A single empty line is written as a pair of quotes, to tell it from an empty list, which
    // gives an empty text.
    if (Count() == 1 && Get(0).empty()) return String(2, FQuoteChar);
    String result;
    for (int i = 0; i < Count(); ++i) {
        String s = Get(i);
        // Quotes the lines that SetDelimitedText would otherwise split: with a comma as the
        // delimiter, a,b in either mode and a b when the delimiter is not strict.
        const bool needsQuotes = std::any_of(s.begin(), s.end(), [&](wchar_t c) {
            return c == L'\0' || c == FQuoteChar || c == FDelimiter || (!FStrictDelimiter && c <= L' ');
        });
        if (needsQuotes) s = AnsiQuotedStr(s, FQuoteChar);
        if (i > 0) result += FDelimiter;
        result += s;
    }
    return result;
}

void TStrings::SetDelimitedText(const String& text)
{
    const std::size_t n = text.size();
    // Blanks and control characters separate items unless the delimiter is strict.
    auto isBlank = [&](std::size_t i) { return !FStrictDelimiter && i < n && text[i] <= L' '; };
    WithinUpdate(*this, [&] {
        Clear();
        std::size_t pos = 0;
        while (isBlank(pos)) ++pos;
        // Each turn reads one item and then its delimiter. With a comma, a,,b gives a, an empty
        // item and b: the second turn meets the second comma at once, so its item is empty.
        while (pos < n) {
            String item;
            if (text[pos] == FQuoteChar) {
                item = AnsiExtractQuotedStr(text, pos, FQuoteChar);
            } else {
                const std::size_t start = pos;
                while (pos < n && text[pos] != FDelimiter && (FStrictDelimiter || text[pos] > L' ')) ++pos;
                item = text.substr(start, pos - start);
            }
            Add(item);
            while (isBlank(pos)) ++pos;
            if (pos < n && text[pos] == FDelimiter) {
                if (pos + 1 == n) Add(L"");  // a trailing delimiter ends with an empty item
                do {
                    ++pos;
                } while (isBlank(pos));
            }
        }
    });
}

String TStrings::CommaText() const
{
    // A fresh list has the class's own delimiter, quote and strictness settings, and AddStrings
    // copies lines and objects but no settings, so this list's settings do not affect the result.
    TStringList copy;
    copy.AddStrings(*this);
    return copy.DelimitedText();
}

void TStrings::SetCommaText(const String& text)
{
    const wchar_t delimiter = FDelimiter, quote = FQuoteChar;
    const bool strict = FStrictDelimiter;
    FDelimiter = L',';
    FQuoteChar = L'"';
    FStrictDelimiter = false;
    // Puts the list's own settings back also when SetDelimitedText raises.
    const TScopeExit restore([&] {
        FDelimiter = delimiter;
        FQuoteChar = quote;
        FStrictDelimiter = strict;
    });
    SetDelimitedText(text);
}

void TStrings::BeginUpdate()
{
    if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    // The count is zero before SetUpdateState runs, so a TStringList's Changed passes its test and
    // calls OnChange once for the whole batch. An extra EndUpdate does nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* source)
{
    const auto* strings = dynamic_cast<const TStrings*>(source);
    if (!strings) {
        TPersistent::Assign(source);
        return;
    }
    if (strings == this) return;
    WithinUpdate(*this, [&] {
        Clear();
        FDelimiter = strings->FDelimiter;
        FQuoteChar = strings->FQuoteChar;
        FNameValueSeparator = strings->FNameValueSeparator;
        FStrictDelimiter = strings->FStrictDelimiter;
        AddStrings(*strings);
    });
}

std::vector<String> TStrings::ToVector() const
{
    std::vector<String> lines;
    for (int i = 0; i < Count(); ++i) lines.push_back(Get(i));
    return lines;
}

// ---------------------------------------------------------------------------------------------
// TStringList

TStringList::~TStringList()
{
    // Emptying the list on the way out must call no handler, since its target may be gone.
    OnChange = nullptr;
    OnChanging = nullptr;
    Clear();
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count()) Error(L"List index out of bounds (%d)", index);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(const String& s1, const String& s2) const
{
    return FCaseSensitive ? AnsiCompareStr(s1, s2) : AnsiCompareText(s1, s2);
}

String TStringList::Get(int index) const
{
    CheckIndex(index);
    return FList[static_cast<std::size_t>(index)].Text;
}

TObject* TStringList::GetObj(int index) const
{
    CheckIndex(index);
    return FList[static_cast<std::size_t>(index)].Object;
}

void TStringList::Put(int index, const String& s)
{
    // Find relies on the sorted order, which a freely chosen text at this place could break.
    if (FSorted) Error(L"Operation not allowed on sorted list", 0);
    CheckIndex(index);
    Changing();
    FList[static_cast<std::size_t>(index)].Text = s;
    Changed();
}

void TStringList::PutObj(int index, TObject* object)
{
    CheckIndex(index);
    Changing();
    FList[static_cast<std::size_t>(index)].Object = object;
    Changed();
}

void TStringList::InsertItem(int index, const String& s, TObject* object)
{
    Changing();
    FList.insert(FList.begin() + index, TItem{s, object});
    Changed();
}

int TStringList::Add(const String& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const String& s, TObject* object)
{
    // An unsorted list appends and does not look at FDuplicates. In a sorted one Find sets the
    // place even when it finds nothing: b goes to index 1 between a and c.
    int index = Count();
    if (FSorted && Find(s, index)) {
        switch (FDuplicates) {
            // The line already there stays and its index is returned; the object passed in is not
            // stored.
            case dupIgnore: return index;
            case dupError: Error(L"String list does not allow duplicates", 0);
            case dupAccept: break;
        }
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::Insert(int index, const String& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const String& s, TObject* object)
{
    if (FSorted) Error(L"Operation not allowed on sorted list", 0);
    if (index < 0 || index > Count()) Error(L"List index out of bounds (%d)", index);
    InsertItem(index, s, object);
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    TObject* object = FList[static_cast<std::size_t>(index)].Object;
    FList.erase(FList.begin() + index);
    if (FOwnsObjects) delete object;
    Changed();
}

void TStringList::Clear()
{
    if (FList.empty()) return;
    Changing();
    // The lines move out first, so the list is already empty while the owned objects are freed.
    std::vector<TItem> old;
    old.swap(FList);
    if (FOwnsObjects)
        for (TItem& item : old) delete item.Object;
    Changed();
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(FList[static_cast<std::size_t>(index1)], FList[static_cast<std::size_t>(index2)]);
    Changed();
}

bool TStringList::Find(const String& s, int& index) const
{
    // The first position whose line is not less than s.
    int low = 0, high = Count();
    // Lines before low are less than s and those from high on are not. This holds only while the
    // list is in the order CompareStrings gives.
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (CompareStrings(FList[static_cast<std::size_t>(mid)].Text, s) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    index = low;
    return low < Count() && CompareStrings(FList[static_cast<std::size_t>(low)].Text, s) == 0;
}

int TStringList::IndexOf(const String& s) const
{
    if (!FSorted) return TStrings::IndexOf(s);
    int index;
    // Find sets the index in both cases; among duplicates it is the first.
    return Find(s, index) ? index : -1;
}

void TStringList::Sort()
{
    Changing();
    std::stable_sort(FList.begin(), FList.end(),
                     [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
    Changed();
}

void TStringList::CustomSort(const std::function<int(TStringList& list, int index1, int index2)>& compare)
{
    // Sorts positions, so that the comparison can read the list as it stands.
    std::vector<int> order(FList.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Each final place gets the present index of its line: c, a, b gives 1, 2, 0. The comparison
    // must not change the list, or those indexes go stale.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<TItem> sorted;
    sorted.reserve(FList.size());
    for (int i : order) sorted.push_back(std::move(FList[static_cast<std::size_t>(i)]));
    Changing();
    FList.swap(sorted);
    Changed();
}

void TStringList::SetSorted(bool sorted)
{
    if (FSorted == sorted) return;
    // Sorted before the flag is set, as Find needs; switching the flag off leaves the lines where
    // they are.
    if (sorted) Sort();
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (FCaseSensitive == caseSensitive) return;
    FCaseSensitive = caseSensitive;
    // The order depends on the comparison, so without a new sort the binary search could miss
    // lines.
    if (FSorted) Sort();
}

void TStringList::Assign(const TPersistent* source)
{
    if (const auto* list = dynamic_cast<const TStringList*>(source); list && list != this) {
        // Take the order rules first, so that the lines arrive as in the source.
        Clear();
        // With sorting off the lines are appended as they come, duplicates included. The flag is
        // set at the end without a sort, since the source's order holds under the same rules.
        FSorted = false;
        FCaseSensitive = list->FCaseSensitive;
        FDuplicates = list->FDuplicates;
        TStrings::Assign(source);
        FSorted = list->FSorted;
        return;
    }
    TStrings::Assign(source);
}

// ---------------------------------------------------------------------------------------------
// Collections

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

// Derived destructors have run by now, so a collection's Notify override gets just the
// TCollectionItem part.
TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

// Leaves the old collection before joining the new one; RemoveItem and InsertItem set FCollection
// themselves, and the new collection gives the item a new ID.
void TCollectionItem::SetCollection(TCollection* collection)
{
    if (collection == FCollection) return;
    if (FCollection) FCollection->RemoveItem(this);
    if (collection) collection->InsertItem(this);
}

int TCollectionItem::Index() const { return FCollection ? FCollection->FItems.IndexOf(this) : -1; }

// Has no effect on an item without a collection; an index out of range raises in TList::Move.
void TCollectionItem::SetIndex(int index)
{
    const int current = Index();
    if (current >= 0 && current != index) {
        FCollection->FItems.Move(current, index);
        Changed(true);
    }
}

void TCollectionItem::Changed(bool allItems)
{
    if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(allItems ? nullptr : this);
}

TCollection::TCollection(TCollectionItemClass itemClass) : FItemClass(itemClass) {}

TCollection::~TCollection()
{
    // Held at 1, so the update that Clear opens and closes does not bring the count to zero and no
    // Update follows.
    FUpdateCount = 1;
    Clear();
}

TCollectionItem* TCollection::Add()
{
    if (!FItemClass.Assigned()) throw EInvalidOperation(L"The collection has no item class");
    TCollectionItem* item = FItemClass.Create(this);
    // An item class whose constructor does not join the collection is joined here.
    if (item->FCollection != this) item->SetCollection(this);
    return item;
}

TCollectionItem* TCollection::Insert(int index)
{
    TCollectionItem* item = Add();
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index)
{
    TCollectionItem* item = Items(index);
    // Sent while the item is still whole; its destructor then takes it out of the list through
    // RemoveItem.
    Notify(item, cnDeleting);
    delete item;
}

void TCollection::Clear()
{
    if (FItems.Count() == 0) return;
    // Each delete shortens FItems through the item's destructor, which is what ends the loop.
    // Inside the update the removals lead to a single Update call.
    WithinUpdate(*this, [&] {
        while (FItems.Count() > 0) delete static_cast<TCollectionItem*>(FItems.Last());
    });
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->FID == id) return Items(i);
    return nullptr;
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Changed()
{
    if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}
void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::InsertItem(TCollectionItem* item)
{
    FItems.Add(item);
    item->FCollection = this;
    // The counter moves on with each insertion, so an ID does not depend on the item's place and
    // stays the same when others leave.
    item->FID = FNextID++;
    Notify(item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* item)
{
    Notify(item, cnExtracting);
    FItems.Remove(item);
    item->FCollection = nullptr;
    Changed();
}

void TCollection::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this) return;
    WithinUpdate(*this, [&] {
        Clear();
        // Items are created from this collection's own item class and then filled, so that class
        // must accept an Assign from the source's items.
        for (int i = 0; i < other->Count(); ++i) Add()->Assign(other->Items(i));
    });
}
