# Fails when a file under FOLDER includes from a folder that is not in the list ALLOWED.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]*).*" "\\1" folder "${line}")
        if(NOT folder IN_LIST ALLOWED)
            message(SEND_ERROR "${source}: ${line} reaches outside the folders ${ALLOWED}")
        endif()
    endforeach()
endforeach()
