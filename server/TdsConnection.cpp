#include "TdsConnection.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "PeerProcess.h"
#include "Login.h"
#include "Request.h"
#include "RpcBatch.h"
#include "TransactionBatch.h"
#include "Tokens.h"

namespace server {

namespace {

using engine::Batch;
using tds::Token;

constexpr int kRowsBetweenLooks = 64;  // rows between two looks for a cancel

class TdsConnection {
public:
    TdsConnection(engine::Server& engine, tds::Socket socket, const std::atomic<bool>& stop)
        : engine_(engine), channel_(std::move(socket)), stop_(stop)
    {}

    void Serve()
    {
        if (!Login()) return;
        while (WaitForRequest()) {
            auto message = channel_.Read();
            if (!message) return;
            switch (message->type) {
            case tds::PacketType::SqlBatch:
                if (!RunBatch(tds::DecodeSqlBatch(message->body, version_))) return;
                break;
            case tds::PacketType::Rpc:
                if (!RunCalls(tds::DecodeRpc(message->body, version_))) return;
                break;
            case tds::PacketType::TransactionManager:
                if (!RunTransaction(tds::DecodeTransactionRequest(message->body, version_))) return;
                break;
            case tds::PacketType::Attention:
                // A cancel that came after its request's reply ended: acknowledged alone.
                tds::WriteDone(Out(), Token::Done, tds::kDoneAttention, 0, 0, version_);
                if (!channel_.End()) return;
                break;
            default:
                RefuseRequest("The server does not take requests of this kind.");
                if (!channel_.End()) return;
                break;
            }
        }
    }

private:
    tds::Writer& Out() { return channel_.Out(); }

    // Whether a request arrives before the server stops, KILL cuts the session or the client's
    // program ends (looked at five times a second). A session cut meanwhile ends now, not at its
    // client's next request: its transaction rolls back, its locks go, and its connection closes.
    bool WaitForRequest()
    {
        while (!channel_.Connection().Readable(200))
            if (stop_ || session_->Cut() || (client_ && client_->Ended())) return false;
        return !stop_;
    }

    bool Login()
    {
        auto prelogin = channel_.Read();
        if (!prelogin || prelogin->type != tds::PacketType::Prelogin) return false;
        const tds::Prelogin asked = tds::DecodePrelogin(prelogin->body);
        tds::Prelogin answer;
        answer.encryption = tds::kEncryptNotSupported;
        if (!channel_.Send(tds::PacketType::Reply, tds::EncodePrelogin(answer))) return false;
        // A client that insists on encryption ends the connection itself now.
        if (asked.encryption == tds::kEncryptRequired) return false;

        auto login = channel_.Read();
        if (!login || login->type != tds::PacketType::Login7) return false;
        const tds::Login7 l = tds::DecodeLogin7(login->body);
        client_ = std::make_unique<PeerProcess>(l.clientPid, l.appName);
        version_ = l.tdsVersion >= tds::kTds74 ? tds::kTds74 : l.tdsVersion >= tds::kTds73 ? tds::kTds73
                   : l.tdsVersion >= tds::kTds72 ? tds::kTds72 : tds::kTds71;
        try {
            session_ = engine_.Connect({l.userName, l.password, l.database, l.hostName, l.appName, l.clientPid});
        } catch (const engine::SqlError& e) {
            WriteError(e.Number(), e.Severity(), e.State(), e.Line(), e.what());
            tds::WriteDone(Out(), Token::Done, tds::kDoneError, 0, 0, version_);
            channel_.End();
            return false;
        }
        uint32_t packetSize = l.packetSize == 0 ? tds::kDefaultPacketSize : l.packetSize;
        packetSize = std::clamp(packetSize, tds::kMinPacketSize, tds::kMaxPacketSize);
        database_ = session_->CurrentDatabase();
        channel_.SetSpid(static_cast<uint16_t>(session_->Spid()));
        tds::WriteEnvChange(Out(), tds::EnvChange::Database, database_, "master");
        tds::WriteMessage(Out(), Info(5701, "Changed database context to '" + database_ + "'."), version_);
        tds::WriteEnvChange(Out(), tds::EnvChange::SqlCollation, {}, {});
        tds::WriteEnvChange(Out(), tds::EnvChange::Language, "us_english", "");
        tds::WriteMessage(Out(), Info(5703, "Changed language setting to us_english."), version_);
        tds::WriteLoginAck(Out(), version_, "Microsoft SQL Server");
        tds::WriteEnvChange(Out(), tds::EnvChange::PacketSize, std::to_string(packetSize), std::to_string(channel_.PacketSize()));
        tds::WriteDone(Out(), Token::Done, tds::kDoneFinal, 0, 0, version_);
        if (!channel_.End()) return false;
        channel_.SetPacketSize(packetSize);
        return true;
    }

    static tds::ServerMessage Info(int number, const std::string& text)
    {
        tds::ServerMessage m;
        m.number = number;
        m.severity = 0;
        m.state = 1;
        m.text = text;
        m.server = kServerName;
        return m;
    }

    void WriteError(int number, int severity, int state, int line, const std::string& text)
    {
        tds::ServerMessage m;
        m.isError = severity > 10;
        m.number = number;
        m.severity = static_cast<uint8_t>(severity);
        m.state = static_cast<uint8_t>(state);
        m.line = line;
        m.text = text;
        m.server = kServerName;
        tds::WriteMessage(Out(), m, version_);
    }

    void RefuseRequest(const std::string& text)
    {
        WriteError(40000, 16, 1, 0, text);
        tds::WriteDone(Out(), Token::Done, tds::kDoneError, 0, 0, version_);
    }

    uint16_t InTransaction() const { return session_->TranCount() > 0 ? tds::kDoneInTransaction : 0; }

    // Whether the client sent a cancel (read here); another message meanwhile breaks the protocol.
    bool CancelArrived()
    {
        if (cancelled_) return true;
        if (!channel_.MessageWaiting()) return false;
        auto m = channel_.Read();
        if (!m) {
            lost_ = true;
            return true;
        }
        cancelled_ = m->type == tds::PacketType::Attention;
        return cancelled_;
    }

    void NoteDatabase()
    {
        const std::string now = session_->CurrentDatabase();
        if (now != database_) tds::WriteEnvChange(Out(), tds::EnvChange::Database, now, database_);
        database_ = now;
    }

    // The outputs of a call, read from its last result set instead of sending it.
    struct Outputs {
        std::vector<engine::Value> values;
        bool present = false;
    };

    // Streams one batch's items as tokens; the DONE of each statement is `done` (DONEINPROC
    // inside a call). False when the connection is lost.
    bool Stream(Batch& batch, Token done, Outputs* outputs)
    {
        streamedError_ = false;
        bool errorSince = false;
        for (;;) {
            if (CancelArrived()) return !lost_;
            const Batch::Item item = batch.Next();
            switch (item) {
            case Batch::Item::End:
                NoteDatabase();
                return true;
            case Batch::Item::ResultSet: {
                const auto& cols = batch.Columns();
                if (outputs && !cols.empty() && cols[0].name == kOutputsColumn) {
                    outputs->present = true;
                    if (batch.Fetch())
                        for (size_t i = 0; i < cols.size(); ++i) outputs->values.push_back(batch.Get(i));
                    break;
                }
                std::vector<tds::Column> columns;
                for (const auto& c : cols) columns.push_back({c.name, tds::TypeFor(c.type, version_), c.nullable});
                tds::WriteColMetadata(Out(), columns, version_);
                std::vector<const engine::Value*> row(columns.size());
                uint64_t rows = 0;
                while (batch.Fetch()) {
                    for (size_t i = 0; i < row.size(); ++i) row[i] = &batch.Get(i);
                    tds::WriteRow(Out(), columns, row, version_);
                    if (++rows % kRowsBetweenLooks == 0 && CancelArrived()) return !lost_;
                    if (!channel_.Flush()) return false;
                }
                tds::WriteDone(Out(), done, static_cast<uint16_t>(tds::kDoneMore | tds::kDoneCount | InTransaction()),
                               0xC1, rows, version_);
                break;
            }
            case Batch::Item::RowCount:
                tds::WriteDone(Out(), done,
                               static_cast<uint16_t>(tds::kDoneMore | tds::kDoneCount | InTransaction() |
                                                     (errorSince ? tds::kDoneError : 0)),
                               0xC3, static_cast<uint64_t>(batch.RowCount()), version_);
                errorSince = false;
                break;
            case Batch::Item::Message:
            case Batch::Item::Error: {
                const engine::Message& m = batch.CurrentMessage();
                NoteDatabase();
                WriteError(m.number, m.severity, m.state, m.line, m.text);
                if (item == Batch::Item::Error) {
                    errorSince = streamedError_ = true;
                    tds::WriteDone(Out(), done,
                                   static_cast<uint16_t>(tds::kDoneMore | tds::kDoneError | InTransaction()), 0, 0, version_);
                }
                break;
            }
            }
            if (!channel_.Flush()) return false;
        }
    }

    // The end of a request: the final DONE (or the cancel's acknowledgement) and the message's end.
    bool Finish(Token token, uint16_t status)
    {
        if (lost_) return false;
        if (cancelled_) {
            cancelled_ = false;
            tds::WriteDone(Out(), Token::Done, tds::kDoneAttention, 0, 0, version_);
        } else {
            tds::WriteDone(Out(), token, static_cast<uint16_t>(status | InTransaction()), 0, 0, version_);
        }
        return channel_.End();
    }

    // A session the engine no longer runs (cut by KILL): its error, as one that ends the
    // connection, then the connection ends.
    bool Broken(const engine::SqlError& e)
    {
        WriteError(e.Number(), std::max<int>(e.Severity(), tds::kFatalSeverity), e.State(), e.Line(), e.what());
        tds::WriteDone(Out(), Token::Done, tds::kDoneError, 0, 0, version_);
        channel_.End();
        return false;
    }

    bool RunBatch(const std::string& text)
    {
        try {
            std::unique_ptr<Batch> batch = session_->Execute(text);
            if (!Stream(*batch, Token::Done, nullptr)) return false;
        } catch (const engine::SqlError& e) {
            return Broken(e);
        }
        return Finish(Token::Done, tds::kDoneFinal);
    }

    // A transaction manager request: its steps in turn until one fails, each begin or end of the
    // outermost transaction told as the change of the transaction's descriptor.
    bool RunTransaction(const tds::TransactionRequest& request)
    {
        std::vector<TransactionStep> steps;
        try {
            steps = TranslateTransaction(request);
        } catch (const engine::SqlError& e) {
            WriteError(e.Number(), e.Severity(), e.State(), e.Line(), e.what());
            tds::WriteDone(Out(), Token::Done, tds::kDoneError, 0, 0, version_);
            return channel_.End();
        }
        for (const TransactionStep& step : steps) {
            const bool before = session_->TranCount() > 0;
            try {
                std::unique_ptr<Batch> batch = session_->Execute(step.text);
                if (!Stream(*batch, Token::Done, nullptr)) return false;
            } catch (const engine::SqlError& e) {
                return Broken(e);
            }
            const bool after = session_->TranCount() > 0;
            if (!before && after) tds::WriteTransactionChange(Out(), tds::EnvChange::BeginTransaction, transaction_ = ++transactions_);
            if (before && !after) tds::WriteTransactionChange(Out(), step.endedAs, transaction_);
            if (streamedError_ || cancelled_ || lost_) break;
        }
        return Finish(Token::Done, tds::kDoneFinal);
    }

    bool RunCalls(const std::vector<tds::RpcCall>& calls)
    {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (!RunCall(calls[i])) return false;
            if (cancelled_ || i + 1 == calls.size()) break;
        }
        return channel_.End();
    }

    // One call of a request: its items, return status and values, DONEPROC.
    bool RunCall(const tds::RpcCall& rpc)
    {
        uint16_t status = tds::kDoneFinal;
        EngineCall call;
        try {
            call = TranslateCall(rpc, prepared_);
        } catch (const engine::SqlError& e) {
            WriteError(e.Number(), e.Severity(), e.State(), e.Line(), e.what());
            tds::WriteDone(Out(), Token::DoneProc, tds::kDoneError, 0, 0, version_);
            return true;
        }
        Outputs outputs;
        if (!call.text.empty()) {
            try {
                std::unique_ptr<Batch> batch = session_->Execute(call.text, call.params);
                if (!Stream(*batch, Token::DoneInProc, &outputs)) return false;
            } catch (const engine::SqlError& e) {
                return Broken(e);
            }
        }
        if (lost_) return false;
        if (cancelled_) {
            cancelled_ = false;
            tds::WriteDone(Out(), Token::Done, tds::kDoneAttention, 0, 0, version_);
            return true;
        }
        size_t next = 0;
        if (call.returnsStatus) {
            tds::WriteReturnStatus(Out(), outputs.present && !outputs.values.empty() ? static_cast<int32_t>(outputs.values[0].AsInt()) : 0);
            next = 1;
        } else {
            tds::WriteReturnStatus(Out(), 0);
        }
        if (call.handle) {
            tds::TypeInfo intType;
            intType.code = tds::TypeCode::IntN;
            intType.maxLength = 4;
            const std::string name = rpc.params.empty() ? "@handle" : rpc.params[0].name;
            tds::WriteReturnValue(Out(), 0, name, intType, engine::Value::Int(*call.handle), version_);
        }
        for (size_t i = 0; outputs.present && i < call.outputs.size(); ++i) {
            const OutputParam& o = call.outputs[i];
            const engine::Value v = next + i < outputs.values.size() ? outputs.values[next + i] : engine::Value::Null();
            tds::WriteReturnValue(Out(), o.ordinal, o.name, o.type, v, version_);
        }
        tds::WriteDone(Out(), Token::DoneProc, static_cast<uint16_t>(status | InTransaction()), 0, 0, version_);
        return channel_.Flush();
    }

    engine::Server& engine_;
    tds::Channel channel_;
    const std::atomic<bool>& stop_;
    std::unique_ptr<PeerProcess> client_;
    uint32_t version_ = tds::kTds74;
    std::unique_ptr<engine::Session> session_;
    std::string database_;
    PreparedStatements prepared_;
    bool cancelled_ = false;
    bool lost_ = false;
    bool streamedError_ = false;  // the last Stream sent an error
    uint64_t transaction_ = 0;  // the descriptor of the transaction begun last by a transaction request
    uint64_t transactions_ = 0;
};

}  // namespace

void ServeConnection(engine::Server& engine, tds::Socket socket, const std::atomic<bool>& stop)
{
    TdsConnection connection(engine, std::move(socket), stop);
    try {
        connection.Serve();
    } catch (const tds::ProtocolError&) {
        // A client that breaks the protocol loses its connection; its session ends with it.
    }
}

}  // namespace server
