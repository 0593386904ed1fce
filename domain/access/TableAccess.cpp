/*
 * Narrows a field to a blob field, passing nil through and raising otherwise.
 */
#include "TableAccess.h"

TBlobField* AsBlobField(TField* AField)
{
    if (!AField) return nullptr;
    if (auto* blob = dynamic_cast<TBlobField*>(AField)) return blob;
    throw EInvalidCast(L"Field " + AField->FieldName() + L" is a " + AField->ClassName() + L", not a blob field");
}
