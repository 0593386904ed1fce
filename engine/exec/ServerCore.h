#pragma once
// The server's shared state: its folder, master catalog (databases, logins, options)
// and session numbers. Guarded by one mutex; sessions keep their own connections.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Ast.h"

struct sqlite3;

namespace engine {

class SessionCore;

struct DatabaseEntry {
  std::string name;
  std::string file;
  int id = 0;
};

// Runs a statement the core does not know (procedures, cursors, backups ...);
// answers false when it does not know it either.
using ExtensionHandler = std::function<bool(SessionCore&, const Stmt&)>;

class ServerCore {
 public:
  explicit ServerCore(std::string folder);
  ~ServerCore();

  const std::string& Folder() const { return folder_; }
  std::string MasterFile() const { return folder_ + "/master.mdf"; }
  void CreateLogin(const std::string& login, const std::string& password);
  bool CheckLogin(const std::string& login, const std::string& password);
  void CreateDatabase(const std::string& name);
  bool DropDatabase(const std::string& name);  // false when its file cannot be removed
  bool FindDatabase(const std::string& name, DatabaseEntry* entry);
  std::vector<DatabaseEntry> Databases();
  int NextSpid();
  std::string VersionText();
  void SetVersionText(const std::string& text);
  void SetExtensionHandler(ExtensionHandler handler);
  const ExtensionHandler& Extension() const { return extension_; }

 private:
  std::string folder_;
  std::mutex mutex_;
  sqlite3* master_ = nullptr;
  int nextSpid_ = 51;
  std::string version_;
  ExtensionHandler extension_;
};

}  // namespace engine
