# Third-party code for the Windows build: SQLite's amalgamation and minizip, both from
# Debian's source packages (prepared by scripts/setup), and MinGW's zlib.
# zlib is linked statically like the run-times; a build folder that found the import library
# before looks again.
set(ZLIB_USE_STATIC_LIBS ON)
if(ZLIB_LIBRARY_RELEASE MATCHES "\\.dll\\.a$")
  unset(ZLIB_LIBRARY_RELEASE CACHE)
endif()
find_package(ZLIB REQUIRED)

set(sqlite_dir "${QV_DEPS_DIR}/sqlite")
set(minizip_dir "${QV_DEPS_DIR}/minizip")
foreach(f "${sqlite_dir}/sqlite3.c" "${minizip_dir}/unzip.c")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "${f} is missing: run scripts/setup first")
  endif()
endforeach()

add_library(sqlite3 STATIC "${sqlite_dir}/sqlite3.c")
target_include_directories(sqlite3 SYSTEM PUBLIC "${sqlite_dir}")
# YYSTACKDEPTH=0: the parser's stack grows as needed, so the engine's own nesting limit (error
# 191) is the one that counts, not a parser stack of 100 entries.
# SQLITE_WIN32_NO_OVERLAPPED: pages are read and written at the file position set just before
# (each connection has handles of its own) instead of through an OVERLAPPED offset. Wine
# reports every I/O given an OVERLAPPED to the server in case a completion port waits for it,
# a round trip per page that made writing and reading a database several times slower there.
# SQLITE_MAX_COLUMN=4096: room for SQL Server's 4,096 result columns (the engine sets the limit
# and refuses tables of more than 1,024 columns itself).
target_compile_definitions(sqlite3 PRIVATE
  SQLITE_THREADSAFE=1 SQLITE_DQS=0 SQLITE_DEFAULT_WAL_SYNCHRONOUS=1 SQLITE_OMIT_DEPRECATED YYSTACKDEPTH=0
  SQLITE_WIN32_NO_OVERLAPPED SQLITE_MAX_COLUMN=4096)
target_compile_options(sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS sqlite3)

add_library(minizip STATIC
  "${minizip_dir}/ioapi.c" "${minizip_dir}/iowin32.c" "${minizip_dir}/unzip.c" "${minizip_dir}/zip.c")
target_include_directories(minizip SYSTEM PUBLIC "${minizip_dir}")
target_link_libraries(minizip PUBLIC ZLIB::ZLIB)
target_compile_options(minizip PRIVATE -w)
