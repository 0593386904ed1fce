#pragma once
// The embedded server's public interface.
//
//   auto server = engine::Server::Open("/data/server");          // creates the folder's master on first use
//   server->CreateLogin("sa", "secret");                          // once
//   server->CreateDatabase("Hotel");                              // once: <folder>/Hotel.mdf
//   auto session = server->Connect({"sa", "secret", "Hotel", "PC1", "Reception"});
//   auto batch = session->Execute("SELECT Name FROM dbo.Customer WHERE Id = :Id",
//                                 {{"Id", engine::Value::Int(7)}});
//   while (auto item = batch->Next()) { ... }
//
// Parameters: the batch text may hold ":name" markers (case ignored, one name may occur
// several times; markers inside strings, comments and [names] are text) and "?" markers
// (bound by position, counting only "?" markers). A ":name" marker takes the parameter of
// that name; a "?" marker the n-th parameter whose name is empty. A marker without a value
// is NULL.
//
// Threads: a Server may be used from any thread; one Session (and its batches) by one
// thread at a time. One process at a time has a folder open: other programs reach its server
// through that process (a server process speaking SQL Server's protocol).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SqlError.h"
#include "Value.h"

namespace engine {

class Session;

struct Param {
    std::string name;  // without ':'; empty for '?' markers
    Value value;
};

struct LoginInfo {
    std::string login;
    std::string password;
    std::string database;  // empty: master
    std::string hostName;
    std::string programName;
    uint32_t hostProcess = 0;  // the client program's process id (sysprocesses.hostprocess); 0: this process
};

// An informational message (PRINT, severity 0) or an error (severity 11 and above).
struct Message {
    int number = 0;
    int severity = 0;
    int state = 1;
    int line = 0;
    std::string text;
};

class ServerCore;

class Server {
public:
    // Opens (and on first use creates) the server whose data lives in folder. The folder is this
    // server's alone until it is closed: a folder another process has open gives 5120
    // "Unable to open the physical file ..." with operating system error 32.
    static std::unique_ptr<Server> Open(const std::string& folder);
    // What the server that has the folder open has published (PublishNote); nothing when no
    // process has it open.
    static std::optional<std::string> FolderNote(const std::string& folder);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    const std::string& Folder() const;
    // Adds or replaces a SQL login; the password is kept as a salted hash.
    void CreateLogin(const std::string& login, const std::string& password);
    // Creates an empty database whose file is <folder>/<name>.mdf (logical names <name> and
    // <name>_log); error 1801 when it exists.
    void CreateDatabase(const std::string& name);
    bool DatabaseExists(const std::string& name) const;
    // Opens a session; error 18456 for an unknown login or a wrong password,
    // 4060 for a database that does not exist.
    std::unique_ptr<Session> Connect(const LoginInfo& info);
    // Server options, kept in master (so every process that opens the folder sees them).
    // The text @@VERSION answers; empty restores the engine's own text.
    void SetVersionText(const std::string& text);
    // The folder a backup device named without a path goes to; empty: <folder>/Backup.
    void SetBackupDirectory(const std::string& folder);
    std::string BackupDirectory() const;
    // Cuts a session's connection as a network failure would: its next call fails with error 11
    // "General network error. Check your network documentation." and its open transaction is
    // rolled back. False when the server has no such session. KILL spid does the same.
    bool SeverSession(int spid);

    // Tells whoever looks at the folder (FolderNote) a line of text, until the server closes: a
    // server process its port.
    void PublishNote(const std::string& line);

    ServerCore& Core() { return *core_; }

private:
    explicit Server(std::unique_ptr<ServerCore> core);
    std::unique_ptr<ServerCore> core_;
};

class Batch;
class SessionCore;

class Session {
public:
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Parses and starts a batch. Nothing runs until the batch's first Next().
    // A batch that does not parse still returns a batch, whose first item is the error.
    // Starting a new batch ends the one before it (its unread rows are discarded).
    std::unique_ptr<Batch> Execute(const std::string& text, const std::vector<Param>& params = {});

    int Spid() const;
    // Whether KILL (or Server::SeverSession) cut the session's connection, from any thread: its
    // next call fails with error 11. Whoever waits for the session's next batch looks, to close
    // it at once (its transaction rolls back and its locks go).
    bool Cut() const;
    int TranCount() const;
    std::string CurrentDatabase() const;
    // Rolls back an open transaction and closes; also done by the destructor.
    void Close();

    SessionCore& Core() { return *core_; }

private:
    friend class Server;
    explicit Session(std::unique_ptr<SessionCore> core);
    std::unique_ptr<SessionCore> core_;
};

// The results of one batch, in order. Rows stream from SQLite: only the current row is held.
class Batch {
public:
    enum class Item { End, ResultSet, RowCount, Message, Error };

    virtual ~Batch() = default;
    // Runs the batch on to its next result. Unread rows of a current result set are skipped.
    virtual Item Next() = 0;
    // The current result set: its columns, and its rows one at a time.
    virtual const std::vector<ColumnInfo>& Columns() const = 0;
    virtual bool Fetch() = 0;
    virtual const Value& Get(size_t column) const = 0;
    // The current row count (after INSERT, UPDATE, DELETE, SELECT INTO), unless NOCOUNT is on.
    virtual int64_t RowCount() const = 0;
    // The current message or error.
    virtual const Message& CurrentMessage() const = 0;
};

// Reads a whole batch for callers that do not stream: every item, with result sets
// collected. Errors stay items; nothing is thrown for them.
struct CollectedResult {
    Batch::Item item = Batch::Item::End;
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows;
    int64_t rowCount = 0;
    Message message;
};
std::vector<CollectedResult> Collect(Batch& batch);

}  // namespace engine
