# cmake -DCOMPILER=... -DHEADER=... -DSTAMP=... -P check_precompiled_header.cmake: touches STAMP where clang would
# refuse the precompiled header HEADER, because a file that it was built from has another time or size now, or another
# compiler built it. Read as C++ (clang takes a .pch for C and may crash on it), it is checked whatever flags it was
# built with.
cmake_minimum_required(VERSION 3.25)

if(EXISTS ${HEADER})
    execute_process(COMMAND ${COMPILER} -x c++ -verify-pch ${HEADER} RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
    if(NOT refused EQUAL 0)
        message(STATUS "${HEADER} no longer matches the files or the compiler that built it; building it again.")
        file(TOUCH ${STAMP})
    endif()
endif()
if(NOT EXISTS ${STAMP})
    file(TOUCH ${STAMP})
endif()
