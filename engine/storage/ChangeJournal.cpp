#include "ChangeJournal.h"

#include <atomic>
#include <filesystem>
#include <random>

namespace engine {

namespace {
namespace fs = std::filesystem;

const char* kJournalPrefix = ".qvjournal-";
const char* kCopyPrefix = ".qvrestore-";
const char* kCopySuffix = ".tmp";
const char* kJournalEnd = "end";

// The record as text: the stage first (one byte, overwritten in place), then one field a line
// (names and file names hold no line breaks), then an end mark, so a record written only in
// part is known as such.
std::string Encode(const ChangeRecord& r)
{
    const char* kind = r.kind == ChangeKind::Create    ? "create"
                       : r.kind == ChangeKind::Drop    ? "drop"
                       : r.kind == ChangeKind::Scratch ? "scratch"
                                                       : "restore";
    std::string out(1, r.switching ? '2' : '1');
    for (const std::string& field :
         {std::string(kind), r.database, r.file, r.copy, r.oldFile, std::string(kJournalEnd)})
        out += "\n" + field;
    return out + "\n";
}

bool Decode(const std::string& text, ChangeRecord* r)
{
    std::vector<std::string> fields;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) fields.push_back(text.substr(at, nl - at));
    if (at != text.size() || fields.size() != 7 || fields[6] != kJournalEnd) return false;
    if (fields[0] != "1" && fields[0] != "2") return false;
    r->switching = fields[0] == "2";
    if (fields[1] == "create")
        r->kind = ChangeKind::Create;
    else if (fields[1] == "drop")
        r->kind = ChangeKind::Drop;
    else if (fields[1] == "restore")
        r->kind = ChangeKind::Restore;
    else if (fields[1] == "scratch")
        r->kind = ChangeKind::Scratch;
    else
        return false;
    r->database = fields[2];
    r->file = fields[3];
    r->copy = fields[4];
    r->oldFile = fields[5];
    return !r->database.empty() && !r->file.empty();
}

std::atomic<StepHook> stepHook{nullptr};
}  // namespace

std::string NewChangeId()
{
    static std::random_device device;
    static std::atomic<uint64_t> counter{0};
    uint64_t v = (static_cast<uint64_t>(device()) << 32 | device()) ^ counter.fetch_add(1);
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int k = 0; k < 16; ++k, v >>= 4) id += digits[v & 15];
    return id;
}

bool IsChangeId(std::string_view s)
{
    if (s.empty() || s.size() > 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool PendingChange::Begin(const std::string& folder, const ChangeRecord& record, Settle settle, PendingChange* out)
{
    PendingChange change;
    change.record_ = record;
    const std::string id = NewChangeId();
    if (record.kind == ChangeKind::Restore) change.record_.copy = JoinPath(folder, RestoreCopyName(id));
    // A scratch change's files are not flushed either, and the next statement to make them
    // removes what a lost record left; under Wine the flush cost a 40 MB backup a third of its time.
    const bool toDisk = record.kind != ChangeKind::Scratch;
    if (!LockedFile::Create(JoinPath(folder, kJournalPrefix + id), Encode(change.record_), &change.file_, toDisk))
        return false;
    change.settle_ = std::move(settle);
    *out = std::move(change);
    return true;
}

PendingChange::~PendingChange()
{
    if (!file_.IsOpen()) return;
    try {
        if (settle_) settle_(record_);
    } catch (...) {
        file_.Close();  // left for the next time the folder is settled
        return;
    }
    file_.Remove();
}

void PendingChange::Done() { file_.Remove(); }

bool PendingChange::SetSwitching()
{
    record_.switching = true;
    return file_.WriteAt(0, "2");
}

std::vector<AbandonedChange> AbandonedChanges(const std::string& folder)
{
    std::vector<AbandonedChange> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(FsPath(folder), ec)) {
        std::string name = Utf8Path(e.path().filename());
        if (name.rfind(kJournalPrefix, 0) != 0) continue;
        std::string_view rest = std::string_view(name).substr(std::char_traits<char>::length(kJournalPrefix));
        // A draft of a record that never got its name (see LockedFile::Create) changed nothing.
        bool draft = rest.size() > 4 && rest.substr(rest.size() - 4) == ".new";
        if (!IsChangeId(draft ? rest.substr(0, rest.size() - 4) : rest)) continue;
        AbandonedChange a;
        if (!LockedFile::TryLock(Utf8Path(e.path()), &a.file)) continue;
        a.complete = !draft && Decode(a.file.ReadAll(), &a.record);
        out.push_back(std::move(a));
    }
    return out;
}

std::string RestoreCopyName(const std::string& id) { return kCopyPrefix + id + kCopySuffix; }

std::string RestoreCopyId(const std::string& fileName)
{
    // The copy itself, or the log and index files SQLite keeps beside it while it is open.
    const size_t prefix = std::char_traits<char>::length(kCopyPrefix);
    if (fileName.rfind(kCopyPrefix, 0) != 0) return "";
    size_t end = fileName.find(kCopySuffix, prefix);
    if (end == std::string::npos) return "";
    std::string id = fileName.substr(prefix, end - prefix);
    return IsChangeId(id) ? id : "";
}

bool ChangeRecordExists(const std::string& folder, const std::string& id)
{
    std::error_code ec;
    return IsChangeId(id) && fs::exists(FsPath(JoinPath(folder, kJournalPrefix + id)), ec);
}

void SetStepHook(StepHook hook) { stepHook.store(hook); }

void ReachStep(const char* step)
{
    if (StepHook hook = stepHook.load()) hook(step);
}

}  // namespace engine
