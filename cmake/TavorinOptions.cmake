# Warnings and sanitizers live in one interface target that every Tavorin target links.
add_library(tavorin_options INTERFACE)
target_compile_options(tavorin_options INTERFACE -Wall -Wextra)
target_include_directories(tavorin_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(TAVORIN_SANITIZE)
    target_compile_options(tavorin_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tavorin_options INTERFACE -fsanitize=address,undefined)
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

# The programs (desktop, command line, benchmarks) allocate with mimalloc: a tree of a million
# people is some fifteen million small blocks, which it hands out faster and in less memory
# than the C library's allocator, and takes back at once when the tree goes. The sanitizer and
# fuzzing builds keep the C library's allocator, whose calls their checks intercept.
option(TAVORIN_MIMALLOC "Link the programs with the mimalloc allocator" ON)
set(TAVORIN_USE_MIMALLOC OFF)
if(TAVORIN_MIMALLOC AND NOT TAVORIN_SANITIZE AND NOT TAVORIN_FUZZ)
    find_package(mimalloc 2.0 CONFIG)
    if(mimalloc_FOUND)
        set(TAVORIN_USE_MIMALLOC ON)
    else()
        message(WARNING "mimalloc not found (scripts/install-deps.sh installs it): the programs "
                        "use the C library's allocator")
    endif()
endif()

# tavorin_use_program_allocator(target) links an executable with mimalloc when it is in use.
# Its malloc and free then replace the C library's for the whole process; the program never
# calls mimalloc by name, so the linker must keep the library anyway.
function(tavorin_use_program_allocator target)
    if(TAVORIN_USE_MIMALLOC)
        target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
        target_link_libraries(${target} PRIVATE mimalloc)
    endif()
endfunction()
