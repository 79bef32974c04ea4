# Writes a made-up tree of INDIVIDUALS people and exports it with tavorin-cli, with notes, chart
# pages of their own and the text index, so that every export worker has plenty to do. Fails
# when the program does not end with status 0 (a thread sanitizer report ends it with another)
# or the surname list or the text index is missing.
#
# cmake -DCLI=... -DWRITER=... -DINDIVIDUALS=N -DFOLDER=... -P large_export.cmake

foreach(var CLI WRITER INDIVIDUALS FOLDER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "large_export.cmake needs -D${var}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/site" "${FOLDER}/home")
file(WRITE "${FOLDER}/settings.ini" "")

execute_process(COMMAND "${WRITER}" ${INDIVIDUALS} "${FOLDER}/tree.ged"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "write_test_tree ended with ${status}")
endif()

set(ENV{HOME} "${FOLDER}/home")
execute_process(
    COMMAND "${CLI}" -q -c "${FOLDER}/settings.ini" -o "${FOLDER}/site"
        --set IncludeNotes=1 --set SeparateAncestorChart=1 --set SeparateDescendentChart=1
        --set IndexRequired=1 --set IndexIncludesGedcomId=1 --set IncludePlaceOfBirthInIndex=1
        "${FOLDER}/tree.ged"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tavorin-cli ended with ${status}\n${out}\n${err}")
endif()
if(NOT out MATCHES "Individuals: ${INDIVIDUALS}\n")
    message(FATAL_ERROR "tavorin-cli did not import ${INDIVIDUALS} people:\n${out}")
endif()
foreach(made surnames.htm index.txt acharts/a0000000.htm dcharts/d0000000.htm
        notes/n0000000.htm)
    if(NOT EXISTS "${FOLDER}/site/${made}")
        message(FATAL_ERROR "the export made no ${made}:\n${out}\n${err}")
    endif()
endforeach()
file(REMOVE_RECURSE "${FOLDER}")
