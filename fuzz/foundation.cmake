# The property-list reader and the link cipher's deciphering side, fed with arbitrary bytes. The sources
# are compiled into the fuzzers themselves so that they carry the fuzzer's coverage instrumentation.
# Seeds: fuzz/corpus/plistparser and fuzz/corpus/simplecrypt.
set(FOUNDATION_DIR ${PROJECT_SOURCE_DIR}/OrlixPro)
orlix_add_fuzzer(fuzz_plistparser
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_plistparser.cpp ${FOUNDATION_DIR}/Plistparser/PListParser.cpp
    INCLUDES ${FOUNDATION_DIR}
    LIBS Qt5::Core Qt5::Xml)
orlix_add_fuzzer(fuzz_simplecrypt
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_simplecrypt.cpp ${FOUNDATION_DIR}/Global_Class/SimpleCrypt.cpp
    INCLUDES ${FOUNDATION_DIR}
    LIBS Qt5::Core)
