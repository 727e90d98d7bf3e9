# tq_add_gtest(<name> SOURCES ... LIBS ... [ENVIRONMENT ...])
# One GoogleTest executable per folder under tests/. Every test case becomes
# a CTest test; Qt runs headless for all of them.
include(GoogleTest)

# The tests' own code is compiled without optimisation whatever the build
# type: optimising it about doubled the time the tests took to compile, and
# unoptimised, a failing test steps line by line in a debugger. The
# libraries under test, the test harness (the benchmarks run on it too) and the
# benchmarks keep the build type's flags. Set it empty to build the tests as
# the libraries.
set(TQ_TEST_COMPILE_OPTIONS "-O0" CACHE STRING "Compile options of the test executables' own code")

function(tq_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tqtestsupport ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${TQ_TEST_COMPILE_OPTIONS})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    # ENVIRONMENT is one list-valued property, but gtest_discover_tests
    # expands its property list three times on the way to
    # set_tests_properties: the separators are escaped once for each pass,
    # or every variable after the first would become a property name.
    set(environment "QT_QPA_PLATFORM=offscreen" ${ARG_ENVIRONMENT})
    foreach(pass RANGE 1 3)
        string(REPLACE "\\" "\\\\" environment "${environment}")
        string(REPLACE ";" "\\;" environment "${environment}")
    endforeach()
    # CTest lists the tests by running the executable outside their
    # environment: the sanitizer options reach the listing and the tests
    # alike through the launcher.
    if(TQ_SANITIZE)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${TQ_SANITIZER_LAUNCHER}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            ENVIRONMENT "${environment}"
            TIMEOUT 120)
endfunction()
