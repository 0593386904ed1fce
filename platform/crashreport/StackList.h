#pragma once
// The call stack of an exception as a crash report shows it: for each return address the module
// it lies in and that module's kind, and, where the debugging information or the program's linker
// map names them, the source file, the routine and the line.
#include "SysUtils.h"

#include <cstdint>
#include <optional>
#include <vector>

enum TEurekaModuleType {
    mtUnknown,  // a module of neither kind below, or no module at all
    mtMainModule,  // the program's own executable
    mtRunTimePackage,  // a run-time package of the development platform (none in this program)
    mtOSLibrary  // a library of the system folder
};

struct TEurekaStackItem {
    void* Address = nullptr;
    HMODULE Module = nullptr;
    String ModuleName;  // the module's file name without its folder; empty outside any module
    TEurekaModuleType ModuleType = mtUnknown;
    String UnitName;  // the source file's name without its folder; empty when unknown
    String ProcedureName;  // readable (demangled); empty when unknown
    int Line = 0;  // 0 when unknown
};

class TEurekaStackList {
public:
    TEurekaStackList() = default;
    // Resolves each address, in order.
    explicit TEurekaStackList(const std::vector<void*>& addresses);

    int Count() const { return static_cast<int>(FItems.size()); }
    const TEurekaStackItem& Items(int index) const { return FItems.at(index); }
    const TEurekaStackItem& operator[](int index) const { return Items(index); }
    void Add(TEurekaStackItem item) { FItems.push_back(std::move(item)); }

private:
    std::vector<TEurekaStackItem> FItems;
};

// One return address resolved: its module by GetModuleHandleExW, names and line by dbghelp, else
// (for the program's own module) by the linker map beside the program, without a line.
TEurekaStackItem ResolveStackAddress(void* address);

// The full file name of a module (nullptr: the program).
String ModulePath(HMODULE module);

// The main program, a library of the system folder, or neither.
TEurekaModuleType ModuleTypeOf(HMODULE module);

// A linker map of the program ("<program>.map" beside it): the routines of its code and the
// source file of each, by their place in the image.
class TLinkerMap {
public:
    struct TRoutine {
        std::uintptr_t Offset;  // from the image's preferred base
        String Unit;  // source file name, e.g. "Forms.cpp"
        String Procedure;  // demangled
    };

    // Reads the text of a GNU ld map; an unreadable text gives an empty map.
    static TLinkerMap Parse(const std::string& text);
    // The map beside the program; none when there is no such file.
    static const TLinkerMap* ForProgram();

    // The routine that holds the offset, none when the offset lies outside every routine.
    std::optional<TRoutine> Find(std::uintptr_t offset) const;
    bool Empty() const { return FRoutines.empty(); }

private:
    std::vector<TRoutine> FRoutines;  // ordered by offset
    std::vector<std::uintptr_t> FEnds;  // end of the code section each routine lies in
};

// A compiler's symbol name made readable; names that are not mangled come back as they are.
String DemangledName(const std::string& name);

// Frees what resolving has loaded (the symbol handler); later resolving loads it again.
void ReleaseStackResolver();
