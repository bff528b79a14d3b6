# annals_headers(NAME [HOT] HEADERS ...): a precompiled header that other targets reuse.
function(annals_headers name)
    cmake_parse_arguments(arg "HOT" "" "HEADERS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> ${arg_HEADERS})
    if(arg_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()

set(protobuf_headers <google/protobuf/generated_message_reflection.h> <google/protobuf/generated_message_util.h>
    <google/protobuf/extension_set.h> <google/protobuf/message.h> <google/protobuf/repeated_field.h>)
annals_headers(hot_headers HOT)
annals_headers(game_headers HEADERS ${protobuf_headers})

# annals_library(NAME SOURCES dir [EXCLUDE dir] [HOT] [PUBLIC ...] [PRIVATE ...]): every source below a folder.
# HOT code runs every frame or at every start, so it is optimised in debug builds too, which keeps the tests quick.
function(annals_library name)
    cmake_parse_arguments(arg "HOT" "SOURCES;EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_SOURCES}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${arg_EXCLUDE}/")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${name} REUSE_FROM hot_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM game_headers)
    endif()
endfunction()

# annals_program(NAME SOURCE libraries...)
function(annals_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
