/*
 * Checks the login record property by property, using a table whose rows assign and read one
 * property each as text. A record built with true owns a shadow copy, into which a shadowed setter
 * puts the field's former value before storing the new one; a record built with false has none and
 * its setters just store. Describe turns a record into a list of strings in table order, so one
 * comparison covers the fields listed there. A counting subclass shows when shadow copies are
 * freed, and compile-time checks pin the ordinals of the enumerations.
 */
#include "PersonelKL.h"
#include "PersonelTL.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Table Personel stores these ordinals and statements compare with them as numbers; the access
// area checks the module's ordinal as its function number.
static_assert(ugNone == 0 && ugLumivask == 1 && ugSupervisor == 2 && ugPowerUser == 3 && ugUser == 4);
// Inserting or reordering a type stops the build here, before rows already stored would be read
// with another meaning.
static_assert(utNotDefined == 0 && utOrdinary == 1 && utSystem == 2 && utAutoDay == 3 && utAutoNight == 4 &&
              utQuorvelOnline == 5 && utMarosk == 6 && utHotel == 7);
// A member inserted ahead of one of these without a value of its own shifts the later ordinals and
// fails this check.
static_assert(afExecBooking == 0 && afExecReports == 5 && afExecNightAudit == 6 && afExecDummy == 8);

namespace {

// One row per property: Assign writes a value that differs for step 0 and step 1, Read shows the
// property as text, so whole records can be compared property by property.
struct Property {
    const char* Name;
    // False where the setter leaves the shadow copy alone, as for ProjectID; the copy is then
    // expected to stay cleared.
    bool Shadowed;
    // The value for step 0 must also differ from the cleared one, or a setter that does nothing
    // could not be told from a working one. That is why the flags are true for step 0 and false
    // for step 1.
    std::function<void(TLoginInfoClass&, int step)> Assign;
    std::function<String(const TLoginInfoClass&)> Read;
};

// Callers convert with int64_t{...} because a plain int would fit this overload and the double one
// equally well and not compile.
String Text(int64_t value) { return std::to_wstring(value); }
// Writes six decimals, so a cleared date reads "0.000000" and 45000.5 reads "45000.500000".
String Text(double value) { return std::to_wstring(value); }

// Builds the row from the property's name by joining it to Set. With UserId and base 5 the two
// steps store 5 and 6; a base of 0 would make step 0 equal to the cleared value.
#define QV_INT_PROPERTY(P, base)                                                                                       \
    {                                                                                                                  \
#P, true,                                                                                                      \
            [](TLoginInfoClass & r,                                                                                    \
               int step) { r.Set##P(base + step); }, [](const TLoginInfoClass& r) { return Text(int64_t{r.P()}); }     \
    }
// The text contains the property's own name, so UserLogin gets "UserLogin0" and "UserLogin1" and a
// value landing in another text field is recognisable.
#define QV_TEXT_PROPERTY(P)                                                                                            \
    {                                                                                                                  \
#P, true,                                                                                                      \
            [](TLoginInfoClass & r,                                                                                    \
               int step) { r.Set##P(String(L## #P) + Text(int64_t{step})); }, [](const TLoginInfoClass&                \
                                                                                     r) { return r.P(); }              \
    }

// Built at the first call and kept. Its order is the index by which tests match a described value
// to its property, and a new property is covered by these tests once it has a row here.
const std::vector<Property>& Properties()
{
    static const std::vector<Property> table = {
        QV_INT_PROPERTY(UserId, 5),
        QV_TEXT_PROPERTY(UserLogin),
        QV_TEXT_PROPERTY(UserFirstName),
        QV_TEXT_PROPERTY(UserLastName),
        QV_TEXT_PROPERTY(UserPassword),
        {"UserGroup", true, [](TLoginInfoClass& r, int step) { r.SetUserGroup(step ? ugUser : ugSupervisor); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.UserGroup()}); }},
        {"UserType", true, [](TLoginInfoClass& r, int step) { r.SetUserType(step ? utHotel : utSystem); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.UserType()}); }},
        QV_INT_PROPERTY(DepartmentId, 10),
        QV_TEXT_PROPERTY(DepartmentName),
        QV_INT_PROPERTY(HotelId, 20),
        QV_INT_PROPERTY(HotelNumber, 30),
        QV_TEXT_PROPERTY(HotelName),
        {"Expires", true, [](TLoginInfoClass& r, int step) { r.SetExpires(45000.5 + step); },
         [](const TLoginInfoClass& r) { return Text(r.Expires()); }},
        QV_INT_PROPERTY(ExpiresIn, 40),
        QV_TEXT_PROPERTY(Terminal),
        {"NoPicture", true, [](TLoginInfoClass& r, int step) { r.SetNoPicture(step == 0); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.NoPicture()}); }},
        {"Webupdate", true, [](TLoginInfoClass& r, int step) { r.SetWebupdate(step == 0); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.Webupdate()}); }},
        {"RunScheduled", true, [](TLoginInfoClass& r, int step) { r.SetRunScheduled(46000.25 + step); },
         [](const TLoginInfoClass& r) { return Text(r.RunScheduled()); }},
        {"IsMasterLogin", true, [](TLoginInfoClass& r, int step) { r.SetIsMasterLogin(step == 0); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.IsMasterLogin()}); }},
        QV_INT_PROPERTY(PreferredLanguageId, 50),
        QV_INT_PROPERTY(CashDeskId, 60),
        {"Area", true, [](TLoginInfoClass& r, int step) { r.SetArea(step ? afExecDummy : afExecCashier); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.Area()}); }},
        {"ProjectID", false, [](TLoginInfoClass& r, int step) { r.SetProjectID(70 + step); },
         [](const TLoginInfoClass& r) { return Text(int64_t{r.ProjectID()}); }},
    };
    return table;
}

// Entry i belongs to Properties()[i]. The strings are copies, so the record may be a temporary.
std::vector<String> Describe(const TLoginInfoClass& record)
{
    std::vector<String> values;
    for (const Property& p : Properties()) values.push_back(p.Read(record));
    return values;
}

// Counts its destruction, to show who frees a shadow copy and how often.
struct CountedRecord : TLoginInfoClass {
    // Built without a shadow copy of its own, as SetOld demands. The counter is held by reference
    // and must outlive the record.
    explicit CountedRecord(int& freed) : TLoginInfoClass(false), Freed(freed) {}
    // The record is freed through a pointer to its base class, so the count depends on the base
    // destructor being virtual.
    ~CountedRecord() override { ++Freed; }
    int& Freed;
};

}  // namespace

TEST(LoginInfoClass, StartsClearedWithAShadowCopyThatHasNoneOfItsOwn)
{
    const TLoginInfoClass blank(false);
    const std::vector<String> cleared = Describe(blank);
    // Numbers, flags and enumerations clear to "0", dates to "0.000000" and texts to an empty
    // string.
    for (size_t i = 0; i < cleared.size(); ++i)
        EXPECT_TRUE(cleared[i] == L"0" || cleared[i] == L"0.000000" || cleared[i].empty()) << Properties()[i].Name;

    TLoginInfoClass record(true);
    ASSERT_NE(record.Old(), nullptr);
    // The chain ends after one level; a copy that made its own copy would go on without end.
    EXPECT_EQ(record.Old()->Old(), nullptr);
    EXPECT_EQ(Describe(record), cleared);
    EXPECT_EQ(Describe(*record.Old()), cleared);
    EXPECT_EQ(blank.Old(), nullptr);
}

// Each setter writes its own field and copies only that field into the shadow copy; a setter
// wired to a neighbouring field shows here.
TEST(LoginInfoClass, EachSetterShadowsItsOwnFieldOnly)
{
    const std::vector<String> cleared = Describe(TLoginInfoClass(false));
    for (size_t i = 0; i < Properties().size(); ++i) {
        const Property& p = Properties()[i];
        SCOPED_TRACE(p.Name);
        // A new record for each property keeps earlier assignments out of the comparison.
        TLoginInfoClass record(true);
        p.Assign(record, 0);
        const String first = p.Read(record);
        EXPECT_NE(first, cleared[i]);
        p.Assign(record, 1);

        // For UserId the record should end at "6" and its shadow copy at "5", with the other
        // entries cleared. For ProjectID the record ends at "71" and the copy stays at "0".
        std::vector<String> current = cleared, old = cleared;
        current[i] = p.Read(record);
        if (p.Shadowed) old[i] = first;
        EXPECT_NE(current[i], first);
        EXPECT_EQ(Describe(record), current);
        EXPECT_EQ(Describe(*record.Old()), old);
    }
}

TEST(LoginInfoClass, ShadowCopyHoldsTheValueJustBeforeTheLastAssignment)
{
    TLoginInfoClass record(true);
    record.SetUserId(5);
    // The first assignment copied the cleared 0; this one replaces it with 5, so the copy reaches
    // back one step and no further.
    record.SetUserId(7);
    EXPECT_EQ(record.UserId(), 7);
    EXPECT_EQ(record.Old()->UserId(), 5);
    record.SetUserId(7);  // an unchanged value is copied as well
    EXPECT_EQ(record.Old()->UserId(), 7);

    record.SetUserLogin(L"ANNA");
    record.SetUserLogin(L"BO");
    EXPECT_EQ(record.Old()->UserLogin(), L"ANNA");
    EXPECT_EQ(record.Old()->UserId(), 7) << "other fields of the shadow copy keep their values";
}

TEST(LoginInfoClass, WithoutShadowCopySettersOnlyStore)
{
    TLoginInfoClass record(false);
    // Runs each setter with no shadow copy to write to. Step 1 stores 5 + 1 for UserId, hence the
    // 6 below.
    for (const Property& p : Properties()) p.Assign(record, 1);
    EXPECT_EQ(record.Old(), nullptr);
    EXPECT_EQ(record.UserId(), 6);
    EXPECT_EQ(record.Area(), afExecDummy);
}

TEST(LoginInfoClass, OwnsItsShadowCopyAndFreesItOnce)
{
    int firstFreed = 0, secondFreed = 0;
    {
        TLoginInfoClass record(true);
        record.SetOld(std::make_unique<CountedRecord>(firstFreed));
        // The first assignment copies 0 and the second copies 3, which shows that the setters
        // write into the record just handed over.
        record.SetUserId(3);
        record.SetUserId(4);
        EXPECT_EQ(record.Old()->UserId(), 3);

        record.SetOld(std::make_unique<CountedRecord>(secondFreed));
        EXPECT_EQ(firstFreed, 1) << "a replaced shadow copy is freed";
        EXPECT_EQ(secondFreed, 0);

        // A shadow copy must not bring one of its own; the current one stays.
        EXPECT_THROW(record.SetOld(std::make_unique<TLoginInfoClass>(true)), EArgumentException);
        // The refusal comes before the current copy is released, so its counter has not moved.
        EXPECT_EQ(secondFreed, 0);
    }
    // Still 1 at the end of the scope: the copy replaced earlier is not freed again with the
    // record.
    EXPECT_EQ(firstFreed, 1);
    EXPECT_EQ(secondFreed, 1);

    TLoginInfoClass record(true);
    // Null is accepted and removes the shadow copy; the setter after it has to cope with none.
    record.SetOld(nullptr);
    record.SetUserId(1);
    EXPECT_EQ(record.Old(), nullptr);
}

TEST(PersonelKL, UserGroupCaptionsAreIndexedByUserGroup)
{
    // Indexing by enumerator ties the order of the captions to the ordinals, so a caption out of
    // place shows up here.
    EXPECT_EQ(UserGroupCaptions[ugNone], L"<None>");
    EXPECT_EQ(UserGroupCaptions[ugLumivask], L"Lumivask");
    EXPECT_EQ(UserGroupCaptions[ugPowerUser], L"Poweruser");
    EXPECT_EQ(UserGroupCaptions[ugUser], L"User");
}
