# tq_add_gtest(<name> SOURCES ... LIBS ... [ENVIRONMENT ...])
# One GoogleTest executable per folder under tests/. Every test case becomes
# a CTest test; Qt runs headless for all of them.
include(GoogleTest)

function(tq_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tqtestsupport ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
            TIMEOUT 120)
endfunction()
