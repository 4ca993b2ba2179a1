# Static Qt for the wizards, from the cached build that scripts/lib/build.sh names.
if(NOT TARNWELL_QT_DIR)
    message(FATAL_ERROR "the wizards need TARNWELL_QT_DIR (scripts/build passes it)")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
list(APPEND CMAKE_PREFIX_PATH ${TARNWELL_QT_DIR})
find_package(Qt5 REQUIRED COMPONENTS Widgets PrintSupport Test)
find_program(TARNWELL_LRELEASE lrelease REQUIRED)
find_program(TARNWELL_PYTHON3 python3 REQUIRED)

# tarnwell_wizard_bundle(TARGET NAME TS_GLOB FILES...): compiles the catalogues TS_GLOB with lrelease
# into :/locale/ll_CC.qm and bundles them with FILES (alias=path pairs) as the resource NAME of TARGET.
function(tarnwell_wizard_bundle target name ts_glob)
    file(GLOB catalogues ${ts_glob})
    set(qrc_lines "<RCC>\n<qresource prefix=\"/\">\n")
    set(outputs)
    foreach(ts IN LISTS catalogues)
        get_filename_component(base ${ts} NAME_WE)
        string(REGEX MATCH "[a-z][a-z]_[A-Z][A-Z]$" code ${base})
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}/locale/${code}.qm)
        add_custom_command(OUTPUT ${qm} COMMAND ${TARNWELL_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
        list(APPEND outputs ${qm})
        string(APPEND qrc_lines "<file alias=\"locale/${code}.qm\">${qm}</file>\n")
    endforeach()
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" parts ${pair})
        list(GET parts 0 alias)
        list(GET parts 1 path)
        string(APPEND qrc_lines "<file alias=\"${alias}\">${path}</file>\n")
    endforeach()
    string(APPEND qrc_lines "</qresource>\n</RCC>\n")
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(WRITE ${qrc} "${qrc_lines}")
    qt5_add_resources(sources ${qrc})
    add_custom_target(${name}_catalogues DEPENDS ${outputs})
    target_sources(${target} PRIVATE ${sources})
    add_dependencies(${target} ${name}_catalogues)
endfunction()

# The wizards' images, drawn at build time.
set(TARNWELL_IMAGES ${CMAKE_BINARY_DIR}/wizard-images)
set(TARNWELL_IMAGE_FILES logo.png icon.png tarnwell.ico Tenvowatermark.png KQwatermark.png)
list(TRANSFORM TARNWELL_IMAGE_FILES PREPEND ${TARNWELL_IMAGES}/ OUTPUT_VARIABLE tarnwell_image_paths)

# The wizard tests' arguments. Under Wine, Qt's GDI font engine draws no upper-case I at dialog sizes;
# the tests render through Qt's own FreeType engine, which draws every glyph as Windows does. Qt's
# plain test log goes to the debugger when no console window is attached, as under Wine with the
# streams redirected; the TAP log is written to standard output, so a failure says why.
set(TARNWELL_WIZARD_TEST_ARGS -platform windows:fontengine=freetype -o -,tap)
