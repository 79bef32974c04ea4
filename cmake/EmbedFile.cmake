# Turns one file of the source tree into a C++ source that defines
#   std::string_view <NAME>() in namespace tavorin
# returning the file's bytes, so that the programs carry the file and never look for it on
# disk. Run as: cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=Function -P EmbedFile.cmake
file(READ "${INPUT}" content HEX)
string(LENGTH "${content}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
# Forty bytes a line keeps the generated file readable for a compiler error.
string(REGEX REPLACE "(('[^']*',){40})" "\\1\n    " bytes "${bytes}")
get_filename_component(inputName "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Made by cmake/EmbedFile.cmake from ${inputName}; do not edit.
#include <string_view>

namespace tavorin {

namespace {
const char kBytes[] = {
    ${bytes}'\\0'};
}  // namespace

std::string_view ${NAME}() {
    return std::string_view(kBytes, ${size});
}

}  // namespace tavorin
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
