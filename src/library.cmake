# Shared by the program's build (src/CMakeLists.txt) and the fuzz build (fuzz/standalone).
# Adds one of the program's static libraries. Its users include headers by their folder below
# src/ ("search/rhymescan.h"), so src/ is the include directory, with the folder of generated
# headers beside it ("versifex/version.h").
function(versifex_add_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}
        ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()
