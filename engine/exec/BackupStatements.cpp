#include "BackupStatements.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>

#include "BackupFile.h"
#include "ChangeJournal.h"
#include "Convert.h"
#include "DatabaseStatements.h"
#include "ImageCheck.h"
#include "Messages.h"
#include "ServerCore.h"
#include "ServerPaths.h"
#include "SessionCore.h"
#include "SqlError.h"
#include "SqlFunctions.h"
#include "TextRules.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

const char* kServerName = "QUORVEL";
const uint64_t kPage = 8192;  // pages as SQL Server counts them in its messages

struct Options {
    bool init = false, replace = false;
    std::string name, description;
    int file = 1;
    int stats = 0;  // percent between progress messages; 0: none
    std::vector<std::pair<std::string, std::string>> moves;  // logical name, physical path
};

// Runs one backup or restore statement; every failure names the statement as SQL Server does.
class BackupRun {
public:
    BackupRun(SessionCore& session, const Stmt& s, StatementContext& context)
        : session_(session), server_(session.Core()), b_(s.As<BackupStmt>()), context_(context),
          line_(s.pos.line)
    {}

    void Run()
    {
        Options o = ReadOptions();
        if (session_.TranCount() > 0) Fail(Msg(MsgId::BackupInTransaction));
        std::string device = DevicePath(context_.EvaluateExpr(*b_.disk).AsText());
        switch (b_.form) {
            case BackupForm::BackupDatabase: Backup(device, o); break;
            case BackupForm::RestoreDatabase: Restore(device, o); break;
            case BackupForm::RestoreHeaderOnly: HeaderOnly(device); break;
            case BackupForm::RestoreFileListOnly: FileListOnly(device, o); break;
            case BackupForm::RestoreVerifyOnly: VerifyOnly(device, o); break;
        }
    }

private:
    SessionCore& session_;
    ServerCore& server_;
    const BackupStmt& b_;
    StatementContext& context_;
    int line_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    int lastPercent_ = 0;

    // The statement's own error, then SQL Server's "... is terminating abnormally."
    [[noreturn]] void Fail(const MessageText& m)
    {
        context_.AddMessage(m, line_);
        throw ExecutionError(Msg(MsgId::BackupTerminating, BackupFormText(b_.form)), line_);
    }

    void Info(const MessageText& m) { context_.AddMessage(m, line_); }

    void Progress(int stats, uint64_t done, uint64_t total)
    {
        if (stats <= 0) return;
        int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
        for (int p = lastPercent_ + stats; p <= percent && p <= 100; p += stats) {
            Info(Msg(MsgId::PercentProcessed, p));
            lastPercent_ = p;
        }
    }

    void Done(const char* verb, uint64_t pages)
    {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (seconds < 0.001) seconds = 0.001;
        char secs[64], rate[64];
        std::snprintf(secs, sizeof secs, "%.3f", seconds);
        std::snprintf(rate, sizeof rate, "%.3f", pages * kPage / 1048576.0 / seconds);
        Info(Msg(MsgId::BackupDone, verb, pages, secs, rate));
    }

    Options ReadOptions()
    {
        Options o;
        for (const auto& b : b_.options) {
            auto text = [&] { return b.value ? context_.EvaluateExpr(*b.value).AsText() : std::string(); };
            if (b.kind == BackupOptionKind::Init)
                o.init = true;
            else if (b.kind == BackupOptionKind::Replace)
                o.replace = true;
            else if (b.kind == BackupOptionKind::Name)
                o.name = text();
            else if (b.kind == BackupOptionKind::Description)
                o.description = text();
            else if (b.kind == BackupOptionKind::File)
                o.file = static_cast<int>(context_.EvaluateExpr(*b.value).AsInt());
            else if (b.kind == BackupOptionKind::Stats)
                o.stats = b.value ? static_cast<int>(context_.EvaluateExpr(*b.value).AsInt()) : 10;
            else if (b.kind == BackupOptionKind::Move)
                o.moves.push_back({text(), context_.EvaluateExpr(*b.target).AsText()});
            else if (b.kind == BackupOptionKind::NoRecovery)
                throw NotImplementedError("RESTORE WITH NORECOVERY", line_);
        }
        if (o.stats < 0 || o.stats > 100) o.stats = 10;
        return o;
    }

    std::string DevicePath(const std::string& device)
    {
        if (device.empty()) Fail(Msg(MsgId::CannotOpenDevice, "", WindowsOsError(2).Shown()));
        if (IsReservedDeviceName(BaseName(device)))
            Fail(Msg(MsgId::CannotOpenDevice, device, WindowsOsError(87).Shown()));
        return IsAbsolutePath(device) ? device : JoinPath(server_.BackupDirectory(), device);
    }

    std::vector<BackupSetInfo> ReadSets(const std::string& device)
    {
        std::vector<BackupSetInfo> sets;
        OsError error;
        switch (ReadBackupSets(device, &sets, &error)) {
            case BackupReadResult::Ok: break;
            case BackupReadResult::CannotOpen: Fail(Msg(MsgId::CannotOpenDevice, device, error.Shown()));
            case BackupReadResult::Malformed: Fail(Msg(MsgId::MediaFamilyMalformed, device));
        }
        return sets;
    }

    const BackupSetInfo& PickSet(const std::vector<BackupSetInfo>& sets, const std::string& device, int file)
    {
        if (file < 1 || file > static_cast<int>(sets.size())) Fail(Msg(MsgId::NoSuchFileId, file, device));
        return sets[file - 1];
    }

    // ---- BACKUP DATABASE
    void Backup(const std::string& device, const Options& o)
    {
        DatabaseEntry db;
        if (!server_.FindDatabase(b_.database, &db)) Fail(Msg(MsgId::UnknownDatabase, b_.database));
        BackupSetInfo info;
        info.backupName = o.name;
        info.description = o.description;
        info.databaseName = db.name;
        info.serverName = kServerName;
        info.userName = session_.Login().login;
        info.startDate = Now();
        info.softwareVersion = server_.VersionText();

        std::error_code ec;
        if (!IsAbsolutePath(BaseName(device)) && device.rfind(server_.BackupDirectory(), 0) == 0)
            fs::create_directories(FsPath(server_.BackupDirectory()), ec);
        // A device never writes over a file of the server's, nor makes one the server would take
        // for its own: it is in use, as the server holds it (refused before anything is written).
        if (server_.IsServerFile(device)) Fail(Msg(MsgId::CannotOpenDevice, device, WindowsOsError(32).Shown()));
        Snapshot snap;
        TakeSnapshot(db, device, &snap, &info);
        // The identity counters as they stand once the image is fixed (at least as far as its
        // rows), so a restore goes on from them as SQL Server's does.
        try {
            info.identities = server_.Identities().ReachedInFile(db.file);
        } catch (const std::exception&) {
        }
        FileHandle image(OpenStreamFile(snap.path, "rb"));
        if (!image.f) Fail(Msg(MsgId::CannotOpenDatabaseFile, db.file));
        uint64_t size = FileSize(image.f);
        if (!SeekFile(image.f, 0)) Fail(Msg(MsgId::CannotReadDatabase, db.name));
        // A set must restore: an image that a restore would refuse is refused here. The same walk
        // of its pages runs beside the streaming of the image (the file is in the system's cache
        // then), and the set is made whole only when the walk has passed.
        std::future<bool> walk = std::async(std::launch::async, [path = snap.path, size] {
            return ImagePagesAreSound(path, 0, size);
        });
        auto readable = [&] { return walk.get(); };
        auto refuse = [&] { Fail(DamagedDatabaseMessage(snap.reader.get(), "main", db)); };
        for (auto& f : info.files) f.size = f.type == 'D' ? static_cast<int64_t>(size) : 0;
        info.finishDate = Now();
        int position = WriteSet(device, o.init, EncodeBackupHeader(info), image.f, size, o.stats, readable, refuse);
        Progress(o.stats, 1, 1);
        uint64_t pages = (size + kPage - 1) / kPage;
        for (const auto& f : info.files)
            Info(Msg(MsgId::ProcessedPages, f.type == 'D' ? pages : 0, db.name, f.logicalName, position));
        Done("BACKUP DATABASE", pages);
        session_.SetRowCount(0);
    }

    // What a backup reads its image from, and the read transaction that keeps it consistent.
    struct Snapshot {
        SqliteDb reader;
        std::string path;  // the database's data file, or a copy made for this backup
        PendingChange scratch;  // that copy's record: the copy goes when the backup ends
    };

    // A consistent image of the database, read straight from its data file. A checkpoint merges
    // the log into the file; a read transaction whose view the file then holds in full keeps any
    // later checkpoint from writing to the file until it ends (SQLite lets no checkpoint pass a
    // reader's place in the log), so the file stays that view while it is streamed. When other
    // sessions keep the log from being merged, SQLite copies the view to a file of its own.
    void TakeSnapshot(const DatabaseEntry& db, const std::string& device, Snapshot* snap, BackupSetInfo* info)
    {
        snap->reader = OpenDb(db.file, SQLITE_OPEN_READONLY);
        if (!snap->reader) Fail(Msg(MsgId::CannotOpenDatabaseFile, db.file));
        sqlite3* reader = snap->reader.get();
        sqlite3_busy_timeout(reader, 10000);
        // The backup merges the log itself: a merge of the server's under way would keep its own
        // from merging, and then the view would be copied.
        server_.Checkpoints().Release(db.file);
        // A file that cannot be written cannot be checkpointed either: then only the copy is left.
        SqliteDb merger = OpenDb(db.file, SQLITE_OPEN_READWRITE);
        // Reading the header opens the log; the merger never needs the schema, which takes
        // milliseconds to read for a database of a few hundred tables.
        bool canMerge = merger && ExecQuietly(merger.get(), "PRAGMA schema_version");
        if (merger) sqlite3_busy_timeout(merger.get(), 10000);
        auto begin = [&] {
            if (!ExecQuietly(reader, "BEGIN") || !ExecQuietly(reader, "SELECT count(*) FROM sqlite_master"))
                Fail(IsDamage(sqlite3_extended_errcode(reader))
                         ? DamagedDatabaseMessage(reader, "main", db)
                         : Msg(MsgId::CannotReadDatabaseBecause, db.name, sqlite3_errmsg(reader)));
        };
        for (int attempt = 0; canMerge && attempt < 3; ++attempt) {
            sqlite3_wal_checkpoint_v2(merger.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            begin();
            int logged = 0, merged = 0;
            if (sqlite3_wal_checkpoint_v2(merger.get(), "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &merged) ==
                    SQLITE_OK &&
                logged == merged) {
                ReadFileList(reader, db, info);
                snap->path = db.file;
                return;
            }
            ExecQuietly(reader, "COMMIT");
        }
        begin();
        ReadFileList(reader, db, info);
        const std::string scratch = device + ".qvsnap";
        BeginScratch(device, scratch, &snap->scratch);
        SqliteDb copy = OpenDb(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!copy) Fail(Msg(MsgId::CannotOpenDevice, device, LastOsError(scratch).Shown()));
        ExecQuietly(copy.get(), "PRAGMA journal_mode = OFF");
        ExecQuietly(copy.get(), "PRAGMA synchronous = OFF");
        sqlite3_backup* step = sqlite3_backup_init(copy.get(), "main", reader, "main");
        int rc = step ? sqlite3_backup_step(step, -1) : SQLITE_ERROR;
        sqlite3_backup_finish(step);
        if (rc != SQLITE_DONE) Fail(Msg(MsgId::CannotCopyDatabase, db.name, sqlite3_errmsg(copy.get())));
        snap->path = scratch;
    }

    void ReadFileList(sqlite3* db, const DatabaseEntry& entry, BackupSetInfo* info)
    {
        if (SqliteStmt st = PrepareStmt(db, "SELECT name, filename, type FROM qv_files ORDER BY fileid")) {
            while (sqlite3_step(st.get()) == SQLITE_ROW) {
                BackupFileEntry f;
                f.logicalName = ColumnBytes(st.get(), 0);
                f.physicalName = server_.PhysicalPath(ColumnBytes(st.get(), 1));
                f.type = ColumnBytes(st.get(), 2) == "L" ? 'L' : 'D';
                info->files.push_back(std::move(f));
            }
        }
        if (SqliteStmt st = PrepareStmt(db, "SELECT date FROM qv_created"))
            if (sqlite3_step(st.get()) == SQLITE_ROW) info->creationDate = ColumnBytes(st.get(), 0);
        if (info->files.empty()) {
            // A file made before the engine kept file lists: the default names.
            std::string folder = entry.file.substr(0, entry.file.size() - BaseName(entry.file).size());
            info->files.push_back({entry.name, entry.file, 'D', 0});
            info->files.push_back({entry.name + "_log", folder + entry.name + "_log.ldf", 'L', 0});
        }
    }

    // Writes the set: INIT (or a new file) replaces the file in one step, so a failed backup
    // leaves the old one; otherwise the set is appended after the file's whole sets (what a
    // killed backup left after them goes), and a kill in the middle leaves those sets whole.
    // `readable` is asked before the set is made whole; when it says no, nothing is left of the
    // set and `refuse` fails the statement.
    int WriteSet(const std::string& device, bool init, const std::string& header, std::FILE* image, uint64_t length,
                 int stats, const std::function<bool()>& readable, const std::function<void()>& refuse)
    {
        bool unreadable = false;
        auto mayEnd = [&] {
            unreadable = !readable();
            return !unreadable;
        };
        auto progress = [&](uint64_t done) {
            ReachStep("backup: set in part");
            Progress(stats, done, length + length / 10);
        };
        std::error_code ec;
        auto cannotOpen = [&](const std::string& path) { Fail(Msg(MsgId::CannotOpenDevice, device, LastOsError(path).Shown())); };
        auto writeFailed = [&](const OsError& error) { Fail(Msg(MsgId::WriteFailed, device, error.Shown())); };
        // A device that is no regular file (a tape, a pipe, a device node) is written in place,
        // as a set of its own: nothing is renamed over it, and it holds no sets to append to.
        const fs::file_status status = fs::status(FsPath(device), ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            FileHandle f(OpenStreamFile(device, "wb"));
            if (!f.f) cannotOpen(device);
            bool ok = WriteBackupSet(f.f, header, image, length, progress, mayEnd);
            ok = f.Close() && ok;
            if (!ok) {
                OsError error = WriteOsError(device, LastOsError(device));
                if (unreadable) refuse();
                writeFailed(error);
            }
            return 1;
        }
        std::vector<BackupSetInfo> sets;
        bool append = !init && fs::exists(FsPath(device), ec);
        if (append) sets = ReadSets(device);
        if (append) {
            const uint64_t oldSize = sets.back().End();
            if (fs::file_size(FsPath(device), ec) != oldSize) fs::resize_file(FsPath(device), oldSize, ec);
            FileHandle f(OpenStreamFile(device, "r+b"));
            if (!f.f) cannotOpen(device);
            bool ok = SeekFile(f.f, oldSize) && WriteBackupSet(f.f, header, image, length, progress, mayEnd);
            ok = f.Close() && ok;
            if (!ok) {
                OsError error = WriteOsError(device, LastOsError(device));
                fs::resize_file(FsPath(device), oldSize, ec);
                if (unreadable) refuse();
                writeFailed(error);
            }
            return static_cast<int>(sets.size()) + 1;
        }
        // The old file keeps a second name while the new one takes its place, so that the rename
        // does not free it: freeing a large file costs the file system about what writing it
        // did, and the server does that after the statement (SettleLater). A file system
        // without hard links frees it in the rename.
        std::string temp = device + ".qvtmp", old = device + ".qvold";
        PendingChange scratch;
        BeginScratch(device, temp, &scratch, old);
        FileHandle f(OpenStreamFile(temp, "wb"));
        if (!f.f) cannotOpen(temp);
        bool ok = WriteBackupSet(f.f, header, image, length, progress, mayEnd);
        ok = f.Close() && ok;
        OsError error = ok ? OsError{} : WriteOsError(temp, LastOsError(temp));
        bool linked = false;  // the old file kept its second name
        if (ok) {
            std::error_code noLink;  // no old file, or no hard links: the rename frees it
            fs::create_hard_link(FsPath(device), FsPath(old), noLink);
            linked = !noLink;
            fs::rename(FsPath(temp), FsPath(device), ec);
            if (!ec) ReachStep("backup: set in place");
        }
        if (!ok || ec) {
            if (ok) error = FileSystemOsError(ec, device);
            fs::remove(FsPath(temp), ec);
            if (unreadable) refuse();
            writeFailed(error);
        }
        // With nothing to free the change settles here, as the statement ends, and leaves no
        // record behind it.
        if (linked) server_.SettleLater(std::move(scratch));
        return 1;
    }

    // A file of the statement's own beside the device (and another one it may make), under a
    // change record so that a killed backup's files go when the server's folder is next opened
    // (the destructor of an unfinished change removes them).
    void BeginScratch(const std::string& device, const std::string& path, PendingChange* change,
                      const std::string& second = "")
    {
        std::error_code ec;
        fs::remove(FsPath(path), ec);
        if (!second.empty()) fs::remove(FsPath(second), ec);
        if (!server_.BeginChange({ChangeKind::Scratch, false, device, path, second, ""}, change))
            Fail(Msg(MsgId::CannotOpenDevice, device, FolderWriteError(server_.Folder()).Shown()));
    }

    // ---- RESTORE HEADERONLY, FILELISTONLY, VERIFYONLY
    void HeaderOnly(const std::string& device)
    {
        std::vector<BackupSetInfo> sets = ReadSets(device);
        auto col = [](const char* name, TypeId t, int size = 0) {
            return ColumnInfo{name, SqlType::Of(t, size), true};
        };
        std::vector<ColumnInfo> columns = {col("BackupName", TypeId::NVarChar, 128),
                                           col("BackupDescription", TypeId::NVarChar, 255),
                                           col("BackupType", TypeId::SmallInt),
                                           col("ExpirationDate", TypeId::DateTime),
                                           col("Compressed", TypeId::TinyInt),
                                           col("Position", TypeId::SmallInt),
                                           col("DeviceType", TypeId::TinyInt),
                                           col("UserName", TypeId::NVarChar, 128),
                                           col("ServerName", TypeId::NVarChar, 128),
                                           col("DatabaseName", TypeId::NVarChar, 128),
                                           col("DatabaseVersion", TypeId::Int),
                                           col("DatabaseCreationDate", TypeId::DateTime),
                                           col("BackupSize", TypeId::BigInt),
                                           col("BackupStartDate", TypeId::DateTime),
                                           col("BackupFinishDate", TypeId::DateTime),
                                           col("SoftwareVersionMajor", TypeId::Int),
                                           col("MachineName", TypeId::NVarChar, 128),
                                           col("HasBackupChecksums", TypeId::Bit),
                                           col("IsDamaged", TypeId::Bit),
                                           col("RecoveryModel", TypeId::NVarChar, 60),
                                           col("BackupTypeDescription", TypeId::NVarChar, 60)};
        std::vector<std::vector<Value>> rows;
        auto text = [](const std::string& s) { return s.empty() ? Value() : Value::Text(s); };
        for (const auto& set : sets)
            rows.push_back({text(set.backupName),
                            text(set.description),
                            Value::Int(1),
                            Value(),
                            Value::Int(0),
                            Value::Int(set.position),
                            Value::Int(2),
                            text(set.userName),
                            text(set.serverName),
                            Value::Text(set.databaseName),
                            Value::Int(655),
                            text(set.creationDate),
                            Value::Int(static_cast<int64_t>(set.imageLength)),
                            text(set.startDate),
                            text(set.finishDate),
                            Value::Int(10),
                            text(set.serverName),
                            Value::Int(1),
                            Value::Int(0),
                            Value::Text("SIMPLE"),
                            Value::Text("Database")});
        context_.AddRows(std::move(columns), std::move(rows));
    }

    void FileListOnly(const std::string& device, const Options& o)
    {
        std::vector<BackupSetInfo> sets = ReadSets(device);
        const BackupSetInfo& set = PickSet(sets, device, o.file);
        std::vector<ColumnInfo> columns = {{"LogicalName", SqlType::Of(TypeId::NVarChar, 128), true},
                                           {"PhysicalName", SqlType::Of(TypeId::NVarChar, 260), true},
                                           {"Type", SqlType::Of(TypeId::Char, 1), true},
                                           {"FileGroupName", SqlType::Of(TypeId::NVarChar, 128), true},
                                           {"Size", SqlType::Of(TypeId::Numeric, 0, 20, 0), true},
                                           {"MaxSize", SqlType::Of(TypeId::Numeric, 0, 20, 0), true}};
        std::vector<std::vector<Value>> rows;
        for (const auto& f : set.files)
            rows.push_back({Value::Text(f.logicalName), Value::Text(f.physicalName),
                            Value::Text(std::string(1, f.type)), f.type == 'D' ? Value::Text("PRIMARY") : Value(),
                            Value::Int(f.size), Value::Int(35184372080640)});
        context_.AddRows(std::move(columns), std::move(rows));
    }

    // A restore of the set would find the room it needs (the check a RESTORE makes before it
    // writes anything), and the set is whole.
    void VerifyOnly(const std::string& device, const Options& o)
    {
        std::vector<BackupSetInfo> sets = ReadSets(device);
        const BackupSetInfo& set = PickSet(sets, device, o.file);
        CheckFreeSpace(set);
        if (!SetIsSound(device, set, nullptr, 0)) Fail(Msg(MsgId::BackupSetDamaged));
        server_.NoteSoundSet(SoundSetKey(device, set));
        Info(Msg(MsgId::BackupSetValid, set.position));
    }

    // A set as it lies in its device file now: the device as named, the file's size and time of
    // last change, and the set's place, length and checksum. The same key later means the same
    // bytes, which the checksum summed again while they are read confirms.
    std::string SoundSetKey(const std::string& device, const BackupSetInfo& set)
    {
        std::error_code ec;
        const fs::path path = FsPath(device);
        const auto size = fs::file_size(path, ec);
        const auto changed = fs::last_write_time(path, ec).time_since_epoch().count();
        return device + "|" + std::to_string(size) + "|" + std::to_string(changed) + "|" +
               std::to_string(set.position) + "|" + std::to_string(set.imageOffset) + "|" +
               std::to_string(set.imageLength) + "|" + std::to_string(set.checksum);
    }

    // What VERIFYONLY calls a valid set, and what RESTORE takes nothing but: its checksum holds
    // over header and image, and the walk of the image's pages finds it sound (ImageCheck.h).
    // The pages are walked where the image lies in the backup file, beside the checksum, which is
    // summed as the image is copied to out (when given); `copied` (when given) runs once the
    // image is copied whole, while the walk may still go on.
    bool SetIsSound(const std::string& device, const BackupSetInfo& set, std::FILE* out, int stats,
                    OsError* writeError = nullptr, const std::function<void()>& copied = {})
    {
        std::future<bool> readable = std::async(std::launch::async, [&] {
            return ImagePagesAreSound(device, set.imageOffset, set.imageLength);
        });
        const bool whole = CopyImage(device, set, out, stats, writeError);
        if (whole && copied) copied();
        return readable.get() && whole;
    }

    // The restored file is written beside the database's file before it takes its place: the
    // server's folder must have room for all of it.
    void CheckFreeSpace(const BackupSetInfo& set)
    {
        std::error_code ec;
        // With its trailing separator: the Windows run time measures the folder a path names
        // without one by its parent's drive, not a file system mounted at the folder itself.
        fs::path folder = FsPath(server_.Folder());
        folder /= "";
        const fs::space_info space = fs::space(folder, ec);
        if (!ec && space.available < set.imageLength)
            Fail(Msg(MsgId::InsufficientSpace, server_.Folder(), set.imageLength, space.available));
    }

    // Reads a set's image, checks its checksum and writes it to out (when given); a failed
    // write tells its error in writeError.
    bool CopyImage(const std::string& device, const BackupSetInfo& set, std::FILE* out, int stats,
                   OsError* writeError = nullptr)
    {
        FileHandle in(OpenFile(device, "rb"));
        if (!in.f || !SeekFile(in.f, set.imageOffset)) return false;
        BackupChecksum sum;
        sum.Add(set.header.data(), set.header.size());
        std::vector<char> buffer(kBackupChunk);
        uint64_t left = set.imageLength;
        while (left > 0) {
            size_t n = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
            if (std::fread(buffer.data(), 1, n, in.f) != n) return false;
            sum.Add(buffer.data(), n);
            if (out && std::fwrite(buffer.data(), 1, n, out) != n) {
                if (writeError) *writeError = LastOsError(device);
                return false;
            }
            if (out) ReachStep("restore: copying");
            left -= n;
            Progress(stats, set.imageLength - left, set.imageLength + set.imageLength / 10);
        }
        return sum.Value() == set.checksum;
    }

    // ---- RESTORE DATABASE
    void Restore(const std::string& device, const Options& o)
    {
        std::vector<BackupSetInfo> sets = ReadSets(device);
        const BackupSetInfo& set = PickSet(sets, device, o.file);
        const std::string& name = b_.database;
        if (!IsValidDatabaseName(name)) Fail(Msg(MsgId::InvalidDatabaseName, name));
        DatabaseEntry existing;
        bool exists = server_.FindDatabase(name, &existing);
        if (exists && existing.id == 1) Fail(Msg(MsgId::RestoreMaster));
        if (exists && !o.replace && !SameDatabaseName(set.databaseName, existing.name))
            Fail(Msg(MsgId::BackupOfOtherDatabase, existing.name));
        if (exists) server_.ReleaseDatabase(existing.name, session_.Spid());
        if (exists &&
            (SameDatabaseName(session_.Database(), existing.name) || server_.DatabaseInUse(existing.name, session_.Spid())))
            Fail(Msg(MsgId::ExclusiveAccess));
        std::string target = exists ? existing.name : name;

        DatabaseFiles files = TargetFiles(set, o, target, exists ? BaseName(existing.file) : std::string());
        std::string dataPath = server_.PhysicalPath(files.dataFile);

        // Everything is written to a copy of its own first; the database appears only when that
        // copy is complete, by one rename. The change's record keeps a kill from leaving the
        // copy behind, or the file without its entry.
        server_.SettleAbandonedChanges();
        CheckFreeSpace(set);
        const std::string oldFile =
            exists && !EqualsNoCase(BaseName(existing.file), files.dataFile) ? existing.file : std::string();
        PendingChange change;
        if (!server_.BeginChange({ChangeKind::Restore, false, target, files.dataFile, "", oldFile}, &change))
            Fail(Msg(MsgId::CannotCreateRestoreFile, server_.Folder()));
        const std::string temp = change.Record().copy;
        auto writeFailed = [&] { Fail(Msg(MsgId::WriteFailed, dataPath, WriteOsError(temp, LastOsError(temp)).Shown())); };
        {
            FileHandle out(OpenFile(temp, "wb"));
            if (!out.f) Fail(Msg(MsgId::CannotCreateRestoreFile, temp));
            OsError writeError;
            // A set this process has just verified is only copied, its checksum summed again.
            // The copy goes to the disk while its pages are still walked; what giving it its file
            // list writes after is flushed with it below.
            auto flush = [&] {
                if (std::fflush(out.f) == 0) FlushFileToDisk(temp);
            };
            bool ok = server_.IsSoundSet(SoundSetKey(device, set))
                          ? CopyImage(device, set, out.f, o.stats, &writeError)
                          : SetIsSound(device, set, out.f, o.stats, &writeError, flush);
            if (!out.Close() && ok) writeFailed();  // what was left in the buffer
            if (writeError.code != 0) Fail(Msg(MsgId::WriteFailed, dataPath, WriteOsError(temp, writeError).Shown()));
            if (!ok) Fail(Msg(MsgId::RestorePageError, target));
        }
        if (!PrepareRestoredFile(temp, files)) Fail(Msg(MsgId::RestorePageError, target));
        // The copy is on the disk before it takes the database's name.
        if (!FlushFileToDisk(temp) || !change.SetSwitching()) writeFailed();
        ReachStep("restore: copy complete");
        Progress(o.stats, 1, 1);

        // The catalog's write lock before the file changes, so that waiting for it changes nothing.
        SqliteDb catalog = server_.LockCatalog(session_.Values().lockTimeout);
        std::error_code ec;
        if (exists) {
            session_.Detach(existing.name);
            Checkpoint(existing.file);
        }
        // Nothing an earlier file of this name left (a journal of a killed change) may be played
        // into the restored image when it is first opened.
        if (!RemoveSqliteSideFiles(dataPath)) Fail(Msg(MsgId::ExclusiveAccess));
        // The file replaced keeps a second name through the rename (under a record of its own, and
        // a name the sweep of restore copies takes too), so that the rename does not free it:
        // freeing a large file costs the file system about what writing it did, and the server
        // does that after the statement.
        PendingChange replaced;
        const std::string secondName = temp + ".old";
        if (fs::exists(FsPath(dataPath), ec) &&
            server_.BeginChange({ChangeKind::Scratch, false, dataPath, secondName, "", ""}, &replaced)) {
            std::error_code noLink;  // no hard links: the rename frees it
            fs::create_hard_link(FsPath(dataPath), FsPath(secondName), noLink);
        }
        fs::rename(FsPath(temp), FsPath(dataPath), ec);
        if (ec) Fail(Msg(MsgId::ExclusiveAccess));
        ReachStep("restore: file in place");
        server_.SetDatabaseFile(target, files.dataFile, catalog.get());
        try {
            server_.Identities().RestoreFile(dataPath, set.identities);
        } catch (const std::exception&) {
        }
        server_.CommitCatalog(catalog.get());
        ReachStep("restore: entry made");
        if (!oldFile.empty()) RemoveDatabaseFile(oldFile);
        change.Done();
        server_.SettleLater(std::move(replaced));
        session_.SchemaChanged();

        uint64_t pages = (set.imageLength + kPage - 1) / kPage;
        for (const auto& f : set.files)
            Info(Msg(MsgId::ProcessedPages, f.type == 'D' ? pages : 0, target, f.logicalName, set.position));
        Done("RESTORE DATABASE", pages);
        session_.SetRowCount(0);
    }

    // Where each file of the set goes: MOVE names the file, otherwise the file keeps the name it
    // had; either way it lies in the server's folder.
    DatabaseFiles TargetFiles(const BackupSetInfo& set, const Options& o, const std::string& target,
                              const std::string& existingFile)
    {
        for (const auto& [logical, physical] : o.moves) {
            bool known = false;
            for (const auto& f : set.files) known = known || EqualsNoCase(f.logicalName, logical);
            if (!known) Fail(Msg(MsgId::UnknownLogicalFile, logical, target));
        }
        std::vector<std::string> paths, fileNames;
        for (const auto& f : set.files) {
            std::string path = f.physicalName;
            for (const auto& [logical, physical] : o.moves)
                if (EqualsNoCase(f.logicalName, logical)) path = physical;
            paths.push_back(path);
            fileNames.push_back(DatabaseFileName(path));
        }
        // One look through the server's databases for all the files.
        std::vector<std::string> owners = server_.DatabasesOwningFiles(fileNames);
        DatabaseFiles files;
        for (size_t k = 0; k < set.files.size(); ++k) {
            const BackupFileEntry& f = set.files[k];
            const std::string& file = fileNames[k];
            if (file.empty()) Fail(Msg(MsgId::DirectoryLookup, paths[k]));
            std::string owner =
                EqualsNoCase(file, "master.mdf") || EqualsNoCase(file, "mastlog.ldf") ? "master" : owners[k];
            if (!owner.empty() && !SameDatabaseName(owner, target))
                Fail(Msg(MsgId::FileInUse, server_.PhysicalPath(file), owner));
            std::error_code ec;
            if (owner.empty() && !o.replace && !EqualsNoCase(file, existingFile) &&
                fs::exists(FsPath(server_.PhysicalPath(file)), ec))
                Fail(Msg(MsgId::FileInTheWay, f.logicalName, server_.PhysicalPath(file)));
            std::string& name = f.type == 'D' ? files.dataName : files.logName;
            std::string& fileName = f.type == 'D' ? files.dataFile : files.logFile;
            if (name.empty()) {
                name = f.logicalName;
                fileName = file;
            }
        }
        if (files.dataFile.empty()) Fail(Msg(MsgId::BackupSetHoldsNoData));
        if (files.logFile.empty()) {
            files.logName = target + "_log";
            files.logFile = target + "_log.ldf";
        }
        if (EqualsNoCase(files.dataFile, files.logFile))
            Fail(Msg(MsgId::FileClaimedTwice, server_.PhysicalPath(files.dataFile), files.logName, files.dataName));
        return files;
    }

    // The restored file becomes a database of this server: WAL journal, catalog views, and the
    // file list with its new file names. The set was found sound as it was copied, so what fails
    // here is a schema SQLite cannot take. SQLite syncs nothing here: the whole file is flushed
    // once when it is complete.
    bool PrepareRestoredFile(const std::string& path, const DatabaseFiles& files)
    {
        SqliteDb db = OpenDb(path, SQLITE_OPEN_READWRITE);
        if (!db) return false;
        ExecQuietly(db.get(), "PRAGMA synchronous = OFF");
        PendingError pending;
        RegisterSqlFunctions(db.get(), &pending);  // the collation and functions the catalog names
        try {
            if (!ExecQuietly(db.get(), "PRAGMA journal_mode = WAL") ||
                !ExecQuietly(db.get(), "SELECT count(*) FROM sqlite_master"))
                return false;
            AddCatalogViews(db.get(), false);
            WriteFileList(db.get(), files);
            UpgradeFile(db.get());  // a backup of an older file: failing, the attach tries again
        } catch (const SqlError&) {
            return false;
        }
        return true;
    }

    // Moves what the old file's log holds into the file, so the log can go with it.
    static void Checkpoint(const std::string& file)
    {
        if (SqliteDb db = OpenDb(file, SQLITE_OPEN_READWRITE)) {
            sqlite3_busy_timeout(db.get(), 5000);
            ExecQuietly(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
        }
    }
};
}  // namespace

void RunBackupStatement(SessionCore& session, const Stmt& s, StatementContext& context)
{
    BackupRun(session, s, context).Run();
}

}  // namespace engine
