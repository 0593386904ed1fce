#pragma once
// A dataset filter expression: comparisons of fields with texts and numbers, joined by AND, OR
// and NOT, with parentheses; "Name = 'O''Neil' AND (Number >= 3 OR Number IS NULL)".
#include <functional>
#include <memory>

#include "SysUtils.h"
#include "Variants.h"

struct TFilterNode;

class TDataFilter {
public:
    // Raises EDatabaseError for a text that is no expression.
    TDataFilter(const String& text, bool caseInsensitive, bool partialCompare);
    ~TDataFilter();
    TDataFilter(TDataFilter&&) noexcept;
    TDataFilter& operator=(TDataFilter&&) noexcept;

    // Whether the row whose field values the getter answers (by name) passes.
    bool Matches(const std::function<Variant(const String& fieldName)>& value) const;

private:
    std::unique_ptr<TFilterNode> FRoot;
    bool FCaseInsensitive;
    bool FPartialCompare;
};
