#include "dxzvUtils.h"

#include "DataSet.h"

template class TPairList<TArray<Byte>, TdxTreeListNode*>;

bool IsLookupFieldEditable(const TField* AField)
{
    if (!AField || !AField->DataSet()) return false;
    const std::vector<TField*> keyFields = AField->DataSet()->GetFieldList(AField->KeyFields());
    if (keyFields.empty()) return false;
    for (const TField* keyField : keyFields)
        if (!keyField->CanModify()) return false;
    return true;
}
