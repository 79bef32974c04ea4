# Checks that the libraries under SOURCE_DIR/src include one another in one direction only.
# Run as a script: cmake -DSOURCE_DIR=<folder holding src/> -P CheckIncludes.cmake
# Every quoted #include that names a library folder ("events/gen_event.h") must name the
# including file's own library or one the table below allows it. Prints each offending line
# and fails when there is one.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckIncludes.cmake: set SOURCE_DIR to the folder that holds src/")
endif()

# The core libraries, lowest first: each may include itself and every library before it.
set(core_layers services charset settings events gedcom pages html)

set(allowed_services/qt services services/qt)
set(allowed_cli ${core_layers} cli)
set(allowed_app ${core_layers} services/qt app)
set(known_layers ${core_layers} services/qt cli app)
set(below "")
foreach(layer IN LISTS core_layers)
    list(APPEND below ${layer})
    set(allowed_${layer} ${below})
endforeach()

# The library a path inside src/ (or an include path) belongs to, or "" for none.
function(layer_of path out)
    if(path MATCHES "^services/qt/")
        set(${out} services/qt PARENT_SCOPE)
    elseif(path MATCHES "^([a-z_]+)/")
        set(name ${CMAKE_MATCH_1})
        if(name IN_LIST known_layers)
            set(${out} ${name} PARENT_SCOPE)
        else()
            set(${out} "" PARENT_SCOPE)
        endif()
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src"
     "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(faults "")
set(checked 0)
foreach(source IN LISTS sources)
    layer_of("${source}" layer)
    if(layer STREQUAL "")
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "\"([^\"]+)\"")
            continue()
        endif()
        set(included ${CMAKE_MATCH_1})
        layer_of("${included}" target)
        if(target STREQUAL "" OR target IN_LIST allowed_${layer})
            continue()
        endif()
        string(REPLACE ";" ", " may "${allowed_${layer}}")
        string(APPEND faults
               "src/${source} includes \"${included}\": ${layer} may include only ${may}\n")
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "CheckIncludes.cmake: no source files under ${SOURCE_DIR}/src")
endif()
if(NOT faults STREQUAL "")
    # NOTICE prints the lines as they are; FATAL_ERROR would rewrap them.
    message(NOTICE "${faults}")
    message(FATAL_ERROR "Includes against the order of the libraries (listed above)")
endif()
message(STATUS "Includes follow the order of the libraries (${checked} files)")
