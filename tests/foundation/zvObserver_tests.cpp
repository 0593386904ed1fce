/*
 * Checks how an observer hands messages to its handler and how a subject passes Notify on to the
 * observers attached to it, in list order. Where order matters, the observers write into a shared
 * Journal, so one comparison shows who was called, with which message and in what sequence. The
 * later tests change the list or throw while a notification is running.
 */
#include "zvObserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Observers named by a letter that write "<letter><msg>" into a shared journal.
struct Journal {
    // The handlers made below point to this journal, so it has to outlive its observers; the tests
    // declare it first for that.
    std::vector<std::string> lines;
    std::unique_ptr<TzvObserver> Make(char name)
    {
        auto o = std::make_unique<TzvObserver>();
        o->SetOnUpdate([this, name](TzvObserver*, int msg, void*) { lines.push_back(name + std::to_string(msg)); });
        return o;
    }
};

}  // namespace

TEST(TzvObserver, SuspensionCounterNeverGoesBelowZero)
{
    struct Case {
        int begins;
        int ends;
        bool silent;
    };
    // With {1, 3} the two surplus EndUpdate calls are ignored and the observer is heard again;
    // with {2, 1} one suspension is left and Update stays silent.
    const Case cases[] = {{0, 1, false}, {1, 0, true}, {2, 1, true}, {2, 2, false}, {1, 3, false}};
    for (const Case& c : cases) {
        int calls = 0;
        TzvObserver o;
        o.SetOnUpdate([&](TzvObserver*, int, void*) { ++calls; });
        for (int i = 0; i < c.begins; ++i) o.BeginUpdate();
        for (int i = 0; i < c.ends; ++i) o.EndUpdate();
        o.Update(1, nullptr);
        EXPECT_EQ(o.IsUpdating(), c.silent) << c.begins << "/" << c.ends;
        EXPECT_EQ(calls, c.silent ? 0 : 1) << c.begins << "/" << c.ends;
        // Shows a counter below zero: had {1, 3} left it at -2, this call would bring it only to
        // -1 and not to one suspension.
        o.BeginUpdate();
        EXPECT_TRUE(o.IsUpdating()) << "one suspension after the case";
    }
}

TEST(TzvObserver, UpdatePassesSenderMessageAndData)
{
    TzvObserver o;
    int payload = 0;
    TzvObserver* sender = nullptr;
    int msg = 0;
    void* data = nullptr;
    o.SetOnUpdate([&](TzvObserver* s, int m, void* d) {
        sender = s;
        msg = m;
        data = d;
    });
    o.Update(41, &payload);
    EXPECT_EQ(sender, &o);
    EXPECT_EQ(msg, 41);
    EXPECT_EQ(data, &payload);
    TzvObserver silent;
    silent.Update(41, &payload);  // no handler: nothing happens
}

TEST(TzvSubject, AttachDetachAndSubjectKeepTheNotificationOrder)
{
    Journal j;
    auto a = j.Make('a'), b = j.Make('b'), c = j.Make('c');
    TzvSubject s;
    s.Notify(0, nullptr);
    EXPECT_TRUE(j.lines.empty());

    s.Attach(a.get());
    s.Attach(b.get());
    s.Attach(c.get());
    // Unlike SetSubject further down, attaching a listed observer again keeps its place.
    s.Attach(a.get());  // already listed: no change
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(a->Subject(), &s);
    s.Notify(1, nullptr);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a1", "b1", "c1"}));

    a->SetSubject(&s);  // the same subject again: a moves to the end
    j.lines.clear();
    s.Notify(2, nullptr);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b2", "c2", "a2"}));

    s.Detach(b.get());
    EXPECT_EQ(b->Subject(), nullptr);
    EXPECT_EQ(s.Count(), 2);

    TzvSubject other;
    other.Attach(b.get());
    s.Detach(b.get());  // not listed in s: s unchanged, b's subject cleared all the same
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(b->Subject(), nullptr);
    EXPECT_EQ(other.Count(), 1);
    // b is still listed here although its Subject is null, so the entry is removed explicitly
    // before either object is freed.
    other.Detach(b.get());
}

TEST(TzvSubject, FreeingDetachesBothWays)
{
    Journal j;
    auto a = j.Make('a'), b = j.Make('b');
    {
        // The inner scope frees the subject while b is still alive.
        TzvSubject s;
        a->SetSubject(&s);
        b->SetSubject(&s);
        a.reset();  // a freed: its entry goes with it
        EXPECT_EQ(s.Count(), 1);
        s.Notify(3, nullptr);
    }
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b3"}));
    EXPECT_EQ(b->Subject(), nullptr);  // the subject freed: b alive and detached
}

// The list may change under a running notification. An observer removed before its turn is not
// called, removing an earlier one or the current one skips nobody, and one that joins is first
// called by the next Notify.
TEST(TzvSubject, ObserversLeavingOrJoiningDuringANotification)
{
    // The second observer acts during the notification; the journal shows who was called.
    enum Action { DetachSelf, DetachFirst, DetachThird, FreeThird, AttachFourth };
    struct Case {
        Action action;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {DetachSelf, {"a1", "b1", "c1"}, {"a2", "c2"}},
        {DetachFirst, {"a1", "b1", "c1"}, {"b2", "c2"}},
        {DetachThird, {"a1", "b1"}, {"a2", "b2"}},
        {FreeThird, {"a1", "b1"}, {"a2", "b2"}},
        {AttachFourth, {"a1", "b1", "c1"}, {"a2", "b2", "c2", "d2"}},
    };
    for (const Case& c : cases) {
        Journal j;
        TzvSubject s;
        // Declared after the journal and the subject, so the observers are freed while both still
        // exist.
        auto a = j.Make('a'), b = j.Make('b'), third = j.Make('c'), fourth = j.Make('d');
        s.Attach(a.get());
        s.Attach(b.get());
        s.Attach(third.get());
        bool acted = false;
        b->SetOnUpdate([&](TzvObserver* self, int msg, void*) {
            j.lines.push_back("b" + std::to_string(msg));
            // The action is done once; the second Notify only records who is left.
            if (acted) return;
            acted = true;
            switch (c.action) {
                case DetachSelf: s.Detach(self); break;
                case DetachFirst: s.Detach(a.get()); break;
                case DetachThird: s.Detach(third.get()); break;
                case FreeThird: third.reset(); break;
                case AttachFourth: s.Attach(fourth.get()); break;
            }
        });
        s.Notify(1, nullptr);
        EXPECT_EQ(j.lines, c.first) << "action " << c.action;
        j.lines.clear();
        s.Notify(2, nullptr);
        EXPECT_EQ(j.lines, c.second) << "action " << c.action;
    }
}

TEST(TzvSubject, AnExceptionInAnObserverStopsTheNotification)
{
    Journal j;
    TzvSubject s;
    auto a = j.Make('a'), b = j.Make('b'), c = j.Make('c');
    s.Attach(a.get());
    s.Attach(b.get());
    s.Attach(c.get());
    // Replaces b's journal handler, so b writes nothing. The exception reaches the caller of
    // Notify and c is not called.
    b->SetOnUpdate([](TzvObserver*, int, void*) { throw Exception(L"refused"); });
    EXPECT_THROW(s.Notify(1, nullptr), Exception);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a1"}));
}
