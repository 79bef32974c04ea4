# Fails when an option that `PROGRAM --help` prints is missing from the OPTIONS section of the
# manual page, so that the two stay in step.
#   cmake -DPROGRAM=... -DMAN=... -DMIN_OPTIONS=n -P check_man_options.cmake
execute_process(COMMAND "${PROGRAM}" --help RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help exited with ${result}")
endif()
# An option starts a word: "-o", "--output", "--no-export"; "tavorin-cli" is none.
string(REGEX MATCHALL "(^|[ ,\n\t(])--?[A-Za-z][-A-Za-z]*" options "${help}")
list(TRANSFORM options REPLACE "^[ ,\n\t(]" "")
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS MIN_OPTIONS)
    message(FATAL_ERROR "Found only ${count} options in the help text:\n${help}")
endif()

file(READ "${MAN}" page)
string(FIND "${page}" "\n.SH OPTIONS" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${MAN} has no OPTIONS section")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${page}" ${start} -1 section)
string(FIND "${section}" "\n.SH " end)
string(SUBSTRING "${section}" 0 ${end} section)
# In roff source "\-" is a hyphen-minus and "\fB" and the like switch fonts.
string(REPLACE "\\-" "-" section "${section}")
string(REGEX REPLACE "\\\\f[BIRP]" "" section "${section}")

set(undocumented)
foreach(option IN LISTS options)
    if(NOT section MATCHES "(^|[^-A-Za-z])${option}([^-A-Za-z]|$)")
        list(APPEND undocumented ${option})
    endif()
endforeach()
if(undocumented)
    list(JOIN undocumented ", " undocumented)
    message(FATAL_ERROR "${MAN} does not document ${undocumented}, which --help lists")
endif()
