# The table tool's reviewed sheet, cli/heroes_table_golden.csv, built into a
# header for the C++ that checks a hero's figures against it: the core's and
# the windows' tests, and the fuzzer, which builds without the tests.
if(TARGET vellmar_golden_sheet)
  return()
endif()
set(vellmar_golden ${PROJECT_SOURCE_DIR}/cli/heroes_table_golden.csv)
file(READ ${vellmar_golden} VELLMAR_GOLDEN_SHEET)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vellmar_golden})
configure_file(${CMAKE_CURRENT_LIST_DIR}/golden_sheet.h.in
               ${PROJECT_BINARY_DIR}/golden_sheet/core/tests/golden_sheet.h @ONLY)
add_library(vellmar_golden_sheet INTERFACE)
target_include_directories(vellmar_golden_sheet INTERFACE ${PROJECT_BINARY_DIR}/golden_sheet)
