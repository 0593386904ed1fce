/*
 * Puts the public Server, Session and Batch classes in front of the engine's internals. Server and
 * Session mostly forward to the core object each one owns. Session::Execute does the real
 * coordination: it ends the previous batch, checks for a cut connection, compiles the text and
 * wraps a BatchRunner in a SessionBatch. The session core keeps a pointer to the active runner,
 * which SessionBatch sets and clears. Collect drains such a batch into memory.
 */
#include "Server.h"

#include "BatchRunner.h"
#include "ServerCore.h"
#include "SessionCore.h"
#include "Sessions.h"

namespace engine {

Server::Server(std::unique_ptr<ServerCore> core) : core_(std::move(core)) {}
// Defined here, where ServerCore is a complete type; the header merely declares it, and unique_ptr
// needs the full type to delete it.
Server::~Server() = default;

std::unique_ptr<Server> Server::Open(const std::string& folder)
{
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<Server>(new Server(std::make_unique<ServerCore>(folder)));
}

std::optional<std::string> Server::FolderNote(const std::string& folder) { return FolderHolderNote(folder); }
void Server::PublishNote(const std::string& line) { core_->PublishNote(line); }

const std::string& Server::Folder() const { return core_->Folder(); }
void Server::CreateLogin(const std::string& login, const std::string& password) { core_->CreateLogin(login, password); }
void Server::CreateDatabase(const std::string& name) { core_->CreateDatabase(name); }
bool Server::DatabaseExists(const std::string& name) const { return core_->FindDatabase(name, nullptr); }
void Server::SetVersionText(const std::string& text) { core_->SetVersionText(text); }
void Server::SetBackupDirectory(const std::string& folder) { core_->SetOption(kOptionBackupDirectory, folder); }
std::string Server::BackupDirectory() const { return core_->BackupDirectory(); }
bool Server::SeverSession(int spid) { return core_->SeverSession(spid); }

std::unique_ptr<Session> Server::Connect(const LoginInfo& info)
{
    return std::unique_ptr<Session>(new Session(std::make_unique<SessionCore>(*core_, info)));
}

Session::Session(std::unique_ptr<SessionCore> core) : core_(std::move(core)) {}
Session::~Session() = default;

namespace {
// The batch a caller holds; it ends when the caller drops it or starts the next one.
class SessionBatch : public Batch {
public:
    SessionBatch(std::unique_ptr<BatchRunner> runner, SessionCore& session)
        : runner_(std::move(runner)), session_(session)
    {
        session_.SetActiveBatch(runner_.get());
    }
    ~SessionBatch() override
    {
        // Starting a new batch may already have replaced this one while the caller still held it.
        // Clearing without the comparison would then unregister the newer batch. This runs before
        // runner_ is destroyed, so the session is not left pointing at a freed runner.
        if (session_.ActiveBatch() == runner_.get()) session_.SetActiveBatch(nullptr);
    }
    Item Next() override { return runner_->Next(); }
    const std::vector<ColumnInfo>& Columns() const override { return runner_->Columns(); }
    bool Fetch() override { return runner_->Fetch(); }
    const Value& Get(size_t column) const override { return runner_->Get(column); }
    int64_t RowCount() const override { return runner_->RowCount(); }
    const Message& CurrentMessage() const override { return runner_->CurrentMessage(); }

private:
    std::unique_ptr<BatchRunner> runner_;
    // Used by the destructor, so the session must outlive the batch.
    SessionCore& session_;
};
}  // namespace

std::unique_ptr<Batch> Session::Execute(const std::string& text, const std::vector<Param>& params)
{
    // Tested before the closed check, so a session that was closed because of a cut keeps
    // reporting the cut.
    if (core_->Severed()) ThrowSevered();
    if (!core_->Db()) throw InternalError("The session is closed.");
    if (core_->ActiveBatch()) core_->ActiveBatch()->Abandon();
    // A cut not yet acted upon is handled here, after the old batch was abandoned and before the
    // new text is compiled. MarkSevered makes later calls fail at the first check.
    if (core_->ConnectionCut()) {
        // The connection was cut: what it had not committed is gone.
        core_->MarkSevered();
        core_->Close();
        ThrowSevered();
    }
    PublishBatch(*core_, text);
    auto runner = std::make_unique<BatchRunner>(*core_, core_->Compile(text), params);
    return std::make_unique<SessionBatch>(std::move(runner), *core_);
}

int Session::Spid() const { return core_->Spid(); }
// True both for a cut that Execute has already handled and for one it has yet to notice.
bool Session::Cut() const { return core_->Severed() || core_->ConnectionCut(); }
int Session::TranCount() const { return core_->TranCount(); }
std::string Session::CurrentDatabase() const { return core_->Database(); }
void Session::Close() { core_->Close(); }

std::vector<CollectedResult> Collect(Batch& batch)
{
    std::vector<CollectedResult> out;
    for (;;) {
        CollectedResult r;
        r.item = batch.Next();
        // End stops the loop and is not stored, so a batch without results gives an empty vector.
        if (r.item == Batch::Item::End) break;
        if (r.item == Batch::Item::ResultSet) {
            r.columns = batch.Columns();
            while (batch.Fetch()) {
                std::vector<Value> row;
                // Values are copied because the batch holds just the current row, and the next
                // Fetch replaces it.
                for (size_t k = 0; k < r.columns.size(); ++k) row.push_back(batch.Get(k));
                r.rows.push_back(std::move(row));
            }
        } else if (r.item == Batch::Item::RowCount) {
            r.rowCount = batch.RowCount();
        } else {
            // Takes both Message and Error items; r.item tells them apart.
            r.message = batch.CurrentMessage();
        }
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace engine
