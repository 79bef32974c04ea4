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
