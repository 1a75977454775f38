# One precompiled header of the standard library serves every target; tests have a second that adds GoogleTest.
set(VORNA_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <boost/describe/class.hpp>)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

function(vorna_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${VORNA_COMMON_HEADERS} ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()
vorna_precompiled_header(vorna-pch)

# Builds a target with the common precompiled header.
function(vorna_use_pch target)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM vorna-pch)
endfunction()

# vorna_layer(NAME FOLDER [PRECOMPILE HEADER] PUBLIC ... PRIVATE ...): a static library of every source below FOLDER.
function(vorna_layer name folder)
    cmake_parse_arguments(arg "" PRECOMPILE "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/vorna-pch.cpp)
    target_link_libraries(${name} ${arg_UNPARSED_ARGUMENTS})
    if(arg_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${VORNA_COMMON_HEADERS} ${arg_PRECOMPILE})
    else()
        vorna_use_pch(${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY VORNA_LAYERS ${folder})
endfunction()

# Fails the build when a layer includes from one above it.
function(vorna_check_layers)
    get_property(folders GLOBAL PROPERTY VORNA_LAYERS)
    list(TRANSFORM folders APPEND /* OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND Python3::Interpreter tools/scripts/check_layers.py ${folders}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} tools/scripts/check_layers.py
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the layers")
    add_custom_target(layers ALL DEPENDS ${stamp})
endfunction()

# Adds every folder below PARENT that has a build file.
function(vorna_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
