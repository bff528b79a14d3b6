# Compiles each schema into classes ("Records/<Name>.pb.h") and into the descriptor set that the client registers at
# start ("Proto/<Name>.pb" beside the programs).
set(records_dir ${PROJECT_BINARY_DIR}/generated/Records)
set(descriptors_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Proto)
file(MAKE_DIRECTORY ${records_dir} ${descriptors_dir})

file(GLOB schemas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/proto/*.proto)
foreach(schema IN LISTS schemas)
    cmake_path(GET schema STEM name)
    add_custom_command(
        OUTPUT ${records_dir}/${name}.pb.cc ${records_dir}/${name}.pb.h ${descriptors_dir}/${name}.pb
        COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/proto --cpp_out=${records_dir}
            --descriptor_set_out=${descriptors_dir}/${name}.pb ${schema}
        DEPENDS ${schema}
        COMMENT "Compiling ${name}.proto")
    list(APPEND record_sources ${records_dir}/${name}.pb.cc)
endforeach()

add_library(records STATIC ${record_sources})
target_include_directories(records SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(records PUBLIC protobuf::libprotobuf PRIVATE fmt::fmt)
target_precompile_headers(records REUSE_FROM game_headers)

# The programs find the shipped assets beside themselves, so no path of the checkout is compiled in.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets SYMBOLIC)

# annals_stored_state(TARGET FOLDER): compiles the schemas below a folder of src/ into a target. "StandIn/X.proto" gives
# "StandIn/X.pb.h", and may import the schemas of the protocol. TARGET_schemas makes only the headers.
function(annals_stored_state target folder)
    set(root ${PROJECT_SOURCE_DIR}/src)
    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.proto)
    set(headers)
    foreach(schema IN LISTS schemas)
        cmake_path(REMOVE_EXTENSION schema OUTPUT_VARIABLE name)
        add_custom_command(
            OUTPUT ${generated}/${name}.pb.cc ${generated}/${name}.pb.h
            COMMAND protobuf::protoc --proto_path=${root} --proto_path=${PROJECT_SOURCE_DIR}/proto
                --cpp_out=${generated} ${root}/${schema}
            DEPENDS ${root}/${schema}
            COMMENT "Compiling ${schema}")
        target_sources(${target} PRIVATE ${generated}/${name}.pb.cc)
        list(APPEND headers ${generated}/${name}.pb.h)
    endforeach()
    # Only the headers, for tools that read the sources without building them.
    add_custom_target(${target}_schemas DEPENDS ${headers})
    target_include_directories(${target} SYSTEM PUBLIC ${records_dir})
endfunction()
