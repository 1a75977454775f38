# Adds to TARGET the element classes that are generated from the layouts; they are included as "elements/NAME.h".
function(vorna_add_elements target)
    set(folder ${PROJECT_BINARY_DIR}/generated/elements)
    set(script ${PROJECT_SOURCE_DIR}/tools/elements/generate.py)
    set(generate ${Python3_EXECUTABLE} ${script} ${PROJECT_SOURCE_DIR} ${folder})

    # Which files there are is known only after a run. A layout's mistake is left for the build to report.
    execute_process(COMMAND ${generate} ERROR_QUIET)
    if(NOT EXISTS ${folder}/files.txt)
        execute_process(COMMAND ${generate} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(STRINGS ${folder}/files.txt files)
    list(TRANSFORM files PREPEND ${folder}/)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/files.txt)

    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS content/ui/*.xml vorna-game/*.h)
    add_custom_command(OUTPUT ${folder}.stamp BYPRODUCTS ${files}
        COMMAND ${generate}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${script} ${inputs}
        COMMENT "Generating the element classes")
    target_sources(${target} PRIVATE ${folder}.stamp ${files})
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/generated)
endfunction()
