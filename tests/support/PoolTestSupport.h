#pragma once
// A pool of connection states over an embedded server in a scratch folder: the pool's parameter
// set names that server, so nothing reads a connection file (the states' transaction count
// starts on the default state, so even states outside the pool need it). The pool, the application's
// connection pool and the broadcaster are freed after each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "BaseX.h"
#include "ConnectionPoolComponent.h"
#include "DbxTestSupport.h"
#include "Poolable.h"
#include "PoolableState.h"
#include "QuorvelBroadcaster.h"
#include "SQLQuery.h"

// The first column of the first row, read over the state's own connection.
inline int Scalar(TDbState& state, const String& sql)
{
    TSQLQuery query(nullptr);
    query.SetSQLConnection(state.GetSQLConnection());
    query.SQL()->SetText(sql);
    query.Open();
    return query.Fields()[0]->AsInteger();
}

// Each row of a statement run on the state, as its values joined by "|"; NULL as an empty text.
inline std::vector<String> RowsOf(TXState* state, const String& sql)
{
    TBaseQuery query(nullptr, state);
    query.SQL()->SetText(sql);
    query.Open();
    std::vector<String> rows;
    for (; !query.Eof(); query.Next()) {
        String row;
        for (int i = 0; i < query.FieldCount(); ++i) row += (i ? L"|" : L"") + query.Fields()[i]->AsString();
        rows.push_back(row);
    }
    return rows;
}

inline String ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return L"(no error)";
}

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { StateCollection()->Init(ptCustom, L"", ConnectionString()); }
    void TearDown() override
    {
        ConnectionPoolComponentCleanup();
        PoolableCleanup();
        QuorvelBroadcasterCleanup();
    }

    String ConnectionString(const String& password = TEmbeddedScratchServer::Password) const
    {
        return L"HostName=" + Host() + L";Database=Hotel;User_Name=" + TEmbeddedScratchServer::Login + L";Password=" +
               password;
    }
    String Host() const { return L"embedded:" + server_.Folder; }

    TEmbeddedScratchServer server_{L"pool"};
};

// Records the states that asked to reconnect and answers with its permission.
class TReconnectJudge : public TQuorvelObserver {
public:
    explicit TReconnectJudge(bool allow) : FAllow(allow) {}
    void Update(int Msg, void* Data) override
    {
        TQuorvelObserver::Update(Msg, Data);
        if (Msg != bmStateReconnect) return;
        auto* state = static_cast<TDbState*>(Data);
        Asked.push_back(state);
        state->SetReconnectAllowed(FAllow);
    }
    std::vector<TDbState*> Asked;

private:
    bool FAllow;
};

// Records the broadcaster's messages about states.
class TStateMessages : public TQuorvelObserver {
public:
    void Update(int Msg, void* Data) override
    {
        TQuorvelObserver::Update(Msg, Data);
        Received.push_back({Msg, Data});
        if (OnMessage) OnMessage(Msg, Data);
    }
    int Count(int Msg) const
    {
        int n = 0;
        for (const auto& m : Received) n += m.Msg == Msg;
        return n;
    }
    struct TMessage {
        int Msg;
        void* Data;
    };
    std::vector<TMessage> Received;
    std::function<void(int, void*)> OnMessage;
};
