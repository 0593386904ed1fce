// The model base (apply mode, its validation list, master/detail links) and the validation list
// itself.
#include "BaseMX.h"

#include "DataComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Replaces the data step of the model with a switch: ApplyData counts each call and returns
// ApplySucceeds, so a test can let a mode change succeed or fail and see how often it was tried.
class TProbeModel : public TBaseMX {
public:
    using TBaseMX::TBaseMX;
    TClientDataSet* GetMasterDataset() override { return nullptr; }
    bool ApplyData() override
    {
        ++Applies;
        return ApplySucceeds;
    }
    void DiscardData() override {}
    int Applies = 0;
    bool ApplySucceeds = true;
};

// Builds an in-memory dataset with one integer field. The field definition has to be added before
// CreateDataSet, which makes the dataset from it and opens it. The dataset has no component owner,
// so the returned pointer alone frees it. The cursor is left on the last row posted, so a caller
// that needs the first row must call First.
std::unique_ptr<TClientDataSet> NumberedRows(const wchar_t* keyField, std::initializer_list<int> keys)
{
    auto rows = std::make_unique<TClientDataSet>(nullptr);
    rows->FieldDefs().Add({.Name = keyField, .DataType = ftInteger});
    rows->CreateDataSet();
    for (int key : keys) {
        rows->Append();
        rows->FieldByName(keyField)->SetAsInteger(key);
        rows->Post();
    }
    return rows;
}

}  // namespace

TEST(BaseMX, ApplyModeChangesOnlyAfterTheDataWasApplied)
{
    TProbeModel model(nullptr);
    EXPECT_EQ(model.ApplyMode(), amInsert);
    // Asking for the mode the model already has is no change, so ApplyData is not called and the
    // count stays 0.
    model.SetApplyMode(amInsert);
    EXPECT_EQ(model.Applies, 0);

    // A failed apply is still one call (Applies is 1), but the mode stays amInsert. That is why
    // the same request below counts as a change again and brings the count to 2.
    model.ApplySucceeds = false;
    model.SetApplyMode(amDelete);
    EXPECT_EQ(model.Applies, 1);
    EXPECT_EQ(model.ApplyMode(), amInsert);

    model.ApplySucceeds = true;
    model.SetApplyMode(amDelete);
    EXPECT_EQ(model.Applies, 2);
    EXPECT_EQ(model.ApplyMode(), amDelete);
}

TEST(BaseMX, TheValidationListIsMadeOnFirstReadAndOwnedByTheModel)
{
    TProbeModel model(nullptr);
    // This must be read before ValidateDataSet is called, since that call is what adds the
    // component.
    EXPECT_EQ(model.ComponentCount(), 0);
    TValidateDataSet* errors = model.ValidateDataSet();
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(model.ValidateDataSet(), errors);
    EXPECT_EQ(errors->Owner(), &model);
    EXPECT_TRUE(errors->Active());
    EXPECT_EQ(model.DetailDataset(), nullptr);
    // With an empty list and no detail dataset, validation passes while a refresh reports that
    // nothing was done.
    EXPECT_TRUE(model.ValidateData());
    EXPECT_FALSE(model.RefreshData());
}

// The detail is a query's client kind of dataset owned by no query: the parameterised step has
// no statement to change, and the link works with it asked for or not.
TEST(BaseMX, LinkFXMakesTheDetailFollowTheMasterRow)
{
    for (const bool parameterized : {false, true}) {
        SCOPED_TRACE(parameterized);
        TProbeModel model(nullptr);
        auto master = NumberedRows(L"Number", {1, 2});
        // Frees the detail at the end of each pass. It is declared after the model and the master,
        // so it is destroyed before them.
        TComponent owner(nullptr);
        auto* detail = new TBasicClient(&owner);
        detail->FieldDefs().Add({.Name = L"MasterNumber", .DataType = ftInteger});
        detail->FieldDefs().Add({.Name = L"Line", .DataType = ftInteger});
        detail->CreateDataSet();
        // Master 1 has two lines and master 2 has one, so the number of visible detail rows tells
        // which master row the link follows.
        const std::pair<int, int> lines[] = {{1, 10}, {1, 11}, {2, 20}};
        for (auto [number, line] : lines) {
            detail->Append();
            detail->FieldByName(L"MasterNumber")->SetAsInteger(number);
            detail->FieldByName(L"Line")->SetAsInteger(line);
            detail->Post();
        }

        ASSERT_NO_THROW(model.LinkFX(master.get(), detail, L"Number", L"MasterNumber", parameterized));
        ASSERT_NE(detail->MasterSource(), nullptr);
        EXPECT_EQ(detail->MasterSource()->Owner(), &model);
        EXPECT_EQ(detail->MasterSource()->DataSet(), master.get());
        // The two sides use different field names, so a link that swapped them would be noticed:
        // MasterFields names the field of the master, the index that of the detail.
        EXPECT_EQ(detail->MasterFields(), L"Number");
        EXPECT_EQ(detail->IndexFieldNames(), L"MasterNumber");

        master->First();
        EXPECT_EQ(detail->RecordCount(), 2);
        master->Next();
        EXPECT_EQ(detail->RecordCount(), 1);
        EXPECT_EQ(detail->FieldByName(L"Line")->AsInteger(), 20);
        // Takes the link off while the master, the detail and the model's data source all still
        // exist.
        detail->SetMasterSource(nullptr);
    }
}

TEST(ValidateDataSet, KeepsOneRecordPerDataSetRecordAndCode)
{
    TValidateDataSet errors(nullptr);
    errors.ErrorAdd(L"Customer", 3, 7, L"Name");
    // The same name, record and code as the line before: no record is added and the first field
    // list stays, so four calls leave three records and ErrorFields is "Name" below.
    errors.ErrorAdd(L"Customer", 3, 7, L"Name;Street");
    errors.ErrorAdd(L"Customer", 3, 8, L"Zip");
    errors.ErrorAdd(L"Customer", 4, 7, L"Name");
    EXPECT_EQ(errors.RecordCount(), 3);

    // A successful search also moves the cursor to the record found. The accessors below read that
    // current record, not the one added last.
    ASSERT_TRUE(errors.ErrorExist(L"Customer", 3, 7));
    EXPECT_EQ(errors.DataSetName(), L"Customer");
    EXPECT_EQ(errors.RecordNo(), 3);
    EXPECT_EQ(errors.ErrorCode(), 7);
    EXPECT_EQ(errors.ErrorFields(), L"Name");
    EXPECT_FALSE(errors.ErrorExist(L"Customer", 3, 9));
    EXPECT_FALSE(errors.ErrorExist(L"customer", 3, 7));

    // Searches by name and record number with any code, and leaves the cursor on a match as
    // ErrorExist does.
    EXPECT_TRUE(errors.ErrorsExist(L"Customer", 4));
    EXPECT_EQ(errors.RecordNo(), 4);
    EXPECT_FALSE(errors.ErrorsExist(L"Customer", 5));
    EXPECT_FALSE(errors.ErrorsExist(L"Folio", 3));
}

TEST(ValidateDataSet, ErrorDeleteAllRemovesOnlyTheRecordsOfItsPair)
{
    // If this name were put between quotes in a filter without escaping, its own quote and bracket
    // would end the comparison and add a second condition that matches other names.
    const String hostile = L"x') OR (DataSetName<>'";
    struct TCase {
        String Name;
        int RecordNo;
        int Deleted;
    };
    const TCase cases[] = {
        {L"Customer", 1, 2},  // both codes of the pair
        {L"Customer", 9, 0},  // a pair without errors
        {L"Cust*", 1, 1},  // a "*" is a character of the name, no wildcard
        {L"O'Neil", 1, 1},  // a quote
        {hostile, 1, 1},  // a name that would close the condition
        {L"Folio", 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TValidateDataSet errors(nullptr);
        for (const String& name : {String(L"Customer"), String(L"Cust*"), String(L"O'Neil"), hostile, String(L"Folio")})
            errors.ErrorAdd(name, 1, 1, L"");
        // Seven records in all: five names with record 1 and code 1, then a second code for
        // Customer 1, and Customer 2. Deleting the pair Customer 1 therefore leaves five.
        errors.ErrorAdd(L"Customer", 1, 2, L"");
        errors.ErrorAdd(L"Customer", 2, 1, L"");
        // A filter that is set but not switched on, with an option of its own. The deletion has to
        // leave the text, the options and the inactive state as they were.
        errors.SetFilter(L"RecNo > 0");
        errors.SetFilterOptions({foCaseInsensitive});

        EXPECT_EQ(errors.ErrorDeleteAll(c.Name, c.RecordNo), c.Deleted);
        EXPECT_FALSE(errors.Filtered());
        EXPECT_EQ(errors.Filter(), L"RecNo > 0");
        EXPECT_EQ(errors.FilterOptions(), TFilterOptions{foCaseInsensitive});
        EXPECT_EQ(errors.RecordCount(), 7 - c.Deleted);
        EXPECT_FALSE(errors.ErrorsExist(c.Name, c.RecordNo));
        EXPECT_TRUE(errors.ErrorsExist(L"Customer", 2));
    }
}
