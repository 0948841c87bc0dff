# Makes the library mg_<name> of the sources in src/<name>, main programs aside. The folder may include
# from itself and from the folders named after USES; the build fails on any other include.
function(add_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DALLOWED=${name};${arg_USES}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${sources}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND mg_)
    add_library(mg_${name} STATIC ${sources} ${checked})
    set_target_properties(mg_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(mg_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mg_${name} PUBLIC ${arg_USES} ${arg_LINKS})
endfunction()
