#include "TerminalFX.h"

#include "FileLog.h"
#include "ModuleRegistry.h"
#include "PoolableState.h"
#include "QuorvelBroadcaster.h"

namespace {

TTerminalFX* SharedTerminals = nullptr;

// Answers the broadcaster's reconnect question.
class TStateObserver : public TQuorvelObserver {
public:
    void Update(int Msg, void* Data) override
    {
        TQuorvelObserver::Update(Msg, Data);
        // The broadcaster's data is an object of the sender.
        if (Msg == bmStateReconnect) TTerminalFX::DoStateReconnectAllowedCheck(static_cast<TObject*>(Data));
    }
};

TStateObserver* StateObserver = nullptr;

void LogRefusal(const TDbState& AState, const String& AText)
{
    if (FileLogger) FileLogger->LogFrom(llDebug, AState.ClassName() + L".DoStateReconnectAllowedCheck", AText);
}

// The pool's state whose connection is AConnection; nil for none.
TXState* StateOfConnection(TSQLConnection* AConnection)
{
    TStateCollection* states = StateCollection();
    for (int i = 0; i < states->Count(); ++i)
        if (auto* item = dynamic_cast<TStateItem*>(states->Items(i)))
            if (auto* state = dynamic_cast<TXState*>(item->DbState()))
                if (state->GetSQLConnection() == AConnection) return state;
    return nullptr;
}

}  // namespace

TTerminalFX::~TTerminalFX()
{
    if (SharedTerminals == this) SharedTerminals = nullptr;
}

TTerminalFX* TTerminalFX::Shared()
{
    if (!SharedTerminals) {
        auto fx = std::make_unique<TTerminalFX>(nullptr);
        fx->Client()->Open();
        SharedTerminals = fx.release();
    }
    return SharedTerminals;
}

bool TTerminalFX::FindName(const String& ATerminalName)
{
    return ActiveDataset()->Locate(SchemaDef->Terminals()->Name(), Variant(ATerminalName), {});
}

bool TTerminalFX::GotoTerminateAll()
{
    return ActiveDataset()->Locate(SchemaDef->Terminals()->TerminateAll(), Variant(true), {});
}

void TTerminalFX::Connect(const String& ATerminalName)
{
    if (TBasicClient* client = ClientIfCreated()) client->Close();
    Close();
    Properties()->SetName(ATerminalName);
    Open();
    if (Eof()) {
        Close();
        Insert();
        Properties()->SetName(ATerminalName);
        Properties()->SetNightAuditRunning(false);
    } else if (Properties()->TerminateOnce()) {
        // The name filter of the select stays pending and finds the row to update.
        Close();
        Edit();
        Properties()->SetTerminateOnce(false);
    }
}

bool TTerminalFX::GetTerminateAll(TSQLConnection* ASQLConnection)
{
    TXState* state = nullptr;
    if (ASQLConnection) {
        // A query runs on a connection state, never on a connection of its own.
        state = StateOfConnection(ASQLConnection);
        if (!state)
            throw Exception(L"TTerminalFX.GetTerminateAll: the connection belongs to no connection state of the pool");
    }
    TExtSQLQuery query(nullptr, state);
    query.SQL()->SetText(L"/*" + query.ClassName() +
                         L".GetTerminateAll*/SELECT COUNT (*) FROM Terminals  WITH (NOLOCK) WHERE TerminateAll>0");
    query.Open();
    const bool terminate = query.Fields()[0]->AsInteger() > 0;
    query.Close();
    return terminate;
}

bool TTerminalFX::IsNightAuditRunning()
{
    const String name = ClassOf<TBaseQuery>().ClassName();
    TXState* state = TXState::Get(name + L".IsNightAuditRunning", nullptr, false, false);
    bool running = false;
    {
        TBaseQuery query(nullptr, state);
        query.SQL()->SetText(L"/*" + name +
                             L".GetNightAuditRunning*/ SELECT COUNT(*) FROM Terminals  WITH (NOLOCK) WHERE "
                             L"NightAuditRunning>0");
        try {
            query.Open();
            running = query.Fields()[0]->AsInteger() > 0;
            query.Close();
        } catch (const Exception&) {
            running = false;
        }
    }
    TXState::Drop(state, false, false);
    return running;
}

bool TTerminalFX::SetNightAuditRunning(TXState* XState, const String& ATerminal, bool Running)
{
    TTerminalFX terminals(nullptr, XState);
    if (!Running) {
        // Every terminal's flags; a statement without any condition would be refused.
        terminals.WhereSQL()->Add(L"AND TerminalNumber IS NOT NULL");
        terminals.Edit();
        terminals.Properties()->SetTerminateOnce(false);
        terminals.Properties()->SetNightAuditRunning(false);
        return terminals.ExecSQL(false, true) > 0;
    }
    terminals.Properties()->SetName(ATerminal);
    TBasicClient* client = terminals.Client();
    client->Open();
    if (client->IsEmpty()) {
        client->Append();
        terminals.Properties()->SetName(ATerminal);
    } else {
        client->Edit();
    }
    terminals.Properties()->SetTerminateOnce(false);
    terminals.Properties()->SetNightAuditRunning(true);
    try {
        return client->ExtApplyUpdates();
    } catch (const Exception&) {
        return false;
    }
}

void TTerminalFX::DoStateReconnectAllowedCheck(TObject* Sender)
{
    auto* state = dynamic_cast<TDbState*>(Sender);
    if (!state) return;
    try {
        // A state that no longer answers gets no permission and costs no further query.
        state->SetReconnectAllowed(state->TransactionCount() != -1);
        if (state->ReconnectAllowed() && state->InTransaction()) {
            state->SetReconnectAllowed(false);
            LogRefusal(*state, L"SQLConnection not reconnected. Connection In Transaction!");
        }
        if (state->ReconnectAllowed() && IsNightAuditRunning()) {
            state->SetReconnectAllowed(false);
            LogRefusal(*state, L"SQLConnection not reconnected. Night Is Running!");
        }
    } catch (const Exception& e) {
        // Whether a night audit runs cannot be told (no state for the question): no reconnect.
        state->SetReconnectAllowed(false);
        LogRefusal(*state, L"SQLConnection not reconnected. " + e.Message());
    }
}

void TerminalFXStartup()
{
    SharedTerminals = nullptr;
    StateObserver = new TStateObserver();
}

void TerminalFXCleanup()
{
    delete SharedTerminals;
    SharedTerminals = nullptr;
    delete StateObserver;
    StateObserver = nullptr;
}

namespace {

const TModuleRegistration Registration(TModulePlace::TerminalFX, &TerminalFXStartup, &TerminalFXCleanup);

}  // namespace
