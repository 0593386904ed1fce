// A restore killed in the middle (a child process restoring over and over) leaves no half
// database: the database is complete, either as it was or as the backup holds it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Server.h"
#include "TestServer.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
const char* kChildFolder = "QV_RESTORE_CHILD_FOLDER";

int64_t Scalar(engine::Session& s, const std::string& sql) {
  auto b = s.Execute(sql);
  for (const auto& r : engine::Collect(*b)) {
    if (r.item == engine::Batch::Item::Error) ADD_FAILURE() << sql << "\n" << r.message.text;
    if (r.item == engine::Batch::Item::ResultSet && !r.rows.empty()) return r.rows[0][0].AsInt();
  }
  return -1;
}

std::string RestoreSql(const std::string& folder) {
  return "RESTORE DATABASE Demo FROM DISK = '" + folder + "/demo.bak' WITH REPLACE, STATS = 10";
}

// The child's work: restore again and again until it is killed.
TEST(RestoreChild, RestoresUntilKilled) {
  const char* folder = std::getenv(kChildFolder);
  if (!folder) GTEST_SKIP() << "runs only as the child of RestoreKilledInTheMiddle";
  auto server = engine::Server::Open(folder);
  auto s = server->Connect({"tester", "pw", "master", "child", "child"});
  for (;;) engine::Collect(*s->Execute(RestoreSql(folder)));
}

// Starts this test program as the restoring child.
class Child {
 public:
  explicit Child(const std::string& folder) {
#ifdef _WIN32
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring cmd = L"\"" + std::wstring(self) + L"\" --gtest_filter=RestoreChild.RestoresUntilKilled";
    SetEnvironmentVariableA(kChildFolder, folder.c_str());
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    started_ = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA(kChildFolder, nullptr);
    process_ = pi.hProcess;
    if (started_) CloseHandle(pi.hThread);
#else
    pid_ = fork();
    if (pid_ == 0) {
      setenv(kChildFolder, folder.c_str(), 1);
      char filter[] = "--gtest_filter=RestoreChild.RestoresUntilKilled";
      char* args[] = {const_cast<char*>("engine_tests"), filter, nullptr};
      execv("/proc/self/exe", args);
      _exit(127);
    }
    started_ = pid_ > 0;
#endif
  }
  ~Child() { Kill(); }
  bool Started() const { return started_; }
  void Kill() {
#ifdef _WIN32
    if (!process_) return;
    TerminateProcess(process_, 9);
    WaitForSingleObject(process_, INFINITE);
    CloseHandle(process_);
    process_ = nullptr;
#else
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
#endif
  }

 private:
  bool started_ = false;
#ifdef _WIN32
  HANDLE process_ = nullptr;
#else
  pid_t pid_ = 0;
#endif
};

void RemoveRestoreFiles(const std::string& folder) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().rfind(".qvrestore-", 0) == 0) fs::remove(e.path(), ec);
}

bool RestoreUnderWay(const std::string& folder) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().rfind(".qvrestore-", 0) == 0 && e.file_size(ec) > 0) return true;
  return false;
}

TEST(RestoreKill, RestoreKilledInTheMiddleLeavesNoHalfDatabase) {
  TestServer t;
  const std::string folder = t.server->Folder();
  auto s = t.Connect("master");
  // The backup holds 3000 rows of about 1 KB; the database as it is holds 10.
  engine::Collect(*s->Execute(
      "CREATE DATABASE Demo\n"
      "CREATE TABLE Demo..T (Id int, Payload varchar(1000))\n"
      "DECLARE @k int SET @k = 0 BEGIN TRAN WHILE @k < 3000 BEGIN INSERT INTO Demo..T VALUES (@k, REPLICATE('x', 1000)) "
      "SET @k = @k + 1 END COMMIT"));
  ASSERT_EQ(Scalar(*s, "SELECT count(*) FROM Demo..T"), 3000);
  engine::Collect(*s->Execute("BACKUP DATABASE Demo TO DISK = '" + folder + "/demo.bak' WITH INIT"));
  engine::Collect(*s->Execute("DELETE FROM Demo..T WHERE Id >= 10"));
  ASSERT_EQ(Scalar(*s, "SELECT count(*) FROM Demo..T"), 10);
  s.reset();

  for (int round = 0; round < 3; ++round) {
    RemoveRestoreFiles(folder);  // what the round before left, so this one waits for its own
    {
      Child child(folder);
      ASSERT_TRUE(child.Started());
      for (int k = 0; k < 1000 && !RestoreUnderWay(folder); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(2 * round));
      child.Kill();
    }
    auto check = t.Connect("master");
    int64_t rows = Scalar(*check, "SELECT count(*) FROM Demo..T");
    EXPECT_TRUE(rows == 10 || rows == 3000) << rows;
    EXPECT_EQ(Scalar(*check, "SELECT count(*) FROM Demo..T WHERE Payload = REPLICATE('x', 1000)"), rows);
    EXPECT_EQ(Scalar(*check, "SELECT count(*) FROM master..sysdatabases WHERE name = 'Demo'"), 1);
  }
  // A later restore works.
  auto last = t.Connect("master");
  engine::Collect(*last->Execute(RestoreSql(folder)));
  EXPECT_EQ(Scalar(*last, "SELECT count(*) FROM Demo..T"), 3000);
}

}  // namespace
