#pragma once
// Cursors: DECLARE c CURSOR FOR SELECT, OPEN, FETCH, CLOSE, DEALLOCATE. OPEN reads the
// rows of the select at once (an insensitive cursor), so the batch may change the tables
// it reads while the cursor is open.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ast.h"

namespace engine {

struct CompiledBatch;

struct Cursor {
    std::string name;
    const Stmt* declaration = nullptr;  // DECLARE ... CURSOR FOR select
    std::shared_ptr<CompiledBatch> owner;  // keeps the declaration alive
    bool open = false;
    std::vector<std::vector<Value>> rows;
    std::vector<SqlType> types;
    size_t position = 0;  // rows fetched so far (the next row's index)
};

// Cursors of one scope: the session's global ones, or a batch's or procedure's local ones.
class CursorSet {
public:
    Cursor* Find(const std::string& name);
    // Throws error 16915 when a cursor of that name exists.
    Cursor& Add(const std::string& name, int line);
    void Remove(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<Cursor>> cursors_;  // key: lower-case name
};

}  // namespace engine
