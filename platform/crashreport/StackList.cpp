/*
 * Turns raw return addresses into readable stack frames. The Windows loader gives the module,
 * dbghelp gives the routine and line, and the parsed linker map fills in names that dbghelp lacks
 * for frames of the program itself. The symbol handler and the map are process-wide state: loaded
 * on first use, kept between reports and dropped by ReleaseStackResolver. The dbghelp functions
 * are single-threaded and no lock is taken here, so callers must not resolve addresses from two
 * threads at once.
 */
#include "StackList.h"

#include <dbghelp.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

bool SymbolsLoaded = false;
std::unique_ptr<TLinkerMap> ProgramMap;
// Kept apart from ProgramMap so that a missing map file is remembered too and not looked for again
// at each frame.
bool ProgramMapRead = false;

// The preferred base of a 64-bit program image when the map does not name it.
constexpr std::uintptr_t DefaultImageBase = 0x140000000;

// Must run before each dbghelp lookup. A failed initialization leaves SymbolsLoaded false, so the
// next address tries again.
void EnsureSymbols()
{
    HANDLE process = GetCurrentProcess();
    if (!SymbolsLoaded) {
        // Deferred loading reads a module's symbols only when an address in it is looked up; the
        // last option keeps Windows from showing an error box while a crash is being reported.
        SymSetOptions(SYMOPT_LOAD_LINES | SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS | SYMOPT_FAIL_CRITICAL_ERRORS);
        SymbolsLoaded = SymInitializeW(process, nullptr, TRUE) != FALSE;
    } else {
        // Libraries loaded since the last report.
        SymRefreshModuleList(process);
    }
}

bool IsHex(const std::string& token)
{
    // The length test demands at least one digit, because all_of accepts an empty range: "0x"
    // fails, "0x1a40" passes.
    return token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X') &&
           std::all_of(token.begin() + 2, token.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::uintptr_t HexValue(const std::string& token)
{
    // Expects a token that IsHex accepted, since it skips the first two characters unseen:
    // "0x1a40" gives 6720.
    return static_cast<std::uintptr_t>(std::strtoull(token.c_str() + 2, nullptr, 16));
}

// "../lib/libplatform_forms.a(Forms.cpp.obj)" or "CMakeFiles/x.dir/main.cpp.obj": "Forms.cpp", "main.cpp".
String UnitOfObject(std::string object)
{
    // An archive member stands in the last parentheses. In "libx.a(Forms.cpp.obj)" the parenthesis
    // is at 6 and the length is 21, so 21 - 6 - 2 = 13 characters remain: "Forms.cpp.obj".
    if (const auto open = object.rfind('('); open != std::string::npos && object.back() == ')')
        object = object.substr(open + 1, object.size() - open - 2);
    if (const auto slash = object.find_last_of("/\\"); slash != std::string::npos) object = object.substr(slash + 1);
    for (const char* suffix : {".obj", ".o"})
        if (object.size() > std::strlen(suffix) && object.ends_with(suffix)) {
            // One suffix at most is cut, so the source extension before it stays.
            object.resize(object.size() - std::strlen(suffix));
            break;
        }
    return Utf8ToString(object);
}

}  // namespace

String ModulePath(HMODULE module)
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
    // The returned length bounds the text, so a failed call, which returns 0, gives an empty path.
    return String(buffer, length);
}

String DemangledName(const std::string& name)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                         &std::free);
    return Utf8ToString(status == 0 && readable ? std::string(readable.get()) : name);
}

TEurekaModuleType ModuleTypeOf(HMODULE module)
{
    if (!module) return mtUnknown;
    if (module == GetModuleHandleW(nullptr)) return mtMainModule;
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // The trailing delimiter keeps a sibling folder whose name merely begins like the system
    // folder's from matching.
    const String folder = IncludeTrailingPathDelimiter(String(system, length));
    const String file = ModulePath(module);
    return SameText(file.substr(0, folder.size()), folder) ? mtOSLibrary : mtUnknown;
}

TLinkerMap TLinkerMap::Parse(const std::string& text)
{
    TLinkerMap map;
    std::istringstream lines(text);
    std::string line;
    std::uintptr_t imageBase = DefaultImageBase;
    // The map is read as a small state machine: an output section starts in column 0 with a dot,
    // an input section with a space and a dot, and routine lines below it carry an address and a
    // name.
    bool inCode = false;  // inside the output section .text
    bool codeInput = false;  // the current input section holds code
    String unit;
    std::uintptr_t sectionEnd = 0;
    struct TRaw {
        std::uintptr_t Address;
        std::uintptr_t End;
        String Unit;
        std::string Name;
    };
    std::vector<TRaw> raw;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string token; words >> token;) tokens.push_back(token);
        if (tokens.empty()) continue;
        // Tested before any section filter, because this symbol may stand anywhere in the map;
        // offsets are therefore computed only after the last line.
        if (tokens.size() >= 2 && IsHex(tokens[0]) && tokens[1] == "__image_base__") imageBase = HexValue(tokens[0]);
        if (line[0] == '.') {  // an output section
            inCode = tokens[0] == ".text";
            codeInput = false;
            continue;
        }
        if (!inCode) continue;
        size_t first = 0;
        if (line[0] == ' ' && line.size() > 1 && line[1] == '.') {  // an input section
            codeInput = tokens[0].starts_with(".text");
            first = 1;
        }
        // GNU ld puts address, size and object file on the next line when a section name is long.
        // Then first is 0 and the same three tokens are read from that line.
        if (tokens.size() == first + 3 && IsHex(tokens[first]) && IsHex(tokens[first + 1])) {
            const std::uintptr_t start = HexValue(tokens[first]);
            sectionEnd = start + HexValue(tokens[first + 1]);
            unit = UnitOfObject(tokens[first + 2]);
        } else if (first == 0 && codeInput && tokens.size() == 2 && IsHex(tokens[0]) && !IsHex(tokens[1])) {
            const std::uintptr_t address = HexValue(tokens[0]);
            // For a section at 0x140001000 of size 0x200, sectionEnd is 0x140001200; a label at
            // that end belongs to no code here and is dropped.
            if (address < sectionEnd) raw.push_back({address, sectionEnd, unit, tokens[1]});
        }
    }
    // Find searches by bisection and needs this order; FRoutines and FEnds are then filled in
    // step, so one index serves both.
    std::sort(raw.begin(), raw.end(), [](const TRaw& a, const TRaw& b) { return a.Address < b.Address; });
    for (const TRaw& routine : raw) {
        // The subtraction below is unsigned and would wrap for an address under the base.
        if (routine.Address < imageBase) continue;
        map.FRoutines.push_back({routine.Address - imageBase, routine.Unit, DemangledName(routine.Name)});
        map.FEnds.push_back(routine.End - imageBase);
    }
    return map;
}

const TLinkerMap* TLinkerMap::ForProgram()
{
    if (!ProgramMapRead) {
        ProgramMapRead = true;
        std::ifstream file(std::filesystem::path(ModulePath(nullptr) + L".map"), std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            ProgramMap = std::make_unique<TLinkerMap>(Parse(text.str()));
        }
    }
    // The pointer stays owned by ProgramMap and is valid until ReleaseStackResolver.
    return ProgramMap && !ProgramMap->Empty() ? ProgramMap.get() : nullptr;
}

std::optional<TLinkerMap::TRoutine> TLinkerMap::Find(std::uintptr_t offset) const
{
    auto after = std::upper_bound(FRoutines.begin(), FRoutines.end(), offset,
                                  [](std::uintptr_t value, const TRoutine& routine) { return value < routine.Offset; });
    // The routine sought is the last one starting at or before the offset. With starts 0x1000 and
    // 0x1040 and section end 0x1100, offset 0x1050 gives the second, while 0xfff and 0x1100 give
    // none.
    if (after == FRoutines.begin()) return std::nullopt;
    const auto index = static_cast<size_t>(after - FRoutines.begin()) - 1;
    if (offset >= FEnds[index]) return std::nullopt;
    return FRoutines[index];
}

TEurekaStackItem ResolveStackAddress(void* address)
{
    TEurekaStackItem item;
    item.Address = address;
    HMODULE module = nullptr;
    // The flags make the second argument an address instead of a name, and leave the module's
    // reference count alone, so the handle needs no FreeLibrary.
    if (address &&
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(address), &module)) {
        item.Module = module;
        item.ModuleName = ExtractFileName(ModulePath(module));
        item.ModuleType = ModuleTypeOf(module);
    }
    // A return address follows its call: the byte before it lies in the calling line.
    const DWORD64 inside = reinterpret_cast<DWORD64>(address) - 1;

    EnsureSymbols();
    if (SymbolsLoaded) {
        HANDLE process = GetCurrentProcess();
        // SYMBOL_INFOW ends in a one-character name array; the extra room behind it takes the rest
        // of the name, while SizeOfStruct counts the structure alone.
        alignas(SYMBOL_INFOW) char buffer[sizeof(SYMBOL_INFOW) + MAX_SYM_NAME * sizeof(wchar_t)] = {};
        auto* symbol = reinterpret_cast<SYMBOL_INFOW*>(buffer);
        symbol->SizeOfStruct = sizeof(SYMBOL_INFOW);
        symbol->MaxNameLen = MAX_SYM_NAME;
        DWORD64 displacement = 0;
        if (SymFromAddrW(process, inside, &displacement, symbol))
            item.ProcedureName = DemangledName(StringToUtf8(String(symbol->Name, symbol->NameLen)));
        IMAGEHLP_LINEW64 line{};
        line.SizeOfStruct = sizeof line;
        DWORD lineDisplacement = 0;
        if (SymGetLineFromAddrW64(process, inside, &lineDisplacement, &line) && line.FileName) {
            item.UnitName = ExtractFileName(line.FileName);
            item.Line = static_cast<int>(line.LineNumber);
        }
    }
    // Both sides measure from the image's start: here from the address it was really loaded at, in
    // the map from the preferred base. Relocation of the program therefore does not matter.
    if (module && module == GetModuleHandleW(nullptr) && (item.UnitName.empty() || item.ProcedureName.empty()))
        if (const TLinkerMap* map = TLinkerMap::ForProgram())
            if (const auto routine =
                    map->Find(static_cast<std::uintptr_t>(inside) - reinterpret_cast<std::uintptr_t>(module))) {
                if (item.UnitName.empty()) {
                    item.UnitName = routine->Unit;
                    item.Line = 0;
                }
                if (item.ProcedureName.empty()) item.ProcedureName = routine->Procedure;
            }
    return item;
}

TEurekaStackList::TEurekaStackList(const std::vector<void*>& addresses)
{
    // An address that resolves to nothing still gets an item, so frame positions match the input.
    for (void* address : addresses) FItems.push_back(ResolveStackAddress(address));
}

void ReleaseStackResolver()
{
    if (SymbolsLoaded) SymCleanup(GetCurrentProcess());
    SymbolsLoaded = false;
    ProgramMap.reset();
    // Cleared with the map, so the next report reads the file afresh.
    ProgramMapRead = false;
}
