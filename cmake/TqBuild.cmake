# Build settings shared by every library and program of the tree.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(TQ_CCACHE ccache)
if(TQ_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TQ_CCACHE})
endif()

add_compile_options(-Wall -Wextra)

# A library exports only what another library, the program, a test or a
# benchmark uses: the classes and functions its headers mark TQ_EXPORT
# (kit/TqExport.h). Everything else, inline functions and template instances
# included, stays inside its library, so the dynamic linker neither publishes
# nor looks those symbols up across the loaded libraries at start.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# A library or program is not linked again only because a shared library it
# links changed: the dynamic linker binds the new one at run time, so a change
# in one shell folder relinks that folder's library and nothing above it.
# The build order stays; a clean build (as CI's) still checks every link.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# -DTQ_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; configure it in a build folder of its own. The
# tests and the build's own generators run with TQ_SANITIZER_ENVIRONMENT.
# Code that must behave differently under the sanitizers checks
# __SANITIZE_ADDRESS__. A failed allocation returns null as it does without
# them, so code that reports running out of memory still can.
option(TQ_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(TQ_SANITIZER_ENVIRONMENT "")
if(TQ_SANITIZE)
    set(tqSanitizerFlags -fsanitize=address,undefined -fno-omit-frame-pointer)
    add_compile_options(${tqSanitizerFlags})
    add_link_options(${tqSanitizerFlags})
    # halt_on_error makes undefined behaviour fail the run instead of printing
    # a line nobody reads; the suppressions name only Qt's and the system's
    # own leaks, each with its reason. intercept_tls_get_addr=0 stops the leak
    # checker from following the dynamic thread-local blocks of loaded
    # modules: with this glibc it reads a bogus block range there and its
    # tracer crashes at exit ("Tracer caught signal 11") in every program that
    # loads Qt's plugins.
    set(TQ_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:allocator_may_return_null=1:intercept_tls_get_addr=0"
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    # Runs a program the build or the tests start with the options above.
    set(TQ_SANITIZER_LAUNCHER ${CMAKE_COMMAND} -E env ${TQ_SANITIZER_ENVIRONMENT})
endif()

# The program, the modules it opens by name and the shipped files sit together
# below build/: bin/ holds the executable and loadable modules, lib/ the
# shared libraries, and "Default Files" and the other shipped folders sit
# beside bin/ so the "../Default Files/" paths resolve as in an install.
set(TQ_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(TQ_LIB_DIR ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TQ_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TQ_LIB_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${TQ_LIB_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# tq_add_shared_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One shared library per stand-in folder and one for the shell; the include
# root of a stand-in is platform/, so callers write <kit/OdString.h>.
function(tq_add_shared_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    # Every stand-in's headers reach the export macro as <kit/TqExport.h>.
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../platform)
    # A call to one of the library's own exported functions goes straight to
    # it: nothing replaces a function of ours from outside.
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Loadable modules are opened by name at run time and must sit beside the
# executable.
function(tq_add_module target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES
        PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TQ_BIN_DIR} AUTOMOC ON)
endfunction()

# Copies a shipped file, or every file of a shipped folder, below build/
# whenever it changes, before <target> is built.
# tq_stage(<target> <source file or folder> <destination relative to build/>)
# A folder is read again at every build, so a file added to it is staged
# without re-running CMake by hand.
function(tq_stage target source destination)
    if(IS_DIRECTORY "${source}")
        file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${source}/*")
        set(outputs "")
        foreach(file IN LISTS files)
            file(RELATIVE_PATH relative "${source}" "${file}")
            set(output "${CMAKE_BINARY_DIR}/${destination}/${relative}")
            add_custom_command(OUTPUT "${output}"
                COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "${output}"
                DEPENDS "${file}"
                VERBATIM)
            list(APPEND outputs "${output}")
        endforeach()
    else()
        set(outputs "${CMAKE_BINARY_DIR}/${destination}")
        add_custom_command(OUTPUT "${outputs}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${outputs}"
            DEPENDS "${source}"
            VERBATIM)
    endif()
    string(MAKE_C_IDENTIFIER "stage_${destination}" stageTarget)
    add_custom_target(${stageTarget} DEPENDS ${outputs})
    add_dependencies(${target} ${stageTarget})
endfunction()
