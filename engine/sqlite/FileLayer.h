#pragma once
// A file layer over SQLite's own: the layer's file is its fields (`Layer`, beginning with the
// sqlite3_file SQLite sees) followed by SQLite's own file, and every call goes on to that inner
// file but the few a layer makes itself.
#include <sqlite3.h>

#include <algorithm>

namespace engine {

template <class Layer>
sqlite3_file* InnerFile(sqlite3_file* f)
{
    static_assert(sizeof(Layer) % 8 == 0, "SQLite's file after the layer's fields stays aligned");
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<Layer*>(f) + 1);
}
template <class Layer>
const sqlite3_io_methods* InnerMethods(sqlite3_file* f)
{
    return InnerFile<Layer>(f)->pMethods;
}

// The layer's methods for an inner file of SQLite's version `version` (1 to 3): those of xClose,
// xRead, xLock, xUnlock and xShmLock that `own` sets (the same `own` on every call), and for the
// rest the inner file's own.
template <class Layer>
const sqlite3_io_methods* LayerMethods(int version, const sqlite3_io_methods& own)
{
    using L = Layer;
    static const sqlite3_io_methods* const table = [&own] {
        static sqlite3_io_methods methods[3];
        for (int v = 1; v <= 3; ++v) {
            sqlite3_io_methods m{};
            m.iVersion = v;
            m.xClose = [](sqlite3_file* f) { return InnerMethods<L>(f)->xClose(InnerFile<L>(f)); };
            m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return InnerMethods<L>(f)->xRead(InnerFile<L>(f), b, n, at); };
            m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
                return InnerMethods<L>(f)->xWrite(InnerFile<L>(f), b, n, at);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return InnerMethods<L>(f)->xTruncate(InnerFile<L>(f), size); };
            m.xSync = [](sqlite3_file* f, int flags) { return InnerMethods<L>(f)->xSync(InnerFile<L>(f), flags); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return InnerMethods<L>(f)->xFileSize(InnerFile<L>(f), size); };
            m.xLock = [](sqlite3_file* f, int level) { return InnerMethods<L>(f)->xLock(InnerFile<L>(f), level); };
            m.xUnlock = [](sqlite3_file* f, int level) { return InnerMethods<L>(f)->xUnlock(InnerFile<L>(f), level); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return InnerMethods<L>(f)->xCheckReservedLock(InnerFile<L>(f), out); };
            m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return InnerMethods<L>(f)->xFileControl(InnerFile<L>(f), op, arg); };
            m.xSectorSize = [](sqlite3_file* f) { return InnerMethods<L>(f)->xSectorSize(InnerFile<L>(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) { return InnerMethods<L>(f)->xDeviceCharacteristics(InnerFile<L>(f)); };
            if (v >= 2) {
                m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                    return InnerMethods<L>(f)->xShmMap(InnerFile<L>(f), page, size, extend, out);
                };
                m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                    return InnerMethods<L>(f)->xShmLock(InnerFile<L>(f), offset, n, flags);
                };
                m.xShmBarrier = [](sqlite3_file* f) { InnerMethods<L>(f)->xShmBarrier(InnerFile<L>(f)); };
                m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return InnerMethods<L>(f)->xShmUnmap(InnerFile<L>(f), deleteFlag); };
            }
            if (v >= 3) {
                m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                    return InnerMethods<L>(f)->xFetch(InnerFile<L>(f), at, n, out);
                };
                m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return InnerMethods<L>(f)->xUnfetch(InnerFile<L>(f), at, p); };
            }
            if (own.xClose) m.xClose = own.xClose;
            if (own.xRead) m.xRead = own.xRead;
            if (own.xLock) m.xLock = own.xLock;
            if (own.xUnlock) m.xUnlock = own.xUnlock;
            if (own.xShmLock && v >= 2) m.xShmLock = own.xShmLock;
            methods[v - 1] = m;
        }
        return methods;
    }();
    return &table[std::min(std::max(version, 1), 3) - 1];
}

// Registers a file layer of that name over SQLite's default one, whose files open through `open`
// (onto the default layer, which `inner` is set to first); every other call goes to the default
// layer as it is. Answers the name; call it once.
template <class Layer>
const char* RegisterFileLayer(const char* name, int (*open)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*),
                              sqlite3_vfs** inner)
{
    static sqlite3_vfs vfs{};
    *inner = sqlite3_vfs_find(nullptr);
    vfs = **inner;
    vfs.pNext = nullptr;
    vfs.szOsFile = static_cast<int>(sizeof(Layer)) + (*inner)->szOsFile;
    vfs.zName = name;
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 0);
    return name;
}

}  // namespace engine
