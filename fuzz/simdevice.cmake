# The simulated device library's fixture reader (device, quick-clean items, apps and private data).
# Its sources are compiled into the fuzzer itself so that they carry the fuzzer's instrumentation.
# Seeds: fuzz/corpus/simfixture.
set(SIMDEVICE_DIR ${PROJECT_SOURCE_DIR}/SimDevice)
orlix_add_fuzzer(fuzz_simfixture
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_simfixture.cpp
            ${SIMDEVICE_DIR}/src/SimFixture.cpp
            ${SIMDEVICE_DIR}/src/SimFiles.cpp
            ${SIMDEVICE_DIR}/src/SimPrivateFixture.cpp
            ${SIMDEVICE_DIR}/src/SimPrivateManagers.cpp
            ${SIMDEVICE_DIR}/src/SimPrivateStore.cpp
            ${SIMDEVICE_DIR}/src/SimWechatAccount.cpp
            ${SIMDEVICE_DIR}/fixtures/simdevice.qrc
    INCLUDES ${SIMDEVICE_DIR}/include ${SIMDEVICE_DIR}/src ${SIMDEVICE_DIR}/control
    LIBS Qt5::Core)
