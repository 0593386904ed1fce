# Every executable and DLL carries a VERSIONINFO resource with the project version,
# a Comments string and the git revision (refreshed on every build).
set(QV_GITREV_HEADER "${CMAKE_BINARY_DIR}/generated/gitrev.h")
add_custom_target(qv_gitrev
  COMMAND ${CMAKE_COMMAND} -DOUT=${QV_GITREV_HEADER} -DSRC=${CMAKE_SOURCE_DIR}
          -P "${CMAKE_SOURCE_DIR}/cmake/GitRevision.cmake"
  BYPRODUCTS "${QV_GITREV_HEADER}"
  COMMENT "Reading the git revision")

# qv_version_resource(<target> "<file description>")
function(qv_version_resource target description)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(QV_FILE_TYPE "VFT_DLL")
  else()
    set(QV_FILE_TYPE "VFT_APP")
  endif()
  get_target_property(out_name ${target} OUTPUT_NAME)
  if(NOT out_name)
    set(out_name ${target})
  endif()
  set(QV_FILE_DESCRIPTION "${description}")
  if(type STREQUAL "SHARED_LIBRARY")
    set(QV_ORIGINAL_FILENAME "${out_name}.dll")
  else()
    set(QV_ORIGINAL_FILENAME "${out_name}.exe")
  endif()
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/version.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${QV_GITREV_HEADER}")
  target_sources(${target} PRIVATE "${rc}")
  add_dependencies(${target} qv_gitrev)
  target_include_directories(${target} PRIVATE "${CMAKE_BINARY_DIR}/generated")
endfunction()
