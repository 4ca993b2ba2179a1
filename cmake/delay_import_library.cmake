# Makes a delay-load import library of one Windows DLL from MinGW's import library of it, with every
# function that MinGW's lists:
#   cmake -DNAME=version -DCOMPILER=... -DNM=... -DDLLTOOL=... -DAR=... -DFOLDER=... -P delay_import_library.cmake
# writes FOLDER/libNAME.a, which a link that searches FOLDER first takes for -lNAME.
execute_process(COMMAND ${COMPILER} -print-file-name=lib${NAME}.a OUTPUT_VARIABLE library
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_ABSOLUTE "${library}")
    message(FATAL_ERROR "MinGW has no import library lib${NAME}.a")
endif()
execute_process(COMMAND ${DLLTOOL} --identify ${library} OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} ${library} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
# Each function's import symbol is __imp_ and its decorated name (_Name@8 for a stdcall function).
string(REGEX MATCHALL " I __imp__[^\n]+" imports "${symbols}")
list(TRANSFORM imports REPLACE "^ I __imp__" "")
list(REMOVE_DUPLICATES imports)
list(SORT imports)
if(NOT imports)
    message(FATAL_ERROR "${library} names no function")
endif()
list(JOIN imports "\n" exports)
file(WRITE ${FOLDER}/${NAME}.def "LIBRARY \"${dll}\"\nEXPORTS\n${exports}\n")
# --kill-at: the import names lose their stdcall decoration, as Windows exports them.
execute_process(COMMAND ${DLLTOOL} --kill-at --input-def ${FOLDER}/${NAME}.def --output-delaylib ${FOLDER}/lib${NAME}.a
    COMMAND_ERROR_IS_FATAL ANY)
# The linker drops a function's stub, which loads the DLL, when the program calls the function only
# through its import slot (__declspec(dllimport)); the slot, which starts out pointing at the stub,
# then points nowhere. One more member refers to every stub, so that each is kept.
list(TRANSFORM imports PREPEND "\t.long _")
list(JOIN imports "\n" references)
file(WRITE ${FOLDER}/${NAME}_stubs.s "\t.section .rdata$delay_stubs,\"dr\"\n${references}\n")
execute_process(COMMAND ${COMPILER} -c ${FOLDER}/${NAME}_stubs.s -o ${FOLDER}/${NAME}_stubs.o COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${AR} rs ${FOLDER}/lib${NAME}.a ${FOLDER}/${NAME}_stubs.o COMMAND_ERROR_IS_FATAL ANY)
