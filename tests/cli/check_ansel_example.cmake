# Regenerates the ANSEL example from its UTF-8 twin and fails when the checked-in file differs,
# so that the two variants of the example tree never drift apart.
#   cmake -DTOOL=... -DUTF8=... -DANSEL=... -DOUT=... -P check_ansel_example.cmake
execute_process(COMMAND "${TOOL}" "${UTF8}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tavorin-utf8-to-ansel failed on ${UTF8}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${ANSEL}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${ANSEL} is out of step with ${UTF8}; regenerate it with\n"
            "  build/tools/tavorin-utf8-to-ansel ${UTF8} ${ANSEL}")
endif()
