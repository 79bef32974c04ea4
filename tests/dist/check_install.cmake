# Installs the build tree under a fresh prefix, as `make install PREFIX=...` does, and checks
# that exactly the expected files arrive there.
#   cmake -DBUILD_DIR=... -DWORK=... -DEXPECTED=... -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/file_list.cmake)

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK}/prefix"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
check_file_list("${WORK}/prefix" "${EXPECTED}")
file(REMOVE_RECURSE "${WORK}")
