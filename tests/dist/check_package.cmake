# Builds the Debian package into a scratch folder, unpacks it there with dpkg-deb -x (nothing is
# installed into the system), checks its files and control fields, and exports the packaged
# example tree with the packaged tavorin-cli.
#   cmake -DCPACK=... -DBUILD_DIR=... -DWORK=... -DEXPECTED=... -DVERSION=... -DVERSION_TEXT=...
#         -DAPP=ON|OFF -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/file_list.cmake)

foreach(tool dpkg-deb dpkg-shlibdeps)
    find_program(found ${tool} NO_CACHE)
    if(NOT found)
        message("SKIPPED: ${tool} is missing (Debian package dpkg-dev); "
                "run scripts/install-deps.sh")
        return()
    endif()
endforeach()

# run(<output variable> command...): runs the command and fails the test unless it exits 0.
function(run output)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} exited with ${result}:\n${out}${err}")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
run(ignored "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out")
file(GLOB packages "${WORK}/out/*.deb")
if(NOT packages MATCHES "/tavorin_${VERSION}_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "Expected one package tavorin_${VERSION}_<arch>.deb, found: ${packages}")
endif()

run(ignored dpkg-deb -x "${packages}" "${WORK}/root")
file(GLOB top RELATIVE "${WORK}/root" "${WORK}/root/*")
if(NOT top STREQUAL "usr")
    message(FATAL_ERROR "The package installs outside /usr: ${top}")
endif()
check_file_list("${WORK}/root/usr" "${EXPECTED}")
file(READ "${WORK}/root/usr/share/doc/tavorin/copyright" copyright)
if(NOT copyright MATCHES "License: GPL-3.0-or-later")
    message(FATAL_ERROR "The package's copyright file does not name GPL-3.0-or-later")
endif()

# dpkg-shlibdeps computed the dependencies from the binaries, so every library they link
# appears with a version.
run(fields dpkg-deb -f "${packages}" Package Version Maintainer Depends Description)
set(wanted "Package: tavorin\n" "Version: ${VERSION}\n" "Maintainer: [^\n]+ <[^\n]+@[^\n]+>\n"
    "Depends: [^\n]*libc6 \\(>= " "Depends: [^\n]*libstdc\\+\\+6 \\(>= " "Depends: [^\n]*libicu"
    "Description: [^\n]+\n .*GPL-3.0-or-later")
if(APP)
    list(APPEND wanted "Depends: [^\n]*libqt6widgets6 \\(>= ")
endif()
foreach(pattern IN LISTS wanted)
    if(NOT fields MATCHES "${pattern}")
        message(FATAL_ERROR "The control fields do not match \"${pattern}\":\n${fields}")
    endif()
endforeach()

set(cli "${WORK}/root/usr/bin/tavorin-cli")
set(examples "${WORK}/root/usr/share/tavorin/examples")
run(version "${cli}" --version)
if(NOT version STREQUAL "tavorin-cli ${VERSION_TEXT}\n")
    message(FATAL_ERROR "The packaged tavorin-cli --version printed \"${version}\"")
endif()
file(MAKE_DIRECTORY "${WORK}/home")
run(summary "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" --unset=XDG_CONFIG_HOME
    --unset=LOCALAPPDATA --unset=USERPROFILE LC_ALL=C.UTF-8
    "${cli}" -q -c "${examples}/demo.ini" -o "${WORK}/site" "${examples}/havranek-utf8.ged")
if(NOT summary MATCHES "Individuals: 59\n" OR NOT EXISTS "${WORK}/site/surnames.htm")
    message(FATAL_ERROR "The packaged example export went wrong:\n${summary}")
endif()
file(REMOVE_RECURSE "${WORK}")
