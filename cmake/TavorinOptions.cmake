# Warnings and sanitizers live in one interface target that every Tavorin target links.
add_library(tavorin_options INTERFACE)
target_compile_options(tavorin_options INTERFACE -Wall -Wextra)
target_include_directories(tavorin_options INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                     ${PROJECT_BINARY_DIR}/generated)

# The version as shown: "major.minor", and ".patch" only when it is not 0 (the page footer's
# rule). services/version.h carries it, with the three numbers, to every target.
set(TAVORIN_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
if(NOT PROJECT_VERSION_PATCH EQUAL 0)
    string(APPEND TAVORIN_VERSION_TEXT ".${PROJECT_VERSION_PATCH}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/src/services/version.h.in
               ${PROJECT_BINARY_DIR}/generated/services/version.h @ONLY)

if(TAVORIN_SANITIZE)
    target_compile_options(tavorin_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tavorin_options INTERFACE -fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a program with the address sanitizer, so it has a build of its
# own (make check-tsan). A report ends the program with a failure; TSAN_OPTIONS may add more.
if(TAVORIN_TSAN)
    if(TAVORIN_SANITIZE OR TAVORIN_FUZZ)
        message(FATAL_ERROR "TAVORIN_TSAN cannot be combined with TAVORIN_SANITIZE or TAVORIN_FUZZ")
    endif()
    target_compile_options(tavorin_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(tavorin_options INTERFACE -fsanitize=thread)
endif()

# Fuzzing instruments every library for coverage; the fuzz programs add the libFuzzer driver.
if(TAVORIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TAVORIN_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    target_compile_options(tavorin_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(tavorin_options INTERFACE -fsanitize=address,undefined)
endif()

# tavorin_add_library(name source...) makes a static library of one subsystem folder.
function(tavorin_add_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC tavorin_options)
endfunction()
