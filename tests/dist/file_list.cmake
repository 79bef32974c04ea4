# check_file_list(ROOT EXPECTED): fails unless the files below ROOT, relative to it, are
# exactly the lines of the file EXPECTED, and every PNG icon in a hicolor NxN folder is N by N
# pixels.
function(check_file_list root expected)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(SORT found)
    file(STRINGS "${expected}" wanted)
    set(missing ${wanted})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${wanted})
    if(missing OR extra)
        list(JOIN missing "\n  " missing)
        list(JOIN extra "\n  " extra)
        message(FATAL_ERROR "The files under ${root} differ from ${expected}.\n"
                "Missing:\n  ${missing}\nNot expected:\n  ${extra}")
    endif()
    foreach(file IN LISTS found)
        if(file MATCHES "/hicolor/([0-9]+)x([0-9]+)/apps/[^/]+\\.png$")
            set(size ${CMAKE_MATCH_1})
            # The PNG header's IHDR chunk holds width and height as 4-byte big-endian numbers
            # at bytes 16 and 20.
            file(READ "${root}/${file}" header LIMIT 24 HEX)
            string(SUBSTRING "${header}" 32 8 width)
            string(SUBSTRING "${header}" 40 8 height)
            math(EXPR width "0x${width}")
            math(EXPR height "0x${height}")
            if(NOT width EQUAL size OR NOT height EQUAL size)
                message(FATAL_ERROR "${file} is ${width}x${height} pixels, not ${size}x${size}")
            endif()
        endif()
    endforeach()
endfunction()
