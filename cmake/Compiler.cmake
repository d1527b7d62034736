set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Game arithmetic is single precision in a stated order, so the compiler may not fuse it.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)
# GCC 12 reports overlapping copies inside std::string that cannot happen, hence -Wno-restrict.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers;-Wno-restrict>")

set(QUILLMOOR_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(QUILLMOOR_SANITIZERS)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=${QUILLMOOR_SANITIZERS};-fno-sanitize-recover=all>"
                        -Og -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUILLMOOR_SANITIZERS})
    add_library(leak_check INTERFACE)
    target_sources(leak_check INTERFACE
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakCheck.cpp>")
    link_libraries(leak_check)
endif()

# Every .cpp below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
