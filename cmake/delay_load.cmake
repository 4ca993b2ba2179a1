# The DLLs that the wizard programs import from outside Windows' KnownDLLs. Windows looks for such a
# DLL in the program's own folder first, so the programs delay-load them instead, and their start
# (setup/support/dll_search.cpp) has each loaded from the system folder. The import libraries that
# make a link delay-load them are made from MinGW's own, and linked ahead of them.
set(TARNWELL_DELAY_LOADED dwmapi netapi32 userenv uxtheme version winmm winspool wtsapi32)
set(tarnwell_delay_folder ${CMAKE_BINARY_DIR}/delay-load)
file(MAKE_DIRECTORY ${tarnwell_delay_folder})
set(tarnwell_delay_libraries)
foreach(name IN LISTS TARNWELL_DELAY_LOADED)
    set(library ${tarnwell_delay_folder}/lib${name}.a)
    add_custom_command(OUTPUT ${library}
        COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DCOMPILER=${CMAKE_C_COMPILER} -DNM=${CMAKE_NM}
            -DDLLTOOL=${CMAKE_DLLTOOL} -DAR=${CMAKE_AR} -DFOLDER=${tarnwell_delay_folder}
            -P ${CMAKE_CURRENT_LIST_DIR}/delay_import_library.cmake
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/delay_import_library.cmake VERBATIM)
    list(APPEND tarnwell_delay_libraries ${library})
endforeach()
add_custom_target(tarnwell_delay_import_libraries DEPENDS ${tarnwell_delay_libraries})
set_property(GLOBAL PROPERTY TARNWELL_DELAY_LIBRARIES ${tarnwell_delay_libraries})

# tarnwell_delay_load(TARGET): TARGET delay-loads those DLLs and starts at StartWithSystemDlls
# (setup/support/dll_search.h). The delay-load libraries are linked whole and first, so that their
# symbols are defined before any library that MinGW's own would resolve for Qt is searched.
function(tarnwell_delay_load target)
    get_property(libraries GLOBAL PROPERTY TARNWELL_DELAY_LIBRARIES)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${libraries}>")
    target_link_options(${target} PRIVATE -Wl,--entry=_StartWithSystemDlls -Wl,--undefined=_StartWithSystemDlls)
    add_dependencies(${target} tarnwell_delay_import_libraries)
endfunction()
