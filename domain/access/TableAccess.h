// What every typed-access class shares: the kind of each column's property, the one typed call
// that reads or writes it, and the macros that turn a table's entries in SchemaTables.h into
// properties. The classes themselves are made by the build (TableAccess.h.in) for the tables
// listed in domain/CMakeLists.txt.
#pragma once

#include <span>

#include "DataComponents.h"
#include "QuorvelFX.h"

// The type of a column's property.
enum TAccessKind { akNone, akInteger, akString, akBoolean, akDateTime, akCurrency, akBlob };

// One column of an access class: its name, its type in the schema and the kind of its property.
struct TAccessColumn {
    const wchar_t* Name;
    TFieldType DataType;
    TAccessKind Kind;
};

// The field a blob column's read answers, as the blob field it is; EInvalidCast for a field of
// another class. Nil stays nil.
TBlobField* AsBlobField(TField* AField);

// How a column of the type is read and written: Get and Set are the one typed call on the
// query. A type without a specialisation has no typed access; its members only exist so that
// the access class's own check is the one error the build reports.
template <TFieldType DataType>
struct TColumnAccess {
    static constexpr bool Covered = false;
    static constexpr TAccessKind Kind = akNone;
    using Type = int;
    using Arg = int;
    static Type Get(TExtQuery&, const String&) { return 0; }
    static void Set(TExtQuery&, const String&, Arg) {}
};

// A covered type: its property's kind and type, and the query's typed read and write.
template <TAccessKind AKind, class TType, class TArg, TType (TExtQuery::*Read)(const String&),
          void (TExtQuery::*Write)(const String&, TArg)>
struct TTypedColumnAccess {
    static constexpr bool Covered = true;
    static constexpr TAccessKind Kind = AKind;
    using Type = TType;
    using Arg = TArg;
    static Type Get(TExtQuery& Q, const String& N) { return (Q.*Read)(N); }
    static void Set(TExtQuery& Q, const String& N, Arg V) { (Q.*Write)(N, V); }
};

using TIntegerColumnAccess =
    TTypedColumnAccess<akInteger, int, int, &TExtQuery::GetAsInteger, &TExtQuery::SetAsInteger>;
using TStringColumnAccess =
    TTypedColumnAccess<akString, String, const String&, &TExtQuery::GetAsString, &TExtQuery::SetAsString>;
using TBooleanColumnAccess =
    TTypedColumnAccess<akBoolean, bool, bool, &TExtQuery::GetAsBoolean, &TExtQuery::SetAsBoolean>;
using TDateTimeColumnAccess =
    TTypedColumnAccess<akDateTime, TDateTime, TDateTime, &TExtQuery::GetAsDateTime, &TExtQuery::SetAsDateTime>;
using TCurrencyColumnAccess =
    TTypedColumnAccess<akCurrency, Currency, Currency, &TExtQuery::GetAsCurrency, &TExtQuery::SetAsCurrency>;

// Nil while the query is closed; a write then does nothing.
struct TBlobColumnAccess {
    static constexpr bool Covered = true;
    static constexpr TAccessKind Kind = akBlob;
    using Type = TBlobField*;
    using Arg = TBlobField*;
    static Type Get(TExtQuery& Q, const String& N) { return AsBlobField(Q.GetAsBlob(N)); }
    static void Set(TExtQuery& Q, const String& N, Arg V) { Q.SetAsBlob(N, V); }
};

template <>
struct TColumnAccess<ftString> : TStringColumnAccess {};
template <>
struct TColumnAccess<ftMemo> : TStringColumnAccess {};
template <>
struct TColumnAccess<ftInteger> : TIntegerColumnAccess {};
template <>
struct TColumnAccess<ftSmallint> : TIntegerColumnAccess {};
template <>
struct TColumnAccess<ftAutoInc> : TIntegerColumnAccess {};
template <>
struct TColumnAccess<ftBoolean> : TBooleanColumnAccess {};
template <>
struct TColumnAccess<ftTimeStamp> : TDateTimeColumnAccess {};
template <>
struct TColumnAccess<ftFMTBcd> : TCurrencyColumnAccess {};
template <>
struct TColumnAccess<ftBlob> : TBlobColumnAccess {};

// The macros an access class expands its table's entries with; QV_ACCESS_TABLE names the table
// while the class is made. A column's property reads the column's name from the schema at the
// call, so nothing of the schema is copied into the access object.
#define QV_ACCESS_TEXT(Name) QV_ACCESS_TEXT_OF(Name)
#define QV_ACCESS_TEXT_OF(Name) #Name

#define QV_ACCESS_PROPERTY(Column, DataType, Size, Flags)                                                              \
    static_assert(TColumnAccess<DataType>::Covered,                                                                    \
                  "table " QV_ACCESS_TEXT(QV_ACCESS_TABLE) ", column " #Column ": the column type " #DataType          \
                                                           " has no typed access");                                    \
    TColumnAccess<DataType>::Type Column() const                                                                       \
    {                                                                                                                  \
        return TColumnAccess<DataType>::Get(*FExtQuery, Definition()->QV_PROPERTY_NAME(Column)());                     \
    }                                                                                                                  \
    void Set##Column(TColumnAccess<DataType>::Arg Value)                                                               \
    {                                                                                                                  \
        TColumnAccess<DataType>::Set(*FExtQuery, Definition()->QV_PROPERTY_NAME(Column)(), Value);                     \
    }

#define QV_ACCESS_COLUMN(Column, DataType, Size, Flags) {QV_WIDE_NAME(Column), DataType, TColumnAccess<DataType>::Kind},
#define QV_ACCESS_NO_COLUMN(...)
