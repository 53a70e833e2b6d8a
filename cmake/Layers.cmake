# Every source file below the given directories, found again at each build.
function(plumwick_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library named after `directory` and included as "directory/...". A layer inside another one is
# declared first, and keeps its sources to itself.
#
# Each layer gets an include root of its own that holds nothing but a link to its directory, so a file
# can only include the layers that its library links.
function(plumwick_layer directory)
    cmake_path(GET directory FILENAME name)
    cmake_path(GET directory PARENT_PATH parent)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${directory} ${root}/${directory} SYMBOLIC)

    plumwick_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${directory})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(REMOVE_ITEM sources ${layerSources})
    set(layerSources ${layerSources} ${sources} PARENT_SCOPE)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${root})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# A GoogleTest program from the directory `directory`, with the libraries that follow.
function(plumwick_tests directory)
    plumwick_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${directory})
    if(NOT sources)
        return()
    endif()
    add_executable(${directory}-tests ${sources})
    target_link_libraries(${directory}-tests PRIVATE GTest::gtest_main GTest::gmock ${ARGN})
    # Test code is compiled often and spends its time in the game, not in itself.
    target_compile_options(${directory}-tests PRIVATE -O0)
    gtest_discover_tests(${directory}-tests TEST_PREFIX "${directory}." DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1200)
endfunction()
