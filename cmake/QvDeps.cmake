# Third-party code for the Windows build: minizip, from Debian's source package (prepared by
# scripts/setup), and MinGW's zlib. SQLite comes from QvSqlite.cmake, as in the native builds.
# zlib is linked statically like the run-times; a build folder that found the import library
# before looks again.
set(ZLIB_USE_STATIC_LIBS ON)
if(ZLIB_LIBRARY_RELEASE MATCHES "\\.dll\\.a$")
  unset(ZLIB_LIBRARY_RELEASE CACHE)
endif()
find_package(ZLIB REQUIRED)

set(minizip_dir "${QV_DEPS_DIR}/minizip")
if(NOT EXISTS "${minizip_dir}/unzip.c")
  message(FATAL_ERROR "${minizip_dir}/unzip.c is missing: run scripts/setup first")
endif()

add_library(minizip STATIC
  "${minizip_dir}/ioapi.c" "${minizip_dir}/iowin32.c" "${minizip_dir}/unzip.c" "${minizip_dir}/zip.c")
target_include_directories(minizip SYSTEM PUBLIC "${minizip_dir}")
target_link_libraries(minizip PUBLIC ZLIB::ZLIB)
target_compile_options(minizip PRIVATE -w)
