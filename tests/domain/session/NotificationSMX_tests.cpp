/*
 * Exercises the notification list with subscribers that write each call to one shared log, whose
 * order the tests compare. A fixture starts the list before each test and cleans it up afterwards,
 * while the test bodies own the subscribers and hand the list plain pointers. A round runs from
 * the last entry to the first, and a subscriber that handles the event or throws ends it. Global
 * new and delete are replaced for the whole program, so that the last test can see the list's own
 * memory being given back.
 */
#include "ModuleRegistry.h"
#include "NotificationSMX.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <memory>
#include <stdexcept>
#include <vector>

// This program's memory is handed out by the replacements below, so a test can watch one block
// being given back: whatever the program frees at the watched address is noted. The compiler
// sees the library's allocation functions behind them and would warn of a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Null means nothing is watched. Both variables have constant initial values, so a delete that
// runs before main already finds them ready.
std::atomic<void*> WatchedBlock{nullptr};
// Stays true once set, so a test has to reset it before the step it wants to observe.
std::atomic<bool> WatchedBlockFreed{false};
}  // namespace

void* operator new(std::size_t size)
{
    // malloc may answer null for a size of 0, which would be taken for exhausted memory, so at
    // least one byte is requested.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept
{
    // The null check keeps a delete of nullptr from matching the unwatched state, where
    // WatchedBlock is null as well.
    if (block != nullptr && block == WatchedBlock.load()) WatchedBlockFreed = true;
    std::free(block);
}
// Deletes that pass a size arrive here; without forwarding they would bypass the watch.
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

using Log = std::vector<String>;

// Writes its name and the event to the shared log; OnNotify may act on the list meanwhile.
class Subscriber : public TObject, public INotificationSubscriber {
public:
    // The log is kept by reference and has to outlive the subscriber; the fixture's member does,
    // since subscribers are locals of the test body.
    Subscriber(String name, Log& log) : Name(std::move(name)), FLog(log) {}

    TNotificationSet GetNotifications() override { return FMask; }
    void SetNotifications(TNotificationSet value) override
    {
        // Throws before the mask is stored, so a refused subscriber keeps its former mask.
        if (FailOnSet) throw std::runtime_error("refused");
        FMask = value;
    }
    void Notify(TObject* sender, TNotificationType event, void* data, bool& handled) override
    {
        EXPECT_FALSE(handled) << "every subscriber starts unhandled";
        LastSender = sender;
        LastData = data;
        // The entry is written before OnNotify runs, so a call is on record even when the hook
        // throws. The number is the event's ordinal: B hearing ntLogin gives "B:0".
        FLog.push_back(Name + L":" + std::to_wstring(static_cast<int>(event)));
        if (OnNotify) OnNotify();
        // Set last, so a hook that throws leaves handled as it came in.
        handled = Handles;
    }

    String Name;
    bool Handles = false;
    bool FailOnSet = false;
    std::function<void()> OnNotify;
    TObject* LastSender = nullptr;
    void* LastData = nullptr;

private:
    Log& FLog;
    TNotificationSet FMask;
};

struct NotificationTest : ::testing::Test {
    void SetUp() override { NotificationSMXStartup(); }
    void TearDown() override { NotificationSMXCleanup(); }

    std::unique_ptr<Subscriber> Make(const wchar_t* name) { return std::make_unique<Subscriber>(name, log); }

    Log log;
};

}  // namespace

TEST_F(NotificationTest, AddRefusesWhatIsNoSubscriber)
{
    TObject plain;
    EXPECT_EQ(GetNotificationSMX()->Add(&plain, {ntLogin}), -1);
    EXPECT_EQ(GetNotificationSMX()->Add(nullptr, {ntLogin}), -1);

    // The exception comes out of SetNotifications inside Add; the count of 0 shows that no
    // half-added entry stays behind.
    auto failing = Make(L"F");
    failing->FailOnSet = true;
    EXPECT_EQ(GetNotificationSMX()->Add(failing.get(), {ntLogin}), -1) << "a failing step answers -1, no exception";
    EXPECT_EQ(GetNotificationSMX()->Count(), 0);
}

TEST_F(NotificationTest, AddingAgainKeepsOneEntryAtTheEndWithTheNewMask)
{
    auto a = Make(L"A"), b = Make(L"B");
    TNotificationSMX* list = GetNotificationSMX();
    EXPECT_EQ(list->Add(a.get(), {ntLogin}), 0);
    EXPECT_EQ(list->Add(b.get(), {ntLogin}), 1);
    // The list A, B becomes B, A, so the answer is A's new index 1 rather than its former 0.
    EXPECT_EQ(list->Add(a.get(), {ntLogout}), 1);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(1), a.get());
    EXPECT_EQ(a->GetNotifications(), TNotificationSet{ntLogout});

    // With its new mask A no longer hears the login, so each event reaches exactly one subscriber.
    list->DoNotify(nullptr, ntLogin, nullptr);
    list->DoNotify(nullptr, ntLogout, nullptr);
    EXPECT_EQ(log, (Log{L"B:0", L"A:1"}));
}

TEST_F(NotificationTest, LastAddedHearsFirstAndHandledStopsTheRound)
{
    auto a = Make(L"A"), b = Make(L"B"), c = Make(L"C");
    TNotificationSMX* list = GetNotificationSMX();
    list->Add(a.get(), {ntLogin, ntLogout});
    list->Add(b.get(), {ntLogin, ntUserChange});
    list->Add(c.get(), {ntUserChange});
    TObject sender;
    int data = 0;

    list->DoNotify(&sender, ntLogin, &data);
    EXPECT_EQ(log, (Log{L"B:0", L"A:0"})) << "C's mask lacks the login";
    EXPECT_EQ(a->LastSender, &sender);
    EXPECT_EQ(a->LastData, &data);

    log.clear();
    list->DoNotify(&sender, ntLogout, nullptr);
    EXPECT_EQ(log, (Log{L"A:1"}));

    log.clear();
    // B was added after A, so handling the login keeps it from A. The user change still passes C
    // first and then B.
    b->Handles = true;
    list->DoNotify(&sender, ntLogin, nullptr);
    list->DoNotify(&sender, ntUserChange, nullptr);
    EXPECT_EQ(log, (Log{L"B:0", L"C:2", L"B:2"}));
}

// A subscriber may change the list from its Notify: the round goes on over the entries it started
// with, skips those removed meanwhile and calls nobody twice.
TEST_F(NotificationTest, ChangingTheListWhileNotifying)
{
    struct Case {
        const char* Name;
        // C is added last and so called first, which leaves A and B pending when the change
        // happens.
        std::function<void(TNotificationSMX*, Subscriber*, Subscriber*, Subscriber*, Subscriber*)> Act;  // run by C
        Log Expected;
    };
    // Moving A turns A, B, C into B, C, A. A walk counting down by index would go from 2 to 1 and
    // meet C a second time.
    const std::vector<Case> cases = {
        {"C removes itself", [](auto list, auto, auto, auto c, auto) { list->Remove(c); }, {L"C:0", L"B:0", L"A:0"}},
        {"C removes A, not yet called", [](auto list, auto a, auto, auto, auto) { list->Remove(a); }, {L"C:0", L"B:0"}},
        {"C removes all", [](auto list, auto, auto, auto, auto) { list->Clear(); }, {L"C:0"}},
        {"C removes itself and A, then adds D",
         [](auto list, auto a, auto, auto c, auto d) {
             // The list is now B, D. Counting down by index would find D at 1, although D was not
             // there when the round began.
             list->Remove(c);
             list->Remove(a);
             list->Add(d, {ntLogin});
         },
         {L"C:0", L"B:0"}},
        {"C moves A to the end",
         [](auto list, auto a, auto, auto, auto) { list->Add(a, {ntLogin}); },
         {L"C:0", L"B:0", L"A:0"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The entries of the previous case point to subscribers destroyed with its loop pass, so
        // each case needs a new list.
        NotificationSMXCleanup();
        NotificationSMXStartup();
        log.clear();
        auto a = Make(L"A"), b = Make(L"B"), c = Make(L"C"), d = Make(L"D");
        TNotificationSMX* list = GetNotificationSMX();
        for (Subscriber* s : {a.get(), b.get(), c.get()}) list->Add(s, {ntLogin});
        bool acted = false;
        c->OnNotify = [&] {
            // The change is made once, so a wrong second call of C shows as another log entry and
            // not as further changes.
            if (!acted) test.Act(list, a.get(), b.get(), c.get(), d.get());
            acted = true;
        };
        list->DoNotify(nullptr, ntLogin, nullptr);
        EXPECT_EQ(log, test.Expected);
    }
}

TEST_F(NotificationTest, ASubscribersExceptionEndsTheRoundAndReachesTheSender)
{
    auto a = Make(L"A"), b = Make(L"B");
    GetNotificationSMX()->Add(a.get(), {ntLoginFailed});
    GetNotificationSMX()->Add(b.get(), {ntLoginFailed});
    // The hook runs after B has logged itself, so "B:3" is expected while A, next in the round,
    // hears nothing.
    b->OnNotify = [] { throw EAbort(L"stop"); };
    EXPECT_THROW(GetNotificationSMX()->DoNotify(nullptr, ntLoginFailed, nullptr), EAbort);
    EXPECT_EQ(log, (Log{L"B:3"}));
    EXPECT_EQ(GetNotificationSMX()->Count(), 2);
}

TEST_F(NotificationTest, TheSingletonRefusesToBeFreedBeforeTheCleanUp)
{
    TNotificationSMX* list = GetNotificationSMX();
    EXPECT_EQ(TNotificationSMX::Create(), list);
    EXPECT_EQ(GetNotificationSMX(), list);
    auto a = Make(L"A");
    list->Add(a.get(), {ntLogin});

    try {
        list->Free();
        // FAIL leaves the test at once, so a list that really was freed is not used below.
        FAIL() << "freed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  L"TNotificationSMX: Don't Free the TNotificationSMX Singleton. It'll be Freed automatically!");
    }
    EXPECT_EQ(GetNotificationSMX(), list);
    ASSERT_EQ(list->Count(), 1) << "the refused release leaves the list intact";
    list->DoNotify(nullptr, ntLogin, nullptr);
    EXPECT_EQ(log, (Log{L"A:0"}));
}

TEST_F(NotificationTest, TheModuleStepsRunFromTheStartUpRegistry)
{
    // SetUp has already started the module directly; undoing that lets the registry's own step
    // create the list.
    NotificationSMXCleanup();
    ModuleRegistry().RunStartup();
    EXPECT_TRUE(ModuleRegistry().Started(TModulePlace::NotificationSMX));
    auto a = Make(L"A");
    GetNotificationSMX()->Add(a.get(), {ntLogin});

    WatchedBlock = GetNotificationSMX();
    WatchedBlockFreed = false;
    ModuleRegistry().RunCleanup();
    // The allocator may hand the same address out again, and freeing that later block would set
    // the flag too.
    WatchedBlock = nullptr;
    EXPECT_FALSE(ModuleRegistry().Started(TModulePlace::NotificationSMX));
    EXPECT_TRUE(WatchedBlockFreed) << "the clean-up did not free the list that held A";
    // Gives TearDown a started module to clean up; the count of 0 shows that A's entry went with
    // the former list.
    NotificationSMXStartup();
    EXPECT_EQ(GetNotificationSMX()->Count(), 0);
}
