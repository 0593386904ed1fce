/*
 * Parses filter text once into a tree of nodes, then walks that tree for each row tested. The
 * parser is a recursive descent over one shared position: OR calls AND, AND calls NOT, and NOT
 * calls a comparison or a parenthesised condition, so the nesting of the calls sets the
 * precedence. Field names stay plain text in the tree, and parsing doesn't check that such fields
 * exist. Evaluation asks the caller's getter for values by name and applies the case and
 * partial-match options then.
 */
#include "DataFilter.h"

#include <cwctype>
#include <vector>

#include "DataSet.h"

// Field and Constant are leaves. IsNull, IsNotNull and Not use only the Left child, while the
// other operators need both.
enum class TFilterOp {
    Field,
    Constant,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    IsNull,
    IsNotNull,
    And,
    Or,
    Not
};

struct TFilterNode {
    TFilterOp Op;
    String Name;  // Field
    Variant Value;  // Constant
    std::unique_ptr<TFilterNode> Left, Right;
};

namespace {

// Takes a zero-based position and reports it counted from one. Since it never returns, parse
// methods can end in a call to it without a return value.
[[noreturn]] void FilterError(const String& text, size_t pos)
{
    throw EDatabaseError(L"Filter expression incorrectly formed near position " + std::to_wstring(pos + 1) + L": " +
                         text);
}

class TFilterParser {
public:
    explicit TFilterParser(const String& text) : FText(text) {}

    std::unique_ptr<TFilterNode> Parse()
    {
        auto node = ParseOr();
        SkipBlanks();
        // Text left after a complete condition is an error: "A = 1 B" stops at offset 6 and
        // reports position 7.
        if (FPos < FText.size()) FilterError(FText, FPos);
        return node;
    }

private:
    static std::unique_ptr<TFilterNode> Make(TFilterOp op, std::unique_ptr<TFilterNode> left = nullptr,
                                             std::unique_ptr<TFilterNode> right = nullptr)
    {
        auto node = std::make_unique<TFilterNode>();
        node->Op = op;
        node->Left = std::move(left);
        node->Right = std::move(right);
        return node;
    }

    void SkipBlanks()
    {
        while (FPos < FText.size() && std::iswspace(FText[FPos])) ++FPos;
    }

    // A keyword as a whole word, case ignored.
    bool Keyword(const wchar_t* word)
    {
        SkipBlanks();
        const size_t length = wcslen(word);
        if (FPos + length > FText.size() || !SameText(FText.substr(FPos, length), word)) return false;
        // Without this check a field called Notes would be read as NOT followed by "es".
        if (FPos + length < FText.size() && (std::iswalnum(FText[FPos + length]) || FText[FPos + length] == L'_'))
            return false;
        FPos += length;
        return true;
    }

    bool Symbol(const wchar_t* symbol)
    {
        SkipBlanks();
        const size_t length = wcslen(symbol);
        if (FText.compare(FPos, length, symbol) != 0) return false;
        FPos += length;
        return true;
    }

    // Builds the tree to the left and takes whole AND groups as operands: "A = 1 OR B = 2 AND C =
    // 3" becomes Or(A = 1, And(B = 2, C = 3)).
    std::unique_ptr<TFilterNode> ParseOr()
    {
        auto left = ParseAnd();
        while (Keyword(L"OR")) left = Make(TFilterOp::Or, std::move(left), ParseAnd());
        return left;
    }

    std::unique_ptr<TFilterNode> ParseAnd()
    {
        auto left = ParseNot();
        while (Keyword(L"AND")) left = Make(TFilterOp::And, std::move(left), ParseNot());
        return left;
    }

    std::unique_ptr<TFilterNode> ParseNot()
    {
        // NOT covers just the next comparison or parenthesis, so "NOT A = 1 AND B = 2" negates
        // only the first part. The recursion allows repeated NOTs.
        if (Keyword(L"NOT")) return Make(TFilterOp::Not, ParseNot());
        return ParseComparison();
    }

    std::unique_ptr<TFilterNode> ParseComparison()
    {
        SkipBlanks();
        // Parentheses group conditions only; ParseOperand rejects one after an operator.
        if (Symbol(L"(")) {
            auto inner = ParseOr();
            if (!Symbol(L")")) FilterError(FText, FPos);
            return inner;
        }
        auto left = ParseOperand();
        if (Keyword(L"IS")) {
            const bool negated = Keyword(L"NOT");
            if (!Keyword(L"NULL")) FilterError(FText, FPos);
            return Make(negated ? TFilterOp::IsNotNull : TFilterOp::IsNull, std::move(left));
        }
        // The two-character operators must be tried first: if "<" matched the start of "<=", the
        // "=" left over would fail as an operand.
        static const std::pair<const wchar_t*, TFilterOp> operators[] = {
            {L"<>", TFilterOp::NotEqual}, {L"<=", TFilterOp::LessEqual}, {L">=", TFilterOp::GreaterEqual},
            {L"=", TFilterOp::Equal},     {L"<", TFilterOp::Less},       {L">", TFilterOp::Greater}};
        for (const auto& [symbol, op] : operators)
            if (Symbol(symbol)) return Make(op, std::move(left), ParseOperand());
        FilterError(FText, FPos);
    }

    std::unique_ptr<TFilterNode> ParseOperand()
    {
        SkipBlanks();
        if (FPos >= FText.size()) FilterError(FText, FPos);
        const wchar_t c = FText[FPos];
        if (c == L'\'') {
            String text;
            for (++FPos;; ++FPos) {
                if (FPos >= FText.size()) FilterError(FText, FPos);
                if (FText[FPos] == L'\'') {
                    // A doubled quote stands for one quote. This step moves to the second one and
                    // the loop's increment moves past it, so 'O''Neil' gives O'Neil.
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == L'\'') {
                        text += L'\'';
                        ++FPos;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                text += FText[FPos];
            }
            auto node = Make(TFilterOp::Constant);
            node->Value = Variant(text);
            return node;
        }
        if (std::iswdigit(c) ||
            ((c == L'-' || c == L'.') && FPos + 1 < FText.size() && std::iswdigit(FText[FPos + 1]))) {
            const size_t start = FPos++;
            while (FPos < FText.size() && (std::iswdigit(FText[FPos]) || FText[FPos] == L'.')) ++FPos;
            const String number = FText.substr(start, FPos - start);
            auto node = Make(TFilterOp::Constant);
            // A number without a point stays an integer: 3 is held as long long, 3.5 as double.
            if (number.find(L'.') == String::npos)
                node->Value = Variant(static_cast<long long>(std::stoll(number)));
            else
                node->Value = Variant(std::stod(number));
            return node;
        }
        // Tested before field names, so a field called Null has to be written [Null].
        if (Keyword(L"NULL")) {
            auto node = Make(TFilterOp::Constant);
            node->Value = Variant::MakeNull();
            return node;
        }
        auto node = Make(TFilterOp::Field);
        if (c == L'[') {
            const size_t end = FText.find(L']', FPos);
            if (end == String::npos) FilterError(FText, FPos);
            node->Name = FText.substr(FPos + 1, end - FPos - 1);
            FPos = end + 1;
            return node;
        }
        const size_t start = FPos;
        while (FPos < FText.size() && (std::iswalnum(FText[FPos]) || FText[FPos] == L'_' || FText[FPos] == L'.'))
            ++FPos;
        if (FPos == start) FilterError(FText, FPos);
        node->Name = FText.substr(start, FPos - start);
        return node;
    }

    // Held by reference, so the text must outlive the parser; the TDataFilter constructor uses the
    // parser only as a temporary.
    const String& FText;
    size_t FPos = 0;
};

}  // namespace

TDataFilter::TDataFilter(const String& text, bool caseInsensitive, bool partialCompare)
    : FRoot(TFilterParser(text).Parse()), FCaseInsensitive(caseInsensitive), FPartialCompare(partialCompare)
{}

// These members are defaulted here because destroying FRoot needs the full TFilterNode, which the
// header only declares. A moved-from filter has no tree, so Matches must not be called on it.
TDataFilter::~TDataFilter() = default;
TDataFilter::TDataFilter(TDataFilter&&) noexcept = default;
TDataFilter& TDataFilter::operator=(TDataFilter&&) noexcept = default;

namespace {

struct TEvaluator {
    const std::function<Variant(const String&)>& Value;
    bool CaseInsensitive;
    bool PartialCompare;

    Variant Operand(const TFilterNode& node) const
    {
        return node.Op == TFilterOp::Field ? Value(node.Name) : node.Value;
    }

    bool Test(const TFilterNode& node) const
    {
        switch (node.Op) {
            // The right side is skipped once the left decides, so the getter may not be asked for
            // every field.
            case TFilterOp::And: return Test(*node.Left) && Test(*node.Right);
            case TFilterOp::Or: return Test(*node.Left) || Test(*node.Right);
            // There is no third "unknown" result: for a Null A, "A = 1" is false, so "NOT A = 1"
            // passes while "A <> 1" does not.
            case TFilterOp::Not: return !Test(*node.Left);
            case TFilterOp::IsNull: return Operand(*node.Left).IsNull();
            case TFilterOp::IsNotNull: return !Operand(*node.Left).IsNull();
            // The parser puts operands only beneath comparisons and null tests, so its trees don't
            // bring Test to a bare one.
            case TFilterOp::Field:
            case TFilterOp::Constant: return false;
            default: break;
        }
        const Variant left = Operand(*node.Left);
        Variant right = Operand(*node.Right);
        // A comparison with Null is never true.
        if (left.IsNull() || right.IsNull()) return false;
        // Only "=" with a text ending in an asterisk matches by prefix: 'Sm*' compares the first
        // two characters of the left value. A shorter value fails, and with other operators the
        // asterisk is an ordinary character.
        if (PartialCompare && node.Op == TFilterOp::Equal && right.IsString()) {
            const String pattern = right.ToString();
            if (!pattern.empty() && pattern.back() == L'*') {
                const String prefix = pattern.substr(0, pattern.size() - 1);
                const String text = left.ToString();
                return text.size() >= prefix.size() && CompareFieldValues(Variant(text.substr(0, prefix.size())),
                                                                          Variant(prefix), CaseInsensitive) == 0;
            }
        }
        const int order = CompareFieldValues(left, right, CaseInsensitive);
        switch (node.Op) {
            case TFilterOp::Equal: return order == 0;
            case TFilterOp::NotEqual: return order != 0;
            case TFilterOp::Less: return order < 0;
            case TFilterOp::LessEqual: return order <= 0;
            case TFilterOp::Greater: return order > 0;
            case TFilterOp::GreaterEqual: return order >= 0;
            default: return false;
        }
    }
};

}  // namespace

bool TDataFilter::Matches(const std::function<Variant(const String& fieldName)>& value) const
{
    return TEvaluator{value, FCaseInsensitive, FPartialCompare}.Test(*FRoot);
}
