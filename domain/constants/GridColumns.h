#pragma once
// Grid layouts of the constant modules: rows written in the source, built at start-up with their
// captions loaded and their dataset field names taken from the schema object.

#include "QuorvelFX.h"

#include "ConstantTables.h"
#include "SystemTL.h"

#include <array>
#include <cstddef>

// A column name of the schema object, read when the layout is built.
using TSchemaColumn = const String& (*)(const TQuorvelDef&);

template <auto Table, auto Column>
const String& SchemaColumn(const TQuorvelDef& ASchema)
{
    return ((ASchema.*Table)()->*Column)();
}

// One row of a grid layout as written in the source: the dataset field name is either a
// column of the schema or a literal.
struct TColumnSource {
    constexpr TColumnSource(const wchar_t* AField, TSchemaColumn ASchemaFieldName, const wchar_t* ACaption,
                            int32_t AWidth, TSortOrder ASortOrder = sortNone)
        : Field(AField), SchemaFieldName(ASchemaFieldName), Caption(ACaption), Width(AWidth), SortOrder(ASortOrder)
    {}
    constexpr TColumnSource(const wchar_t* AField, const wchar_t* AFieldName, const wchar_t* ACaption, int32_t AWidth,
                            TSortOrder ASortOrder = sortNone)
        : Field(AField), FieldName(AFieldName), Caption(ACaption), Width(AWidth), SortOrder(ASortOrder)
    {}

    const wchar_t* Field;
    TSchemaColumn SchemaFieldName = nullptr;
    const wchar_t* FieldName = L"";
    const wchar_t* Caption;  // translatable
    int32_t Width;
    TSortOrder SortOrder;
};

// The layout with its captions loaded and its field names taken from ASchema.
template <std::size_t N>
std::array<TColumnProperty, N> BuildColumns(const std::array<TColumnSource, N>& ASources, const TQuorvelDef& ASchema)
{
    std::array<TColumnProperty, N> columns;
    for (std::size_t i = 0; i < N; ++i) {
        const TColumnSource& source = ASources[i];
        TColumnProperty& column = columns[i];
        column.Field = source.Field;
        column.FieldName = source.SchemaFieldName ? source.SchemaFieldName(ASchema) : String(source.FieldName);
        column.Caption = LoadText(source.Caption);
        column.Width = source.Width;
        column.SortOrder = source.SortOrder;
    }
    return columns;
}

// The schema object, which the grid modules start after.
inline const TQuorvelDef& StartedSchema(const wchar_t* AModuleName)
{
    if (SchemaDef == nullptr) throw EInvalidOperation(String(AModuleName) + L": the schema object is not created yet");
    return *SchemaDef;
}
