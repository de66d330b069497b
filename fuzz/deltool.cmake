# Deltool's ini loader and writer. The sources are compiled into the fuzzer itself so that they carry the
# fuzzer's coverage instrumentation.
find_path(INIPARSER_INCLUDE_DIR iniparser.h PATH_SUFFIXES iniparser REQUIRED)
find_library(INIPARSER_LIBRARY iniparser REQUIRED)
set(DELTOOL_DIR ${PROJECT_SOURCE_DIR}/Deltool/UtilityLib)
orlix_add_fuzzer(fuzz_deltool_ini
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_deltool_ini.cpp
            ${DELTOOL_DIR}/ini_parser/iniparser_patch.cpp
            ${DELTOOL_DIR}/std_lib/std_str.cpp
    INCLUDES ${DELTOOL_DIR}/ini_parser ${DELTOOL_DIR}/std_lib ${INIPARSER_INCLUDE_DIR}
    LIBS ${INIPARSER_LIBRARY})
