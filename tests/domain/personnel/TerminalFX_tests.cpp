// Terminals: the reconnect permission through the broadcaster, the terminal row of a workstation,
// the night-audit flags, the termination request and the module's start-up and clean-up.
#include "PersonnelTestSupport.h"

#include <functional>

#include "FileLog.h"
#include "SQLConnection.h"

namespace {

// Three terminals cover the combinations the tests need: Desk1 is plain with cash box 1, Desk2 is
// asked to end once, and desk3 is asked to end through TerminateAll while its TerminateOnce is
// NULL. The lower-case d of desk3 is deliberate, as one test searches for both spellings.
class TerminalFX : public PersonnelTest {
protected:
    void SetUp() override
    {
        // The base creates dbo.Terminals, so the rows can only go in after it.
        PersonnelTest::SetUp();
        State->Execute(L"INSERT INTO dbo.Terminals (Name, NightAuditRunning, TerminateOnce, TerminateAll, FK_CashBox) "
                       L"VALUES ('Desk1', 0, 0, 0, 1), ('Desk2', 0, 1, 0, NULL), ('desk3', 0, NULL, 1, 2)");
    }
    String Flags()
    {
        // Ordering by TerminalNumber lists the rows as they were inserted. A NULL comes out as an
        // empty field, so desk3 starts as "desk3|False|".
        return Join(Rows(L"SELECT Name, NightAuditRunning, TerminateOnce FROM dbo.Terminals ORDER BY TerminalNumber"));
    }
    static String Join(const std::vector<String>& ARows)
    {
        String text;
        for (const String& row : ARows) text += (text.empty() ? L"" : L";") + row;
        return text;
    }
};

TEST_F(TerminalFX, TheReconnectPermissionThroughTheBroadcaster)
{
    // Attaches the observer that answers bmStateReconnect; without it the notifications below
    // would leave the flag as the loop set it.
    TerminalFXStartup();
    TXState::GetDefaultState();  // made beforehand: only the night-audit question may add a state
    TXState* asking = TXState::Get(L"Asking", nullptr, false, true);
    TXState* victim = TXState::Get(L"Victim", nullptr, false, true);
    TXState* other = TXState::Get(L"Other", nullptr, false, true);
    int states = 0;

    // The cases run in order and share the states and the pool, so reordering them changes what
    // they test: the state added in "idle" is the free one that the last case has to occupy.
    const struct TCase {
        const wchar_t* Name;
        std::function<void()> Before;
        TXState* Asking;
        bool Allowed;
        std::function<void()> After;
        const wchar_t* Logged = L"";  // the refusal's reason
    } cases[] = {
        {L"killed: no night-audit query",
         [&] {
             // The kill goes through another connection because a SQL Server session cannot kill
             // itself. The count is taken afterwards, so an unchanged count shows that no state
             // was fetched to ask about the night audit.
             other->Execute(L"KILL " + IntToStr(victim->SPID()));
             states = StateCollection()->Count();
         },
         victim, false, [&] { EXPECT_EQ(StateCollection()->Count(), states); }},
        {L"idle", nullptr, asking, true,
         [&] { EXPECT_EQ(StateCollection()->Count(), states + 1); }},  // the night-audit question's state
        {L"in a transaction", [&] { asking->BeginTrans(); }, asking, false, [&] { asking->RollBack(); },
         L"SQLConnection not reconnected. Connection In Transaction!"},
        {L"a terminal in night audit",
         [&] { other->Execute(L"UPDATE dbo.Terminals SET NightAuditRunning = 1 WHERE Name = 'desk3'"); }, asking, false,
         [&] { other->Execute(L"UPDATE dbo.Terminals SET NightAuditRunning = 0"); },
         L"SQLConnection not reconnected. Night Is Running!"},
        {L"idle again", nullptr, asking, true, nullptr},
        {L"no state for the night-audit question",
         [&] {
             TXState::Get(L"Holder", nullptr, false, false);  // takes the free state
             // With the free state held and the capacity equal to the count, the next request for
             // a state can neither reuse nor add one and fails with the overflow. The case's After
             // raises the capacity again for what follows.
             StateCollection()->SetCapacity(StateCollection()->Count());
         },
         asking, false, [&] { StateCollection()->SetCapacity(10); },
         L"SQLConnection not reconnected. TStateCollection.Get: Capacity range overflow"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Before) c.Before();
        // Starting from the opposite of the expected answer means the observer must write the flag
        // in each case, whether it allows or refuses.
        c.Asking->SetReconnectAllowed(!c.Allowed);
        String logged;
        {
            TFileLogCapture log;
            EXPECT_NO_THROW(GetBroadcaster()->Notify(bmStateReconnect, c.Asking));
            // Only debug lines from the check itself count as a reason; whatever else is logged
            // meanwhile is ignored.
            for (const TFileLogLine& line : log.Lines())
                if (line.Source == L"TPSQLConnection.DoStateReconnectAllowedCheck" && line.Level == llDebug)
                    logged += line.Text;
        }
        EXPECT_EQ(c.Asking->ReconnectAllowed(), c.Allowed);
        // Only the start is compared, so text may follow the reason. An empty reason matches any
        // text, hence the next check: a line is logged exactly when a reason is expected. The
        // killed state is refused without one.
        EXPECT_EQ(logged.substr(0, wcslen(c.Logged)), c.Logged);
        EXPECT_EQ(logged.empty(), *c.Logged == L'\0') << logged;
        if (c.After) c.After();
    }
    // Anything but a state is left alone.
    TComponent stranger(nullptr);
    asking->SetReconnectAllowed(true);
    GetBroadcaster()->Notify(bmStateReconnect, &stranger);
    GetBroadcaster()->Notify(bmStateReconnect, nullptr);
    EXPECT_TRUE(asking->ReconnectAllowed());
}

TEST_F(TerminalFX, AReconnectAfterAFailedNightAuditQueryIsAllowed)
{
    // Without the table the night-audit query fails, which counts as no audit running. That
    // differs from finding no free state for the question, which refuses the reconnect.
    State->Execute(L"DROP TABLE dbo.Terminals");
    TXState* asking = TXState::Get(L"Asking", nullptr, false, true);
    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());
    TTerminalFX::DoStateReconnectAllowedCheck(asking);
    EXPECT_TRUE(asking->ReconnectAllowed());
}

TEST_F(TerminalFX, ConnectPreparesWhatTheTerminalsRowNeeds)
{
    TTerminalFX terminal(nullptr, State);
    terminal.Connect(L"Desk9");  // no row: an insert
    EXPECT_FALSE(terminal.Active());
    EXPECT_EQ(terminal.ExecSQL(false, true), 1);
    terminal.Connect(L"Desk2");  // asked to end once: the request is cleared
    EXPECT_FALSE(terminal.Active());
    EXPECT_EQ(terminal.ExecSQL(false, true), 1);
    // Desk2's TerminateOnce went from True to False, and Desk9 was added with it NULL. desk3 is
    // untouched.
    EXPECT_EQ(Flags(), L"Desk1|False|False;Desk2|False|False;desk3|False|;Desk9|False|");

    terminal.Connect(L"Desk1");  // a plain row: open on it, nothing pending
    EXPECT_TRUE(terminal.Active());
    EXPECT_EQ(terminal.Properties()->FK_CashBox(), 1);
    EXPECT_EQ(terminal.ExecSQLMode(), esqlNone);
}

TEST_F(TerminalFX, TheSharedListFindsNamesAndTerminationRequests)
{
    TTerminalFX* shared = TTerminalFX::Shared();
    EXPECT_EQ(TTerminalFX::Shared(), shared);
    EXPECT_TRUE(shared->FindName(L"desk3"));
    EXPECT_EQ(shared->Properties()->FK_CashBox(), 2);
    EXPECT_FALSE(shared->FindName(L"Desk3"));  // the name's case counts
    // Moves off desk3 first, so that GotoTerminateAll has to find that row itself.
    EXPECT_TRUE(shared->FindName(L"Desk1"));
    EXPECT_TRUE(shared->GotoTerminateAll());
    EXPECT_EQ(shared->Properties()->Name(), L"desk3");
    State->Execute(L"INSERT INTO dbo.Terminals (Name, NightAuditRunning) VALUES ('Later', 0)");
    EXPECT_FALSE(shared->FindName(L"Later"));  // filled once
}

TEST_F(TerminalFX, NightAuditFlags)
{
    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());
    EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(State, L"Audit", true));  // an unknown name gets a row
    EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(State, L"Desk2", true));
    // Setting the flag on Desk2 also cleared its TerminateOnce, and the new Audit row has False
    // there rather than NULL.
    EXPECT_EQ(Flags(), L"Desk1|False|False;Desk2|True|False;desk3|False|;Audit|True|False");
    EXPECT_TRUE(TTerminalFX::IsNightAuditRunning());

    // Clearing clears every terminal, whichever is named.
    EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(State, L"Desk1", false));
    // desk3's TerminateOnce turned from NULL to False, so clearing writes that column too.
    EXPECT_EQ(Flags(), L"Desk1|False|False;Desk2|False|False;desk3|False|False;Audit|False|False");
    EXPECT_FALSE(TTerminalFX::IsNightAuditRunning());
    State->Execute(L"DELETE FROM dbo.Terminals");
    // With no rows left there is nothing to clear, and the answer is false.
    EXPECT_FALSE(TTerminalFX::SetNightAuditRunning(State, L"Desk1", false));

    // An apply that fails (the default state writes nothing) answers false.
    EXPECT_FALSE(TTerminalFX::SetNightAuditRunning(TXState::GetDefaultState(), L"Desk1", true));
    // The table was emptied above, so an empty text shows that the failed call left no Desk1 row
    // behind.
    EXPECT_EQ(Flags(), L"");
}

TEST_F(TerminalFX, TerminateAllOnAConnectionOfThePoolOnly)
{
    // True because of desk3; a null connection is accepted.
    EXPECT_TRUE(TTerminalFX::GetTerminateAll(nullptr));
    TXState* other = TXState::Get(L"Other", nullptr, false, true);
    const int spid = other->SPID();
    State->Execute(L"UPDATE dbo.Terminals SET TerminateAll = 0");
    EXPECT_FALSE(TTerminalFX::GetTerminateAll(other->SQLConnection()));
    // Looking up the last statement by the session's id shows that the count ran on the connection
    // passed in. The text is compared exactly, down to the double space.
    EXPECT_EQ(GetLastSQL(spid),
              L"/*TExtSQLQuery.GetTerminateAll*/SELECT COUNT (*) FROM Terminals  WITH (NOLOCK) WHERE TerminateAll>0");

    TSQLConnection foreign(nullptr);
    EXPECT_EQ(ErrorOf([&] { TTerminalFX::GetTerminateAll(&foreign); }),
              L"TTerminalFX.GetTerminateAll: the connection belongs to no connection state of the pool");
}

TEST_F(TerminalFX, StartUpAttachesTheObserverAndCleanUpFreesBoth)
{
    // Drops any broadcaster left from before, so the count of 1 below is this start-up's observer
    // alone.
    QuorvelBroadcasterCleanup();
    TerminalFXStartup();
    ASSERT_EQ(GetBroadcaster()->Count(), 1);  // the first attach made the broadcaster
    TTerminalFX* shared = TTerminalFX::Shared();
    bool freed = false;
    // A component being destroyed sends opRemove to those registered through FreeNotification,
    // which reveals the release without touching the freed pointer.
    struct TWatch : TComponent {
        bool* Freed;
        TWatch(bool* AFreed) : TComponent(nullptr), Freed(AFreed) {}
        void Notification(TComponent* C, TOperation O) override
        {
            TComponent::Notification(C, O);
            if (O == opRemove) *Freed = true;
        }
    } watch(&freed);
    watch.FreeNotification(shared);
    TerminalFXCleanup();
    EXPECT_TRUE(freed);
    EXPECT_EQ(GetBroadcaster()->Count(), 0);
    // This makes another shared instance after the clean-up; TearDown calls TerminalFXCleanup once
    // more and so has to release it.
    EXPECT_NE(TTerminalFX::Shared(), nullptr);  // made anew on the next use
}

}  // namespace
