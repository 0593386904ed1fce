// A build check (tests/engine/CMakeLists.txt): compiled with the include folders of one of the
// engine's stages and QV_PROBE_HEADER naming a header of a stage above it, which must not be found.
#include QV_PROBE_HEADER
