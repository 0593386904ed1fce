# qv_table_access(<folder> <tables...>)
#   Writes into <folder>, for each table, <Table>Access.h (its typed-access class) and
#   Base<Table>FX.h (its base query class), and AccessTables.h, which includes them all and
#   lists the tables as QV_ACCESS_TABLES(TABLE). The classes themselves are expanded from
#   SchemaTables.h by the preprocessor; only the list of tables comes from here.
function(qv_table_access folder)
  set(includes "")
  set(list "")
  foreach(QV_TABLE IN LISTS ARGN)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TableAccess.h.in" "${folder}/${QV_TABLE}Access.h" @ONLY)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BaseTableFX.h.in" "${folder}/Base${QV_TABLE}FX.h" @ONLY)
    string(APPEND includes "#include \"Base${QV_TABLE}FX.h\"\n")
    string(APPEND list " \\\n    TABLE(${QV_TABLE})")
  endforeach()
  file(CONFIGURE OUTPUT "${folder}/AccessTables.h" @ONLY CONTENT
"// Every generated access class and base query class. Made by the build; not to be edited.
#pragma once

${includes}
#define QV_ACCESS_TABLES(TABLE)${list}
")
endfunction()
